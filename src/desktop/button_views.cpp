/*
 * Builds the Qt widgets of check boxes and option buttons. Each click is passed to the model
 * through dispatch, and refresh shows the model's caption and value for whichever of those
 * properties changed.
 */
#include "desktop/button_views.h"

#include "desktop/units.h"

namespace desktop {

CheckBoxView::CheckBoxView(FormWindow& window, ui::CheckBox& box, QWidget* parent)
    : ControlView(window, box), box_(new ModelCheckBox(parent)) {
    setWidget(box_);
    // Tristate lets value 2 show as PartiallyChecked.
    box_->setTristate(true);
    QObject::connect(box_, &QAbstractButton::clicked, box_,
                     [this] { dispatch([](ui::Control& control) { control.userClick(); }); });
}

void CheckBoxView::refresh(unsigned props) {
    const auto& box = static_cast<const ui::CheckBox&>(*control());
    if (props & ui::prop::Caption) box_->setText(toQString(box.caption()));
    if (props & ui::prop::Value) {
        static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        // Values 0 to 2 index the table, and any other value shows as Unchecked; for example 2
        // gives PartiallyChecked and 5 gives Unchecked.
        box_->setCheckState(states[box.value() >= 0 && box.value() <= 2 ? box.value() : 0]);
    }
}

OptionButtonView::OptionButtonView(FormWindow& window, ui::OptionButton& option, QWidget* parent)
    : ControlView(window, option), option_(new ModelOptionButton(parent)) {
    setWidget(option_);
    // The model keeps its group exclusive, a group with none selected included.
    option_->setAutoExclusive(false);
    QObject::connect(option_, &QAbstractButton::clicked, option_,
                     [this] { dispatch([](ui::Control& control) { control.userClick(); }); });
}

void OptionButtonView::refresh(unsigned props) {
    const auto& option = static_cast<const ui::OptionButton&>(*control());
    if (props & ui::prop::Caption) option_->setText(toQString(option.caption()));
    if (props & ui::prop::Value) option_->setChecked(option.value());
}

}  // namespace desktop
