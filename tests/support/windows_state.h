/*
 * Turns the visible state of a session's windows into text, so that two snapshots can be compared
 * as string vectors. WindowsState sorts the forms by name and writes one line per form. It then
 * writes one line per control with the fields every control shares, and a switch on the control's
 * kind adds the fields specific to that kind. DrawingState flattens a picture box's drawing
 * operations into one string.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/session.h"

namespace sortiva::testing {

// What a drawing holds, operation by operation.
inline std::string DrawingState(const std::vector<ui::DrawOp>& ops) {
    std::string text;
    // Each operation becomes its kind number, a colon, then the coordinates, colour, text and
    // picture source separated by commas, closed by a semicolon. For example, kind 2 from 0,0 to
    // 10,5 in colour 255 with no text or picture gives "2:0,0,10,5,255,,;".
    for (const ui::DrawOp& op : ops)
        text += std::to_string(int(op.kind)) + ":" + std::to_string(op.x1) + "," + std::to_string(op.y1) + "," +
                std::to_string(op.x2) + "," + std::to_string(op.y2) + "," + std::to_string(op.colour) + "," +
                op.text + "," + op.picture.source() + ";";
    return text;
}

// The state of every window the program has made, as text lines, window by window in name order: each
// window's caption, and each control's place and size, colours and tooltip, entries and choice, value,
// text or caption, picture and drawing, with whether it is enabled and shown. Two states compare equal
// when the user could tell no control of any window apart; hidden lists that are no controls
// (ui::TextList) are left to the caller.
inline std::vector<std::string> WindowsState(const ui::Session& session) {
    std::vector<ui::Form*> forms = session.forms();
    // The forms are sorted so that the lines do not depend on the order in which the session keeps
    // them.
    std::sort(forms.begin(), forms.end(), [](const ui::Form* a, const ui::Form* b) { return a->name() < b->name(); });
    std::vector<std::string> state;
    for (const ui::Form* form : forms) {
        state.push_back(form->name() + " caption=" + form->caption() + (form->visible() ? " shown" : ""));
        for (const ui::Control* control : form->controls()) {
            std::string line = form->name() + "." + control->name();
            // A control in an array gets its index, so members sharing one name stay apart; a
            // negative index means the control is in no array.
            if (control->index() >= 0) line += "(" + std::to_string(control->index()) + ")";
            line += control->enabled() ? " enabled" : " disabled";
            line += control->visible() ? " shown" : " hidden";
            line += " at=" + std::to_string(control->left()) + "," + std::to_string(control->top()) + "," +
                    std::to_string(control->width()) + "," + std::to_string(control->height());
            line += " colours=" + std::to_string(control->foreColor()) + "," + std::to_string(control->backColor());
            line += " tip=" + control->toolTipText();
            // Each kind listed adds what tells its state apart. Other kinds fall to default and
            // keep only the shared fields.
            switch (control->kind()) {
            case ui::ControlKind::CheckBox:
                line += " value=" + std::to_string(static_cast<const ui::CheckBox*>(control)->value());
                break;
            case ui::ControlKind::OptionButton:
                line += static_cast<const ui::OptionButton*>(control)->value() ? " selected" : " clear";
                break;
            case ui::ControlKind::ListBox:
            case ui::ControlKind::ComboBox: {
                // List and combo boxes share the list interface. Each entry is followed by "[x]"
                // when checked and then by "|", so entries A and B with B checked give
                // "entries=A|B[x]|".
                const auto* list = static_cast<const ui::ListControl*>(control);
                line += " index=" + std::to_string(list->listIndex()) + " entries=";
                for (int i = 0; i < list->listCount(); ++i)
                    line += list->list(i) + (list->checked(i) ? "[x]" : "") + "|";
                // A file list box shares its kind with list boxes, so only this cast finds it; it
                // adds the folder it shows.
                if (const auto* files = dynamic_cast<const ui::FileListBox*>(control)) line += " folder=" + files->path();
                break;
            }
            case ui::ControlKind::Shape:
                line += " fill=" + std::to_string(static_cast<const ui::Shape*>(control)->fillColor());
                break;
            case ui::ControlKind::Image:
                line += " picture=" + static_cast<const ui::Image*>(control)->picture().source();
                break;
            case ui::ControlKind::PictureBox: {
                const auto* box = static_cast<const ui::PictureBox*>(control);
                // The lasting drawing and the transient one over it are separate fields, so a
                // change to either one alone shows.
                line += " picture=" + box->picture().source() + " drawing=" + DrawingState(box->drawOps()) +
                        " over=" + DrawingState(box->transientOps());
                break;
            }
            case ui::ControlKind::Line: {
                const auto* drawn = static_cast<const ui::Line*>(control);
                line += " from=" + std::to_string(drawn->x1()) + "," + std::to_string(drawn->y1()) +
                        " to=" + std::to_string(drawn->x2()) + "," + std::to_string(drawn->y2());
                break;
            }
            case ui::ControlKind::Menu:
                // A menu adds only the word when it is checked; its caption follows below.
                line += static_cast<const ui::Menu*>(control)->checked() ? " checked" : "";
                break;
            case ui::ControlKind::Timer:
                line += " interval=" + std::to_string(static_cast<const ui::Timer*>(control)->interval());
                break;
            default:
                break;
            }
            // Labels, frames and menus get their caption whatever hasCaption reports.
            if (control->hasCaption() || control->kind() == ui::ControlKind::Label ||
                control->kind() == ui::ControlKind::Frame || control->kind() == ui::ControlKind::Menu)
                line += " caption=" + control->caption();
            state.push_back(std::move(line));
        }
    }
    return state;
}

}  // namespace sortiva::testing
