#pragma once

#include <QListWidget>

#include "desktop/control_view.h"
#include "ui/list_controls.h"

namespace desktop {

// Shows a model's entries in a widget list, in the model's order, replacing only what differs.
void syncEntries(QListWidget& list, const ui::ListControl& model);

// A list box: Qt handles the clicks and keys; the entry the user chose, also the one already selected,
// goes to the model.
class ListBoxView : public EntryFieldView {
public:
    ListBoxView(FormWindow& window, ui::ListBox& box, QWidget* parent);
    bool swallowsMouse() const override { return false; }
    void beforeMousePress(QPointF pixels) override;

protected:
    void refresh(unsigned props) override;

private:
    void userChose(int row);
    // Shows the model's check boxes and their marks.
    void syncChecks(const ui::ListBox& box);

    QListWidget* list_;
    int rowBeforePress_ = -1;
    int shownTopIndex_ = 0;
};

}  // namespace desktop
