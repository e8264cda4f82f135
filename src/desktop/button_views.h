#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "desktop/control_view.h"
#include "ui/buttons.h"

namespace desktop {

// Check boxes and option buttons never change their own state: the model decides, and the widget shows
// what it decided. Clicks made with the keyboard (space, a mnemonic) go to the model as clicks; the
// mouse goes to the model as presses and releases.
class ModelCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

class ModelOptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

class CheckBoxView : public ControlView {
public:
    CheckBoxView(FormWindow& window, ui::CheckBox& box, QWidget* parent);

protected:
    void refresh(unsigned props) override;

private:
    ModelCheckBox* box_;
};

class OptionButtonView : public ControlView {
public:
    OptionButtonView(FormWindow& window, ui::OptionButton& option, QWidget* parent);

protected:
    void refresh(unsigned props) override;

private:
    ModelOptionButton* option_;
};

}  // namespace desktop
