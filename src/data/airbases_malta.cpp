// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Malta: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

constexpr StaticPlaneLine axisMaltaPlanes[] = {
    {PlaneGroup::A, "  10_Static vehicles.planes.Plane$", " 2 71981.80 200394.66 534.10 0.0 "},
    {PlaneGroup::A, "  11_Static vehicles.planes.Plane$", " 2 71984.62 200366.98 534.10 0.0 "},
    {PlaneGroup::A, "  12_Static vehicles.planes.Plane$", " 2 71987.60 200337.68 534.10 0.0 "},
    {PlaneGroup::A, "  13_Static vehicles.planes.Plane$", " 2 71989.95 200314.61 534.10 0.0 "},
    {PlaneGroup::A, "  14_Static vehicles.planes.Plane$", " 2 71992.35 200291.05 534.10 0.0 "},
    {PlaneGroup::A, "  15_Static vehicles.planes.Plane$", " 2 71994.81 200266.80 534.10 0.0 "},
    {PlaneGroup::A, "  16_Static vehicles.planes.Plane$", " 2 71997.26 200242.72 534.10 0.0 "},
    {PlaneGroup::A, "  17_Static vehicles.planes.Plane$", " 2 72016.54 200377.84 534.10 0.0 "},
    {PlaneGroup::A, "  18_Static vehicles.planes.Plane$", " 2 72019.45 200349.24 534.10 0.0 "},
    {PlaneGroup::A, "  19_Static vehicles.planes.Plane$", " 2 72022.21 200322.16 534.10 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 72905.77 200643.27 399.10 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 72889.62 200622.96 399.10 0.0 "},
    {PlaneGroup::B, "  22_Static vehicles.planes.Plane$", " 2 72873.34 200602.90 399.10 0.0 "},
    {PlaneGroup::B, "  23_Static vehicles.planes.Plane$", " 2 72857.61 200581.75 399.10 0.0 "},
    {PlaneGroup::B, "  24_Static vehicles.planes.Plane$", " 2 72840.30 200560.80 399.10 0.0 "},
    {PlaneGroup::B, "  25_Static vehicles.planes.Plane$", " 2 72820.80 200543.02 399.10 0.0 "},
    {PlaneGroup::B, "  26_Static vehicles.planes.Plane$", " 2 72802.92 200521.69 399.10 0.0 "},
    {PlaneGroup::B, "  27_Static vehicles.planes.Plane$", " 2 72786.46 200501.14 399.10 0.0 "},
    {PlaneGroup::B, "  28_Static vehicles.planes.Plane$", " 2 72770.30 200479.06 399.10 0.0 "},
    {PlaneGroup::B, "  29_Static vehicles.planes.Plane$", " 2 72753.65 200458.82 399.10 0.0 "},
    {PlaneGroup::B, "  30_Static vehicles.planes.Plane$", " 2 72734.76 200440.84 399.10 0.0 "},
    {PlaneGroup::B, "  31_Static vehicles.planes.Plane$", " 2 72720.02 200419.58 399.10 0.0 "},
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 72088.02 200838.86 404.10 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 72112.87 200862.95 404.10 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 72139.00 200888.27 404.10 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 72116.72 200809.25 404.10 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 72138.64 200830.49 404.10 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 72080.98 200717.20 404.10 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 72125.50 200760.34 404.10 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 72169.37 200802.86 404.10 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 72211.07 200843.27 404.10 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 72251.68 200882.63 404.10 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 72293.83 200923.48 404.10 0.0 "},
};
// Eighteen newline-terminated lines with ids 33–50, joined by adjacent string literals into one
// constant string that ends in a NUL. axisMaltaOtherTrucks repeats the same ids and the same
// numbers line for line. Only the class after "Stationary$" differs, so the two tables describe
// one set of truck spots, and a position changed in one and not the other makes them disagree.
// Here the fuel trucks are ids 33–37 and 50, medic 38–41, PC 42–48 and radio 49. Every line
// carries 2 after the class name and ends in 0.0.
constexpr char axisMaltaNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS6_fuel 2 72369.97 201080.12 605.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS6_fuel 2 72370.80 201047.53 380.00 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS6_fuel 2 72342.89 201042.03 455.00 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS6_fuel 2 72300.97 200993.94 580.00 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS6_fuel 2 72297.80 200968.22 575.00 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_medic 2 72275.02 201001.18 420.00 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_medic 2 72271.44 200953.65 620.00 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_medic 2 72298.53 200951.72 610.00 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_medic 2 72259.94 200928.99 615.00 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 72250.06 200918.17 605.00 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS5_PC 2 72212.64 200891.71 400.00 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS5_PC 2 72195.90 200852.18 625.00 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS5_PC 2 72182.44 200876.10 370.00 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS5_PC 2 72170.22 200843.99 530.00 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS5_PC 2 72181.88 200792.99 650.00 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS5_PC 2 72187.00 200769.71 505.00 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS5_radio 2 72138.76 200746.49 485.00 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS6_fuel 2 72133.67 200753.79 590.00 0.0\n";
// Same eighteen ids and numbers as axisMaltaNationTrucks, in the same order, with a different
// class on each spot. The medic variant covers 33–36, the plain OpelBlitz6700A covers 37–42 and
// the fuel variant covers 43–50, so the kinds do not line up with the other table. For example,
// spot 33 at 72369.97 201080.12 is ZIS6_fuel there and OpelBlitz6700A_medic here, while spot 50 is
// fuel in both. Because the line count matches, either table fills exactly the same ids.
constexpr char axisMaltaOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 72369.97 201080.12 605.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 72370.80 201047.53 380.00 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 72342.89 201042.03 455.00 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 72300.97 200993.94 580.00 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 72297.80 200968.22 575.00 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 72275.02 201001.18 420.00 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 72271.44 200953.65 620.00 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 72298.53 200951.72 610.00 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 72259.94 200928.99 615.00 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 72250.06 200918.17 605.00 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 72212.64 200891.71 400.00 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 72195.90 200852.18 625.00 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 72182.44 200876.10 370.00 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 72170.22 200843.99 530.00 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 72181.88 200792.99 650.00 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 72187.00 200769.71 505.00 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 72138.76 200746.49 485.00 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 72133.67 200753.79 590.00 0.0\n";
// Six gun lines with ids 51–56, all of class Flak30_20mm, all with 360.00 as the third number and
// a trailing 0.0. axisMaltaHeavyGuns uses the same six positions in the same order and the same
// set of ids, so each position has one light and one heavy form. The positions are widely spread:
// from 71737.04 to 73531.86 in the first number and from 199298.45 to 201284.13 in the second,
// around the plane rows.
constexpr char axisMaltaLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 72546.58 200751.76 360.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 73531.86 200638.61 360.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 71737.04 200141.45 360.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 73381.89 199835.49 360.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 72984.95 201284.13 360.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 72415.33 199298.45 360.00 0.0\n";
// Heavy counterpart of axisMaltaLightGuns. The first number pairs of these six lines, read top to
// bottom, match the light table's pairs top to bottom, and the class is Flak18_88mm on every line.
// The ids are the same set 51–56. Like the light table, every line has 360.00 and a trailing 0.0,
// and the side value is 2.
constexpr char axisMaltaHeavyGuns[] =
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 72546.58 200751.76 360.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 73531.86 200638.61 360.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 71737.04 200141.45 360.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 73381.89 199835.49 360.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 72984.95 201284.13 360.00 0.0\n"
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 72415.33 199298.45 360.00 0.0\n";
// The only siren lines in this file, since the Allied table below passes {} for its siren slot. Id
// 57 carries 1 after the class name, and its numbers 61371.36 73195.85 fall among the Allied plane
// positions, which lie between about 61194 and 62002 and between 72838 and 73885. Id 320 carries 2
// and lies among the Axis positions.
constexpr char axisMaltaSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 1 61371.36 73195.85 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 2 73139.01 200938.64 360.00 0.0\n";
constexpr char axisMaltaSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 73390.46 199822.26 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 71757.57 200152.54 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 72963.32 201283.68 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 72395.18 199304.44 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisMaltaLines{
    axisMaltaPlanes,
    axisMaltaNationTrucks,
    axisMaltaOtherTrucks,
    axisMaltaLightGuns,
    axisMaltaHeavyGuns,
    axisMaltaSirens,
    axisMaltaSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedMaltaPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 61944.83 73156.66 315.00 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 61892.66 73184.24 310.00 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 61836.32 73214.01 309.100 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 61782.52 73242.45 309.100 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 61722.91 73273.96 310.00 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 61911.66 73112.52 180.00 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 61925.19 73048.81 539.100 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 61938.87 72990.89 539.100 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 61947.09 72950.56 539.100 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 61954.08 72908.68 539.100 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 62001.41 72838.87 450.00 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 61776.80 73700.54 405.00 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 61791.37 73720.69 404.100 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 61804.93 73739.42 404.100 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 61818.71 73758.48 404.100 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 61832.23 73777.17 404.100 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 61846.17 73796.44 404.100 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 61850.11 73750.66 495.00 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 61864.43 73770.46 495.00 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 61877.91 73789.10 500.00 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 61893.06 73810.04 495.00 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 61908.20 73830.97 500.00 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 61946.86 73884.42 539.100 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 61195.98 73400.36 270.00 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 61195.44 73368.92 270.00 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 61194.91 73337.88 270.00 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 61194.39 73307.68 270.00 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 61193.87 73277.33 270.00 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 61258.18 73178.81 405.00 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 61277.11 73195.38 404.100 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 61292.70 73211.06 404.100 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 61315.80 73233.46 404.100 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 61331.02 73249.22 404.100 0.0 "},
};
constexpr char alliedMaltaNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61929.27 73003.34 470.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61935.05 72979.76 515.00 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61923.74 73013.16 590.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61919.97 72950.29 660.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61898.77 72978.86 700.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61939.52 72961.39 420.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_PC 1 61909.91 72968.85 595.00 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_PC 1 61924.17 72971.77 520.00 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS5_PC 1 61920.29 72937.06 410.00 0.0\n"
    "  261_Static vehicles.stationary.Stationary$StudebeckerTruck 1 61903.48 72953.76 570.00 0.0\n"
    "  262_Static vehicles.stationary.Stationary$StudebeckerTruck 1 61914.30 72943.92 660.00 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS5_medic 1 61924.89 72889.33 550.00 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS5_medic 1 61900.07 72891.91 455.00 0.0\n"
    "  265_Static vehicles.stationary.Stationary$ZIS5_medic 1 61942.26 72871.62 505.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 61932.22 72867.44 605.00 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 61894.90 72866.65 405.00 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 61891.31 72894.60 565.00 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 61908.33 72865.05 705.00 0.0\n";
constexpr char alliedMaltaOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 61929.27 73003.34 470.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 61935.05 72979.76 515.00 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 61923.74 73013.16 590.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 61919.97 72950.29 660.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 61898.77 72978.86 700.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 61939.52 72961.39 420.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 61909.91 72968.85 595.00 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 61924.17 72971.77 520.00 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61920.29 72937.06 410.00 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61903.48 72953.76 570.00 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61914.30 72943.92 660.00 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61924.89 72889.33 550.00 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61900.07 72891.91 455.00 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 61942.26 72871.62 505.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 61932.22 72867.44 605.00 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 61894.90 72866.65 405.00 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 61891.31 72894.60 565.00 0.0\n"
    "  269_Static vehicles.stationary.Stationary$ZIS6_fuel 1 61908.33 72865.05 705.00 0.0\n";
constexpr char alliedMaltaLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 61649.59 74010.96 630.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 62029.94 72960.08 630.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 60990.92 73529.33 630.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 61790.34 73527.81 630.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 62177.05 73318.56 630.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 62259.45 73860.69 630.00 0.0\n";
constexpr char alliedMaltaHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 61649.59 74010.96 630.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 62029.94 72960.08 630.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 60990.92 73529.33 630.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 61790.34 73527.81 630.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 62177.05 73318.56 630.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 62259.45 73860.69 630.00 0.0\n";
constexpr char alliedMaltaSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 60982.65 73516.16 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 61651.14 73995.44 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 62257.94 73840.55 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 62192.56 73320.88 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedMaltaLines{
    alliedMaltaPlanes,
    alliedMaltaNationTrucks,
    alliedMaltaOtherTrucks,
    alliedMaltaLightGuns,
    alliedMaltaHeavyGuns,
    {},
    alliedMaltaSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis Malta table built from the seven arrays above, in the order planes, nation
// trucks, other trucks, light guns, heavy guns, sirens and searchlights. The object is constexpr
// with static storage, so it is constant-initialized before any dynamic initialization. The
// returned reference therefore stays valid for the whole program, even when called from other
// files' static initializers. Every call yields the same const object, and this function is the
// only way its internal-linkage data leaves the file.
const AirbaseLines& AxisMaltaBaseLines() {
    return axisMaltaLines;
}

// Returns the Allied Malta table. Its sirens slot is the value-initialized {}, so a caller that
// reads that slot gets an empty value rather than text. Its 33 plane entries are group A (ids
// 210–220), B (221–232) and C (233–242), with 1 as the first suffix number. Its two truck tables
// share ids 252–269 and their numbers line for line. Its light and heavy guns share ids 281–286
// and positions, and its searchlights 298–301 each lie within about 25 units of a gun position.
const AirbaseLines& AlliedMaltaBaseLines() {
    return alliedMaltaLines;
}

}  // namespace sortiva
