#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/session.h"

namespace sortiva::testing {

// The state of every window the program has made, as text lines, window by window in name order: each
// window's caption, and each control's entries and choice, value, text or caption, with whether it is
// enabled and shown. Two states compare equal when the user could tell no control of any window apart;
// hidden lists that are no controls (ui::TextList) are left to the caller.
inline std::vector<std::string> WindowsState(const ui::Session& session) {
    std::vector<ui::Form*> forms = session.forms();
    std::sort(forms.begin(), forms.end(), [](const ui::Form* a, const ui::Form* b) { return a->name() < b->name(); });
    std::vector<std::string> state;
    for (const ui::Form* form : forms) {
        state.push_back(form->name() + " caption=" + form->caption() + (form->visible() ? " shown" : ""));
        for (const ui::Control* control : form->controls()) {
            std::string line = form->name() + "." + control->name();
            if (control->index() >= 0) line += "(" + std::to_string(control->index()) + ")";
            line += control->enabled() ? " enabled" : " disabled";
            line += control->visible() ? " shown" : " hidden";
            switch (control->kind()) {
            case ui::ControlKind::CheckBox:
                line += " value=" + std::to_string(static_cast<const ui::CheckBox*>(control)->value());
                break;
            case ui::ControlKind::OptionButton:
                line += static_cast<const ui::OptionButton*>(control)->value() ? " selected" : " clear";
                break;
            case ui::ControlKind::ListBox:
            case ui::ControlKind::ComboBox: {
                const auto* list = static_cast<const ui::ListControl*>(control);
                line += " index=" + std::to_string(list->listIndex()) + " entries=";
                for (int i = 0; i < list->listCount(); ++i)
                    line += list->list(i) + (list->checked(i) ? "[x]" : "") + "|";
                break;
            }
            case ui::ControlKind::Shape:
                line += " fill=" + std::to_string(static_cast<const ui::Shape*>(control)->fillColor());
                break;
            default:
                break;
            }
            if (control->hasCaption() || control->kind() == ui::ControlKind::Label ||
                control->kind() == ui::ControlKind::Frame || control->kind() == ui::ControlKind::Menu)
                line += " caption=" + control->caption();
            state.push_back(std::move(line));
        }
    }
    return state;
}

}  // namespace sortiva::testing
