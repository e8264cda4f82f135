// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Slovakia and Slovakia Winter: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane slots for Slovakia: 33 entries in three rows, with group A on ids 100–110, group C on
// ids 22–31 and group B on ids 10–21. Each prefix stops right after "Plane$", where the other
// tables carry a class name. Each suffix holds the remaining fields: side 2, x, y, a value shared
// by the whole row, and 0.0. Slots step evenly along a row. In group A, x stays 83713.09 while y
// rises (115818.45 − 115429.60) / 10 = 38.885 per slot. In group C, x rises 354.05 / 9 ≈ 39.34. In
// group B, x falls 29.63 and y rises 25.68 per slot.
constexpr StaticPlaneLine axisSlovakiaPlanes[] = {
    {PlaneGroup::A, "  100_Static vehicles.planes.Plane$", " 2 83713.09 115429.60 180.00 0.0 "},
    {PlaneGroup::A, "  101_Static vehicles.planes.Plane$", " 2 83713.09 115468.49 180.00 0.0 "},
    {PlaneGroup::A, "  102_Static vehicles.planes.Plane$", " 2 83713.09 115507.37 180.00 0.0 "},
    {PlaneGroup::A, "  103_Static vehicles.planes.Plane$", " 2 83713.09 115546.26 180.00 0.0 "},
    {PlaneGroup::A, "  104_Static vehicles.planes.Plane$", " 2 83713.09 115585.14 180.00 0.0 "},
    {PlaneGroup::A, "  105_Static vehicles.planes.Plane$", " 2 83713.09 115624.03 180.00 0.0 "},
    {PlaneGroup::A, "  106_Static vehicles.planes.Plane$", " 2 83713.09 115662.91 180.00 0.0 "},
    {PlaneGroup::A, "  107_Static vehicles.planes.Plane$", " 2 83713.09 115701.80 180.00 0.0 "},
    {PlaneGroup::A, "  108_Static vehicles.planes.Plane$", " 2 83713.09 115740.68 180.00 0.0 "},
    {PlaneGroup::A, "  109_Static vehicles.planes.Plane$", " 2 83713.09 115779.57 180.00 0.0 "},
    {PlaneGroup::A, "  110_Static vehicles.planes.Plane$", " 2 83713.09 115818.45 180.00 0.0 "},
    {PlaneGroup::C, "  22_Static vehicles.planes.Plane$", " 2 82848.35 115461.68 630.00 0.0 "},
    {PlaneGroup::C, "  23_Static vehicles.planes.Plane$", " 2 82887.69 115461.68 630.00 0.0 "},
    {PlaneGroup::C, "  24_Static vehicles.planes.Plane$", " 2 82927.03 115461.68 630.00 0.0 "},
    {PlaneGroup::C, "  25_Static vehicles.planes.Plane$", " 2 82966.37 115461.68 630.00 0.0 "},
    {PlaneGroup::C, "  26_Static vehicles.planes.Plane$", " 2 83005.70 115461.68 630.00 0.0 "},
    {PlaneGroup::C, "  27_Static vehicles.planes.Plane$", " 2 83045.04 115461.68 630.00 0.0 "},
    {PlaneGroup::C, "  28_Static vehicles.planes.Plane$", " 2 83084.38 115461.68 630.00 0.0 "},
    {PlaneGroup::C, "  29_Static vehicles.planes.Plane$", " 2 83123.72 115461.68 630.00 0.0 "},
    {PlaneGroup::C, "  30_Static vehicles.planes.Plane$", " 2 83163.06 115461.68 630.00 0.0 "},
    {PlaneGroup::C, "  31_Static vehicles.planes.Plane$", " 2 83202.40 115461.68 630.00 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 83495.38 116035.64 589.09 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 83465.75 116061.32 589.09 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 83436.11 116087.00 589.09 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 83406.48 116112.68 589.09 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 83376.85 116138.36 589.09 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 83347.21 116164.04 589.09 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 83317.58 116189.71 589.09 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 83287.95 116215.39 589.09 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 83258.31 116241.07 589.09 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 83228.68 116266.75 589.09 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 83199.05 116292.43 589.09 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 83169.41 116318.11 589.09 0.0 "},
};
// Axis ground vehicles as one literal joined from adjacent strings. Every line ends in "\n", so
// the block is newline-terminated and needs no separator added between entries. It has 18 lines
// with ids 33–50, in three rows of six that share the values 534.100, 278.61 and 325.19. For
// example, ids 39–44 step x by about −9.68 and y by about −1.47. axisSlovakiaOtherTrucks repeats
// every id and position in the same order and changes only the class names. Moving or adding an
// entry here therefore has to be mirrored there to keep the two sets interchangeable.
constexpr char axisSlovakiaNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 83160.27 115802.64 534.100 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 83161.38 115813.38 534.100 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 83162.49 115824.13 534.100 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 83163.60 115834.87 534.100 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 83164.71 115845.61 534.100 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 83165.82 115856.36 534.100 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 83088.44 115956.47 278.61 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 83078.75 115955.00 278.61 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 83069.07 115953.54 278.61 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 83059.39 115952.07 278.61 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 83049.71 115950.61 278.61 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 83040.02 115949.14 278.61 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 83459.18 115944.86 325.19 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 83453.72 115937.01 325.19 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 83448.25 115929.15 325.19 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 83442.79 115921.29 325.19 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 83437.33 115913.43 325.19 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS6_fuel 2 83431.86 115905.57 325.19 0.0\n";
// Counterpart of axisSlovakiaNationTrucks with the same 18 ids, order and positions but
// OpelBlitz6700A classes. The kinds do not line up exactly. Here ids 43–49 are fuel trucks and id
// 50 is a radio truck, while the other table has fuel trucks on all of 43–50. Ids 37–42 use the
// plain class with no suffix, where the other table has ZIS5_PC.
constexpr char axisSlovakiaOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 83160.27 115802.64 534.100 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 83161.38 115813.38 534.100 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 83162.49 115824.13 534.100 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 83163.60 115834.87 534.100 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 83164.71 115845.61 534.100 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 83165.82 115856.36 534.100 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 83088.44 115956.47 278.61 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 83078.75 115955.00 278.61 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 83069.07 115953.54 278.61 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 83059.39 115952.07 278.61 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 83049.71 115950.61 278.61 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 83040.02 115949.14 278.61 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 83459.18 115944.86 325.19 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 83453.72 115937.01 325.19 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 83448.25 115929.15 325.19 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 83442.79 115921.29 325.19 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 83437.33 115913.43 325.19 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 83431.86 115905.57 325.19 0.0\n";
// Six light anti-aircraft guns, ids 51–56, each on its own spot around the base and all sharing
// the value 375.00. axisSlovakiaHeavyGuns lists the same ids and coordinates line for line with
// another class. The two tables are alternatives for the same six positions and have to be edited
// together.
constexpr char axisSlovakiaLightGuns[] =
    "  51_Static  vehicles.artillery.Artillery$Flak30_20mm 2 82693.40 116335.25 375.00 0.0\n"
    "  52_Static  vehicles.artillery.Artillery$Flak30_20mm 2 83907.84 116253.67 375.00 0.0\n"
    "  53_Static  vehicles.artillery.Artillery$Flak30_20mm 2 83611.77 115210.75 375.00 0.0\n"
    "  54_Static  vehicles.artillery.Artillery$Flak30_20mm 2 83102.93 116371.53 375.00 0.0\n"
    "  55_Static  vehicles.artillery.Artillery$Flak30_20mm 2 82904.82 115731.36 375.00 0.0\n"
    "  56_Static  vehicles.artillery.Artillery$Flak30_20mm 2 83534.41 115667.54 375.00 0.0\n";
// Heavy alternative to axisSlovakiaLightGuns: the same ids 51–56, coordinates and value, with only
// the class changed to Flak18_88mm. Because the two stay aligned line for line, choosing one table
// over the other changes the gun type at each spot and nothing else.
constexpr char axisSlovakiaHeavyGuns[] =
    "  51_Static  vehicles.artillery.Artillery$Flak18_88mm 2 82693.40 116335.25 375.00 0.0\n"
    "  52_Static  vehicles.artillery.Artillery$Flak18_88mm 2 83907.84 116253.67 375.00 0.0\n"
    "  53_Static  vehicles.artillery.Artillery$Flak18_88mm 2 83611.77 115210.75 375.00 0.0\n"
    "  54_Static  vehicles.artillery.Artillery$Flak18_88mm 2 83102.93 116371.53 375.00 0.0\n"
    "  55_Static  vehicles.artillery.Artillery$Flak18_88mm 2 82904.82 115731.36 375.00 0.0\n"
    "  56_Static  vehicles.artillery.Artillery$Flak18_88mm 2 83534.41 115667.54 375.00 0.0\n";
// Two sirens. Id 320 comes first, with side 1 and coordinates (14038.47, 49843.07), which lie
// among the Allied plane slots around x 13790–14228. Id 57 follows with side 2 inside the Axis
// base area at (83119.09, 115508.18). The Allied table below passes {} for its siren member, so in
// this file the side-1 siren line appears only here.
constexpr char axisSlovakiaSirens[] =
    "  320_Static vehicles.stationary.Siren$SirenCity 1 14038.47 49843.07 360.00 0.0\n"
    "  57_Static vehicles.stationary.Siren$SirenCity 2 83119.09 115508.18 360.00 0.0\n";
// Four searchlights, ids 58–61, all sharing the value 375.00 and spread around the Axis base.
// Their ids continue directly after siren 57, so the Axis ids run without gaps from 10 to 61 apart
// from 32.
constexpr char axisSlovakiaSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 83449.68 115525.63 375.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 83083.32 116299.60 375.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 83100.94 115544.77 375.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 82776.86 116051.18 375.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisSlovakiaLines{
    axisSlovakiaPlanes,
    axisSlovakiaNationTrucks,
    axisSlovakiaOtherTrucks,
    axisSlovakiaLightGuns,
    axisSlovakiaHeavyGuns,
    axisSlovakiaSirens,
    axisSlovakiaSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedSlovakiaPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 14227.85 50275.19 180.00 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 14227.85 50240.32 180.00 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 14227.85 50205.45 180.00 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 14227.85 50170.57 180.00 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 14227.85 50135.70 180.00 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 14227.85 50100.83 180.00 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 14227.85 50065.96 180.00 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 14227.85 50031.09 180.00 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 14227.85 49996.22 180.00 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 14227.85 49961.34 180.00 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 14227.85 49926.47 180.00 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 13791.24 50409.92 719.10 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 13790.69 50375.07 719.10 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 13790.14 50340.22 719.10 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 13789.60 50305.36 719.10 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 13789.05 50270.51 719.10 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 13788.50 50235.66 719.10 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 13787.95 50200.80 719.10 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 13787.41 50165.95 719.10 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 13786.86 50131.10 719.10 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 13786.31 50096.24 719.10 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 13732.29 50045.40 445.64 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 13773.52 50042.25 445.64 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 13814.75 50039.11 445.64 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 13855.99 50035.97 445.64 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 13897.22 50032.82 445.64 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 13938.45 50029.68 445.64 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 13979.68 50026.54 445.64 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 14020.91 50023.39 445.64 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 14062.14 50020.25 445.64 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 14103.37 50017.11 445.64 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 14144.60 50013.96 445.64 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 14185.83 50010.82 445.64 0.0 "},
};
constexpr char alliedSlovakiaNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 13702.46 49985.100 345.10 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 13699.85 49975.29 345.10 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 13689.41 49936.04 345.10 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 14325.95 50467.54 543.74 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 14326.58 50457.79 543.74 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14327.22 50448.05 543.74 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14327.86 50438.30 543.74 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14328.50 50428.56 543.74 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14329.13 50418.82 543.74 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 13686.26 49896.23 679.09 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 13679.88 49888.87 679.09 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 13673.51 49881.51 679.09 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 13667.13 49874.15 679.09 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 13660.75 49866.79 679.09 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 13654.37 49859.43 679.09 0.0\n"
    "  254_Static vehicles.stationary.Stationary$GAZ67t 1 13697.24 49965.48 345.10 0.0\n"
    "  255_Static vehicles.stationary.Stationary$GAZ67t 1 13694.63 49955.67 345.10 0.0\n"
    "  256_Static vehicles.stationary.Stationary$GAZ67t 1 13692.02 49945.85 345.10 0.0\n";
// Same 18 ids, order and positions as alliedSlovakiaNationTrucks, with US class names in place of
// Studebecker, ZIS5_medic and GAZ67t. Ids 260–264 keep ZIS6_fuel in both tables, so those five
// lines are identical across the two. Changing them in one table without the other makes the two
// sets differ there.
constexpr char alliedSlovakiaOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 13702.46 49985.100 345.10 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 13699.85 49975.29 345.10 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 13689.41 49936.04 345.10 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 14325.95 50467.54 543.74 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 14326.58 50457.79 543.74 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14327.22 50448.05 543.74 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14327.86 50438.30 543.74 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14328.50 50428.56 543.74 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14329.13 50418.82 543.74 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 13686.26 49896.23 679.09 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMB 1 13679.88 49888.87 679.09 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMB 1 13673.51 49881.51 679.09 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMB 1 13667.13 49874.15 679.09 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMB 1 13660.75 49866.79 679.09 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMB 1 13654.37 49859.43 679.09 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 13697.24 49965.48 345.10 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 13694.63 49955.67 345.10 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 13692.02 49945.85 345.10 0.0\n";
// Six light guns, ids 281–286, all sharing the value 569.10 and placed around the Allied planes.
// Ids jump from the trucks' 269 to 281. alliedSlovakiaHeavyGuns repeats each line with
// Zenit85mm_1939, so the two stay aligned line for line.
constexpr char alliedSlovakiaLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 13471.22 50256.96 569.10 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 14444.58 49454.34 569.10 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 13712.56 49281.06 569.10 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 13748.35 50495.08 569.10 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 13883.76 49950.22 569.10 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 14246.10 49502.89 569.10 0.0\n";
// Heavy alternative to alliedSlovakiaLightGuns: the same ids, coordinates and value 569.10, with
// only the class name changed. Keeping both tables in the same order preserves the one-to-one
// match between a light gun and its heavy replacement.
constexpr char alliedSlovakiaHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 13471.22 50256.96 569.10 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 14444.58 49454.34 569.10 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 13712.56 49281.06 569.10 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 13748.35 50495.08 569.10 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 13883.76 49950.22 569.10 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 14246.10 49502.89 569.10 0.0\n";
// Four searchlights, ids 298–301, sharing the value 569.10 with the guns. No Allied siren array
// exists in this file, so the Allied struct below fills that slot with {}.
constexpr char alliedSlovakiaSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 13595.79 50242.55 569.10 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 14331.05 49713.38 569.10 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 13778.07 49345.23 569.10 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 13739.22 49976.79 569.10 0.0\n";
// clang-format off
constexpr AirbaseLines alliedSlovakiaLines{
    alliedSlovakiaPlanes,
    alliedSlovakiaNationTrucks,
    alliedSlovakiaOtherTrucks,
    alliedSlovakiaLightGuns,
    alliedSlovakiaHeavyGuns,
    {},
    alliedSlovakiaSearchLights,
};
// clang-format on

}  // namespace

// Returns a reference to the Axis table. That table is a namespace-scope constexpr object with
// static storage duration, so the reference stays valid for the whole program and callers read it
// in place. The anonymous namespace keeps the arrays and strings out of reach except through this
// function and its Allied twin. The initializer lists planes, nation trucks, other trucks, light
// guns, heavy guns, sirens and searchlights in that order. Aggregate initialization matches these
// to the struct's members by position, so reordering them would silently swap categories.
const AirbaseLines& AxisSlovakiaBaseLines() {
    return axisSlovakiaLines;
}

// Allied counterpart of AxisSlovakiaBaseLines, with the same lifetime and in-place access. Its
// table passes {} in the sixth, siren position, which value-initializes that member. The siren
// member therefore holds no table from this file.
const AirbaseLines& AlliedSlovakiaBaseLines() {
    return alliedSlovakiaLines;
}

}  // namespace sortiva
