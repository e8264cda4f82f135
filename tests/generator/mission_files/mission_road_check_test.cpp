// The chiefs and roads of the mission-file checker: every kind of chief with its road, and each broken road
// found.
#include <gtest/gtest.h>

#include "support/mission_file_check.h"

namespace sortiva {
namespace {

using Lines = std::vector<std::string>;

// The missions here have no groups, so no loadouts are asked.
Lines Faults(const Lines& mission) {
    return testing::MissionFileFaults(mission, [](std::string_view) { return Lines{}; });
}

// A column with two segments and a pair, a train, a fleet's ship whose road is written from its points (off
// the map's western edge, at 1 km/h), an airbase column of chief 0 with its w values and a value kept as
// stored with the three decimals ".100", and a target ship, which drives no road.
Lines SoundChiefs() {
    return {"[Chiefs]",
            "  0_Chief Vehicles.GermanyCarsColumnA 2",
            "  20_Chief Armor.4-T34 2",
            "  24_Chief Trains.Germany_CivilTrain 2",
            "  50_Chief Ships.Tramp 2",
            "  100_Chief Ships.CV 1 0 1 3",
            "[0_Chief_Road]",
            "  1000.00 2000.00 120.00 2 2 1.6666667461395264",
            "  1100.50 2000.100 120.00",
            "[20_Chief_Road]",                                           // line 10
            "  48644.71 67155.27 120.00 0 5 2.6388890743255615",
            "  48900.00 66900.00 -21.00",
            "  49300.00 66500.00 -21.00",
            "  49700.00 66900.00 20.00",
            "  50100.33 66900.21 120.00 0 3 2.6388890743255615",
            "  51100.00 66900.00 120.00",
            "  51383.01 66221.17 120.00",
            "[24_Chief_Road]",
            "  48700.00 52900.00 20.00 0 3 5.555555820465088",
            "  48900.00 52900.00 20.00",                                 // line 20
            "  49100.00 52900.00 20.00",
            "[100_Chief_Road]",
            "  -41000 52000.25 120.00 0 2 .2778",
            "  42000.5 53000 120.00",
            "[NStationary]"};
}

TEST(MissionRoadCheck, EveryKindOfChiefWithItsRoad) {
    EXPECT_EQ(Faults(SoundChiefs()), Lines{});
}

// A fixed road table stored at the margin (M.T.O's axis roads) is read as the indented ones are.
TEST(MissionRoadCheck, ARoadWhollyAtTheMarginPasses) {
    Lines mission = SoundChiefs();
    for (int line = 11; line <= 17; ++line) mission[std::size_t(line - 1)].erase(0, 2);
    EXPECT_EQ(Faults(mission), Lines{});
}

TEST(MissionRoadCheck, EachBrokenRoadIsFound) {
    const struct {
        const char* what;
        int line;  // replaced (counted from 1); 0 appends
        std::string replacement;
        std::string fault;
    } cases[] = {
        {"a chief without its road", 5, "  21_Chief Armor.4-T34 2", "chief 21 has no road section"},
        {"a road without its chief", 2, "  1_Chief Vehicles.GermanyCarsColumnA 2",
         "section [0_Chief_Road] belongs to no chief of [Chiefs]"},
        {"a chief without its army", 3, "  20_Chief Armor.4-T34", "line 3: chief without its id, class and army"},
        {"a chief of an unknown kind", 3, "  20_Chief Tanks.4-T34 2", "line 3: chief without its id, class and army"},
        {"a chief declared twice", 4, "  20_Chief Armor.4-T34 2", "line 4: chief 20 stands twice"},
        {"a road after the stationary objects", 0, "[24_Chief_Road]", "line 26: road section"},
        {"a road of no number", 18, "[24a_Chief_Road]", "line 18: road section of no chief number"},
        {"a point line with three blanks", 12, "   48900.00 66900.00 -21.00", "line 12: road line without its blanks"},
        {"two blanks between fields", 12, "  48900.00  66900.00 -21.00", "line 12: road line without its blanks"},
        {"a trailing blank", 12, "  48900.00 66900.00 -21.00 ", "line 12: road line without its blanks"},
        {"four fields", 12, "  48900.00 66900.00 -21.00 0", "line 12: road line without its blanks"},
        {"a line at the margin in a road indented by two blanks", 12, "48900.00 66900.00 -21.00",
         "line 12: road of 20_Chief mixes lines with and without leading blanks"},
        {"a negative coordinate", 12, "  -48900.00 66900.00 -21.00", "line 12: road line whose fields"},
        {"three decimals", 12, "  48900.001 66900.00 -21.00", "line 12: road line whose fields"},
        {"a value of another kind", 14, "  49700.00 66900.00 21.00", "line 14: road line whose fields"},
        {"n below 2", 15, "  50100.33 66900.21 120.00 0 1 2.6388890743255615", "line 15: road line whose fields"},
        {"a speed that is no number", 15, "  50100.33 66900.21 120.00 0 3 fast", "line 15: road line whose fields"},
        {"a wrong n", 11, "  48644.71 67155.27 120.00 0 4 2.6388890743255615", "line 11: road of 20_Chief: n 4"},
        {"a road that does not open with a key line", 11, "  48644.71 67155.27 120.00",
         "line 11: road of 20_Chief does not open with a key line"},
        {"a road ending with a key line", 17, "  51383.01 66221.17 120.00 0 2 2.6388890743255615",
         "line 17: road of 20_Chief ends with a key line"},
        {"a road of one point", 9, "[1_Chief_Road]", "line 7: road of 0_Chief has fewer than two point lines"},
        {"a key line without 120.00", 15, "  50100.33 66900.21 20.00 0 3 2.6388890743255615",
         "line 15: road of 20_Chief: 20.00 where 120.00 belongs"},
        {"a column's last line without 120.00", 17, "  51383.01 66221.17 20.00",
         "line 17: road of 20_Chief: 20.00 where 120.00 belongs"},
        {"a train's line with 120.00", 21, "  49100.00 52900.00 120.00", "line 21: road of 24_Chief: a train's point"},
        {"half a pair", 13, "  49300.00 66500.00 20.00", "line 12: road of 20_Chief: -21.00 is not on two"},
        {"a pair on a key line", 12, "  48900.00 66900.00 -21.00 0 4 2.6388890743255615",
         "line 12: road of 20_Chief: -21.00 is not on two"},
        {"two pairs touching", 14, "  49700.00 66900.00 -22.00", "line 14: road of 20_Chief: -22.00 is not on two"},
        {"a fleet's road that ends with a key line", 24, "  42000.5 53000 120.00 0 2 8.5",
         "line 24: road of 100_Chief ends with a key line"},
    };
    for (const auto& c : cases) {
        Lines mission = SoundChiefs();
        if (c.line == 0)
            mission.push_back(c.replacement);
        else
            mission[std::size_t(c.line - 1)] = c.replacement;
        const Lines faults = Faults(mission);
        bool found = false;
        for (const std::string& fault : faults) found = found || fault.starts_with(c.fault);
        EXPECT_TRUE(found) << c.what << ": " << ::testing::PrintToString(faults);
    }
    // A second pair of one value in a road, with lines between them.
    Lines twice = SoundChiefs();
    twice[13] = "  49700.00 66900.00 20.00";
    twice.insert(twice.begin() + 14, {"  49900.00 66900.00 -21.00", "  50000.00 66900.00 -21.00"});
    twice[10] = "  48644.71 67155.27 120.00 0 7 2.6388890743255615";
    const Lines faults = Faults(twice);
    EXPECT_EQ(faults, Lines{"line 15: road of 20_Chief: a second pair -21.00"});
    // The stored roads of some maps keep one leading blank on their point lines, or none.
    for (const std::string blanks : {" ", ""}) {
        Lines indented = SoundChiefs();
        for (std::size_t k = 10; k < 17; ++k) indented[k] = blanks + indented[k].substr(2);
        EXPECT_EQ(Faults(indented), Lines{}) << "'" << blanks << "'";
    }
}

}  // namespace
}  // namespace sortiva
