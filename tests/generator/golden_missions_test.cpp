// Whole quick missions written by Create Mission, compared byte for byte with the reviewed missions of
// tests/golden.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <iterator>

#include "core/text_file.h"
#include "generator/mission/unavailable_choices.h"
#include "shell/maps.h"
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
    EXPECT_EQ(testing::MissionFileFaults(core::splitLines(expected), testing::CatalogueLoadouts),
              std::vector<std::string>{})
        << golden;
}

// A reviewed mission: how its choices are laid out, and the armies they leave in the army lists. A mission
// with a choice whose part is still to come names that choice: Create Mission refuses it.
struct GoldenCase {
    const char* golden;
    std::function<void(MissionProgram&)> layOut;
    const char* playerArmy;
    const char* aiArmy;
    // The program's settings file, when the mission needs other settings than the sample's.
    const char* settings = nullptr;
    std::string_view refusedAs = {};
};

// Create Mission refuses the mission with the message of its unavailable choice and writes nothing; the
// assembly still gives the reviewed lines, so that the parts already built stay compared line by line.
void ExpectRefusedUntilBuilt(MissionProgram& program, const GoldenCase& golden) {
    program.window().imgCreate.userClick();
    const UnavailableChoice* choice = ChosenUnavailableChoice(program.window());
    ASSERT_NE(choice, nullptr) << golden.golden;
    EXPECT_EQ(choice->name, golden.refusedAs);
    const UnavailableChoiceMessage message = MessageOf(*choice, CurrentMap());
    const auto& shown = program.test.platform().messages();
    ASSERT_EQ(shown.size(), 1u) << golden.golden;
    EXPECT_EQ(shown[0].request.title, message.title);
    EXPECT_EQ(shown[0].request.text, message.text);
    EXPECT_FALSE(std::filesystem::exists(program.missionFile())) << golden.golden;
    const std::vector<std::string> assembled = program.assemble();
    if (assembled != core::splitLines(Golden(golden.golden))) {
        // Kept for review beside the test's other files.
        const auto kept = std::filesystem::path(::testing::TempDir()) / golden.golden;
        std::ofstream out(kept, std::ios::binary);
        for (const std::string& line : assembled)
            out << line << "\r\n";
        ADD_FAILURE() << golden.golden << ": the assembled mission is kept in " << kept;
    }
}

void PrintTo(const GoldenCase& golden, std::ostream* out) {
    *out << golden.golden;
}

std::function<void(MissionProgram&)> Stationary(testing::StationaryMission mission) {
    return [mission](MissionProgram& program) { testing::LayOutStationaryMission(program, mission); };
}

using testing::AirbaseObjects;
using testing::AttackPointObjects;

// Every airbase box of a column ticked, guns of the light class.
constexpr AirbaseObjects everyBox = testing::everyAirbaseBox;

// Individual Waypoints on a Brit Base map with the player's bomb point and both cameras.
constexpr testing::StationaryMission normandyBritBase{.map = "Normandy March (Brit Base)",
                                                      .individual = true,
                                                      .playerPlane = "P_40M",
                                                      .playerArmy = "RAAF",
                                                      .aiPlane = "FW_190A8",
                                                      .populateAirbases = true,
                                                      .anchoredShipping = true,
                                                      .axisBase = {.camera = true},
                                                      .alliedBase = {.camera = true},
                                                      .player = {.bombPoint = true}};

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
    // The dormant Shipping attack: the sixteen target ships, then the Axis slot 3 emptied.
    {"shipping_crimea.mis", [](MissionProgram& p) { testing::LayOutShippingOnCrimea(p, false); }, "USA", "Germany"},
    {"shipping_crimea_slot3_none.mis", [](MissionProgram& p) { testing::LayOutShippingOnCrimea(p, true); }, "USA",
     "Germany"},
    // Skins and markings chosen in the skins window on groups of both sides, in both modes.
    {"skins_union_smolensk.mis", testing::LayOutUnionGroupsOnSmolenskWithSkins, "Germany", "Russia"},
    {"skins_individual_crimea_vehicles.mis", testing::LayOutIndividualGroupsOnCrimeaWithSkins, "USA", "Germany"},
    {"groups_individual_kuban_ai_vehicles.mis", testing::LayOutIndividualGroupsOnKubanAIAttackingVehicles,
     "Germany", "Russia"},
    // The target columns, their trains and roads: fixed sides with both trains, the Axis attacking with the
    // allied train alone, the owners of a map whose bases change sides, and a map with a British base.
    {"vehicles_berlin.mis", testing::LayOutVehicleAttackOnBerlin, "USA", "Germany"},
    {"vehicles_stalingrad_winter.mis", testing::LayOutVehicleAttackOnStalingradWinter, "Germany", "Russia"},
    {"vehicles_okinawa_base1_axis.mis", testing::LayOutVehicleAttackOnOkinawaWithBase1Axis, "USA", "Japan"},
    {"vehicles_normandy_brit_base.mis", testing::LayOutVehicleAttackOnNormandyBritBase, "Great Britain",
     "Germany"},
    // The first maps of the 1946 family: Burma with the Americans attacking, Norway Winter with the Germans.
    {"vehicles_burma.mis", testing::LayOutVehicleAttackOnBurma, "USA", "Japan"},
    {"vehicles_norway.mis", testing::LayOutVehicleAttackOnNorwayWinter, "Germany", "USA"},
    {"vehicles_mto.mis", testing::LayOutVehicleAttackOnMTO, "Germany", "USA"},
    // Darwin, whose only table is the allied one: the Axis attacks the four allied columns.
    {"vehicles_darwin.mis", testing::LayOutVehicleAttackOnDarwin, "Japan", "USA"},
    // Murmansk, the same roads on both seasons' maps, and Manchuria with the Japanese attacking.
    {"vehicles_murmansk_winter.mis",
     [](MissionProgram& p) { testing::LayOutVehicleAttackOnMurmansk(p, "Murmansk Winter"); }, "Russia", "Germany"},
    {"vehicles_murmansk_summer.mis",
     [](MissionProgram& p) { testing::LayOutVehicleAttackOnMurmansk(p, "Murmansk Summer"); }, "Russia", "Germany"},
    {"vehicles_manchuria.mis", testing::LayOutVehicleAttackOnManchuria, "Japan", "Russia"},
    // Singapore: the Americans attack the Japanese columns, whose roads come before the allied ones.
    {"vehicles_singapore.mis", testing::LayOutVehicleAttackOnSingapore, "USA", "Japan"},
    {"vehicles_bessarabia.mis", testing::LayOutVehicleAttackOnBessarabia, "Russia", "Germany"},
    // Slovakia, the same roads on the winter map and the summer one.
    {"vehicles_slovakia_winter.mis",
     [](MissionProgram& p) { testing::LayOutVehicleAttackOnSlovakia(p, "Slovakia Winter"); }, "Russia", "Germany"},
    {"vehicles_slovakia.mis", [](MissionProgram& p) { testing::LayOutVehicleAttackOnSlovakia(p, "Slovakia"); },
     "Russia", "Germany"},
    // Sardegna, the British attacking the German columns.
    {"vehicles_sardegna.mis", testing::LayOutVehicleAttackOnSardegna, "Great Britain", "Germany"},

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
    // Ardennes by night: both sides' attack-point defences and every airbase box.
    {"airbases_ardennes_night.mis", Stationary(testing::ardennesNightAirbases), "Germany", "USA"},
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
    {"airbases_normandy_brit_base.mis", Stationary(normandyBritBase), "RAAF", "Germany"},
    // The same with the player's bomb point moved by the target tweak: the dot dragged to (2030, 4630) of
    // the 500 m square, 250 m east and 150 m south.
    {"tweak_individual_normandy.mis",
     [](MissionProgram& program) {
         testing::LayOutStationaryMission(program, normandyBritBase);
         testing::DragTweakDot(2030, 4630);
     },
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
    // The 1946 maps. Burma with everything on: American and Japanese planes, the Japanese trucks, light
    // guns of both sides, sirens 57 then 320 and the searchlights; numbers without trailing zeros.
    {"airbases_burma.mis",
     Stationary({.map = "Burma",
                 .individual = true,
                 .playerPlane = "P_40E",
                 .aiPlane = "A6M2_21",
                 .populateAirbases = true,
                 .axisBase = everyBox,
                 .alliedBase = everyBox,
                 .player = {.bombPoint = true},
                 .ai = {.bombPoint = true}}),
     "USA", "Japan"},
    // Italy (Fiction) with British planes, whose group B holds two blanks after "_Static", and the first
    // truck set's two blanks; heavy Axis guns, which are the 88 mm gun as on the sister tables, and the
    // Axis searchlights at four places.
    {"airbases_italy_fiction_britain.mis",
     Stationary({.map = "Italy (Fiction)",
                 .individual = true,
                 .playerPlane = "SPITFIRE9C",
                 .aiPlane = "BF_109G6",
                 .populateAirbases = true,
                 .axisBase = {.antiAircraft = true, .heavy = true, .searchLights = true}}),
     "Great Britain", "Germany"},
    // Italy (Fiction) with Russian planes: no country code and the Russian trucks, with one blank after
    // "_Static"; Italian planes on the Axis side.
    {"airbases_italy_fiction_russia.mis",
     Stationary({.map = "Italy (Fiction)",
                 .playerPlane = "YAK_3",
                 .aiPlane = "G50",
                 .populateAirbases = true}),
     "Russia", "Italy"},
    // M.T.O: the Allied group C numbered 234 to 243, truck 266 written last; heavy Allied guns 1 and 4
    // ending at their heading; siren 320 before 57.
    {"airbases_mto.mis",
     Stationary({.map = "M.T.O",
                 .individual = true,
                 .playerPlane = "BF_109G6",
                 .aiPlane = "P_51D20NA",
                 .populateAirbases = true,
                 .alliedBase = {.antiAircraft = true, .heavy = true, .guns = "14", .searchLights = true},
                 .player = {.bombPoint = true}}),
     "Germany", "USA"},
    // Singapore with everything on: American and Japanese planes, the Japanese trucks, light guns facing
    // 540.00 and 555.00, siren 320 at the Allied base before siren 57, searchlights; trucks, sirens and
    // searchlights end at their heading.
    {"airbases_singapore.mis",
     Stationary({.map = "Singapore",
                 .individual = true,
                 .playerPlane = "P_40E",
                 .aiPlane = "A6M2_21",
                 .populateAirbases = true,
                 .axisBase = everyBox,
                 .alliedBase = everyBox,
                 .player = {.bombPoint = true},
                 .ai = {.bombPoint = true}}),
     "USA", "Japan"},
    // Slovakia with Russian and German planes: no country code on either side, the Russian trucks with the
    // GAZ flatbeds, heavy Axis guns 2 and 5 with two blanks after "_Static", the sirens facing 360.00.
    {"airbases_slovakia_russia.mis",
     Stationary({.map = "Slovakia",
                 .individual = true,
                 .playerPlane = "YAK_3",
                 .aiPlane = "BF_109G6",
                 .populateAirbases = true,
                 .axisBase = {.antiAircraft = true, .heavy = true, .guns = "25"},
                 .player = {.bombPoint = true}}),
     "Russia", "Germany"},
    // Desert Online without populated airbases: the buildings section holds the 88 banner houses.
    {"desert_online_banners.mis",
     Stationary({.map = "Desert Online", .playerPlane = "P_40E", .aiPlane = "BF_109G6"}), "USA", "Germany"},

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
    // Base 1 of New Guinea held by the Americans, fields 2 to 12 of its options "1" (its vehicle columns
    // and traffic flights are still to come), with a bomb point 2: three rows of ten planes, 19 trucks, 6 light guns, the
    // siren and 4 searchlights; base 2 held by the Japanese, its options empty: planes, trucks and its
    // siren, written first.
    {"airbases_new_guinea_base1_allied.mis",
     Stationary({.map = "New Guinea",
                 .individual = true,
                 .playerPlane = "F4F3",
                 .aiPlane = "A6M2_21",
                 .populateAirbases = true,
                 .player = {.bombPoint = true},
                 .base1Owner = "Allied",
                 .base2Owner = "Axis",
                 .base1Options = "0|1|1|1|1|1|1|1|1|1|1|1"}),
     "USA", "Japan"},
    // Base 1 of New Guinea held by the Japanese with the plane list "Mods": the Japanese truck set, whose
    // truck 269 stands at "22256.10"; heavy guns 1 and 3 by the base's options. Base 2 held by the
    // Americans follows with its planes and trucks.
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
    // The vehicle columns of both airbases, each on its roads: Crimea with the German and the Russian
    // classes; Online 3 with the Japanese classes and the American list of that map, the Allied section 10
    // as given; Wake Island held by the Japanese, whose one column takes its class by the plane list "All".
    {"airbase_columns_crimea.mis",
     Stationary({.map = "Crimea",
                 .individual = true,
                 .playerPlane = "BF_109G6",
                 .aiPlane = "YAK_3",
                 .populateAirbases = true,
                 .axisBase = {.vehicles = true},
                 .alliedBase = {.vehicles = true}}),
     "Germany", "Russia"},
    {"airbase_columns_online3.mis",
     Stationary({.map = "Online 3",
                 .individual = true,
                 .playerPlane = "P_51D20NA",
                 .aiPlane = "A6M2_21",
                 .populateAirbases = true,
                 .axisBase = {.vehicles = true},
                 .alliedBase = {.vehicles = true}}),
     "USA", "Japan"},
    {"airbase_columns_wake_island.mis",
     Stationary({.map = "Wake Island",
                 .individual = true,
                 .playerPlane = "A6M2_21",
                 .aiPlane = "F4F3",
                 .populateAirbases = true,
                 .axisBase = {.vehicles = true},
                 .base1Owner = "Axis",
                 .landAtBases = true}),
     "Japan", "USA"},
    // M.T.O with both sides' columns: their point lines with one leading blank, the headers at the margin;
    // the German section 0 at 9.5 km/h with four plain lines, sections 2 and 5 at 12.5 and 4 at 8.5.
    {"airbase_columns_mto.mis",
     Stationary({.map = "M.T.O",
                 .individual = true,
                 .playerPlane = "BF_109G6",
                 .aiPlane = "P_51D20NA",
                 .populateAirbases = true,
                 .axisBase = {.vehicles = true},
                 .alliedBase = {.vehicles = true}}),
     "Germany", "USA"},
    // Okinawa, base 1 held by the Japanese and base 2 by the Americans, both with their vehicles: the
    // Japanese chief lines 10 to 15 come first, then the American 0 to 5; the roads of base 1 (its owner's
    // writer first) with its three-decimal y values, then base 2's.
    {"airbase_columns_okinawa.mis",
     Stationary({.map = "Okinawa",
                 .individual = true,
                 .playerPlane = "P_51D20NA",
                 .aiPlane = "A6M2_21",
                 .populateAirbases = true,
                 .base1Owner = "Axis",
                 .base2Owner = "Allied",
                 .base1Options = "1|0|0|0|0|0|0|0|0|0|0|0",
                 .base2Options = "1|0|0|0|0|0|0|0|0|0|0|0"}),
     "USA", "Japan"},
    // Kyushu, both bases American with their vehicles: twelve columns, 180 road lines.
    {"airbase_columns_kyushu.mis",
     Stationary({.map = "Kyushu",
                 .individual = true,
                 .playerPlane = "P_40E",
                 .aiPlane = "KI_84_IA",
                 .populateAirbases = true,
                 .base1Owner = "Allied",
                 .base2Owner = "Allied",
                 .base1Options = "1|0|0|0|0|0|0|0|0|0|0|0",
                 .base2Options = "1|0|0|0|0|0|0|0|0|0|0|0"}),
     "USA", "Japan"},
    // Airbase traffic. Berlin: two Axis flights of the German default aircraft.
    {"traffic_berlin_axis.mis",
     Stationary({.map = "Berlin",
                 .individual = true,
                 .playerPlane = "BF_109G6",
                 .aiPlane = "P_51D20NA",
                 .populateAirbases = true,
                 .axisTraffic = {.flights = "2"}}),
     "Germany", "USA"},
    // Moscow: one flight a side, the Axis bombing its target line, the Russians attacking the bridge.
    {"traffic_moscow.mis",
     Stationary({.map = "Moscow Summer",
                 .individual = true,
                 .playerPlane = "YAK_3",
                 .aiPlane = "BF_109G6",
                 .populateAirbases = true,
                 .axisTraffic = {.flights = "1", .planes = "2"},
                 .alliedTraffic = {.flights = "1", .planes = "3"}}),
     "Russia", "Germany"},
    // Pacific: two Japanese flights, the second starting in the air at its circuit's first point.
    {"traffic_pacific_axis.mis",
     Stationary({.map = "Pacific",
                 .individual = true,
                 .playerPlane = "A6M2_21",
                 .aiPlane = "F4F3",
                 .populateAirbases = true,
                 .axisTraffic = {.flights = "2", .planes = "3"}}),
     "Japan", "USA"},
    // Okinawa: base 2 held by the Japanese with two flights of three A6M2 by its options.
    {"traffic_okinawa_base2.mis",
     Stationary({.map = "Okinawa",
                 .individual = true,
                 .playerPlane = "P_51D20NA",
                 .aiPlane = "A6M2_21",
                 .populateAirbases = true,
                 .base1Owner = "Allied",
                 .base2Owner = "Axis",
                 .base2Options = "0|0|0|0|0|0|0|0|0|0|0|0|1|2|3|A6M2|default|0"}),
     "USA", "Japan"},
    // Slovakia and Sardegna: the Allied second flights with their own take-off and landing lines.
    {"traffic_slovakia_allied.mis",
     Stationary({.map = "Slovakia",
                 .individual = true,
                 .playerPlane = "YAK_3",
                 .aiPlane = "BF_109G6",
                 .populateAirbases = true,
                 .alliedTraffic = {.flights = "2", .planes = "2"}}),
     "Russia", "Germany", testing::ModContentSettings},
    {"traffic_sardegna_allied.mis",
     Stationary({.map = "Sardegna",
                 .individual = true,
                 .playerPlane = "SPITFIRE9C",
                 .aiPlane = "BF_109G6",
                 .populateAirbases = true,
                 .alliedTraffic = {.flights = "2", .planes = "4", .type = "SPITFIRE9C"}}),
     "Great Britain", "Germany", testing::ModContentSettings},
    // Base 2 of New Guinea held by the Japanese under "Pacific Fighters", base 1 by the Americans: base 2
    // first, "KI_84_IB" at its quoted first place; its light guns 1 and 6 and its searchlights by its
    // options, base 1 with none.
    {"airbases_new_guinea_base2_japan.mis",
     Stationary({.map = "New Guinea",
                 .individual = true,
                 .playerPlane = "P_40E",
                 .aiPlane = "KI_84_IA",
                 .populateAirbases = true,
                 .base1Owner = "Allied",
                 .base2Owner = "Axis",
                 .planeList = "Pacific Fighters",
                 .base2Options = "0|0|1|1|1|0|1|0|0|0|0|1"}),
     "USA", "Japan"},
    // Sakishima, both bases held by the Japanese under "All": base 1 then base 2, each with its own
    // classes; base 1's heavy guns 2 and 4 and base 2's searchlights, both sirens by the bomb point.
    {"airbases_sakishima_axis_japan.mis",
     Stationary({.map = "Sakishima",
                 .individual = true,
                 .playerPlane = "KI_84_IA",
                 .aiPlane = "P_40E",
                 .populateAirbases = true,
                 .player = {.bombPoint = true},
                 .base1Owner = "Axis",
                 .base2Owner = "Axis",
                 .planeList = "All",
                 .base1Options = "0|0|0|1|0|1|0|1|0|1|0|0",
                 .base2Options = "0|0|1"}),
     "Japan", "USA", testing::ModContentSettings},
    // Okinawa under "Ace Expansion": base 2 held by the Japanese first (the substitute truck set), then base
    // 1 held by the Americans with every gun light and its searchlights.
    {"airbases_okinawa_ace_expansion.mis",
     Stationary({.map = "Okinawa",
                 .individual = true,
                 .playerPlane = "P_40E",
                 .aiPlane = "KI_84_IA",
                 .populateAirbases = true,
                 .base1Owner = "Allied",
                 .base2Owner = "Axis",
                 .planeList = "Ace Expansion",
                 .base1Options = "0|0|1|1|1|1|1|1|1|1|1|1"}),
     "USA", "Japan"},
    // Kyushu, both bases held by the Americans under Union Waypoints: planes and trucks only, base 1 then
    // base 2, whatever the options say.
    {"airbases_kyushu_allied.mis",
     Stationary({.map = "Kyushu",
                 .playerPlane = "P_40E",
                 .aiPlane = "KI_84_IA",
                 .populateAirbases = true,
                 .base1Owner = "Allied",
                 .base2Owner = "Allied",
                 .base1Options = "0|0|1|1|1|1|1|1|1|1|1|1",
                 .base2Options = "0|0|1|1|1|1|1|1|1|1|1|1"}),
     "USA", "Japan"},
    // The add-on maps. The Slot 1944 with the owners the map sets and every option of both bases: base 2
    // for the Japanese first (group 2 "KI_61_IOTSU", the Japanese trucks with their Soviet ones), then base
    // 1 for the Americans; the Pacific guns of the plane list "All", one siren per base.
    {"airbases_the_slot.mis",
     Stationary({.map = "The Slot 1944",
                 .individual = true,
                 .playerPlane = "F4F3",
                 .aiPlane = "A6M2_21",
                 .populateAirbases = true,
                 .player = {.bombPoint = true},
                 .base1Owner = "Allied",
                 .base2Owner = "Axis",
                 .base1Options = "0|0|1|1|1|1|1|1|1|1|1|1",
                 .base2Options = "0|0|1|1|1|1|1|1|1|1|1|1"}),
     "USA", "Japan", testing::ModContentSettings},
    // Channel - kt, Japan and Russia: the Japanese truck set on its own places, the Russian one, Russian
    // planes without a country code; heavy Axis guns, siren 57 at the Allied base with army 1.
    {"airbases_channel_kt.mis",
     Stationary({.map = "Channel - kt",
                 .individual = true,
                 .playerPlane = "YAK_3",
                 .aiPlane = "A6M2_21",
                 .populateAirbases = true,
                 .axisBase = {.antiAircraft = true, .heavy = true, .searchLights = true},
                 .alliedBase = {.antiAircraft = true, .guns = "25", .searchLights = true},
                 .player = {.bombPoint = true}}),
     "Russia", "Japan", testing::ModContentSettings},
    // Malvinas/Falklands: the fixed classes of each base with the American and the Italian codes; the
    // Allied base's 19 trucks and its heavy guns 1 and 6, both sirens.
    {"airbases_falklands.mis",
     Stationary({.map = "Malvinas/Falklands",
                 .individual = true,
                 .playerPlane = "P_40E",
                 .aiPlane = "G50",
                 .populateAirbases = true,
                 .axisBase = {.searchLights = true},
                 .alliedBase = {.antiAircraft = true, .heavy = true, .guns = "16"},
                 .ai = {.bombPoint = true}}),
     "USA", "Italy", testing::ModContentSettings},
    // Sardegna with everything on: British and German planes, the Allied class 3 first, the Axis heavy
    // guns under 52 to 56 and 51, both sirens and the searchlights.
    {"airbases_sardegna.mis",
     Stationary({.map = "Sardegna",
                 .individual = true,
                 .playerPlane = "SPITFIRE9C",
                 .aiPlane = "BF_109G6",
                 .populateAirbases = true,
                 .axisBase = {.antiAircraft = true, .heavy = true, .searchLights = true},
                 .alliedBase = {.antiAircraft = true, .searchLights = true},
                 .player = {.bombPoint = true},
                 .ai = {.bombPoint = true}}),
     "Great Britain", "Germany", testing::ModContentSettings},
    // Multiple Waypoints: groups 1 and 4 of both sides at each point's own altitudes and speeds; carriers,
    // an attack on the enemy fleet's carrier and seaplanes.
    {"multiple_berlin.mis", testing::LayOutMultipleMissionOnBerlin, "USA", "Germany"},
    // Groups 2 and 3 beside their leads' routes: a vehicle attack, and a level bombing with a moved aim.
    {"multiple_four_groups_new_guinea.mis", testing::LayOutMultipleFourGroupsOnNewGuinea, "USA", "Japan"},
    // The populated airbase of base 2 bombed by the four groups.
    {"multiple_four_groups_new_guinea_airbase.mis", testing::LayOutMultipleFourGroupsBombingTheNewGuineaAirbase,
     "USA", "Japan"},
    {"multiple_four_groups_crimea_bombing.mis", testing::LayOutMultipleFourGroupsBombingOnCrimea, "USA",
     "Germany"},
    {"multiple_pacific_carrier.mis", testing::LayOutMultipleCarrierMissionOnPacific, "USA", "Japan"},
    // Both fleets sailing with escorts in every quarter, abeam and in line, for either side of the player.
    {"fleets_escorts_allied.mis",
     [](MissionProgram& p) { testing::LayOutFleetEscorts(p, {"Okinawa", "USA", "F4F3", "A6M2_21"}); }, "USA",
     "Japan"},
    {"fleets_escorts_axis.mis",
     [](MissionProgram& p) { testing::LayOutFleetEscorts(p, {"New Guinea", "Japan", "A6M2_21", "F4F3"}); },
     "Japan", "USA"},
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
    if (golden.refusedAs.empty())
        ExpectCreatedMission(program, golden.golden);
    else
        ExpectRefusedUntilBuilt(program, golden);
}

INSTANTIATE_TEST_SUITE_P(Reviewed, GoldenMissions, ::testing::ValuesIn(goldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = info.param.golden;
                             name = name.substr(0, name.find('.'));
                             return name;
                         });

// The line store that a plane-count change rebuilds, refused by Create Mission, holds the carried group.
TEST(GoldenMissionChoices, APlaneCountChangeRebuildsTheCarriedGroupOfMultipleWaypoints) {
    MissionProgram program;
    testing::LayOutMultipleCarriedGroupRebuildOnCrimea(program);
    const std::vector<std::string> expected = core::splitLines(Golden("multiple_carried_group_rebuild.mis"));
    const std::vector<std::string> rebuilt = testing::Entries(program.window().lstQuickMisFile);
    if (rebuilt != expected) {
        // Kept for review beside the test's other files.
        std::ofstream kept(std::filesystem::path(::testing::TempDir()) / "multiple_carried_group_rebuild.mis",
                           std::ios::binary);
        for (const std::string& line : rebuilt)
            kept << line << "\r\n";
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(rebuilt, expected);
    EXPECT_EQ(testing::MissionFileFaults(expected, testing::CatalogueLoadouts), std::vector<std::string>{});
}

// The Crimea mission meets head to head.
TEST(GoldenMissionChoices, UnionWaypointsOnCrimeaMeetHeadToHead) {
    MissionProgram program;
    testing::LayOutUnionMissionOnCrimea(program);
    EXPECT_EQ(program.window().cboAttackPos.text(), "Head To Head");
}

}  // namespace
}  // namespace sortiva
