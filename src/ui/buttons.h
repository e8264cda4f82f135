#pragma once

#include "ui/control.h"

namespace ui {

// A check box: 0 clear, 1 ticked, 2 grey; only 1 counts as ticked. Setting a different value from code
// runs Click; a user's click toggles between clear and ticked and runs Click before MouseUp.
class CheckBox : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    CheckBox(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::CheckBox; }

    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override;
    bool hasCaption() const override { return true; }

    int value() const { return value_; }
    bool ticked() const { return value_ == 1; }
    void setValue(int value);

    void userMouseUp(int button, int shift, double x, double y, bool overControl) override;
    void userDoubleClick(int button, int shift, double x, double y) override;

protected:
    void performClick() override;

private:
    std::string caption_;
    int value_ = 0;
};

// An option button, one of the group of option buttons in the same container. Selecting it clears the
// others of its group and runs its Click, whoever selected it; setting an option that is already
// selected from code runs nothing; clearing it from code runs nothing (a group can have none selected).
class OptionButton : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    OptionButton(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::OptionButton; }

    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override;
    bool hasCaption() const override { return true; }

    bool value() const { return value_; }
    void setValue(bool value);

    void userMouseUp(int button, int shift, double x, double y, bool overControl) override;

protected:
    void performClick() override;

private:
    void select();

    std::string caption_;
    bool value_ = false;
};

}  // namespace ui
