#pragma once

#include <vector>

#include "ui/control.h"

namespace ui {

// A menu entry of a form: on the menu bar (no parent), or inside another entry. An entry with entries
// of its own opens a submenu; the caption "-" makes a separator. A hidden top-level entry with entries
// serves as a pop-up menu.
class Menu : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    Menu(Form& form, std::string name, Menu* parent = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::Menu; }

    Menu* parentMenu() const { return parent_; }
    const std::vector<Menu*>& entries() const { return entries_; }

    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override;
    bool hasCaption() const override { return true; }
    bool isSeparator() const { return caption_ == "-"; }
    bool checked() const { return checked_; }
    void setChecked(bool checked);

private:
    Menu* parent_;
    std::vector<Menu*> entries_;
    std::string caption_;
    bool checked_ = false;
};

}  // namespace ui
