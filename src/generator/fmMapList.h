#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The map-choice window. This is its beginning: the sorted map list, whose selected item is the current
// map of the whole program. Choosing a map does nothing more yet.
class fmMapList : public ui::Form {
public:
    explicit fmMapList(ui::Session& session);

    ui::Label lblSelMap{*this, "lblSelMap"};
    ui::Line Line1{*this, "Line1"};
    ui::ListBox lstMaps{*this, "lstMaps"};

protected:
    void Form_Load() override;
};

}  // namespace sortiva
