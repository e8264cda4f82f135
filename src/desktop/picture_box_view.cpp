/*
 * Draws a picture box as a widget that shows a cached canvas with transient drawing on top.
 * PictureBoxView keeps canvas_ in step with the model: syncCanvas rebuilds it from the back colour
 * and picture when the size, revision or style has changed, then replays only the draw operations
 * added since the last call. The widget paints that canvas inside an optional sunken border and
 * draws the transient operations over it on each paint without storing them. refresh marks the
 * canvas for rebuild and schedules the repaint.
 */
#include "desktop/picture_box_view.h"

#include <qdrawutil.h>
#include <QPaintEvent>
#include <QPainter>

#include "desktop/colours.h"
#include "desktop/draw_replay.h"
#include "desktop/form_window.h"
#include "desktop/qt_picture.h"
#include "desktop/region_drawing.h"
#include "desktop/units.h"

namespace desktop {
namespace {
// Pixels on each side taken by the sunken border, which offsets the canvas, child controls and
// mouse coordinates.
constexpr int borderWidth = 2;
}

PictureBoxWidget::PictureBoxWidget(QWidget* parent, PictureBoxView& view) : QWidget(parent), view_(view) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rect itself, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& PictureBoxWidget::canvas() {
    return view_.syncCanvas();
}

QImage PictureBoxWidget::composed() {
    // A copy keeps the transient operations out of the cached canvas.
    QImage image = view_.syncCanvas().copy();
    QPainter painter(&image);
    view_.paintTransient(painter);
    return image;
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int border = view_.borderPixels();
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QImage& canvas = view_.syncCanvas();
    // Only the part of the canvas inside the region being repainted is drawn.
    drawImageInRegion(painter, QRect(QPoint(border, border), canvas.size()), canvas, event->region());
    painter.save();
    painter.translate(border, border);
    // The clip keeps transient drawing off the border.
    painter.setClipRect(QRect(QPoint(0, 0), canvas.size()));
    view_.paintTransient(painter);
    painter.restore();
    // The border is drawn last, over the edges of the fill.
    if (border > 0) qDrawWinPanel(&painter, rect(), palette(), true);
}

PictureBoxView::PictureBoxView(FormWindow& window, ui::PictureBox& box, QWidget* parent)
    : ControlView(window, box), box_(new PictureBoxWidget(parent, *this)) {
    setWidget(box_);
}

int PictureBoxView::borderPixels() const {
    const auto* box = static_cast<const ui::PictureBox*>(control());
    return box && box->border() ? borderWidth : 0;
}

QPoint PictureBoxView::childOrigin() const {
    return QPoint(borderPixels(), borderPixels());
}

QPointF PictureBoxView::toControlUnits(QPointF pixels) const {
    const auto& box = static_cast<const ui::PictureBox&>(*control());
    const int border = borderPixels();
    // The border is subtracted first, then pixels become twips and then the box's own scale. With
    // a border, pixel (2, 2) is the canvas origin.
    return QPointF(box.fromTwipsX(toTwips(pixels.x() - border)),
                   box.fromTwipsY(toTwips(pixels.y() - border)));
}

void PictureBoxView::refresh(unsigned props) {
    // A new picture, style or size invalidates the whole canvas. A drawing change only repaints,
    // and syncCanvas then replays just the new operations.
    if (props & (ui::prop::Picture | ui::prop::Style | ui::prop::Geometry)) redrawAll_ = true;
    if (props & ui::prop::Style) window().placeChildrenOf(*control());
    if (props & (ui::prop::Picture | ui::prop::Style | ui::prop::Geometry | ui::prop::Drawing))
        box_->update();
}

void PictureBoxView::paintTransient(QPainter& painter) const {
    const auto* box = static_cast<const ui::PictureBox*>(control());
    if (!box) return;
    for (const ui::DrawOp& op : box->transientOps())
        drawOperation(painter, op, *box);
}

const QImage& PictureBoxView::syncCanvas() {
    const auto* box = static_cast<const ui::PictureBox*>(control());
    if (!box) return canvas_;
    const int border = borderPixels();
    // The inner size is clamped at zero when the widget is smaller than twice the border.
    const QSize inner(std::max(0, box_->width() - 2 * border), std::max(0, box_->height() - 2 * border));
    const auto& ops = box->drawOps();
    // Fewer operations than were replayed means some were removed, so the canvas is rebuilt. For
    // example, with replayed_ at 10 and 4 operations now, the canvas starts over and replays those
    // 4.
    if (redrawAll_ || canvas_.size() != inner || box->drawRevision() != revision_ || ops.size() < replayed_) {
        canvas_ = QImage(inner, QImage::Format_RGB32);
        canvas_.fill(toQColor(box->backColor()));
        if (!box->picture().isNull()) {
            QPainter painter(&canvas_);
            painter.drawImage(0, 0, imageOf(box->picture()));
        }
        replayed_ = 0;
        revision_ = box->drawRevision();
        redrawAll_ = false;
    }
    // A zero-size canvas is null and is not painted on, but replayed_ still advances past the
    // operations.
    if (replayed_ < ops.size() && !canvas_.isNull()) {
        QPainter painter(&canvas_);
        for (std::size_t i = replayed_; i < ops.size(); ++i)
            drawOperation(painter, ops[i], *box);
    }
    replayed_ = ops.size();
    return canvas_;
}

}  // namespace desktop
