#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The editor's aircraft-change dialog. For now only its two aircraft lists, which start-up fills through
// the main window's plane-list choice; the dialog itself comes with the mission editor.
class fmFlyable : public ui::Form {
public:
    explicit fmFlyable(ui::Session& session);

    // The flyable aircraft of the chosen plane list, and the aircraft only the AI flies.
    ui::ListBox lstFlyable{*this, "lstFlyable"};
    ui::ListBox lstNonFlyable{*this, "lstNonFlyable"};
};

}  // namespace sortiva
