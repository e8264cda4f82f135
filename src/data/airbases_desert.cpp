// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Desert: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane lines for Desert, 23 entries. Eleven are tagged PlaneGroup::C with ids 100 to 110,
// then twelve are tagged PlaneGroup::B with ids 10 to 21, so the array is ordered by group rather
// than by id. Each prefix stops at "Plane$" with no type name after it, and each suffix holds the
// remaining five fields with a leading and a trailing space and no newline. Positions step evenly
// within a group: the C row runs from 42110.00 15229.65 to 42480.56 15111.82 in ten steps of about
// 37.06 and -11.78, all with 432.36.
constexpr StaticPlaneLine axisDesertPlanes[] = {
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 42110.00 15229.65 432.36 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 42147.05 15217.87 432.36 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 42184.11 15206.08 432.36 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 42221.17 15194.30 432.36 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 42258.22 15182.52 432.36 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 42295.28 15170.73 432.36 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 42332.33 15158.95 432.36 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 42369.39 15147.17 432.36 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 42406.45 15135.38 432.36 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 42443.50 15123.60 432.36 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 42480.56 15111.82 432.36 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 42568.10 14815.18 383.71 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 42582.33 14782.79 383.71 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 42596.55 14750.39 383.71 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 42610.78 14718.00 383.71 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 42625.00 14685.61 383.71 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 42639.23 14653.22 383.71 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 42653.46 14620.83 383.71 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 42667.68 14588.43 383.71 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 42681.91 14556.04 383.71 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 42696.13 14523.65 383.71 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 42710.36 14491.26 383.71 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 42724.59 14458.87 383.71 0.0 "},
};
// Axis truck lines with ZIS type names, ids 33 to 50, one newline-terminated line each, joined by
// literal concatenation into one null-terminated array. The fourth field splits them into three
// clusters of six: 360.31 for ids 33 to 38, 367.90 for 39 to 44 and 532.39 for 45 to 50.
// axisDesertOtherTrucks repeats every id and position in the same order and differs only in type
// names, so the two tables must change together line for line.
constexpr char axisDesertNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 42099.77 14522.59 360.31 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 42099.72 14531.85 360.31 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 42099.67 14541.11 360.31 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 42099.62 14550.38 360.31 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 42099.57 14559.64 360.31 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 42099.52 14568.90 360.31 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 43071.66 14880.29 367.90 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 43070.07 14891.81 367.90 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 43068.47 14903.33 367.90 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 43066.87 14914.85 367.90 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 43065.27 14926.36 367.90 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 43063.67 14937.88 367.90 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 42843.74 15252.28 532.39 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 42842.16 15240.44 532.39 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 42840.57 15228.59 532.39 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 42838.99 15216.75 532.39 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 42837.41 15204.91 532.39 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 42835.83 15193.07 532.39 0.0\n";
// Holds the same 18 ids and positions as axisDesertNationTrucks, line for line, with Opel Blitz
// names instead. The four ZIS5_medic lines become OpelBlitz6700A_medic, the six ZIS5_PC lines
// plain OpelBlitz6700A, the seven ZIS6_fuel lines OpelBlitz6700A_fuel and the one radio line
// OpelBlitz6700A_radio. In the first cluster each id moves the second field by -0.05 and the third
// by about 9.26, from 42099.77 14522.59 to 42099.52 14568.90.
constexpr char axisDesertOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 42099.77 14522.59 360.31 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 42099.72 14531.85 360.31 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 42099.67 14541.11 360.31 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 42099.62 14550.38 360.31 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 42099.57 14559.64 360.31 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 42099.52 14568.90 360.31 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 43071.66 14880.29 367.90 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 43070.07 14891.81 367.90 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 43068.47 14903.33 367.90 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 43066.87 14914.85 367.90 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 43065.27 14926.36 367.90 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 43063.67 14937.88 367.90 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 42843.74 15252.28 532.39 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 42842.16 15240.44 532.39 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 42840.57 15228.59 532.39 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 42838.99 15216.75 532.39 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 42837.41 15204.91 532.39 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 42835.83 15193.07 532.39 0.0\n";
// Six Axis light gun lines, ids 51 to 56, all Flak30_20mm. axisDesertHeavyGuns holds the same ids
// and positions in the same order with Flak18_88mm, so the two tables describe one set of six
// sites with two gun types. Unlike the plane and truck rows, these sites share no step and no
// common fourth field, which ranges from 211.03 to 710.70.
constexpr char axisDesertLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 42069.83 15322.76 375.55 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 43353.14 14946.70 302.82 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 43016.52 14399.18 333.66 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 43308.77 15391.70 710.70 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 43020.70 15230.84 674.49 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 43182.05 14667.20 211.03 0.0\n";
// Heavy counterpart of axisDesertLightGuns: same six ids, positions and order, with every line
// naming Flak18_88mm. Because both tables keep this length and order, line k of one sits at the
// site of line k of the other.
constexpr char axisDesertHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 42069.83 15322.76 375.55 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 43353.14 14946.70 302.82 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 43016.52 14399.18 333.66 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 43308.77 15391.70 710.70 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 43020.70 15230.84 674.49 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 43182.05 14667.20 211.03 0.0\n";
// Two siren lines. Id 57 carries 2 in the field after the type name, like the other Axis lines. Id
// 320 carries 1 there, and its position values 5308.23 47729.04 fall among those of the Allied
// tables below. The Allied siren slot is initialized with {}, so both Desert sirens, 320 included,
// sit only in this Axis table.
constexpr char axisDesertSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 43109.42 14694.100 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 5308.23 47729.04 360.00 0.0\n";
// Four searchlight lines, ids 58 to 61, all SL_ManualBlue with the fourth field fixed at 360.00.
// The ids continue straight on from siren 57, so the Axis text ids run from 33 to 61 without a
// gap, apart from siren 320.
constexpr char axisDesertSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 42496.90 14927.73 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 42629.66 15191.19 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 42627.55 15252.80 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 42838.60 14548.63 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisDesertLines{
    axisDesertPlanes,
    axisDesertNationTrucks,
    axisDesertOtherTrucks,
    axisDesertLightGuns,
    axisDesertHeavyGuns,
    axisDesertSirens,
    axisDesertSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedDesertPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 5963.52 47516.86 582.21 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 5989.45 47488.27 582.21 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 6015.38 47459.68 582.21 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 6041.32 47431.10 582.21 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 6067.25 47402.51 582.21 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 6093.18 47373.92 582.21 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 6119.11 47345.33 582.21 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 6145.04 47316.75 582.21 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 6170.97 47288.16 582.21 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 6196.90 47259.57 582.21 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 6222.83 47230.98 582.21 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 5631.31 47218.15 204.09 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 5616.39 47251.53 204.09 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 5601.46 47284.91 204.09 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 5586.54 47318.29 204.09 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 5571.61 47351.66 204.09 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 5556.69 47385.04 204.09 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 5541.77 47418.42 204.09 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 5526.84 47451.80 204.09 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 5511.92 47485.18 204.09 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 5496.99 47518.56 204.09 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 5482.07 47551.94 204.09 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 5467.14 47585.32 204.09 0.0 "},
};
constexpr char alliedDesertNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 6675.32 47578.70 218.88 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 6668.39 47587.29 218.88 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 6640.69 47621.64 218.88 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 6633.76 47630.23 218.88 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 6223.39 47494.71 237.94 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6233.13 47488.60 237.94 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6242.88 47482.50 237.94 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6252.63 47476.39 237.94 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6262.38 47470.29 237.94 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6272.12 47464.18 237.94 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 6045.26 47084.62 666.23 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 6037.00 47078.58 666.23 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 6028.75 47072.53 666.23 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 6020.49 47066.48 666.23 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 6012.24 47060.43 666.23 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6003.98 47054.38 666.23 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 6654.54 47604.46 218.88 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 6661.46 47595.87 218.88 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 6647.61 47613.05 218.88 0.0\n";
// Holds the same 19 ids, positions and order as alliedDesertNationTrucks with US type names.
// StudebeckerTruck becomes DiamondT_US, ZIS5_medic becomes Chevrolet_medic_US, GAZ67t becomes
// WillisMBt_US and ZIS5_PC becomes Chevrolet_flatbed_US. The six ZIS6_fuel lines, ids 260 to 264
// and 270, keep their type name and are identical in both tables.
constexpr char alliedDesertOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 6675.32 47578.70 218.88 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 6668.39 47587.29 218.88 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 6640.69 47621.64 218.88 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 6633.76 47630.23 218.88 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 6223.39 47494.71 237.94 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6233.13 47488.60 237.94 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6242.88 47482.50 237.94 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6252.63 47476.39 237.94 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6262.38 47470.29 237.94 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6272.12 47464.18 237.94 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 6045.26 47084.62 666.23 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 6037.00 47078.58 666.23 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 6028.75 47072.53 666.23 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 6020.49 47066.48 666.23 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 6012.24 47060.43 666.23 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 6003.98 47054.38 666.23 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 6654.54 47604.46 218.88 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 6661.46 47595.87 218.88 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 6647.61 47613.05 218.88 0.0\n";
// Six Allied light gun lines, ids 281 to 286, all Zenit25mm_1940, paired site for site and in
// order with the Zenit85mm_1939 lines of alliedDesertHeavyGuns. The ids jump from the trucks' 270
// to 281, and from 286 to the searchlights' 298, so these ranges do not run on as the Axis ids do.
constexpr char alliedDesertLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 5340.33 47028.36 239.95 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 6785.25 47326.26 467.01 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 6439.75 46944.01 510.39 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 5687.60 47705.15 671.83 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 6050.69 47586.43 246.34 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 5689.96 47461.11 693.27 0.0\n";
// Heavy counterpart of alliedDesertLightGuns: same six ids, positions and order, with each line
// naming Zenit85mm_1939. The fourth field differs per site, from 239.95 at 281 to 693.27 at 286.
constexpr char alliedDesertHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 5340.33 47028.36 239.95 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 6785.25 47326.26 467.01 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 6439.75 46944.01 510.39 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 5687.60 47705.15 671.83 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 6050.69 47586.43 246.34 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 5689.96 47461.11 693.27 0.0\n";
// Four Allied searchlight lines, ids 298 to 301, each placed near one gun site. For example, 298
// at 5374.85 47043.46 lies about 38 units from gun 281 at 5340.33 47028.36. Lights 299, 300 and
// 301 sit about as close to guns 282, 285 and 286. No Allied siren table exists: alliedDesertLines
// gives its siren member {} yet still lists this table last, so it lands in the searchlight
// member.
constexpr char alliedDesertSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 5374.85 47043.46 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 6780.47 47354.96 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 6081.96 47581.50 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 5660.79 47477.18 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedDesertLines{
    alliedDesertPlanes,
    alliedDesertNationTrucks,
    alliedDesertOtherTrucks,
    alliedDesertLightGuns,
    alliedDesertHeavyGuns,
    {},
    alliedDesertSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis Desert tables by const reference. axisDesertLines is a constexpr object at
// namespace scope, so it has static storage and is constant-initialized before any dynamic
// initialization. The reference therefore stays valid for the whole run, even when this is called
// during another translation unit's static initialization. The unnamed namespace gives every table
// here internal linkage, so this function and AlliedDesertBaseLines are the only routes to them
// from outside this translation unit.
const AirbaseLines& AxisDesertBaseLines() {
    // AirbaseLines is built by positional aggregate initialization, so its members receive the
    // seven tables strictly in the order they are written above.
    return axisDesertLines;
}

const AirbaseLines& AlliedDesertBaseLines() {
    return alliedDesertLines;
}

}  // namespace sortiva
