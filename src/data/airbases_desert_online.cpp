// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Desert Online: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane lines for Desert Online, 33 entries in three rows: eleven PlaneGroup::A lines with
// ids 100 to 110, ten PlaneGroup::C lines with ids 22 to 31, and twelve PlaneGroup::B lines with
// ids 10 to 21. The C row holds its second field at 71543.19 and steps the third by about 35.47,
// from 35498.63 to 35817.85. The B row holds 35350.30 and steps the second field by about -35.42,
// from 71785.89 to 71396.22. Unlike the text tables here, each plane suffix still ends in a fifth
// field, 0.0, and a space.
constexpr StaticPlaneLine axisDesertOnlinePlanes[] = {
    {PlaneGroup::A, "  100_Static vehicles.planes.Plane$", " 2 70010.11 35268.81 285.00 0.0 "},
    {PlaneGroup::A, "  101_Static vehicles.planes.Plane$", " 2 70043.62 35277.79 285.00 0.0 "},
    {PlaneGroup::A, "  102_Static vehicles.planes.Plane$", " 2 70077.12 35286.77 285.00 0.0 "},
    {PlaneGroup::A, "  103_Static vehicles.planes.Plane$", " 2 70110.63 35295.74 285.00 0.0 "},
    {PlaneGroup::A, "  104_Static vehicles.planes.Plane$", " 2 70144.13 35304.72 285.00 0.0 "},
    {PlaneGroup::A, "  105_Static vehicles.planes.Plane$", " 2 70177.64 35313.70 285.00 0.0 "},
    {PlaneGroup::A, "  106_Static vehicles.planes.Plane$", " 2 70211.15 35322.68 285.00 0.0 "},
    {PlaneGroup::A, "  107_Static vehicles.planes.Plane$", " 2 70244.65 35331.66 285.00 0.0 "},
    {PlaneGroup::A, "  108_Static vehicles.planes.Plane$", " 2 70278.16 35340.63 285.00 0.0 "},
    {PlaneGroup::A, "  109_Static vehicles.planes.Plane$", " 2 70311.66 35349.61 285.00 0.0 "},
    {PlaneGroup::A, "  110_Static vehicles.planes.Plane$", " 2 70345.17 35358.59 285.00 0.0 "},
    {PlaneGroup::C, "  22_Static vehicles.planes.Plane$", " 2 71543.19 35498.63 180.00 0.0 "},
    {PlaneGroup::C, "  23_Static vehicles.planes.Plane$", " 2 71543.19 35534.10 180.00 0.0 "},
    {PlaneGroup::C, "  24_Static vehicles.planes.Plane$", " 2 71543.19 35569.56 180.00 0.0 "},
    {PlaneGroup::C, "  25_Static vehicles.planes.Plane$", " 2 71543.19 35605.03 180.00 0.0 "},
    {PlaneGroup::C, "  26_Static vehicles.planes.Plane$", " 2 71543.19 35640.50 180.00 0.0 "},
    {PlaneGroup::C, "  27_Static vehicles.planes.Plane$", " 2 71543.19 35675.97 180.00 0.0 "},
    {PlaneGroup::C, "  28_Static vehicles.planes.Plane$", " 2 71543.19 35711.44 180.00 0.0 "},
    {PlaneGroup::C, "  29_Static vehicles.planes.Plane$", " 2 71543.19 35746.91 180.00 0.0 "},
    {PlaneGroup::C, "  30_Static vehicles.planes.Plane$", " 2 71543.19 35782.38 180.00 0.0 "},
    {PlaneGroup::C, "  31_Static vehicles.planes.Plane$", " 2 71543.19 35817.85 180.00 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 71785.89 35350.30 630.00 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 71750.46 35350.30 630.00 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 71715.04 35350.30 630.00 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 71679.61 35350.30 630.00 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 71644.19 35350.30 630.00 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 71608.76 35350.30 630.00 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 71573.34 35350.30 630.00 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 71537.91 35350.30 630.00 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 71502.49 35350.30 630.00 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 71467.06 35350.30 630.00 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 71431.64 35350.30 630.00 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 71396.22 35350.30 630.00 0.0 "},
};
// Axis truck lines with ZIS names, ids 33 to 50, in the same type pattern as the Desert table:
// four medic, six ZIS5_PC, seven ZIS6_fuel and one radio line. Each line has only four numbers
// after the type name, one fewer than the Desert text lines and the plane suffixes. The three
// clusters of six share fourth fields of 361.11, 256.96 and 290.41. In the first cluster each id
// moves the third field by about -11.50, from 35251.45 to 35193.93.
constexpr char axisDesertOnlineNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 70370.53 35251.45 361.11\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 70370.76 35239.94 361.11\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 70370.98 35228.44 361.11\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 70371.20 35216.94 361.11\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 70371.43 35205.44 361.11\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 70371.65 35193.93 361.11\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 70558.63 35750.14 256.96\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 70568.46 35747.86 256.96\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 70578.29 35745.59 256.96\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 70588.12 35743.31 256.96\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 70597.95 35741.03 256.96\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 70607.78 35738.76 256.96\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 70175.08 35852.24 290.41\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 70184.02 35855.56 290.41\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 70192.96 35858.89 290.41\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 70201.91 35862.22 290.41\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 70210.85 35865.55 290.41\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 70219.80 35868.88 290.41\n";
constexpr char axisDesertOnlineOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 70370.53 35251.45 361.11\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 70370.76 35239.94 361.11\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 70370.98 35228.44 361.11\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 70371.20 35216.94 361.11\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 70371.43 35205.44 361.11\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 70371.65 35193.93 361.11\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 70558.63 35750.14 256.96\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 70568.46 35747.86 256.96\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 70578.29 35745.59 256.96\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 70588.12 35743.31 256.96\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 70597.95 35741.03 256.96\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 70607.78 35738.76 256.96\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 70175.08 35852.24 290.41\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 70184.02 35855.56 290.41\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 70192.96 35858.89 290.41\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 70201.91 35862.22 290.41\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 70210.85 35865.55 290.41\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 70219.80 35868.88 290.41\n";
constexpr char axisDesertOnlineLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 69664.80 35099.22 420.00\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 71826.33 35683.84 420.00\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 69848.18 34800.30 420.00\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 69921.06 35929.28 420.00\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 71094.04 34963.89 420.00\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 69868.39 34965.66 420.00\n";
// Heavy counterpart of axisDesertOnlineLightGuns: same six ids, positions and order, with each
// line naming Flak18_88mm, so line k here and line k there share a site.
constexpr char axisDesertOnlineHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 69664.80 35099.22 420.00\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 71826.33 35683.84 420.00\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 69848.18 34800.30 420.00\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 69921.06 35929.28 420.00\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 71094.04 34963.89 420.00\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 69868.39 34965.66 420.00\n";
// Two siren lines, in the reverse id order of the Desert table. Id 320 comes first, with 1 in the
// field after the type name and position values 13304.99 48757.19 among the Allied values below.
// Id 57 follows, with 2. As in the Desert tables, the Allied siren slot is {}, so 320 sits only
// here.
constexpr char axisDesertOnlineSirens[] =
    "  320_Static vehicles.stationary.Siren$SirenCity 1 13304.99 48757.19 561.21\n"
    "  57_Static vehicles.stationary.Siren$SirenCity 2 70376.22 35510.95 624.58\n";
// Four searchlight lines, ids 58 to 61, all SL_ManualBlue with a fourth field of 420.00, the same
// value as every Axis gun line. The ids follow siren 57 without a gap, as in the Desert tables.
constexpr char axisDesertOnlineSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 70945.71 34931.01 420.00\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 70523.67 35283.04 420.00\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 70703.05 34884.16 420.00\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 70913.85 34965.45 420.00\n";
// clang-format off
constexpr AirbaseLines axisDesertOnlineLines{
    axisDesertOnlinePlanes,
    axisDesertOnlineNationTrucks,
    axisDesertOnlineOtherTrucks,
    axisDesertOnlineLightGuns,
    axisDesertOnlineHeavyGuns,
    axisDesertOnlineSirens,
    axisDesertOnlineSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedDesertOnlinePlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 12209.38 48622.75 360.00 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 12209.38 48581.06 360.00 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 12209.38 48539.37 360.00 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 12209.38 48497.68 360.00 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 12209.38 48455.99 360.00 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 12209.38 48414.30 360.00 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 12209.38 48372.61 360.00 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 12209.38 48330.92 360.00 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 12209.38 48289.23 360.00 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 12209.38 48247.54 360.00 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 12209.38 48205.85 360.00 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 13281.51 48103.30 180.00 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 13281.51 48143.71 180.00 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 13281.51 48184.12 180.00 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 13281.51 48224.53 180.00 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 13281.51 48264.94 180.00 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 13281.51 48305.35 180.00 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 13281.51 48345.76 180.00 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 13281.51 48386.17 180.00 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 13281.51 48426.58 180.00 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 13281.51 48467.00 180.00 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 12916.02 48866.09 675.00 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 12891.34 48841.42 675.00 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 12866.67 48816.75 675.00 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 12842.00 48792.08 675.00 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 12817.33 48767.41 675.00 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 12792.66 48742.73 675.00 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 12767.98 48718.06 675.00 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 12743.31 48693.39 675.00 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 12718.64 48668.72 675.00 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 12693.97 48644.05 675.00 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 12669.30 48619.37 675.00 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 12644.62 48594.70 675.00 0.0 "},
};
constexpr char alliedDesertOnlineNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck  1 12791.20 48414.63 668.20\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck  1 12782.12 48407.49 668.20\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 12745.81 48378.91 668.20\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 13192.23 48747.94 524.54\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 13195.18 48758.61 524.54\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 13198.13 48769.27 524.54\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 13201.08 48779.94 524.54\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 13204.03 48790.61 524.54\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 13206.98 48801.28 524.54\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 12728.33 47922.28 660.67\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 12736.45 47927.09 660.67\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 12744.56 47931.91 660.67\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 12752.68 47936.72 660.67\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 12760.80 47941.53 660.67\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 12768.91 47946.35 660.67\n"
    "  254_Static vehicles.stationary.Stationary$GAZ67t 1 12773.04 48400.34 668.20\n"
    "  255_Static vehicles.stationary.Stationary$GAZ67t 1 12763.97 48393.20 668.20\n"
    "  256_Static vehicles.stationary.Stationary$GAZ67t 1 12754.89 48386.05 668.20\n";
// Holds the same 18 ids, positions and order as alliedDesertOnlineNationTrucks with US names. Ids
// 265 to 269 become WillisMB rather than the WillisMBt_US of the Desert tables. Ids 254 to 256
// become Chevrolet_flatbed_US, though their nation-table type is GAZ67t. The five ZIS6_fuel lines,
// 260 to 264, are identical in both tables.
constexpr char alliedDesertOnlineOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 12791.20 48414.63 668.20\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 12782.12 48407.49 668.20\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 12745.81 48378.91 668.20\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 13192.23 48747.94 524.54\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 13195.18 48758.61 524.54\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 13198.13 48769.27 524.54\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 13201.08 48779.94 524.54\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 13204.03 48790.61 524.54\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 13206.98 48801.28 524.54\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 12728.33 47922.28 660.67\n"
    "  265_Static vehicles.stationary.Stationary$WillisMB 1 12736.45 47927.09 660.67\n"
    "  266_Static vehicles.stationary.Stationary$WillisMB 1 12744.56 47931.91 660.67\n"
    "  267_Static vehicles.stationary.Stationary$WillisMB 1 12752.68 47936.72 660.67\n"
    "  268_Static vehicles.stationary.Stationary$WillisMB 1 12760.80 47941.53 660.67\n"
    "  269_Static vehicles.stationary.Stationary$WillisMB 1 12768.91 47946.35 660.67\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 12773.04 48400.34 668.20\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 12763.97 48393.20 668.20\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 12754.89 48386.05 668.20\n";
// Six Allied light gun lines, ids 281 to 286, all Zenit25mm_1940 with a fourth field of 495.00,
// paired in order with the Zenit85mm_1939 lines of alliedDesertOnlineHeavyGuns. Every Allied
// searchlight line carries the same 495.00, just as the Axis side shares 420.00.
constexpr char alliedDesertOnlineLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 13680.44 48604.08 495.00\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 12456.20 47863.66 495.00\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 13449.77 48921.06 495.00\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 12563.42 48254.23 495.00\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 12789.89 48257.03 495.00\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 13531.55 47960.41 495.00\n";
// Heavy counterpart of alliedDesertOnlineLightGuns: the same six ids, positions and order, with
// Zenit85mm_1939 in every line.
constexpr char alliedDesertOnlineHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 13680.44 48604.08 495.00\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 12456.20 47863.66 495.00\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 13449.77 48921.06 495.00\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 12563.42 48254.23 495.00\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 12789.89 48257.03 495.00\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 13531.55 47960.41 495.00\n";
constexpr char alliedDesertOnlineSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 11828.70 48533.87 495.00\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 12902.25 48601.81 495.00\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 11897.88 48556.53 495.00\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 13081.70 48526.42 495.00\n";
// clang-format off
constexpr AirbaseLines alliedDesertOnlineLines{
    alliedDesertOnlinePlanes,
    alliedDesertOnlineNationTrucks,
    alliedDesertOnlineOtherTrucks,
    alliedDesertOnlineLightGuns,
    alliedDesertOnlineHeavyGuns,
    {},
    alliedDesertOnlineSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis Desert Online tables by const reference to a constexpr object with internal
// linkage and static storage. The reference stays valid for the whole run, including during other
// translation units' static initialization, and nothing can be modified through it. AirbaseLines
// and StaticPlaneLine come here from mod_map_airbase_lines.h rather than from the header the
// Desert tables include.
const AirbaseLines& AxisDesertOnlineBaseLines() {
    return axisDesertOnlineLines;
}

const AirbaseLines& AlliedDesertOnlineBaseLines() {
    return alliedDesertOnlineLines;
}

}  // namespace sortiva
