/*
 * Paints lines and shapes for the form's models on widgets that let the mouse through and never
 * take focus. Each view reads its model, works out pixel positions and colours, and hands them to
 * its widget through a setter that stores them and schedules a repaint. The widget's paint event
 * then draws only from those stored values.
 */
#include "desktop/shape_views.h"

#include <QPainter>
#include <algorithm>

#include "desktop/colours.h"
#include "desktop/form_window.h"
#include "desktop/units.h"

namespace desktop {
LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::setLine(QPoint from, QPoint to, const QColor& colour, int width, Qt::PenStyle style) {
    from_ = from;
    to_ = to;
    colour_ = colour;
    width_ = width;
    style_ = style;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A width of 1 becomes Qt's cosmetic zero-width pen, drawn one pixel wide whatever the
    // painter's scale.
    QPen pen(colour_, width_ > 1 ? width_ : 0);
    pen.setStyle(style_);
    painter.setPen(pen);
    painter.drawLine(from_, to_);
}

LineView::LineView(FormWindow& window, ui::Line& line, QWidget* parent)
    : ControlView(window, line), line_(new LineWidget(parent)) {
    setWidget(line_);
}

void LineView::applyGeometry() {
    const auto& line = static_cast<const ui::Line&>(*control());
    // A border width of 0 or less still gives a one-pixel pen, and the widget's margin below uses
    // the same width.
    const int pen = std::max(1, line.borderWidth());
    const QPoint origin = window().childOriginOf(line.container());
    const QPoint from(toPixels(line.x1()), toPixels(line.y1()));
    const QPoint to(toPixels(line.x2()), toPixels(line.y2()));
    // The widget spans both end points plus the pen width on every side: from (20,10) to (5,30)
    // with pen 2 gives (3,8)-(22,32), and the ends become (17,2) and (2,22) inside the widget.
    const QRect bounds = QRect(from, to).normalized().adjusted(-pen, -pen, pen, pen);
    line_->setGeometry(bounds.translated(origin));
    line_->setLine(from - bounds.topLeft(), to - bounds.topLeft(), toQColor(line.borderColor()), pen,
                   toPenStyle(line.lineStyle()));
}

void LineView::refresh(unsigned props) {
    // Only a Style change moves or repaints the line here.
    if (props & ui::prop::Style) applyGeometry();
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::setShape(ui::Shape::Kind shape, const QColor& border, int borderWidth,
                           ui::Shape::FillStyle fillStyle, const QColor& fill) {
    shape_ = shape;
    border_ = border;
    // Zero or negative widths are drawn as one pixel.
    borderWidth_ = std::max(1, borderWidth);
    fillStyle_ = fillStyle;
    fill_ = fill;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    using Kind = ui::Shape::Kind;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area = QRectF(rect());
    // Square kinds take the largest centred square: a 100 by 60 widget draws in (20,0,60,60).
    if (shape_ == Kind::Square || shape_ == Kind::Circle || shape_ == Kind::RoundedSquare) {
        const double side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    // Keep the pen inside the control.
    const double half = borderWidth_ / 2.0;
    area.adjust(half, half, -half, -half);
    painter.setPen(QPen(border_, borderWidth_));
    switch (fillStyle_) {
        case ui::Shape::FillStyle::Solid:
            painter.setBrush(QBrush(fill_));
            break;
        case ui::Shape::FillStyle::DiagonalCross:
            painter.setBrush(QBrush(fill_, Qt::DiagCrossPattern));
            break;
        case ui::Shape::FillStyle::Transparent:
            painter.setBrush(Qt::NoBrush);
            break;
    }
    switch (shape_) {
        case Kind::Rectangle:
        case Kind::Square:
            painter.drawRect(area);
            break;
        case Kind::Oval:
        case Kind::Circle:
            painter.drawEllipse(area);
            break;
        case Kind::RoundedRectangle:
        case Kind::RoundedSquare: {
            // Corners round by a sixth of the shorter side: a 60 by 30 area gives radius 5.
            const double radius = std::min(area.width(), area.height()) / 6;
            painter.drawRoundedRect(area, radius, radius);
            break;
        }
    }
}

ShapeView::ShapeView(FormWindow& window, ui::Shape& shape, QWidget* parent)
    : ControlView(window, shape), shape_(new ShapeWidget(parent)) {
    setWidget(shape_);
}

void ShapeView::refresh(unsigned props) {
    // A change without the Style bit leaves the widget as it is.
    if (!(props & ui::prop::Style)) return;
    const auto& shape = static_cast<const ui::Shape&>(*control());
    shape_->setShape(shape.shape(), toQColor(shape.borderColor()), shape.borderWidth(), shape.fillStyle(),
                     toQColor(shape.fillColor()));
}

}  // namespace desktop
