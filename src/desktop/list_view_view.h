#pragma once

#include <QTreeWidget>

#include "desktop/control_view.h"
#include "ui/list_view.h"

namespace desktop {

// A list view in report style: a header of columns and flat rows; Qt handles the scrolling and the
// selection.
class ListViewView : public EntryFieldView {
public:
    ListViewView(FormWindow& window, ui::ListView& view, QWidget* parent);
    bool swallowsMouse() const override { return false; }

protected:
    void refresh(unsigned props) override;

private:
    QTreeWidget* tree_;
};

}  // namespace desktop
