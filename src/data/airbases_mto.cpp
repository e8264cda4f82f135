// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of M.T.O: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane rows, thirty-three in three runs: PlaneGroup::A with ids 100 to 110 (eleven),
// PlaneGroup::C with ids 22 to 31 (ten) and PlaneGroup::B with ids 10 to 21 (twelve). The runs
// come in a different tag order from the Moscow table, so the tags, not the place in the array,
// tell the runs apart. Each run keeps one third number and steps evenly: from id 100 to 101 the
// first number grows by 4.21 (17332.99 to 17337.20) and the second falls by 39.12 (94279.42 to
// 94240.30). As elsewhere, the prefix stops at the dollar sign and the suffix ends in a space.
constexpr StaticPlaneLine axisMTOPlanes[] = {
    {PlaneGroup::A, "  100_Static vehicles.planes.Plane$", " 2 17332.99 94279.42 366.14 0.0 "},
    {PlaneGroup::A, "  101_Static vehicles.planes.Plane$", " 2 17337.20 94240.30 366.14 0.0 "},
    {PlaneGroup::A, "  102_Static vehicles.planes.Plane$", " 2 17341.41 94201.17 366.14 0.0 "},
    {PlaneGroup::A, "  103_Static vehicles.planes.Plane$", " 2 17345.62 94162.05 366.14 0.0 "},
    {PlaneGroup::A, "  104_Static vehicles.planes.Plane$", " 2 17349.83 94122.92 366.14 0.0 "},
    {PlaneGroup::A, "  105_Static vehicles.planes.Plane$", " 2 17354.03 94083.80 366.14 0.0 "},
    {PlaneGroup::A, "  106_Static vehicles.planes.Plane$", " 2 17358.24 94044.68 366.14 0.0 "},
    {PlaneGroup::A, "  107_Static vehicles.planes.Plane$", " 2 17362.45 94005.55 366.14 0.0 "},
    {PlaneGroup::A, "  108_Static vehicles.planes.Plane$", " 2 17366.66 93966.43 366.14 0.0 "},
    {PlaneGroup::A, "  109_Static vehicles.planes.Plane$", " 2 17370.87 93927.30 366.14 0.0 "},
    {PlaneGroup::A, "  110_Static vehicles.planes.Plane$", " 2 17375.08 93888.18 366.14 0.0 "},
    {PlaneGroup::C, "  22_Static vehicles.planes.Plane$", " 2 18638.45 95588.51 210.46 0.0 "},
    {PlaneGroup::C, "  23_Static vehicles.planes.Plane$", " 2 18659.46 95552.78 210.46 0.0 "},
    {PlaneGroup::C, "  24_Static vehicles.planes.Plane$", " 2 18680.47 95517.06 210.46 0.0 "},
    {PlaneGroup::C, "  25_Static vehicles.planes.Plane$", " 2 18701.48 95481.33 210.46 0.0 "},
    {PlaneGroup::C, "  26_Static vehicles.planes.Plane$", " 2 18722.49 95445.60 210.46 0.0 "},
    {PlaneGroup::C, "  27_Static vehicles.planes.Plane$", " 2 18743.51 95409.88 210.46 0.0 "},
    {PlaneGroup::C, "  28_Static vehicles.planes.Plane$", " 2 18764.52 95374.15 210.46 0.0 "},
    {PlaneGroup::C, "  29_Static vehicles.planes.Plane$", " 2 18785.53 95338.42 210.46 0.0 "},
    {PlaneGroup::C, "  30_Static vehicles.planes.Plane$", " 2 18806.54 95302.70 210.46 0.0 "},
    {PlaneGroup::C, "  31_Static vehicles.planes.Plane$", " 2 18827.55 95266.97 210.46 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 18543.34 95673.89 660.00 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 18578.97 95694.46 660.00 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 18614.60 95715.04 660.00 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 18650.23 95735.61 660.00 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 18685.86 95756.18 660.00 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 18721.49 95776.75 660.00 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 18757.12 95797.32 660.00 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 18792.75 95817.89 660.00 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 18828.38 95838.46 660.00 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 18864.00 95859.03 660.00 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 18899.63 95879.60 660.00 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 18935.26 95900.17 660.00 0.0 "},
};
// Eighteen finished Axis vehicle lines, ids 33 to 50 in order, side 2, joined at compile time into
// one null-terminated string. The third number groups them into three clusters: 409.73 for ids 33
// to 38, 470.52 for 39 to 44 and 610.23 for 45 to 50. Within a cluster the first two numbers step
// evenly. For example, from id 33 to 34 the first falls by 8.24 (18613.68 to 18605.44) and the
// second rises by 6.98 (93994.68 to 94001.66).
constexpr char axisMTONationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 18613.68 93994.68 409.73 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 18605.44 94001.66 409.73 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 18597.20 94008.64 409.73 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 18588.96 94015.63 409.73 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 18580.72 94022.61 409.73 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 18572.47 94029.59 409.73 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 19073.45 95250.74 470.52 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 19063.39 95246.98 470.52 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 19053.34 95243.22 470.52 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 19043.29 95239.45 470.52 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 19033.23 95235.69 470.52 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 19023.18 95231.93 470.52 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 19234.13 94457.10 610.23 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 19224.16 94460.69 610.23 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 19214.19 94464.27 610.23 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 19204.23 94467.85 610.23 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 19194.26 94471.43 610.23 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 19184.29 94475.02 610.23 0.0\n";
// Mirrors axisMTONationTrucks id for id and number for number, differing only in the class name
// after the dollar sign. Keeping the numbers equal means the choice of list changes the vehicles
// but not their places, so any edit to a position belongs in both strings.
constexpr char axisMTOOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 18613.68 93994.68 409.73 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 18605.44 94001.66 409.73 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 18597.20 94008.64 409.73 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 18588.96 94015.63 409.73 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 18580.72 94022.61 409.73 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 18572.47 94029.59 409.73 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 19073.45 95250.74 470.52 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 19063.39 95246.98 470.52 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 19053.34 95243.22 470.52 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 19043.29 95239.45 470.52 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 19033.23 95235.69 470.52 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 19023.18 95231.93 470.52 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 19234.13 94457.10 610.23 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 19224.16 94460.69 610.23 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 19214.19 94464.27 610.23 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 19204.23 94467.85 610.23 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 19194.26 94471.43 610.23 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 19184.29 94475.02 610.23 0.0\n";
// Six scattered light guns, ids 51 to 56, side 2. These lines end right after the third number,
// with no trailing 0.0, so they carry one field fewer than the vehicle and searchlight lines in
// this file. Splitting one by spaces gives four values after the class name instead of five.
constexpr char axisMTOLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 16727.43 95440.85 270.71\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 19883.28 95050.29 406.54\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 18647.55 93873.70 548.08\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 17303.75 95978.22 533.35\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 19122.81 95484.81 552.22\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 17698.09 95440.61 240.97\n";
// Heavy twin of axisMTOLightGuns: the same ids, the same numbers and the same shorter line shape
// without 0.0. Only the class name changes, so either list places guns at the same six spots.
constexpr char axisMTOHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 16727.43 95440.85 270.71\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 19883.28 95050.29 406.54\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 18647.55 93873.70 548.08\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 17303.75 95978.22 533.35\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 19122.81 95484.81 552.22\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 17698.09 95440.61 240.97\n";
// Two sirens, listed with id 320 first and id 57 second, the reverse of the Moscow order. Id 320
// has side 1 and numbers (85731.03 196806.10) in the range of the Allied field below, while id 57
// has side 2 and sits among the Axis positions. The Allied table passes {} for sirens, so both
// sirens reach callers only through this Axis table.
constexpr char axisMTOSirens[] =
    "  320_Static vehicles.stationary.Siren$SirenCity 1 85731.03 196806.10 495.00 0.0\n"
    "  57_Static vehicles.stationary.Siren$SirenCity 2 18468.52 94931.16 418.75 0.0\n";
// Four Axis searchlights, ids 58 to 61, side 2. Unlike the Moscow lights, whose third number is
// always 360.00, each line here has its own third number, from 397.26 to 654.07. axisMTOLines then
// collects the seven pieces by position, planes first and searchlights last, so the initializer
// order must match the member order of AirbaseLines.
constexpr char axisMTOSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 17926.43 95491.90 654.07 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 19228.98 94364.95 500.40 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 19598.98 93983.69 512.71 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 17965.24 95005.68 397.26 0.0\n";
// clang-format off
constexpr AirbaseLines axisMTOLines{
    axisMTOPlanes,
    axisMTONationTrucks,
    axisMTOOtherTrucks,
    axisMTOLightGuns,
    axisMTOHeavyGuns,
    axisMTOSirens,
    axisMTOSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedMTOPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 84670.57 196346.49 405.77 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 84644.13 196372.23 405.77 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 84617.69 196397.97 405.77 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 84591.25 196423.71 405.77 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 84564.81 196449.45 405.77 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 84538.36 196475.19 405.77 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 84511.92 196500.93 405.77 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 84485.48 196526.67 405.77 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 84459.04 196552.41 405.77 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 84432.60 196578.15 405.77 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 84406.16 196603.89 405.77 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 85256.61 196079.82 225.77 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 85231.64 196104.13 225.77 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 85206.66 196128.44 225.77 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 85181.68 196152.76 225.77 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 85156.71 196177.07 225.77 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 85131.73 196201.38 225.77 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 85106.76 196225.70 225.77 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 85081.78 196250.01 225.77 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 85056.81 196274.32 225.77 0.0 "},
    {PlaneGroup::C, "  243_Static vehicles.planes.Plane$", " 1 85031.83 196298.64 225.77 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 84877.16 196640.68 690.00 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 84895.21 196671.95 690.00 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 84913.26 196703.21 690.00 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 84931.31 196734.47 690.00 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 84949.36 196765.74 690.00 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 84967.41 196797.00 690.00 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 84985.46 196828.26 690.00 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 85003.51 196859.52 690.00 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 85021.56 196890.79 690.00 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 85039.61 196922.05 690.00 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 85057.66 196953.31 690.00 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 85075.71 196984.58 690.00 0.0 "},
};
// Allied vehicles, side 1, eighteen lines, with no id 270 unlike the Moscow list. Id 266 is
// missing from its place and appears last, and 254 to 256 come after 269, so the ids do not
// ascend. The third number gives three clusters: 660.00 for ids 252 to 257 (with 254 to 256 placed
// at the end of the string), 373.86 for 258 to 263 and 578.58 for 264 to 269.
constexpr char alliedMTONationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 84639.28 196328.56 660.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 84630.04 196323.23 660.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 84593.08 196301.89 660.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 85623.08 196064.99 373.86 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 85620.22 196076.59 373.86 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 85617.36 196088.20 373.86 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 85614.49 196099.80 373.86 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 85611.63 196111.41 373.86 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 85608.77 196123.01 373.86 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 84456.05 196364.54 578.58 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 84462.89 196355.95 578.58 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 84476.59 196338.78 578.58 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 84483.44 196330.20 578.58 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 84490.29 196321.61 578.58 0.0\n"
    "  254_Static vehicles.stationary.Stationary$GAZ67t 1 84620.80 196317.89 660.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$GAZ67t 1 84611.56 196312.56 660.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$GAZ67t 1 84602.32 196307.22 660.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 84469.74 196347.37 578.58 0.0\n";
// Has the same eighteen ids, order and numbers as alliedMTONationTrucks, with class names swapped
// on most lines. Ids 260 to 264 read the same in both. Id 266 stays last here too, so matching the
// two strings line by line still pairs each id with itself.
constexpr char alliedMTOOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 84639.28 196328.56 660.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 84630.04 196323.23 660.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 84593.08 196301.89 660.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 85623.08 196064.99 373.86 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 85620.22 196076.59 373.86 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 85617.36 196088.20 373.86 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 85614.49 196099.80 373.86 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 85611.63 196111.41 373.86 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 85608.77 196123.01 373.86 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 84456.05 196364.54 578.58 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMB 1 84462.89 196355.95 578.58 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMB 1 84476.59 196338.78 578.58 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMB 1 84483.44 196330.20 578.58 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMB 1 84490.29 196321.61 578.58 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 84620.80 196317.89 660.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 84611.56 196312.56 660.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 84602.32 196307.22 660.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBtc_US 1 84469.74 196347.37 578.58 0.0\n";
// Six Allied light guns, ids 281 to 286, side 1, scattered around the field; for example, id 281
// is at 85907.16 196716.64 with third number 495.00. Like the Axis guns in this file, these lines
// stop after the third number and have no trailing 0.0.
constexpr char alliedMTOLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 85907.16 196716.64 495.00\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 84268.09 196478.08 669.78\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 85908.48 196281.44 631.58\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 84558.02 195741.06 246.09\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 84738.19 197219.50 638.74\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 85293.64 197116.93 411.18\n";
// Heavy version of alliedMTOLightGuns with identical ids, numbers and short line shape; only the
// class name differs. A moved gun has to be moved in both strings to keep the two lists placing
// guns alike.
constexpr char alliedMTOHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 85907.16 196716.64 495.00\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 84268.09 196478.08 669.78\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 85908.48 196281.44 631.58\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 84558.02 195741.06 246.09\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 84738.19 197219.50 638.74\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 85293.64 197116.93 411.18\n";
// Four Allied searchlights, ids 298 to 301, side 1, each with its own third number. alliedMTOLines
// passes {} for the sixth, siren slot so that these lights still land in the seventh member.
// Dropping the braces would shift them into the siren slot and leave the last member
// value-initialized.
constexpr char alliedMTOSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 84936.16 196513.72 390.23 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 85527.85 196187.26 391.89 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 85152.99 196380.26 438.84 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 85433.81 196394.97 457.97 0.0\n";
// clang-format off
constexpr AirbaseLines alliedMTOLines{
    alliedMTOPlanes,
    alliedMTONationTrucks,
    alliedMTOOtherTrucks,
    alliedMTOLightGuns,
    alliedMTOHeavyGuns,
    {},
    alliedMTOSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis table by const reference to a namespace-scope constexpr object with static
// storage duration, so the reference never dangles and every call yields the same object. The
// anonymous namespace keeps the table itself out of reach of other files.
const AirbaseLines& AxisMTOBaseLines() {
    return axisMTOLines;
}

// Allied counterpart, returning the same static object every time. Its siren member is the
// value-initialized one built from {}, and the id 320 siren line sits in the Axis table instead.
const AirbaseLines& AlliedMTOBaseLines() {
    return alliedMTOLines;
}

}  // namespace sortiva
