// The plane lists in the program's own windows: what start-up, the editor's plane-list choice and the
// quick-mission window's plane combos show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/plane_list_ace_expansion_data.h"
#include "catalogues/plane_list_pacific_data.h"
#include "catalogues/plane_lists.h"
#include "editor/fmFlyable.h"
#include "generator/dialogs/fmFlyableList.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "plane_list_test_support.h"
#include "shell/fmSortiva.h"
#include "shell/main_sv.h"
#include "shell/startup.h"
#include "support/sample_simulator.h"
#include "support/test_app.h"
#include "ui/collation.h"

namespace sortiva {
namespace {

using testing::CountOf;
using testing::Entries;
using testing::Names;

// The sample simulator's path file is written into the program folder first; Main() then starts
// the program with it in place.
void startProgram(testing::TestApp& test, const testing::SampleSimulator& sim) {
    test.programFolder().write("FBPath.txt", sim.fbPathFile());
    Main();
}

// After a default start-up the all-planes list holds 336 names in collation order without the
// composite aircraft, and the pick list holds 238 names with its first entry selected.
TEST(PlaneListWindows, StartUpFillsTheAllPlanesListThePickListAndTheEditorsLists) {
    testing::SampleSimulator sim;
    testing::TestApp test;
    startProgram(test, sim);

    const fmQuickMis& quickMis = app().form<fmQuickMis>();
    EXPECT_EQ(quickMis.lstAllPlanes.listCount(), 336);
    EXPECT_TRUE(std::ranges::is_sorted(quickMis.lstAllPlanes.items(), ui::collatesBefore));
    EXPECT_EQ(CountOf(quickMis.lstAllPlanes.items(), std::string(CompositeAircraft)), 0);

    const ui::ListBox& pickList = app().form<fmFlyableList>().lstFly;
    EXPECT_EQ(pickList.listCount(), 238);
    EXPECT_EQ(pickList.listIndex(), 0);
    EXPECT_EQ(pickList.text(), "A_20C");

    const fmSortiva& main = app().form<fmSortiva>();
    // The main window's aircraft combo and the editor dialog's flyable list must hold the pick
    // list's entries exactly.
    EXPECT_EQ(Entries(main.cboAircraft), Entries(pickList));
    EXPECT_EQ(main.cboAircraft.text(), "A_20C");
    const fmFlyable& dialog = app().form<fmFlyable>();
    EXPECT_EQ(Entries(dialog.lstFlyable), Entries(pickList));
    EXPECT_EQ(dialog.lstNonFlyable.listCount(), 83);
    EXPECT_EQ(dialog.lstNonFlyable.text(), "B_17D");
}

// With the sample simulator set up as a Pacific Fighters installation, the lists hold exactly the
// Pacific lists, in their fixed order.
TEST(PlaneListWindows, APacificFightersInstallationShowsThatPlaneListOnly) {
    testing::SampleSimulator sim("Pacific Fighters");
    testing::TestApp test;
    startProgram(test, sim);

    EXPECT_EQ(Entries(app().form<fmFlyableList>().lstFly), Names(PacificFlyableList()));
    const fmSortiva& main = app().form<fmSortiva>();
    EXPECT_EQ(Entries(main.cboAircraft), Names(PacificFlyableList()));
    EXPECT_EQ(main.cboAircraft.text(), "A_20G");
    EXPECT_EQ(Entries(app().form<fmFlyable>().lstNonFlyable), Names(PacificAIOnlyList()));
}

struct EditorCase {
    const char* planeList;
    std::vector<std::string> flyable;
    int nonFlyable;
};

// Choosing a plane list in the main window refills both the aircraft combo and the editor dialog's
// two lists, selects each list's first entry, updates the label and hides the choice.
TEST(PlaneListWindows, TheEditorsPlaneListChoiceRefillsItsLists) {
    testing::SampleSimulator sim;
    testing::TestApp test;
    startProgram(test, sim);
    fmSortiva& main = app().form<fmSortiva>();
    // The start-up entries are kept before switching, because the All case must bring them back
    // after the other two lists were shown.
    const std::vector<std::string> all = Entries(main.cboAircraft);

    const EditorCase cases[] = {
        {"Ace Expansion", Names(AceExpansionFlyableList()), 67},
        {"Pacific Fighters", Names(PacificFlyableList()), 28},
        {"All", all, 83},
    };
    for (const EditorCase& c : cases) {
        main.cboPlaneLists.setText(c.planeList);
        EXPECT_EQ(Entries(main.cboAircraft), c.flyable) << c.planeList;
        EXPECT_EQ(main.cboAircraft.listIndex(), 0) << c.planeList;
        const fmFlyable& dialog = app().form<fmFlyable>();
        EXPECT_EQ(Entries(dialog.lstFlyable), c.flyable) << c.planeList;
        // The AI-only counts 67 and 28 are the sizes of those catalogues' AI-only lists, and 83 is
        // the start-up count.
        EXPECT_EQ(dialog.lstNonFlyable.listCount(), c.nonFlyable) << c.planeList;
        EXPECT_EQ(dialog.lstFlyable.listIndex(), 0) << c.planeList;
        EXPECT_EQ(dialog.lstNonFlyable.listIndex(), 0) << c.planeList;
        EXPECT_EQ(main.lblPlaneLists.caption(), "Plane Lists " + std::string(c.planeList));
        EXPECT_FALSE(main.cboPlaneLists.visible()) << c.planeList;
    }
}

// Without a program start-up, each fill function fills all eight plane combos, two sides by four
// groups, directly.
TEST(PlaneListWindows, OnlyThePlayersGroup1PlaneComboOffersTheCompositeAircraft) {
    testing::TestApp test;
    fmQuickMis& window = test.app().form<fmQuickMis>();
    using Fill = void (*)(ui::ItemList&);
    const std::pair<const char*, Fill> planeLists[] = {
        {"All", PopulateAllPlanesCombo},
        {"Ace Expansion", PopulateAceExpansionPlanesCombo},
        {"Pacific Fighters", PopulatePacificPlanesCombo},
    };
    for (const auto& [planeList, fill] : planeLists) {
        for (Side side : BothSides)
            for (int group = 1; group <= 4; ++group)
                fill(*window.planeCombo(side, group));
        // The composite aircraft is expected in exactly one combo, the player's group 1, and not
        // at all with the Pacific Fighters list.
        const bool offered = planeList != std::string_view("Pacific Fighters");
        for (Side side : BothSides)
            for (int group = 1; group <= 4; ++group) {
                const ui::ComboBox& combo = *window.planeCombo(side, group);
                EXPECT_EQ(CountOf(Entries(combo), std::string(CompositeAircraft)),
                          offered && side == Side::Player && group == 1 ? 1 : 0)
                    << planeList << ": " << combo.name();
            }
        // Apart from it, the eight combos hold the same list.
        std::vector<std::string> group1 = Entries(window.cboPlyrPlane1);
        // std::erase removes every copy of the composite, so any left beyond the one counted above
        // would still be removed before the comparison.
        std::erase(group1, std::string(CompositeAircraft));
        EXPECT_EQ(group1, Entries(window.cboAIPlane4)) << planeList;
    }
}

}  // namespace
}  // namespace sortiva
