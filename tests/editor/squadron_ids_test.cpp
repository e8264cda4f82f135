// Squadron identifiers and what a group's name says: the known prefixes and countries, the new name of a
// group that changes its nation (with the collision search and the question), the free generic names,
// the renaming of a group's lines, and the All Flights dialog's title and position caption.
#include <gtest/gtest.h>

#include "editor/flight_messages.h"
#include "editor/flight_titles.h"
#include "editor/squadron_ids.h"
#include "shell/language.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

TEST(SquadronIds, KnownPrefixesAndCountries) {
    testing::TestApp test;
    const struct {
        const char* name;
        bool known;
        const char* country;
    } cases[] = {
        {"g0102", true, "Germany"}, {"USA0101", true, "USA"},
        {"usa0213", true, "USA"},   {"ro0100", true, "Romania"},
        {"r0100", true, "Russia"},  {"RZ_NN13", true, "RNZAF"},
        {"RA_NN00", true, "RAAF"},  {"gb0111", true, "Great Britain"},
        {"xy0100", false, ""},      {"g010", false, ""},
        {"RZ0100", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsKnownSquadronPrefix(c.name), c.known) << c.name;
        EXPECT_EQ(SquadronPrefixToCountry(c.name), c.country) << c.name;
    }
}

TEST(SquadronIds, UnusedGenericNames) {
    testing::TestApp test;
    // 00 and 01 are taken, the second by a group of another squadron number; the prefix is searched exactly.
    EXPECT_EQ(GetUnusedSquadronId("USA", {"usa0100", "usa0201", "USA0102", "g0102"}), "usa0102");
    EXPECT_EQ(GetUnusedSquadronId("RZ", {"RZ_NN00"}), "RZ_NN01");
    EXPECT_FALSE(GetUnusedSquadronId("XX", {}));

    // All fifteen endings taken: no name; 33 is never tried, so a group ending in it takes nothing.
    std::vector<std::string> groups;
    for (const char* ending :
         {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "22", "23", "30", "31"})
        groups.push_back(std::string("g01") + ending);
    groups.push_back("g0133");
    EXPECT_EQ(GetUnusedSquadronId("GER", groups), "g0132");
    groups.push_back("g0232");
    EXPECT_FALSE(GetUnusedSquadronId("GER", groups));
}

TEST(SquadronIds, NewNameOfAGroup) {
    testing::TestApp test;
    const struct {
        const char* nation;
        const char* name;
        std::vector<std::string> groups;
        bool asked;
        bool yes;
        SquadronRename::Outcome outcome;
        const char* newName;
    } cases[] = {
        {"USA", "g0213", {"g0213"}, false, true, SquadronRename::Outcome::Renamed, "usa0113"},
        {"RZ", "r0100", {"r0100"}, false, true, SquadronRename::Outcome::Renamed, "RZ_NN00"},
        {"JA", "RZ_NN12", {"RZ_NN12"}, false, true, SquadronRename::Outcome::Renamed, "ja0112"},
        {"GER", "ro0100", {"ro0100"}, false, true, SquadronRename::Outcome::Renamed, "g0100"},
        {"GER", "USA0101", {"USA0101"}, false, true, SquadronRename::Outcome::Renamed, "g0101"},
        // Its own nation collides with itself: the first free ending.
        {"GER", "g0100", {"g0100"}, false, true, SquadronRename::Outcome::Renamed, "g0101"},
        // Another group already has the name: the first free ending.
        {"USA", "g0213", {"g0213", "usa0113"}, false, true, SquadronRename::Outcome::Renamed, "usa0100"},
        // No known prefix: the question; Yes gives a free generic name, No leaves the flight.
        {"UK", "xy0100", {"xy0100", "gb0100"}, true, true, SquadronRename::Outcome::Renamed, "gb0101"},
        {"UK", "xy0100", {"xy0100"}, true, false, SquadronRename::Outcome::Declined, ""},
        {"UK", "g010", {"g010"}, true, false, SquadronRename::Outcome::Declined, ""},
        // A nation outside the ten: no name, no question.
        {"XX", "g0100", {"g0100"}, false, true, SquadronRename::Outcome::NoName, ""},
    };
    for (const auto& c : cases) {
        int questions = 0;
        const SquadronRename rename =
            NewSquadronName(c.nation, c.name, c.groups, [&](const ui::MessageBoxRequest& q) {
                ++questions;
                EXPECT_EQ(q.title, "Unsupported Squadron Identifier");
                return c.yes;
            });
        EXPECT_EQ(questions, c.asked ? 1 : 0) << c.name << " " << c.nation;
        EXPECT_EQ(rename.outcome, c.outcome) << c.name << " " << c.nation;
        EXPECT_EQ(rename.name, c.newName) << c.name << " " << c.nation;
    }

    // Every ending taken after a Yes: no name.
    std::vector<std::string> full{"xy0100"};
    for (const char* ending :
         {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "22", "23", "30", "31", "32"})
        full.push_back(std::string("i01") + ending);
    EXPECT_EQ(
        NewSquadronName("IT", "xy0100", full, [](const ui::MessageBoxRequest&) { return true; }).outcome,
        SquadronRename::Outcome::NoName);
}

TEST(SquadronIds, QuestionTextHasItsLineBreaks) {
    testing::TestApp test;
    const std::string text = UnsupportedSquadronQuestion().text;
    EXPECT_NE(text.find("associated to it.\r\rSortiva does not"), std::string::npos);
    EXPECT_NE(text.find("nations:\rFrance,"), std::string::npos);
    EXPECT_NE(text.find("America.\r\rDo you wish"), std::string::npos);
}

TEST(SquadronIds, RenameTouchesTheGroupsLinesAndTargetsNamingIt) {
    core::TextLines lines{
        "[Wing]",
        "  g0213",
        "  g0213 ",
        "  G0213",
        "[g0213]",
        "  Planes 2",
        "[g0213_Way]",
        "  NORMFLY 1.0 2.0 500.00 300.00 &0",
        "[usa0100]",
        "  Planes 1",
        "[usa0100_Way]",
        "  NORMFLY 1.0 2.0 500.00 300.00 g0213 1 &0",
        "  NORMFLY 1.0 2.0 500.00 300.00 g02130 1",
        "  GATTACK 1.0 2.0 500.00 300.00 g0213 0",
        "[g0213x]",
    };
    RenameFlightGroup(lines, "g0213", "usa0113");
    const std::vector<std::string> expected{
        "[Wing]",
        "  usa0113",
        "  g0213 ",
        "  G0213",
        "[usa0113]",
        "  Planes 2",
        "[usa0113_Way]",
        "  NORMFLY 1.0 2.0 500.00 300.00 &0",
        "[usa0100]",
        "  Planes 1",
        "[usa0100_Way]",
        "  NORMFLY 1.0 2.0 500.00 300.00 usa0113 1 &0",
        "  NORMFLY 1.0 2.0 500.00 300.00 g02130 1",
        "  GATTACK 1.0 2.0 500.00 300.00 usa0113 0",
        "[g0213x]",
    };
    EXPECT_EQ(lines, expected);
}

TEST(FlightTitles, NumbersTitleAndPositionCaption) {
    testing::TestApp test;
    const struct {
        const char* name;
        const char* squadron;
        const char* group;
    } pairs[] = {{"g0100", "1", "1"}, {"g0102", "1", "3"}, {"RZ_NN13", "2", "4"}, {"g0133", "4", "4"},
                 {"g0104", "", ""},   {"g0140", "", ""},   {"x", "", ""}};
    for (const auto& p : pairs) {
        EXPECT_EQ(GroupSuffixToPlaneC(p.name), p.squadron) << p.name;
        EXPECT_EQ(GroupSuffixToPlaneA(p.name), p.group) << p.name;
    }
    EXPECT_EQ(GetPlayerSlot("g0102", 2), "11");
    EXPECT_EQ(GetPlayerSlot("g0103", 3), "16");
    EXPECT_EQ(GetPlayerSlot("g0100", 0), "1");
    EXPECT_EQ(GetPlayerSlot("g0104", 0), "");
    EXPECT_EQ(GetPlayerSlot("g0101", -1), "");

    EXPECT_EQ(FlightWindowTitle("g0102"), "All Flights : Squadron 1 - Group 3 - (Germany)");
    EXPECT_EQ(FlightWindowTitle("RZ_NN13"), "All Flights : Squadron 2 - Group 4 - (RNZAF)");
    EXPECT_EQ(FlightWindowTitle("RAF_No486SQ101"), "All Flights : Squadron RAF_No486SQ - Group No.02 - ()");
    EXPECT_EQ(FlightWindowTitle("zz99"), "All Flights : Squadron  - Group  - ()");
    EXPECT_EQ(FlightPositionCaption("g0102", 2, true), "Flight Position:  (11)");
    EXPECT_EQ(FlightPositionCaption("g0102", 2, false), "Flight Position:");

    modVar().LanguageIndex = 1;
    modVar().LanguageOffset = 5000;
    EXPECT_EQ(FlightWindowTitle("g0102"), "Tous les Vols : Squadron 1 - Group 3 - (Allemagne)");
}

}  // namespace
}  // namespace sortiva
