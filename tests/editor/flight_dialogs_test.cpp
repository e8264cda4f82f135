// The All Flights dialog and the Change Planes dialog driven through the forms kit as a user drives
// them from the main window: what the dialog shows, its refusals, each kind of change written by Update
// Mission and compared with the reviewed missions byte for byte.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/change_planes.h"
#include "editor/fmFlightOptions.h"
#include "editor/fmFlyable.h"
#include "editor/main_window_fixture.h"
#include "editor/save_as.h"
#include "ui/keys.h"

namespace sortiva {
namespace {

using testing::EditorProgram;

// The program with single.mis open and the All Flights dialog opened by Edit Settings....
// single.mis lists g0100 (BF_109G6), g0101 (the player's, BF_109G6) and usa0100 (P_40B) as flyable and
// usa0101 (B_17G) as AI-only.
struct FlightsDialog : EditorProgram {
    std::filesystem::path path;
    fmFlightOptions& dialog = test.app().form<fmFlightOptions>();

    explicit FlightsDialog(const char* mission = "single.mis") : path(open(mission)) {
        main().imgEdSettings.userClick();
    }

    std::vector<std::string> rows(const ui::ListBox& list) const {
        std::vector<std::string> texts;
        for (int row = 0; row < list.listCount(); ++row)
            texts.push_back(list.list(row) + (list.checked(row) ? " [x]" : ""));
        return texts;
    }

    void check(ui::ListBox& list, const std::string& text) {
        const int row = list.findExact(text);
        ASSERT_GE(row, 0) << text;
        list.userSetChecked(row, true);
    }

    // Types one character into a box as the keyboard does: the key may be refused on its way.
    static void type(ui::TextBox& box, char character) {
        const int code = character == '\b' ? ui::keys::Back : std::toupper(character);
        box.userKeyDown(code, 0);
        if (box.userKeyPress(character) != 0)
            box.userEditText(character == '\b' ? box.text().substr(0, box.text().size() - 1)
                                               : box.text() + character);
        box.userKeyUp(code, 0);
    }

    // Update Mission, then the file compared with its reviewed rewrite.
    void expectUpdatedMissionIs(const std::string& golden) {
        dialog.imgSaveMis.userClick();
        testing::ExpectFileIsGolden(path, golden);
    }
};

TEST(FlightsDialog, OpensOnThePlayersFlight) {
    FlightsDialog f;
    EXPECT_TRUE(f.dialog.visible());
    for (const ui::ComboBox* list : {&f.main().cboFlightPos, &f.main().cboWeapons, &f.main().cboAircraft,
                                     &f.main().cboPlanes, &f.main().cboSkill, &f.main().cboFuel}) {
        EXPECT_FALSE(list->visible()) << list->name();
        EXPECT_FALSE(list->enabled()) << list->name();
    }
    EXPECT_EQ(f.rows(f.dialog.lstAllFlightsFly),
              (std::vector<std::string>{"BF_109G6", "BF_109G6 - Player", "P_40B"}));
    EXPECT_EQ(f.rows(f.dialog.lstAllFlightsNonFly), (std::vector<std::string>{"B_17G"}));
    EXPECT_EQ(f.dialog.lstAllFlightsFly.text(), "BF_109G6 - Player");
    EXPECT_EQ(f.dialog.caption(), "All Flights : Squadron 1 - Group 2 - (Germany)");
    EXPECT_EQ(f.dialog.lblShowPilotFlight.caption(), "This is your current flight group.");
    EXPECT_EQ(f.dialog.lblFlightPos.caption(), "Flight Position:  (6)");
    EXPECT_TRUE(f.dialog.cboFlightPos.enabled());
    EXPECT_FALSE(f.dialog.imgFlyInGroup.enabled());
    EXPECT_EQ(f.dialog.cboFlightPos.text(), "Wingman");
    EXPECT_EQ(f.dialog.cboPlanes.text(), "3");
    EXPECT_EQ(f.dialog.cboFuel.text(), "35%");
    EXPECT_EQ(f.dialog.cboSkill.text(), "Veteran");
    EXPECT_EQ(f.dialog.cboWeapons.text(), "R3-DROPTANK");
    // The take-off row gives way to the first waypoint, whose values the boxes show.
    EXPECT_EQ(f.dialog.lstAltitudes.listCount(), 3);
    EXPECT_EQ(f.dialog.lstAltitudes.listIndex(), 1);
    EXPECT_EQ(f.dialog.lstSpeeds.listIndex(), 1);
    EXPECT_EQ(f.dialog.txtSelAltitude.text(), "1600");
    EXPECT_EQ(f.dialog.txtSpeed.text(), "350");
    EXPECT_EQ(f.dialog.lblWayStats.caption(), "Attack Enemy!");

    // The shown flight stays shown when the dialog becomes active again.
    f.dialog.userActivated();
    EXPECT_EQ(f.dialog.cboSkill.text(), "Veteran");
    EXPECT_EQ(f.dialog.lblFlightPos.caption(), "Flight Position:  (6)");

    // Another flight, and a switch to the AI-only list.
    f.dialog.lstAllFlightsFly.userSelect(0);
    EXPECT_EQ(f.dialog.caption(), "All Flights : Squadron 1 - Group 1 - (Germany)");
    EXPECT_EQ(f.dialog.lblShowPilotFlight.caption(), "This is an AI flight Group.");
    EXPECT_EQ(f.dialog.lblShowPilotFlight.foreColor(), ui::colours::red);
    EXPECT_EQ(f.dialog.lblFlightPos.caption(), "Flight Position:");
    EXPECT_FALSE(f.dialog.cboFlightPos.enabled());
    EXPECT_TRUE(f.dialog.imgFlyInGroup.enabled());
    EXPECT_EQ(f.dialog.cboSkill.text(), "Average");
    f.dialog.lblAllFLightsNonFly.userClick();
    EXPECT_FALSE(f.dialog.lstAllFlightsFly.enabled());
    EXPECT_TRUE(f.dialog.lstAllFlightsNonFly.enabled());
    EXPECT_EQ(mainSV().ActiveFlightList, "NonFlyable");
    EXPECT_EQ(f.dialog.caption(), "All Flights : Squadron 1 - Group 2 - (USA)");
    EXPECT_FALSE(f.dialog.imgFlyInGroup.enabled());
    EXPECT_EQ(f.dialog.cboPlanes.text(), "1");

    // Close: the main window's lists come back enabled; the dialog keeps its state.
    f.dialog.imgClose.userClick();
    EXPECT_FALSE(f.dialog.visible());
    EXPECT_TRUE(f.main().cboAircraft.enabled());
    EXPECT_TRUE(f.dialog.lstAllFlightsNonFly.enabled());
}

TEST(FlightsDialog, CommandsOnNoCheckedFlightWarn) {
    FlightsDialog f;
    const std::vector<std::string> before = f.main().editorStore.misLines.texts();
    f.dialog.imgApply.userClick();
    f.dialog.imgChangePlane.userClick();
    ASSERT_EQ(f.platform().messages().size(), 2u);
    for (const auto& message : f.platform().messages()) {
        EXPECT_EQ(message.request.title, "Selection Error");
        EXPECT_EQ(message.request.text,
                  "There must be at least one aircraft checked from the currently active list.");
    }
    f.dialog.imgAliases.userClick();
    EXPECT_EQ(f.platform().messages().back().request.title, "Feature Not Available");
    EXPECT_EQ(f.main().editorStore.misLines, before);
}

// A mission whose flights the player can fly none of (no_flyable.mis, two B_17G flights): the main window
// lists no flyable flight, so the dialog's settings and waypoint rewrites change nothing, and Update
// Mission writes the mission as it was.
TEST(FlightsDialog, WithoutAFlyableFlightTheRewritesChangeNothing) {
    FlightsDialog f("no_flyable.mis");
    ASSERT_TRUE(f.main().editorStore.flights.flyableGroups.empty());
    const std::vector<std::string> before = f.main().editorStore.misLines.texts();
    const std::string original = testing::FileBytes(f.path);
    f.dialog.lblAllFLightsNonFly.userClick();
    ASSERT_TRUE(f.dialog.lstAllFlightsNonFly.enabled());
    f.dialog.lstAllFlightsNonFly.userSetChecked(0, true);
    f.dialog.cboPlanes.userSelect(f.dialog.cboPlanes.findExact("4"));
    f.dialog.cboFuel.userSelect(f.dialog.cboFuel.findExact("60%"));
    f.dialog.imgApply.userClick();
    f.dialog.lstAltitudes.userSelect(1);
    for (const char key : {'\b', '9'})
        FlightsDialog::type(f.dialog.txtSelAltitude, key);
    EXPECT_EQ(f.main().editorStore.misLines, before);
    f.dialog.imgSaveMis.userClick();
    EXPECT_EQ(testing::FileBytes(f.path), original);
}

TEST(FlightsDialog, SettingsOfCheckedFlightsGolden) {
    FlightsDialog f;
    f.check(f.dialog.lstAllFlightsFly, "BF_109G6 - Player");
    f.check(f.dialog.lstAllFlightsFly, "P_40B");
    f.dialog.cboPlanes.userSelect(f.dialog.cboPlanes.findExact("4"));
    f.dialog.cboFlightPos.userSelect(f.dialog.cboFlightPos.findExact("No.4"));
    f.dialog.cboSkill.userSelect(f.dialog.cboSkill.findExact("Ace"));
    f.dialog.cboFuel.userSelect(f.dialog.cboFuel.findExact("60%"));
    f.dialog.cboWeapons.userSelect(f.dialog.cboWeapons.findExact("default"));
    f.dialog.imgApply.userClick();
    EXPECT_TRUE(f.platform().messages().empty());
    // The player's flight is shown again with what was written; the main window follows it.
    EXPECT_EQ(f.dialog.lstAllFlightsFly.text(), "BF_109G6 - Player");
    EXPECT_EQ(f.dialog.cboSkill.text(), "Ace");
    EXPECT_EQ(f.main().cboPlanes.text(), "4");
    EXPECT_EQ(f.main().cboFuel.text(), "60%");
    EXPECT_EQ(f.main().cboWeapons.text(), "default");
    f.expectUpdatedMissionIs("flights_settings.mis");
}

TEST(FlightsDialog, WaypointEditsGolden) {
    FlightsDialog f;
    f.dialog.lstAllFlightsFly.userSelect(f.dialog.lstAllFlightsFly.findExact("BF_109G6"));
    ASSERT_EQ(f.dialog.txtSelAltitude.text(), "1500");
    // Letters, signs and points are refused; the box may be emptied, but an empty box writes nothing.
    for (const char key : {'\b', '\b', '\b', '\b', 'a', '-', '.', '2', '3', '0', '0'})
        FlightsDialog::type(f.dialog.txtSelAltitude, key);
    EXPECT_EQ(f.dialog.txtSelAltitude.text(), "2300");
    for (const char key : {'\b', '\b', '\b', '4', '1', '0'})
        FlightsDialog::type(f.dialog.txtSpeed, key);
    EXPECT_EQ(f.dialog.lstAltitudes.list(1), "2300");
    EXPECT_EQ(f.dialog.lstSpeeds.list(1), "410");

    // The landing row gives way to the row before it; the take-off row refuses every key.
    f.dialog.lstSpeeds.userSelect(2);
    EXPECT_EQ(f.dialog.lstAltitudes.listIndex(), 1);
    f.dialog.lblAllFLightsNonFly.userClick();
    EXPECT_EQ(f.dialog.txtSpeed.text(), "300");
    f.expectUpdatedMissionIs("flights_waypoints.mis");
}

// A text pasted from a waypoint box's menu or dropped (`leaves`, the whole text the edit would leave):
// what the keys refuse is refused at once with a message naming the field, the box keeping its value, so
// that the key release after it writes the waypoint as it was; digits are taken as typed ones are. The
// mission written holds what the keys could have given.
TEST(FlightsDialog, APastedWaypointValueIsKeptToDigits) {
    FlightsDialog f;
    ui::TextBox& altitude = f.dialog.txtSelAltitude;
    ui::TextBox& speed = f.dialog.txtSpeed;
    f.dialog.lstAllFlightsFly.userSelect(f.dialog.lstAllFlightsFly.findExact("BF_109G6"));
    ASSERT_EQ(altitude.text(), "1500");
    ASSERT_EQ(speed.text(), "350");
    const struct {
        ui::TextBox* box;
        const char* leaves;
    } refused[] = {
        {&altitude, "2 3"},      {&altitude, "x"},      {&altitude, "-100"}, {&altitude, "1e3"},
        {&altitude, "1500.5"},   {&altitude, "23\u0142"}, {&altitude, "1500\t"}, {&speed, "3 0"},
        {&speed, "x"},           {&speed, "350;"},      {&speed, "\u0663\u0665\u0660"},
    };
    auto releaseEnd = [](ui::TextBox& box) {
        box.userKeyDown(ui::keys::End, 0);
        box.userKeyUp(ui::keys::End, 0);
    };
    for (const auto& c : refused) {
        f.platform().clearMessages();
        c.box->userEditText(c.leaves);
        releaseEnd(*c.box);
        EXPECT_EQ(c.box->text(), c.box == &altitude ? "1500" : "350") << c.leaves;
        ASSERT_EQ(f.platform().messages().size(), 1u) << c.leaves;
        const ui::MessageBoxRequest& refusal = f.platform().messages()[0].request;
        EXPECT_EQ(refusal.title, "Invalid Entry");
        EXPECT_EQ(refusal.text, std::string("The field \"") + (c.box == &altitude ? "Altitude (m)" : "Speed (Km/h)") +
                                    "\" takes digits only: \"" + c.leaves +
                                    "\" has not been taken; the field keeps its text.");
    }
    const std::vector<std::string> lines = f.main().editorStore.misLines.texts();
    EXPECT_NE(std::ranges::find(lines, "  NORMFLY 15000.0 25000.0 1500.00 350.00 "), lines.end());

    // Digits are taken and written at once; the key release that follows writes them again.
    f.platform().clearMessages();
    altitude.userEditText("2300");
    releaseEnd(altitude);
    speed.userEditText("410");
    releaseEnd(speed);
    EXPECT_TRUE(f.platform().messages().empty());
    EXPECT_EQ(f.dialog.lstAltitudes.list(1), "2300");
    EXPECT_EQ(f.dialog.lstSpeeds.list(1), "410");
    f.expectUpdatedMissionIs("flights_waypoints.mis");
}

// Digits pasted or dropped into the waypoint boxes, with no key release after them: the selected row takes
// them at once, as typed ones, and Update Mission writes them into the flight's waypoint line. A row that
// cannot be edited (a route of a lone take-off) takes nothing: its lists and the mission's lines stay.
TEST(FlightsDialog, APastedWaypointValueIsWrittenWithoutAKeyRelease) {
    const struct {
        const char *altitude, *speed;
    } cases[] = {{"2300", "410"}, {"15000", "350"}, {"1500", "0"}, {"800", "12"}};
    for (const auto& c : cases) {
        FlightsDialog f;
        f.dialog.lstAllFlightsFly.userSelect(f.dialog.lstAllFlightsFly.findExact("BF_109G6"));
        ASSERT_EQ(f.dialog.lstAltitudes.listIndex(), 1);
        f.dialog.txtSelAltitude.userEditText(c.altitude);
        f.dialog.txtSpeed.userEditText(c.speed);
        EXPECT_TRUE(f.platform().messages().empty()) << c.altitude;
        EXPECT_EQ(f.rows(f.dialog.lstAltitudes),
                  (std::vector<std::string>{"TAKEOFF", c.altitude, "LANDING"}));
        EXPECT_EQ(f.rows(f.dialog.lstSpeeds), (std::vector<std::string>{"0", c.speed, "0"}));
        f.dialog.imgSaveMis.userClick();
        const std::string route =
            std::string("[g0100_Way]\r\n  TAKEOFF 10000.0 20000.0 0 0\r\n  NORMFLY 15000.0 25000.0 ") +
            c.altitude + ".00 " + c.speed + ".00 \r\n  LANDING ";
        EXPECT_NE(testing::FileBytes(f.path).find(route), std::string::npos) << route;
    }

    FlightsDialog f;
    core::TextLines& lines = f.main().editorStore.misLines;
    const auto waypoint =
        std::ranges::find(lines, std::string_view("  NORMFLY 30000.0 40000.0 2000.0 400.0"));
    ASSERT_NE(waypoint, lines.end());
    lines.set(std::size_t(waypoint - lines.begin()), "  TAKEOFF 30000.0 40000.0 0 0");
    const std::vector<std::string> before = lines.texts();
    f.dialog.lstAllFlightsFly.userSelect(f.dialog.lstAllFlightsFly.findExact("P_40B"));
    ASSERT_EQ(f.dialog.lstAltitudes.listIndex(), 0);
    ASSERT_EQ(f.dialog.txtSelAltitude.text(), "");
    f.dialog.txtSelAltitude.userEditText("2000");
    f.dialog.txtSpeed.userEditText("400");
    EXPECT_EQ(f.rows(f.dialog.lstAltitudes), (std::vector<std::string>{"TAKEOFF"}));
    EXPECT_EQ(f.rows(f.dialog.lstSpeeds), (std::vector<std::string>{"0"}));
    EXPECT_EQ(f.dialog.wayPoints.at(0).line, "  TAKEOFF 30000.0 40000.0 0 0");
    EXPECT_EQ(lines.texts(), before);
}

// A mission line with a character that the mission's single-byte Windows file cannot hold is refused when
// the mission is written, the line and the character named, and the file keeps its bytes; the copies of
// Save As are refused alike, nothing written. No edit of the user's puts such a text in the waypoint boxes
// (they keep to digits); the box is set from code here, so that the key release writes it into the line.
TEST(FlightsDialog, ACharacterTheMissionCannotHoldIsRefusedAndNothingWritten) {
    FlightsDialog f;
    const std::string before = testing::FileBytes(f.path);
    f.dialog.lstAllFlightsFly.userSelect(f.dialog.lstAllFlightsFly.findExact("BF_109G6"));
    // Set from code, then the End key.
    f.dialog.txtSelAltitude.setText("23\u0142");
    f.dialog.txtSelAltitude.userKeyDown(ui::keys::End, 0);
    f.dialog.txtSelAltitude.userKeyUp(ui::keys::End, 0);
    f.platform().clearMessages();
    f.dialog.imgSaveMis.userClick();
    ASSERT_EQ(f.platform().messages().size(), 1u);
    const ui::MessageBoxRequest& refusal = f.platform().messages()[0].request;
    EXPECT_EQ(refusal.title, "Unable To Write Mission");
    EXPECT_TRUE(refusal.text.starts_with("The line \"NORMFLY ")) << refusal.text;
    EXPECT_NE(refusal.text.find(" 23\u0142.00 "), std::string::npos) << refusal.text;
    EXPECT_TRUE(refusal.text.ends_with("\" has the character \"\u0142\" (U+0142), which single-byte Windows text "
                                       "cannot hold: Sortiva cannot keep it in the mission file \"" +
                                       f.main().editorStore.misPath + "\".\rNothing has been written."))
        << refusal.text;
    EXPECT_EQ(testing::FileBytes(f.path), before);
    EXPECT_EQ(f.main().lblMisRewrite.caption(), "");

    const std::string folder = f.sim.folder() + "Missions/Single/";
    const SaveOutcome copy = SaveAsMission(SaveKind::SinglePlayer, "Pasted", folder, f.main().editorStore,
                                           [](const ui::MessageBoxRequest&) { return true; });
    EXPECT_FALSE(copy.saved);
    ASSERT_EQ(copy.messages.size(), 1u);
    EXPECT_EQ(copy.messages[0].title, "Unable To Write Mission");
    EXPECT_FALSE(std::filesystem::exists(f.sim.path() / "Missions/Single/Pasted.Mis"));
    EXPECT_FALSE(std::filesystem::exists(f.sim.path() / "Missions/Single/Pasted.properties"));
}

TEST(FlightsDialog, FlyInAnotherGroupGolden) {
    FlightsDialog f;
    f.main().editorStore.misLines.insert(15, "  OnlyAI 1");
    f.dialog.lstAllFlightsFly.userSelect(f.dialog.lstAllFlightsFly.findExact("BF_109G6"));

    // The flight is marked as AI only: No changes nothing.
    f.platform().answerMessages({ui::MessageAnswer::No});
    f.dialog.imgFlyInGroup.userClick();
    ASSERT_EQ(f.platform().messages().size(), 1u);
    EXPECT_EQ(f.platform().messages()[0].request.title, "AI Only Flight Group Selected");
    EXPECT_EQ(f.main().editorStore.playerGroup, "g0101");

    f.platform().answerMessages({ui::MessageAnswer::Yes});
    f.dialog.imgFlyInGroup.userClick();
    EXPECT_EQ(f.main().editorStore.playerGroup, "g0100");
    EXPECT_EQ(f.rows(f.dialog.lstAllFlightsFly),
              (std::vector<std::string>{"BF_109G6", "BF_109G6 - Player", "P_40B"}));
    EXPECT_EQ(f.dialog.lblShowPilotFlight.caption(), "This is your current flight group.");
    EXPECT_FALSE(f.dialog.imgFlyInGroup.enabled());
    EXPECT_EQ(f.main().cboPlanes.text(), "2");
    EXPECT_EQ(f.main().cboSkill.text(), "Average");
    f.expectUpdatedMissionIs("flights_player.mis");
}

// The Change Planes dialog's Apply with its aircraft list and army choice set by `choose`.
void ChangePlanes(FlightsDialog& f, std::function<void(fmFlyable&)> choose) {
    f.platform().onModal("fmFlyable", [choose](ui::Form& form) {
        auto& planes = static_cast<fmFlyable&>(form);
        choose(planes);
        planes.imgApply.userClick();
        planes.imgClose.userClick();
    });
    f.dialog.imgChangePlane.userClick();
}

TEST(FlightsDialog, ChangePlanesGolden) {
    FlightsDialog f;
    f.check(f.dialog.lstAllFlightsFly, "BF_109G6");
    f.check(f.dialog.lstAllFlightsFly, "BF_109G6 - Player");
    const int dialogRight = f.dialog.left() + f.dialog.width();
    ChangePlanes(f, [dialogRight, &f](fmFlyable& planes) {
        EXPECT_FALSE(planes.lstNonFlyable.enabled());
        EXPECT_EQ(planes.left(), dialogRight) << "its left edge at the dialog's right edge";
        EXPECT_EQ(planes.top(), f.dialog.top());
        planes.lstFlyable.userSelect(planes.lstFlyable.findExact("P_40B"));
    });
    EXPECT_TRUE(f.platform().messages().empty());
    // Both are now US flights with free generic names, the player's still marked and named on its line.
    EXPECT_EQ(f.rows(f.dialog.lstAllFlightsFly),
              (std::vector<std::string>{"P_40B", "P_40B", "P_40B - Player"}));
    EXPECT_EQ(f.main().editorStore.playerGroup, "usa0103");
    EXPECT_EQ(f.main().cboAircraft.text(), "P_40B");
    f.expectUpdatedMissionIs("flights_change_planes.mis");
}

TEST(FlightsDialog, ChangePlanesToAIOnlyAndBack) {
    FlightsDialog f;
    f.check(f.dialog.lstAllFlightsFly, "P_40B");
    ChangePlanes(f, [](fmFlyable& planes) {
        planes.chkLogicalArmies.userClick();
        planes.lnlNonFlyable.userClick();
        EXPECT_TRUE(planes.lstNonFlyable.enabled());
        planes.lstNonFlyable.userSelect(planes.lstNonFlyable.findExact("B_17F"));
    });
    EXPECT_EQ(f.rows(f.dialog.lstAllFlightsNonFly), (std::vector<std::string>{"B_17F", "B_17G"}));
    EXPECT_TRUE(f.dialog.lstAllFlightsNonFly.enabled());
    EXPECT_EQ(f.main().editorStore.flights.nonFlyableGroups.back().text, "usa0100");

    // With the Change Planes dialog's flyable list left disabled, a flyable flight still offers the loadouts
    // of its own aircraft, not those of the non-flyable flight that happens to be current.
    f.dialog.lblAllFLightsFly.userClick();
    f.dialog.lstAllFlightsFly.userSelect(f.dialog.lstAllFlightsFly.findExact("BF_109G6 - Player"));
    EXPECT_GE(f.dialog.cboWeapons.findExact("R3-DROPTANK"), 0);
    f.dialog.lblAllFLightsNonFly.userClick();

    // Back to a flyable aircraft under a chosen army; the Change Planes dialog kept its lists' states.
    f.check(f.dialog.lstAllFlightsNonFly, "B_17F");
    ChangePlanes(f, [](fmFlyable& planes) {
        EXPECT_FALSE(planes.lstFlyable.enabled());
        EXPECT_TRUE(planes.lstNonFlyable.enabled());
        planes.chkArmyArmy.userClick();
        planes.imgApply.userClick();  // no army chosen yet
        planes.optNZ.userClick();
        planes.lblFlyable.userClick();
        planes.lstFlyable.userSelect(planes.lstFlyable.findExact("P_40B"));
    });
    ASSERT_EQ(f.platform().messages().size(), 1u);
    EXPECT_EQ(f.platform().messages()[0].request.title, "Army Not Selected");
    EXPECT_EQ(f.rows(f.dialog.lstAllFlightsFly),
              (std::vector<std::string>{"BF_109G6", "BF_109G6 - Player", "P_40B"}));
    EXPECT_TRUE(f.dialog.lstAllFlightsFly.enabled());
    EXPECT_EQ(f.main().editorStore.flights.flyableGroups.back().text, "RZ_NN00");
}

TEST(ChangePlanesDialog, ArmyBoxesExcludeEachOther) {
    testing::TestApp test;
    fmFlyable& planes = test.app().form<fmFlyable>();
    const auto state = [&planes] {
        return std::to_string(planes.chkLogicalArmies.value()) + std::to_string(planes.chkArmyArmy.value()) +
               (planes.fraArmies.enabled() ? "F" : "f") + (planes.optUSA.enabled() ? "O" : "o");
    };
    EXPECT_EQ(state(), "10fo");
    planes.chkLogicalArmies.userClick();
    EXPECT_EQ(state(), "00Fo");
    planes.chkArmyArmy.userClick();
    EXPECT_EQ(state(), "01FO");
    planes.optNZ.userClick();
    EXPECT_EQ(GetSelectedArmy(planes), "RZ");
    planes.chkLogicalArmies.userClick();
    EXPECT_EQ(state(), "10fo");
    // A set option stays set while the options are disabled.
    EXPECT_TRUE(planes.optNZ.value());
    planes.chkArmyArmy.userClick();
    planes.chkArmyArmy.userClick();
    EXPECT_EQ(state(), "00fo");
}

}  // namespace
}  // namespace sortiva
