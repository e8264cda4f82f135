// Apply Edit and the rewrites of the player's flight: golden files, the layout refusal, the player's
// marker, the army rule and a file that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/text_file.h"
#include "editor/apply_edit.h"
#include "editor/editor_fixtures.h"
#include "shell/language.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

using testing::CopyFixture;
using testing::ExpectFileIsGolden;
using testing::FileBytes;
using testing::OpenedStore;

// Every control that the single-player path reads is set, so each rewrite shows up in the golden
// file.
TEST(ApplyEdit, SinglePlayerMissionGolden) {
    testing::TestApp test;
    testing::TempFolder folder;
    // CopyFixture also copies the mission's .properties file when the fixture has one and returns
    // the copy's path, so ApplyEdit writes the copy and never the fixture.
    const std::string path = CopyFixture(folder, "single.mis");
    EditorStore store = OpenedStore(path);
    EditControlValues values;
    values.hour = "07";
    values.minutes = "45";
    values.weather = 4;
    values.cloudHeight = "800.0";
    // flightPos becomes the playerNum value as it stands: 1 gives "playerNum 1" in
    // ValuesOfTheLines, and 3 gives "playerNum 3" in PlayerGroupAndPositionRewrites.
    values.flightPos = 0;
    values.planes = "2";
    values.skill = 3;
    // The percent sign is dropped on the way to the Fuel line, as "100%" becomes "  Fuel 100" in
    // ValuesOfTheLines.
    values.fuel = "75%";
    values.aircraft = "I_250 (MiG-13)";
    values.weapons = "default";

    // The player's choices reach the lines as their lists lose the focus; Apply Edit writes the file.
    EXPECT_FALSE(UpdatePlayerGroup(store, values));
    // A successful write is expected to give the update note and no messages.
    const ApplyEditOutcome outcome = ApplyEdit(store, values);
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.note, "Mission file has been updated.");
    EXPECT_TRUE(outcome.messages.empty());
    ExpectFileIsGolden(path, "single_apply_edit.mis");
    // The lines keep the display name; the file has the class.
    EXPECT_EQ(store.misLines.at(28), "  Class air.I_250 (MiG-13)");
    EXPECT_EQ(store.flights.currentFlyable, 0);
}

TEST(ApplyEdit, CoopMissionChangesOnlyTimeWeatherAndCloudHeight) {
    testing::TestApp test;
    testing::TempFolder folder;
    const std::string path = CopyFixture(folder, "coop.mis");
    EditorStore store = OpenedStore(path);
    EditControlValues values;
    values.hour = "06";
    values.minutes = "05";
    values.weather = 1;
    values.cloudHeight = "900.0";
    // flightPos 3 and planes "1" are set on purpose: the golden file shows that a co-op edit does
    // not write them.
    values.flightPos = 3;
    values.planes = "1";
    // No UpdatePlayerGroup call comes before ApplyEdit here, unlike the single-player golden test.
    const ApplyEditOutcome outcome = ApplyEdit(store, values);
    EXPECT_TRUE(outcome.written);
    EXPECT_TRUE(outcome.messages.empty());
    ExpectFileIsGolden(path, "coop_apply_edit.mis");
}

// The fixture is opened in place and only ApplySingleMisEdit runs, which changes store.misLines;
// nothing in this test writes a file.
TEST(ApplyEdit, ValuesOfTheLines) {
    testing::TestApp test;
    EditorStore store = OpenedStore(testing::EditorFixture("single.mis").string());
    EditControlValues values;
    // Hour 24 is written as it is, and an hour's leading zero is dropped: "24" with "00" gives
    // "TIME 24.0", and "08" gives "TIME 8.0" in UnmarkedPlayerChangesNoFlight.
    values.hour = "24";
    values.minutes = "00";
    values.weather = 0;
    values.flightPos = 1;
    values.skill = 2;
    values.planes = "3";
    values.fuel = "100%";
    values.weapons = "none";
    ASSERT_TRUE(ApplySingleMisEdit(store, values));
    // Indices 2 to 7 are the six header lines that CheckHeaderLayout checks: TIME, CloudType,
    // CloudHeight, player, army, playerNum. cloudHeight was left empty here, and the line is
    // expected to read 1000.0.
    const std::vector<std::string> header(store.misLines.begin() + 2, store.misLines.begin() + 8);
    EXPECT_EQ(header, (std::vector<std::string>{"  TIME 24.0", "  CloudType 0", "  CloudHeight 1000.0",
                                                "  player g0101", "  army 2", "  playerNum 1"}));
    // Indices 24 to 30 are the player's group section: Planes and Skill follow the values, and
    // Class keeps BF_109G6 because aircraft was left empty.
    const std::vector<std::string> section(store.misLines.begin() + 24, store.misLines.begin() + 31);
    EXPECT_EQ(section, (std::vector<std::string>{"  Planes 3", "  Skill 2", "  skin0 Luftwaffe1.bmp", "  numberOn0 0",
                                                 "  Class air.BF_109G6", "  Fuel 100", "  weapons none"}));
    // Another group's lines and the player's waypoints stay.
    EXPECT_EQ(store.misLines.at(14), "  Planes 2");
    EXPECT_EQ(store.misLines.at(33), "  NORMFLY 15100.0 25100.0 1600.0 350.0 usa0100 0");
}

TEST(ApplyEdit, OnlyTheExactHeaderStartsThePlayersSection) {
    testing::TestApp test;
    EditorStore store = OpenedStore(testing::EditorFixture("single.mis").string());
    // The player group is g0101 (index 5 reads "player g0101"), so this header differs only in
    // letter case and must not be taken as the player's section.
    store.misLines.set(23, "[G0101]");
    EditControlValues values;
    values.planes = "1";
    // The result is ignored; because planes "1" is never written, the section keeps "Planes 3".
    ApplySingleMisEdit(store, values);
    EXPECT_EQ(store.misLines.at(24), "  Planes 3");
}

TEST(ApplyEdit, MissionOfAnotherLayoutIsRefusedWhole) {
    testing::TestApp test;
    testing::TempFolder folder;
    const std::string path = CopyFixture(folder, "single_without_playernum.mis");
    const std::string before = FileBytes(path);
    EditorStore store = OpenedStore(path);
    const std::vector<std::string> lines = store.misLines.texts();
    // The layout refusal comes even with empty control values.
    const ApplyEditOutcome outcome = ApplyEdit(store, EditControlValues{});
    EXPECT_FALSE(outcome.written);
    EXPECT_TRUE(outcome.note.empty());
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].title, "Unexpected Mission Layout");
    EXPECT_EQ(outcome.messages[0].text, "The main section of the mission file \"" + path +
                                            "\" is not laid out as expected: line 8 should begin with \"playerNum\"."
                                            "\rNothing has been written.");
    // Both the lines in memory and the file's bytes are compared, so a refusal must leave neither
    // of them changed.
    EXPECT_EQ(store.misLines, lines);
    EXPECT_EQ(FileBytes(path), before);
}

// CheckHeaderLayout returns nothing for a matching header. Otherwise it returns a mismatch that
// holds the 1-based line and the expected key, with its leading spaces and trailing space.
TEST(ApplyEdit, EachRewrittenLineMustHoldItsKey) {
    testing::TestApp test;
    const std::vector<std::string> single = {"[MAIN]", "  MAP Kuban/load.ini", "  TIME 12.0", "  CloudType 0",
                                             "  CloudHeight 1000.0", "  player g0100", "  army 2", "  playerNum 0"};
    EXPECT_FALSE(CheckHeaderLayout(single));
    const struct {
        std::size_t index;
        const char* line;
        int refused;
        const char* key;
    } cases[] = {
        {2, "  Time 12.0", 3, "  TIME "},
        {3, "  CloudHeight 1000.0", 4, "  CloudType "},
        {4, "  CloudType 0", 5, "  CloudHeight "},
        {6, "  playerNum 0", 7, "  army "},
        {7, "[Wing]", 8, "  playerNum "},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = single;
        lines[c.index] = c.line;
        const auto mismatch = CheckHeaderLayout(lines);
        ASSERT_TRUE(mismatch) << c.line;
        EXPECT_EQ(mismatch->line, c.refused) << c.line;
        EXPECT_EQ(mismatch->key, c.key) << c.line;
    }
    // A co-op mission needs lines 3 to 5 only; a short one lacks them.
    const std::vector<std::string> coop = {"[MAIN]", "  MAP Kuban/load.ini", "  TIME 12.0", "  CloudType 0",
                                           "  CloudHeight 1000.0", "  army 2", "[Wing]"};
    EXPECT_FALSE(CheckHeaderLayout(coop));
    EXPECT_EQ(CheckHeaderLayout({"[MAIN]", "  MAP Kuban/load.ini", "  TIME 12.0"})->line, 4);
}

TEST(ApplyEdit, UnmarkedPlayerChangesNoFlight) {
    testing::TestApp test;
    testing::TempFolder folder;
    const std::string path = CopyFixture(folder, "player_not_flyable.mis");
    EditControlValues shown;
    // With shown given, OpenedStore hands back the values that the controls displayed after
    // opening; passing them back unchanged is an edit that changes nothing.
    EditorStore store = OpenedStore(path, &shown);
    const std::vector<std::string> lines = store.misLines.texts();

    // Unchanged values refuse nothing; the lines stay.
    EXPECT_FALSE(UpdatePlayerGroup(store, shown));
    EXPECT_EQ(store.misLines, lines);

    EditControlValues changed = shown;
    changed.planes = "1";
    changed.hour = "08";
    // A real change to the flight, when no flight is found for the player, comes back as a refusal
    // with a title.
    const auto refusal = UpdatePlayerGroup(store, changed);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->title, "Player Flight Not Found");
    // The AI flight that would stand first keeps its lines.
    EXPECT_EQ(store.misLines, lines);

    // ApplyEdit still writes: it carries the same refusal among its messages, while the header
    // edit (hour "08") reaches the lines.
    const ApplyEditOutcome outcome = ApplyEdit(store, changed);
    EXPECT_TRUE(outcome.written);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].title, "Player Flight Not Found");
    EXPECT_EQ(store.misLines.at(2), "  TIME 8.0");
    // Putting the old TIME line back and comparing all the lines shows that TIME was the only line
    // changed.
    store.misLines.set(2, lines.at(2));
    EXPECT_EQ(store.misLines, lines);
}

TEST(ApplyEdit, CompositePlayerKeepsThePlayersLines) {
    testing::TestApp test;
    testing::TempFolder folder;
    const std::string path = CopyFixture(folder, "composite_player.mis");
    EditControlValues shown;
    EditorStore store = OpenedStore(path, &shown);
    const std::vector<std::string> lines = store.misLines.texts();
    shown.weather = 3;
    const ApplyEditOutcome outcome = ApplyEdit(store, shown);
    EXPECT_TRUE(outcome.written);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(store.misLines.at(3), "  CloudType 3");
    // Restoring index 3 and comparing shows that CloudType was the only change, so the composite
    // player's flight lines stay as opened.
    store.misLines.set(3, lines.at(3));
    EXPECT_EQ(store.misLines, lines);
    EXPECT_FALSE(UpdatePlayerGroup(store, shown));
    EXPECT_EQ(store.misLines, lines);
}

TEST(ApplyEdit, PlayerGroupAndPositionRewrites) {
    testing::TestApp test;
    EditorStore store = OpenedStore(testing::EditorFixture("single.mis").string());
    // SetPlayerNum writes its number straight into the playerNum line at index 7.
    SetPlayerNum(store, 2);
    EXPECT_EQ(store.misLines.at(7), "  playerNum 2");

    EditControlValues values;
    values.flightPos = 3;
    values.planes = "4";
    values.skill = -1;
    values.fuel.clear();
    values.aircraft = "P_40B";
    values.weapons.clear();
    // UpdatePlayerGroup writes playerNum from flightPos 3 and turns aircraft "P_40B" into "Class
    // air.P_40B". Skill -1 and empty fuel and weapons count as no entry.
    EXPECT_FALSE(UpdatePlayerGroup(store, values));
    EXPECT_EQ(store.misLines.at(7), "  playerNum 3");
    const std::vector<std::string> section(store.misLines.begin() + 24, store.misLines.begin() + 31);
    // No entry chosen leaves a line as it is.
    EXPECT_EQ(section, (std::vector<std::string>{"  Planes 4", "  Skill 2", "  skin0 Luftwaffe1.bmp", "  numberOn0 0",
                                                 "  Class air.P_40B", "  Fuel 33", "  weapons R3-DROPTANK"}));

    // Without flyable flights the rewrites change nothing.
    EditorStore none = store;
    // With the flight lists emptied, the copy has no flyable flight while its lines still read
    // "playerNum 3".
    none.flights = FlightLists{};
    const std::vector<std::string> lines = none.misLines.texts();
    // SetPlayerNum(0) would otherwise write "playerNum 0"; the comparison shows that it changes
    // nothing.
    SetPlayerNum(none, 0);
    EXPECT_EQ(none.misLines, lines);
}

TEST(ApplyEdit, ArmyOfThePlayersGroup) {
    testing::TestApp test;
    const struct {
        const char* group;
        const char* army;
    } cases[] = {
        {"usa0100", "1"}, {"r0101", "1"},   {"gb0100", "1"}, {"fr0200", "1"},  {"RZ_NN00", "1"},
        {"RA_NN01", "1"}, {"g0100", "2"},   {"ja0102", "2"}, {"ro0100", "2"},  {"i0103", "2"},
        {"USA0100", "1"}, {"xx0100", ""},   {"g01", ""},     {"0100", ""},
    };
    // The cases give "1" or "2" for known prefixes, upper-case "USA" included. They give "" for an
    // unknown prefix ("xx0100"), a short group ("g01") or no prefix ("0100").
    for (const auto& c : cases)
        EXPECT_EQ(GetPlayerArmy(c.group), c.army) << c.group;

    // A prefix in neither list keeps the army line as it is.
    EditorStore store = OpenedStore(testing::EditorFixture("single.mis").string());
    // GetPlayerArmy gives "" for "zz0101", so the player line takes the new group while the army
    // line keeps its 2.
    store.playerGroup = "zz0101";
    ApplySingleMisEdit(store, EditControlValues{});
    EXPECT_EQ(store.misLines.at(5), "  player zz0101");
    EXPECT_EQ(store.misLines.at(6), "  army 2");
}

TEST(ApplyEdit, FileThatCannotBeWrittenIsNamedAndKeptWhole) {
    testing::TestApp test;
    testing::TempFolder folder;
    const std::string path = CopyFixture(folder, "coop.mis");
    const std::string before = FileBytes(path);
    EditorStore store = OpenedStore(path);
    // The owner's write permission is removed only after the store was opened, so reading succeeds
    // and the write fails.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    EditControlValues values;
    values.hour = "06";
    const ApplyEditOutcome outcome = ApplyEdit(store, values);
    EXPECT_FALSE(outcome.written);
    EXPECT_TRUE(outcome.note.empty());
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].title, "Unable To Write Mission");
    EXPECT_NE(outcome.messages[0].text.find("\"" + path + "\""), std::string::npos);
    // The failed write leaves the file's bytes as they were, gives no note and gives one message
    // quoting the path.
    EXPECT_EQ(FileBytes(path), before);
    // The lines keep the edit for another try.
    EXPECT_EQ(store.misLines.at(2), "  TIME 6.0");
}

TEST(ApplyEdit, FrenchNoteAndRefusal) {
    testing::TestApp test;
    // Setting LanguageIndex to 1 and LanguageOffset to 5000 makes both the refusal and the note
    // below come in French.
    modVar().LanguageIndex = 1;
    modVar().LanguageOffset = 5000;
    testing::TempFolder folder;
    const std::string path = CopyFixture(folder, "single_without_playernum.mis");
    EditorStore store = OpenedStore(path);
    const ApplyEditOutcome refused = ApplyEdit(store, EditControlValues{});
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].title, "Disposition de Mission Inattendue");
    EXPECT_EQ(refused.messages[0].text, "La section principale du fichier de mission \"" + path +
                                            "\" n'a pas la disposition attendue : la ligne 8 devrait commencer par "
                                            "\"playerNum\".\rRien n'a été écrit.");

    // A second copy in the same folder: coop.mis passes the layout check, so even empty values are
    // written and the French note is returned.
    EditorStore coop = OpenedStore(CopyFixture(folder, "coop.mis"));
    EXPECT_EQ(ApplyEdit(coop, EditControlValues{}).note, "Le fichier de mission a été mis à jour.");
}

}  // namespace
}  // namespace sortiva
