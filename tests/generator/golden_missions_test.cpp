// Whole quick missions written by Create Mission, compared byte for byte with the reviewed missions of
// tests/golden.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <iterator>

#include "catalogues/loadout_lists.h"
#include "core/text_file.h"
#include "support/mission_file_check.h"
#include "support/golden_missions.h"
#include "support/mission_program.h"

namespace sortiva {
namespace {

using testing::MissionProgram;

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Golden(const char* name) {
    return FileBytes(std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/golden" / name);
}

std::vector<std::string> LoadoutsOf(std::string_view classCode) {
    ui::TextList list{"loadouts"};
    PopulateLoadoutList(list, std::string(classCode));
    return testing::Entries(list);
}

// Runs Create Mission and compares the written mission with the golden one: line by line first, so that
// a difference shows where it is, then every byte.
void ExpectCreatedMission(MissionProgram& program, const char* golden) {
    program.window().imgCreate.userClick();
    for (const auto& message : program.test.platform().messages())
        ADD_FAILURE() << golden << ": " << message.request.title << " / " << message.request.text;
    const std::string written = FileBytes(program.missionFile());
    const std::string expected = Golden(golden);
    if (written != expected) {
        // Kept for review beside the test's other files.
        const auto kept = std::filesystem::path(::testing::TempDir()) / golden;
        std::ofstream(kept, std::ios::binary) << written;
        ADD_FAILURE() << golden << ": the mission written is kept in " << kept;
    }
    ASSERT_FALSE(expected.empty()) << golden;
    EXPECT_EQ(core::splitLines(written), core::splitLines(expected));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(testing::MissionFileFaults(core::splitLines(expected), LoadoutsOf), std::vector<std::string>{})
        << golden;
}

// A reviewed mission: how its choices are laid out, and the armies they leave in the army lists.
struct GoldenCase {
    const char* golden;
    std::function<void(MissionProgram&)> layOut;
    const char* playerArmy;
    const char* aiArmy;
    // The program's settings file, when the mission needs other settings than the sample's.
    const char* settings = nullptr;
};


void PrintTo(const GoldenCase& golden, std::ostream* out) {
    *out << golden.golden;
}

std::function<void(MissionProgram&)> Stationary(testing::StationaryMission mission) {
    return [mission](MissionProgram& program) { testing::LayOutStationaryMission(program, mission); };
}

using testing::AirbaseObjects;
using testing::AttackPointObjects;

// Every airbase box of a column ticked, guns of the light class.
constexpr AirbaseObjects everyBox{.antiAircraft = true, .searchLights = true, .camera = true};

const GoldenCase goldenCases[] = {
    // Union Waypoints on Crimea, head to head.
    {"union_crimea.mis", testing::LayOutUnionMissionOnCrimea, "Germany", "USA"},
    {"individual_kiev.mis", testing::LayOutIndividualMissionOnKiev, "Germany", "Russia"},
    // Take-off and landing at the right bases: one base for both sides, two bases with their owners, and
    // a carrier.
    {"union_wake_island.mis", testing::LayOutUnionMissionOnWakeIsland, "Japan", "USA"},
    {"individual_okinawa.mis", testing::LayOutIndividualMissionOnOkinawa, "USA", "Japan"},
    {"union_midway_carrier.mis", testing::LayOutUnionMissionFromCarrierOnMidway, "Japan", "USA"},

    // All four groups of both sides. Union Waypoints: head to head beside a lead route whose offsets are
    // 80 and 60 metres, the player meeting the AI's altitude; enemy behind with the advanced heights above
    // the lead and the seaplanes' water points.
    {"groups_union_smolensk.mis", testing::LayOutUnionGroupsOnSmolensk, "Germany", "Russia"},
    {"groups_union_pacific_enemy_behind.mis", testing::LayOutUnionGroupsOnPacificEnemyBehind, "USA", "Japan"},
    // Individual Waypoints: each side's vehicle attack, with one group excluded from it.
    {"groups_individual_crimea_vehicles.mis", testing::LayOutIndividualGroupsOnCrimeaAttackingVehicles, "USA",
     "Germany"},
    {"groups_individual_kuban_ai_vehicles.mis", testing::LayOutIndividualGroupsOnKubanAIAttackingVehicles,
     "Germany", "Russia"},

    // Populated airbases, one map of each family of airbase tables, each with other nations and boxes.
    // Pacific: the Japanese and the Russian truck sets, which put the other sets' trucks at the same
    // places in another order; the Union mode writes planes and trucks only, whatever the boxes say;
    // anchored ships without a suffix; both cameras.
    {"airbases_pacific.mis",
     Stationary({.map = "Pacific",
                 .playerPlane = "A6M2_21",
                 .aiPlane = "YAK_3",
                 .populateAirbases = true,
                 .anchoredShipping = true,
                 .axisBase = everyBox,
                 .alliedBase = everyBox}),
     "Japan", "Russia"},
    // Ardennes by night: both sides' attack-point defences (the forced attack's flak target at the
    // player's bomb point, searchlights, the player's light and the AI's heavy guns); every airbase box,
    // so both sirens, all six guns (the Allied gun 281 with its further field) and the searchlights.
    {"airbases_ardennes_night.mis",
     Stationary({.map = "Ardennes Summer",
                 .individual = true,
                 .hour = "22",
                 .playerPlane = "BF_109G6",
                 .aiPlane = "P_51D20NA",
                 .populateAirbases = true,
                 .axisBase = everyBox,
                 .alliedBase = everyBox,
                 .player = {.bombPoint = true, .searchLights = true, .antiAircraft = true},
                 .ai = {.searchLights = true, .antiAircraft = true, .heavy = true},
                 .forceGroundAttack = true}),
     "Germany", "USA"},
    // Berlin by day: the searchlight boxes place no light at the attack points, the guns stand; heavy
    // Axis guns 2 and 5 only; Italian and British planes.
    {"airbases_berlin_day.mis",
     Stationary({.map = "Berlin",
                 .individual = true,
                 .hour = "12",
                 .playerPlane = "MC_202_3",
                 .aiPlane = "SPITFIRE9C",
                 .populateAirbases = true,
                 .axisBase = {.antiAircraft = true, .heavy = true, .guns = "25"},
                 .alliedBase = {.searchLights = true},
                 .player = {.searchLights = true, .antiAircraft = true},
                 .ai = {.searchLights = true, .antiAircraft = true, .heavy = true}}),
     "Italy", "Great Britain"},
    // Crimea at three in the morning with the AI's bomb point: the AI's searchlights stand, the
    // player's do not; Romanian and American planes; the values with three decimals; anchored ships.
    {"airbases_crimea_early.mis",
     Stationary({.map = "Crimea",
                 .individual = true,
                 .hour = "03",
                 .playerPlane = "IAR_80",
                 .aiPlane = "P_51D20NA",
                 .populateAirbases = true,
                 .anchoredShipping = true,
                 .axisBase = {.antiAircraft = true, .heavy = true, .guns = "12"},
                 .alliedBase = {.antiAircraft = true, .guns = "16"},
                 .player = {.searchLights = true},
                 .ai = {.bombPoint = true, .searchLights = true}}),
     "Romania", "USA"},
    // Gulf of Finland: the French classes in the other order of this table and Kuban's.
    {"airbases_gulf_of_finland.mis",
     Stationary({.map = "Gulf of Finland",
                 .playerPlane = "BF_109G6",
                 .aiPlane = "MS410",
                 .populateAirbases = true,
                 .anchoredShipping = true}),
     "Germany", "France"},
    // Kuban: group B of the Axis planes begins at 100 and ends at 10; the Allied groups B and C meet at
    // 230 and 231; New Zealand planes.
    {"airbases_kuban.mis",
     Stationary({.map = "Kuban",
                 .playerPlane = "BF_109G6",
                 .aiPlane = "P_40M",
                 .aiArmy = "RNZAF",
                 .populateAirbases = true,
                 .anchoredShipping = true,
                 .alliedBase = {.searchLights = true, .camera = true}}),
     "Germany", "RNZAF"},
    // Moscow: the Russian trucks in the Moscow order, ending with 255, 254, 256.
    {"airbases_moscow_winter.mis",
     Stationary({.map = "Moscow Winter",
                 .playerPlane = "YAK_3",
                 .aiPlane = "G50",
                 .populateAirbases = true,
                 .axisBase = {.camera = true}}),
     "Russia", "Italy"},
    // A Brit Base map: the Normandy Axis base and the Brit Base's own Allied base with its scattered
    // planes; siren 320 beside the Normandy Allied base; Australian planes; the Normandy Axis anchorage
    // and the Brit Base's own.
    {"airbases_normandy_brit_base.mis",
     Stationary({.map = "Normandy March (Brit Base)",
                 .individual = true,
                 .playerPlane = "P_40M",
                 .playerArmy = "RAAF",
                 .aiPlane = "FW_190A8",
                 .populateAirbases = true,
                 .anchoredShipping = true,
                 .axisBase = {.camera = true},
                 .alliedBase = {.camera = true},
                 .player = {.bombPoint = true}}),
     "RAAF", "Germany"},
    {"airbases_concentric_islands.mis",
     Stationary({.map = "Online Concentric Islands",
                 .playerPlane = "P_51D20NA",
                 .aiPlane = "IAR_80",
                 .populateAirbases = true,
                 .anchoredShipping = true}),
     "USA", "Romania"},
    {"airbases_online3.mis",
     Stationary({.map = "Online 3",
                 .playerPlane = "A6M2_21",
                 .aiPlane = "SPITFIRE9C",
                 .populateAirbases = true,
                 .anchoredShipping = true,
                 .axisBase = {.camera = true},
                 .alliedBase = {.camera = true}}),
     "Japan", "Great Britain"},
    // Stalingrad: the blue camera beside the Axis base.
    {"airbases_stalingrad_summer.mis",
     Stationary({.map = "Stalingrad Summer",
                 .playerPlane = "BF_109G6",
                 .aiPlane = "YAK_3",
                 .populateAirbases = true,
                 .axisBase = {.camera = true}}),
     "Germany", "Russia"},
    // Smolensk: heavy Allied gun 3 alone.
    {"airbases_smolensk.mis",
     Stationary({.map = "Smolensk",
                 .individual = true,
                 .playerPlane = "CR_42",
                 .aiPlane = "P_51D20NA",
                 .populateAirbases = true,
                 .alliedBase = {.antiAircraft = true, .heavy = true, .guns = "3"}}),
     "Italy", "USA"},
    // Desert: 23 planes a side (no Axis group A, no Allied group C); heavy guns of both sides.
    {"airbases_desert.mis",
     Stationary({.map = "Desert",
                 .individual = true,
                 .playerPlane = "SPITFIRE9C",
                 .aiPlane = "BF_109G6",
                 .populateAirbases = true,
                 .axisBase = {.antiAircraft = true, .heavy = true, .guns = "4", .camera = true},
                 .alliedBase = {.antiAircraft = true, .heavy = true, .guns = "4"}}),
     "Great Britain", "Germany"},

    // Anchored shipping on the maps whose bases change sides, whose airbases are not populated: the group
    // of Wake Island's one base follows its Axis owner; each of New Guinea's two bases has its group, with
    // the army of its owner.
    {"shipping_wake_island_axis.mis",
     Stationary({.map = "Wake Island",
                 .playerPlane = "F4F3",
                 .aiPlane = "A6M2_21",
                 .anchoredShipping = true,
                 .base1Owner = "Axis",
                 .landAtBases = true}),
     "USA", "Japan"},
    // The Pacific bases that change sides, each for the side that owns it. Wake Island held by the
    // Americans with every box of their column and a bomb point 2: 21 planes, 19 trucks, 6 light guns, the
    // siren and 4 searchlights.
    {"airbases_wake_island_allied.mis",
     Stationary({.map = "Wake Island",
                 .individual = true,
                 .playerPlane = "F4F3",
                 .aiPlane = "A6M2_21",
                 .populateAirbases = true,
                 .alliedBase = everyBox,
                 .player = {.bombPoint = true},
                 .base1Owner = "Allied",
                 .landAtBases = true}),
     "USA", "Japan"},
    // Wake Island held by the Japanese with the plane list "Ace Expansion": its classes and the substitute
    // truck set; Union Waypoints stop after the trucks whatever the boxes say.
    {"airbases_wake_island_axis_union.mis",
     Stationary({.map = "Wake Island",
                 .playerPlane = "KI_84_IA",
                 .aiPlane = "P_40E",
                 .populateAirbases = true,
                 .axisBase = everyBox,
                 .base1Owner = "Axis",
                 .landAtBases = true,
                 .planeList = "Ace Expansion"}),
     "Japan", "USA"},
    // Palau held by the Russians: the Soviet truck set with its medical ninth truck; heavy guns 2 and 5
    // and the searchlights, no siren.
    {"airbases_palau_russia.mis",
     Stationary({.map = "Palau",
                 .individual = true,
                 .playerPlane = "P_40E",
                 .playerArmy = "Russia",
                 .aiPlane = "KI_84_IA",
                 .populateAirbases = true,
                 .alliedBase = {.antiAircraft = true, .heavy = true, .guns = "25", .searchLights = true},
                 .base1Owner = "Allied",
                 .landAtBases = true}),
     "Russia", "Japan"},
    // Base 1 of New Guinea held by the Americans, fields 1 to 12 of its options "1" (its traffic flights
    // are still to come), with a bomb point 2: three rows of ten planes, 19 trucks, 6 light guns, the
    // siren and 4 searchlights.
    {"airbases_new_guinea_base1_allied.mis",
     Stationary({.map = "New Guinea",
                 .individual = true,
                 .playerPlane = "F4F3",
                 .aiPlane = "A6M2_21",
                 .populateAirbases = true,
                 .player = {.bombPoint = true},
                 .base1Owner = "Allied",
                 .base2Owner = "Axis",
                 .base1Options = "1|1|1|1|1|1|1|1|1|1|1|1"}),
     "USA", "Japan"},
    // Base 1 of New Guinea held by the Japanese with the plane list "Mods": the Japanese truck set, whose
    // truck 269 stands at "22256.10"; heavy guns 1 and 3 by the base's options.
    {"airbases_new_guinea_base1_axis_mods.mis",
     Stationary({.map = "New Guinea",
                 .individual = true,
                 .playerPlane = "KI_84_IA",
                 .aiPlane = "P_40E",
                 .populateAirbases = true,
                 .base1Owner = "Axis",
                 .base2Owner = "Allied",
                 .planeList = "Mods",
                 .base1Options = "0|0|0|1|0|1|1|0|1|0|0|0"}),
     "Japan", "USA", testing::ModContentSettings},
    {"shipping_new_guinea.mis",
     Stationary({.map = "New Guinea",
                 .playerPlane = "A6M2_21",
                 .aiPlane = "F4F3",
                 .anchoredShipping = true,
                 .base1Owner = "Axis",
                 .base2Owner = "Allied"}),
     "Japan", "USA"},
};

class GoldenMissions : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenMissions, CreateMissionWritesTheReviewedMission) {
    const GoldenCase& golden = GetParam();
    MissionProgram program(golden.settings);
    golden.layOut(program);
    ASSERT_EQ(program.window().cboPlyrArmy.text(), golden.playerArmy);
    ASSERT_EQ(program.window().cboAIArmy.text(), golden.aiArmy);
    ExpectCreatedMission(program, golden.golden);
}

INSTANTIATE_TEST_SUITE_P(Reviewed, GoldenMissions, ::testing::ValuesIn(goldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = info.param.golden;
                             name = name.substr(0, name.find('.'));
                             return name;
                         });

// The Crimea mission meets head to head.
TEST(GoldenMissionChoices, UnionWaypointsOnCrimeaMeetHeadToHead) {
    MissionProgram program;
    testing::LayOutUnionMissionOnCrimea(program);
    EXPECT_EQ(program.window().cboAttackPos.text(), "Head To Head");
}

}  // namespace
}  // namespace sortiva
