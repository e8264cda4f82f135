#pragma once

#include <vector>

#include "editor/waypoints.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The All Flights dialog: every flight of the open mission in a list of flyable and a list of
// non-flyable flights (the aircraft of each, the player's followed by " - Player"), the settings and
// waypoints of the shown flight, and the commands on the checked flights. Modeless, owned by the main
// window, hidden by Close and never unloaded, so its lists, checks and choices persist between openings.
// Its work is done by the editor's modules (flight_options_commands.h, flight_options_display.h,
// waypoint_editing.h).
class fmFlightOptions : public ui::Form {
public:
    explicit fmFlightOptions(ui::Session& session);

    // The two flight lists and their labels, which make a list the active one.
    ui::Label lblAllFLightsFly{*this, "lblAllFLightsFly"};
    ui::Label lblAllFLightsNonFly{*this, "lblAllFLightsNonFly"};
    ui::ListBox lstAllFlightsFly{*this, "lstAllFlightsFly"};
    ui::ListBox lstAllFlightsNonFly{*this, "lstAllFlightsNonFly"};

    // The settings of the shown flight and the commands on the checked flights.
    ui::Frame fraSelFlightOpts{*this, "fraSelFlightOpts"};
    ui::Label lblShowPilotFlight{*this, "lblShowPilotFlight", &fraSelFlightOpts};
    ui::Label lblFlightPos{*this, "lblFlightPos", &fraSelFlightOpts};
    ui::ComboBox cboFlightPos{*this, "cboFlightPos", &fraSelFlightOpts};
    ui::Label lblFuel{*this, "lblFuel", &fraSelFlightOpts};
    ui::ComboBox cboFuel{*this, "cboFuel", &fraSelFlightOpts};
    ui::Label lblSkill{*this, "lblSkill", &fraSelFlightOpts};
    ui::ComboBox cboSkill{*this, "cboSkill", &fraSelFlightOpts};
    ui::Label lblPlanes{*this, "lblPlanes", &fraSelFlightOpts};
    ui::ComboBox cboPlanes{*this, "cboPlanes", &fraSelFlightOpts};
    ui::Label lblWeapons{*this, "lblWeapons", &fraSelFlightOpts};
    ui::ComboBox cboWeapons{*this, "cboWeapons", &fraSelFlightOpts};
    ui::Image imgApply{*this, "imgApply", &fraSelFlightOpts};
    ui::Label lblApply{*this, "lblApply", &fraSelFlightOpts};
    ui::Image imgFlyInGroup{*this, "imgFlyInGroup", &fraSelFlightOpts};
    ui::Label lblPilotThisGroup{*this, "lblPilotThisGroup", &fraSelFlightOpts};
    ui::Image imgChangePlane{*this, "imgChangePlane", &fraSelFlightOpts};
    ui::Label lblChangePlane{*this, "lblChangePlane", &fraSelFlightOpts};

    // The waypoints of the shown flight: altitudes and speeds, and the boxes that change them.
    ui::Frame fraWayPoints{*this, "fraWayPoints"};
    ui::Label lblAltitudes{*this, "lblAltitudes", &fraWayPoints};
    ui::ListBox lstAltitudes{*this, "lstAltitudes", &fraWayPoints};
    ui::Label lblSpeeds{*this, "lblSpeeds", &fraWayPoints};
    ui::ListBox lstSpeeds{*this, "lstSpeeds", &fraWayPoints};
    ui::Label lblSelAltitude{*this, "lblSelAltitude", &fraWayPoints};
    ui::TextBox txtSelAltitude{*this, "txtSelAltitude", &fraWayPoints};
    ui::Label lblSpeed{*this, "lblSpeed", &fraWayPoints};
    ui::TextBox txtSpeed{*this, "txtSpeed", &fraWayPoints};
    ui::Frame fraWayStats{*this, "fraWayStats"};
    ui::Label lblWayStats{*this, "lblWayStats", &fraWayStats};

    // The commands of the dialog as a whole.
    ui::Image imgSaveMis{*this, "imgSaveMis"};
    ui::Label lblUpdateMission{*this, "lblUpdateMission"};
    ui::Image imgSkins{*this, "imgSkins"};
    ui::Label lblSkins{*this, "lblSkins"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblOk{*this, "lblOk"};
    // Below the window's bottom edge, so never seen.
    ui::Image imgAliases{*this, "imgAliases"};
    ui::Label lblAliases{*this, "lblAliases"};

    // The waypoint rows of the shown flight, one per row of the two lists: the lines as they will be
    // written and their kept parts (the program's hidden lists lstWayPoints, List1 and List2).
    std::vector<WaypointRow> wayPoints;
    // Set while the altitude and speed lists are put on the same row.
    bool followingWaypoint = false;

protected:
    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void setUpDesign();
    void wireHandlers();
};

}  // namespace sortiva
