// The choice lists of the quick-mission window. Every filler empties its lists first, so a second call
// gives the same result; string-table entries are taken in the language of the moment.
#include <string>

#include "catalogues/plane_lists.h"
#include "editor/editor_lists.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/list_entry_texts.h"
#include "shell/main_sv.h"

namespace sortiva {
namespace {

void fillFromStrings(ui::ItemList& list, std::initializer_list<int> entries) {
    list.clear();
    for (int entry : entries)
        list.addItem(UIString(entry));
}

void fillPlaneListChoice(ui::ComboBox& planeLists) {
    planeLists.clear();
    if (PacificFightersInstallation()) {
        planeLists.addItem("Pacific Fighters");
        return;
    }
    planeLists.addItem(InterfaceText(482));
    planeLists.addItem("Ace Expansion");
    planeLists.addItem("Pacific Fighters");
    if (mainSV().AllowModContent != 0) planeLists.addItem("Mods");
}

}  // namespace

void fmQuickMis::PopulateHourCombo() {
    PopulateHourList(cboHour);
}

void fmQuickMis::PopulateMinsCombo() {
    PopulateMinuteList(cboMins);
}

void fmQuickMis::PopulateAttackPosCombo() {
    fillFromStrings(cboAttackPos, {457, 458, 459});
    cboAttackPos.setListIndex(2);
}

// Group 1 of each side starts with one plane, groups 2 to 4 with none.
void fmQuickMis::PopulatePlaneNumCombos() {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            ui::ComboBox& count = *planeNumCombo(side, group);
            count.clear();
            for (int planes = 0; planes <= 4; ++planes)
                count.addItem(std::to_string(planes));
            count.setListIndex(0);
        }
    cboPlyrPlaneNum1.setListIndex(1);
    cboAIPlaneNum1.setListIndex(1);
}

void fmQuickMis::PopulateSkillCombos() {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            ui::ComboBox& skill = *skillCombo(side, group);
            fillFromStrings(skill, {50, 51, 52, 53});
            skill.setListIndex(1);
        }
}

// " 10%" to " 100%", each with its leading blank; " 80%" chosen.
void fmQuickMis::PopulateFuelCombos() {
    for (ui::ComboBox* fuel : {&cboPlyrFuel, &cboAIFuel}) {
        fuel->clear();
        for (int tenths = 1; tenths <= 10; ++tenths)
            fuel->addItem(" " + std::to_string(tenths) + "0%");
        fuel->setListIndex(7);
    }
}

void fmQuickMis::PopulateAltitudeCombos() {
    static constexpr int startAltitudes[] = {100,  200,  300,  400,  500,  600,  700,  800,
                                             900,  1000, 1200, 1500, 2000, 2500, 3000, 3500,
                                             4000, 5000, 6000, 7000, 8000, 9000, 10000};
    for (ui::ComboBox* start : {&cboPlyrAltitude, &cboAIAltitude}) {
        start->clear();
        for (int metres : startAltitudes)
            start->addItem(std::to_string(metres));
    }
    for (ui::ComboBox* attack : {&cboPlyrAttackAlt, &cboAIAttackAlt}) {
        attack->clear();
        attack->addItem("Level");
        for (int metres = 100; metres <= 1000; metres += 100)
            attack->addItem(std::to_string(metres));
    }
    cboPlyrAltitude.setListIndex(11);
    cboAIAltitude.setListIndex(11);
    cboPlyrAttackAlt.setListIndex(0);
    cboAIAttackAlt.setListIndex(0);
}

void fmQuickMis::PopulateGroupCombo() {
    fillFromStrings(cboGrouping, {490, 491, 492, 493, 494});
    cboGrouping.setListIndex(1);
}

void fmQuickMis::PopulatePlaneListCombo() {
    fillPlaneListChoice(cboPlaneLists);
    // The main window makes this window during its own creation, so it is there whenever the program
    // runs; this window made on its own has no main window to fill.
    fmSortiva* main = app().formExists<fmSortiva>() ? &app().formObject<fmSortiva>() : nullptr;
    if (main) fillPlaneListChoice(main->cboPlaneLists);
    cboPlaneLists.setListIndex(0);
    if (main) main->cboPlaneLists.setListIndex(0);
}

void fmQuickMis::PopulateAboveLeadCombo() {
    cboAltAboveLead.clear();
    for (const char* metres : {"50", "100", "300", "500", "1000"})
        cboAltAboveLead.addItem(metres);
    cboAltAboveLead.setListIndex(0);
}

// The translation puts the string-table texts in place of these.
void fmQuickMis::PopulateDrawStyleCombo() {
    cboDrawStyle.clear();
    cboDrawStyle.addItem("Coloured");
    cboDrawStyle.addItem("Transparent");
    cboDrawStyle.setListIndex(0);
}

void fmQuickMis::PopulatePlayerArmyCombos() {
    cboPlyrArmy.clear();
    for (const std::string& army : PlayerArmyChoices(cboPlaneLists.listIndex() == 1))
        cboPlyrArmy.addItem(army);
}

void fmQuickMis::PopulateAIAxisArmyCombos() {
    fillFromStrings(cboAIArmy, {161, 162, 160});
    cboAIArmy.addItem("Romania");
    cboAIArmy.setListIndex(0);
}

void fmQuickMis::PopulateAIAlliedArmyCombos() {
    const bool aceExpansion = cboPlaneLists.listIndex() == 1;
    fillFromStrings(cboAIArmy, {158, 156});
    if (!aceExpansion) {
        cboAIArmy.addItem(UIString(163));
        cboAIArmy.addItem(UIString(159));
    }
    cboAIArmy.addItem(UIString(157));
    cboAIArmy.addItem(UIString(155));
    cboAIArmy.setListIndex(0);
}

void fmQuickMis::FillAllPlanesCombos(Side side) {
    ui::ComboBox& lead = *planeCombo(side, 1);
    PopulateAllPlanesCombo(lead);
    for (int group = 2; group <= 4; ++group) planeCombo(side, group)->copyItemsFrom(lead);
}

void fmQuickMis::PopulateQuickMisCombos() {
    PopulateAttackPosCombo();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            planeCombo(side, group)->clear();

    for (Side side : BothSides) {
        // One side's four lists from the catalogue of the chosen plane list; "All" and "Mods" fill group 1
        // and copy it, so the composite aircraft of player group 1 reaches the player's other groups.
        const PlaneCatalogue catalogue = PlaneListCatalogue(cboPlaneLists.listIndex());
        if (catalogue == PlaneCatalogue::Pacific) {
            for (int group = 1; group <= 4; ++group)
                PopulatePacificPlanesCombo(*planeCombo(side, group));
        } else if (catalogue == PlaneCatalogue::All) {
            FillAllPlanesCombos(side);
        } else if (catalogue == PlaneCatalogue::AceExpansion) {
            for (int group = 1; group <= 4; ++group)
                PopulateAceExpansionPlanesCombo(*planeCombo(side, group));
        }
        for (int group = 1; group <= 4; ++group)
            if (planeCombo(side, group)->listCount() > 0) planeCombo(side, group)->setListIndex(0);
    }
}

}  // namespace sortiva
