// The army rules of the quick-mission window: the plane-list cascade, the two armies on opposite sides,
// and what follows a side change.
#include <gtest/gtest.h>

#include "catalogues/airbase_type_lists.h"
#include "catalogues/plane_lists.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "shell/nations.h"
#include "support/quick_mission_program.h"
#include "targets/fmAddOptions.h"
#include "targets/ship_attacks.h"

namespace sortiva {
namespace {

using testing::Catalogue;
using testing::Entries;
using testing::QuickMissionProgram;
using Texts = std::vector<std::string>;

const char* modsAllowed =
    "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|"
    "0\r\nAllowModContent|1\r\n";

// The army a list offers for an aircraft: its country when the list has it.
std::string ArmyOf(const ui::ComboBox& armies, const std::string& aircraft) {
    const std::string country = NationToCountry(GetAircraftNation(aircraft));
    return armies.findExact(country) >= 0 ? country : std::string();
}

TEST(QuickMissionArmies, ChoosingAPlaneListRefillsArmiesAircraftAndMapList) {
    using Fill = void (*)(ui::ItemList&);
    const struct {
        const char* planeList;
        Fill catalogue;
        int playerArmies;
        int windowHeight, listHeight;
        int maps;
        const char* firstMap;
    } cases[] = {
        {"Ace Expansion", [](ui::ItemList& l) { PopulateAceExpansionPlanesCombo(l); }, 7, 4500, 3750, 17,
         "Ardennes Summer"},
        {"Pacific Fighters", [](ui::ItemList& l) { PopulatePacificPlanesCombo(l); }, 9, 2850, 1985, 9,
         "Guadalcanal"},
        {"Mods", [](ui::ItemList& l) { PopulateAllPlanesCombo(l); }, 9, 3450, 2700, 12, "Ardennes Winter"},
        {"All", [](ui::ItemList& l) { PopulateAllPlanesCombo(l); }, 9, 8100, 7305, 48, "Ardennes Summer"},
    };
    QuickMissionProgram program(modsAllowed);
    fmQuickMis& w = program.window();
    fmMapList& maps = app().form<fmMapList>();
    for (const auto& c : cases) {
        maps.lstMaps.addItem("Some Map");
        w.cboPlaneLists.setText(c.planeList);

        EXPECT_EQ(maps.height(), c.windowHeight) << c.planeList;
        EXPECT_EQ(maps.lstMaps.height(), c.listHeight) << c.planeList;
        EXPECT_EQ(maps.lstMaps.listCount(), c.maps) << c.planeList << ": the list's own maps";
        EXPECT_EQ(CurrentMap(), c.firstMap) << c.planeList << ": its first map is chosen";
        EXPECT_EQ(w.mnuTools.enabled(), std::string(c.planeList) == "All") << c.planeList;

        const Texts aiAircraft = Catalogue(c.catalogue, "cboAIPlane1");
        for (int group = 1; group <= 4; ++group) {
            EXPECT_EQ(Entries(*w.planeCombo(Side::AI, group)), aiAircraft) << c.planeList << group;
            EXPECT_EQ(w.planeCombo(Side::AI, group)->listIndex(), 0) << c.planeList << group;
            EXPECT_EQ(w.planeCombo(Side::Player, group)->text(), Catalogue(c.catalogue, "cboPlyrPlane1")[0]);
        }
        // The player flies for the country of player group 1's aircraft, the AI for the other side: the
        // country of AI group 1's aircraft where it is on that side, else the side's first army.
        EXPECT_EQ(w.cboPlyrArmy.listCount(), c.playerArmies) << c.planeList;
        EXPECT_EQ(w.cboPlyrArmy.text(), ArmyOf(w.cboPlyrArmy, w.cboPlyrPlane1.text())) << c.planeList;
        EXPECT_NE(w.IsAlliedNation(w.cboAIArmy.text()), w.IsAlliedNation(w.cboPlyrArmy.text()))
            << c.planeList;
        const std::string aiArmy = ArmyOf(w.cboAIArmy, w.cboAIPlane1.text());
        EXPECT_EQ(w.cboAIArmy.text(), aiArmy.empty() ? w.cboAIArmy.list(0) : aiArmy) << c.planeList;
        // The AI's side's airbase traffic offers the plane list's aircraft.
        ui::ComboBox& aiTypes = w.IsAlliedNation(w.cboAIArmy.text()) ? app().form<fmAddOptions>().cboRedType
                                                                     : app().form<fmAddOptions>().cboBlueType;
        ui::ComboBox expectedTypes(app().form<fmAddOptions>(), "expected");
        PopulateBlueTypeList(expectedTypes);
        EXPECT_EQ(Entries(aiTypes), Entries(expectedTypes)) << c.planeList;
    }
}

TEST(QuickMissionArmies, APacificFightersInstallationSizesTheMapListAlike) {
    QuickMissionProgram program(nullptr, "Pacific Fighters");
    fmQuickMis& w = program.window();
    w.cboPlaneLists.setListIndex(0);
    EXPECT_EQ(app().form<fmMapList>().height(), 3200);
    EXPECT_EQ(app().form<fmMapList>().lstMaps.height(), 1985);
    EXPECT_TRUE(w.mnuTools.enabled());
}

TEST(QuickMissionArmies, ThePlayersArmyKeepsTheAIOnTheOtherSide) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // The AI flies a Russian aircraft, whose army its Axis list does not offer: it keeps the first.
    w.cboAIPlane1.setText("YAK_3");
    ASSERT_EQ(w.cboAIArmy.text(), "Germany");

    // A German player over an Italian AI: the AI gets the Allied armies and the army of its aircraft.
    w.cboAIArmy.setText("Italy");
    w.cboPlyrArmy.setText("Germany");
    EXPECT_EQ(Entries(w.cboAIArmy), (Texts{"France", "Great Britain", "RAAF", "RNZAF", "Russia", "USA"}));
    EXPECT_EQ(w.cboAIArmy.text(), "Russia");

    // Already on opposite sides: the AI's list stays.
    w.cboAIArmy.setText("USA");
    w.cboPlyrArmy.setText("Japan");
    EXPECT_EQ(w.cboAIArmy.listCount(), 6);
    EXPECT_EQ(w.cboAIArmy.text(), "USA");

    // An Allied player over an Allied AI: the AI gets the Axis armies, the first as YAK_3 has none there.
    w.cboPlyrArmy.setText("USA");
    EXPECT_EQ(Entries(w.cboAIArmy), (Texts{"Germany", "Italy", "Japan", "Romania"}));
    EXPECT_EQ(w.cboAIArmy.text(), "Germany");
}

TEST(QuickMissionArmies, EachArmyRefillsItsSidesAirbaseTraffic) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    w.cboPlyrArmy.setText("Germany");  // the AI becomes Allied
    for (ui::ComboBox* types : {&options.cboBlueType, &options.cboRedType}) {
        types->clear();
        types->addItem("MARK");
    }
    w.cboAIArmy.setText("France");
    EXPECT_GT(options.cboRedType.listCount(), 1);
    EXPECT_EQ(options.cboRedType.findExact("MARK"), -1);
    EXPECT_EQ(Entries(options.cboBlueType), Texts{"MARK"});

    w.cboPlyrArmy.setText("Italy");
    EXPECT_GT(options.cboBlueType.listCount(), 1);
    EXPECT_EQ(options.cboBlueType.findExact("MARK"), -1);
}

TEST(QuickMissionArmies, InTheShippingAttackASideChangeStartsTheShipAssignmentsAfresh) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    ShipAttacks& ships = shipAttacks();
    w.cboPlyrArmy.setText("USA");
    w.cboPlyrPlaneNum3.setText("2");
    w.cboAIPlaneNum2.setText("1");

    // Outside the shipping attack the side is not recorded.
    mainSV().PlayerSide = "Allied";
    w.cboPlyrArmy.setText("Germany");
    EXPECT_EQ(mainSV().PlayerSide, "Allied");
    EXPECT_EQ(ships.AxisShipAssign[3], "");

    w.optAntiShip.setValue(true);
    ships.AxisShipAssign = {};
    w.cboPlyrArmy.setText("Italy");  // Axis, but Allied was recorded: the assignments start afresh
    EXPECT_EQ(mainSV().PlayerSide, "Axis");
    EXPECT_EQ(ships.AxisShipAssign, (std::array<std::string, 5>{"", "1", "", "3", ""}));
    EXPECT_EQ(ships.AlliedShipAssign, (std::array<std::string, 5>{"", "1", "2", "", ""}));

    ships.AxisShipAssign[3] = "7";
    w.cboPlyrArmy.setText("Japan");  // the same side: kept
    EXPECT_EQ(ships.AxisShipAssign[3], "7");
}

TEST(QuickMissionArmies, OnACarrierStartMapASideClashLandsOnCarriers) {
    for (const bool carrierMap : {true, false}) {
        QuickMissionProgram program;
        fmQuickMis& w = program.window();
        fmMapList& maps = app().form<fmMapList>();
        maps.lstMaps.setListIndex(maps.lstMaps.findExact(carrierMap ? "Midway" : "Berlin"));
        QuickMisSV& sv = quickMisSV();
        sv.QuickMisPlyrLandPnt = sv.QuickMisAILandPnt = sv.MultiPlyrLandPnt = "Base";

        ASSERT_EQ(w.cboAIArmy.text(), "Germany");
        w.cboPlyrArmy.setText("Italy");  // the player beside the AI
        const std::string expected = carrierMap ? "Carrier" : "Base";
        EXPECT_EQ(sv.QuickMisPlyrLandPnt, expected);
        EXPECT_EQ(sv.MultiPlyrLandPnt, expected);
        EXPECT_EQ(sv.QuickMisAILandPnt, expected);
    }
}

}  // namespace
}  // namespace sortiva
