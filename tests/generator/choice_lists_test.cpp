// The choice lists of the quick-mission window: their entries, their selections and which catalogue fills
// which aircraft list.
#include <gtest/gtest.h>

#include "catalogues/plane_lists.h"
#include "support/quick_mission_program.h"
#include "shell/fmSortiva.h"

namespace sortiva {
namespace {

using testing::Catalogue;
using testing::Entries;
using testing::QuickMissionProgram;
using Texts = std::vector<std::string>;

// Each list is moved to its last entry first, so a filler that kept the old choice would fail the
// selection check.
TEST(QuickMissionLists, FillersGiveTheirEntriesAndChoice) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // Filled again after the user chose elsewhere: the fillers start afresh.
    for (ui::ComboBox* combo : {&w.cboHour, &w.cboMins, &w.cboPlyrFuel, &w.cboAIAltitude, &w.cboAIAttackAlt,
                                &w.cboGrouping, &w.cboAltAboveLead, &w.cboDrawStyle, &w.cboAISkill3})
        combo->setListIndex(combo->listCount() - 1);
    // Every filler is called again here, and each one rebuilds its list and sets its own start
    // choice.
    w.PopulateHourCombo();
    w.PopulateMinsCombo();
    w.PopulateFuelCombos();
    w.PopulateAltitudeCombos();
    w.PopulateGroupCombo();
    w.PopulateAboveLeadCombo();
    w.PopulateDrawStyleCombo();
    w.PopulateSkillCombos();

    Texts hours, minutes;
    for (const char* h : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12",
                          "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24"})
        hours.push_back(h);
    for (const char* m : {"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"})
        minutes.push_back(m);
    // The fuel entries keep a leading space and a percent sign. Start index 7 is " 80%".
    const Texts fuel = {" 10%", " 20%", " 30%", " 40%", " 50%", " 60%", " 70%", " 80%", " 90%", " 100%"};
    // Start index 11 is "1500", and the attack list starts at "Level".
    const Texts start = {"100",  "200",  "300",  "400",  "500",  "600",  "700",  "800",
                         "900",  "1000", "1200", "1500", "2000", "2500", "3000", "3500",
                         "4000", "5000", "6000", "7000", "8000", "9000", "10000"};
    const Texts attack = {"Level", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"};
    // The table holds references to the window's own combos, with the expected entries and
    // selected index. cboPlyrPlaneNum2 and cboIconSize are not moved above, so they show the
    // program's start state.
    const struct {
        const ui::ComboBox& combo;
        Texts entries;
        int selected;
    } lists[] = {
        {w.cboHour, hours, 11},
        {w.cboMins, minutes, 0},
        {w.cboPlyrFuel, fuel, 7},
        {w.cboAIFuel, fuel, 7},
        {w.cboPlyrAltitude, start, 11},
        {w.cboAIAltitude, start, 11},
        {w.cboPlyrAttackAlt, attack, 0},
        {w.cboAIAttackAlt, attack, 0},
        {w.cboGrouping, {"Very Tight", "Tight", "Moderate", "Loose", "Sparse"}, 1},
        {w.cboAltAboveLead, {"50", "100", "300", "500", "1000"}, 0},
        {w.cboDrawStyle, {"Coloured", "Transparent"}, 0},
        {w.cboAISkill3, {"Rookie", "Average", "Veteran", "Ace"}, 1},
        {w.cboPlyrPlaneNum2, {"0", "1", "2", "3", "4"}, 0},
        {w.cboIconSize, {"Small", "Medium", "Large"}, 1},
    };
    for (const auto& list : lists) {
        // The message names the combo that failed.
        EXPECT_EQ(Entries(list.combo), list.entries) << list.combo.name();
        EXPECT_EQ(list.combo.listIndex(), list.selected) << list.combo.name();
    }
}

TEST(QuickMissionLists, ThePlaneCountsStartWithOnePlaneInEachLead) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // With optPlyr1 off, this test checks only the fillers' own start counts.
    w.optPlyr1.setValue(false);  // no group is the player's, so none is held at one plane
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            w.planeNumCombo(side, group)->setListIndex(3);
    // Every count list was at index 3 beforehand. Refilling puts each group 1 at index 1, one
    // plane, and the other groups at 0.
    w.PopulatePlaneNumCombos();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(w.planeNumCombo(side, group)->listIndex(), group == 1 ? 1 : 0)
                << SideTag(side) << group;
}

// The player's armies depend on the plane list, while the Axis AI list is the same four for both.
TEST(QuickMissionLists, TheArmyListsFollowThePlaneList) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    const struct {
        const char* planeList;
        Texts player;
        Texts alliedAI;
    } cases[] = {
        {"All",
         {"Germany", "Great Britain", "Italy", "Japan", "RAAF", "RNZAF", "Romania", "Russia", "USA"},
         {"France", "Great Britain", "RAAF", "RNZAF", "Russia", "USA"}},
        {"Ace Expansion",
         {"Germany", "Great Britain", "Italy", "Japan", "Romania", "Russia", "USA"},
         {"France", "Great Britain", "Russia", "USA"}},
    };
    for (const auto& c : cases) {
        w.cboPlaneLists.setText(c.planeList);
        w.PopulatePlayerArmyCombos();
        EXPECT_EQ(Entries(w.cboPlyrArmy), c.player) << c.planeList;
        EXPECT_EQ(w.cboPlyrArmy.listIndex(), -1) << c.planeList << ": the caller chooses the army";
        // The Allied AI fill selects its first entry, "France".
        w.PopulateAIAlliedArmyCombos();
        EXPECT_EQ(Entries(w.cboAIArmy), c.alliedAI) << c.planeList;
        EXPECT_EQ(w.cboAIArmy.text(), "France") << c.planeList;
        w.PopulateAIAxisArmyCombos();
        EXPECT_EQ(Entries(w.cboAIArmy), (Texts{"Germany", "Italy", "Japan", "Romania"})) << c.planeList;
        EXPECT_EQ(w.cboAIArmy.text(), "Germany") << c.planeList;
    }
}

// The composite aircraft is checked under each plane list in turn.
TEST(QuickMissionLists, TheCompositeAircraftIsOfferedToThePlayersGroupsOnly) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    const std::string composite(CompositeAircraft);
    // "All": groups 2 to 4 are copies of group 1, the composite aircraft included.
    EXPECT_EQ(Entries(w.cboPlyrPlane1),
              Catalogue([](ui::ItemList& l) { PopulateAllPlanesCombo(l); }, "cboPlyrPlane1"));
    EXPECT_EQ(Entries(w.cboPlyrPlane4), Entries(w.cboPlyrPlane1));
    // Under "All", the copied player lists carry the composite aircraft, and the AI lists never
    // do.
    EXPECT_GE(w.cboPlyrPlane2.findExact(composite), 0);
    EXPECT_EQ(Entries(w.cboAIPlane2), Entries(w.cboAIPlane1));
    EXPECT_EQ(w.cboAIPlane1.findExact(composite), -1);

    // "Ace Expansion": every list from its own catalogue; only player group 1 offers the composite.
    w.cboPlaneLists.setText("Ace Expansion");
    EXPECT_GE(w.cboPlyrPlane1.findExact(composite), 0);
    for (int group = 2; group <= 4; ++group)
        EXPECT_EQ(w.planeCombo(Side::Player, group)->findExact(composite), -1) << group;
    EXPECT_EQ(Entries(w.cboAIPlane1),
              Catalogue([](ui::ItemList& l) { PopulateAceExpansionPlanesCombo(l); }, "cboAIPlane1"));

    // "Pacific Fighters": none.
    w.cboPlaneLists.setText("Pacific Fighters");
    for (Side side : BothSides)
        EXPECT_EQ(w.planeCombo(side, 1)->findExact(composite), -1) << SideTag(side);
}

TEST(QuickMissionLists, WithoutAPlaneListTheAircraftListsStayEmpty) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // A prior choice is made here so that the refill's own choice of attack position can be seen.
    w.cboAttackPos.setListIndex(0);
    // Index -1 leaves no plane list chosen.
    w.cboPlaneLists.setListIndex(-1);
    w.PopulateQuickMisCombos();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(w.planeCombo(side, group)->listCount(), 0) << SideTag(side) << group;
    // The attack position is set back to "Head To Head" at every refill.
    EXPECT_EQ(w.cboAttackPos.text(), "Head To Head");
    w.PopulatePlayerArmyCombos();
    // The player's army list is still filled with nine armies when no plane list is chosen.
    EXPECT_EQ(w.cboPlyrArmy.listCount(), 9);
}

// A Pacific Fighters installation offers that plane list alone, in both windows. All eight
// aircraft lists come from its catalogue, and its army list includes RAAF and RNZAF.
TEST(QuickMissionLists, APacificFightersInstallationHasThatPlaneListAlone) {
    QuickMissionProgram program(nullptr, "Pacific Fighters");
    fmQuickMis& w = program.window();
    EXPECT_EQ(Entries(w.cboPlaneLists), Texts{"Pacific Fighters"});
    EXPECT_EQ(Entries(app().form<fmSortiva>().cboPlaneLists), Texts{"Pacific Fighters"});
    EXPECT_GE(w.cboPlyrArmy.findExact("RAAF"), 0);
    EXPECT_GE(w.cboPlyrArmy.findExact("RNZAF"), 0);
    const Texts pacific = Catalogue([](ui::ItemList& l) { PopulatePacificPlanesCombo(l); });
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(Entries(*w.planeCombo(side, group)), pacific) << SideTag(side) << group;
}

// "Mods" is offered only when AllowModContent is 1, and then as the last entry in both windows.
TEST(QuickMissionLists, BothPlaneListChoicesOfferModsOnlyWithModContent) {
    for (const bool mods : {false, true}) {
        QuickMissionProgram program(mods ? "AllowModContent|1\r\n" : nullptr);
        fmQuickMis& w = program.window();
        const Texts expected = mods ? Texts{"All", "Ace Expansion", "Pacific Fighters", "Mods"}
                                    : Texts{"All", "Ace Expansion", "Pacific Fighters"};
        EXPECT_EQ(Entries(w.cboPlaneLists), expected);
        EXPECT_EQ(Entries(app().form<fmSortiva>().cboPlaneLists), expected);
    }
}

}  // namespace
}  // namespace sortiva
