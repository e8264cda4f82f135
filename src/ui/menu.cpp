/*
 * Menu entries that notify a change only when a value really differs.
 */
#include "ui/menu.h"

namespace ui {

Menu::Menu(Form& form, std::string name, Menu* parent, int index)
    : Control(form, std::move(name), parent, index), parent_(parent) {
    // A parent lists its child entries in the order they were constructed.
    if (parent_) parent_->entries_.push_back(this);
}

void Menu::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    changed(prop::Caption);
}

void Menu::setChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    changed(prop::Value);
}

}  // namespace ui
