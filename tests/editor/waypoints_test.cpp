// The waypoint rows of the All Flights dialog: what the lists show, which row may stay selected, the
// rebuilt lines and their write-back into the flight's own waypoint lines only.
#include <gtest/gtest.h>

#include "editor/flight_details.h"
#include "editor/waypoints.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

std::vector<WaypointRow> Rows(const std::vector<std::string>& lines) {
    return MakeWaypointRows(lines);
}

// After the kind and two coordinates come altitude and speed. The prefix keeps the indent, kind
// and coordinates, and the suffix keeps whatever follows.
TEST(Waypoints, RowsOfTheLines) {
    const struct {
        const char* line;
        const char* altitude;
        const char* speed;
        const char* prefix;
        const char* suffix;
        bool editable;
    } cases[] = {
        {"  TAKEOFF 10000.0 20000.0 0 0", "TAKEOFF", "0", "  TAKEOFF 10000.0 20000.0", "", false},
        {"  LANDING 10000.0 20000.0 0 0", "LANDING", "0", "  LANDING 10000.0 20000.0", "", false},
        {"  NORMFLY 15000.0 25000.0 1500.00 350.00", "1500", "350", "  NORMFLY 15000.0 25000.0", "", true},
        {"  NORMFLY 15100.0 25100.0 500.5 350.0 usa0100 0", "500.5", "350", "  NORMFLY 15100.0 25100.0",
         "usa0100 0", true},
        {"  GATTACK 1.0 2.0 800.00 300.00   &0", "800", "300", "  GATTACK 1.0 2.0", "&0", true},
        {"  NORMFLY 1.0 2.0 800.00", "0", "0", "  NORMFLY 1.0 2.0", "", false},
    };
    // TAKEOFF and LANDING show their kind as the altitude and cannot be edited. Numbers lose
    // trailing zeros ("1500.00" gives "1500", while "500.5" stays). A line missing its speed gives
    // "0" and "0" and cannot be edited. Blanks before the suffix are dropped.
    for (const auto& c : cases) {
        const WaypointRow row = MakeWaypointRow(c.line);
        EXPECT_EQ(row.altitude, c.altitude) << c.line;
        EXPECT_EQ(row.speed, c.speed) << c.line;
        EXPECT_EQ(row.prefix, c.prefix) << c.line;
        EXPECT_EQ(row.suffix, c.suffix) << c.line;
        EXPECT_EQ(IsEditableWaypoint(row), c.editable) << c.line;
    }
}

// Only flying waypoints have a stats text and colour.
TEST(Waypoints, KindShownInTheStatsLabel) {
    testing::TestApp test;
    const struct {
        const char* line;
        const char* text;
        ui::Colour colour;
    } cases[] = {
        {"  NORMFLY 1.0 2.0 500.00 300.00 &0", "Normal Flight", ui::colours::white},
        {"  NORMFLY 1.0 2.0 500.00 300.00", "Normal Flight", ui::colours::white},
        {"  NORMFLY 1.0 2.0 500.00 300.00 usa0100 1", "Attack Enemy!", ui::colours::red},
        {"  NORMFLY 1.0 2.0 500.00 300.00 usa0100 1 &0", "Normal Flight", ui::colours::white},
        {"  GATTACK 1.0 2.0 500.00 300.00 0_Chief 0", "Ground Attack!", ui::colours::red},
    };
    // A NORMFLY that names a group reads "Attack Enemy!" in red, but with "&0" after it reads as
    // normal flight. GATTACK reads "Ground Attack!" in red.
    for (const auto& c : cases) {
        const auto stats = WaypointStatsOf(MakeWaypointRow(c.line));
        ASSERT_TRUE(stats) << c.line;
        EXPECT_EQ(stats->text, c.text) << c.line;
        EXPECT_EQ(stats->colour, c.colour) << c.line;
    }
    // TAKEOFF and LANDING give no stats at all.
    EXPECT_FALSE(WaypointStatsOf(MakeWaypointRow("  TAKEOFF 1.0 2.0 0 0")));
    EXPECT_FALSE(WaypointStatsOf(MakeWaypointRow("  LANDING 1.0 2.0 0 0")));
}

TEST(Waypoints, SelectionSettlesOnAnEditableRow) {
    const auto flight =
        Rows({"  TAKEOFF 1 2 0 0", "  NORMFLY 1 2 500 300", "  NORMFLY 1 2 600 300", "  LANDING 1 2 0 0"});
    // A take-off at index 0 moves forward to the first editable row, 1. A landing at index 3 moves
    // back to the last editable row, 2.
    EXPECT_EQ(SettleWaypointSelection(flight, 0), 1);
    EXPECT_EQ(SettleWaypointSelection(flight, 2), 2);
    EXPECT_EQ(SettleWaypointSelection(flight, 3), 2);
    EXPECT_EQ(SettleWaypointSelection(Rows({"  TAKEOFF 1 2 0 0"}), 0), 0);
    // A take-off followed only by a landing rests on the take-off; a landing alone stays.
    EXPECT_EQ(SettleWaypointSelection(Rows({"  TAKEOFF 1 2 0 0", "  LANDING 1 2 0 0"}), 1), 0);
    EXPECT_EQ(SettleWaypointSelection(Rows({"  LANDING 1 2 0 0"}), 0), 0);
    // An empty row list has nothing to select, so the result is -1.
    EXPECT_EQ(SettleWaypointSelection({}, 0), -1);
}

TEST(Waypoints, RebuiltLinesKeepTheirParts) {
    const WaypointRow row = MakeWaypointRow("  NORMFLY 15000.0 25000.0 500.00 300.00 &0");
    // "1200" is written with two decimals as "1200.00". The prefix and the "&0" suffix are kept,
    // joined by blanks.
    EXPECT_EQ(RebuildWaypointLine(row, "1200", "300"), "  NORMFLY 15000.0 25000.0 1200.00 300.00 &0");
    // A value with decimals stays as it is; a waypoint without further fields ends with a blank.
    const WaypointRow bare = MakeWaypointRow("  NORMFLY 1.0 2.0 500.5 300.25");
    EXPECT_EQ(RebuildWaypointLine(bare, bare.altitude, bare.speed), "  NORMFLY 1.0 2.0 500.5 300.25 ");
    // Blanks around " 700 " are trimmed, and whole numbers get two decimals: "700.00" and "90.00".
    EXPECT_EQ(RebuildWaypointLine(bare, " 700 ", "90"), "  NORMFLY 1.0 2.0 700.00 90.00 ");
}

// Only the changed row's line in [g0100_Way] is replaced. The comment line and the other group's
// sections are untouched.
TEST(Waypoints, WriteBackReplacesOnlyTheRowsOwnLines) {
    core::TextLines lines{
        "[g0100]",
        "  Planes 1",
        "[g0100_Way]",
        "  TAKEOFF 1.0 2.0 0 0",
        "  ; a note",
        "  NORMFLY 3.0 4.0 500.00 300.00 &0",
        "  LANDING 1.0 2.0 0 0",
        "[usa0100]",
        "  Planes 1",
        "[usa0100_Way]",
        "  NORMFLY 5.0 6.0 700.00 400.00",
    };
    const std::vector<std::string> before = lines.texts();
    // The section has four lines but gives three rows, so the "; a note" line is not a waypoint.
    std::vector<WaypointRow> rows = MakeWaypointRows(ReadFlightDetails(lines, "g0100").waypoints);
    ASSERT_EQ(rows.size(), 3u);
    rows[1].line = RebuildWaypointLine(rows[1], "1200", "310");
    ASSERT_TRUE(WriteGroupWaypoints(lines, "g0100", rows));
    std::vector<std::string> expected = before;
    // Index 5 is the NORMFLY line in the section's line order, with the note at index 4 left
    // between the rows.
    expected[5] = "  NORMFLY 3.0 4.0 1200.00 310.00 &0";
    EXPECT_EQ(lines, expected);

    // Rows that no longer match the flight's lines write nothing.
    rows.pop_back();
    // Two rows against three waypoint lines do not match, so the result is false and nothing
    // changes.
    EXPECT_FALSE(WriteGroupWaypoints(lines, "g0100", rows));
    EXPECT_EQ(lines, expected);
}

TEST(Waypoints, WaypointSectionElsewhereIsNeitherReadNorWritten) {
    core::TextLines lines{
        "[g0100]",   "  Planes 2", "  Fuel 33",   "  Skill 3",
        "[usa0100]", "  Planes 1", "[g0100_Way]", "  NORMFLY 3.0 4.0 500.00 300.00"};
    // The details are read from the group's own section only. The stored "Fuel 33" comes back as
    // "35%", an entry of the fuel list.
    const FlightDetails details = ReadFlightDetails(lines, "g0100");
    EXPECT_EQ(details.planes, std::vector<std::string>{"2"});
    EXPECT_EQ(details.fuel, std::vector<std::string>{"35%"});
    EXPECT_EQ(details.skill, std::vector<int>{3});
    // A [g0100_Way] section that follows another group's section is not taken as this group's
    // waypoints. Writing to it fails and changes nothing.
    EXPECT_TRUE(details.waypoints.empty());
    const core::TextLines before = lines;
    EXPECT_FALSE(WriteGroupWaypoints(lines, "g0100", MakeWaypointRows({"  NORMFLY 3.0 4.0 900.00 300.00"})));
    EXPECT_EQ(lines, before);
}

}  // namespace
}  // namespace sortiva
