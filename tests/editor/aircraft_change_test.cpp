// The aircraft change of one flight: the four cases between the flyable and the AI-only lists, the army
// decision and the new names, the player's flight, a declined question and a nation without free names.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/aircraft_change.h"
#include "editor/editor_fixtures.h"
#include "editor/flight_lists.h"
#include "editor/squadron_ids.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

// single.mis: g0101 (the player, BF_109G6) 1000, g0100 (BF_109G6) 1001, usa0100 (P_40B) 1002 flyable;
// usa0101 (B_17G) 1003 AI-only.
struct ChangeFixture {
    testing::TestApp test;
    // Each fixture opens its own store from single.mis, so every test starts from the same lines
    // and lists, and whatever a test changes stays within it.
    EditorStore store = testing::OpenedStore(testing::EditorFixture("single.mis").string());
    // Counts how often the change asked the user a question; `answer` is what each question is
    // answered with.
    int questions = 0;
    bool answer = true;

    // The row of the flight with this item data in the aircraft list of `kind`; the optional is
    // dereferenced unchecked, so the flight must be in that list.
    std::size_t rowOf(FlightListKind kind, int itemData) {
        return *ItemIndex(AircraftOf(store.flights, kind), itemData);
    }

    // Builds the change from the flight's current source row, the target list, the new aircraft,
    // the army rule and the army chosen (empty unless the rule is ChosenArmy), and answers any
    // question through `answer`.
    AircraftChangeOutcome change(FlightListKind source, int itemData, FlightListKind target,
                                 std::string aircraft, ArmyRule army, std::string chosen = {}) {
        AircraftChange c{source, rowOf(source, itemData), target, std::move(aircraft),
                         army,   std::move(chosen)};
        return ChangeFlightAircraft(store, c, [this](const ui::MessageBoxRequest&) {
            ++questions;
            return answer;
        });
    }

    // The flight's group name in the list of `kind`, or "(none)" where the flight is not in it,
    // which is how the tests see that a flight has left a list.
    std::string group(FlightListKind kind, int itemData) {
        const auto& groups = GroupsOf(store.flights, kind);
        const auto index = ItemIndex(groups, itemData);
        return index ? groups[*index].text : std::string("(none)");
    }

    // The lines of a group's section.
    std::vector<std::string> section(const std::string& name) {
        // Collects the lines after the header "[name]" up to the next line starting with '['. Any
        // bracketed line resets `in`, so the "_Way" section that follows is not taken in.
        std::vector<std::string> lines;
        bool in = false;
        for (const std::string_view line : store.misLines) {
            if (line.starts_with('['))
                in = line == "[" + name + "]";
            else if (in)
                lines.emplace_back(line);
        }
        return lines;
    }
};

TEST(AircraftChange, FlyableToFlyableOfAnotherNationGetsAFreeGenericName) {
    ChangeFixture f;
    const auto outcome =
        f.change(FlightListKind::Flyable, 1001, FlightListKind::Flyable, "P_40B", ArmyRule::LogicalArmy);
    ASSERT_EQ(outcome.result, AircraftChangeOutcome::Result::Changed);
    // usa0100 and usa0101 exist: the first free ending.
    EXPECT_EQ(outcome.group, "usa0102");
    EXPECT_TRUE(outcome.renamed);
    EXPECT_EQ(f.questions, 0);
    EXPECT_EQ(f.group(FlightListKind::Flyable, 1001), "usa0102");
    EXPECT_EQ(f.store.misLines[9], "  usa0102");
    EXPECT_EQ(f.section("usa0102"), (std::vector<std::string>{"  Planes 2", "  Skill 1", "  Class air.P_40B",
                                                              "  Fuel 100", "  weapons default"}));
    // The rename carries the waypoint section with it, exactly once.
    EXPECT_EQ(std::ranges::count(f.store.misLines, "[usa0102_Way]"), 1);
    EXPECT_EQ(f.store.flights.flyableAircraft,
              (std::vector<FlightItem>{{"BF_109G6 - Player", 1000}, {"P_40B", 1002}, {"P_40B", 1001}}));
    // The changed flight now comes after the other P_40B in the flyable aircraft list, at row 2.
    EXPECT_EQ(outcome.row, 2u);
}

TEST(AircraftChange, SameNationKeepsTheName) {
    ChangeFixture f;
    const std::vector<std::string> before = f.store.misLines.texts();
    const auto outcome =
        f.change(FlightListKind::Flyable, 1001, FlightListKind::Flyable, "FW_190A8", ArmyRule::LogicalArmy);
    ASSERT_EQ(outcome.result, AircraftChangeOutcome::Result::Changed);
    EXPECT_FALSE(outcome.renamed);
    std::vector<std::string> expected = before;
    // Only the Class line changes; every other line stays as it was, the group name included.
    expected[16] = "  Class air.FW_190A8";
    EXPECT_EQ(f.store.misLines, expected);
}

TEST(AircraftChange, FlyableToAIOnlyMovesTheFlight) {
    ChangeFixture f;
    const auto outcome =
        f.change(FlightListKind::Flyable, 1002, FlightListKind::NonFlyable, "B_17F", ArmyRule::KeepNames);
    ASSERT_EQ(outcome.result, AircraftChangeOutcome::Result::Changed);
    EXPECT_EQ(f.group(FlightListKind::Flyable, 1002), "(none)");
    // The moved group is added after usa0101, and no flyable group is left for item 1002.
    EXPECT_EQ(f.store.flights.nonFlyableGroups,
              (std::vector<FlightItem>{{"usa0101", 1003}, {"usa0100", 1002}}));
    EXPECT_EQ(f.store.flights.nonFlyableAircraft,
              (std::vector<FlightItem>{{"B_17F", 1002}, {"B_17G", 1003}}));
    // The aircraft list gives B_17F before B_17G, so the moved flight sits at row 0 although its
    // group comes second.
    EXPECT_EQ(outcome.row, 0u);
    EXPECT_EQ(f.section("usa0100"), (std::vector<std::string>{"  Planes 4", "  Skill 3", "  Class air.B_17F",
                                                              "  Fuel 75", "  weapons default"}));
}

TEST(AircraftChange, AIOnlyToAIOnlyUnderAChosenArmy) {
    ChangeFixture f;
    // With ArmyRule::ChosenArmy the new name is built from the chosen army "RZ", not from the
    // nation of the new aircraft.
    const auto outcome = f.change(FlightListKind::NonFlyable, 1003, FlightListKind::NonFlyable, "B_17F",
                                  ArmyRule::ChosenArmy, "RZ");
    ASSERT_EQ(outcome.result, AircraftChangeOutcome::Result::Changed);
    EXPECT_EQ(outcome.group, "RZ_NN01");
    EXPECT_EQ(f.store.flights.nonFlyableGroups, (std::vector<FlightItem>{{"RZ_NN01", 1003}}));
    EXPECT_EQ(f.store.misLines[12], "  RZ_NN01");
    EXPECT_EQ(std::ranges::count(f.store.misLines, "[RZ_NN01_Way]"), 1);
}

TEST(AircraftChange, AIOnlyToFlyableMovesTheFlightWithItsNewName) {
    ChangeFixture f;
    const auto outcome = f.change(FlightListKind::NonFlyable, 1003, FlightListKind::Flyable, "BF_109G6",
                                  ArmyRule::LogicalArmy);
    ASSERT_EQ(outcome.result, AircraftChangeOutcome::Result::Changed);
    // g0101 would collide: the first free generic name.
    EXPECT_EQ(outcome.group, "g0102");
    // The AI-only list held only this flight, so it ends empty.
    EXPECT_TRUE(f.store.flights.nonFlyableGroups.empty());
    EXPECT_EQ(f.store.flights.flyableGroups.back(), (FlightItem{"g0102", 1003}));
    EXPECT_EQ(f.section("g0102"), (std::vector<std::string>{"  Planes 1", "  Skill 0", "  Class air.BF_109G6",
                                                            "  Fuel 50", "  weapons default"}));
}

TEST(AircraftChange, PlayersFlightKeepsItsMarkerAndThePlayerLineFollows) {
    ChangeFixture f;
    const auto outcome =
        f.change(FlightListKind::Flyable, 1000, FlightListKind::Flyable, "P_40B", ArmyRule::LogicalArmy);
    ASSERT_EQ(outcome.result, AircraftChangeOutcome::Result::Changed);
    EXPECT_TRUE(outcome.playerFlight);
    EXPECT_EQ(outcome.group, "usa0102");
    // The store's player group follows the rename, as do the "player" line and the group's line.
    EXPECT_EQ(f.store.playerGroup, "usa0102");
    EXPECT_EQ(f.store.misLines[5], "  player usa0102");
    EXPECT_EQ(f.store.misLines[10], "  usa0102");
    // The aircraft entry keeps its " - Player" marker under the new type.
    EXPECT_EQ(AircraftOf(f.store.flights, FlightListKind::Flyable).at(outcome.row),
              (FlightItem{"P_40B - Player", 1000}));
    // Its skin line goes, its markings line and its values stay.
    EXPECT_EQ(f.section("usa0102"),
              (std::vector<std::string>{"  Planes 3", "  Skill 2", "  numberOn0 0", "  Class air.P_40B",
                                        "  Fuel 33", "  weapons default"}));

    // The player's flight cannot take an aircraft only the AI flies.
    const std::vector<std::string> before = f.store.misLines.texts();
    const auto refused =
        f.change(FlightListKind::Flyable, 1000, FlightListKind::NonFlyable, "B_17F", ArmyRule::KeepNames);
    EXPECT_EQ(refused.result, AircraftChangeOutcome::Result::Unchanged);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].title, "Player Flight Not Changed");
    EXPECT_EQ(f.store.misLines, before);
}

TEST(AircraftChange, DeclinedQuestionChangesNothing) {
    ChangeFixture f;
    // The group is renamed in the lines and in the group list alike, so that store and lines agree
    // before the change; with this name, the same change as in the first test asks one question.
    RenameFlightGroup(f.store.misLines, "g0100", "xy0100");
    f.store.flights.flyableGroups[*ItemIndex(f.store.flights.flyableGroups, 1001)].text = "xy0100";
    // A full copy of the store, to compare with once the question is declined.
    const EditorStore before = f.store;
    f.answer = false;
    const auto outcome =
        f.change(FlightListKind::Flyable, 1001, FlightListKind::Flyable, "P_40B", ArmyRule::LogicalArmy);
    // Declining gives Declined rather than Unchanged, and no line or list is touched.
    EXPECT_EQ(outcome.result, AircraftChangeOutcome::Result::Declined);
    EXPECT_EQ(f.questions, 1);
    EXPECT_EQ(f.store.misLines, before.misLines);
    EXPECT_EQ(f.store.flights.flyableAircraft, before.flights.flyableAircraft);
    EXPECT_EQ(f.store.flights.flyableGroups, before.flights.flyableGroups);

    // Answered yes, the same change goes through and yields the free generic name usa0102.
    f.answer = true;
    EXPECT_EQ(f.change(FlightListKind::Flyable, 1001, FlightListKind::Flyable, "P_40B", ArmyRule::LogicalArmy)
                  .group,
              "usa0102");
}

TEST(AircraftChange, NoFreeNameKeepsTheOldNameAndTellsTheUser) {
    ChangeFixture f;
    // For the chosen army "XX" no free identifier is found: the flight keeps g0100 while still
    // taking the new aircraft.
    const auto outcome =
        f.change(FlightListKind::Flyable, 1001, FlightListKind::Flyable, "P_40B", ArmyRule::ChosenArmy, "XX");
    ASSERT_EQ(outcome.result, AircraftChangeOutcome::Result::Changed);
    EXPECT_FALSE(outcome.renamed);
    EXPECT_EQ(outcome.group, "g0100");
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].title, "No Squadron Identifier");
    // The group's name line and its section header keep g0100; only the Class line shows the
    // change.
    EXPECT_EQ(f.store.misLines[9], "  g0100");
    EXPECT_EQ(f.store.misLines[13], "[g0100]");
    EXPECT_EQ(f.store.misLines[16], "  Class air.P_40B");
}

}  // namespace
}  // namespace sortiva
