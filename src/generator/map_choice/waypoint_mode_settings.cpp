// The options that follow the waypoint mode.
#include "generator/map_choice/waypoint_mode_settings.h"

#include <initializer_list>

#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/map_choice/variable_bases.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/naval_setup.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/maps.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

void setEnabled(std::initializer_list<ui::Control*> controls, bool enabled) {
    for (ui::Control* control : controls)
        control->setEnabled(enabled);
}

void untick(std::initializer_list<ui::CheckBox*> boxes) {
    for (ui::CheckBox* box : boxes)
        box->setValue(0);
}

// untickAndDisable and disableAndUntick both leave the box unticked and disabled; they differ only
// in which call comes first.
void untickAndDisable(ui::CheckBox& box) {
    box.setValue(0);
    box.setEnabled(false);
}

void disableAndUntick(ui::CheckBox& box) {
    box.setEnabled(false);
    box.setValue(0);
}

void setAttackAltitudes(fmQuickMis& w, bool enabled) {
    setEnabled({&w.lblPlyrAttackAlt, &w.cboPlyrAttackAlt, &w.lblAIAttackAlt, &w.cboAIAttackAlt}, enabled);
}

// Opens both bomb-point boxes and gives them captions from the UI string table; Individual and
// Multiple pass different entries.
void enableBombPoints(fmQuickMis& w, int playerCaption, int aiCaption) {
    w.chkPlyrBomb.setEnabled(true);
    w.chkPlyrBomb.setCaption(UIString(playerCaption));
    w.chkAIBomb.setEnabled(true);
    w.chkAIBomb.setCaption(UIString(aiCaption));
}

// Unlike the other modes, Union also clears both tweak point lists and ticks optAirToAir while
// unticking ground attack and anti-shipping, so none of these survive a switch to Union.
void UnionSettings(fmQuickMis& w, fmAddOptions& options) {
    w.routeMap->ClearAttackPoints();
    w.optAirToAir.setValue(true);
    setEnabled({&w.lblAttackPos, &w.cboAttackPos}, true);
    setEnabled({&w.chkPlyrBomb, &w.chkAIBomb}, false);
    untick({&w.chkPlyrBomb, &w.chkAIBomb});
    w.fraMisType.setEnabled(false);
    setEnabled({&options.fraGroundObjs, &options.fraTwkRange}, false);
    untick({&options.chkAISearchLights, &options.chkAIAntiAircraft, &options.chkPlyrSearchLights,
            &options.chkPlyrAntiAircraft});
    untickAndDisable(options.chkForceGAttack);
    w.lstFlyPntsTwk.clear();
    w.lstFlyPntsAITwk.clear();
    w.optGroundAttack.setValue(false);
    w.optAntiShip.setValue(false);
    setAttackAltitudes(w, false);
    w.chkPlyrMeetAltitude.setEnabled(true);
    untickAndDisable(w.chkAttackShips);
    disableAndUntick(w.chkPlyrTakeOff);
    disableAndUntick(w.chkAITakeOff);
    untickAndDisable(w.chkNaval);
}

// Ship attack is opened only while shipping is ticked; it is never shut here, so otherwise it
// keeps whatever state it had.
void IndividualSettings(fmQuickMis& w, fmAddOptions& options) {
    w.routeMap->ClearAttackPoints();
    setEnabled({&w.chkPlyrMeetAltitude, &w.fraMisType}, true);
    enableBombPoints(w, 464, 465);
    setEnabled({&w.lblAttackPos, &w.cboAttackPos}, false);
    options.fraGroundObjs.setEnabled(true);
    if (w.chkShipping.ticked()) w.chkAttackShips.setEnabled(true);
    setAttackAltitudes(w, true);
    disableAndUntick(w.chkPlyrTakeOff);
    disableAndUntick(w.chkAITakeOff);
    untickAndDisable(w.chkNaval);
}

// Unlike the other two modes it keeps the attack points and opens both take-off boxes, and it
// leaves the meeting altitude and attack altitudes shut.
void MultipleSettings(fmQuickMis& w, fmAddOptions& options) {
    w.chkPlyrMeetAltitude.setEnabled(false);
    w.fraMisType.setEnabled(true);
    enableBombPoints(w, 422, 423);
    setEnabled({&w.lblAttackPos, &w.cboAttackPos}, false);
    options.fraGroundObjs.setEnabled(true);
    if (w.chkShipping.ticked()) w.chkAttackShips.setEnabled(true);
    setAttackAltitudes(w, false);
    setEnabled({&w.chkPlyrTakeOff, &w.chkAITakeOff}, true);
    // Fleets sail only where the map has water for them.
    if (MapHasShippingTargets(CurrentMap()))
        w.chkNaval.setEnabled(true);
    else
        untickAndDisable(w.chkNaval);
}

}  // namespace

void WaypointModeChosen(fmQuickMis& w, const ui::OptionButton& mode) {
    // Every mode empties the eight coordinate lists of both sides' aerial and naval routes before
    // anything else.
    for (ui::TextList* route :
         {&w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI, &w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI})
        route->clear();
    QuickMisSV& sv = quickMisSV();
    // Compares by address, so only the window's own Multiple Waypoints button selects this branch.
    if (&mode == &w.optMultiple) {
        w.lstNavalPnts.clear();
        w.lstNavalPntsAI.clear();
        sv.QuickMisPlyrLandPnt.clear();
        sv.QuickMisAILandPnt.clear();
        RemoveAllCarrierAssoc();
        w.routeMap->ClearCarrierHover();
    } else if (!sv.QuickMisFileLoading) {
        SetDefaultNavalPositions();
        ResetNavalSetup();
    }
    // Order: the options follow the mode first, then the bases take their defaults, and the icons
    // are redrawn last from that final state.
    SortAerialSettings(w);
    SetMultiVarBaseDefaults();
    w.routeMap->SortIconDisplay();
}

void SortAerialSettings(fmQuickMis& w) {
    fmAddOptions& options = app().form<fmAddOptions>();
    // With no mode button ticked no mode branch runs, but the bomb tweak reset and the forced
    // assignments still do.
    if (w.optUnion.value())
        UnionSettings(w, options);
    else if (w.optIndividual.value())
        IndividualSettings(w, options);
    else if (w.optMultiple.value())
        MultipleSettings(w, options);
    options.ResetBombTweak();
    SortForceAssignAttack(w);
}

// For each side the four assign boxes and the target label and combo follow the Multiple mode;
// leaving that mode unticks the boxes but keeps the combo's choice.
void SortForceAssignAttack(fmQuickMis& w) {
    fmAddOptions& options = app().form<fmAddOptions>();
    const bool multiple = w.optMultiple.value();
    for (Side side : {Side::AI, Side::Player}) {
        for (int group = 1; group <= 4; ++group) {
            ui::CheckBox& assign = *options.assignBox(side, group);
            if (multiple) {
                assign.setEnabled(true);
            } else {
                assign.setEnabled(false);
                assign.setValue(0);
            }
        }
        ui::Label& label = side == Side::AI ? options.lblAITarget : options.lblPlyrTarget;
        ui::ComboBox& target = side == Side::AI ? options.cboAITarget : options.cboPlyrTarget;
        label.setEnabled(multiple);
        target.setEnabled(multiple);
    }
}

}  // namespace sortiva
