// The mission-file checker of the tests finds each fault it names, and passes a sound mission.
#include <gtest/gtest.h>

#include "support/mission_file_check.h"

namespace sortiva {
namespace {

using Lines = std::vector<std::string>;

// Loadout lookup handed to the checker: P_51D20NA also has "2xTank", every other class only
// "default" and "none". So usa0100's "weapons 2xTank" passes, while the same line on g0100
// (FW_190A8) is the "loadout of another aircraft" fault.
std::vector<std::string> Loadouts(std::string_view classCode) {
    if (classCode == "P_51D20NA") return {"default", "2xTank", "none"};
    return {"default", "none"};
}

// A small sound mission: two groups, each with its sections, one attacking a column and one an anchored
// ship; a carrier with its road, a column with its road and a target ship, which has none.
Lines SoundMission() {
    return {"[MAIN]",         "  MAP Crimea/load.ini",         "  player g0100",
            "[Wing]",         "  g0100",                       "  usa0100",
            "[g0100]",        "  Planes 2",                    "  Class air.FW_190A8",
            "  Fuel 60",      "  weapons default",             "[g0100_Way]",
            "  GATTACK 10000 20000 2000 350 20_Chief 2",       "  NORMFLY .5 -25000.25 3000 350 usa0100 0",
            "  LANDING 45928.82 107419.38 0 0",                "[usa0100]",
            "  Planes 3",     "  Class air.P_51D20NA",         "  weapons 2xTank",
            "[usa0100_Way]",  "  GATTACK 20001 30000.5 3000 350 70_Static 0",
            "  LANDING 73633.77 36171.84 0 0 110_Chief 0",     "[Chiefs]",
            "  110_Chief Ships.CV 2 0 1 0",                    "  20_Chief Armor.1-PzVIE 2",
            "  50_Chief Ships.Tral 2",
            // Line 27 on: the roads of the carrier and the column.
            "[110_Chief_Road]", "  73633.77 36171.84 120.00 0 2 5.555555820465088", "  74633.77 37171.84 120.00",
            "[20_Chief_Road]", "  20000 30000 120.00 0 2 5.5556", "  20400 30000 120.00",
            // Line 33 on: both sides' flak targets at their attack points, a plane, a ship and a camera.
            "[NStationary]",
            "  0_Static vehicles.stationary.Stationary$Flak30_20mm 1 34000.25 44000.75 360.00 0.0",
            "  0_Static vehicles.stationary.Stationary$Flak30_20mm 2 -50 300 360.00 0.0",
            "  10_Static vehicles.planes.Plane$BF_109G2 2 36641.80 43551.66 270.00 0.0 ",
            "  70_Static ships.Ship$Tramp 2 12060.26 69625.33 690.00 0.0 0 2 1.0",
            "[StaticCamera]",
            "  15588 15521 30"};
}

// Baseline for the other tests: each of them changes this mission in one place, so a fault it
// finds can only come from that change.
TEST(MissionFileCheck, ASoundMissionHasNoFault) {
    EXPECT_EQ(testing::MissionFileFaults(SoundMission(), Loadouts), Lines{});
}

// The traffic circuits' own fields: the "&0" after a normal flight line's speed, and a bridge of the map
// as a target; nothing else of their kind.
TEST(MissionFileCheck, TheTrafficCircuitsFieldsPassAndTheirLookalikesDoNot) {
    // Each case adds one waypoint line to the otherwise sound mission and states whether the
    // checker must accept it.
    const struct {
        std::string line;
        // True when the checker must return no fault at all.
        bool sound;
    } cases[] = {
        {"  NORMFLY 15862.75 53413.59 1500.00 350.00 &0", true},
        {"  GATTACK 73680.76 94192.63 1800.00 350.00  Bridge150 0", true},
        {"  NORMFLY 15862.75 53413.59 1500.00 350.00 &1", false},
        {"  GATTACK 15862.75 53413.59 1500.00 350.00 &0", false},
        {"  GATTACK 73680.76 94192.63 1800.00 350.00  Bridge 0", false},
        {"  GATTACK 73680.76 94192.63 1800.00 350.00  Bridge15a 0", false},
    };
    // A fresh copy per case, so one inserted line never meets another.
    for (const auto& c : cases) {
        Lines mission = SoundMission();
        mission.insert(mission.begin() + 13, c.line);
        // Only emptiness is compared, so any fault rejects the line; the line is printed when the
        // expectation fails.
        EXPECT_EQ(testing::MissionFileFaults(mission, Loadouts).empty(), c.sound) << c.line;
    }
}

// Each broken mission is the sound one with one change; the fault found names the change.
struct BrokenCase {
    // Label printed with the faults when the expected one is missing.
    const char* what;
    int line;                 // the line of the sound mission replaced (counted from 1), or 0 to append
    std::string replacement;  // "-" removes the line
    // Matched as a prefix, so the tail of the message may carry details.
    std::string fault;        // the start of the fault expected
};

TEST(MissionFileCheck, EachFaultIsFound) {
    const BrokenCase cases[] = {
        {"empty landing line", 15, "", "line 15: empty line in section [g0100_Way]"},
        {"blank line", 10, "   ", "line 10: empty line in section [g0100]"},
        {"header with a blank", 16, "[usa 0100]", "line 16: malformed section header"},
        {"header without its bracket", 23, "[Chiefs", "line 23: malformed section header"},
        {"line before any section", 1, "  MAP Crimea/load.ini", "line 1: line outside any section"},
        {"section repeated", 23, "[g0100]", "line 23: section [g0100] repeated"},
        {"waypoint without a kind", 13, "  10000 20000 2000 350", "line 13: waypoint line without a known kind"},
        {"unknown kind", 13, "  CRUISE 10000 20000 2000 350", "line 13: waypoint line without a known kind"},
        {"waypoint without its speed", 13, "  NORMFLY 10000 20000 2000",
         "line 13: waypoint line without two coordinates"},
        {"landing without its point", 22, "  LANDING  0 0 110_Chief 0",
         "line 22: waypoint line without two coordinates"},
        {"coordinate not a number", 13, "  NORMFLY 10000 y 2000 350",
         "line 13: waypoint line without two coordinates"},
        {"target without its 0", 14, "  NORMFLY .5 -25000.25 3000 350 usa0100",
         "line 14: waypoint line whose target is not a name and 0"},
        {"target group not in the mission", 14, "  NORMFLY .5 -25000.25 3000 350 usa0101 0",
         "line 14: target group usa0101 is not in the wing list"},
        {"carried group not in the mission", 14, "  NORMFLY .5 -25000.25 3000 350 g0120",
         "line 14: target group g0120 is not in the wing list"},
        {"target column not in the mission", 13, "  GATTACK 10000 20000 2000 350 21_Chief 0",
         "line 13: target chief 21_Chief is not in [Chiefs]"},
        {"chief without the index of its unit", 13, "  GATTACK 10000 20000 2000 350 20_Chief x",
         "line 13: waypoint line whose target is not a name and 0"},
        {"target ship not in the mission", 21, "  GATTACK 20001 30000.5 3000 350 310_Static 0",
         "line 21: target static 310_Static is not in [NStationary]"},
        {"flak target of the forced attack not placed", 21, "  GATTACK 20001 30000.5 3000 350 5_Static 0",
         "line 21: target static 5_Static is not in [NStationary]"},
        {"carrier of a landing not in the mission", 24, "  100_Chief Ships.CV 1 0 1 0",
         "line 22: target chief 110_Chief is not in [Chiefs]"},
        {"chief without its road", 26, "  111_Chief Ships.DD 2 0 1 0", "chief 111 has no road section"},
        {"road without its chief", 30, "[21_Chief_Road]", "section [21_Chief_Road] belongs to no chief"},
        {"chief without its class", 25, "  20_Chief 2", "line 25: chief without its id, class and army"},
        {"chief of no army", 25, "  20_Chief Armor.1-PzVIE 0",
         "line 25: chief without its id, class and army"},
        {"chief standing twice", 26, "  20_Chief Armor.1-PzVIE 2", "line 26: chief 20 stands twice"},
        {"listed group without its section", 5, "  g0101", "group g0101 of the wing list has no section"},
        {"group without its waypoint section", 20, "[usa0100_Path]",
         "group usa0100 of the wing list has no waypoint section"},
        {"waypoint section of no listed group", 6, "-", "section [usa0100] belongs to no group"},
        {"group listed twice", 6, "  g0100", "line 6: group g0100 listed twice"},
        {"group without its class", 9, "  Fuel 100", "group g0100 names no aircraft class"},
        {"group without its loadout", 11, "  Skill 1", "group g0100 names no loadout"},
        {"loadout of another aircraft", 11, "  weapons 2xTank",
         "group g0100: loadout \"2xTank\" is not one of FW_190A8's"},
        {"static object without its id", 36, "  Static vehicles.planes.Plane$BF_109G2 2 36641.80 43551.66 270.00 0.0 ",
         "line 36: static object without its id"},
        {"static object without its class", 36, "  10_Static 2 36641.80 43551.66 270.00 0.0 ",
         "line 36: static object without its id"},
        {"static object of no army", 37, "  70_Static ships.Ship$Tramp 0 12060.26 69625.33 690.00 0.0",
         "line 37: static object without its id"},
        {"static object without its heading", 36, "  10_Static vehicles.planes.Plane$BF_109G2 2 36641.80 43551.66",
         "line 36: static object without its id"},
        {"two objects of one id", 37, "  10_Static ships.Ship$Tramp 2 12060.26 69625.33 690.00 0.0",
         "line 37: static object 10 placed again"},
        {"a third defence of one id", 36, "  0_Static vehicles.stationary.Stationary$Flak30_20mm 2 0 0 360.00 0.0",
         "line 36: static object 0 placed again"},
        {"camera with a fraction", 39, "  15588.5 15521 30", "line 39: camera line without its place"},
        {"camera without its height", 39, "  15588 15521", "line 39: camera line without its place"},
    };
    // Each case starts again from the sound mission, so changes never accumulate.
    for (const BrokenCase& c : cases) {
        Lines mission = SoundMission();
        // Case lines count from 1, hence the -1 when indexing the vector.
        if (c.line == 0)
            mission.push_back(c.replacement);
        else if (c.replacement == "-")
            mission.erase(mission.begin() + c.line - 1);
        else
            mission[c.line - 1] = c.replacement;
        // All faults of the broken mission are collected; a single change may cause several.
        const Lines faults = testing::MissionFileFaults(mission, Loadouts);
        bool found = false;
        // It is enough that one fault starts with the expected text; other faults caused by the
        // same change are tolerated.
        for (const std::string& fault : faults)
            found = found || fault.starts_with(c.fault);
        // On failure the full fault list is printed, showing what the checker reported instead.
        EXPECT_TRUE(found) << c.what << ": " << ::testing::PrintToString(faults);
    }
}

// The section of group g0100 (lines 7 to 11 of the sound mission) with these lines between its header and
// its Fuel line; the faults found.
std::vector<std::string> FaultsWithGroupLines(const Lines& groupLines) {
    Lines mission = SoundMission();
    mission.erase(mission.begin() + 7, mission.begin() + 9);
    mission.insert(mission.begin() + 7, groupLines.begin(), groupLines.end());
    // Every line after the insertion shifts by the size of groupLines minus two, which the later
    // line numbers of the mission absorb.
    return testing::MissionFileFaults(mission, Loadouts);
}

// A skin or numberOn line is accepted only between a group's Skill and Class lines, once per plane
// 0 to 3, with a file name, and numberOn must be 0.
TEST(MissionFileCheck, SkinAndMarkingsLinesStandBetweenTheGroupsSkillAndClassLines) {
    struct Case {
        const char* what;
        Lines group;
        std::string fault;  // the start of the one fault expected, empty for none
    };
    const Case cases[] = {
        {"sound", {"  Planes 4", "  Skill 1", "  skin0 a.bmp", "  skin3 RAF Desert.bmp", "  numberOn1 0 ",
                   "  Class air.FW_190A8"}, ""},
        {"before Skill", {"  Planes 2", "  skin0 a.bmp", "  Skill 1", "  Class air.FW_190A8"},
         "line 9: skin line \"  skin0 a.bmp\" not between the Skill and Class lines of g0100"},
        {"after Class", {"  Planes 2", "  Skill 1", "  Class air.FW_190A8", "  numberOn0 0 "},
         "line 11: numberOn line \"  numberOn0 0 \" not between"},
        {"a plane's skin twice", {"  Planes 2", "  Skill 1", "  skin1 a.bmp", "  skin1 b.bmp", "  Class air.FW_190A8"},
         "line 11: skin line \"  skin1 b.bmp\" repeats plane 1 of g0100"},
        {"no plane 0 to 3", {"  Planes 2", "  Skill 1", "  skin4 a.bmp", "  Class air.FW_190A8"},
         "line 10: skin line \"  skin4 a.bmp\" names no plane 0 to 3"},
        {"no file", {"  Planes 2", "  Skill 1", "  skin2", "  Class air.FW_190A8"}, "line 10: skin line \"  skin2\" names no file"},
        {"markings not off", {"  Planes 2", "  Skill 1", "  numberOn2 1", "  Class air.FW_190A8"},
         "line 10: numberOn line \"  numberOn2 1\" is not \"0\""},
    };
    // A case either expects no fault at all or exactly one fault with a known prefix.
    for (const Case& c : cases) {
        const std::vector<std::string> faults = FaultsWithGroupLines(c.group);
        if (c.fault.empty()) {
            EXPECT_EQ(faults, Lines{}) << c.what;
            continue;
        }
        // Exactly one fault is required, so a misplaced skin line must not also trip any other
        // rule. ASSERT stops the whole test at the first case that breaks this.
        ASSERT_EQ(faults.size(), 1u) << c.what;
        // Prefix match; messages such as "not between" may continue with the group's name.
        EXPECT_TRUE(faults[0].starts_with(c.fault)) << c.what << ": " << faults[0];
    }

    // Outside a group's section a skin line has no place.
    Lines mission = SoundMission();
    mission.insert(mission.begin() + 2, "  skin0 a.bmp");
    const std::vector<std::string> faults = testing::MissionFileFaults(mission, Loadouts);
    // The stray line must yield one fault only, naming the section it sits in.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].starts_with("line 3: skin line \"  skin0 a.bmp\" outside a group, in [MAIN]")) << faults[0];
}

}  // namespace
}  // namespace sortiva
