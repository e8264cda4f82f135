#pragma once

#include "ui/control.h"
#include "ui/label.h"

namespace ui {

// A text box. Every change of its text, by code or by the user, raises Change. An edit of the user's
// (typed, pasted or dropped) raises UserEdit first and, once the box has taken it, UserEdited.
class TextBox : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    TextBox(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::TextBox; }

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    std::string caption() const override { return text_; }
    void setCaption(const std::string& text) override { setText(text); }
    bool hasCaption() const override { return true; }

    int maxLength() const { return maxLength_; }  // 0: no limit
    void setMaxLength(int length);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine);
    bool locked() const { return locked_; }
    void setLocked(bool locked);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    bool border() const { return border_; }
    void setBorder(bool border);

    // The user edited the text: UserEdit, then, unless the edit was refused or left the text as it was,
    // the text is set (Change) and UserEdited raised.
    void userEditText(const std::string& text);

    // An edit of the user's, before it is taken: `text` is the text the edit leaves, and a handler may
    // change it; set to the box's own text (still the text before the edit), it refuses the edit.
    Event<std::string& /*text*/> UserEdit;
    // An edit of the user's has changed the text, which the box now holds: whatever way it came, also
    // a paste or a drop, which no key release follows. Code's texts (setText) never raise it.
    Event<> UserEdited;
    Event<> Change;

private:
    std::string text_;
    int maxLength_ = 0;
    bool multiLine_ = false;
    bool locked_ = false;
    Alignment alignment_ = Alignment::Left;
    bool border_ = true;
};

}  // namespace ui
