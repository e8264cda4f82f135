// The All Flights dialog and the Change Planes dialog on the desktop: opened from the main window, flights
// checked and shown with the mouse, their settings applied, their aircraft changed and the mission
// updated, all with real clicks on the Qt widgets.
#include "end_to_end_fixture.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(EndToEnd, FlightsAreCheckedChangedAndTheMissionUpdatedWithTheMouse) {
    sortiva::fmSortiva& main = app().form<sortiva::fmSortiva>();
    const fs::path mission = placeSingleMission();
    openEditorMission(mission);
    ASSERT_EQ(main.editorStore.misPath, mission.string());

    click(main.imgEdSettings);
    sortiva::fmFlightOptions& flights = app().form<sortiva::fmFlightOptions>();
    ASSERT_NE(shownWindow(flights), nullptr);
    EXPECT_EQ(flights.lstAllFlightsFly.text(), "BF_109G6 - Player");
    EXPECT_FALSE(platform().widgetOf(main.cboAircraft)->isEnabled()) << "the main window's lists wait";

    // Every flight shows its check box.
    auto* rows = qobject_cast<QListWidget*>(platform().widgetOf(flights.lstAllFlightsFly));
    ASSERT_NE(rows, nullptr);
    for (int row = 0; row < rows->count(); ++row) {
        EXPECT_TRUE(rows->item(row)->data(Qt::CheckStateRole).isValid()) << row;
        EXPECT_EQ(rows->item(row)->checkState(), Qt::Unchecked) << row;
    }

    // A flight shown by a click on its row.
    clickRow(flights.lstAllFlightsFly, "P_40B");
    EXPECT_EQ(flights.caption(), "All Flights : Squadron 1 - Group 1 - (USA)");
    EXPECT_TRUE(platform().widgetOf(flights.imgFlyInGroup)->isEnabled());

    // Two flights checked by their check boxes; the Change Planes dialog gives them another aircraft.
    clickRow(flights.lstAllFlightsFly, "BF_109G6", RowPart::CheckBox);
    clickRow(flights.lstAllFlightsFly, "BF_109G6 - Player", RowPart::CheckBox);
    ASSERT_TRUE(flights.lstAllFlightsFly.checked(0));
    ASSERT_TRUE(flights.lstAllFlightsFly.checked(1));
    ASSERT_FALSE(flights.lstAllFlightsFly.checked(2));
    bool shown = false;
    withChangePlanes(flights.imgChangePlane, [&](sortiva::fmFlyable& planes) {
        shown = shownWindow(planes) != nullptr;
        clickRow(planes.lstFlyable, "P_40B");
        click(planes.imgApply);
        click(planes.imgClose);
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(main.editorStore.playerGroup, "usa0103");
    EXPECT_EQ(main.cboAircraft.text(), "P_40B");

    click(flights.imgSaveMis);
    sortiva::testing::ExpectFileIsGolden(mission, "flights_change_planes.mis");

    click(flights.imgClose);
    EXPECT_FALSE(flights.visible());
    EXPECT_TRUE(platform().widgetOf(main.cboAircraft)->isEnabled());
}

TEST_F(EndToEnd, BothFlightDialogsClosedByTheWindowManagerKeepTheirLists) {
    sortiva::fmSortiva& main = app().form<sortiva::fmSortiva>();
    openEditorMission(placeSingleMission());
    click(main.imgEdSettings);
    sortiva::fmFlightOptions& flights = app().form<sortiva::fmFlightOptions>();
    ASSERT_NE(shownWindow(flights), nullptr);
    const int rows = flights.lstAllFlightsFly.listCount();
    ASSERT_GT(rows, 0);

    // Change Planes: its close hides it with its aircraft lists.
    clickRow(flights.lstAllFlightsFly, "P_40B", RowPart::CheckBox);
    int planes = 0;
    for (int round = 1; round <= 2; ++round)
        withChangePlanes(flights.imgChangePlane, [&](sortiva::fmFlyable& dialog) {
            if (round == 1) planes = dialog.lstFlyable.listCount();
            EXPECT_GT(dialog.lstFlyable.listCount(), 0) << "round " << round;
            EXPECT_EQ(dialog.lstFlyable.listCount(), planes) << "round " << round;
            closeFromWindowManager(dialog);
        });
    EXPECT_FALSE(app().form<sortiva::fmFlyable>().visible());

    // All Flights: its close is its Close command, which gives the main window its lists back.
    closeFromWindowManager(flights);
    EXPECT_FALSE(flights.visible());
    EXPECT_TRUE(platform().widgetOf(main.cboAircraft)->isEnabled());
    click(main.imgEdSettings);
    ASSERT_NE(shownWindow(flights), nullptr);
    EXPECT_EQ(flights.lstAllFlightsFly.listCount(), rows);
}

}  // namespace
}  // namespace desktop::testing
