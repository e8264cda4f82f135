#pragma once

#include "shell/lasting_window.h"
#include "ui/controls.h"

namespace sortiva {

// The pick list "Select Flyable Aircraft" that Create Mission shows when the player's own group has an
// aircraft the player cannot fly: Apply puts the chosen aircraft into that group, Close leaves the groups
// alone. It is hidden, never unloaded, so it keeps its selection; its rules are in flyable_pick_list.h.
class fmFlyableList : public LastingWindow {
public:
    explicit fmFlyableList(ui::Session& session);

    ui::Label lblSelectAircraft{*this, "lblSelectAircraft"};
    // The flyable aircraft of the quick-mission window's plane list.
    ui::ListBox lstFly{*this, "lstFly"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblClose{*this, "lblClose"};

protected:
    void Form_Load() override;

private:
    void setUpDesign();
    void wireHandlers();
};

}  // namespace sortiva
