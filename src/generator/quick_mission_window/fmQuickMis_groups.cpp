// The flight-group handlers of the quick-mission window: aircraft, weapons, plane counts and skills of the
// eight groups, "Match Lead Flight Selections", and the weather, icon-size and draw-style lists.
#include <string>

#include "catalogues/loadout_lists.h"
#include "catalogues/plane_lists.h"
#include "generator/mission/mission_request.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "generator/map_choice/variable_bases.h"
#include "naval/fmNavalProperties.h"
#include "shell/aircraft_tests.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/nations.h"
#include "shell/quick_mission_display.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/skin_lists.h"
#include "targets/ship_attacks.h"

namespace sortiva {
namespace {

constexpr ui::Colour modRed = ui::colours::red;

struct NationArmy {
    const char* nation;
    int entry;  // string-table entry of the army, or 0 for "Romania"
    Army army;
};
// The army the player flies for with an aircraft of player group 1, by the aircraft's nation. Other
// nations (the RNZAF, France) leave the army as it is.
constexpr NationArmy playerArmies[] = {
    {"GER", 161, Army::Axis},   {"IT", 162, Army::Axis},   {"UK", 156, Army::Allied},
    {"JA", 160, Army::Axis},    {"RO", 0, Army::Axis},     {"RU", 157, Army::Allied},
    {"USA", 155, Army::Allied}, {"RA", 163, Army::Allied},
};

// Selects an entry when the list has it; a list without that entry keeps its selection.
void selectIfPresent(ui::ComboBox& combo, int index) {
    if (index >= 0 && index < combo.listCount()) combo.setListIndex(index);
}

void updateFleetEditor() {
    fmNavalProperties& fleet = app().form<fmNavalProperties>();
    fleet.SortPlaneIconGroups();
    fleet.DrawShipIcons("");
}

}  // namespace

// ---- Aircraft ----

void fmQuickMis::PlaneChosen(Side side, int group) {
    ui::ComboBox& weapons = *weaponsCombo(side, group);
    const std::string classCode = planeCombo(side, group)->text();
    PopulateLoadoutList(weapons, classCode);
    // A parameter file being read supplies the remaining choices itself.
    if (quickMisSV().QuickMisFileLoading) return;

    const bool lead = group == 1;
    const bool player = side == Side::Player;
    if (lead && player) quickMisSV().AllowResetTOffPlaneType = true;
    if (weapons.listCount() > 0) weapons.setListIndex(0);
    if (lead && player) PlayerLeadPlaneChosen(classCode);
    if (lead && !player) SortAIArmies();
    if (lead) MatchLeadPlane(side, classCode);

    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    if (skins.groupPlaneLabel(side, group)->caption() != classCode)
        SetDefaultSkinList(*skins.groupSkinList(side, group));

    // The take-off options follow the side, which the lead's aircraft may have changed.
    if (lead && player) {
        chkPlyrTakeOff_Click();
        chkAITakeOff_Click();
    } else if (lead) {
        chkAITakeOff_Click();
        chkPlyrTakeOff_Click();
    }
    updateFleetEditor();
    if (lead && player) LastPlyrSide = PlayerIsAllied() ? "Allied" : "Axis";
    MarkModAircraft(side, group, classCode);
}

// The player's army follows the nation of player group 1's aircraft. Crossing to the other side undoes
// the fleet assignments and gives the variable bases to the other side.
void fmQuickMis::PlayerLeadPlaneChosen(const std::string& classCode) {
    if (cboPlyrArmy.listCount() == 0) return;
    const std::string nation = GetAircraftNation(classCode);
    for (const NationArmy& row : playerArmies) {
        if (nation != row.nation) continue;
        if (LastPlyrSide == (row.army == Army::Allied ? "Axis" : "Allied")) {
            app().form<fmNavalProperties>().RemoveAllPlaneAssoc();
            SwapMultiVarBaseArmies();
        }
        const std::string army = row.entry != 0 ? UIString(row.entry) : "Romania";
        if (cboPlyrArmy.text() != army)
            ChooseArmy(cboPlyrArmy, army);
        else
            quickMisSV().AllowResetTOffPlaneType = false;
        return;
    }
}

// With "Match Lead Flight Selections" ticked, groups 2 to 4 take the lead's aircraft; the group the player
// flies keeps its own, and the composite aircraft stays with player group 1.
void fmQuickMis::MatchLeadPlane(Side side, const std::string& classCode) {
    if (!chkMatchLeadFlight.ticked() || planeCombo(side, 4)->listCount() == 0) return;
    const bool player = side == Side::Player;
    if (player && classCode == CompositeAircraft) return;
    for (int group = 2; group <= 4; ++group) {
        if (player && playerOption(group)->value()) continue;
        ui::ComboBox& plane = *planeCombo(side, group);
        if (plane.findExact(classCode) >= 0) plane.setText(classCode);
    }
}

// A mod aircraft shows in its group's caption, in red.
void fmQuickMis::MarkModAircraft(Side side, int group, const std::string& classCode) {
    ui::Label& caption = *groupLabel(side, group);
    const bool mod = IsModAircraft(classCode);
    ui::Font font = caption.font();
    font.bold = mod;
    caption.setForeColor(mod ? modRed : ui::colours::white);
    caption.setFont(font);
    caption.setCaption("Group " + std::to_string(group) + (mod ? " - MOD" : ""));
}

// ---- Plane counts ----

void fmQuickMis::PlaneNumChosen(Side side, int group) {
    ui::ComboBox& count = *planeNumCombo(side, group);
    const bool player = side == Side::Player;
    // The group the player flies has at least one plane.
    if (player && playerOption(group)->value() && count.listIndex() == 0) count.setListIndex(1);
    if (group == 1 && chkMatchLeadFlight.ticked() && planeNumCombo(side, 4)->listCount() > 0)
        for (int follower = 2; follower <= 4; ++follower)
            planeNumCombo(side, follower)->setListIndex(count.listIndex());
    if (!player && routeMap->NoAIPlanes()) {
        chkPlyrMeetAltitude.setValue(0);
        if (chkAIBomb.ticked()) chkAIBomb.setValue(0);
    }

    // The preview store follows a change of the routes' planes once the routes are complete; in Multiple
    // Waypoints it stays as it was while groups 2 or 3 would fly beside a leg without a direction.
    const bool routesComplete = optUnion.value()
                                    ? lstFlyPnts.listCount() == 3
                                    : lstFlyPnts.listCount() == 3 && lstFlyPntsAI.listCount() == 3;
    if (routesComplete && !(optMultiple.value() && OffsetRouteFaultOf(*this))) CreateQuickMisFileList();

    if (optAntiShip.value()) {
        shipAttacks().assignmentsOf(ArmyOf(side))[group] = count.listIndex() > 0 ? std::to_string(group) : "";
        ShowShipAssignments();
    }
    ShowAdvancedGroupPlanes();
    updateFleetEditor();
    routeMap->SortIconDisplay();
}

// ---- Skill and weapons of group 1 ----

// With "Match Lead Flight Selections" ticked, groups 2 to 4 take group 1's choice, each as far as its own
// list reaches (a group whose aircraft has fewer loadouts keeps its weapons).
void fmQuickMis::CopyLeadIndex(Side side, ui::ComboBox* (fmQuickMis::*member)(Side, int)) {
    if (!chkMatchLeadFlight.ticked() || (this->*member)(side, 4)->listCount() == 0) return;
    const int index = (this->*member)(side, 1)->listIndex();
    for (int group = 2; group <= 4; ++group)
        selectIfPresent(*(this->*member)(side, group), index);
}

// ---- Weather and the route map's icons ----

void fmQuickMis::cboWeather_Click() {
    const bool clear = cboWeather.text() == UIString(32);
    cboCloudHeight.setEnabled(!clear);
    lblCloudHeight.setEnabled(!clear);
}

void fmQuickMis::cboIconSize_Click() {
    routeMap->SetIconSize(cboIconSize.listIndex());
    routeMap->SortIconDisplay();
}

void fmQuickMis::cboDrawStyle_Click() {
    picMap.setFillSolid(cboDrawStyle.listIndex() == 0);
    routeMap->SortIconDisplay();
}

// The group the player flies in has at least one plane.
void fmQuickMis::PlayerGroupChosen(int group) {
    if (!playerOption(group)->value()) return;
    ui::ComboBox& planes = *planeNumCombo(Side::Player, group);
    if (planes.listIndex() == 0) planes.setListIndex(1);
}

}  // namespace sortiva
