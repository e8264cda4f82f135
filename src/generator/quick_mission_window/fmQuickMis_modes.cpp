// The waypoint modes, the attack kinds and the "Player" options of the quick-mission window.
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "generator/map_choice/variable_bases.h"
#include "generator/map_choice/waypoint_mode_settings.h"
#include "naval/naval_setup.h"
#include "shell/language.h"
#include "shell/maps.h"
#include "targets/attack_type_frames.h"
#include "targets/ship_attacks.h"

namespace sortiva {

// Every mode starts the routes afresh; Multiple Waypoints also the fleets' metres, the landing places and
// the carrier assignments, the other modes the fleets' default tracks.
void fmQuickMis::WaypointModeChosen(const ui::OptionButton& mode) {
    for (ui::TextList* route :
         {&lstX, &lstY, &lstXAI, &lstYAI, &lstNavalX, &lstNavalY, &lstNavalXAI, &lstNavalYAI})
        route->clear();
    QuickMisSV& sv = quickMisSV();
    if (&mode == &optMultiple) {
        lstNavalPnts.clear();
        lstNavalPntsAI.clear();
        sv.QuickMisPlyrLandPnt.clear();
        sv.QuickMisAILandPnt.clear();
        RemoveAllCarrierAssoc();
        routeMap->ClearCarrierHover();
    } else if (!sv.QuickMisFileLoading) {
        SetDefaultNavalPositions();
        ResetNavalSetup();
    }
    SortAerialSettings(*this);
    SetMultiVarBaseDefaults();
    routeMap->SortIconDisplay();
}

void fmQuickMis::AttackKindPressed(const ui::OptionButton& pressed) {
    for (ui::OptionButton* kind : {&optAirToAir, &optGroundAttack, &optAntiShip, &optCarrier})
        if (kind != &pressed && kind->value()) LastAttackOption = kind;
}

void fmQuickMis::AttackKindChosen(ui::OptionButton& kind) {
    const bool airToAir = &kind == &optAirToAir;
    const bool vehicles = &kind == &optGroundAttack;
    const bool shipping = &kind == &optAntiShip;
    const bool carrier = &kind == &optCarrier;

    // The vehicle columns of the Ardennes and of Darwin lie off the picture's start.
    const std::string map = CurrentMap();
    if ((airToAir || vehicles) && (map == UIString(224) || map == UIString(225)))
        picMap.setLeft(vehicles ? -2000 : 0);
    else if (vehicles && map == "Darwin")
        picMap.setLeft(-1000);

    // A route point is being dragged or inserted: the change is refused. Before any press on an attack
    // kind (a change made with the keyboard) there is no earlier choice to go back to but Air To Air.
    if (picMap.drawMode() == ui::DrawMode::Invert) {
        (LastAttackOption ? *LastAttackOption : optAirToAir).setValue(true);
        return;
    }

    if (kind.value()) {
        if (airToAir) {
            optGroundAttack.setValue(false);
            optAntiShip.setValue(false);
            chkPlyrMeetAltitude.setEnabled(true);
            lblAttackTeam.setVisible(false);
            shpTeam.setVisible(false);
        } else {
            optAirToAir.setValue(false);
            chkPlyrBomb.setValue(0);
            chkAIBomb.setValue(0);
            chkPlyrMeetAltitude.setValue(0);
            chkPlyrMeetAltitude.setEnabled(false);
            if (shipping) InitShipAssignments();
        }
    }
    routeMap->SortIconDisplay();
    if (shipping || carrier) RefreshShipStartFinish();
    SetAttackTypeFrames();
}

// The group the player flies in has at least one plane.
void fmQuickMis::PlayerGroupChosen(int group) {
    if (!playerOption(group)->value()) return;
    ui::ComboBox& planes = *planeNumCombo(Side::Player, group);
    if (planes.listIndex() == 0) planes.setListIndex(1);
}

}  // namespace sortiva
