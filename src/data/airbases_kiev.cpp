// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Kiev: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Plane rows for the Axis side in three groups: A with 11 rows (ids 100–110), C with 10 (22–31)
// and B with 12 (10–21). Each prefix stops right after 'Plane$' and each suffix opens with a
// space, so joining the two directly would leave nothing after '$', where the other tables write
// their class name inline. Within a group the rows step evenly. In A only the second number moves,
// rising by about 38.07 per row (83266.41, 83304.49, 83342.56). In B the first number rises by
// 31.16 and the second falls by 24.22.
constexpr StaticPlaneLine axisKievPlanes[] = {
    {PlaneGroup::A, "  100_Static  vehicles.planes.Plane$", " 2 36983.42 83266.41 180.00 0.0 "},
    {PlaneGroup::A, "  101_Static  vehicles.planes.Plane$", " 2 36983.42 83304.49 180.00 0.0 "},
    {PlaneGroup::A, "  102_Static  vehicles.planes.Plane$", " 2 36983.42 83342.56 180.00 0.0 "},
    {PlaneGroup::A, "  103_Static  vehicles.planes.Plane$", " 2 36983.42 83380.64 180.00 0.0 "},
    {PlaneGroup::A, "  104_Static  vehicles.planes.Plane$", " 2 36983.42 83418.71 180.00 0.0 "},
    {PlaneGroup::A, "  105_Static  vehicles.planes.Plane$", " 2 36983.42 83456.79 180.00 0.0 "},
    {PlaneGroup::A, "  106_Static  vehicles.planes.Plane$", " 2 36983.42 83494.86 180.00 0.0 "},
    {PlaneGroup::A, "  107_Static  vehicles.planes.Plane$", " 2 36983.42 83532.94 180.00 0.0 "},
    {PlaneGroup::A, "  108_Static  vehicles.planes.Plane$", " 2 36983.42 83571.01 180.00 0.0 "},
    {PlaneGroup::A, "  109_Static  vehicles.planes.Plane$", " 2 36983.42 83609.09 180.00 0.0 "},
    {PlaneGroup::A, "  110_Static  vehicles.planes.Plane$", " 2 36983.42 83647.16 180.00 0.0 "},
    {PlaneGroup::C, "  22_Static  vehicles.planes.Plane$", " 2 36960.57 83722.04 705.00 0.0 "},
    {PlaneGroup::C, "  23_Static  vehicles.planes.Plane$", " 2 36950.68 83685.13 705.00 0.0 "},
    {PlaneGroup::C, "  24_Static  vehicles.planes.Plane$", " 2 36940.79 83648.23 705.00 0.0 "},
    {PlaneGroup::C, "  25_Static  vehicles.planes.Plane$", " 2 36930.91 83611.32 705.00 0.0 "},
    {PlaneGroup::C, "  26_Static  vehicles.planes.Plane$", " 2 36921.02 83574.41 705.00 0.0 "},
    {PlaneGroup::C, "  27_Static  vehicles.planes.Plane$", " 2 36911.13 83537.51 705.00 0.0 "},
    {PlaneGroup::C, "  28_Static  vehicles.planes.Plane$", " 2 36901.24 83500.60 705.00 0.0 "},
    {PlaneGroup::C, "  29_Static  vehicles.planes.Plane$", " 2 36891.35 83463.70 705.00 0.0 "},
    {PlaneGroup::C, "  30_Static  vehicles.planes.Plane$", " 2 36881.46 83426.79 705.00 0.0 "},
    {PlaneGroup::C, "  31_Static  vehicles.planes.Plane$", " 2 36871.57 83389.89 705.00 0.0 "},
    {PlaneGroup::B, "  10_Static  vehicles.planes.Plane$", " 2 37412.33 83506.78 592.15 0.0 "},
    {PlaneGroup::B, "  11_Static  vehicles.planes.Plane$", " 2 37443.49 83482.56 592.15 0.0 "},
    {PlaneGroup::B, "  12_Static  vehicles.planes.Plane$", " 2 37474.65 83458.35 592.15 0.0 "},
    {PlaneGroup::B, "  13_Static  vehicles.planes.Plane$", " 2 37505.82 83434.13 592.15 0.0 "},
    {PlaneGroup::B, "  14_Static  vehicles.planes.Plane$", " 2 37536.98 83409.91 592.15 0.0 "},
    {PlaneGroup::B, "  15_Static  vehicles.planes.Plane$", " 2 37568.14 83385.70 592.15 0.0 "},
    {PlaneGroup::B, "  16_Static  vehicles.planes.Plane$", " 2 37599.31 83361.48 592.15 0.0 "},
    {PlaneGroup::B, "  17_Static  vehicles.planes.Plane$", " 2 37630.47 83337.27 592.15 0.0 "},
    {PlaneGroup::B, "  18_Static  vehicles.planes.Plane$", " 2 37661.64 83313.05 592.15 0.0 "},
    {PlaneGroup::B, "  19_Static  vehicles.planes.Plane$", " 2 37692.80 83288.83 592.15 0.0 "},
    {PlaneGroup::B, "  20_Static  vehicles.planes.Plane$", " 2 37723.96 83264.62 592.15 0.0 "},
    {PlaneGroup::B, "  21_Static  vehicles.planes.Plane$", " 2 37755.13 83240.40 592.15 0.0 "},
};
// Axis truck rows as one newline-separated string of 18 rows with ids 33–50: four ZIS5_medic, six
// ZIS5_PC, seven ZIS6_fuel and one ZIS5_radio. The rows form three runs of six that share their
// last number (345.06, 629.32, 366.56). Inside a run the rows step evenly: 37941.32, 37943.98 and
// 37946.64 rise by 2.66 each. Unlike the gun rows, these end after four numeric fields with no
// trailing 0.0. Every row, the last included, ends in '\n', so splitting the text on newlines
// yields whole rows only.
constexpr char axisKievNationTrucks[] =
    "  33_Static  vehicles.stationary.Stationary$ZIS5_medic 2 37941.32 83964.41 345.06\n"
    "  34_Static  vehicles.stationary.Stationary$ZIS5_medic 2 37943.98 83974.38 345.06\n"
    "  35_Static  vehicles.stationary.Stationary$ZIS5_medic 2 37946.64 83984.36 345.06\n"
    "  36_Static  vehicles.stationary.Stationary$ZIS5_medic 2 37949.30 83994.33 345.06\n"
    "  37_Static  vehicles.stationary.Stationary$ZIS5_PC 2 37951.96 84004.30 345.06\n"
    "  38_Static  vehicles.stationary.Stationary$ZIS5_PC 2 37954.62 84014.27 345.06\n"
    "  39_Static  vehicles.stationary.Stationary$ZIS5_PC 2 38961.76 84041.19 629.32\n"
    "  40_Static  vehicles.stationary.Stationary$ZIS5_PC 2 38951.64 84041.31 629.32\n"
    "  41_Static  vehicles.stationary.Stationary$ZIS5_PC 2 38941.53 84041.43 629.32\n"
    "  42_Static  vehicles.stationary.Stationary$ZIS5_PC 2 38931.41 84041.55 629.32\n"
    "  43_Static  vehicles.stationary.Stationary$ZIS6_fuel 2 38921.29 84041.67 629.32\n"
    "  44_Static  vehicles.stationary.Stationary$ZIS6_fuel 2 38911.17 84041.79 629.32\n"
    "  45_Static  vehicles.stationary.Stationary$ZIS6_fuel 2 37699.18 83188.69 366.56\n"
    "  46_Static  vehicles.stationary.Stationary$ZIS6_fuel 2 37700.49 83177.28 366.56\n"
    "  47_Static  vehicles.stationary.Stationary$ZIS6_fuel 2 37701.81 83165.86 366.56\n"
    "  48_Static  vehicles.stationary.Stationary$ZIS6_fuel 2 37703.12 83154.45 366.56\n"
    "  49_Static  vehicles.stationary.Stationary$ZIS6_fuel 2 37704.43 83143.03 366.56\n"
    "  50_Static  vehicles.stationary.Stationary$ZIS5_radio 2 37705.74 83131.62 366.56\n";
// Counterpart of the table above, with the same 18 ids and the same numbers row for row. Only the
// class after '$' changes: ZIS5_medic, ZIS5_PC, ZIS6_fuel and ZIS5_radio become
// OpelBlitz6700A_medic, OpelBlitz6700A, OpelBlitz6700A_fuel and OpelBlitz6700A_radio. The two
// tables stay interchangeable only while their ids and numbers match line for line.
constexpr char axisKievOtherTrucks[] =
    "  33_Static  vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 37941.32 83964.41 345.06\n"
    "  34_Static  vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 37943.98 83974.38 345.06\n"
    "  35_Static  vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 37946.64 83984.36 345.06\n"
    "  36_Static  vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 37949.30 83994.33 345.06\n"
    "  37_Static  vehicles.stationary.Stationary$OpelBlitz6700A 2 37951.96 84004.30 345.06\n"
    "  38_Static  vehicles.stationary.Stationary$OpelBlitz6700A 2 37954.62 84014.27 345.06\n"
    "  39_Static  vehicles.stationary.Stationary$OpelBlitz6700A 2 38961.76 84041.19 629.32\n"
    "  40_Static  vehicles.stationary.Stationary$OpelBlitz6700A 2 38951.64 84041.31 629.32\n"
    "  41_Static  vehicles.stationary.Stationary$OpelBlitz6700A 2 38941.53 84041.43 629.32\n"
    "  42_Static  vehicles.stationary.Stationary$OpelBlitz6700A 2 38931.41 84041.55 629.32\n"
    "  43_Static  vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 38921.29 84041.67 629.32\n"
    "  44_Static  vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 38911.17 84041.79 629.32\n"
    "  45_Static  vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 37699.18 83188.69 366.56\n"
    "  46_Static  vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 37700.49 83177.28 366.56\n"
    "  47_Static  vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 37701.81 83165.86 366.56\n"
    "  48_Static  vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 37703.12 83154.45 366.56\n"
    "  49_Static  vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 37704.43 83143.03 366.56\n"
    "  50_Static  vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 37705.74 83131.62 366.56\n";
// Six light gun rows with ids 51–56, all Flak30_20mm, each with five numeric fields ending in 0.0.
// These ids follow straight on from the trucks' 33–50 and come before the siren id 57. As a
// result, no id here repeats one from this side's planes (10–31, 100–110), trucks, sirens or
// searchlights.
constexpr char axisKievLightGuns[] =
    "  51_Static  vehicles.artillery.Artillery$Flak30_20mm 2 36743.50 83992.75 529.43 0.0\n"
    "  52_Static  vehicles.artillery.Artillery$Flak30_20mm 2 38986.36 83909.57 685.42 0.0\n"
    "  53_Static  vehicles.artillery.Artillery$Flak30_20mm 2 38563.59 83070.40 272.10 0.0\n"
    "  54_Static  vehicles.artillery.Artillery$Flak30_20mm 2 37050.71 84183.40 317.19 0.0\n"
    "  55_Static  vehicles.artillery.Artillery$Flak30_20mm 2 38304.65 83287.31 396.62 0.0\n"
    "  56_Static  vehicles.artillery.Artillery$Flak30_20mm 2 37618.37 83199.12 479.58 0.0\n";
// Heavy counterpart of the light guns, with the same ids 51–56 and identical numbers row for row,
// and Flak18_88mm in place of Flak30_20mm. Because the ids repeat, the two gun strings pair up by
// id in the same way the two truck strings do.
constexpr char axisKievHeavyGuns[] =
    "  51_Static  vehicles.artillery.Artillery$Flak18_88mm 2 36743.50 83992.75 529.43 0.0\n"
    "  52_Static  vehicles.artillery.Artillery$Flak18_88mm 2 38986.36 83909.57 685.42 0.0\n"
    "  53_Static  vehicles.artillery.Artillery$Flak18_88mm 2 38563.59 83070.40 272.10 0.0\n"
    "  54_Static  vehicles.artillery.Artillery$Flak18_88mm 2 37050.71 84183.40 317.19 0.0\n"
    "  55_Static  vehicles.artillery.Artillery$Flak18_88mm 2 38304.65 83287.31 396.62 0.0\n"
    "  56_Static  vehicles.artillery.Artillery$Flak18_88mm 2 37618.37 83199.12 479.58 0.0\n";
// Two SirenCity rows with four numeric fields each, listed as id 320 before id 57, so this table
// is not sorted by id. Every other string in this file runs in ascending id order within its runs.
constexpr char axisKievSirens[] =
    "  320_Static  vehicles.stationary.Siren$SirenCity 1 166739.24 87723.45 455.85\n"
    "  57_Static  vehicles.stationary.Siren$SirenCity 2 38730.31 84096.74 475.70\n";
// Four SL_ManualBlue searchlight rows with ids 58–61, ending after four numeric fields like this
// side's trucks and sirens. The Allied searchlight rows below carry a fifth field, 0.0.
constexpr char axisKievSearchLights[] =
    "  58_Static  vehicles.lights.Searchlight$SL_ManualBlue 2 36851.11 83146.45 375.00\n"
    "  59_Static  vehicles.lights.Searchlight$SL_ManualBlue 2 38434.71 83714.85 608.07\n"
    "  60_Static  vehicles.lights.Searchlight$SL_ManualBlue 2 37486.42 83811.50 411.77\n"
    "  61_Static  vehicles.lights.Searchlight$SL_ManualBlue 2 38336.02 84072.63 646.46\n";
// clang-format off
constexpr AirbaseLines axisKievLines{
    axisKievPlanes,
    axisKievNationTrucks,
    axisKievOtherTrucks,
    axisKievLightGuns,
    axisKievHeavyGuns,
    axisKievSirens,
    axisKievSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedKievPlanes[] = {
    {PlaneGroup::A, "  210_Static  vehicles.planes.Plane$", " 1 167291.15 86848.14 405.00 0.0 "},
    {PlaneGroup::A, "  211_Static  vehicles.planes.Plane$", " 1 167319.13 86820.16 405.00 0.0 "},
    {PlaneGroup::A, "  212_Static  vehicles.planes.Plane$", " 1 167347.11 86792.18 405.00 0.0 "},
    {PlaneGroup::A, "  213_Static  vehicles.planes.Plane$", " 1 167375.09 86764.20 405.00 0.0 "},
    {PlaneGroup::A, "  214_Static  vehicles.planes.Plane$", " 1 167403.07 86736.22 405.00 0.0 "},
    {PlaneGroup::A, "  215_Static  vehicles.planes.Plane$", " 1 167431.05 86708.24 405.00 0.0 "},
    {PlaneGroup::A, "  216_Static  vehicles.planes.Plane$", " 1 167459.03 86680.26 405.00 0.0 "},
    {PlaneGroup::A, "  217_Static  vehicles.planes.Plane$", " 1 167487.02 86652.27 405.00 0.0 "},
    {PlaneGroup::A, "  218_Static  vehicles.planes.Plane$", " 1 167515.00 86624.29 405.00 0.0 "},
    {PlaneGroup::A, "  219_Static  vehicles.planes.Plane$", " 1 167542.98 86596.31 405.00 0.0 "},
    {PlaneGroup::A, "  220_Static  vehicles.planes.Plane$", " 1 167570.96 86568.33 405.00 0.0 "},
    {PlaneGroup::C, "  233_Static  vehicles.planes.Plane$", " 1 167386.07 87167.21 194.10 0.0 "},
    {PlaneGroup::C, "  234_Static  vehicles.planes.Plane$", " 1 167376.78 87204.17 194.10 0.0 "},
    {PlaneGroup::C, "  235_Static  vehicles.planes.Plane$", " 1 167367.50 87241.13 194.10 0.0 "},
    {PlaneGroup::C, "  236_Static  vehicles.planes.Plane$", " 1 167358.22 87278.09 194.10 0.0 "},
    {PlaneGroup::C, "  237_Static  vehicles.planes.Plane$", " 1 167348.93 87315.04 194.10 0.0 "},
    {PlaneGroup::C, "  238_Static  vehicles.planes.Plane$", " 1 167339.65 87352.00 194.10 0.0 "},
    {PlaneGroup::C, "  239_Static  vehicles.planes.Plane$", " 1 167330.37 87388.96 194.10 0.0 "},
    {PlaneGroup::C, "  240_Static  vehicles.planes.Plane$", " 1 167321.08 87425.92 194.10 0.0 "},
    {PlaneGroup::C, "  241_Static  vehicles.planes.Plane$", " 1 167311.80 87462.88 194.10 0.0 "},
    {PlaneGroup::C, "  242_Static  vehicles.planes.Plane$", " 1 167302.52 87499.84 194.10 0.0 "},
    {PlaneGroup::B, "  221_Static  vehicles.planes.Plane$", " 1 167376.86 87367.75 614.10 0.0 "},
    {PlaneGroup::B, "  222_Static  vehicles.planes.Plane$", " 1 167411.31 87357.94 614.10 0.0 "},
    {PlaneGroup::B, "  223_Static  vehicles.planes.Plane$", " 1 167445.76 87348.13 614.10 0.0 "},
    {PlaneGroup::B, "  224_Static  vehicles.planes.Plane$", " 1 167480.21 87338.31 614.10 0.0 "},
    {PlaneGroup::B, "  225_Static  vehicles.planes.Plane$", " 1 167514.66 87328.50 614.10 0.0 "},
    {PlaneGroup::B, "  226_Static  vehicles.planes.Plane$", " 1 167549.11 87318.69 614.10 0.0 "},
    {PlaneGroup::B, "  227_Static  vehicles.planes.Plane$", " 1 167583.56 87308.87 614.10 0.0 "},
    {PlaneGroup::B, "  228_Static  vehicles.planes.Plane$", " 1 167618.01 87299.06 614.10 0.0 "},
    {PlaneGroup::B, "  229_Static  vehicles.planes.Plane$", " 1 167652.46 87289.25 614.10 0.0 "},
    {PlaneGroup::B, "  230_Static  vehicles.planes.Plane$", " 1 167686.91 87279.43 614.10 0.0 "},
    {PlaneGroup::B, "  231_Static  vehicles.planes.Plane$", " 1 167721.36 87269.62 614.10 0.0 "},
    {PlaneGroup::B, "  232_Static  vehicles.planes.Plane$", " 1 167755.81 87259.81 614.10 0.0 "},
};
// Allied truck rows, 18 in all, with ids 252–269 listed out of numeric order: 252, 253 and 257
// first, then 258–269, and 254–256 last. In this order the last numeric field forms runs of
// 569.10, 233.62, 268.79 and 569.10 again. Within a run the first number steps evenly, for example
// 166386.58, 166377.43 and 166368.29, falling by about 9.14 per row.
constexpr char alliedKievNationTrucks[] =
    "  252_Static  vehicles.stationary.Stationary$StudebeckerTruck  1 167459.74 86879.92 569.10\n"
    "  253_Static  vehicles.stationary.Stationary$StudebeckerTruck  1 167455.18 86888.12 569.10\n"
    "  257_Static  vehicles.stationary.Stationary$ZIS5_medic 1 167436.93 86920.90 569.10\n"
    "  258_Static  vehicles.stationary.Stationary$ZIS5_medic 1 166386.58 87187.01 233.62\n"
    "  259_Static  vehicles.stationary.Stationary$ZIS5_medic 1 166377.43 87193.75 233.62\n"
    "  260_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 166368.29 87200.49 233.62\n"
    "  261_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 166359.15 87207.22 233.62\n"
    "  262_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 166350.00 87213.96 233.62\n"
    "  263_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 166340.86 87220.69 233.62\n"
    "  264_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 166904.62 87253.43 268.79\n"
    "  265_Static  vehicles.stationary.Stationary$GAZ67t 1 166913.92 87253.24 268.79\n"
    "  266_Static  vehicles.stationary.Stationary$GAZ67t 1 166923.21 87253.04 268.79\n"
    "  267_Static  vehicles.stationary.Stationary$GAZ67t 1 166932.51 87252.84 268.79\n"
    "  268_Static  vehicles.stationary.Stationary$GAZ67t 1 166941.81 87252.65 268.79\n"
    "  269_Static  vehicles.stationary.Stationary$GAZ67t 1 166951.10 87252.45 268.79\n"
    "  254_Static  vehicles.stationary.Stationary$GAZ67t 1 167450.62 86896.31 569.10\n"
    "  255_Static  vehicles.stationary.Stationary$GAZ67t 1 167446.05 86904.51 569.10\n"
    "  256_Static  vehicles.stationary.Stationary$GAZ67t 1 167441.49 86912.71 569.10\n";
// Counterpart of the table above, with the same ids, order and numbers row for row.
// StudebeckerTruck becomes DiamondT_US and ZIS5_medic becomes Chevrolet_medic_US. GAZ67t maps to
// two classes: WillisMB for ids 265–269 and Chevrolet_flatbed_US for 254–256. The five ZIS6_fuel
// rows, 260–264, are identical in both strings.
constexpr char alliedKievOtherTrucks[] =
    "  252_Static  vehicles.stationary.Stationary$DiamondT_US 1 167459.74 86879.92 569.10\n"
    "  253_Static  vehicles.stationary.Stationary$DiamondT_US 1 167455.18 86888.12 569.10\n"
    "  257_Static  vehicles.stationary.Stationary$Chevrolet_medic_US 1 167436.93 86920.90 569.10\n"
    "  258_Static  vehicles.stationary.Stationary$Chevrolet_medic_US 1 166386.58 87187.01 233.62\n"
    "  259_Static  vehicles.stationary.Stationary$Chevrolet_medic_US 1 166377.43 87193.75 233.62\n"
    "  260_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 166368.29 87200.49 233.62\n"
    "  261_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 166359.15 87207.22 233.62\n"
    "  262_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 166350.00 87213.96 233.62\n"
    "  263_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 166340.86 87220.69 233.62\n"
    "  264_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 166904.62 87253.43 268.79\n"
    "  265_Static  vehicles.stationary.Stationary$WillisMB 1 166913.92 87253.24 268.79\n"
    "  266_Static  vehicles.stationary.Stationary$WillisMB 1 166923.21 87253.04 268.79\n"
    "  267_Static  vehicles.stationary.Stationary$WillisMB 1 166932.51 87252.84 268.79\n"
    "  268_Static  vehicles.stationary.Stationary$WillisMB 1 166941.81 87252.65 268.79\n"
    "  269_Static  vehicles.stationary.Stationary$WillisMB 1 166951.10 87252.45 268.79\n"
    "  254_Static  vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 167450.62 86896.31 569.10\n"
    "  255_Static  vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 167446.05 86904.51 569.10\n"
    "  256_Static  vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 167441.49 86912.71 569.10\n";
// Six Allied light gun rows with ids 281–286, all Zenit25mm_1940, with five numeric fields ending
// in 0.0. Their ids fall between the trucks' 252–269 and the searchlights' 298–301.
constexpr char alliedKievLightGuns[] =
    "  281_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 165965.88 87436.96 569.10 0.0\n"
    "  282_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 167947.93 87205.58 593.61 0.0\n"
    "  283_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 166491.12 86535.08 479.59 0.0\n"
    "  284_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 166752.49 87920.61 371.94 0.0\n"
    "  285_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 167605.33 86745.51 300.87 0.0\n"
    "  286_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 166816.47 87455.94 200.87 0.0\n";
// Heavy counterpart of the Allied light guns, keeping ids 281–286 and every number. Every row uses
// Zenit85mm_1939 as its class, so the two strings pair up row by row by id.
constexpr char alliedKievHeavyGuns[] =
    "  281_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 165965.88 87436.96 569.10 0.0\n"
    "  282_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 167947.93 87205.58 593.61 0.0\n"
    "  283_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 166491.12 86535.08 479.59 0.0\n"
    "  284_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 166752.49 87920.61 371.94 0.0\n"
    "  285_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 167605.33 86745.51 300.87 0.0\n"
    "  286_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 166816.47 87455.94 200.87 0.0\n";
// Four Allied SL_ManualBlue rows with ids 298–301; each ends with a fifth numeric field, 0.0. No
// Allied siren string exists. The Allied table below passes {} in the slot where the Axis table
// passes its sirens.
constexpr char alliedKievSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 166426.48 87885.91 569.10 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 167884.98 87508.91 339.94 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 167661.54 87109.89 198.18 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 166925.92 87098.70 379.56 0.0\n";
// clang-format off
constexpr AirbaseLines alliedKievLines{
    alliedKievPlanes,
    alliedKievNationTrucks,
    alliedKievOtherTrucks,
    alliedKievLightGuns,
    alliedKievHeavyGuns,
    {},
    alliedKievSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis Kiev table by const reference. The table is a constexpr object at namespace
// scope inside an unnamed namespace, so it has static storage for the whole run and other files
// cannot name it directly. The returned reference never dangles, and the return itself copies
// nothing.
const AirbaseLines& AxisKievBaseLines() {
    return axisKievLines;
}

// Returns the Allied Kiev table the same way. Its sirens slot was brace-initialised with {}, so
// that member holds a value-initialised object rather than any siren text.
const AirbaseLines& AlliedKievBaseLines() {
    return alliedKievLines;
}

}  // namespace sortiva
