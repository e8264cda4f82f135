#pragma once

#include <QComboBox>

#include "desktop/control_view.h"
#include "ui/list_controls.h"

namespace desktop {

class ComboBoxView;

// A combo box whose list, when it opens, first lets the model hear DropDown.
class ModelComboBox : public QComboBox {
public:
    ModelComboBox(QWidget* parent, ComboBoxView& view);
    void showPopup() override;

protected:
    // Qt builds a combo box's list popup to hand it each new font; a combo box whose list has not opened
    // yet hands its font over when the list first opens, so that a window's first paint builds none.
    void changeEvent(QEvent* event) override;

private:
    ComboBoxView& view_;
    bool opened_ = false;
    bool fontPending_ = false;
};

// A combo box: editable or choose-only by the model's style. Every entry the user chooses goes to the
// model, the one already selected too; so does each edit of an editable one's text.
class ComboBoxView : public EntryFieldView {
public:
    ComboBoxView(FormWindow& window, ui::ComboBox& box, QWidget* parent);
    bool swallowsMouse() const override { return false; }
    void droppingDown();

protected:
    void refresh(unsigned props) override;

private:
    void applyEditable();

    ModelComboBox* combo_;
};

}  // namespace desktop
