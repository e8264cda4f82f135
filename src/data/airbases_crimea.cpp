// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Crimea: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

constexpr StaticPlaneLine axisCrimeaPlanes[] = {
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 45988.11 106990.18 573.53 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 45965.51 107024.28 573.53 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 45942.92 107058.38 573.53 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 45920.32 107092.49 573.53 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 45897.72 107126.59 573.53 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 45875.12 107160.69 573.53 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 45852.52 107194.80 573.53 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 45829.92 107228.90 573.53 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 45807.33 107263.00 573.53 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 45784.73 107297.11 573.53 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 45762.13 107331.21 573.53 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 45085.42 106573.41 470.35 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 45120.51 106586.42 470.35 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 45155.60 106599.44 470.35 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 45190.69 106612.45 470.35 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 45225.78 106625.47 470.35 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 45260.86 106638.48 470.35 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 45295.95 106651.50 470.35 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 45331.04 106664.51 470.35 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 45366.13 106677.52 470.35 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 45401.22 106690.54 470.35 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 45436.31 106703.55 470.35 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 45471.39 106716.57 470.35 0.0 "},
    {PlaneGroup::A, "  22_Static vehicles.planes.Plane$", " 2 45088.70 107294.26 209.03 0.0 "},
    {PlaneGroup::A, "  23_Static vehicles.planes.Plane$", " 2 45105.76 107263.52 209.03 0.0 "},
    {PlaneGroup::A, "  24_Static vehicles.planes.Plane$", " 2 45122.82 107232.77 209.03 0.0 "},
    {PlaneGroup::A, "  25_Static vehicles.planes.Plane$", " 2 45139.88 107202.03 209.03 0.0 "},
    {PlaneGroup::A, "  26_Static vehicles.planes.Plane$", " 2 45156.95 107171.28 209.03 0.0 "},
    {PlaneGroup::A, "  27_Static vehicles.planes.Plane$", " 2 45174.01 107140.54 209.03 0.0 "},
    {PlaneGroup::A, "  28_Static vehicles.planes.Plane$", " 2 45191.07 107109.79 209.03 0.0 "},
    {PlaneGroup::A, "  29_Static vehicles.planes.Plane$", " 2 45208.14 107079.05 209.03 0.0 "},
    {PlaneGroup::A, "  30_Static vehicles.planes.Plane$", " 2 45225.20 107048.31 209.03 0.0 "},
    {PlaneGroup::A, "  31_Static vehicles.planes.Plane$", " 2 45242.26 107017.56 209.03 0.0 "},
};
// Eighteen Axis truck lines for Crimea, ids 33 to 50, joined by literal concatenation into one
// NUL-terminated array. Each line starts with two spaces and ends in a newline. They lie in three
// evenly stepped rows: 33 to 38 step about 11.27 and 2.27 from 45409.55 106631.02, 39 to 44 step
// -6.23 and -7.82, and 45 to 50 step 9.81 and -4.19. Every id and number matches
// axisCrimeaOtherTrucks line for line, and only the type after '$' differs. A position moved here
// but not there leaves the two strings placing the same id in different spots.
constexpr char axisCrimeaNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_PC 2 45409.55 106631.02 641.39 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_PC 2 45420.82 106633.29 641.39 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_PC 2 45432.08 106635.56 641.39 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_PC 2 45443.34 106637.83 641.39 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 45454.60 106640.09 641.39 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 45465.87 106642.36 641.39 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_medic 2 44867.97 107111.69 681.44 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_medic 2 44861.74 107103.87 681.44 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_medic 2 44855.50 107096.06 681.44 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_medic 2 44849.27 107088.24 681.44 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 44843.04 107080.42 681.44 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 44836.81 107072.60 681.44 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 45672.50 106677.12 606.89 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 45682.31 106672.93 606.89 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 45692.13 106668.74 606.89 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 45701.94 106664.55 606.89 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 45711.76 106660.37 606.89 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 45721.57 106656.18 606.89 0.0\n";
// Holds the same 18 slots as axisCrimeaNationTrucks, with OpelBlitz6700A types in place of the ZIS
// ones. The plain type covers 33 to 38, _medic 39 to 42, _fuel 43 to 49 and _radio 50, following
// the suffix runs of the other list. Positions are copied exactly; for example, id 45 sits at
// 45672.50 106677.12 606.89 in both strings.
constexpr char axisCrimeaOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 45409.55 106631.02 641.39 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 45420.82 106633.29 641.39 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 45432.08 106635.56 641.39 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 45443.34 106637.83 641.39 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 45454.60 106640.09 641.39 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 45465.87 106642.36 641.39 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 44867.97 107111.69 681.44 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 44861.74 107103.87 681.44 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 44855.50 107096.06 681.44 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 44849.27 107088.24 681.44 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 44843.04 107080.42 681.44 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 44836.81 107072.60 681.44 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 45672.50 106677.12 606.89 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 45682.31 106672.93 606.89 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 45692.13 106668.74 606.89 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 45701.94 106664.55 606.89 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 45711.76 106660.37 606.89 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 45721.57 106656.18 606.89 0.0\n";
// Six Axis gun lines for Crimea, ids 51 to 56, each of type Flak30_20mm. axisCrimeaHeavyGuns
// repeats the ids and every number, differing only in type, so the light and heavy strings
// describe one set of six positions and must be edited together when a gun moves. Unlike the
// trucks, the guns are scattered rather than stepped: id 51 sits at 44697.48 107002.97 and id 52
// at 46147.26 106534.85.
constexpr char axisCrimeaLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 44697.48 107002.97 428.37 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 46147.26 106534.85 404.100 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 46046.71 106080.100 534.09 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 45692.15 107428.02 397.48 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 44760.46 107282.41 247.80 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 45968.84 106933.00 553.71 0.0\n";
// Heavy counterpart of axisCrimeaLightGuns, with the same ids 51 to 56 and the same numbers, each
// line naming Flak18_88mm instead. It holds six newline-terminated lines in one array.
constexpr char axisCrimeaHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 44697.48 107002.97 428.37 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 46147.26 106534.85 404.100 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 46046.71 106080.100 534.09 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 45692.15 107428.02 397.48 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 44760.46 107282.41 247.80 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 45968.84 106933.00 553.71 0.0\n";
// Two SirenCity lines, ids 57 and 320. They are the only siren text in this file, because the
// Allied table below gives its siren member {}. The line for 57 carries 2 after the type, like the
// other Axis lines. The line for 320 carries 1 and has coordinates in the range of the Allied
// lists (72914.80 36686.59).
constexpr char axisCrimeaSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 44869.57 106464.48 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 72914.80 36686.59 360.00 0.0\n";
// Four SL_ManualBlue lines, ids 58 to 61. Counting the planes, trucks, guns and sirens, the ids
// used on this side are 10 to 31, 33 to 61, 100 to 110 and 320, with the truck and gun ids each
// appearing in two alternative strings.
constexpr char axisCrimeaSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 45904.80 106331.59 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 44722.88 107350.60 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 44888.46 106633.90 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 45976.65 106766.07 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisCrimeaLines{
    axisCrimeaPlanes,
    axisCrimeaNationTrucks,
    axisCrimeaOtherTrucks,
    axisCrimeaLightGuns,
    axisCrimeaHeavyGuns,
    axisCrimeaSirens,
    axisCrimeaSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedCrimeaPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 72932.37 36320.15 686.02 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 72952.86 36350.54 686.02 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 72973.34 36380.93 686.02 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 72993.83 36411.32 686.02 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 73014.31 36441.72 686.02 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 73034.80 36472.11 686.02 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 73055.28 36502.50 686.02 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 73075.77 36532.90 686.02 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 73096.25 36563.29 686.02 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 73116.74 36593.68 686.02 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 73137.22 36624.08 686.02 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 73299.49 36185.32 529.26 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 73306.34 36221.45 529.26 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 73313.20 36257.58 529.26 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 73320.05 36293.70 529.26 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 73326.90 36329.83 529.26 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 73333.75 36365.96 529.26 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 73340.61 36402.09 529.26 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 73347.46 36438.21 529.26 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 73354.31 36474.34 529.26 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 73361.16 36510.47 529.26 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 73368.02 36546.60 529.26 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 73374.87 36582.72 529.26 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 73478.34 36245.34 548.65 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 73472.43 36284.20 548.65 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 73466.52 36323.06 548.65 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 73460.61 36361.92 548.65 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 73454.70 36400.78 548.65 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 73448.79 36439.64 548.65 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 73442.87 36478.49 548.65 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 73436.96 36517.35 548.65 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 73431.05 36556.21 548.65 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 73425.14 36595.07 548.65 0.0 "},
};
// Nineteen Allied truck lines for Crimea, ids 252 to 270, laid in three evenly stepped rows. Ids
// 252 to 258 step 6.52 and -9.36 from 73354.59 36899.49, ids 259 to 264 step about -1.78 and
// -8.92, and ids 265 to 270 step about -1.54 and -10.94. alliedCrimeaOtherTrucks keeps every id
// and number and changes only some types, so positions must be edited in both strings.
constexpr char alliedCrimeaNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 73354.59 36899.49 214.86 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 73361.11 36890.13 214.86 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 73367.63 36880.76 214.86 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 73374.15 36871.40 214.86 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 73380.68 36862.03 214.86 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 73387.20 36852.67 214.86 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 73393.72 36843.30 214.86 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 73689.41 37171.08 528.69 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73687.63 37162.16 528.69 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73685.85 37153.25 528.69 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73684.07 37144.33 528.69 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73682.28 37135.42 528.69 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73680.50 37126.50 528.69 0.0\n"
    "  265_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73339.86 37044.35 351.99 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 73338.32 37033.41 351.99 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 73336.78 37022.47 351.99 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 73335.25 37011.54 351.99 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 73333.71 37000.60 351.99 0.0\n"
    "  270_Static vehicles.stationary.Stationary$GAZ67t 1 73332.17 36989.66 351.99 0.0\n";
constexpr char alliedCrimeaOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 73354.59 36899.49 214.86 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 73361.11 36890.13 214.86 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 73367.63 36880.76 214.86 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 73374.15 36871.40 214.86 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 73380.68 36862.03 214.86 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 73387.20 36852.67 214.86 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 73393.72 36843.30 214.86 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 73689.41 37171.08 528.69 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73687.63 37162.16 528.69 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73685.85 37153.25 528.69 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73684.07 37144.33 528.69 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73682.28 37135.42 528.69 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73680.50 37126.50 528.69 0.0\n"
    "  265_Static vehicles.stationary.Stationary$ZIS6_fuel 1 73339.86 37044.35 351.99 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 73338.32 37033.41 351.99 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 73336.78 37022.47 351.99 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 73335.25 37011.54 351.99 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 73333.71 37000.60 351.99 0.0\n"
    "  270_Static vehicles.stationary.Stationary$WillisMBt_US 1 73332.17 36989.66 351.99 0.0\n";
constexpr char alliedCrimeaLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 72500.75 37289.88 503.84 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 73849.33 37184.80 608.65 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 73300.79 36155.10 267.44 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 73117.79 37798.76 647.35 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 73633.49 37356.69 273.43 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 73795.26 36372.85 627.09 0.0\n";
// Heavy counterpart of alliedCrimeaLightGuns; on each of the six lines only the type name after
// '$' differs.
constexpr char alliedCrimeaHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 72500.75 37289.88 503.84 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 73849.33 37184.80 608.65 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 73300.79 36155.10 267.44 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 73117.79 37798.76 647.35 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 73633.49 37356.69 273.43 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 73795.26 36372.85 627.09 0.0\n";
constexpr char alliedCrimeaSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 73254.04 36158.63 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 73142.03 37770.74 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 73796.66 37185.88 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 73603.66 37401.18 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedCrimeaLines{
    alliedCrimeaPlanes,
    alliedCrimeaNationTrucks,
    alliedCrimeaOtherTrucks,
    alliedCrimeaLightGuns,
    alliedCrimeaHeavyGuns,
    {},
    alliedCrimeaSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis Crimea table by const reference. The table is a constexpr object with static
// storage duration, so it is constant-initialized before any dynamic initialization. The reference
// therefore stays valid for the whole run, even when called from another file's static
// initializer. The members are, in order: planes, the two truck strings, light guns, heavy guns,
// sirens and searchlights.
const AirbaseLines& AxisCrimeaBaseLines() {
    return axisCrimeaLines;
}

// Returns the Allied Crimea table. It is built like the Axis one except that its sixth member, the
// sirens, is value-initialized with {} instead of being given a string. The object has internal
// linkage, so this function is the only way other files reach it.
const AirbaseLines& AlliedCrimeaBaseLines() {
    return alliedCrimeaLines;
}

}  // namespace sortiva
