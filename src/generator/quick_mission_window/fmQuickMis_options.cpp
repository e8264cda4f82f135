// The option check boxes of the quick-mission window.
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/message_boxes.h"
#include "targets/base_flight_types.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

void untickAndDisable(ui::CheckBox& box) {
    box.setValue(0);
    box.setEnabled(false);
}

// The editor cannot take a template mission beyond this many lines.
bool TemplateTooLargeForEditor() {
    return quickMisSV().TemplateLines.size() > 32001;
}

// The level-bombing tweak and the forced ground attack belong to a second bomb point.
void OfferBombingOptions(fmAddOptions& options, bool offered) {
    options.fraTwkRange.setEnabled(offered);
    options.chkForceGAttack.setEnabled(offered);
    if (!offered) options.chkForceGAttack.setValue(0);
}

// The "Attack" boxes of the anchored ships and of the populated airbase, offered with a second bomb point
// where those targets are; without one both are out of reach (their values stay).
void EnableAttackTargets(fmQuickMis& w, bool bombPoint) {
    if (!bombPoint) {
        w.chkAttackShips.setEnabled(false);
        w.chkAttackAirBase.setEnabled(false);
        return;
    }
    if (w.chkShipping.ticked()) w.chkAttackShips.setEnabled(true);
    if (w.chkAirbase.ticked()) w.chkAttackAirBase.setEnabled(true);
}

// While a side's groups take off themselves, the airbase traffic of that side stays on the ground; the
// fleet editor offers them a carrier to take off from.
void TakeOffChosen(fmQuickMis& w, Side side) {
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    if (w.takeOffBox(side).ticked()) {
        fleets.fraTakeOff.setEnabled(true);
        fmAddOptions& options = app().form<fmAddOptions>();
        (ArmyOf(side) == Army::Allied ? options.chkTakeOffRed : options.chkTakeOffBlue).setValue(0);
    } else {
        fleets.fraTakeOff.setEnabled(false);
        if (w.routeMap->FleetSelected(side)) fleets.optAirbaseTakeOff.setValue(true);
    }
    w.routeMap->SortIconDisplay();
}

}  // namespace

// At most one side has a second bomb point, and a bombing mission is air to air.
void fmQuickMis::chkPlyrBomb_Click() {
    fmAddOptions& options = app().form<fmAddOptions>();
    options.ResetBombTweak();
    if (chkPlyrBomb.value() == 0) {
        OfferBombingOptions(options, false);
        chkPlyrMeetAltitude.setEnabled(true);
        EnableAttackTargets(*this, false);
        return;
    }
    chkAIBomb.setValue(0);
    OfferBombingOptions(options, true);
    // In the individual mode the player's groups bomb at an altitude of their own.
    if (!optMultiple.value()) {
        lblPlyrAttackAlt.setEnabled(true);
        cboPlyrAttackAlt.setEnabled(true);
    }
    optGroundAttack.setValue(false);
    optAntiShip.setValue(false);
    untickAndDisable(chkPlyrMeetAltitude);
    EnableAttackTargets(*this, true);
    optAirToAir.setValue(true);
}

void fmQuickMis::chkAIBomb_Click() {
    fmAddOptions& options = app().form<fmAddOptions>();
    options.ResetBombTweak();
    if (chkAIBomb.value() == 0) {
        OfferBombingOptions(options, false);
        EnableAttackTargets(*this, false);
        return;
    }
    chkPlyrBomb.setValue(0);
    OfferBombingOptions(options, true);
    optGroundAttack.setValue(false);
    optAntiShip.setValue(false);
    chkPlyrMeetAltitude.setEnabled(true);
    EnableAttackTargets(*this, true);
    optAirToAir.setValue(true);
    // The AI's second bomb point needs an AI group with planes.
    if (!quickMisSV().SampleFileOpening && routeMap->NoAIPlanes()) chkAIBomb.setValue(0);
}

// Without a bomb point there is nothing for the groups to attack.
void fmQuickMis::BombBoxReleased() {
    if (chkPlyrBomb.value() != 0 || chkAIBomb.value() != 0) return;
    chkAttackShips.setValue(0);
    chkAttackAirBase.setValue(0);
}

// The player's groups either meet the AI's altitude or attack at their own.
void fmQuickMis::chkPlyrMeetAltitude_MouseUp() {
    if (!optIndividual.value()) return;
    const bool ownAltitude = chkPlyrMeetAltitude.value() == 0;
    lblPlyrAttackAlt.setEnabled(ownAltitude);
    cboPlyrAttackAlt.setEnabled(ownAltitude);
}

void fmQuickMis::chkAirbase_Click() {
    fmAddOptions& options = app().form<fmAddOptions>();
    if (chkAirbase.value() == 0) {
        options.fraAirBase.setEnabled(false);
        untickAndDisable(chkAttackAirBase);
        return;
    }
    if (optMultiple.value() || optIndividual.value()) {
        if (chkAIBomb.ticked() || chkPlyrBomb.ticked()) chkAttackAirBase.setEnabled(true);
        if (!chkPlyrBomb.ticked()) chkPlyrMeetAltitude.setValue(0);
    }
    options.fraAirBase.setEnabled(true);
    SetDefaultBaseFlightTypes();
}

void fmQuickMis::chkShipping_Click() {
    if (chkShipping.value() == 0) {
        untickAndDisable(chkAttackShips);
        return;
    }
    if ((optMultiple.value() || optIndividual.value()) && (chkAIBomb.ticked() || chkPlyrBomb.ticked()))
        chkAttackShips.setEnabled(true);
    if (optIndividual.value() && !chkPlyrBomb.ticked()) chkPlyrMeetAltitude.setValue(0);
}

// A bombing group attacks either the populated airbase or the anchored ships.
void fmQuickMis::AttackBoxClicked(ui::CheckBox& box, ui::CheckBox& other) {
    if (box.ticked()) other.setValue(0);
    routeMap->SortIconDisplay();
}

void fmQuickMis::chkPlyrTakeOff_Click() {
    TakeOffChosen(*this, Side::Player);
}

void fmQuickMis::chkAITakeOff_Click() {
    TakeOffChosen(*this, Side::AI);
}

// The advanced settings have their own spacing and group heights.
void fmQuickMis::chkUseAdvanced_Click() {
    const bool advanced = chkUseAdvanced.ticked();
    for (ui::Control* command : std::initializer_list<ui::Control*>{&lblAdvanced, &imgAdvanced})
        command->setEnabled(advanced);
    for (ui::Control* choice :
         std::initializer_list<ui::Control*>{&lblGrouping, &cboGrouping, &lblAltAboveLead, &cboAltAboveLead})
        choice->setEnabled(!advanced);
}

void fmQuickMis::chkEditLink_Click() {
    if (!chkEditLink.ticked() || !chkUseTemplate.ticked() || !TemplateTooLargeForEditor()) return;
    chkEditLink.setValue(0);
    Warn("Template File Too Large",
         "Sorry, the template file currently in use is too large for use with the editor!");
}

void fmQuickMis::chkUseTemplate_Click() {
    if (chkUseTemplate.ticked() && TemplateTooLargeForEditor()) chkEditLink.setValue(0);
}

}  // namespace sortiva
