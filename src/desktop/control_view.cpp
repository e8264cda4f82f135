#include "desktop/control_view.h"

#include <QCursor>
#include <QPixmap>
#include <QSignalBlocker>
#include <QWidget>
#include <map>
#include <tuple>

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

namespace {

// The palette a widget's palette becomes with the control's colours in the given roles. Most controls of a
// window start from the same palette with the same colours: each combination is made once. A widget that
// was given no palette of its own has the one its kind takes from its parent's: the parent's palette and
// the kind then stand for it.
QPalette styledPalette(const QWidget& widget, const std::vector<QPalette::ColorRole>& backRoles, ui::Colour back,
                       const std::vector<QPalette::ColorRole>& foreRoles, ui::Colour fore) {
    using Key = std::tuple<qint64, const char*, std::vector<QPalette::ColorRole>, ui::Colour,
                           std::vector<QPalette::ColorRole>, ui::Colour>;
    static std::map<Key, QPalette> made;
    const QWidget* parent = widget.parentWidget();
    const bool inherited = parent && !widget.testAttribute(Qt::WA_SetPalette);
    Key key{inherited ? parent->palette().cacheKey() : widget.palette().cacheKey(),
            inherited ? widget.metaObject()->className() : nullptr, backRoles, back, foreRoles, fore};
    if (const auto found = made.find(key); found != made.end()) return found->second;
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : backRoles)
        setPaletteColour(palette, role, back, true);
    for (QPalette::ColorRole role : foreRoles)
        setPaletteColour(palette, role, fore, false);
    // A bound on what is kept: the palettes a run makes are few, and a new start costs little.
    if (made.size() >= 64) made.clear();
    made.emplace(std::move(key), palette);
    return palette;
}

}  // namespace

void ControlView::applyStyle() {
    widget_->setPalette(
        styledPalette(*widget_, backRoles(), control_->backColor(), foreRoles(), control_->foreColor()));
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
