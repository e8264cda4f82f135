// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Online 3: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

constexpr StaticPlaneLine axisOnline3Planes[] = {
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 14807.87 15582.93 261.74 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 14844.66 15577.59 261.74 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 14881.44 15572.25 261.74 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 14918.22 15566.91 261.74 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 14955.01 15561.57 261.74 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 14991.79 15556.23 261.74 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 15028.57 15550.89 261.74 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 15065.36 15545.55 261.74 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 15102.14 15540.21 261.74 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 15138.93 15534.87 261.74 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 15175.71 15529.53 261.74 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 15196.14 15259.74 521.09 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 15208.95 15297.13 521.09 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 15221.75 15334.51 521.09 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 15234.56 15371.90 521.09 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 15247.37 15409.29 521.09 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 15260.18 15446.67 521.09 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 15272.98 15484.06 521.09 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 15285.79 15521.45 521.09 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 15298.60 15558.83 521.09 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 15311.41 15596.22 521.09 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 15324.21 15633.60 521.09 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 15337.02 15670.99 521.09 0.0 "},
    {PlaneGroup::A, "  22_Static vehicles.planes.Plane$", " 2 15662.12 15582.07 345.69 0.0 "},
    {PlaneGroup::A, "  23_Static vehicles.planes.Plane$", " 2 15652.10 15542.79 345.69 0.0 "},
    {PlaneGroup::A, "  24_Static vehicles.planes.Plane$", " 2 15642.08 15503.51 345.69 0.0 "},
    {PlaneGroup::A, "  25_Static vehicles.planes.Plane$", " 2 15632.06 15464.23 345.69 0.0 "},
    {PlaneGroup::A, "  26_Static vehicles.planes.Plane$", " 2 15622.04 15424.95 345.69 0.0 "},
    {PlaneGroup::A, "  27_Static vehicles.planes.Plane$", " 2 15612.02 15385.68 345.69 0.0 "},
    {PlaneGroup::A, "  28_Static vehicles.planes.Plane$", " 2 15602.00 15346.40 345.69 0.0 "},
    {PlaneGroup::A, "  29_Static vehicles.planes.Plane$", " 2 15591.98 15307.12 345.69 0.0 "},
    {PlaneGroup::A, "  30_Static vehicles.planes.Plane$", " 2 15581.96 15267.84 345.69 0.0 "},
    {PlaneGroup::A, "  31_Static vehicles.planes.Plane$", " 2 15571.94 15228.56 345.69 0.0 "},
};
// Axis truck lines, ids 33–50, one object per line. Every line ends in "\n", the last one
// included, so the text can be appended to other lines without two lines running together. The
// values come in runs that share the third number: 33–38 at 560.93, 39–44 at 550.35 and 45–50 at
// 310.29. For example, 33 to 34 steps the first two numbers by +3.74 and −9.78.
constexpr char axisOnline3NationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 15074.36 16092.94 560.93 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 15078.10 16083.16 560.93 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 15081.85 16073.38 560.93 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 15085.59 16063.60 560.93 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 15089.33 16053.82 560.93 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 15093.07 16044.03 560.93 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 14357.71 15058.12 550.35 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 14355.96 15067.70 550.35 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 14354.21 15077.28 550.35 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 14352.46 15086.86 550.35 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 14350.71 15096.44 550.35 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 14348.96 15106.03 550.35 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 14635.82 15089.80 310.29 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 14644.53 15097.18 310.29 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 14653.24 15104.56 310.29 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 14661.94 15111.94 310.29 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 14670.65 15119.32 310.29 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 14679.35 15126.70 310.29 0.0\n";
// Alternate to axisOnline3NationTrucks with the same 18 ids and the same numbers in the same
// order. Only the class name after "$" differs; for example, id 37 is OpelBlitz6700A here and
// ZIS5_PC there. Whichever of the two tables is used, the same ids sit at the same places, so an
// edit to one table must be made line for line in the other to keep that pairing.
constexpr char axisOnline3OtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 15074.36 16092.94 560.93 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 15078.10 16083.16 560.93 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 15081.85 16073.38 560.93 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 15085.59 16063.60 560.93 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 15089.33 16053.82 560.93 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 15093.07 16044.03 560.93 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 14357.71 15058.12 550.35 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 14355.96 15067.70 550.35 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 14354.21 15077.28 550.35 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 14352.46 15086.86 550.35 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 14350.71 15096.44 550.35 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 14348.96 15106.03 550.35 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 14635.82 15089.80 310.29 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 14644.53 15097.18 310.29 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 14653.24 15104.56 310.29 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 14661.94 15111.94 310.29 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 14670.65 15119.32 310.29 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 14679.35 15126.70 310.29 0.0\n";
// Six artillery lines, ids 51–56. Unlike the plane and truck runs, each line has its own set of
// numbers with no common step or shared third value. axisOnline3HeavyGuns repeats these ids and
// numbers exactly and changes only the class name, so the two tables describe the same six places.
constexpr char axisOnline3LightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 14250.91 15939.93 632.83 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 16242.74 15675.81 402.20 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 15017.53 14738.43 630.53 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 15251.78 16141.43 525.39 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 14528.75 15081.54 620.43 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 14747.47 15739.71 302.58 0.0\n";
// Heavy counterpart of axisOnline3LightGuns. Line k here must keep the id and numbers of line k
// there; only the text after "$" is meant to differ between the two.
constexpr char axisOnline3HeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 14250.91 15939.93 632.83 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 16242.74 15675.81 402.20 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 15017.53 14738.43 630.53 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 15251.78 16141.43 525.39 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 14528.75 15081.54 620.43 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 14747.47 15739.71 302.58 0.0\n";
// Siren lines. Id 57 fills the gap between the gun ids 51–56 and the searchlight ids 58–61. Sirens
// have only one table, with no alternate variant. On every siren and searchlight line, in both
// bases, the third number is 360.00, while the planes, trucks and guns vary it.
constexpr char axisOnline3Sirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 14849.43 15322.69 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 31848.63 43515.88 360.00 0.0\n";
// Four searchlight lines, ids 58–61, each with its own first two numbers and no step between them.
// There is a single variant, so there is no alternate table to keep in step.
constexpr char axisOnline3SearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 15476.26 15084.17 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 15560.51 15747.04 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 14721.42 15549.09 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 15516.07 15314.74 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisOnline3Lines{
    axisOnline3Planes,
    axisOnline3NationTrucks,
    axisOnline3OtherTrucks,
    axisOnline3LightGuns,
    axisOnline3HeavyGuns,
    axisOnline3Sirens,
    axisOnline3SearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedOnline3Planes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 31132.06 43265.93 466.45 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 31098.70 43256.08 466.45 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 31065.34 43246.23 466.45 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 31031.98 43236.38 466.45 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 30998.62 43226.53 466.45 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 30965.26 43216.68 466.45 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 30931.90 43206.83 466.45 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 30898.54 43196.98 466.45 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 30865.18 43187.13 466.45 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 30831.82 43177.28 466.45 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 30798.46 43167.43 466.45 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 31683.83 43251.90 519.33 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 31696.92 43286.60 519.33 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 31710.01 43321.30 519.33 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 31723.10 43356.00 519.33 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 31736.19 43390.70 519.33 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 31749.28 43425.40 519.33 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 31762.37 43460.09 519.33 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 31775.46 43494.79 519.33 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 31788.55 43529.49 519.33 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 31801.64 43564.19 519.33 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 31814.74 43598.89 519.33 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 31827.83 43633.59 519.33 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 32107.81 43584.08 583.84 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 32081.91 43611.05 583.84 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 32056.02 43638.02 583.84 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 32030.12 43664.99 583.84 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 32004.22 43691.96 583.84 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 31978.32 43718.93 583.84 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 31952.43 43745.89 583.84 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 31926.53 43772.86 583.84 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 31900.63 43799.83 583.84 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 31874.73 43826.80 583.84 0.0 "},
};
constexpr char alliedOnline3NationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 31842.45 43382.12 407.21 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 31850.62 43374.56 407.21 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 31883.26 43344.35 407.21 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 31891.42 43336.79 407.21 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 31553.47 43605.70 395.56 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31559.14 43597.78 395.56 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31564.80 43589.85 395.56 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31570.47 43581.93 395.56 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31576.14 43574.00 395.56 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31581.80 43566.08 395.56 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 31555.33 42630.48 553.92 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 31557.60 42621.32 553.92 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 31559.87 42612.16 553.92 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 31562.14 42603.00 553.92 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 31564.41 42593.85 553.92 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31566.68 42584.69 553.92 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 31866.94 43359.45 407.21 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 31858.78 43367.01 407.21 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 31875.10 43351.90 407.21 0.0\n";
constexpr char alliedOnline3OtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 31842.45 43382.12 407.21 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 31850.62 43374.56 407.21 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 31883.26 43344.35 407.21 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 31891.42 43336.79 407.21 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 31553.47 43605.70 395.56 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31559.14 43597.78 395.56 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31564.80 43589.85 395.56 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31570.47 43581.93 395.56 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31576.14 43574.00 395.56 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31581.80 43566.08 395.56 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 31555.33 42630.48 553.92 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 31557.60 42621.32 553.92 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 31559.87 42612.16 553.92 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 31562.14 42603.00 553.92 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 31564.41 42593.85 553.92 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 31566.68 42584.69 553.92 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 31866.94 43359.45 407.21 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 31858.78 43367.01 407.21 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 31875.10 43351.90 407.21 0.0\n";
// Six allied artillery lines, ids 281–286, each with its own numbers and no shared step.
// alliedOnline3HeavyGuns repeats the ids and numbers and changes only the class name after "$".
constexpr char alliedOnline3LightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 30759.34 43029.51 227.21 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 32341.38 43717.88 454.48 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 31490.67 42104.41 522.87 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 31731.41 43893.41 521.10 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 31923.56 42722.41 285.62 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 31685.28 43620.36 397.76 0.0\n";
// Heavy counterpart of alliedOnline3LightGuns. Line k here and line k there must keep the same id
// and numbers, the same pairing the axis gun tables keep.
constexpr char alliedOnline3HeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 30759.34 43029.51 227.21 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 32341.38 43717.88 454.48 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 31490.67 42104.41 522.87 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 31731.41 43893.41 521.10 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 31923.56 42722.41 285.62 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 31685.28 43620.36 397.76 0.0\n";
// Four allied searchlight lines, ids 298–301, with the third number at 360.00 on each. The allied
// base has no siren table; the siren slot of alliedOnline3Lines below is given {} instead of a
// string.
constexpr char alliedOnline3SearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 32306.44 43717.77 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 31484.45 42150.48 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 31706.48 43877.16 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 30767.77 43059.45 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedOnline3Lines{
    alliedOnline3Planes,
    alliedOnline3NationTrucks,
    alliedOnline3OtherTrucks,
    alliedOnline3LightGuns,
    alliedOnline3HeavyGuns,
    {},
    alliedOnline3SearchLights,
};
// clang-format on

}  // namespace

// Returns a reference to a constexpr object in the unnamed namespace. The object has static
// storage duration and is constant-initialized, so the reference stays valid for the whole run and
// nothing is built per call, even when the call comes from another file's static initializer.
// axisOnline3Lines is filled by position in this order: planes, nation trucks, other trucks, light
// guns, heavy guns, sirens, searchlights. Because the five text tables after the planes are all
// char arrays, swapping two of them could still compile and put lines in the wrong slot.
const AirbaseLines& AxisOnline3BaseLines() {
    return axisOnline3Lines;
}

// Same as AxisOnline3BaseLines, but for the allied tables. The allied plane runs go A (ids
// 210–220, 11 rows), B (221–232, 12 rows) and C (233–242, 10 rows), the reverse group order of the
// axis rows. The number right after each class name is 1 here where the axis lines have 2. In
// alliedOnline3Lines the sixth position holds {} and the seventh the searchlights, so the
// positional order of the axis table is kept.
const AirbaseLines& AlliedOnline3BaseLines() {
    return alliedOnline3Lines;
}

}  // namespace sortiva
