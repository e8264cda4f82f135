// The army rules of the quick-mission window: the player's and the AI's armies stay on opposite sides, the
// airbase-flight types and target columns follow the armies, and the plane list decides the catalogues.
#include <optional>
#include <string>

#include "generator/dialogs/fmMapList.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/map_choice/map_choice.h"
#include "generator/map_choice/map_list.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/naval_setup.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "shell/nations.h"
#include "shell/program_paths.h"
#include "targets/army_side.h"
#include "targets/base_flight_types.h"
#include "targets/fmAddOptions.h"
#include "targets/ship_attacks.h"
#include "targets/target_columns.h"

namespace sortiva {
namespace {

// The map-list window's height and its list's height for a plane list, in twips; false for a text that
// names no plane list. "Mods" has its heights whether or not mod content is allowed.
bool MapListHeights(const std::string& planeList, int& FmHt, int& LstHt) {
    if (EndsWithFolder(mainSV().FBPath, "Pacific Fighters")) {
        FmHt = 3200, LstHt = 1985;
        return true;
    }
    const std::optional<PlaneList> list = PlaneListNamed(planeList, true);
    if (!list) return false;
    switch (*list) {
        case PlaneList::All:
            FmHt = 8100, LstHt = 7305;
            break;
        case PlaneList::AceExpansion:
            FmHt = 4500, LstHt = 3750;
            break;
        case PlaneList::PacificFighters:
            FmHt = 2850, LstHt = 1985;
            break;
        case PlaneList::Mods:
            FmHt = 3450, LstHt = 2700;
            break;
    }
    return true;
}

}  // namespace

bool fmQuickMis::IsAlliedNation(const std::string& army) const {
    return !IsAxisArmy(army);
}

bool fmQuickMis::ChooseArmy(ui::ComboBox& armies, const std::string& army) {
    if (army.empty()) return false;
    if (armies.findExact(army) >= 0) {
        armies.setText(army);
        return true;
    }
    // The list may name the army in the other language ("Romania" and "Roumanie").
    const Country* country = FindCountry(army);
    if (!country) return false;
    for (int entry = 0; entry < armies.listCount(); ++entry)
        if (FindCountry(armies.list(entry)) == country) {
            armies.setListIndex(entry);
            return true;
        }
    return false;
}

void fmQuickMis::SortAIArmies() {
    if (cboAIArmy.listCount() == 0) return;
    quickMisSV().AllowResetTOffPlaneType = true;
    const std::string nation = GetAircraftNation(cboAIPlane1.text());
    std::string army;
    if (nation == "FR")
        army = UIString(158);
    else if (nation == "GER")
        army = UIString(161);
    else if (nation == "UK")
        army = UIString(156);
    else if (nation == "IT")
        army = UIString(162);
    else if (nation == "JA")
        army = UIString(160);
    else if (nation == "RO")
        army = "Romania";
    else if (nation == "RU")
        army = UIString(157);
    else if (nation == "USA")
        army = UIString(155);
    else
        return;
    if (cboAIArmy.text() == army) {
        quickMisSV().AllowResetTOffPlaneType = false;
        return;
    }
    if (!ChooseArmy(cboAIArmy, army)) cboAIArmy.setListIndex(0);
}

void fmQuickMis::cboPlyrArmy_Click() {
    QuickMisSV& quickMis = quickMisSV();
    const bool alliedPlayer = IsAlliedNation(cboPlyrArmy.text());
    if (alliedPlayer == IsAlliedNation(cboAIArmy.text())) {
        if (IsCarrierStartMap(CurrentMap())) {
            quickMis.QuickMisPlyrLandPnt = "Carrier";
            quickMis.MultiPlyrLandPnt = "Carrier";
            quickMis.QuickMisAILandPnt = "Carrier";
        }
        if (alliedPlayer)
            PopulateAIAxisArmyCombos();
        else
            PopulateAIAlliedArmyCombos();
        SortAIArmies();
    }
    routeMap->SortIconDisplay();

    // The ship assignments belong to the sides: a side change in the shipping attack starts them afresh.
    std::string& playerSide = mainSV().PlayerSide;
    if (optAntiShip.value() && playerSide != PlayerSideName()) {
        InitShipAssignments();
        ShowShipAssignments();
    }
    if (optAntiShip.value()) playerSide = PlayerSideName();

    SetArmyBaseFlightTypes(PlayerIsAllied() ? Army::Allied : Army::Axis, cboPlyrArmy.text());
    SetDefaultColumns();
}

void fmQuickMis::cboAIArmy_Click() {
    const std::string army = cboAIArmy.text();
    const Country* country = FindCountry(army);
    SetArmyBaseFlightTypes(country && country->allied ? Army::Allied : Army::Axis, army);
    SetDefaultColumns();
}

void fmQuickMis::cboPlaneLists_Click() {
    const std::string previousMap = CurrentMap();
    int FmHt = 0, LstHt = 0;
    if (MapListHeights(cboPlaneLists.text(), FmHt, LstHt)) SetMapList(FmHt, LstHt);

    const bool startupComplete = mainSV().StartupComplete;
    if (!startupComplete) ++PlaneListStartCalls;

    if (!quickMisSV().QuickMisFileLoading) {
        // The refill has applied the first map of the new list. Routes laid on another map have no place
        // on it; a parameter file being read brings its own.
        ClearAirRoutesOffMap(*this, previousMap);
        for (ui::TextList* fleet : {&lstNavalX, &lstNavalY, &lstNavalXAI, &lstNavalYAI})
            fleet->clear();
        SetPacificBaseSides();
        SetDefaultNavalPositions();
        ResetNavalSetup();
    }

    // At start-up only the second run fills armies and aircraft: the first comes before the settings
    // file has named the plane list.
    if (startupComplete || PlaneListStartCalls == 2) {
        PopulatePlayerArmyCombos();
        // The player's army is blank here, so the AI gets the Allied armies.
        if (PlayerIsAllied())
            PopulateAIAxisArmyCombos();
        else
            PopulateAIAlliedArmyCombos();
        PopulateQuickMisCombos();
        if (startupComplete) SetDefaultBaseFlightTypes();
    }
    mnuTools.setEnabled(cboPlaneLists.listIndex() == 0);
}

}  // namespace sortiva
