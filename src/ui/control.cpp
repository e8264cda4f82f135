/*
 * Base of every control: construction registers it with its form and destruction unregisters it;
 * each setter stores a differing value and reports the property group through changed to the
 * attached view; the user* entry points check effective enablement before raising the event
 * methods. sizeToBeFitted marks both dimensions, fitPendingSize takes fitSize's result only for
 * those still marked, and an explicit setWidth or setHeight unmarks its own. Focus is held as the
 * form's activeControl.
 */
#include "ui/control.h"

#include "ui/form.h"
#include "ui/label.h"
#include "ui/session.h"

namespace ui {

Control::Control(Form& form, std::string name, Control* container, int index)
    : form_(form), name_(std::move(name)), container_(container), index_(index) {
    form_.registerControl(this);
}

Control::~Control() {
    form_.unregisterControl(this);
}

void Control::setLeft(int left) {
    if (left == left_) return;
    left_ = left;
    changed(prop::Geometry);
}

void Control::setTop(int top) {
    if (top == top_) return;
    top_ = top;
    changed(prop::Geometry);
}

void Control::setWidth(int width) {
    if (width < 0) throw InvalidValue("Invalid property value: negative width of " + name_);
    // The width set now is the one a fitting due would have replaced: only the height is left to fit.
    if (fitWidth_) {
        fitWidth_ = false;
        width_ = width;
        changed(prop::Geometry);
        return;
    }
    if (width == width_) return;
    width_ = width;
    changed(prop::Geometry);
}

void Control::setHeight(int height) {
    if (height < 0) throw InvalidValue("Invalid property value: negative height of " + name_);
    // As in setWidth: setting a marked height reports a change even when the value is equal, since
    // the mark is dropped.
    if (fitHeight_) {
        fitHeight_ = false;
        height_ = height;
        changed(prop::Geometry);
        return;
    }
    if (height == height_) return;
    height_ = height;
    changed(prop::Geometry);
}

void Control::sizeToBeFitted() {
    fitWidth_ = true;
    fitHeight_ = true;
    changed(prop::Geometry);
}

void Control::fitPendingSize() {
    int width = width_;
    int height = height_;
    // fitSize starts from the current size; a dimension set explicitly since sizeToBeFitted keeps
    // its value.
    fitSize(width, height);
    if (fitWidth_) width_ = width;
    if (fitHeight_) height_ = height;
    fitWidth_ = false;
    fitHeight_ = false;
}

void Control::move(int left, int top, int width, int height) {
    setLeft(left);
    setTop(top);
    // A negative width or height keeps the current one.
    if (width >= 0) setWidth(width);
    if (height >= 0) setHeight(height);
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    changed(prop::Visible);
    // Hiding the control that has the focus leaves the form with none and runs LostFocus.
    if (!visible) focusLeaves();
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed(prop::Enabled);
    enabledChanged();
    if (!enabled) focusLeaves();
}

void Control::focusLeaves() {
    if (form_.activeControl() != this) return;
    form_.focusMoved(nullptr);
    LostFocus();
}

bool Control::effectivelyVisible() const {
    // Visible only when every container up the chain is visible too; effectivelyEnabled goes the
    // same way.
    return visible_ && (container_ == nullptr || container_->effectivelyVisible());
}

bool Control::effectivelyEnabled() const {
    return enabled_ && (container_ == nullptr || container_->effectivelyEnabled());
}

void Control::setMouseIcon(const Picture& icon) {
    mouseIcon_ = icon;
    changed(prop::Style);
}

void Control::setToolTipText(std::string text) {
    if (text == toolTip_) return;
    toolTip_ = std::move(text);
    changed(prop::ToolTip);
}

void Control::setForeColor(Colour colour) {
    if (colour == foreColor_) return;
    foreColor_ = colour;
    changed(prop::Style);
}

void Control::setBackColor(Colour colour) {
    if (colour == backColor_) return;
    backColor_ = colour;
    changed(prop::Style);
}

void Control::setFont(const Font& font) {
    if (font == font_) return;
    // A label whose auto-size went off before its size was fitted keeps the size of its former font.
    if (const auto* label = dynamic_cast<const Label*>(this); label && !label->autoSize()) settleSize();
    font_ = font;
    changed(prop::Style);
    fontChanged();
}

void Control::setFontSize(double size) {
    Font f = font_;
    f.size = size;
    setFont(f);
}

void Control::setFontBold(bool bold) {
    Font f = font_;
    f.bold = bold;
    setFont(f);
}

void Control::setFocus() {
    // Throws InvalidValue unless the form is shown and the control and all its containers are
    // visible and enabled.
    if (!form_.visible() || !effectivelyVisible() || !effectivelyEnabled())
        throw InvalidValue("Invalid procedure call: " + name_ + " cannot take the focus");
    form_.session().platform().setFocus(*this);
}

bool Control::hasFocus() const {
    return form_.activeControl() == this;
}

void Control::userMouseDown(int button, int shift, double x, double y) {
    if (!effectivelyEnabled()) return;
    // A new press ends any double click, so its release may complete a click.
    lastPressWasDouble_ = false;
    MouseDown(button, shift, x, y);
}

void Control::userMouseMove(int buttons, int shift, double x, double y) {
    if (!effectivelyEnabled()) return;
    MouseMove(buttons, shift, x, y);
}

void Control::userMouseUp(int button, int shift, double x, double y, bool overControl) {
    if (!effectivelyEnabled()) return;
    MouseUp(button, shift, x, y);
    // The base raises MouseUp before the click; the button classes reverse that.
    if (completesClick(button, overControl)) performClick();
}

void Control::userDoubleClick(int button, int shift, double x, double y) {
    if (!effectivelyEnabled()) return;
    (void)shift;
    (void)x;
    (void)y;
    // Any button marks the press as double, so its release completes no click; only the left one
    // raises DblClick.
    lastPressWasDouble_ = true;
    if (button == LeftButton) DblClick();
}

void Control::userMouseWheel(int delta, int shift, double x, double y) {
    if (!effectivelyEnabled()) return;
    MouseWheel(delta, shift, x, y);
}

void Control::userMouseLeave() {
    MouseLeave();
}

int Control::userKeyDown(int keyCode, int shift) {
    // With key preview on, the form's handler sees the key first; a code of 0 reaches no control
    // handler, and the code is returned to the caller.
    if (form_.keyPreview()) form_.KeyDown(keyCode, shift);
    if (keyCode != 0) KeyDown(keyCode, shift);
    return keyCode;
}

int Control::userKeyUp(int keyCode, int shift) {
    if (form_.keyPreview()) form_.KeyUp(keyCode, shift);
    if (keyCode != 0) KeyUp(keyCode, shift);
    return keyCode;
}

int Control::userKeyPress(int keyAscii) {
    if (form_.keyPreview()) form_.KeyPress(keyAscii);
    if (keyAscii != 0) KeyPress(keyAscii);
    return keyAscii;
}

void Control::userGotFocus() {
    form_.focusMoved(this);
    GotFocus();
}

void Control::userLostFocus() {
    focusLeaves();
}

void Control::userClick() {
    if (!effectivelyEnabled()) return;
    // Through performClick, so a check box or option button changes its value as for a mouse
    // click.
    performClick();
}

bool Control::completesClick(int button, bool overControl) const {
    // A click needs the left button released over the control after a press that was not a double
    // click.
    return overControl && button == LeftButton && !lastPressWasDouble_;
}

void Control::changed(unsigned props) {
    // With no view attached the change is reported to no one.
    if (view_) view_->modelChanged(props);
}

void Control::performClick() {
    Click();
}

}  // namespace ui
