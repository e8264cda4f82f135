/*
 * Holds a text box's text and style fields. Change is raised on each real change of the text; a
 * user edit runs UserEdit before the text is taken and UserEdited after it.
 */
#include "ui/text_box.h"

namespace ui {

TextBox::TextBox(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {
    setBackColor(colours::windowBackground);
    setForeColor(colours::windowText);
}

void TextBox::setText(const std::string& text) {
    // Setting the same text does nothing, so Change fires only on a real difference.
    if (text == text_) return;
    text_ = text;
    changed(prop::Caption);
    Change();
}

void TextBox::setMaxLength(int length) {
    maxLength_ = length < 0 ? 0 : length;
    changed(prop::Style);
}

void TextBox::setMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    changed(prop::Style);
}

void TextBox::setLocked(bool locked) {
    locked_ = locked;
    changed(prop::Style);
}

void TextBox::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    changed(prop::Style);
}

void TextBox::setBorder(bool border) {
    border_ = border;
    changed(prop::Style);
}

void TextBox::userEditText(const std::string& text) {
    if (locked_ || !effectivelyEnabled()) return;
    std::string taken = text;
    UserEdit(taken);
    // A handler that resets the text to the current one refuses the edit, so neither Change nor
    // UserEdited runs.
    if (taken == text_) return;
    setText(taken);
    UserEdited();
}

}  // namespace ui
