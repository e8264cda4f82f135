// The lines the All Flights dialog rewrites inside one flight's section: the skin and markings lines,
// the settings of the checked flights, the AI-only mark and the player's marker.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/editor_fixtures.h"
#include "editor/flight_lists.h"
#include "editor/flight_skins.h"
#include "editor/player_flight.h"
#include "editor/selected_flights.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

// Two flights: the first with a skin and a markings line after its Skill line, the second without any.
std::vector<std::string> SkinnedFlights() {
    // The g0100 section runs from index 0 to 7, with Skill at 2 and its skin0 and numberOn2 lines
    // at 3 and 4. g0101 has a Skill line but no skin or markings line after it.
    return {"[g0100]",       "  Planes 2",           "  Skill 1",   "  skin0 Luftwaffe1.bmp",
            "  numberOn2 1", "  Class air.BF_109G6", "[g0100_Way]", "  NORMFLY 1.0 2.0 500.00 300.00",
            "[g0101]",       "  Planes 1",           "  Skill 2",   "  Class air.BF_109G6"};
}

TEST(FlightSkins, WhatTheSkinsWindowShows) {
    // ReadGroupSkins gives an empty result for a section it cannot read, so each use here first
    // asserts there is one.
    const auto skins = ReadGroupSkins(SkinnedFlights(), "g0100");
    ASSERT_TRUE(skins);
    EXPECT_EQ(skins->entries[0], "  skin0 Luftwaffe1.bmp");
    // A plane slot with no skin line holds noSkinEntry, and SkinFileOf gives the empty string for
    // that entry.
    EXPECT_EQ(skins->entries[1], noSkinEntry);
    EXPECT_EQ(SkinFileOf(skins->entries[0]), "Luftwaffe1.bmp");
    EXPECT_EQ(SkinFileOf(skins->entries[1]), "");
    // A markings line with any value switches that plane's markings off.
    EXPECT_EQ(skins->markingsOn, (std::array<bool, 4>{true, true, false, true}));
    EXPECT_TRUE(skins->anySkin);
    // Only slot 0 names a file, so the four slots are not alike.
    EXPECT_FALSE(GroupSkinsAlike(*skins));
    // Only slot 0, the one that already carries a skin, comes unticked.
    EXPECT_EQ(DefaultSkinChecks(*skins), (std::array<bool, 4>{false, true, true, true}));

    const auto bare = ReadGroupSkins(SkinnedFlights(), "g0101");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->anySkin);
    // A flight with no skin lines at all counts as alike, and all four of its checks are ticked.
    EXPECT_TRUE(GroupSkinsAlike(*bare));
    EXPECT_EQ(DefaultSkinChecks(*bare), (std::array<bool, 4>{true, true, true, true}));

    std::vector<std::string> same{"[g0100]",       "  Skill 1",     "  skin0 A.bmp",       "  skin1 A.bmp",
                                  "  skin2 A.bmp", "  skin3 A.bmp", "  Class air.BF_109G6"};
    // All four slots name the same file, so the group counts as alike.
    EXPECT_TRUE(GroupSkinsAlike(*ReadGroupSkins(same, "g0100")));

    // Lines further than the ninth after the Skill block are not shown.
    std::vector<std::string> far{"[g0100]", "  Skill 1"};
    // Skill sits at index 1 and the nine fillers take 2 to 10. That puts skin0 at index 11, the
    // tenth line after Skill.
    for (int i = 0; i < 9; ++i)
        far.push_back("  x" + std::to_string(i));
    far.push_back("  skin0 A.bmp");
    EXPECT_FALSE(ReadGroupSkins(far, "g0100")->anySkin);
}

// g0100 has no Skill line, while the next section, g0101, has a skin line after its own Skill.
TEST(FlightSkins, FlightWithoutSkillLineTakesNoOtherFlightsLines) {
    core::TextLines lines{"[g0100]",   "  Planes 2",    "  Class air.BF_109G6", "[g0101]",
                          "  Skill 2", "  skin0 A.bmp", "  Class air.BF_109G6"};
    const core::TextLines before = lines;
    // Reading, writing and removing must all stop at g0100's end rather than reach g0101's skin
    // line, so the lines must match the copy taken before.
    EXPECT_FALSE(ReadGroupSkins(lines, "g0100"));
    SkinChoices choices;
    choices.useSkin = {true, true, true, true};
    choices.selectedFile = "B.bmp";
    // All four slots are ticked and a file is named, yet nothing may be written.
    WriteGroupSkins(lines, "g0100", choices);
    RemoveGroupSkins(lines, "g0100");
    EXPECT_EQ(lines, before);
}

TEST(FlightSkins, ApplyWritesSkinsThenMarkingsAfterTheSkillLine) {
    core::TextLines lines = SkinnedFlights();
    SkinChoices oneForAll;
    // Slots 0 and 2 are ticked, so the lines written are skin0 F.bmp and skin2 F.bmp. The old
    // skin0 Luftwaffe1.bmp is replaced.
    oneForAll.useSkin = {true, false, true, false};
    oneForAll.selectedFile = "F.bmp";
    // Only slot 1 has its markings off, so the single markings line is numberOn1 0. It replaces
    // the old numberOn2 1.
    oneForAll.markingsOn = {true, false, true, true};
    WriteGroupSkins(lines, "g0100", oneForAll);
    EXPECT_EQ(lines, (std::vector<std::string>{"[g0100]", "  Planes 2", "  Skill 1", "  skin0 F.bmp",
                                               "  skin2 F.bmp", "  numberOn1 0", "  Class air.BF_109G6",
                                               "[g0100_Way]", "  NORMFLY 1.0 2.0 500.00 300.00", "[g0101]",
                                               "  Planes 1", "  Skill 2", "  Class air.BF_109G6"}));

    // Each plane its own entry; a ticked plane with no file chosen gets no line; markings back on.
    SkinChoices individual;
    // In Individual mode each slot's line comes from entries, not from selectedFile.
    individual.mode = SkinMode::Individual;
    individual.useSkin = {true, true, false, false};
    // Slot 3 names D.bmp but is unticked, so it writes nothing.
    individual.entries = {"  skin0 A.bmp", std::string(noSkinEntry), std::string(noSkinEntry),
                          "  skin3 D.bmp"};
    // selectedFile is left unused here: no F.bmp line appears in the result.
    individual.selectedFile = "F.bmp";
    WriteGroupSkins(lines, "g0100", individual);
    EXPECT_EQ(lines, (std::vector<std::string>{"[g0100]", "  Planes 2", "  Skill 1", "  skin0 A.bmp",
                                               "  Class air.BF_109G6", "[g0100_Way]",
                                               "  NORMFLY 1.0 2.0 500.00 300.00", "[g0101]", "  Planes 1",
                                               "  Skill 2", "  Class air.BF_109G6"}));
}

// g0100 has two skin lines and a markings line. g0101 has a skin line of its own that must
// survive.
TEST(FlightSkins, RemovalKeepsTheMarkings) {
    core::TextLines lines{"[g0100]",       "  Skill 1",     "  skin0 A.bmp",
                          "  skin1 B.bmp", "  numberOn0 0", "  Class air.BF_109G6",
                          "[g0101]",       "  Skill 1",     "  skin0 C.bmp"};
    // Both of g0100's skin lines go, numberOn0 0 stays, and g0101 is left untouched.
    RemoveGroupSkins(lines, "g0100");
    EXPECT_EQ(lines,
              (std::vector<std::string>{"[g0100]", "  Skill 1", "  numberOn0 0", "  Class air.BF_109G6",
                                        "[g0101]", "  Skill 1", "  skin0 C.bmp"}));
}

// The flights of single.mis as the dialog lists them: each row's aircraft and number.
std::vector<FlightRow> RowsOf(const std::vector<FlightItem>& items, const std::vector<int>& checked) {
    std::vector<FlightRow> rows;
    for (const FlightItem& item : items)
        rows.push_back(
            {item.text, item.itemData, std::ranges::find(checked, item.itemData) != checked.end()});
    return rows;
}

TEST(SelectedFlights, SettingsReachEveryCheckedFlightWeaponsOnlyTheSameAircraft) {
    testing::TestApp test;
    EditorStore store = testing::OpenedStore(testing::EditorFixture("single.mis").string());
    // single.mis: g0101 (the player, BF_109G6) 1000, g0100 (BF_109G6) 1001, usa0100 (P_40B) 1002.
    const FlightSettingChoices choices{"4", 3, "100%", "R3-DROPTANK"};
    const std::vector<std::string> before = store.misLines.texts();

    // Only non-player flights, the first two of the same aircraft as the first checked one.
    const SettingsApplied others = ApplyFlightSettings(
        store, FlightListKind::Flyable, RowsOf(store.flights.flyableAircraft, {1001, 1002}), choices);
    // 1000, the player's flight, is not among the checked numbers.
    EXPECT_FALSE(others.playerChecked);
    std::vector<std::string> expected = before;
    expected[14] = "  Planes 4";
    expected[15] = "  Skill 3";
    expected[18] = "  weapons R3-DROPTANK";
    expected[36] = "  Planes 4";
    expected[37] = "  Skill 3";
    // The percent sign is dropped: "100%" is written as Fuel 100.
    expected[39] = "  Fuel 100";
    EXPECT_EQ(store.misLines, expected);

    // The player's flight checked first: its weapons too (compared without its marker), not those of a
    // flight of another aircraft.
    const SettingsApplied player =
        ApplyFlightSettings(store, FlightListKind::Flyable,
                            RowsOf(store.flights.flyableAircraft, {1000, 1002}), {"1", 0, "50%", "none"});
    EXPECT_TRUE(player.playerChecked);
    EXPECT_TRUE(player.playerWeapons);
    EXPECT_EQ(store.misLines[24], "  Planes 1");
    EXPECT_EQ(store.misLines[29], "  Fuel 50");
    EXPECT_EQ(store.misLines[30], "  weapons none");
    EXPECT_EQ(store.misLines[36], "  Planes 1");
    // usa0100 flies a different aircraft, so its weapons line is left as it was.
    EXPECT_EQ(store.misLines[40], "  weapons default");
}

TEST(SelectedFlights, EveryMatchingLineOfTheSectionAndNothingOfItsWaypoints) {
    testing::TestApp test;
    EditorStore store = testing::OpenedStore(testing::EditorFixture("single.mis").string());
    // A second Planes line is added inside g0100. This pushes the later lines down by one.
    store.misLines.insert(15, "  Planes 1");
    // After the first insertion, index 21 falls in [g0100_Way].
    store.misLines.insert(21, "  Planes 3");  // in [g0100_Way]
    ApplyFlightSettings(store, FlightListKind::Flyable, RowsOf(store.flights.flyableAircraft, {1001}),
                        {"2", 1, "75%", "default"});
    // Both Planes lines of g0100 are rewritten, while the waypoint section's line keeps 3.
    EXPECT_EQ(store.misLines[14], "  Planes 2");
    EXPECT_EQ(store.misLines[15], "  Planes 2");
    EXPECT_EQ(store.misLines[21], "  Planes 3");
}

TEST(PlayerFlight, AIOnlyMarksOfOneSection) {
    core::TextLines lines{"[g0100]", "  Planes 2", "  OnlyAI 1", "  OnlyAI 0",
                          "[g0101]", "  OnlyAI 1", "[g0102]",    "  onlyai 1"};
    // g0100 holds an OnlyAI 1, so it counts as AI-only even with an OnlyAI 0 after it.
    EXPECT_TRUE(GroupIsOnlyAI(lines, "g0100"));
    // g0102's lower-case "onlyai" line does not count. g0103 has no section at all, so it is not
    // AI-only either.
    EXPECT_FALSE(GroupIsOnlyAI(lines, "g0102"));
    EXPECT_FALSE(GroupIsOnlyAI(lines, "g0103"));
    // Both OnlyAI lines of g0100 are removed, whatever their value. g0101's mark and g0102's line
    // stay.
    RemoveOnlyAI(lines, "g0100");
    EXPECT_EQ(lines, (std::vector<std::string>{"[g0100]", "  Planes 2", "[g0101]", "  OnlyAI 1", "[g0102]",
                                               "  onlyai 1"}));
}

TEST(PlayerFlight, MarkerMovesWithTheNumbers) {
    testing::TestApp test;
    EditorStore store = testing::OpenedStore(testing::EditorFixture("single.mis").string());
    // The " - Player" marker moves from entry 1000 to entry 1002.
    MovePlayerMarker(store, 1002);
    EXPECT_EQ(store.flights.flyableAircraft,
              (std::vector<FlightItem>{{"BF_109G6", 1001}, {"BF_109G6", 1000}, {"P_40B - Player", 1002}}));
    // playerGroup follows the marker to usa0100. currentFlyable points at that group's place,
    // index 2, in flyableGroups.
    EXPECT_EQ(store.playerGroup, "usa0100");
    EXPECT_EQ(store.flights.flyableGroups.at(std::size_t(store.flights.currentFlyable)).text, "usa0100");
}

}  // namespace
}  // namespace sortiva
