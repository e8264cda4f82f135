#pragma once

#include <QTreeWidget>

#include "desktop/control_view.h"
#include "ui/list_view.h"

namespace desktop {

// A list view in report style: a header of columns and flat rows; Qt handles the scrolling and the
// selection, which the model hears; a click on a header goes to the model, which keeps the rows' order.
class ListViewView : public EntryFieldView {
public:
    ListViewView(FormWindow& window, ui::ListView& view, QWidget* parent);
    bool swallowsMouse() const override { return false; }

protected:
    void refresh(unsigned props) override;

private:
    QTreeWidget* tree_;
    // While the view itself shows the model's rows and selection, Qt's changes are not the user's.
    bool syncing_ = false;
};

}  // namespace desktop
