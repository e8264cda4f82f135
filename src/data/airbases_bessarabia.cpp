// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Bessarabia: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Each entry pairs a PlaneGroup with a prefix ending right after "Plane$" and a space-bounded tail
// holding side number 2 and four numbers. Here the blocks are listed A, C, B: A holds ids 100–110,
// C holds 22–31 and B holds 10–21, so array order follows the groups as written, not the ids.
// Within a block the fourth number is shared and positions step evenly. In block A, for example,
// 67586.51 becomes 67559.15 (−27.36) and 63544.44 becomes 63567.40 (+22.96) per id.
constexpr StaticPlaneLine axisBessarabiaPlanes[] = {
    {PlaneGroup::A, "  100_Static vehicles.planes.Plane$", " 2 67586.51 63544.44 410.00 0.0 "},
    {PlaneGroup::A, "  101_Static vehicles.planes.Plane$", " 2 67559.15 63567.40 410.00 0.0 "},
    {PlaneGroup::A, "  102_Static vehicles.planes.Plane$", " 2 67531.78 63590.36 410.00 0.0 "},
    {PlaneGroup::A, "  103_Static vehicles.planes.Plane$", " 2 67504.42 63613.32 410.00 0.0 "},
    {PlaneGroup::A, "  104_Static vehicles.planes.Plane$", " 2 67477.06 63636.28 410.00 0.0 "},
    {PlaneGroup::A, "  105_Static vehicles.planes.Plane$", " 2 67449.69 63659.24 410.00 0.0 "},
    {PlaneGroup::A, "  106_Static vehicles.planes.Plane$", " 2 67422.33 63682.20 410.00 0.0 "},
    {PlaneGroup::A, "  107_Static vehicles.planes.Plane$", " 2 67394.97 63705.16 410.00 0.0 "},
    {PlaneGroup::A, "  108_Static vehicles.planes.Plane$", " 2 67367.60 63728.12 410.00 0.0 "},
    {PlaneGroup::A, "  109_Static vehicles.planes.Plane$", " 2 67340.24 63751.08 410.00 0.0 "},
    {PlaneGroup::A, "  110_Static vehicles.planes.Plane$", " 2 67312.88 63774.04 410.00 0.0 "},
    {PlaneGroup::C, "  22_Static vehicles.planes.Plane$", " 2 68392.08 63875.77 195.00 0.0 "},
    {PlaneGroup::C, "  23_Static vehicles.planes.Plane$", " 2 68402.71 63836.10 195.00 0.0 "},
    {PlaneGroup::C, "  24_Static vehicles.planes.Plane$", " 2 68413.34 63796.43 195.00 0.0 "},
    {PlaneGroup::C, "  25_Static vehicles.planes.Plane$", " 2 68423.97 63756.76 195.00 0.0 "},
    {PlaneGroup::C, "  26_Static vehicles.planes.Plane$", " 2 68434.60 63717.09 195.00 0.0 "},
    {PlaneGroup::C, "  27_Static vehicles.planes.Plane$", " 2 68445.23 63677.42 195.00 0.0 "},
    {PlaneGroup::C, "  28_Static vehicles.planes.Plane$", " 2 68455.86 63637.75 195.00 0.0 "},
    {PlaneGroup::C, "  29_Static vehicles.planes.Plane$", " 2 68466.49 63598.08 195.00 0.0 "},
    {PlaneGroup::C, "  30_Static vehicles.planes.Plane$", " 2 68477.12 63558.41 195.00 0.0 "},
    {PlaneGroup::C, "  31_Static vehicles.planes.Plane$", " 2 68487.75 63518.74 195.00 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 67869.13 63483.70 660.00 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 67832.81 63462.73 660.00 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 67796.49 63441.76 660.00 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 67760.17 63420.79 660.00 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 67723.86 63399.83 660.00 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 67687.54 63378.86 660.00 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 67651.22 63357.89 660.00 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 67614.90 63336.92 660.00 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 67578.58 63315.95 660.00 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 67542.27 63294.99 660.00 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 67505.95 63274.02 660.00 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 67469.63 63253.05 660.00 0.0 "},
};
// Adjacent literals join into one newline-terminated string with a single trailing NUL, holding
// ids 33–50 in order, all with side number 2. Lines at one spot share the fourth number: 33–38 use
// 312.52, 39–44 use 199.62 and 45–50 use 242.91, each stepping evenly. From id 33 to 34, for
// example, 68176.47 becomes 68169.82 (−6.65) and 63792.59 becomes 63786.50 (−6.09). Types do not
// follow those spots: the medic lines end at id 36, while the 312.52 spot runs to 38.
constexpr char axisBessarabiaNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 68176.47 63792.59 312.52 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 68169.82 63786.50 312.52 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 68163.17 63780.40 312.52 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 68156.53 63774.31 312.52 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 68149.88 63768.21 312.52 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 68143.23 63762.12 312.52 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 68591.09 63606.88 199.62 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 68587.12 63618.01 199.62 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 68583.16 63629.13 199.62 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 68579.19 63640.26 199.62 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 68575.23 63651.38 199.62 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 68571.26 63662.51 199.62 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67660.17 62936.37 242.91 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67670.40 62931.14 242.91 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67680.62 62925.91 242.91 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67690.85 62920.68 242.91 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67701.08 62915.45 242.91 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS6_fuel 2 67711.30 62910.22 242.91 0.0\n";
// Same ids, order and trailing numbers as axisBessarabiaNationTrucks; only the name after
// "Stationary$" differs. ZIS5_medic becomes OpelBlitz6700A_medic, ZIS5_PC becomes OpelBlitz6700A
// and ZIS6_fuel becomes OpelBlitz6700A_fuel. Nothing links the two arrays but matching text, so a
// position changed in one has to be changed in the other for both variants to describe the same
// spots.
constexpr char axisBessarabiaOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 68176.47 63792.59 312.52 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 68169.82 63786.50 312.52 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 68163.17 63780.40 312.52 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 68156.53 63774.31 312.52 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 68149.88 63768.21 312.52 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 68143.23 63762.12 312.52 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 68591.09 63606.88 199.62 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 68587.12 63618.01 199.62 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 68583.16 63629.13 199.62 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 68579.19 63640.26 199.62 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 68575.23 63651.38 199.62 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 68571.26 63662.51 199.62 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67660.17 62936.37 242.91 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67670.40 62931.14 242.91 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67680.62 62925.91 242.91 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67690.85 62920.68 242.91 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 67701.08 62915.45 242.91 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 67711.30 62910.22 242.91 0.0\n";
// Six lines, ids 51–56, side number 2, all with 375.00 as the fourth number but each at its own
// point. axisBessarabiaHeavyGuns repeats each id and position with Flak18_88mm in place of
// Flak30_20mm. Both names have eleven characters, so the two arrays have the same size.
constexpr char axisBessarabiaLightGuns[] =
    "  51_Static  vehicles.artillery.Artillery$Flak30_20mm 2 67144.09 62773.40 375.00 0.0\n"
    "  52_Static  vehicles.artillery.Artillery$Flak30_20mm 2 68761.71 63576.29 375.00 0.0\n"
    "  53_Static  vehicles.artillery.Artillery$Flak30_20mm 2 67339.33 62590.28 375.00 0.0\n"
    "  54_Static  vehicles.artillery.Artillery$Flak30_20mm 2 67727.80 63922.39 375.00 0.0\n"
    "  55_Static  vehicles.artillery.Artillery$Flak30_20mm 2 68287.45 63803.47 375.00 0.0\n"
    "  56_Static  vehicles.artillery.Artillery$Flak30_20mm 2 67212.98 62631.77 375.00 0.0\n";
// Mirror of axisBessarabiaLightGuns, down to the two spaces after "Static". Id 54, for example,
// sits at 67727.80 63922.39 in both. It fills the fifth slot of axisBessarabiaLines, right after
// the light guns in the fourth, and moving one gun means editing the same line in both arrays.
constexpr char axisBessarabiaHeavyGuns[] =
    "  51_Static  vehicles.artillery.Artillery$Flak18_88mm 2 67144.09 62773.40 375.00 0.0\n"
    "  52_Static  vehicles.artillery.Artillery$Flak18_88mm 2 68761.71 63576.29 375.00 0.0\n"
    "  53_Static  vehicles.artillery.Artillery$Flak18_88mm 2 67339.33 62590.28 375.00 0.0\n"
    "  54_Static  vehicles.artillery.Artillery$Flak18_88mm 2 67727.80 63922.39 375.00 0.0\n"
    "  55_Static  vehicles.artillery.Artillery$Flak18_88mm 2 68287.45 63803.47 375.00 0.0\n"
    "  56_Static  vehicles.artillery.Artillery$Flak18_88mm 2 67212.98 62631.77 375.00 0.0\n";
// Siren lines use vehicles.stationary.Siren$SirenCity with 360.00 as the fourth number, and id 57
// follows the guns' 51–56. This string fills the sixth slot of axisBessarabiaLines, which the
// Allied table leaves as {}.
constexpr char axisBessarabiaSirens[] =
    "  320_Static vehicles.stationary.Siren$SirenCity 1 217613.33 204878.07 360.00 0.0\n"
    "  57_Static vehicles.stationary.Siren$SirenCity 2 67756.46 63790.97 360.00 0.0\n";
// Four searchlights, ids 58–61, side number 2. Unlike the Berlin lights, their fourth number here
// is 375.00, the same as the guns in this table. There is only one variant, and it fills the
// seventh and last slot of axisBessarabiaLines.
constexpr char axisBessarabiaSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 68216.06 63474.47 375.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 68538.01 63566.10 375.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 67820.40 62636.48 375.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 67267.71 62992.26 375.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisBessarabiaLines{
    axisBessarabiaPlanes,
    axisBessarabiaNationTrucks,
    axisBessarabiaOtherTrucks,
    axisBessarabiaLightGuns,
    axisBessarabiaHeavyGuns,
    axisBessarabiaSirens,
    axisBessarabiaSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedBessarabiaPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 217498.00 205879.24 360.00 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 217498.00 205837.32 360.00 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 217498.00 205795.40 360.00 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 217498.00 205753.47 360.00 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 217498.00 205711.55 360.00 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 217498.00 205669.63 360.00 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 217498.00 205627.71 360.00 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 217498.00 205585.79 360.00 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 217498.00 205543.87 360.00 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 217498.00 205501.94 360.00 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 217498.00 205460.02 360.00 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 218383.01 204201.18 210.00 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 218362.05 204237.48 210.00 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 218341.10 204273.77 210.00 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 218320.14 204310.07 210.00 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 218299.18 204346.37 210.00 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", "  1 218278.22 204382.67 210.00 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 218257.27 204418.97 210.00 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", "  1 218236.31 204455.27 210.00 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", "  1 218215.35 204491.57 210.00 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 218194.40 204527.87 210.00 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 218718.89 204783.70 690.00 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 218701.12 204752.92 690.00 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 218683.35 204722.13 690.00 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 218665.58 204691.35 690.00 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 218647.80 204660.56 690.00 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 218630.03 204629.78 690.00 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 218612.26 204599.00 690.00 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 218594.48 204568.21 690.00 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 218576.71 204537.43 690.00 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 218558.94 204506.65 690.00 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 218541.16 204475.86 690.00 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 218523.39 204445.08 690.00 0.0 "},
};
// Allied trucks with side number 1. The lines are not in id order: 252, 253 and 257–269 come
// first, and 254–256 come last. Even so, 254–256 share 539.100 and the stepped positions of 252,
// 253 and 257: 204640.81, 204630.05, then 204619.28 down to 204587.00, about −10.76 per id.
// alliedBessarabiaOtherTrucks keeps exactly the same order, so the two arrays stay aligned line
// for line.
constexpr char alliedBessarabiaNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 217815.36 204640.81 539.100 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 217815.19 204630.05 539.100 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 217814.51 204587.00 539.100 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 217401.93 205384.63 349.72 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 217403.64 205394.07 349.72 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 217405.35 205403.50 349.72 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 217407.06 205412.93 349.72 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 217408.77 205422.37 349.72 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 217410.48 205431.80 349.72 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 218558.34 205777.85 667.64 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 218566.30 205783.99 667.64 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 218574.25 205790.12 667.64 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 218582.21 205796.26 667.64 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 218590.16 205802.39 667.64 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 218598.12 205808.53 667.64 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 217815.02 204619.28 539.100 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 217814.85 204608.52 539.100 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 217814.68 204597.76 539.100 0.0\n";
constexpr char alliedBessarabiaOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 217815.36 204640.81 539.100 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 217815.19 204630.05 539.100 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 217814.51 204587.00 539.100 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 217401.93 205384.63 349.72 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 217403.64 205394.07 349.72 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 217405.35 205403.50 349.72 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 217407.06 205412.93 349.72 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 217408.77 205422.37 349.72 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 217410.48 205431.80 349.72 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 218558.34 205777.85 667.64 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMB 1 218566.30 205783.99 667.64 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMB 1 218574.25 205790.12 667.64 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMB 1 218582.21 205796.26 667.64 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMB 1 218590.16 205802.39 667.64 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMB 1 218598.12 205808.53 667.64 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 217815.02 204619.28 539.100 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 217814.85 204608.52 539.100 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 217814.68 204597.76 539.100 0.0\n";
// Six lines, ids 281–286, side number 1, all with 569.10 as the fourth number and, like the Axis
// guns in this file, two spaces after "Static". alliedBessarabiaHeavyGuns repeats each line with
// Zenit85mm_1939 in place of Zenit25mm_1940. Both names are fourteen characters long, so the two
// arrays are the same size.
constexpr char alliedBessarabiaLightGuns[] =
    "  281_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 216785.18 204332.27 569.10 0.0\n"
    "  282_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 218835.62 204374.72 569.10 0.0\n"
    "  283_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 216914.30 203699.51 569.10 0.0\n"
    "  284_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 216880.93 206092.57 569.10 0.0\n"
    "  285_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 218096.32 205149.44 569.10 0.0\n"
    "  286_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 218071.20 203771.17 569.10 0.0\n";
// Mirror of alliedBessarabiaLightGuns, differing only in the class name after "Artillery$". Id
// 283, for example, sits at 216914.30 203699.51 with 569.10 in both. A gun moved in one array has
// to be moved in the other to keep the pair matched.
constexpr char alliedBessarabiaHeavyGuns[] =
    "  281_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 216785.18 204332.27 569.10 0.0\n"
    "  282_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 218835.62 204374.72 569.10 0.0\n"
    "  283_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 216914.30 203699.51 569.10 0.0\n"
    "  284_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 216880.93 206092.57 569.10 0.0\n"
    "  285_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 218096.32 205149.44 569.10 0.0\n"
    "  286_Static  vehicles.artillery.Artillery$Zenit85mm_1939 1 218071.20 203771.17 569.10 0.0\n";
// Four searchlights, ids 298–301, side number 1, sharing 569.10 with the Allied guns in this file.
// They fill the seventh slot of alliedBessarabiaLines, after the {} that stands in the sixth.
constexpr char alliedBessarabiaSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 218031.86 203807.69 569.10 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 217751.76 204023.27 569.10 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 216970.57 205680.17 569.10 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 218193.68 205481.22 569.10 0.0\n";
// clang-format off
constexpr AirbaseLines alliedBessarabiaLines{
    alliedBessarabiaPlanes,
    alliedBessarabiaNationTrucks,
    alliedBessarabiaOtherTrucks,
    alliedBessarabiaLightGuns,
    alliedBessarabiaHeavyGuns,
    {},
    alliedBessarabiaSearchLights,
};
// clang-format on

}  // namespace

// Returns a reference to the file-local Axis table, not a copy. As a namespace-scope constexpr
// object, it is constant-initialised with static storage duration. The reference therefore stays
// valid for the whole run and can be taken from other files' static initialisers without order
// concerns. The anonymous namespace gives these tables internal linkage, so they cannot clash with
// same-named tables in other data files.
const AirbaseLines& AxisBessarabiaBaseLines() {
    return axisBessarabiaLines;
}

// Returns the Allied table the same way. Its plane list is ordered A, C, B like the Axis one, with
// A holding ids 210–220, C holding 233–242 and B holding 221–232. Block A keeps 217498.00 fixed
// and steps the next number by −41.92 per id, for example 205879.24 to 205837.32. Its sixth member
// is {}, so of the two tables here only the Axis one has a string in that slot.
const AirbaseLines& AlliedBessarabiaBaseLines() {
    return alliedBessarabiaLines;
}

}  // namespace sortiva
