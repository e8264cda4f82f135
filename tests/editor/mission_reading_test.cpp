// Reading a mission file into the editor's lines and the values of the main window's edit controls.
#include <gtest/gtest.h>

#include "editor/editor_fixtures.h"
#include "editor/mission_reading.h"
#include "shell/language.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

using testing::EditorFixture;
using testing::TestChoices;
using Lines = std::vector<std::string>;

// Reads a fixture against the given shown values. A ReadingError is reported as a test failure
// that names the line where it stopped, and a default MissionReading is returned so the test can
// go on.
MissionReading ReadFixture(const std::string& name, const EditControlValues& shown = {}) {
    auto read = ReadMisFile(EditorFixture(name).string(), shown, TestChoices());
    if (const auto* error = std::get_if<ReadingError>(&read)) {
        ADD_FAILURE() << name << " stopped at line " << error->line;
        return {};
    }
    // The reading is moved out of the variant, because `read` is not used again.
    return std::get<MissionReading>(std::move(read));
}

// All 57 lines of the file are kept, blank ones included, such as index 51. Class lines may be
// rewritten, while index 16 stays as it was in the file.
TEST(MissionReading, SinglePlayerMission) {
    testing::TestApp test;
    const MissionReading reading = ReadFixture("single.mis");
    ASSERT_EQ(reading.misLines.size(), 57u);
    EXPECT_EQ(reading.misLines.at(0), "[MAIN]");
    EXPECT_EQ(reading.misLines.at(16), "  Class air.BF_109G6");
    // The class of the P-40B is held by its display name.
    EXPECT_EQ(reading.misLines.at(38), "  Class air.P_40B");
    EXPECT_EQ(reading.misLines.at(51), "");
    EXPECT_EQ(reading.allFlights, (Lines{"g0101", "g0100", "usa0100", "usa0101"}));
    EXPECT_EQ(reading.playerGroup, "g0101");
    EXPECT_EQ(reading.mapName, "Moscow Summer");
    EXPECT_EQ(reading.compositePlayerLines, 0);

    // The whole EditControlValues struct is compared at once. Weather, flightPos and skill are
    // list indexes; the other fields are list texts. Here position 1 of 3 is chosen.
    EditControlValues expected;
    expected.hour = "09";
    expected.minutes = "15";
    expected.weather = 2;
    expected.cloudHeight = "1200.0";
    expected.flightPos = 1;
    expected.flightPositions = 3;
    expected.planes = "3";
    expected.skill = 2;
    expected.fuel = "35%";
    expected.aircraft = "BF_109G6";
    expected.weapons = "R3-DROPTANK";
    EXPECT_EQ(reading.shown, expected);
}

// A co-op file names no player group, so the player's flight values from `before` are kept, except
// for the flight positions.
TEST(MissionReading, CoopMissionKeepsThePlayersValues) {
    testing::TestApp test;
    EditControlValues before;
    before.planes = "3";
    before.fuel = "40%";
    before.aircraft = "P_51D20NA";
    before.flightPos = 2;
    const MissionReading reading = ReadFixture("coop.mis", before);
    EXPECT_FALSE(reading.playerGroup);
    EXPECT_EQ(reading.allFlights, (Lines{"r0100", "g0100"}));
    EXPECT_EQ(reading.misLines.at(13), "  Class air.I_250 (MiG-13)");
    EXPECT_EQ(reading.mapName, "Online Island 6");
    // 24.5 chooses "24" and "30"; the minute list then goes back to "00" for the hour 24.
    EXPECT_EQ(reading.shown.hour, "24");
    EXPECT_EQ(reading.shown.minutes, "00");
    EXPECT_EQ(reading.shown.weather, 0);
    EXPECT_EQ(reading.shown.cloudHeight, "500.0");
    // The flight positions are refilled for every opening; nothing else of the player's flight changes.
    EXPECT_EQ(reading.shown.flightPos, 0);
    EXPECT_EQ(reading.shown.flightPositions, 4);
    EXPECT_EQ(reading.shown.planes, "3");
    EXPECT_EQ(reading.shown.fuel, "40%");
    EXPECT_EQ(reading.shown.aircraft, "P_51D20NA");
}

// Without a playerNum line, the single mission still yields its player group and shows one
// position with the leader, index 0, chosen. The co-op layout still reads its time and cloud
// height.
TEST(MissionReading, HeaderLayoutsWithoutPlayerNumLine) {
    testing::TestApp test;
    const MissionReading single = ReadFixture("single_without_playernum.mis");
    EXPECT_EQ(single.playerGroup, "usa0100");
    EXPECT_EQ(single.allFlights, Lines{"usa0100"});
    EXPECT_EQ(single.mapName, "Crimea");
    EXPECT_EQ(single.shown.hour, "17");
    EXPECT_EQ(single.shown.minutes, "10");
    EXPECT_EQ(single.shown.weather, 6);
    EXPECT_EQ(single.shown.planes, "1");
    EXPECT_EQ(single.shown.flightPositions, 1);
    EXPECT_EQ(single.shown.flightPos, 0);
    EXPECT_EQ(single.shown.skill, 0);
    EXPECT_EQ(single.shown.fuel, "5%");
    EXPECT_EQ(single.shown.aircraft, "P_51D20NA");

    const MissionReading coop = ReadFixture("coop_without_playernum.mis");
    EXPECT_FALSE(coop.playerGroup);
    EXPECT_EQ(coop.allFlights, Lines{"g0100"});
    EXPECT_EQ(coop.mapName, "Smolensk");
    EXPECT_EQ(coop.shown.minutes, "05");
    EXPECT_EQ(coop.shown.cloudHeight, "700.0");
}

// Each fixture breaks one value. The expected line is where that value stands, counted from 1, and
// the error also carries the path that was read.
TEST(MissionReading, StopsAtTheLineOfTheFirstValueItsListLacks) {
    testing::TestApp test;
    const struct {
        const char* fixture;
        int line;
    } cases[] = {
        {"error_map_without_slash.mis", 2}, {"error_time_without_point.mis", 3}, {"error_time_hour.mis", 3},
        {"error_weather_past_list.mis", 4}, {"error_weather_not_digit.mis", 4},  {"error_cloud_height.mis", 5},
        {"error_player_num.mis", 8},        {"error_wing_short_line.mis", 11},   {"error_planes.mis", 12},
        {"error_aircraft.mis", 14},         {"error_fuel.mis", 15},              {"error_weapons.mis", 16},
    };
    for (const auto& c : cases) {
        const std::string path = EditorFixture(c.fixture).string();
        const auto read = ReadMisFile(path, EditControlValues{}, TestChoices());
        const auto* error = std::get_if<ReadingError>(&read);
        ASSERT_TRUE(error) << c.fixture;
        EXPECT_EQ(error->path, path);
        EXPECT_EQ(error->line, c.line) << c.fixture;
    }
    const std::string missing = EditorFixture("no such mission.mis").string();
    const auto read = ReadMisFile(missing, EditControlValues{}, TestChoices());
    ASSERT_TRUE(std::holds_alternative<ReadingError>(read));
    EXPECT_EQ(std::get<ReadingError>(read).line, 0);
}

// An empty file reads without an error and gives zero lines.
TEST(MissionReading, EmptyFileHasNoLines) {
    testing::TestApp test;
    EXPECT_TRUE(ReadFixture("empty.mis").misLines.empty());
}

// The player's composite aircraft is counted once. The reading still runs to the end, all 23 lines
// and both flights, while the aircraft shown stays as it was before.
TEST(MissionReading, CompositeAircraftOfThePlayerIsCountedAndTheReadingGoesOn) {
    testing::TestApp test;
    EditControlValues before;
    before.aircraft = "P_40B";
    const MissionReading reading = ReadFixture("composite_player.mis", before);
    EXPECT_EQ(reading.compositePlayerLines, 1);
    EXPECT_EQ(reading.shown.aircraft, "P_40B");
    EXPECT_EQ(reading.allFlights, (Lines{"g0100", "g0101"}));
    EXPECT_EQ(reading.misLines.size(), 23u);
}

// The player's aircraft is not in the aircraft list, so the earlier choice remains shown. The
// planes value is still read.
TEST(MissionReading, AircraftTheAiAloneFliesLeavesTheAircraftList) {
    testing::TestApp test;
    EditControlValues before;
    before.aircraft = "FW_190A8";
    const MissionReading reading = ReadFixture("player_not_flyable.mis", before);
    EXPECT_EQ(reading.shown.aircraft, "FW_190A8");
    EXPECT_EQ(reading.shown.planes, "2");
    // Its weapons line finds its entry in the weapons list as it stood.
    EXPECT_EQ(reading.shown.weapons, "default");
}

// A single-player mission whose player's section holds the given lines, written into `folder`.
std::string PlayerSectionMission(const testing::TempFolder& folder, const std::string& section) {
    // Builds a Kuban mission whose player is g0100 with playerNum 3, and whose wing lists only
    // g0100; `section` follows the [g0100] header. Each call overwrites section.mis.
    const std::string text = "[MAIN]\r\n  MAP Kuban/load.ini\r\n  TIME 12.0\r\n  CloudType 1\r\n  CloudHeight 1000.0\r\n"
                             "  player g0100\r\n  army 2\r\n  playerNum 3\r\n[Wing]\r\n  g0100\r\n[g0100]\r\n" +
                             section;
    return folder.write("section.mis", text).string();
}

// Past the main section's first lines a reading looks only at the section headers and the class lines,
// and reads the wing and the player's sections whole wherever they stand: far into the file, after a
// long section, a class line of another section still shows its display name and a wing line that
// names no group still stops the reading at its own line.
TEST(MissionReading, SectionsFarIntoTheFileAreReadWhole) {
    testing::TestApp test;
    testing::TempFolder folder;
    std::string text = "[MAIN]\r\n  MAP Kuban/load.ini\r\n  TIME 12.0\r\n  CloudType 1\r\n  CloudHeight 1000.0\r\n"
                       "  player g0100\r\n  army 2\r\n  playerNum 1\r\n[NStationary]\r\n";
    // Nine main-section lines plus 40 object lines put [r0100] at index 49 and its class line at
    // index 51.
    for (int object = 0; object < 40; ++object)
        text += "  " + std::to_string(object) + "_Static vehicles.artillery.Artillery$Flak18_88mm 2 1.0 2.0 0.0\r\n";
    text += "[r0100]\r\n  Planes 1\r\n  Class air.I_250\r\n[Wing]\r\n  g0100\r\n  r0100\r\n[g0100]\r\n"
            "  Planes 2\r\n  Fuel 50\r\n  Class air.BF_109G6\r\n";
    const auto read = ReadMisFile(folder.write("far.mis", text).string(), EditControlValues{}, TestChoices());
    ASSERT_TRUE(std::holds_alternative<MissionReading>(read));
    const MissionReading& reading = std::get<MissionReading>(read);
    EXPECT_EQ(reading.allFlights, (Lines{"g0100", "r0100"}));
    EXPECT_EQ(reading.shown.planes, "2");
    EXPECT_EQ(reading.shown.fuel, "50%");
    EXPECT_EQ(reading.shown.aircraft, "BF_109G6");
    EXPECT_EQ(reading.misLines.at(51), "  Class air.I_250 (MiG-13)");
    // The index list that is kept must match one recomputed from the lines, and it starts with
    // [MAIN] at 0.
    EXPECT_EQ(reading.sectionAndClassLines, SectionAndClassLines(reading.misLines));
    EXPECT_EQ(reading.sectionAndClassLines.front(), 0u);

    const std::string stopped = text + "[Wing]\r\n  g0100\r\n \r\n";
    const auto stops = ReadMisFile(folder.write("stops.mis", stopped).string(), EditControlValues{}, TestChoices());
    ASSERT_TRUE(std::holds_alternative<ReadingError>(stops));
    EXPECT_EQ(std::get<ReadingError>(stops).line, 62);
}

TEST(MissionReading, FuelShowsTheEntryOfItsTensDigit) {
    testing::TestApp test;
    testing::TempFolder folder;
    const struct {
        const char* fuel;
        const char* shown;  // empty: a reading error
    } cases[] = {
        {"33", "35%"}, {"37", "35%"}, {"100", "100%"}, {"50", "50%"}, {"95", "95%"}, {"3", "5%"},
        {"5", "5%"},   {"0", ""},     {"110", ""},     {"7.5", ""},
    };
    for (const auto& c : cases) {
        const std::string path = PlayerSectionMission(folder, std::string("  Fuel ") + c.fuel + "\r\n");
        const auto read = ReadMisFile(path, EditControlValues{}, TestChoices());
        // An empty `shown` marks a case that is expected to fail.
        if (*c.shown == '\0') {
            EXPECT_TRUE(std::holds_alternative<ReadingError>(read)) << c.fuel;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<MissionReading>(read)) << c.fuel;
        EXPECT_EQ(std::get<MissionReading>(read).shown.fuel, c.shown) << c.fuel;
    }
}

TEST(MissionReading, ChoicesFollowEachOtherAsTheListsDo) {
    testing::TestApp test;
    testing::TempFolder folder;
    // Rewrites section.mis with the player's section and reads it against `before`. It returns the
    // shown values, or defaults if the reading failed.
    const auto read = [&](const std::string& section, const EditControlValues& before) {
        auto result = ReadMisFile(PlayerSectionMission(folder, section), before, TestChoices());
        EXPECT_TRUE(std::holds_alternative<MissionReading>(result)) << section;
        return std::holds_alternative<MissionReading>(result) ? std::get<MissionReading>(result).shown
                                                              : EditControlValues{};
    };
    EditControlValues before;
    before.weapons = "none";
    // A new aircraft whose loadouts include the weapons shown keeps them; otherwise its first is shown.
    EXPECT_EQ(read("  Class air.BF_109G6\r\n", before).weapons, "none");
    before.weapons = "2xTank";
    EXPECT_EQ(read("  Class air.BF_109G6\r\n", before).weapons, "default");
    // The player of line 8 is No.4: two planes cut the positions to two and show the leader.
    const EditControlValues two = read("  Planes 2\r\n", before);
    EXPECT_EQ(two.flightPositions, 2);
    EXPECT_EQ(two.flightPos, 0);
    // With four planes, all four positions remain and No.4, at index 3, is shown.
    EXPECT_EQ(read("  Planes 4\r\n", before).flightPos, 3);
    // A skill outside 0 to 3 changes nothing.
    before.skill = 2;
    EXPECT_EQ(read("  Skill 7\r\n", before).skill, 2);
    EXPECT_EQ(read("  Skill 0\r\n", before).skill, 0);
    // A header that differs only in letter case opens no player's section.
    const std::string other = "[MAIN]\r\n  MAP Kuban/load.ini\r\n  TIME 12.0\r\n  CloudType 1\r\n  CloudHeight 1000.0\r\n"
                              "  player g0100\r\n  army 2\r\n  playerNum 0\r\n[G0100]\r\n  Planes 9\r\n";
    // Only the success of the reading is checked, with a Planes line placed under the capitalised
    // header.
    EXPECT_TRUE(std::holds_alternative<MissionReading>(
        ReadMisFile(folder.write("case.mis", other).string(), before, TestChoices())));
}

// Known folder names give display names. Any other folder gives its own name, trimmed of blanks.
// The lookup respects letter case, so "moscow" stays as it is. A path without a slash, or an empty
// one, gives no name.
TEST(MissionReading, MapNamesFromLoadPaths) {
    testing::TestApp test;
    const struct {
        const char* loadPath;
        const char* map;
    } cases[] = {
        {"Net6Island/load.ini", "Online Island 6"}, {"Netmountains/load.ini", "Online Mountains"},
        {"Moscow/sload.ini", "Moscow Summer"},      {"Net8Islands/load_v2.ini", "Pacific (Reduced Palms)"},
        {"Japan1/load.ini", "Kyushu"},              {"Norway/load.ini", "Norway"},
        {" My Map /load.ini", "My Map"},            {"moscow/sload.ini", "moscow"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MissionMapName(c.loadPath), c.map) << c.loadPath;
    EXPECT_FALSE(MissionMapName("Moscow"));
    EXPECT_FALSE(MissionMapName(""));

    // With the French settings, the same load path gives the French name from the string table.
    modVar().LanguageIndex = 1;
    modVar().LanguageOffset = 5000;
    EXPECT_EQ(MissionMapName("Moscow/sload.ini"), "Moscou en Eté");
}

}  // namespace
}  // namespace sortiva
