#include "desktop/control_view.h"

#include <QCursor>
#include <QPixmap>
#include <QSignalBlocker>
#include <QWidget>

#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/form_window.h"
#include "desktop/qt_picture.h"
#include "desktop/qt_platform.h"
#include "desktop/units.h"

namespace desktop {

ControlView::ControlView(FormWindow& window, ui::Control& control) : window_(window), control_(&control) {}

ControlView::~ControlView() {
    detach();
}

void ControlView::detach() {
    if (control_ && control_->view() == this) control_->attachView(nullptr);
    control_ = nullptr;
}

void ControlView::setWidget(QWidget* widget) {
    widget_ = widget;
    QString name = toQString(control_->name());
    if (control_->index() >= 0) name += QStringLiteral("(%1)").arg(control_->index());
    widget_->setObjectName(name);
    widget_->setMouseTracking(true);
    widget_->setAttribute(Qt::WA_NoMousePropagation);
}

void ControlView::modelChanged(unsigned props) {
    if (!control_ || !widget_) return;
    const QSignalBlocker blocker(widget_);
    if (props & ui::prop::Geometry) applyGeometry();
    if (props & ui::prop::Visible) widget_->setVisible(control_->visible());
    if (props & ui::prop::Enabled) widget_->setEnabled(control_->enabled());
    if (props & ui::prop::ToolTip) widget_->setToolTip(toQString(control_->toolTipText()));
    if (props & ui::prop::Style) applyStyle();
    refresh(props);
    // A container that shows may hold controls whose widgets wait for it.
    if ((props & ui::prop::Visible) && control_->visible()) window_.controlShown();
}

QRect ControlView::placement() const {
    const QPoint origin = window_.childOriginOf(control_->container());
    return pixelRect(control_->left(), control_->top(), control_->width(), control_->height())
        .translated(origin);
}

void ControlView::applyGeometry() {
    widget_->setGeometry(placement());
}

void ControlView::applyStyle() {
    QPalette palette = widget_->palette();
    for (QPalette::ColorRole role : backRoles())
        setPaletteColour(palette, role, control_->backColor(), true);
    for (QPalette::ColorRole role : foreRoles())
        setPaletteColour(palette, role, control_->foreColor(), false);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(fillsBackground());
    widget_->setFont(toQFont(control_->font()));
    if (control_->mouseIcon().isNull())
        widget_->unsetCursor();
    else
        widget_->setCursor(QCursor(QPixmap::fromImage(imageOf(control_->mouseIcon()))));
}

QPointF ControlView::toControlUnits(QPointF pixels) const {
    return QPointF(toTwips(pixels.x()), toTwips(pixels.y()));
}

void ControlView::dispatch(const std::function<void(ui::Control&)>& call) {
    window_.platform().dispatch([this, &call] {
        if (control_) call(*control_);
    });
}

}  // namespace desktop
