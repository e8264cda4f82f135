// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Sardegna: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

constexpr StaticPlaneLine axisSardegnaPlanes[] = {
    {PlaneGroup::A, "  10_Static vehicles.planes.Plane$", " 2 46918.71 22790.22 449.10 0.0 "},
    {PlaneGroup::A, "  11_Static vehicles.planes.Plane$", " 2 46941.01 22790.22 449.10 0.0 "},
    {PlaneGroup::A, "  12_Static vehicles.planes.Plane$", " 2 46962.49 22789.91 449.10 0.0 "},
    {PlaneGroup::A, "  13_Static vehicles.planes.Plane$", " 2 46866.53 22613.52 359.10 0.0 "},
    {PlaneGroup::A, "  14_Static vehicles.planes.Plane$", " 2 46864.49 22592.27 359.10 0.0 "},
    {PlaneGroup::A, "  15_Static vehicles.planes.Plane$", " 2 46866.82 22574.03 359.10 0.0 "},
    {PlaneGroup::A, "  16_Static vehicles.planes.Plane$", " 2 46888.11 22566.52 269.10 0.0 "},
    {PlaneGroup::A, "  17_Static vehicles.planes.Plane$", " 2 46870.67 22710.18 359.10 0.0 "},
    {PlaneGroup::A, "  18_Static vehicles.planes.Plane$", " 2 46868.43 22691.79 359.10 0.0 "},
    {PlaneGroup::A, "  19_Static vehicles.planes.Plane$", " 2 46871.02 22668.00 359.10 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 46464.92 22564.79 449.10 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 46405.84 22569.46 449.10 0.0 "},
    {PlaneGroup::B, "  22_Static vehicles.planes.Plane$", " 2 46334.05 22365.92 314.10 0.0 "},
    {PlaneGroup::B, "  23_Static vehicles.planes.Plane$", " 2 46355.09 22367.43 269.10 0.0 "},
    {PlaneGroup::B, "  24_Static vehicles.planes.Plane$", " 2 46375.43 22369.38 269.10 0.0 "},
    {PlaneGroup::B, "  25_Static vehicles.planes.Plane$", " 2 46398.83 22366.86 269.10 0.0 "},
    {PlaneGroup::B, "  26_Static vehicles.planes.Plane$", " 2 46415.09 22369.57 269.10 0.0 "},
    {PlaneGroup::B, "  27_Static vehicles.planes.Plane$", " 2 46439.12 22365.19 269.10 0.0 "},
    {PlaneGroup::B, "  28_Static vehicles.planes.Plane$", " 2 46462.16 22367.36 269.10 0.0 "},
    {PlaneGroup::B, "  29_Static vehicles.planes.Plane$", " 2 46401.08 22477.73 359.10 0.0 "},
    {PlaneGroup::B, "  30_Static vehicles.planes.Plane$", " 2 46399.06 22459.63 359.10 0.0 "},
    {PlaneGroup::B, "  31_Static vehicles.planes.Plane$", " 2 46401.28 22430.44 359.10 0.0 "},
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 46755.87 22204.55 494.10 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 46776.61 22181.03 494.10 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 46812.14 22146.80 494.10 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 46844.78 22117.80 494.10 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 46876.33 22085.92 494.10 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 46909.46 22049.29 494.10 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 46588.77 22094.42 404.10 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 46623.91 22126.88 404.10 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 46829.80 21869.89 224.10 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 46863.73 21906.89 224.10 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 46903.58 21943.46 224.10 0.0 "},
};
// Axis truck rows as one string of newline-ended lines. Ids 33 to 36 are ZIS5_medic, 37 to 42 are
// ZIS5_PC and 43 to 50 are ZIS6_fuel. Each line matches the same-numbered line of
// axisSardegnaOtherTrucks except for the type name after "$". Either table therefore fills the
// same ids with the same numbers, and writing out both would repeat ids 33 to 50.
constexpr char axisSardegnaNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 46415.08 22844.87 585.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 46412.04 22841.71 585.00 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 46408.96 22838.75 585.00 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 46798.78 22568.73 585.00 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 46842.99 21873.68 360.00 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 46668.06 22185.94 585.00 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 46670.93 22189.20 590.00 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 46674.15 22192.41 590.00 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 46857.04 21891.18 710.00 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 46901.25 21930.07 455.00 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 46921.58 22781.97 440.00 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 46878.60 22690.80 710.00 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 46465.87 22374.58 650.00 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 46635.48 22123.97 370.00 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 46594.12 22086.15 405.00 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 46407.28 22425.78 400.00 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 46873.15 22611.84 375.00 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS6_fuel 2 46753.62 22191.28 460.00 0.0\n";
// OpelBlitz6700A counterpart to the table above, with the same three bands: the _medic suffix on
// 33 to 36, the bare type on 37 to 42 where the other table has ZIS5_PC, and _fuel on 43 to 50.
// Any change to a number here needs the same change in axisSardegnaNationTrucks, or the two
// choices stop matching row for row.
constexpr char axisSardegnaOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 46415.08 22844.87 585.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 46412.04 22841.71 585.00 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 46408.96 22838.75 585.00 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 46798.78 22568.73 585.00 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 46842.99 21873.68 360.00 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 46668.06 22185.94 585.00 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 46670.93 22189.20 590.00 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 46674.15 22192.41 590.00 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 46857.04 21891.18 710.00 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 46901.25 21930.07 455.00 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 46921.58 22781.97 440.00 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 46878.60 22690.80 710.00 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 46465.87 22374.58 650.00 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 46635.48 22123.97 370.00 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 46594.12 22086.15 405.00 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 46407.28 22425.78 400.00 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 46873.15 22611.84 375.00 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 46753.62 22191.28 460.00 0.0\n";
// Six Flak30_20mm rows, ids 51 to 56 in order. The heavy table below reuses these six sets of
// numbers in the same order. Four of these rows (53 to 56) have a searchlight row whose first two
// numbers lie within about 30 of theirs. For example, gun 54 has 46844.97 23156.15 and light 58
// has 46859.68 23160.12.
constexpr char axisSardegnaLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 45839.06 22952.15 360.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 47218.85 22698.21 360.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 46393.58 22232.33 360.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 46844.97 23156.15 360.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 48166.38 21899.79 360.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 47083.06 21581.100 360.00 0.0\n";
constexpr char axisSardegnaHeavyGuns[] =
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 45839.06 22952.15 360.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 47218.85 22698.21 360.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 46393.58 22232.33 360.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 46844.97 23156.15 360.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 48166.38 21899.79 360.00 0.0\n"
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 47083.06 21581.100 360.00 0.0\n";
// Axis siren rows. The first, id 57, carries 1 in the column where every other axis row carries 2,
// and its first two numbers (56178.92 82864.91) fall inside the range the allied tables use. The
// second, id 320, carries 2 and numbers in the axis range. The allied AirbaseLines fills its siren
// slot with {}, so this string holds the only siren rows in the file.
constexpr char axisSardegnaSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 1 56178.92 82864.91 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 2 46312.89 22975.84 360.00 0.0\n";
// Four axis searchlight rows, ids 58 to 61, continuing the id run after siren 57. By their first
// two numbers, each pairs with one light gun: 58 with 54, 59 with 53, 60 with 55 and 61 with 56.
// Guns 51 and 52 have no light. These pairings use the light-gun table's numbering, not the
// shifted ids of the heavy table.
constexpr char axisSardegnaSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 46859.68 23160.12 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 46407.71 22216.63 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 48152.96 21882.31 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 47056.76 21552.23 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisSardegnaLines{
    axisSardegnaPlanes,
    axisSardegnaNationTrucks,
    axisSardegnaOtherTrucks,
    axisSardegnaLightGuns,
    axisSardegnaHeavyGuns,
    axisSardegnaSirens,
    axisSardegnaSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedSardegnaPlanes[] = {
    {PlaneGroup::C, "  210_Static vehicles.planes.Plane$", " 1 56142.14 82663.73 434.100 0.0 "},
    {PlaneGroup::C, "  211_Static vehicles.planes.Plane$", " 1 56209.33 82684.15 434.100 0.0 "},
    {PlaneGroup::C, "  212_Static vehicles.planes.Plane$", " 1 56290.42 82706.51 434.100 0.0 "},
    {PlaneGroup::C, "  213_Static vehicles.planes.Plane$", " 1 56258.53 82417.58 255.00 0.0 "},
    {PlaneGroup::C, "  214_Static vehicles.planes.Plane$", " 1 56342.97 82452.65 255.00 0.0 "},
    {PlaneGroup::C, "  215_Static vehicles.planes.Plane$", " 1 56018.47 83068.40 524.100 0.0 "},
    {PlaneGroup::C, "  216_Static vehicles.planes.Plane$", " 1 56032.50 83024.35 524.100 0.0 "},
    {PlaneGroup::C, "  217_Static vehicles.planes.Plane$", " 1 56049.19 82974.32 524.100 0.0 "},
    {PlaneGroup::C, "  218_Static vehicles.planes.Plane$", " 1 56066.59 82916.01 524.100 0.0 "},
    {PlaneGroup::C, "  219_Static vehicles.planes.Plane$", " 1 56194.94 83107.08 345.00 0.0 "},
    {PlaneGroup::C, "  220_Static vehicles.planes.Plane$", " 1 56205.60 83053.64 345.00 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 55924.12 82341.63 345.00 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 55920.29 82363.45 345.00 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 55909.58 82394.57 345.00 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 55903.83 82417.50 345.00 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 55897.63 82447.35 345.00 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 55885.23 82479.94 345.00 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 55880.71 82512.73 345.00 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 55874.49 82531.81 345.00 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 55867.56 82556.22 345.00 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 55856.79 82604.59 385.00 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 55932.51 82319.94 295.00 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 55860.93 82579.99 345.00 0.0 "},
    {PlaneGroup::A, "  233_Static vehicles.planes.Plane$", " 1 56542.13 82762.05 524.100 0.0 "},
    {PlaneGroup::A, "  234_Static vehicles.planes.Plane$", " 1 56547.12 82739.33 524.100 0.0 "},
    {PlaneGroup::A, "  235_Static vehicles.planes.Plane$", " 1 56555.01 82713.86 524.100 0.0 "},
    {PlaneGroup::A, "  236_Static vehicles.planes.Plane$", " 1 56564.65 82679.06 524.100 0.0 "},
    {PlaneGroup::A, "  237_Static vehicles.planes.Plane$", " 1 56568.94 82656.13 524.100 0.0 "},
    {PlaneGroup::A, "  238_Static vehicles.planes.Plane$", " 1 56575.34 82631.23 524.100 0.0 "},
    {PlaneGroup::A, "  239_Static vehicles.planes.Plane$", " 1 56588.13 82595.05 524.100 0.0 "},
    {PlaneGroup::A, "  240_Static vehicles.planes.Plane$", " 1 56591.99 82569.10 524.100 0.0 "},
    {PlaneGroup::A, "  241_Static vehicles.planes.Plane$", " 1 56597.66 82544.92 524.100 0.0 "},
    {PlaneGroup::A, "  242_Static vehicles.planes.Plane$", " 1 56608.48 82508.42 524.100 0.0 "},
};
// Allied truck rows, ids 252 to 269: StudebeckerTruck on 252 to 256, ZIS5_medic on 257 to 259,
// ZIS6_fuel on 260 to 264 and 269, and WillisMBt_US on 265 to 268. Unlike the axis pair, rows 260
// to 269 are identical here and in alliedSardegnaOtherTrucks. Only rows 252 to 259 change with the
// choice of table.
constexpr char alliedSardegnaNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 56334.16 82437.84 385.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 56273.92 82410.84 465.00 0.0\n"
    "  254_Static vehicles.stationary.Stationary$StudebeckerTruck 1 56075.72 82929.69 685.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$StudebeckerTruck 1 56040.05 83035.88 660.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$StudebeckerTruck 1 56061.33 82965.14 375.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 56373.33 82250.57 615.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 56365.90 82257.91 705.00 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 56377.81 82251.72 615.00 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56212.12 83064.55 675.00 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56302.61 82696.73 405.00 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56042.24 82960.30 465.00 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56053.40 82920.32 540.00 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56131.83 82651.55 505.00 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 56358.92 82283.34 705.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 55909.77 82415.37 630.00 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 55917.100 82360.90 525.00 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 56358.44 82285.50 705.00 0.0\n"
    "  269_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56244.22 82425.03 560.00 0.0\n";
// Counterpart using DiamondT_US for 252 and 253, Chevrolet_flatbed_US for 254 to 256 and
// Chevrolet_medic_US for 257 to 259, with the same numbers as the table above. An edit to any of
// the shared rows 260 to 269 must be made in both strings, or the two stop agreeing on those ids.
constexpr char alliedSardegnaOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 56334.16 82437.84 385.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 56273.92 82410.84 465.00 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 56075.72 82929.69 685.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 56040.05 83035.88 660.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 56061.33 82965.14 375.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 56373.33 82250.57 615.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 56365.90 82257.91 705.00 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 56377.81 82251.72 615.00 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56212.12 83064.55 675.00 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56302.61 82696.73 405.00 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56042.24 82960.30 465.00 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56053.40 82920.32 540.00 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56131.83 82651.55 505.00 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 56358.92 82283.34 705.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 55909.77 82415.37 630.00 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 55917.100 82360.90 525.00 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 56358.44 82285.50 705.00 0.0\n"
    "  269_Static vehicles.stationary.Stationary$ZIS6_fuel 1 56244.22 82425.03 560.00 0.0\n";
// Allied Zenit25mm_1940 rows, ids 281 to 286. Every row carries 630.00 as its third number, where
// each axis gun carries 360.00. The heavy table below keeps both the ids and the numbers row for
// row, unlike the shifted ids of the axis pair. Four of these rows lie close by their first two
// numbers to a searchlight: 281 to 299, 283 to 298, 285 to 301 and 286 to 300.
constexpr char alliedSardegnaLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 55730.01 83154.64 630.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 56144.78 82977.94 630.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 55529.77 82162.77 630.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 56494.35 81661.01 630.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 56698.86 82209.89 630.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 56782.90 83138.02 630.00 0.0\n";
// Zenit85mm_1939 rows identical to the light-gun rows except for the type name. For example, id
// 283 has 55529.77 82162.77 630.00 in both strings. Writing out both strings would give each of
// ids 281 to 286 twice.
constexpr char alliedSardegnaHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 55730.01 83154.64 630.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 56144.78 82977.94 630.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 55529.77 82162.77 630.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 56494.35 81661.01 630.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 56698.86 82209.89 630.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 56782.90 83138.02 630.00 0.0\n";
// Allied searchlight rows, ids 298 to 301, each paired with a light gun as noted on that table;
// guns 282 and 284 have none. The allied side has no siren string. Its AirbaseLines passes {} in
// the sirens slot, between heavy guns and searchlights, so the members keep the same order as the
// axis aggregate.
constexpr char alliedSardegnaSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 55478.88 82167.12 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 55746.30 83180.37 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 56765.80 83130.71 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 56700.23 82239.22 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedSardegnaLines{
    alliedSardegnaPlanes,
    alliedSardegnaNationTrucks,
    alliedSardegnaOtherTrucks,
    alliedSardegnaLightGuns,
    alliedSardegnaHeavyGuns,
    {},
    alliedSardegnaSearchLights,
};
// clang-format on

}  // namespace

// Returns the axis aggregate by const reference. The object is a constexpr in an unnamed
// namespace, so it has static storage and is constant-initialized before any dynamic
// initialization runs. The reference therefore stays valid for the whole program, even when this
// is called from another translation unit's static initializer. Members are in this order: planes,
// the two truck tables, light guns, heavy guns, sirens, searchlights.
const AirbaseLines& AxisSardegnaBaseLines() {
    return axisSardegnaLines;
}

// Allied counterpart of the accessor above, with the same lifetime and initialization guarantees.
// Its sirens member is the value-initialized {} rather than a string, so callers that read that
// member must handle its empty state.
const AirbaseLines& AlliedSardegnaBaseLines() {
    return alliedSardegnaLines;
}

}  // namespace sortiva
