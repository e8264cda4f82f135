/*
 * Check boxes and option buttons on top of Control: a completed user click, or userClick, goes to
 * performClick, which changes the value, reports it through changed and runs Click. Unlike
 * Control's own order, both run that click before MouseUp.
 */
#include "ui/buttons.h"

#include "ui/form.h"

namespace ui {

CheckBox::CheckBox(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {}

void CheckBox::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    changed(prop::Caption);
}

void CheckBox::setValue(int value) {
    // Only 0, 1 and 2 are taken; 3 throws InvalidValue.
    if (value < 0 || value > 2)
        throw InvalidValue("Invalid property value: check box value " + std::to_string(value));
    if (value == value_) return;
    value_ = value;
    changed(prop::Value);
    Click();
}

void CheckBox::performClick() {
    // Clear and grey both become ticked; ticked becomes clear.
    value_ = value_ == 1 ? 0 : 1;
    changed(prop::Value);
    Click();
}

void CheckBox::userMouseUp(int button, int shift, double x, double y, bool overControl) {
    if (!effectivelyEnabled()) return;
    if (completesClick(button, overControl)) performClick();
    MouseUp(button, shift, x, y);
}

// Passing through userMouseDown clears lastPressWasDouble_, so the release that follows completes
// a click and toggles the box again.
void CheckBox::userDoubleClick(int button, int shift, double x, double y) {
    // A check box knows no double click: the second press is a press like the first.
    userMouseDown(button, shift, x, y);
}

OptionButton::OptionButton(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {}

void OptionButton::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    changed(prop::Caption);
}

void OptionButton::setValue(bool value) {
    if (value == value_) return;
    // Clearing touches no other option and runs no Click.
    if (!value) {
        value_ = false;
        changed(prop::Value);
        return;
    }
    select();
    Click();
}

void OptionButton::performClick() {
    // Clicking the option already selected still runs Click.
    if (!value_) select();
    Click();
}

void OptionButton::userMouseUp(int button, int shift, double x, double y, bool overControl) {
    if (!effectivelyEnabled()) return;
    if (completesClick(button, overControl)) performClick();
    MouseUp(button, shift, x, y);
}

void OptionButton::select() {
    for (Control* other : form().controls()) {
        // The group is every option button of this form with the same container.
        if (other == this || other->kind() != ControlKind::OptionButton || other->container() != container())
            continue;
        auto* option = static_cast<OptionButton*>(other);
        if (option->value_) {
            option->value_ = false;
            option->changed(prop::Value);
        }
    }
    value_ = true;
    changed(prop::Value);
}

}  // namespace ui
