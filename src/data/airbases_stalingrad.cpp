// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Stalingrad: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

// Holds 33 Axis plane entries in three runs sorted by group, not by id: group C with ids 100 to
// 110, then B with ids 10 to 21, then A with ids 22 to 31. Each entry keeps the text up to
// `Plane$` apart from the text after it, and neither half holds a type name. Within a run the
// fourth number is fixed, and the second and third step evenly; for group C that is 10108.69 −
// 10072.11 = 36.58 and 141372.51 − 141361.89 = 10.62 per row.
constexpr StaticPlaneLine axisStalingradPlanes[] = {
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 10072.11 141361.89 286.19 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 10108.69 141372.51 286.19 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 10145.26 141383.13 286.19 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 10181.84 141393.75 286.19 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 10218.42 141404.37 286.19 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 10254.99 141414.99 286.19 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 10291.57 141425.61 286.19 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 10328.14 141436.23 286.19 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 10364.72 141446.85 286.19 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 10401.30 141457.47 286.19 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 10437.87 141468.09 286.19 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 11064.57 141694.18 664.98 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 11033.74 141672.60 664.98 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 11002.90 141651.03 664.98 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 10972.06 141629.45 664.98 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 10941.23 141607.87 664.98 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 10910.39 141586.30 664.98 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 10879.55 141564.72 664.98 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 10848.72 141543.15 664.98 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 10817.88 141521.57 664.98 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 10787.04 141499.99 664.98 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 10756.21 141478.42 664.98 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 10725.37 141456.84 664.98 0.0 "},
    {PlaneGroup::A, "  22_Static vehicles.planes.Plane$", " 2 11697.60 141723.26 635.07 0.0 "},
    {PlaneGroup::A, "  23_Static vehicles.planes.Plane$", " 2 11661.74 141720.08 635.07 0.0 "},
    {PlaneGroup::A, "  24_Static vehicles.planes.Plane$", " 2 11625.88 141716.90 635.07 0.0 "},
    {PlaneGroup::A, "  25_Static vehicles.planes.Plane$", " 2 11590.02 141713.72 635.07 0.0 "},
    {PlaneGroup::A, "  26_Static vehicles.planes.Plane$", " 2 11554.16 141710.53 635.07 0.0 "},
    {PlaneGroup::A, "  27_Static vehicles.planes.Plane$", " 2 11518.30 141707.35 635.07 0.0 "},
    {PlaneGroup::A, "  28_Static vehicles.planes.Plane$", " 2 11482.44 141704.17 635.07 0.0 "},
    {PlaneGroup::A, "  29_Static vehicles.planes.Plane$", " 2 11446.58 141700.99 635.07 0.0 "},
    {PlaneGroup::A, "  30_Static vehicles.planes.Plane$", " 2 11410.72 141697.81 635.07 0.0 "},
    {PlaneGroup::A, "  31_Static vehicles.planes.Plane$", " 2 11374.86 141694.63 635.07 0.0 "},
};
// Holds eighteen whole lines with ids 33 to 50, joined from adjacent literals into one string in
// which every line ends in a newline, the last one too. The lines come in three blocks of six that
// share a fourth number: 213.88 for ids 33 to 38, 575.92 for ids 39 to 44 and 703.41 for ids 45 to
// 50. The ids and numbers match axisStalingradOtherTrucks line for line, so a moved truck must be
// changed in both strings.
constexpr char axisStalingradNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 11043.32 141883.50 213.88 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 11049.70 141873.99 213.88 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 11056.08 141864.48 213.88 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 11062.47 141854.97 213.88 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 11068.85 141845.47 213.88 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 11075.24 141835.96 213.88 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 11334.09 141799.71 575.92 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 11327.82 141808.36 575.92 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 11321.55 141817.01 575.92 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 11315.29 141825.66 575.92 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11309.02 141834.32 575.92 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11302.75 141842.97 575.92 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11768.27 141839.39 703.41 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11765.51 141830.13 703.41 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11762.75 141820.87 703.41 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11759.99 141811.60 703.41 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11757.23 141802.34 703.41 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 11754.48 141793.08 703.41 0.0\n";
// Same eighteen ids and numbers as axisStalingradNationTrucks, in the same order. Only the type
// after `Stationary$` differs: each medic, plain, fuel or radio truck there has an OpelBlitz6700A
// counterpart of the same kind here.
constexpr char axisStalingradOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 11043.32 141883.50 213.88 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 11049.70 141873.99 213.88 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 11056.08 141864.48 213.88 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 11062.47 141854.97 213.88 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11068.85 141845.47 213.88 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11075.24 141835.96 213.88 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11334.09 141799.71 575.92 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11327.82 141808.36 575.92 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11321.55 141817.01 575.92 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11315.29 141825.66 575.92 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11309.02 141834.32 575.92 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11302.75 141842.97 575.92 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11768.27 141839.39 703.41 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11765.51 141830.13 703.41 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11762.75 141820.87 703.41 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11759.99 141811.60 703.41 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11757.23 141802.34 703.41 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 11754.48 141793.08 703.41 0.0\n";
// Holds six guns with ids 51 to 56, each at its own spot. axisStalingradHeavyGuns repeats these
// ids and numbers exactly, with Flak18_88mm in place of Flak30_20mm, so both strings describe the
// same six spots.
constexpr char axisStalingradLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 10000.70 141827.62 458.23 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 11910.18 141853.98 488.98 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 11107.76 141284.48 398.84 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 11643.03 142095.20 557.28 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 10806.70 142012.88 350.19 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 10869.97 141886.90 597.14 0.0\n";
// Mirrors axisStalingradLightGuns line for line. An id or position changed in one of the two
// strings has to be changed in the other to keep them paired.
constexpr char axisStalingradHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 10000.70 141827.62 458.23 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 11910.18 141853.98 488.98 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 11107.76 141284.48 398.84 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 11643.03 142095.20 557.28 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 10806.70 142012.88 350.19 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 10869.97 141886.90 597.14 0.0\n";
// Holds two siren lines in one string. It fills the siren slot of the Axis table, while the Allied
// table has no siren string of its own.
constexpr char axisStalingradSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 11272.62 142045.33 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 87434.76 86860.15 360.00 0.0\n";
// Holds four searchlights with ids 58 to 61, all of type SL_ManualBlue. Their fourth field is
// 360.00, the same as in the siren lines.
constexpr char axisStalingradSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 10595.21 141937.25 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 10467.98 141590.00 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 11770.66 141607.59 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 11305.19 141867.23 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisStalingradLines{
    axisStalingradPlanes,
    axisStalingradNationTrucks,
    axisStalingradOtherTrucks,
    axisStalingradLightGuns,
    axisStalingradHeavyGuns,
    axisStalingradSirens,
    axisStalingradSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedStalingradPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 87631.99 86388.89 310.81 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 87660.46 86413.47 310.81 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 87688.93 86438.05 310.81 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 87717.40 86462.64 310.81 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 87745.87 86487.22 310.81 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 87774.34 86511.80 310.81 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 87802.81 86536.39 310.81 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 87831.28 86560.97 310.81 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 87859.75 86585.55 310.81 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 87888.22 86610.14 310.81 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 87916.69 86634.72 310.81 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 86969.64 86885.80 636.25 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 87005.65 86889.75 636.25 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 87041.66 86893.69 636.25 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 87077.67 86897.63 636.25 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 87113.68 86901.58 636.25 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 87149.69 86905.52 636.25 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 87185.70 86909.47 636.25 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 87221.71 86913.41 636.25 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 87257.72 86917.35 636.25 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 87293.73 86921.30 636.25 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 87329.74 86925.24 636.25 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 87365.75 86929.18 636.25 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 87684.52 87017.18 400.96 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 87658.15 87047.57 400.96 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 87631.77 87077.96 400.96 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 87605.39 87108.35 400.96 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 87579.01 87138.73 400.96 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 87552.63 87169.12 400.96 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 87526.26 87199.51 400.96 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 87499.88 87229.90 400.96 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 87473.50 87260.28 400.96 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 87447.12 87290.67 400.96 0.0 "},
};
// Holds 19 lines with ids 252 to 270, not in id order, because 255, 254 and 256 come last. The
// fourth number splits them into 359.60 for ids 252 to 258, 330.95 for 259 to 264 and 563.58 for
// 265 to 270. In the first block the third number drops by 10.40 per id, from 86560.22 at 252 to
// 86549.82 at 253 and on to 86508.22 at 257, whatever order the lines are written in.
constexpr char alliedStalingradNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 87639.65 86560.22 359.60 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 87639.57 86549.82 359.60 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 87639.28 86508.22 359.60 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 87639.21 86497.82 359.60 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 88243.91 87048.22 330.95 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 88249.44 87058.16 330.95 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 88254.96 87068.11 330.95 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 88260.49 87078.06 330.95 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 88266.01 87088.00 330.95 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 88271.54 87097.95 330.95 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 87312.47 86429.58 563.58 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 87316.44 86420.48 563.58 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 87320.41 86411.39 563.58 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 87324.38 86402.30 563.58 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 87328.35 86393.20 563.58 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 87332.32 86384.11 563.58 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 87639.43 86529.02 359.60 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 87639.50 86539.42 359.60 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 87639.36 86518.62 359.60 0.0\n";
// Pairs with alliedStalingradNationTrucks line for line, with the same ids, order and numbers. Ids
// 260 to 264 and 270 are ZIS6_fuel in both strings. The others swap StudebeckerTruck for
// DiamondT_US, ZIS5_medic for Chevrolet_medic_US, GAZ67t for WillisMBt_US and ZIS5_PC for
// Chevrolet_flatbed_US.
constexpr char alliedStalingradOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 87639.65 86560.22 359.60 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 87639.57 86549.82 359.60 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 87639.28 86508.22 359.60 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 87639.21 86497.82 359.60 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 88243.91 87048.22 330.95 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 88249.44 87058.16 330.95 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 88254.96 87068.11 330.95 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 88260.49 87078.06 330.95 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 88266.01 87088.00 330.95 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 88271.54 87097.95 330.95 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 87312.47 86429.58 563.58 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 87316.44 86420.48 563.58 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 87320.41 86411.39 563.58 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 87324.38 86402.30 563.58 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 87328.35 86393.20 563.58 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 87332.32 86384.11 563.58 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 87639.43 86529.02 359.60 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 87639.50 86539.42 359.60 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 87639.36 86518.62 359.60 0.0\n";
// Holds six guns with ids 281 to 286. alliedStalingradHeavyGuns repeats the same ids and numbers
// with Zenit85mm_1939 in place of Zenit25mm_1940, so the two strings must be edited together.
constexpr char alliedStalingradLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 86918.07 86524.11 688.71 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 88383.84 86791.24 233.04 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 87406.62 86272.99 201.29 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 88003.70 87360.71 325.63 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 87459.54 86483.75 343.70 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 88303.19 86501.51 585.67 0.0\n";
// Mirrors alliedStalingradLightGuns position for position, with the same ids and the same fourth
// numbers. Only the gun type differs.
constexpr char alliedStalingradHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 86918.07 86524.11 688.71 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 88383.84 86791.24 233.04 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 87406.62 86272.99 201.29 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 88003.70 87360.71 325.63 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 87459.54 86483.75 343.70 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 88303.19 86501.51 585.67 0.0\n";
// Holds four SL_ManualBlue searchlights with ids 298 to 301. Like the Axis searchlights, each has
// 360.00 as its fourth field.
constexpr char alliedStalingradSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 87407.20 86484.07 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 86949.06 86535.64 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 88349.47 86801.19 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 88281.46 86481.28 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedStalingradLines{
    alliedStalingradPlanes,
    alliedStalingradNationTrucks,
    alliedStalingradOtherTrucks,
    alliedStalingradLightGuns,
    alliedStalingradHeavyGuns,
    {},
    alliedStalingradSearchLights,
};
// clang-format on

}  // namespace

// Returns a reference to an object with static storage, so the reference stays valid for the whole
// run and nothing is copied. The object was built by position in this order: planes, the two truck
// strings, light guns, heavy guns, sirens and searchlights. A field added to or reordered in
// AirbaseLines therefore shifts every later argument in both Stalingrad tables.
const AirbaseLines& AxisStalingradBaseLines() {
    return axisStalingradLines;
}

// The Allied object passes a value-initialized argument in the siren position, because this side
// has no siren string. Its plane array runs group A with ids 210 to 220, then B with 221 to 232,
// then C with 233 to 242. That is 11, 12 and 10 entries, the same run sizes as the Axis array, but
// in the opposite group order.
const AirbaseLines& AlliedStalingradBaseLines() {
    return alliedStalingradLines;
}

}  // namespace sortiva
