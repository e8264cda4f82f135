#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The quick mission's flyable-aircraft dialog. For now only its list, which start-up fills; the dialog's
// commands come with the quick-mission window.
class fmFlyableList : public ui::Form {
public:
    explicit fmFlyableList(ui::Session& session);

    // The flyable aircraft of the installation's plane list.
    ui::ListBox lstFly{*this, "lstFly"};
};

}  // namespace sortiva
