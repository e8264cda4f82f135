// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Smolensk: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane slots for Smolensk: 33 entries, but the groups differ from the Slovakia layout. Ids
// 100–110 are group C, ids 10–21 group B and ids 22–31 group A, giving 11 C, 12 B and 10 A slots.
// Each row has one shared value (583.21, 709.57, 443.16), and slots step evenly. Group B goes from
// (58722.71, 135035.03) to (58799.72, 135453.37) in 11 steps, so about +7.00 in x and +38.03 in y
// per slot. Every suffix begins with a space and side 2, filling out the line after the "Plane$"
// prefix.
constexpr StaticPlaneLine axisSmolenskPlanes[] = {
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 58237.79 135358.42 583.21 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 58210.60 135387.36 583.21 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 58183.42 135416.30 583.21 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 58156.23 135445.24 583.21 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 58129.05 135474.18 583.21 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 58101.87 135503.12 583.21 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 58074.68 135532.06 583.21 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 58047.50 135560.99 583.21 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 58020.31 135589.93 583.21 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 57993.13 135618.87 583.21 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 57965.94 135647.81 583.21 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 58722.71 135035.03 709.57 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 58729.71 135073.06 709.57 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 58736.71 135111.10 709.57 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 58743.71 135149.13 709.57 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 58750.71 135187.16 709.57 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 58757.71 135225.19 709.57 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 58764.71 135263.22 709.57 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 58771.71 135301.25 709.57 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 58778.71 135339.28 709.57 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 58785.71 135377.31 709.57 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 58792.71 135415.34 709.57 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 58799.72 135453.37 709.57 0.0 "},
    {PlaneGroup::A, "  22_Static vehicles.planes.Plane$", " 2 58643.75 134797.24 443.16 0.0 "},
    {PlaneGroup::A, "  23_Static vehicles.planes.Plane$", " 2 58605.82 134801.79 443.16 0.0 "},
    {PlaneGroup::A, "  24_Static vehicles.planes.Plane$", " 2 58567.89 134806.34 443.16 0.0 "},
    {PlaneGroup::A, "  25_Static vehicles.planes.Plane$", " 2 58529.96 134810.89 443.16 0.0 "},
    {PlaneGroup::A, "  26_Static vehicles.planes.Plane$", " 2 58492.03 134815.44 443.16 0.0 "},
    {PlaneGroup::A, "  27_Static vehicles.planes.Plane$", " 2 58454.10 134819.99 443.16 0.0 "},
    {PlaneGroup::A, "  28_Static vehicles.planes.Plane$", " 2 58416.17 134824.54 443.16 0.0 "},
    {PlaneGroup::A, "  29_Static vehicles.planes.Plane$", " 2 58378.24 134829.09 443.16 0.0 "},
    {PlaneGroup::A, "  30_Static vehicles.planes.Plane$", " 2 58340.31 134833.64 443.16 0.0 "},
    {PlaneGroup::A, "  31_Static vehicles.planes.Plane$", " 2 58302.38 134838.19 443.16 0.0 "},
};
// Axis ground vehicles: 18 newline-terminated lines with ids 33–50, in three rows of six sharing
// 651.48, 362.69 and 262.14. For example, ids 33–38 step x by −10.80 and y by −4.25 per truck,
// from (57926.00, 135340.05) to (57872.00, 135318.80). Fuel trucks are 43–49 and id 50 is
// ZIS5_radio, so this table has a radio truck where the Slovakia counterpart has a fuel truck.
// axisSmolenskOtherTrucks mirrors these ids, positions and kinds line for line.
constexpr char axisSmolenskNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 57926.00 135340.05 651.48 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 57915.20 135335.80 651.48 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 57904.40 135331.55 651.48 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 57893.60 135327.30 651.48 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 57882.80 135323.05 651.48 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 57872.00 135318.80 651.48 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 57699.46 135229.02 362.69 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 57700.00 135217.51 362.69 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 57700.54 135206.00 362.69 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 57701.08 135194.48 362.69 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 57701.62 135182.97 362.69 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 57702.16 135171.46 362.69 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 58520.91 135538.44 262.14 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 58510.21 135539.92 262.14 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 58499.51 135541.40 262.14 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 58488.80 135542.88 262.14 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 58478.10 135544.36 262.14 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 58467.39 135545.83 262.14 0.0\n";
// OpelBlitz6700A counterpart of axisSmolenskNationTrucks, with the same ids, order, positions and
// kinds: medic on 33–36, fuel on 43–49 and radio on 50. The plain class on 37–42 stands where the
// other table has ZIS5_PC. Edits to either table have to be mirrored in the other.
constexpr char axisSmolenskOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 57926.00 135340.05 651.48 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 57915.20 135335.80 651.48 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 57904.40 135331.55 651.48 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 57893.60 135327.30 651.48 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 57882.80 135323.05 651.48 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 57872.00 135318.80 651.48 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 57699.46 135229.02 362.69 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 57700.00 135217.51 362.69 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 57700.54 135206.00 362.69 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 57701.08 135194.48 362.69 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 57701.62 135182.97 362.69 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 57702.16 135171.46 362.69 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 58520.91 135538.44 262.14 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 58510.21 135539.92 262.14 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 58499.51 135541.40 262.14 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 58488.80 135542.88 262.14 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 58478.10 135544.36 262.14 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 58467.39 135545.83 262.14 0.0\n";
// Six light guns, ids 51–56. Unlike the Slovakia file, each gun has its own value, from 226.84 to
// 497.01, rather than one shared value. axisSmolenskHeavyGuns repeats each id, coordinate and
// value with another class, so the two tables swap gun types without moving any gun.
constexpr char axisSmolenskLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 57559.50 135557.69 226.84 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 58904.73 135768.22 495.60 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 58489.85 134696.42 278.55 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 57794.92 135846.53 497.01 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 58665.07 135494.03 432.97 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 58802.30 135655.96 307.17 0.0\n";
// Heavy alternative to axisSmolenskLightGuns, identical line for line except for the Flak18_88mm
// class. The per-gun values are repeated exactly, so switching tables keeps every gun's placement
// unchanged.
constexpr char axisSmolenskHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 57559.50 135557.69 226.84 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 58904.73 135768.22 495.60 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 58489.85 134696.42 278.55 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 57794.92 135846.53 497.01 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 58665.07 135494.03 432.97 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 58802.30 135655.96 307.17 0.0\n";
// Two sirens, in the opposite order to the Slovakia file. Id 57 comes first, with side 2 at
// (58349.00, 135801.25) near this base. Id 320 follows with side 1 at (135807.20, 107828.65),
// which lies among the Allied Smolensk slots around x 135400–137400. The Allied struct passes {}
// for sirens, so id 320 is defined only here in this file.
constexpr char axisSmolenskSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 58349.00 135801.25 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 135807.20 107828.65 360.00 0.0\n";
// Four Axis searchlights, ids 58–61, all sharing 360.00. They continue the id sequence straight
// after siren 57.
constexpr char axisSmolenskSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 58473.18 135306.20 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 57774.21 135194.85 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 57814.60 134721.97 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 57939.88 135267.70 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisSmolenskLines{
    axisSmolenskPlanes,
    axisSmolenskNationTrucks,
    axisSmolenskOtherTrucks,
    axisSmolenskLightGuns,
    axisSmolenskHeavyGuns,
    axisSmolenskSirens,
    axisSmolenskSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedSmolenskPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 136220.91 107921.81 491.66 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 136191.85 107895.95 491.66 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 136162.79 107870.09 491.66 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 136133.72 107844.24 491.66 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 136104.66 107818.38 491.66 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 136075.60 107792.53 491.66 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 136046.54 107766.67 491.66 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 136017.48 107740.82 491.66 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 135988.42 107714.96 491.66 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 135959.36 107689.10 491.66 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 135930.30 107663.25 491.66 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 135623.45 107413.97 496.55 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 135647.17 107439.02 496.55 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 135670.89 107464.06 496.55 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 135694.61 107489.10 496.55 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 135718.34 107514.14 496.55 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 135742.06 107539.18 496.55 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 135765.78 107564.22 496.55 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 135789.50 107589.27 496.55 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 135813.22 107614.31 496.55 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 135836.95 107639.35 496.55 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 135860.67 107664.39 496.55 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 135884.39 107689.43 496.55 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 136986.56 107439.06 715.00 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 136990.12 107479.75 715.00 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 136993.68 107520.43 715.00 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 136997.24 107561.12 715.00 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 137000.80 107601.81 715.00 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 137004.36 107642.50 715.00 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 137007.92 107683.19 715.00 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 137011.48 107723.88 715.00 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 137015.03 107764.57 715.00 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 137018.59 107805.26 715.00 0.0 "},
};
constexpr char alliedSmolenskNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 137233.40 107568.51 416.88 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 137224.74 107574.16 416.88 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 137190.09 107596.76 416.88 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 137181.43 107602.41 416.88 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 136270.71 107866.75 612.30 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136261.01 107869.85 612.30 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136251.31 107872.94 612.30 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136241.61 107876.04 612.30 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136231.91 107879.13 612.30 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136222.21 107882.23 612.30 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 136053.05 107559.77 672.92 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 136060.48 107566.67 672.92 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 136067.90 107573.58 672.92 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 136075.32 107580.48 672.92 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 136082.75 107587.39 672.92 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136090.17 107594.29 672.92 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 137207.42 107585.46 416.88 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 137216.08 107579.81 416.88 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 137198.75 107591.11 416.88 0.0\n";
// Same 19 ids, order and positions as alliedSmolenskNationTrucks. WillisMBt_US replaces GAZ67t on
// 265–269, and Chevrolet_flatbed_US replaces ZIS5_PC on 254–256. Ids 260–264 and 270 stay
// ZIS6_fuel in both tables, so those six lines are identical across the two.
constexpr char alliedSmolenskOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 137233.40 107568.51 416.88 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 137224.74 107574.16 416.88 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 137190.09 107596.76 416.88 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 137181.43 107602.41 416.88 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 136270.71 107866.75 612.30 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136261.01 107869.85 612.30 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136251.31 107872.94 612.30 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136241.61 107876.04 612.30 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136231.91 107879.13 612.30 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136222.21 107882.23 612.30 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 136053.05 107559.77 672.92 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 136060.48 107566.67 672.92 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 136067.90 107573.58 672.92 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 136075.32 107580.48 672.92 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 136082.75 107587.39 672.92 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 136090.17 107594.29 672.92 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 137207.42 107585.46 416.88 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 137216.08 107579.81 416.88 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 137198.75 107591.11 416.88 0.0\n";
// Six light guns, ids 281–286, each with its own value from 321.44 to 646.35 and spread from x
// 135409.27 to 137358.67. alliedSmolenskHeavyGuns mirrors them line for line with the heavier
// class.
constexpr char alliedSmolenskLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 135409.27 107959.22 612.16 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 137358.67 107474.66 451.42 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 137087.53 107337.16 646.35 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 136718.59 108023.61 338.41 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 135545.08 107686.04 321.44 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 135877.88 107874.58 517.25 0.0\n";
// Heavy alternative to alliedSmolenskLightGuns: the same ids, coordinates and per-gun values, with
// only Zenit85mm_1939 in place of Zenit25mm_1940. Both tables must keep the same order for the
// swap to leave positions unchanged.
constexpr char alliedSmolenskHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 135409.27 107959.22 612.16 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 137358.67 107474.66 451.42 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 137087.53 107337.16 646.35 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 136718.59 108023.61 338.41 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 135545.08 107686.04 321.44 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 135877.88 107874.58 517.25 0.0\n";
// Four Allied searchlights, ids 298–301, all sharing 360.00 like the Axis ones in this file. Ids
// skip from the guns' 286 to 298. No Allied siren array follows, so the struct below passes {} for
// that slot.
constexpr char alliedSmolenskSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 137349.19 107527.39 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 135581.79 107674.23 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 135421.90 107933.38 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 135892.79 107904.54 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedSmolenskLines{
    alliedSmolenskPlanes,
    alliedSmolenskNationTrucks,
    alliedSmolenskOtherTrucks,
    alliedSmolenskLightGuns,
    alliedSmolenskHeavyGuns,
    {},
    alliedSmolenskSearchLights,
};
// clang-format on

}  // namespace

// Returns a reference to the Axis Smolensk table, a constexpr object with static storage duration,
// so the reference outlives any caller and nothing is built per call. The struct is filled
// positionally: planes, nation trucks, other trucks, light guns, heavy guns, sirens, searchlights.
// A reorder in the header's member list would pair these arrays with the wrong members.
const AirbaseLines& AxisSmolenskBaseLines() {
    return axisSmolenskLines;
}

// Allied counterpart of AxisSmolenskBaseLines, with the same lifetime. Its sixth, siren member is
// value-initialized from {}, so only the Axis table carries siren lines in this file, including id
// 320.
const AirbaseLines& AlliedSmolenskBaseLines() {
    return alliedSmolenskLines;
}

}  // namespace sortiva
