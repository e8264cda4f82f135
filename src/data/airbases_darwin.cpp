// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Darwin: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane slots for Darwin, 33 entries. Group A holds ids 10 to 19 (10 slots), B holds 20 to 31
// (12) and C holds 100 to 110 (11). Each entry splits the line around the plane type: the first
// half ends at '$' and the second begins with the space before the next field. Unlike Crimea,
// positions are scattered rather than evenly stepped, and the fourth number varies within a group;
// for example, A ids 10 and 12 carry 380.00 and 410.00.
constexpr StaticPlaneLine axisDarwinPlanes[] = {
    {PlaneGroup::A, "  10_Static vehicles.planes.Plane$", " 2 9016.35 70877.15 380.00 0.0 "},
    {PlaneGroup::A, "  11_Static vehicles.planes.Plane$", " 2 9101.16 70906.76 380.00 0.0 "},
    {PlaneGroup::A, "  12_Static vehicles.planes.Plane$", " 2 9091.81 71133.89 410.00 0.0 "},
    {PlaneGroup::A, "  13_Static vehicles.planes.Plane$", " 2 9048.12 71219.52 350.00 0.0 "},
    {PlaneGroup::A, "  14_Static vehicles.planes.Plane$", " 2 9033.01 71066.31 410.00 0.0 "},
    {PlaneGroup::A, "  15_Static vehicles.planes.Plane$", " 2 9024.64 70991.05 410.00 0.0 "},
    {PlaneGroup::A, "  16_Static vehicles.planes.Plane$", " 2 8991.38 70934.50 350.00 0.0 "},
    {PlaneGroup::A, "  17_Static vehicles.planes.Plane$", " 2 9020.97 70839.35 260.00 0.0 "},
    {PlaneGroup::A, "  18_Static vehicles.planes.Plane$", " 2 9101.85 71004.39 439.100 0.0 "},
    {PlaneGroup::A, "  19_Static vehicles.planes.Plane$", " 2 9078.25 71186.75 439.100 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 9549.96 71445.01 400.00 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 9673.68 71673.41 400.00 0.0 "},
    {PlaneGroup::B, "  22_Static vehicles.planes.Plane$", " 2 9553.21 71712.59 400.00 0.0 "},
    {PlaneGroup::B, "  23_Static vehicles.planes.Plane$", " 2 9811.26 71576.36 444.100 0.0 "},
    {PlaneGroup::B, "  24_Static vehicles.planes.Plane$", " 2 9779.64 71717.13 444.100 0.0 "},
    {PlaneGroup::B, "  25_Static vehicles.planes.Plane$", " 2 9765.58 71595.19 414.100 0.0 "},
    {PlaneGroup::B, "  26_Static vehicles.planes.Plane$", " 2 9687.86 71487.03 430.00 0.0 "},
    {PlaneGroup::B, "  27_Static vehicles.planes.Plane$", " 2 9685.07 71714.68 400.00 0.0 "},
    {PlaneGroup::B, "  28_Static vehicles.planes.Plane$", " 2 9746.82 71431.68 400.00 0.0 "},
    {PlaneGroup::B, "  29_Static vehicles.planes.Plane$", " 2 9749.38 71571.26 410.00 0.0 "},
    {PlaneGroup::B, "  30_Static vehicles.planes.Plane$", " 2 9787.88 71605.53 400.00 0.0 "},
    {PlaneGroup::B, "  31_Static vehicles.planes.Plane$", " 2 9781.79 71659.83 430.00 0.0 "},
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 10180.51 71918.67 449.100 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 10174.61 71858.28 449.100 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 10119.84 71923.14 449.100 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 10339.62 71978.45 449.100 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 10113.58 71908.20 495.00 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 10137.59 71981.85 495.00 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 10205.11 71987.00 495.00 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 10216.01 71917.62 495.00 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 10173.77 71902.71 449.100 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 10287.95 72039.53 449.100 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 10275.04 71973.11 449.100 0.0 "},
};
constexpr char axisDarwinNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS6_fuel 2 9025.20 70982.17 410.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS6_fuel 2 9116.80 71047.54 440.00 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS6_fuel 2 9170.61 71145.76 440.00 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS6_fuel 2 9284.82 71168.26 440.00 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS6_fuel 2 9349.24 71251.48 440.00 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_medic 2 9419.19 71327.40 400.00 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_medic 2 9531.83 71367.23 400.00 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_medic 2 9636.74 71428.20 400.00 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_medic 2 9739.98 71519.88 400.00 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 9857.06 71634.41 420.00 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS5_PC 2 13180.49 70143.27 480.00 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS5_PC 2 13188.89 70130.31 470.00 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS5_PC 2 9909.87 71690.84 480.00 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS5_PC 2 9989.38 71730.26 690.00 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS5_PC 2 10100.32 71831.51 400.00 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS5_PC 2 13185.16 70136.70 475.00 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS5_radio 2 10185.33 71867.83 400.00 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS6_fuel 2 10285.08 71961.60 405.00 0.0\n";
// OpelBlitz6700A lines for the same ids 33 to 50. Match them to axisDarwinNationTrucks by id, not
// by suffix, because the suffixes are assigned differently here. _fuel covers 33 to 36, 43 to 45
// and 50; _medic covers 37 to 40; the plain type covers 41, 42 and 46 to 49. Several positions are
// offset by a few units from the other list; for example, id 43 sits at 13183.39 70141.25 against
// 13180.49 70143.27.
constexpr char axisDarwinOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 9025.20 70982.17 410.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 9116.80 71047.54 440.00 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 9170.61 71145.76 440.00 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 9287.01 71170.14 440.00 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 9349.24 71251.48 440.00 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 9423.11 71329.17 400.00 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 9531.56 71369.48 400.00 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 9637.04 71427.20 400.00 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 9742.04 71520.65 400.00 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 9857.06 71634.41 420.00 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 13183.39 70141.25 480.00 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 13190.52 70128.87 470.00 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 9909.87 71690.84 480.00 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 9989.38 71730.26 690.00 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 10100.32 71831.51 400.00 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 13187.05 70135.06 475.00 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 10185.33 71867.83 400.00 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 10285.08 71961.60 405.00 0.0\n";
// Six Flak30_20mm lines, ids 51 to 56, each with 360.00 as the fourth number. axisDarwinHeavyGuns
// repeats the ids and numbers exactly with a different type, so the two strings share one set of
// positions that must be moved together. The guns lie outside the plane area: id 51's first
// coordinate, 8671.55, is below the lowest plane value of 8991.38, and id 53's, 11097.90, is above
// the highest of 10339.62.
constexpr char axisDarwinLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 8671.55 71399.48 360.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 10651.08 70351.35 360.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 11097.90 72128.29 360.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 9990.22 70725.71 360.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 10397.41 71495.96 360.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 10383.67 70536.21 360.00 0.0\n";
// Flak18_88mm counterpart of axisDarwinLightGuns, identical line for line except for the type name
// after '$'. It holds six newline-terminated lines in one array.
constexpr char axisDarwinHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 8671.55 71399.48 360.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 10651.08 70351.35 360.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 11097.90 72128.29 360.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 9990.22 70725.71 360.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 10397.41 71495.96 360.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 10383.67 70536.21 360.00 0.0\n";
// Two SirenCity lines, ids 57 and 320. Here 57 carries 1 and has coordinates in the range of the
// Allied Darwin lists (69180.73 39778.61). Id 320 carries 2 and sits among the Axis objects at
// 10421.08 71429.91, the reverse of the pairing in the Crimea file. The Allied table again leaves
// its siren member as {}.
constexpr char axisDarwinSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 1 69180.73 39778.61 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 2 10421.08 71429.91 360.00 0.0\n";
// Four SL_ManualBlue lines, ids 58 to 61, three of which sit within about 45 units of a gun. Id 59
// at 10640.54 70370.18 is beside gun 52 at 10651.08 70351.35, id 60 is beside gun 54, and id 61 is
// beside gun 56. Id 58, at 11127.61 71477.02, has no gun that close.
constexpr char axisDarwinSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 11127.61 71477.02 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 10640.54 70370.18 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 9988.60 70749.48 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 10345.21 70515.78 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisDarwinLines{
    axisDarwinPlanes,
    axisDarwinNationTrucks,
    axisDarwinOtherTrucks,
    axisDarwinLightGuns,
    axisDarwinHeavyGuns,
    axisDarwinSirens,
    axisDarwinSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedDarwinPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 68796.100 40726.09 490.00 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 68700.53 40704.90 490.00 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 68471.65 40657.66 490.00 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 68586.87 40637.85 490.00 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 68725.47 40779.00 220.00 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 68480.99 40594.87 220.00 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 68500.46 40702.49 315.00 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 68787.58 40564.75 315.00 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 68785.80 40605.72 315.00 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 68520.37 40560.44 315.00 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 68519.92 40597.78 315.00 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 68517.86 40637.12 400.00 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 68622.80 40576.23 400.00 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 68488.70 40613.34 400.00 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 68459.85 40671.85 400.00 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 68560.51 40626.29 400.00 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 68612.03 40686.11 400.00 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 68465.08 40604.92 400.00 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 68695.78 40669.39 400.00 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 68567.26 40573.97 400.00 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 68671.30 40579.20 400.00 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 68500.54 40651.98 400.00 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 68672.36 40612.83 400.00 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 67926.63 40380.76 485.00 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 67976.91 40348.88 484.100 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 67932.96 40441.70 484.100 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 67948.19 40418.79 484.100 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 67932.29 40335.63 484.100 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 67962.07 40377.51 305.00 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 67982.30 40437.59 305.00 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 67894.59 40414.35 305.00 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 67859.89 40367.21 305.00 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 67905.19 40394.35 485.00 0.0 "},
};
constexpr char alliedDarwinNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 67858.90 40348.86 385.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 67928.30 40346.10 385.00 0.0\n"
    "  254_Static vehicles.stationary.Stationary$GAZ67t 1 67985.36 40400.81 385.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$GAZ67t 1 68058.10 40441.02 385.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$GAZ67t 1 68102.98 40411.82 385.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 68127.78 40450.40 525.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 68211.57 40462.59 525.00 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 68283.51 40474.62 525.00 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68318.98 40487.65 525.00 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68345.59 40534.48 495.00 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68446.71 40552.67 465.00 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68453.48 40592.10 615.00 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68532.04 40589.26 505.00 0.0\n"
    "  265_Static vehicles.stationary.Stationary$ZIS5_PC 1 68621.27 40621.81 540.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$ZIS5_PC 1 68667.09 40640.41 535.00 0.0\n"
    "  267_Static vehicles.stationary.Stationary$ZIS5_PC 1 68735.45 40658.73 645.00 0.0\n"
    "  268_Static vehicles.stationary.Stationary$ZIS5_PC 1 68778.62 40647.07 645.00 0.0\n"
    "  269_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68825.97 40688.17 495.00 0.0\n";
// Other types for the same 18 slots: DiamondT_US replaces StudebeckerTruck (252, 253),
// Chevrolet_flatbed_US replaces GAZ67t (254 to 256), Chevrolet_medic_US replaces ZIS5_medic (257
// to 259) and WillisMBt_US replaces ZIS5_PC (265 to 268). Positions are copied exactly; for
// example, 263 sits at 68453.48 40592.10 615.00 in both strings.
constexpr char alliedDarwinOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 67858.90 40348.86 385.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 67928.30 40346.10 385.00 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 67985.36 40400.81 385.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 68058.10 40441.02 385.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 68102.98 40411.82 385.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 68127.78 40450.40 525.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 68211.57 40462.59 525.00 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 68283.51 40474.62 525.00 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68318.98 40487.65 525.00 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68345.59 40534.48 495.00 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68446.71 40552.67 465.00 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68453.48 40592.10 615.00 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68532.04 40589.26 505.00 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 68621.27 40621.81 540.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 68667.09 40640.41 535.00 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 68735.45 40658.73 645.00 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 68778.62 40647.07 645.00 0.0\n"
    "  269_Static vehicles.stationary.Stationary$ZIS6_fuel 1 68825.97 40688.17 495.00 0.0\n";
// Six Zenit25mm_1940 lines, ids 281 to 286, all with 630.00 as the fourth number.
// alliedDarwinHeavyGuns repeats them with Zenit85mm_1939, so moving a gun means editing both
// strings.
constexpr char alliedDarwinLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 68221.89 41028.52 630.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 69181.53 39470.65 630.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 67855.04 39824.39 630.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 69150.97 40718.11 630.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 68682.94 40328.08 630.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 69094.100 40260.78 630.00 0.0\n";
// Heavy counterpart of alliedDarwinLightGuns, with identical ids and numbers. The Allied gun ids
// 281 to 286 come after the truck ids and before the searchlights at 298.
constexpr char alliedDarwinHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 68221.89 41028.52 630.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 69181.53 39470.65 630.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 67855.04 39824.39 630.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 69150.97 40718.11 630.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 68682.94 40328.08 630.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 69094.100 40260.78 630.00 0.0\n";
constexpr char alliedDarwinSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 68615.51 39708.85 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 67872.54 39849.25 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 69131.82 40724.74 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 68051.56 40524.70 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedDarwinLines{
    alliedDarwinPlanes,
    alliedDarwinNationTrucks,
    alliedDarwinOtherTrucks,
    alliedDarwinLightGuns,
    alliedDarwinHeavyGuns,
    {},
    alliedDarwinSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis Darwin table by const reference. Being constexpr with static storage duration,
// it is constant-initialized and outlives every caller. Its seven members follow the same order as
// the Crimea tables, so callers can treat both maps alike.
const AirbaseLines& AxisDarwinBaseLines() {
    return axisDarwinLines;
}

// Returns the Allied Darwin table, whose sixth member, the sirens, is value-initialized with {},
// just as in the Allied Crimea table. The object has internal linkage, so other files reach it
// only through this function.
const AirbaseLines& AlliedDarwinBaseLines() {
    return alliedDarwinLines;
}

}  // namespace sortiva
