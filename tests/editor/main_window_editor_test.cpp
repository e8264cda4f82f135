// The mission editor on the main window, driven as a user drives it: Edit Mission... through the open
// dialog, the lists behind their labels, Apply Edit with its note, and what a cancel or a refused
// mission leaves.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/main_window_fixture.h"
#include "editor/save_as.h"
#include "support/temp_folder.h"
#include "support/list_entries.h"

namespace sortiva {
namespace {

using testing::EditorProgram;
using testing::EditorWindowState;
using testing::Entries;
using testing::ExpectFileIsGolden;
using testing::FileBytes;
using Lines = std::vector<std::string>;

std::vector<std::string> MessageTitles(const ui::ScriptedPlatform& platform) {
    std::vector<std::string> titles;
    for (const auto& message : platform.messages())
        titles.push_back(message.request.title);
    return titles;
}

// The seven lists behind labels that are shown now.
std::vector<std::string> ShownPairLists(const fmSortiva& w) {
    std::vector<std::string> shown;
    for (const ui::ComboBox* list : {&w.cboPlaneLists, &w.cboFlightPos, &w.cboWeapons, &w.cboAircraft,
                                     &w.cboPlanes, &w.cboSkill, &w.cboFuel})
        if (list->visible()) shown.push_back(list->name());
    return shown;
}

TEST(EditMission, ASinglePlayerMissionIsShownInTheWindow) {
    EditorProgram program;
    fmSortiva& w = program.main();
    EXPECT_FALSE(w.imgApply.enabled());
    const auto path = program.open("single.mis");

    const ui::FileDialogRequest& dialog = program.platform().openRequests().at(0);
    EXPECT_EQ(dialog.title, "Select Mission File");
    EXPECT_EQ(dialog.fileName, "*.mis");
    EXPECT_EQ(dialog.filter, "(*.mis)|*.mis");
    EXPECT_EQ(dialog.initialFolder, (program.sim.path() / "Missions" / "Single").string());

    EXPECT_EQ(w.editorStore.misPath, path.string());
    EXPECT_EQ(w.editorStore.title, "single.mis");
    EXPECT_EQ(w.editorStore.misLines.size(), core::splitLines(FileBytes(path)).size());
    EXPECT_EQ(w.editorStore.flights.flyableGroups.size(), 3u);
    const Lines shown{w.cboHour.text(),        w.cboMins.text(),   w.cboWeather.text(),
                      w.cboCloudHeight.text(), w.cboPlanes.text(), w.cboFlightPos.text(),
                      w.cboSkill.text(),       w.cboFuel.text(),   w.cboAircraft.text(),
                      w.cboWeapons.text()};
    EXPECT_EQ(shown, (Lines{"09", "15", "Hazy", "1200.0", "3", "Wingman", "Veteran", "35%", "BF_109G6",
                            "R3-DROPTANK"}));
    // Three planes: three positions.
    EXPECT_EQ(Entries(w.cboFlightPos), (Lines{"Leader", "Wingman", "No.3"}));
    const Lines captions{w.lblFlightPos.caption(), w.lblWeapons.caption(), w.lblAircraft.caption(),
                         w.lblPlanes.caption(),    w.lblSkill.caption(),   w.lblFuel.caption(),
                         w.lblMisName.caption(),   w.lblMap.caption()};
    EXPECT_EQ(captions,
              (Lines{"Flight Position: Wingman", "Weapons: R3-DROPTANK", "Aircraft: BF_109G6", "Planes: 3",
                     "AI Skill: Veteran", "Fuel: 35%", "Mission -  Raid d'été!", "Map: Moscow Summer"}));
    // The flight position shows over its label; every command of the mission is offered.
    EXPECT_EQ(ShownPairLists(w), Lines{"cboFlightPos"});
    for (const ui::Control* command : std::initializer_list<const ui::Control*>{
             &w.imgApply, &w.lblApply, &w.imgEdSettings, &w.lblOtherFlights, &w.imgSaveSingle,
             &w.lblSaveSingle, &w.imgSaveAsCoop, &w.lblSaveAsCoop})
        EXPECT_TRUE(command->visible() && command->enabled()) << command->name();
    EXPECT_TRUE(w.cboCloudHeight.enabled());
    EXPECT_FALSE(mainSV().MisFileOpening);
    EXPECT_TRUE(mainSV().EditSettingsEnabled);
}

// A list of the player's flight that holds the focus when another mission opens loses it as the window
// shows the new mission; the new mission's lines stay as they were read (its fuel 33 shows 35%).
TEST(EditMission, TheOpenedMissionsLinesStayAsReadWhileTheWindowShowsThem) {
    EditorProgram program;
    fmSortiva& w = program.main();
    program.open("single.mis");
    w.lblFuel.userMouseMove(0, 0, 10, 10);
    w.cboFuel.userGotFocus();
    program.open("single.mis");
    EXPECT_FALSE(w.cboFuel.visible());
    EXPECT_EQ(w.cboFuel.text(), "35%");
    EXPECT_EQ(w.editorStore.misLines.at(29), "  Fuel 33");
    EXPECT_FALSE(mainSV().MisFileOpening);
}

TEST(EditMission, ACoopMissionShowsBareCaptionsAndNoSaveCommands) {
    const struct {
        const char* folder;
        const char* name;
    } cases[] = {
        {"Missions/Single/DE", "Mission -  Island Duel!"},
        {"Missions/Net/coop", "Co-op Mission -  Island Duel!"},
    };
    for (const auto& c : cases) {
        EditorProgram program;
        fmSortiva& w = program.main();
        program.open("coop.mis", c.folder);
        EXPECT_EQ(w.lblMisName.caption(), c.name);
        EXPECT_EQ(w.lblMap.caption(), "Map: Online Island 6");
        // 24.5: the hour 24 takes the minutes back to "00"; clear weather, so no cloud height.
        EXPECT_EQ((Lines{w.cboHour.text(), w.cboMins.text(), w.cboWeather.text(), w.cboCloudHeight.text()}),
                  (Lines{"24", "00", "Clear", "500.0"}));
        EXPECT_FALSE(w.cboCloudHeight.enabled() || w.lblCloudHeight.enabled());
        EXPECT_TRUE(w.imgApply.enabled() && w.lblApply.enabled());
        EXPECT_TRUE(w.imgEdSettings.enabled());
        for (const ui::Control* save : std::initializer_list<const ui::Control*>{
                 &w.imgSaveSingle, &w.lblSaveSingle, &w.imgSaveAsCoop, &w.lblSaveAsCoop})
            EXPECT_FALSE(save->visible() || save->enabled()) << save->name();
        EXPECT_EQ((Lines{w.lblFlightPos.caption(), w.lblWeapons.caption(), w.lblAircraft.caption(),
                         w.lblPlanes.caption(), w.lblSkill.caption(), w.lblFuel.caption(),
                         w.lblPlaneLists.caption()}),
                  (Lines{"Flight Position:", "Weapons:", "Aircraft:", "Planes:", "AI Skill:", "Fuel:",
                         "Plane Lists All"}));
        // No list of the player's flight shows over its label.
        w.lblAircraft.userMouseMove(0, 0, 10, 10);
        EXPECT_TRUE(ShownPairLists(w).empty());
    }
}

TEST(EditMission, TheCompositePlayerAircraftLeavesThePlayersListsEmpty) {
    EditorProgram program;
    fmSortiva& w = program.main();
    program.openMission(program.place("composite_player.mis"));
    EXPECT_EQ(MessageTitles(program.platform()), Lines{"Unsupported Mission File"});
    EXPECT_TRUE(w.editorStore.playerPlaneUnsupported);
    for (const ui::ComboBox* list :
         {&w.cboFlightPos, &w.cboPlanes, &w.cboFuel, &w.cboSkill, &w.cboAircraft, &w.cboWeapons})
        EXPECT_EQ(list->listIndex(), -1) << list->name();
    EXPECT_EQ((Lines{w.lblFlightPos.caption(), w.lblPlanes.caption(), w.lblAircraft.caption(),
                     w.lblWeapons.caption()}),
              (Lines{"Flight Position: ", "Planes: ", "Aircraft: ", "Weapons: "}));
    EXPECT_FALSE(w.imgEdSettings.enabled() || w.lblOtherFlights.enabled());
    EXPECT_TRUE(w.imgApply.enabled());
    EXPECT_TRUE(w.imgSaveSingle.visible());
    w.lblFuel.userMouseMove(0, 0, 10, 10);
    EXPECT_TRUE(ShownPairLists(w).empty());
}

TEST(EditMission, AnEmptyFileOpensEmptyWithItsMessage) {
    EditorProgram program;
    fmSortiva& w = program.main();
    program.openMission(program.place("empty.mis"));
    EXPECT_EQ(MessageTitles(program.platform()), Lines{"Invalid File Selection."});
    EXPECT_TRUE(w.editorStore.misLines.empty());
    EXPECT_FALSE(w.editorStore.misPath.empty());
    EXPECT_FALSE(w.imgSaveSingle.visible());
}

// A cancelled dialog, and a mission whose reading stops at any of the places it checks, leave the open
// mission, the lists, the captions and the commands exactly as they were; the message names the file and
// the line.
TEST(EditMission, ACancelOrAReadingErrorLeavesEverythingAsItWas) {
    for (const bool missionOpen : {false, true}) {
        EditorProgram program;
        fmSortiva& w = program.main();
        if (missionOpen) {
            program.open("single.mis");
            program.choose(w.lblPlanes, w.cboPlanes, "2");  // stored in the lines, not yet written
            program.choose(w.cboHour, "18");                // shown only
        }
        // A plane list without the Spitfire, so that a mission whose player flies it is refused too.
        EditorProgram::choose(w.cboPlaneLists, "Pacific Fighters");
        const std::string before = EditorWindowState(w);

        program.openMission(std::nullopt);
        EXPECT_TRUE(program.platform().messages().empty());
        EXPECT_EQ(EditorWindowState(w), before);

        for (const auto& entry : std::filesystem::directory_iterator(testing::EditorFixture(""))) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with("error_")) continue;
            program.platform().clearMessages();
            const auto path = program.place(name);
            program.openMission(path);
            ASSERT_EQ(MessageTitles(program.platform()), Lines{"Error Reading Mission."}) << name;
            const std::string& text = program.platform().messages()[0].request.text;
            EXPECT_NE(text.find("line "), std::string::npos) << name;
            EXPECT_NE(text.find("\"" + path.string() + "\""), std::string::npos) << name;
            EXPECT_EQ(EditorWindowState(w), before) << name;
        }
        // A file that cannot be read at all.
        program.platform().clearMessages();
        program.openMission(program.sim.path() / "Missions/Single/DE/gone.mis");
        EXPECT_EQ(MessageTitles(program.platform()), Lines{"Error Reading Mission."});
        EXPECT_EQ(EditorWindowState(w), before);
    }
}

TEST(ApplyEdit, TheWindowsChoicesAreWrittenAndTheNoteShowsForFiveSeconds) {
    EditorProgram program;
    fmSortiva& w = program.main();
    const auto path = program.open("single.mis");
    program.choose(w.cboHour, "07");
    program.choose(w.cboMins, "45");
    program.choose(w.cboWeather, "Blind");
    program.choose(w.cboCloudHeight, "800.0");
    program.choose(w.lblPlanes, w.cboPlanes, "2");
    program.choose(w.lblFlightPos, w.cboFlightPos, "Leader");
    program.choose(w.lblSkill, w.cboSkill, "Ace");
    program.choose(w.lblFuel, w.cboFuel, "75%");
    program.choose(w.lblAircraft, w.cboAircraft, "I_250 (MiG-13)");
    EXPECT_EQ(w.cboWeapons.text(), "default") << "the new aircraft's first loadout";
    EXPECT_EQ(w.lblWeapons.caption(), "Weapons: default");
    // The choices are in the lines before anything is written; the file is as it was.
    EXPECT_EQ(FileBytes(path), FileBytes(testing::EditorFixture("single.mis")));
    EXPECT_EQ(w.editorStore.misLines.at(24), "  Planes 2");

    w.imgApply.userClick();
    EXPECT_TRUE(program.platform().messages().empty());
    ExpectFileIsGolden(path, "single_apply_edit.mis");
    EXPECT_EQ(w.lblMisRewrite.caption(), "Mission file has been updated.");
    ASSERT_EQ(program.platform().runningTimers(), std::vector<ui::Timer*>{&w.Timer1});
    EXPECT_EQ(w.Timer1.interval(), 5000);
    w.Timer1.fire();
    EXPECT_EQ(w.lblMisRewrite.caption(), "");
    EXPECT_TRUE(program.platform().runningTimers().empty());

    // Applying the same choices again writes the same file.
    w.imgApply.userClick();
    ExpectFileIsGolden(path, "single_apply_edit.mis");
}

// The lines of a file's bytes, split at CR LF.
Lines ByteLines(const std::string& bytes) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(bytes.substr(start));
    return lines;
}

// A mission and its properties file in another encoding than Windows-1252, or with characters of another
// alphabet, are written back by Apply Edit and Save As with every line the edit did not change as the same
// bytes: the byte-order mark of a UTF-8 file stays, and so do its Cyrillic letters, as they do in a file
// of single-byte Cyrillic (Windows-1251, which reads as Windows-1252 letters and writes back as read). The
// edit itself writes what it writes into the plain mission.
TEST(ApplyEdit, EveryLineNotEditedKeepsItsBytesInTheFilesOwnEncoding) {
    const std::string mark = "\xEF\xBB\xBF";
    Lines plainEdited;
    {
        EditorProgram program;
        const auto path = program.open("single.mis");
        program.choose(program.main().cboHour, "07");
        program.main().imgApply.userClick();
        plainEdited = ByteLines(FileBytes(path));
        ASSERT_EQ(plainEdited.back(), "");
        plainEdited.pop_back();
    }
    const struct {
        const char* encoding;
        std::string prefix;
        std::string cyrillic;  // "Миссия над Кубанью"
    } cases[] = {
        {"UTF-8 with its mark", mark,
         "\xD0\x9C\xD0\xB8\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F \xD0\xBD\xD0\xB0\xD0\xB4 "
         "\xD0\x9A\xD1\x83\xD0\xB1\xD0\xB0\xD0\xBD\xD1\x8C\xD1\x8E"},
        {"Windows-1251", "", "\xCC\xE8\xF1\xF1\xE8\xFF \xED\xE0\xE4 \xCA\xF3\xE1\xE0\xED\xFC\xFE"},
        {"a mark before bytes that are no UTF-8", mark, "\xCC\xE8\xF1\xF1\xE8\xFF"},
    };
    for (const auto& c : cases) {
        EditorProgram program;
        fmSortiva& w = program.main();
        const std::filesystem::path folder = program.sim.path() / "Missions/Single/DE";
        std::filesystem::create_directories(folder);
        const std::string mission = c.prefix + FileBytes(testing::EditorFixture("single.mis")) + "[Notes]\r\n  " +
                                    c.cyrillic + "\r\n";
        const std::string props = c.prefix + " Name " + c.cyrillic + "\r\n Short " + c.cyrillic + "\r\n";
        testing::TempFolder scratch;
        std::filesystem::copy_file(scratch.write("m.mis", mission), folder / "cyrillic.mis");
        std::filesystem::copy_file(scratch.write("m.properties", props), folder / "cyrillic.properties");
        program.openMission(folder / "cyrillic.mis");
        ASSERT_TRUE(program.platform().messages().empty()) << c.encoding;

        program.choose(w.cboHour, "07");
        w.imgApply.userClick();
        const std::string written = FileBytes(folder / "cyrillic.mis");
        Lines expected = plainEdited;
        expected.front() = c.prefix + expected.front();
        expected.insert(expected.end(), {"[Notes]", "  " + c.cyrillic, ""});
        EXPECT_EQ(ByteLines(written), expected) << c.encoding;

        const std::string copies = program.sim.path().string() + "/Missions/Single/Copies/";
        const SaveOutcome saved =
            SaveAsMission(SaveKind::SinglePlayer, "Copy", copies, w.editorStore, [](const ui::MessageBoxRequest&) { return false; });
        ASSERT_TRUE(saved.saved) << c.encoding;
        EXPECT_EQ(FileBytes(copies + "Copy.Mis"), written) << c.encoding;
        EXPECT_EQ(FileBytes(copies + "Copy.properties"), c.prefix + " Name Copy\r\n Short " + c.cyrillic + "\r\n")
            << c.encoding;
    }
}

TEST(ApplyEdit, ACoopMissionGetsItsTimeWeatherAndCloudHeight) {
    EditorProgram program;
    fmSortiva& w = program.main();
    const auto path = program.open("coop.mis");
    program.choose(w.cboHour, "06");
    program.choose(w.cboMins, "05");
    program.choose(w.cboWeather, "Cloudy");
    program.choose(w.cboCloudHeight, "900.0");
    w.imgApply.userClick();
    EXPECT_TRUE(program.platform().messages().empty());
    ExpectFileIsGolden(path, "coop_apply_edit.mis");
}

TEST(ApplyEdit, RefusalsWriteNothingAndShowNoNote) {
    EditorProgram program;
    fmSortiva& w = program.main();

    // A main section of another layout.
    const auto other = program.open("single_without_playernum.mis");
    program.choose(w.cboHour, "07");
    w.imgApply.userClick();
    EXPECT_EQ(MessageTitles(program.platform()), Lines{"Unexpected Mission Layout"});
    EXPECT_EQ(FileBytes(other), FileBytes(testing::EditorFixture("single_without_playernum.mis")));
    EXPECT_EQ(w.lblMisRewrite.caption(), "");
    EXPECT_TRUE(program.platform().runningTimers().empty());

    // A player's flight that is not among the flyable ones: its choices are refused as its list loses the
    // focus and again by Apply Edit, which writes the time alone.
    program.platform().clearMessages();
    const auto notFlyable = program.open("player_not_flyable.mis");
    program.choose(w.lblPlanes, w.cboPlanes, "4");
    EXPECT_EQ(MessageTitles(program.platform()), Lines{"Player Flight Not Found"});
    program.choose(w.cboHour, "07");
    w.imgApply.userClick();
    EXPECT_EQ(MessageTitles(program.platform()),
              (Lines{"Player Flight Not Found", "Player Flight Not Found"}));
    const Lines written = core::splitLines(FileBytes(notFlyable));
    const Lines original = core::splitLines(FileBytes(testing::EditorFixture("player_not_flyable.mis")));
    ASSERT_EQ(written.size(), original.size());
    Lines expected = original;
    expected[2] = "  TIME 7.0";
    EXPECT_EQ(written, expected);
    EXPECT_EQ(w.lblMisRewrite.caption(), "Mission file has been updated.");

    // A file that cannot be replaced: a message names it, and no note shows.
    program.platform().clearMessages();
    w.lblMisRewrite.setCaption("");
    std::filesystem::permissions(notFlyable, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const std::string before = FileBytes(notFlyable);
    w.imgApply.userClick();
    const Lines titles = MessageTitles(program.platform());
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.back(), "Unable To Write Mission");
    EXPECT_NE(program.platform().messages().back().request.text.find(notFlyable.string()), std::string::npos);
    EXPECT_EQ(FileBytes(notFlyable), before);
    EXPECT_EQ(w.lblMisRewrite.caption(), "");
}

TEST(EditLists, ALabelShowsItsListOnlyForAnAcceptedPlayerFlight) {
    EditorProgram program;
    fmSortiva& w = program.main();
    // No mission open: the labels read their bare names.
    w.lblAircraft.userMouseMove(0, 0, 10, 10);
    EXPECT_TRUE(ShownPairLists(w).empty());
    EXPECT_EQ(w.lblAircraft.caption(), "Aircraft:");

    program.open("single.mis");
    w.lblAircraft.userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(ShownPairLists(w), Lines{"cboAircraft"});
    w.lblFuel.userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(ShownPairLists(w), Lines{"cboFuel"});
    w.lblPlaneLists.userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(ShownPairLists(w), Lines{"cboPlaneLists"});
    w.Image1.userMouseMove(0, 0, 500, 500);
    EXPECT_TRUE(ShownPairLists(w).empty());
}

TEST(EditLists, EachChoiceKeepsTheListsThatFollowItCurrent) {
    EditorProgram program;
    fmSortiva& w = program.main();
    program.open("single.mis");  // the player flies at position 1, "Wingman"

    // The hour 24 takes the minutes back to "00" when minutes are chosen, not when the hour is.
    program.choose(w.cboMins, "30");
    program.choose(w.cboHour, "24");
    EXPECT_EQ(w.cboMins.text(), "30");
    program.choose(w.cboMins, "45");
    EXPECT_EQ(w.cboMins.text(), "00");

    // Clear weather: no cloud height.
    for (const auto& [weather, enabled] :
         {std::pair{"Clear", false}, {"Rain/Snow", true}, {"Clear", false}}) {
        program.choose(w.cboWeather, weather);
        EXPECT_EQ(w.cboCloudHeight.enabled(), enabled) << weather;
        EXPECT_EQ(w.lblCloudHeight.enabled(), enabled) << weather;
    }

    // The number of planes cuts the positions and chooses the mission's position again where it can; the
    // position chosen so is the mission's from then on.
    const struct {
        const char* planes;
        Lines positions;
        const char* chosen;
    } cuts[] = {
        {"4", {"Leader", "Wingman", "No.3", "No.4"}, "Wingman"},
        {"2", {"Leader", "Wingman"}, "Wingman"},
        {"1", {"Leader"}, "Leader"},
        {"3", {"Leader", "Wingman", "No.3"}, "Leader"},
    };
    for (const auto& cut : cuts) {
        program.choose(w.lblPlanes, w.cboPlanes, cut.planes);
        EXPECT_EQ(Entries(w.cboFlightPos), cut.positions) << cut.planes;
        EXPECT_EQ(w.cboFlightPos.text(), cut.chosen) << cut.planes;
        EXPECT_EQ(w.lblFlightPos.caption(), std::string("Flight Position: ") + cut.chosen) << cut.planes;
        EXPECT_EQ(w.editorStore.misLines.at(7), "  playerNum " + std::to_string(w.cboFlightPos.listIndex()));
    }

    // A new aircraft keeps the loadout when it has it, otherwise takes its first.
    program.choose(w.lblAircraft, w.cboAircraft, "BF_109G6Late");
    EXPECT_EQ(w.cboWeapons.text(), "R3-DROPTANK");
    program.choose(w.lblAircraft, w.cboAircraft, "P_51D20NA");
    EXPECT_EQ(w.cboWeapons.text(), "default");
    EXPECT_EQ(w.lblWeapons.caption(), "Weapons: default");
    EXPECT_EQ(w.lblAircraft.caption(), "Aircraft: P_51D20NA");

    // A plane list refills the aircraft and shows its name after the caption.
    program.choose(w.lblPlaneLists, w.cboPlaneLists, "Pacific Fighters");
    EXPECT_EQ(w.lblPlaneLists.caption(), "Plane Lists Pacific Fighters");
    EXPECT_EQ(w.cboAircraft.listIndex(), 0);
}

}  // namespace
}  // namespace sortiva
