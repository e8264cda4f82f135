// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Channel - kt: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane spots. Each entry holds a group tag, a prefix and a suffix. The prefix stops right
// after `Plane$` with no class name, and the suffix starts at the side digit 2 and ends in a space
// instead of a newline, so neither string is a whole line by itself. There are 33 entries: group A
// holds ids 10–19, B holds 20–31 and C holds 100–110. Each group has one shared third number:
// 300.00 for A, 390.00 for B and 519.10 for C.
constexpr StaticPlaneLine axisChannelKtPlanes[] = {
    {PlaneGroup::A, "  10_Static vehicles.planes.Plane$", " 2 10668.59 10578.28 300.00 0.0 "},
    {PlaneGroup::A, "  11_Static vehicles.planes.Plane$", " 2 10563.01 10561.04 300.00 0.0 "},
    {PlaneGroup::A, "  12_Static vehicles.planes.Plane$", " 2 10607.13 10671.58 300.00 0.0 "},
    {PlaneGroup::A, "  13_Static vehicles.planes.Plane$", " 2 10644.78 10657.81 300.00 0.0 "},
    {PlaneGroup::A, "  14_Static vehicles.planes.Plane$", " 2 10673.60 10692.12 300.00 0.0 "},
    {PlaneGroup::A, "  15_Static vehicles.planes.Plane$", " 2 10721.72 10635.39 300.00 0.0 "},
    {PlaneGroup::A, "  16_Static vehicles.planes.Plane$", " 2 10413.78 10598.87 300.00 0.0 "},
    {PlaneGroup::A, "  17_Static vehicles.planes.Plane$", " 2 10372.92 10627.65 300.00 0.0 "},
    {PlaneGroup::A, "  18_Static vehicles.planes.Plane$", " 2 10325.83 10657.79 300.00 0.0 "},
    {PlaneGroup::A, "  19_Static vehicles.planes.Plane$", " 2 10567.25 10635.04 300.00 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 10172.62 11087.70 390.00 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 10215.04 11164.77 390.00 0.0 "},
    {PlaneGroup::B, "  22_Static vehicles.planes.Plane$", " 2 10195.87 11164.22 390.00 0.0 "},
    {PlaneGroup::B, "  23_Static vehicles.planes.Plane$", " 2 10195.76 11023.85 390.00 0.0 "},
    {PlaneGroup::B, "  24_Static vehicles.planes.Plane$", " 2 10176.78 11167.91 390.00 0.0 "},
    {PlaneGroup::B, "  25_Static vehicles.planes.Plane$", " 2 10252.59 11007.86 390.00 0.0 "},
    {PlaneGroup::B, "  26_Static vehicles.planes.Plane$", " 2 10120.45 11059.81 390.00 0.0 "},
    {PlaneGroup::B, "  27_Static vehicles.planes.Plane$", " 2 10146.78 11092.84 390.00 0.0 "},
    {PlaneGroup::B, "  28_Static vehicles.planes.Plane$", " 2 10238.78 11050.86 390.00 0.0 "},
    {PlaneGroup::B, "  29_Static vehicles.planes.Plane$", " 2 10153.47 10981.04 390.00 0.0 "},
    {PlaneGroup::B, "  30_Static vehicles.planes.Plane$", " 2 10183.24 11072.38 390.00 0.0 "},
    {PlaneGroup::B, "  31_Static vehicles.planes.Plane$", " 2 10163.12 11070.02 390.00 0.0 "},
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 10895.73 11334.76 519.10 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 10877.16 11429.54 519.10 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 10847.60 11311.22 519.10 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 10898.66 11308.62 519.10 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 10891.85 11386.62 519.10 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 10913.14 11265.05 519.10 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 10830.44 11330.84 519.10 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 10948.50 11269.05 519.10 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 11017.28 11325.78 519.10 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 10979.77 11287.62 519.10 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 10976.02 11358.92 519.10 0.0 "},
};
// Axis trucks, ids 33–50, as complete lines. Each line ends in a newline, so the block is already
// separated and needs no joining. Every line carries side digit 2, as the Axis plane suffixes do.
// The ids sit between the plane ids (10–31 and 100–110) and the gun ids (51–56). The only other
// tables that use this range are the truck table below and this one, so a new truck must take an
// id that no other category uses.
constexpr char axisChannelKtNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS6_fuel 2 10845.31 11467.17 455.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11028.35 10577.95 415.00 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11292.63 11164.93 475.00 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS6_fuel 2 10965.01 10830.18 430.00 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS6_fuel 2 10854.36 11069.33 510.00 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_medic 2 10156.60 11065.75 440.00 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_medic 2 11064.88 11255.98 410.00 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_medic 2 11260.78 11340.70 505.00 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_medic 2 10860.65 11480.47 485.00 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 11012.04 11345.35 445.00 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS5_PC 2 11226.89 11334.39 470.00 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS5_PC 2 11201.67 11237.77 495.00 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS5_PC 2 11064.21 10559.56 390.00 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS5_PC 2 11000.63 11237.79 490.00 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS5_PC 2 11115.39 11167.07 505.00 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS5_PC 2 11232.59 10909.27 425.00 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS5_radio 2 11299.66 10507.57 430.00 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11294.66 10498.10 425.00 0.0\n";
// Second Axis truck set over the same ids 33–50 but with other classes. Most positions match the
// nation table, but they are attached to different ids. For example, 10845.31 11467.17 is id 43
// here and id 33 above. Because the link between id and spot is not kept across the two tables,
// moving a truck means finding its coordinates in each table separately, not its id.
constexpr char axisChannelKtOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 10860.65 11480.47 485.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 11012.04 11345.35 445.00 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 11028.35 10577.95 415.00 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 11226.89 11334.39 470.00 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11115.39 11167.07 505.00 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11064.21 10559.56 390.00 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11232.59 10909.27 425.00 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 10965.01 10830.18 430.00 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11294.66 10498.10 425.00 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 10854.36 11069.33 510.00 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 10845.31 11467.17 455.00 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11000.63 11237.79 490.00 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11260.78 11340.70 505.00 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11292.94 10496.27 400.00 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11201.67 11237.77 495.00 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11064.88 11255.98 410.00 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11292.63 11164.93 475.00 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11299.66 10507.57 430.00 0.0\n";
// Six light guns, ids 51–56, all with third value 360.00. The heavy table below repeats every id
// and coordinate and changes only the class. If a position is edited in one table and not the
// other, the two tables will place guns at different spots.
constexpr char axisChannelKtLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 10313.58 11298.39 360.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 10934.16 11210.39 360.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 10341.99 10777.71 360.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 11078.13 10619.43 360.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 10754.87 11784.53 360.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 10675.28 10091.95 360.00 0.0\n";
// Heavy counterpart of the light table, with the same six ids and positions. Lines taken from both
// tables together would carry each of the ids 51 to 56 twice.
constexpr char axisChannelKtHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 10313.58 11298.39 360.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 10934.16 11210.39 360.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 10341.99 10777.71 360.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 11078.13 10619.43 360.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 10754.87 11784.53 360.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 10675.28 10091.95 360.00 0.0\n";
constexpr char axisChannelKtSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 1 35579.11 43883.56 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 2 11096.94 10277.13 360.00 0.0\n";
constexpr char axisChannelKtSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 11059.91 10624.30 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 10322.20 10781.64 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 10776.38 11791.35 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 10711.10 10095.88 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisChannelKtLines{
    axisChannelKtPlanes,
    axisChannelKtNationTrucks,
    axisChannelKtOtherTrucks,
    axisChannelKtLightGuns,
    axisChannelKtHeavyGuns,
    axisChannelKtSirens,
    axisChannelKtSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedChannelKtPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 36729.64 44350.78 500.00 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 36773.87 44320.05 500.00 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 36675.65 44298.79 500.00 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 36672.06 44329.48 500.00 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 36736.78 44417.46 500.00 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 36817.96 44416.51 500.00 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 36727.90 44326.31 500.00 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 36694.48 44430.75 500.00 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 36713.33 44397.45 500.00 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 36809.62 44299.00 500.00 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 36760.22 44376.21 500.00 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 36959.76 43744.13 270.00 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 36407.20 43535.69 405.00 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 36433.63 43531.78 404.100 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 36459.63 43527.93 404.100 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 36485.10 43524.17 404.100 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 36508.12 43520.76 404.100 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 36534.22 43516.89 404.100 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 36557.94 43513.38 404.100 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 36586.33 43509.18 404.100 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 36614.76 43504.97 404.100 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 36641.93 43500.95 404.100 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 35805.04 43556.22 345.00 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 36641.80 43551.66 270.00 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 36660.29 43571.07 270.00 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 36679.04 43590.77 270.00 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 36700.15 43612.94 270.00 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 36720.45 43634.27 270.00 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 36937.91 43746.10 270.00 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 36917.02 43746.89 270.00 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 36895.52 43747.31 270.00 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 36872.03 43743.36 270.00 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 36851.07 43744.30 270.00 0.0 "},
};
// Allied trucks, ids 252–269 in ascending order, every line with side digit 1. Unlike the plane
// rows, the third value differs from truck to truck, ranging from 465.00 to 645.00. The ids start
// above the plane range 210–242 and end below the gun range 281–286.
constexpr char alliedChannelKtNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$ZIS6_fuel 1 36966.85 43741.60 520.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$ZIS6_fuel 1 36533.26 43855.47 640.00 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS6_fuel 1 36084.22 43405.87 490.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS6_fuel 1 36736.94 43825.34 485.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS6_fuel 1 36221.03 43747.60 545.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS6_fuel 1 35637.65 43657.45 605.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_PC 1 36808.11 43545.57 560.00 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_PC 1 36959.33 43780.44 625.00 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS5_PC 1 35701.26 43486.68 465.00 0.0\n"
    "  261_Static vehicles.stationary.Stationary$StudebeckerTruck 1 36126.29 43769.64 600.00 0.0\n"
    "  262_Static vehicles.stationary.Stationary$StudebeckerTruck 1 36049.22 43703.34 490.00 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS5_medic 1 36482.35 43808.65 590.00 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS5_medic 1 35726.26 43633.71 500.00 0.0\n"
    "  265_Static vehicles.stationary.Stationary$ZIS5_medic 1 36044.70 43850.87 580.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 36466.77 43903.21 485.00 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 36787.66 43519.16 645.00 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 35832.16 43880.85 490.00 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 36121.91 43408.63 490.00 0.0\n";
constexpr char alliedChannelKtOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 35637.72 43657.45 605.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 36808.11 43545.57 560.00 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 36482.35 43808.65 590.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 36787.66 43519.16 645.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 35726.26 43633.71 500.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 35832.16 43880.85 490.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 36121.91 43408.63 490.00 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 36084.22 43405.87 490.00 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 36533.26 43855.47 640.00 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 36044.70 43850.87 580.00 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 36736.94 43825.34 485.00 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 36049.22 43703.34 490.00 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 36221.03 43747.60 545.00 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 36959.33 43780.44 625.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 36126.29 43769.64 600.00 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 36966.85 43741.60 520.00 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 35701.26 43486.68 465.00 0.0\n"
    "  269_Static vehicles.stationary.Stationary$ZIS6_fuel 1 36466.77 43903.21 485.00 0.0\n";
// Allied light guns, ids 281–286, all with third value 630.00. The heavy table repeats each id and
// coordinate, so any change to a gun position has to be made in both tables.
constexpr char alliedChannelKtLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 36309.85 44523.47 630.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 36567.07 43443.75 630.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 35642.28 43749.04 630.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 36815.92 44334.83 630.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 36492.09 44161.57 630.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 37331.59 43695.41 630.00 0.0\n";
// Heavy counterpart of the Allied light guns, with the same six ids and coordinates and only the
// class changed. Lines from both tables would repeat ids 281 to 286.
constexpr char alliedChannelKtHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 36309.85 44523.47 630.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 36567.07 43443.75 630.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 35642.28 43749.04 630.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 36815.92 44334.83 630.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 36492.09 44161.57 630.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 37331.59 43695.41 630.00 0.0\n";
constexpr char alliedChannelKtSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 35878.25 43672.62 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 36486.29 44455.04 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 36988.01 43752.17 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 36494.70 44160.42 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedChannelKtLines{
    alliedChannelKtPlanes,
    alliedChannelKtNationTrucks,
    alliedChannelKtOtherTrucks,
    alliedChannelKtLightGuns,
    alliedChannelKtHeavyGuns,
    {},
    alliedChannelKtSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis table by reference. The object lives in an unnamed namespace with static
// storage, so this function is the only way other files reach it, and the reference stays valid
// for the whole program. Because the object is constexpr, it is constant-initialized. A caller
// running during another file's static initialization therefore still sees the filled table, with
// no dependence on initialization order.
const AirbaseLines& AxisChannelKtBaseLines() {
    return axisChannelKtLines;
}

// Returns the Allied table under the same lifetime and initialization rules as the Axis accessor.
// Its sixth member was built from `{}`, so a caller reading the siren slot gets that member type's
// value-initialized state instead of lines. The sirens near this base are held in the Axis table.
const AirbaseLines& AlliedChannelKtBaseLines() {
    return alliedChannelKtLines;
}

}  // namespace sortiva
