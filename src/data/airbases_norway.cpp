// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Norway and Norway Winter: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// The entry layout matches the Normandy plane tables: 33 rows with side 2. Here they are listed A,
// C, B, and the groups map to other id ranges: ids 100 to 110 are group A (group C in Normandy),
// 22 to 31 are C, and 10 to 21 are B. Group A runs along a fixed 135074.90 and adds about 35.34 to
// the first number per step. Group C runs along a fixed 66439.40 and subtracts 41.36 from the
// second. Group B adds 25.52 to both.
constexpr StaticPlaneLine axisNorwayPlanes[] = {
    {PlaneGroup::A, "  100_Static vehicles.planes.Plane$", " 2 66180.09 135074.90 270.00 0.0 "},
    {PlaneGroup::A, "  101_Static vehicles.planes.Plane$", " 2 66215.43 135074.90 270.00 0.0 "},
    {PlaneGroup::A, "  102_Static vehicles.planes.Plane$", " 2 66250.78 135074.90 270.00 0.0 "},
    {PlaneGroup::A, "  103_Static vehicles.planes.Plane$", " 2 66286.12 135074.90 270.00 0.0 "},
    {PlaneGroup::A, "  104_Static vehicles.planes.Plane$", " 2 66321.46 135074.90 270.00 0.0 "},
    {PlaneGroup::A, "  105_Static vehicles.planes.Plane$", " 2 66356.81 135074.90 270.00 0.0 "},
    {PlaneGroup::A, "  106_Static vehicles.planes.Plane$", " 2 66392.15 135074.90 270.00 0.0 "},
    {PlaneGroup::A, "  107_Static vehicles.planes.Plane$", " 2 66427.50 135074.90 270.00 0.0 "},
    {PlaneGroup::A, "  108_Static vehicles.planes.Plane$", " 2 66462.84 135074.90 270.00 0.0 "},
    {PlaneGroup::A, "  109_Static vehicles.planes.Plane$", " 2 66498.18 135074.90 270.00 0.0 "},
    {PlaneGroup::A, "  110_Static vehicles.planes.Plane$", " 2 66533.53 135074.90 270.00 0.0 "},
    {PlaneGroup::C, "  22_Static vehicles.planes.Plane$", " 2 66439.40 134515.07 180.00 0.0 "},
    {PlaneGroup::C, "  23_Static vehicles.planes.Plane$", " 2 66439.40 134473.71 180.00 0.0 "},
    {PlaneGroup::C, "  24_Static vehicles.planes.Plane$", " 2 66439.40 134432.35 180.00 0.0 "},
    {PlaneGroup::C, "  25_Static vehicles.planes.Plane$", " 2 66439.40 134390.99 180.00 0.0 "},
    {PlaneGroup::C, "  26_Static vehicles.planes.Plane$", " 2 66439.40 134349.64 180.00 0.0 "},
    {PlaneGroup::C, "  27_Static vehicles.planes.Plane$", " 2 66439.40 134308.28 180.00 0.0 "},
    {PlaneGroup::C, "  28_Static vehicles.planes.Plane$", " 2 66439.40 134266.92 180.00 0.0 "},
    {PlaneGroup::C, "  29_Static vehicles.planes.Plane$", " 2 66439.40 134225.56 180.00 0.0 "},
    {PlaneGroup::C, "  30_Static vehicles.planes.Plane$", " 2 66439.40 134184.21 180.00 0.0 "},
    {PlaneGroup::C, "  31_Static vehicles.planes.Plane$", " 2 66439.40 134142.85 180.00 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 66365.94 134632.79 675.00 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 66391.46 134658.31 675.00 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 66416.98 134683.83 675.00 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 66442.50 134709.34 675.00 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 66468.01 134734.86 675.00 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 66493.53 134760.38 675.00 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 66519.05 134785.90 675.00 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 66544.56 134811.41 675.00 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 66570.08 134836.93 675.00 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 66595.60 134862.45 675.00 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 66621.12 134887.97 675.00 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 66646.63 134913.48 675.00 0.0 "},
};
// This string has the same 18 ids and type names as the Axis Normandy nation trucks, but each line
// ends after three numbers, with no trailing 0.0, while the plane tails above still end in 0.0. By
// last number, 33 to 38 share 386.99, 39 to 44 share 478.96, and 45 to 50 share 512.62.
// axisNorwayOtherTrucks repeats these ids and numbers.
constexpr char axisNorwayNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 66169.68 134367.39 386.99\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 66164.86 134376.86 386.99\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 66160.04 134386.33 386.99\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 66155.21 134395.80 386.99\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 66150.39 134405.27 386.99\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 66145.57 134414.74 386.99\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 67284.69 134396.11 478.96\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 67295.09 134401.86 478.96\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 67305.48 134407.61 478.96\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 67315.87 134413.36 478.96\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67326.26 134419.12 478.96\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67336.66 134424.87 478.96\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67633.26 134326.61 512.62\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67638.09 134335.95 512.62\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67642.93 134345.30 512.62\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67647.77 134354.64 512.62\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67652.61 134363.98 512.62\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 67657.45 134373.32 512.62\n";
// These are the OpelBlitz6700A counterparts of axisNorwayNationTrucks, with identical ids, order
// and numbers; for example, 50 sits at 67657.45 134373.32 512.62 in both. The medic, fuel and
// radio suffixes follow the same pattern as in Normandy.
constexpr char axisNorwayOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 66169.68 134367.39 386.99\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 66164.86 134376.86 386.99\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 66160.04 134386.33 386.99\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 66155.21 134395.80 386.99\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 66150.39 134405.27 386.99\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 66145.57 134414.74 386.99\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 67284.69 134396.11 478.96\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 67295.09 134401.86 478.96\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 67305.48 134407.61 478.96\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 67315.87 134413.36 478.96\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67326.26 134419.12 478.96\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67336.66 134424.87 478.96\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67633.26 134326.61 512.62\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67638.09 134335.95 512.62\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67642.93 134345.30 512.62\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67647.77 134354.64 512.62\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67652.61 134363.98 512.62\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 67657.45 134373.32 512.62\n";
// Flak30_20mm guns stand at six sites, ids 51 to 56, each ending in 450.00. axisNorwayHeavyGuns
// puts Flak18_88mm at the same six positions, so a site moved here must be moved there too.
constexpr char axisNorwayLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 65862.91 134257.44 450.00\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 68153.77 134919.11 450.00\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 67761.14 134112.46 450.00\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 67712.39 134428.30 450.00\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 67172.55 134578.67 450.00\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 66730.33 134237.87 450.00\n";
// This is the twin of axisNorwayLightGuns and differs only in the class after "$"; for example, 52
// sits at 68153.77 134919.11 in both.
constexpr char axisNorwayHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 65862.91 134257.44 450.00\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 68153.77 134919.11 450.00\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 67761.14 134112.46 450.00\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 67712.39 134428.30 450.00\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 67172.55 134578.67 450.00\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 66730.33 134237.87 450.00\n";
constexpr char axisNorwaySirens[] =
    "  320_Static vehicles.stationary.Siren$SirenCity 1 15425.59 13483.03 327.48\n"
    "  57_Static vehicles.stationary.Siren$SirenCity 2 67452.84 134302.85 450.00\n";
// Four SL_ManualBlue lights, ids 58 to 61, end in 450.00 here rather than the 360.00 0.0 used in
// Normandy. They close axisNorwayLines, which fills all seven members.
constexpr char axisNorwaySearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 67384.81 134932.49 450.00\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 67722.75 134539.23 450.00\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 66430.84 134922.55 450.00\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 66992.64 134396.29 450.00\n";
// clang-format off
constexpr AirbaseLines axisNorwayLines{
    axisNorwayPlanes,
    axisNorwayNationTrucks,
    axisNorwayOtherTrucks,
    axisNorwayLightGuns,
    axisNorwayHeavyGuns,
    axisNorwaySirens,
    axisNorwaySearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedNorwayPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 14839.59 14643.72 375.00 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 14830.40 14678.02 375.00 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 14821.21 14712.32 375.00 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 14812.02 14746.62 375.00 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 14802.83 14780.92 375.00 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 14793.64 14815.22 375.00 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 14784.45 14849.52 375.00 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 14775.26 14883.82 375.00 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 14766.07 14918.12 375.00 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 14756.88 14952.42 375.00 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 14747.68 14986.71 375.00 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 15281.42 14139.54 180.00 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 15281.42 14102.21 180.00 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 15281.42 14064.87 180.00 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 15281.42 14027.54 180.00 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 15281.42 13990.21 180.00 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 15281.42 13952.88 180.00 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 15281.42 13915.54 180.00 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 15281.42 13878.21 180.00 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 15281.42 13840.88 180.00 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 15281.42 13803.54 180.00 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 15379.68 13618.77 690.00 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 15359.88 13584.47 690.00 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 15340.07 13550.16 690.00 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 15320.26 13515.86 690.00 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 15300.46 13481.55 690.00 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 15280.65 13447.24 690.00 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 15260.84 13412.94 690.00 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 15241.04 13378.63 690.00 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 15221.23 13344.33 690.00 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 15201.42 13310.02 690.00 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 15181.62 13275.72 690.00 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 15161.81 13241.41 690.00 0.0 "},
};
// This string has 18 lines. Unlike Normandy there is no id 270, 264 stands with the GAZ67t group
// at 428.94, and 254 to 256 are GAZ67t rather than ZIS5_PC. The plane array above lists groups A,
// C, B over ids 210 to 220, 233 to 242 and 221 to 232. Group C runs along a fixed 15281.42 with
// steps of -37.33 in the second number.
constexpr char alliedNorwayNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck  1 14897.03 14703.83 555.00\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck  1 14894.13 14714.66 555.00\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 14882.52 14757.97 555.00\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 15090.15 14369.48 435.74\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 15079.82 14372.11 435.74\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 15069.49 14374.73 435.74\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 15059.16 14377.36 435.74\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 15048.83 14379.98 435.74\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 15038.50 14382.61 435.74\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 15098.64 15479.06 428.94\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 15108.76 15475.16 428.94\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 15118.88 15471.26 428.94\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 15129.01 15467.37 428.94\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 15139.13 15463.47 428.94\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 15149.25 15459.57 428.94\n"
    "  254_Static vehicles.stationary.Stationary$GAZ67t 1 14891.23 14725.49 555.00\n"
    "  255_Static vehicles.stationary.Stationary$GAZ67t 1 14888.33 14736.32 555.00\n"
    "  256_Static vehicles.stationary.Stationary$GAZ67t 1 14885.42 14747.14 555.00\n";
// This string has the same 18 ids, order and numbers as alliedNorwayNationTrucks. The types change
// to DiamondT_US, Chevrolet_medic_US, WillisMBt and Chevrolet_flatbed_US, while 260 to 264 stay
// ZIS6_fuel in both. WillisMBt carries no _US suffix here, unlike WillisMBt_US in the Normandy
// tables, so the two maps use different type names for that slot.
constexpr char alliedNorwayOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 14897.03 14703.83 555.00\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 14894.13 14714.66 555.00\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 14882.52 14757.97 555.00\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 15090.15 14369.48 435.74\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 15079.82 14372.11 435.74\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 15069.49 14374.73 435.74\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 15059.16 14377.36 435.74\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 15048.83 14379.98 435.74\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 15038.50 14382.61 435.74\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 15098.64 15479.06 428.94\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt 1 15108.76 15475.16 428.94\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt 1 15118.88 15471.26 428.94\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt 1 15129.01 15467.37 428.94\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt 1 15139.13 15463.47 428.94\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt 1 15149.25 15459.57 428.94\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 14891.23 14725.49 555.00\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 14888.33 14736.32 555.00\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 14885.42 14747.14 555.00\n";
// Zenit25mm_1940 guns stand at six sites, ids 281 to 286, each ending in 675.00.
// alliedNorwayHeavyGuns repeats all six positions with the heavier type.
constexpr char alliedNorwayLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 14638.16 15506.83 675.00\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 14624.53 14822.86 675.00\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 15529.43 14611.84 675.00\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 14877.31 12610.07 675.00\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 14951.59 14951.15 675.00\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 15307.40 15472.25 675.00\n";
// This is the Zenit85mm_1939 twin of alliedNorwayLightGuns and the fifth initializer of
// alliedNorwayLines. The {} that follows leaves that table without a siren string of its own.
constexpr char alliedNorwayHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 14638.16 15506.83 675.00\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 14624.53 14822.86 675.00\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 15529.43 14611.84 675.00\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 14877.31 12610.07 675.00\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 14951.59 14951.15 675.00\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 15307.40 15472.25 675.00\n";
// Four SL_ManualBlue lights, ids 298 to 301, end in 675.00 like the allied Norway guns. They are
// the last initializer of alliedNorwayLines.
constexpr char alliedNorwaySearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 15081.81 13921.80 675.00\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 15077.74 13631.00 675.00\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 14718.88 14875.06 675.00\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 14964.18 13658.46 675.00\n";
// clang-format off
constexpr AirbaseLines alliedNorwayLines{
    alliedNorwayPlanes,
    alliedNorwayNationTrucks,
    alliedNorwayOtherTrucks,
    alliedNorwayLightGuns,
    alliedNorwayHeavyGuns,
    {},
    alliedNorwaySearchLights,
};
// clang-format on

}  // namespace

// The table is returned by const reference. The object is constexpr with static storage duration,
// so the reference stays valid for the whole run. Its arrays sit in the unnamed namespace, so
// other translation units reach them only through these accessors.
const AirbaseLines& AxisNorwayBaseLines() {
    return axisNorwayLines;
}

// This returns the allied Norway table. Norway has no Brit table alongside it, so this map offers
// two accessors where Normandy offers three.
const AirbaseLines& AlliedNorwayBaseLines() {
    return alliedNorwayLines;
}

}  // namespace sortiva
