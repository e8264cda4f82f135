// The flight lists of the open mission and the tests on the open mission that many commands share.
#include <gtest/gtest.h>

#include "editor/editor_fixtures.h"
#include "editor/flight_lists.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

using testing::EditorFixture;
using testing::OpenedStore;
using Items = std::vector<FlightItem>;

TEST(FlightLists, SinglePlayerMissionNumbersEveryGroupByItsPlace) {
    testing::TestApp test;
    const EditorStore store = OpenedStore(EditorFixture("single.mis").string());
    const FlightLists& lists = store.flights;
    // Numbers start at 1000 and follow the groups' order. The non-flyable group goes on from 1003.
    EXPECT_EQ(lists.flyableGroups, (Items{{"g0101", 1000}, {"g0100", 1001}, {"usa0100", 1002}}));
    EXPECT_EQ(lists.nonFlyableGroups, (Items{{"usa0101", 1003}}));
    // The aircraft are sorted by name, and each keeps its group's number. The player's entry
    // carries " - Player".
    EXPECT_EQ(lists.flyableAircraft, (Items{{"BF_109G6", 1001}, {"BF_109G6 - Player", 1000}, {"P_40B", 1002}}));
    EXPECT_EQ(lists.nonFlyableAircraft, (Items{{"B_17G", 1003}}));
    // The first aircraft of the sorted list is the current flight: g0100.
    EXPECT_EQ(lists.currentFlyable, 1);
    // The marked entry's number is 1000, which is g0101, the player's flight.
    EXPECT_EQ(PlayerMarkedItemData(lists), 1000);
    EXPECT_TRUE(SaveCommandsShown(store));
}

// In a co-op mission no entry is marked, and the save commands stay hidden.
TEST(FlightLists, CoopMissionMarksNoPlayer) {
    testing::TestApp test;
    const EditorStore store = OpenedStore(EditorFixture("coop.mis").string());
    EXPECT_EQ(store.flights.flyableGroups, (Items{{"r0100", 1000}, {"g0100", 1001}}));
    EXPECT_EQ(store.flights.flyableAircraft, (Items{{"FW_190A8", 1001}, {"I_250 (MiG-13)", 1000}}));
    EXPECT_FALSE(PlayerMarkedItemData(store.flights));
    EXPECT_FALSE(SaveCommandsShown(store));
}

// The player's B_17G flight is listed with the non-flyable ones, and no entry carries the marker.
TEST(FlightLists, PlayerWhoseAircraftIsNotFlyableStandsUnmarkedWithTheOthers) {
    testing::TestApp test;
    const EditorStore store = OpenedStore(EditorFixture("player_not_flyable.mis").string());
    EXPECT_EQ(store.flights.nonFlyableGroups, (Items{{"usa0100", 1000}}));
    EXPECT_EQ(store.flights.nonFlyableAircraft, (Items{{"B_17G", 1000}}));
    EXPECT_EQ(store.flights.flyableAircraft, (Items{{"BF_109G6", 1001}}));
    EXPECT_FALSE(PlayerMarkedItemData(store.flights));
}

TEST(FlightLists, SectionsGiveOneEntryPerAircraftLine) {
    testing::TestApp test;
    const core::TextLines lines = {
        "[MAIN]", "  MAP Kuban/load.ini", "  TIME 12.0", "  CloudType 0", "  CloudHeight 1000.0", "  army 1",
        "[Wing]", "  r0100", "  r0101", "  r0102",
        // Two aircraft lines, and the same header again further on.
        "[r0100]", "  Class air.YAK_9", "  Class air.LA_5FN", "[r0100_Way]", "  Class air.B_17G", "[r0100]",
        "  Class air.B_17G",
        // No aircraft line; r0102 has no section at all.
        "[r0101]", "  Planes 1"};
    // r0100 is named in the wing, and its section appears twice. r0101 has no Class line, and
    // r0102 has no section.
    const FlightLists lists = SortFlyableFlights(lines, SectionAndClassLines(lines), {"r0100", "r0101", "r0102"});
    // Each of r0100's flyable Class lines gives its own entry, and every entry carries the group's
    // number 1000. Only one B_17G entry is listed.
    EXPECT_EQ(lists.flyableGroups, (Items{{"r0100", 1000}, {"r0100", 1000}}));
    EXPECT_EQ(lists.flyableAircraft, (Items{{"LA_5FN", 1000}, {"YAK_9", 1000}}));
    EXPECT_EQ(lists.nonFlyableGroups, (Items{{"r0100", 1000}}));
    EXPECT_EQ(lists.nonFlyableAircraft, (Items{{"B_17G", 1000}}));
    // Both group entries carry 1000, and the current index is 1, the second of them.
    EXPECT_EQ(lists.currentFlyable, 1);
}

TEST(FlightLists, LookupsByItemNumber) {
    testing::TestApp test;
    EditorStore store = OpenedStore(EditorFixture("single.mis").string());
    EXPECT_EQ(FindItemDataIndex(store.flights.flyableGroups, 1002), 2);
    // A number no entry carries gives the first entry.
    EXPECT_EQ(FindItemDataIndex(store.flights.flyableGroups, 1003), 0);
    // When two entries carry the same number, the later one's index is given.
    EXPECT_EQ(FindItemDataIndex(Items{{"a", 1001}, {"b", 1001}}, 1001), 1);

    // Selecting by number sets both the current index and playerGroup.
    SelectFlightByItemData(store, 1002);
    EXPECT_EQ(store.flights.currentFlyable, 2);
    EXPECT_EQ(store.playerGroup, "usa0100");
    // An unknown number falls back to index 0, which is g0101.
    SelectFlightByItemData(store, 1999);
    EXPECT_EQ(store.flights.currentFlyable, 0);
    EXPECT_EQ(store.playerGroup, "g0101");

    EditorStore none;
    SelectFlightByItemData(none, 1000);
    // With no groups at all, the current index stays at -1.
    EXPECT_EQ(none.flights.currentFlyable, -1);
}

TEST(FlightLists, CoopTestAndPlayerPosition) {
    const std::vector<std::string> single = {"[MAIN]", "  MAP a/b", "  TIME 1.0", "  CloudType 0",
                                             "  CloudHeight 500.0", "  player g0100", "  army 2", "  playerNum 2"};
    // The single mission's main section has a player line. The co-op one lacks it.
    EXPECT_FALSE(IsCoopMis(single));
    EXPECT_EQ(GetPlayerNum(single), 2);
    const std::vector<std::string> coop = {"[MAIN]", "  MAP a/b", "  TIME 1.0", "  CloudType 0",
                                           "  CloudHeight 500.0", "  army 2", "  playerNum 3", "[Wing]"};
    EXPECT_TRUE(IsCoopMis(coop));
    // A co-op mission gives player position 0, even though its main section has a playerNum 3
    // line.
    EXPECT_EQ(GetPlayerNum(coop), 0);
    // An empty file counts as co-op.
    EXPECT_TRUE(IsCoopMis({}));
    EXPECT_EQ(GetPlayerNum({}), 0);
    std::vector<std::string> letter = single;
    // Index 7 is the playerNum line. A value that is not a number gives 0.
    letter[7] = "  playerNum x";
    EXPECT_EQ(GetPlayerNum(letter), 0);
    // A default store with nothing open shows no save commands.
    EXPECT_FALSE(SaveCommandsShown(EditorStore{}));
}

}  // namespace
}  // namespace sortiva
