// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Normandy: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

// Each entry pairs a PlaneGroup with two text pieces. The first is an id prefix that stops right
// after "Plane$". The second is a tail that starts and ends with a space and holds the side digit
// and four numbers. Unlike the truck and gun strings below, no type name follows the "$" here. The
// 33 entries form three evenly stepped rows, listed C, B, A: ids 100 to 110 are group C, 10 to 21
// group B, and 22 to 31 group A. In row C each step adds 29.71 to the first number (74529.15 to
// 74558.86) and 20.86 to the second, while the fourth stays 485.07.
constexpr StaticPlaneLine axisNormandyPlanes[] = {
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 74529.15 61856.75 485.07 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 74558.86 61877.61 485.07 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 74588.57 61898.47 485.07 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 74618.29 61919.33 485.07 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 74648.00 61940.18 485.07 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 74677.71 61961.04 485.07 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 74707.42 61981.90 485.07 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 74737.14 62002.76 485.07 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 74766.85 62023.62 485.07 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 74796.56 62044.48 485.07 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 74826.28 62065.34 485.07 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 73806.99 61842.70 231.96 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 73838.49 61818.05 231.96 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 73869.99 61793.41 231.96 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 73901.49 61768.76 231.96 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 73932.99 61744.11 231.96 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 73964.49 61719.47 231.96 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 73995.99 61694.82 231.96 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 74027.49 61670.17 231.96 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 74058.99 61645.53 231.96 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 74090.50 61620.88 231.96 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 74122.00 61596.23 231.96 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 74153.50 61571.59 231.96 0.0 "},
    {PlaneGroup::A, "  22_Static vehicles.planes.Plane$", " 2 74726.02 62397.03 445.72 0.0 "},
    {PlaneGroup::A, "  23_Static vehicles.planes.Plane$", " 2 74689.35 62399.77 445.72 0.0 "},
    {PlaneGroup::A, "  24_Static vehicles.planes.Plane$", " 2 74652.68 62402.51 445.72 0.0 "},
    {PlaneGroup::A, "  25_Static vehicles.planes.Plane$", " 2 74616.00 62405.26 445.72 0.0 "},
    {PlaneGroup::A, "  26_Static vehicles.planes.Plane$", " 2 74579.33 62408.00 445.72 0.0 "},
    {PlaneGroup::A, "  27_Static vehicles.planes.Plane$", " 2 74542.66 62410.75 445.72 0.0 "},
    {PlaneGroup::A, "  28_Static vehicles.planes.Plane$", " 2 74505.99 62413.49 445.72 0.0 "},
    {PlaneGroup::A, "  29_Static vehicles.planes.Plane$", " 2 74469.32 62416.24 445.72 0.0 "},
    {PlaneGroup::A, "  30_Static vehicles.planes.Plane$", " 2 74432.65 62418.98 445.72 0.0 "},
    {PlaneGroup::A, "  31_Static vehicles.planes.Plane$", " 2 74395.98 62421.73 445.72 0.0 "},
};
// Each vehicle is one newline-terminated line: the full class path with the type after "$", side
// digit 2, and four numbers. Ids 33 to 50 appear in ascending order. The 18 entries fall into
// three clusters that share their fourth number: 33 to 38 at 295.21, 39 to 44 at 708.29, and 45 to
// 50 at 292.06. axisNormandyOtherTrucks repeats every id and position in the same order and only
// swaps the type names, so a position changed in one string has to be changed in the other too, or
// the two sets stop matching.
constexpr char axisNormandyNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 74249.54 61543.96 295.21 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 74260.09 61548.93 295.21 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 74270.64 61553.90 295.21 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 74281.19 61558.87 295.21 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 74291.74 61563.83 295.21 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 74302.29 61568.80 295.21 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 73950.38 62217.70 708.29 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 73948.27 62207.56 708.29 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 73946.17 62197.41 708.29 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 73944.07 62187.27 708.29 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 73941.97 62177.13 708.29 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 73939.87 62166.99 708.29 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 74467.45 61384.91 292.06 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 74458.54 61381.30 292.06 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 74449.64 61377.69 292.06 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 74440.73 61374.08 292.06 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 74431.83 61370.47 292.06 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 74422.92 61366.87 292.06 0.0\n";
// This is an alternative vehicle set for the same 18 slots as axisNormandyNationTrucks. Line for
// line, the ids, side digit and numbers match; only the type after "$" differs. Medic, fuel and
// radio entries keep their role suffix, so ZIS5_medic becomes OpelBlitz6700A_medic and ZIS6_fuel
// becomes OpelBlitz6700A_fuel. The plain ZIS5_PC entries 37 to 42 become OpelBlitz6700A. Both
// strings go into axisNormandyLines as separate members, so neither replaces the other here.
constexpr char axisNormandyOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 74249.54 61543.96 295.21 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 74260.09 61548.93 295.21 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 74270.64 61553.90 295.21 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 74281.19 61558.87 295.21 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 74291.74 61563.83 295.21 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 74302.29 61568.80 295.21 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 73950.38 62217.70 708.29 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 73948.27 62207.56 708.29 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 73946.17 62197.41 708.29 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 73944.07 62187.27 708.29 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 73941.97 62177.13 708.29 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 73939.87 62166.99 708.29 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 74467.45 61384.91 292.06 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 74458.54 61381.30 292.06 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 74449.64 61377.69 292.06 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 74440.73 61374.08 292.06 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 74431.83 61370.47 292.06 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 74422.92 61366.87 292.06 0.0\n";
// Six guns, ids 51 to 56, each stands at its own position rather than in a row, and all are
// Flak30_20mm with side digit 2. axisNormandyHeavyGuns uses the same ids and the same four numbers
// line for line, with Flak18_88mm in their place. The light and heavy strings therefore describe
// one set of gun sites with two possible gun types, and moving a site means editing both.
constexpr char axisNormandyLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 73666.11 61324.98 329.90 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 74928.11 61534.79 506.23 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 74620.79 61254.53 226.29 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 74456.34 62626.41 447.73 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 74163.98 61285.09 697.63 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 74442.36 62146.73 400.35 0.0\n";
// This mirrors axisNormandyLightGuns: ids 51 to 56 and every number match, and only the class
// after "$" is Flak18_88mm. For example, 51 sits at 73666.11 61324.98 329.90 in both strings. It
// fills the fifth slot of axisNormandyLines, right after the light guns, and that slot matters
// because the braces set the members by position, not by name.
constexpr char axisNormandyHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 73666.11 61324.98 329.90 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 74928.11 61534.79 506.23 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 74620.79 61254.53 226.29 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 74456.34 62626.41 447.73 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 74163.98 61285.09 697.63 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 74442.36 62146.73 400.35 0.0\n";
// The two siren lines differ. Entry 57 carries side 2 and sits at 74499.09 61586.52, near the Axis
// plane rows. Entry 320 carries side 1 and sits at 14639.05 96021.07, in the area of the allied
// Normandy plane rows. alliedNormandyLines passes {} for its siren member, so the 320 siren is
// reached through AxisNormandyBaseLines and not through AlliedNormandyBaseLines.
constexpr char axisNormandySirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 74499.09 61586.52 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 14639.05 96021.07 360.00 0.0\n";
constexpr char axisNormandySearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 74505.95 61767.89 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 74691.43 62041.35 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 74755.19 61840.00 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 74318.44 61584.34 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisNormandyLines{
    axisNormandyPlanes,
    axisNormandyNationTrucks,
    axisNormandyOtherTrucks,
    axisNormandyLightGuns,
    axisNormandyHeavyGuns,
    axisNormandySirens,
    axisNormandySearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedNormandyPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 14671.55 96505.18 645.81 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 14632.33 96494.07 645.81 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 14593.12 96482.97 645.81 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 14553.90 96471.86 645.81 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 14514.69 96460.76 645.81 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 14475.47 96449.65 645.81 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 14436.26 96438.55 645.81 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 14397.04 96427.45 645.81 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 14357.83 96416.34 645.81 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 14318.61 96405.24 645.81 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 14279.40 96394.13 645.81 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 14290.38 95817.09 444.67 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 14328.11 95813.57 444.67 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 14365.84 95810.05 444.67 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 14403.56 95806.53 444.67 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 14441.29 95803.01 444.67 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 14479.02 95799.49 444.67 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 14516.75 95795.97 444.67 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 14554.47 95792.45 444.67 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 14592.20 95788.93 444.67 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 14629.93 95785.41 444.67 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 14667.66 95781.89 444.67 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 14705.38 95778.37 444.67 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 14042.50 95827.53 316.51 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 14068.52 95854.97 316.51 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 14094.55 95882.40 316.51 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 14120.57 95909.83 316.51 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 14146.60 95937.27 316.51 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 14172.62 95964.70 316.51 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 14198.65 95992.14 316.51 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 14224.67 96019.57 316.51 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 14250.70 96047.00 316.51 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 14276.72 96074.44 316.51 0.0 "},
};
// The 19 lines are listed 252, 253, 257 to 270, then 255, 254, 256, which is not numeric order,
// and alliedNormandyOtherTrucks keeps exactly that order. All carry side 1 and sit in three
// clusters by their fourth number: 436.06 for 252 to 258 and 254 to 256, 598.07 for 259 to 264,
// and 378.20 for 265 to 270. The plane array above lists groups A, B, C over ids 210 to 220, 221
// to 232 and 233 to 242, the reverse of the Axis letter order. Group A steps by -39.22 and -11.11.
constexpr char alliedNormandyNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 13895.80 95596.46 436.06 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 13905.93 95593.95 436.06 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 13946.43 95583.89 436.06 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 13956.56 95581.38 436.06 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 14658.32 95689.68 598.07 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14649.33 95695.28 598.07 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14640.33 95700.89 598.07 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14631.33 95706.50 598.07 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14622.34 95712.10 598.07 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14613.34 95717.71 598.07 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 14886.46 95727.99 378.20 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 14889.89 95717.58 378.20 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 14893.31 95707.17 378.20 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 14896.73 95696.76 378.20 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 14900.15 95686.35 378.20 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14903.58 95675.94 378.20 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 13926.18 95588.92 436.06 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 13916.06 95591.43 436.06 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 13936.31 95586.41 436.06 0.0\n";
// This string has the same 19 ids, order and numbers as alliedNormandyNationTrucks, with types
// swapped where the names differ. StudebeckerTruck becomes DiamondT_US, ZIS5_medic becomes
// Chevrolet_medic_US, GAZ67t becomes WillisMBt_US, and ZIS5_PC becomes Chevrolet_flatbed_US. The
// six ZIS6_fuel lines, 260 to 264 and 270, are identical in both strings, so either set yields the
// same fuel trucks.
constexpr char alliedNormandyOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 13895.80 95596.46 436.06 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 13905.93 95593.95 436.06 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 13946.43 95583.89 436.06 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 13956.56 95581.38 436.06 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 14658.32 95689.68 598.07 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14649.33 95695.28 598.07 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14640.33 95700.89 598.07 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14631.33 95706.50 598.07 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14622.34 95712.10 598.07 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14613.34 95717.71 598.07 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 14886.46 95727.99 378.20 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 14889.89 95717.58 378.20 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 14893.31 95707.17 378.20 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 14896.73 95696.76 378.20 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 14900.15 95686.35 378.20 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 14903.58 95675.94 378.20 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 13926.18 95588.92 436.06 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 13916.06 95591.43 436.06 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 13936.31 95586.41 436.06 0.0\n";
// Six Zenit25mm_1940 sites, ids 281 to 286 with side 1, are scattered rather than placed in a row.
// alliedNormandyHeavyGuns repeats them with Zenit85mm_1939 at identical numbers, so the pair is
// one set of sites with two gun types, and a site moved in one must be moved in the other.
constexpr char alliedNormandyLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 13762.69 96569.32 342.51 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 14953.13 96448.42 347.38 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 14261.18 95426.29 468.33 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 13868.46 96644.59 558.90 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 14291.89 95894.50 220.83 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 13998.09 96317.33 690.47 0.0\n";
// This is the line-for-line twin of alliedNormandyLightGuns and differs only in the class after
// "$"; for example, 281 sits at 13762.69 96569.32 342.51 in both. It is the fifth initializer of
// alliedNormandyLines. That table then passes {} for sirens, so it carries no siren string of its
// own.
constexpr char alliedNormandyHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 13762.69 96569.32 342.51 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 14953.13 96448.42 347.38 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 14261.18 95426.29 468.33 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 13868.46 96644.59 558.90 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 14291.89 95894.50 220.83 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 13998.09 96317.33 690.47 0.0\n";
// Four SL_ManualBlue lights, ids 298 to 301 with side 1, end in 360.00 0.0 like the Axis ones.
// They close alliedNormandyLines. The only siren placed near this base is entry 320 in
// axisNormandySirens.
constexpr char alliedNormandySearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 14274.68 95467.58 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 14270.09 95917.82 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 13887.50 96620.66 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 14030.66 96277.93 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedNormandyLines{
    alliedNormandyPlanes,
    alliedNormandyNationTrucks,
    alliedNormandyOtherTrucks,
    alliedNormandyLightGuns,
    alliedNormandyHeavyGuns,
    {},
    alliedNormandySearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedNormandyBritPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 72162.03 98154.49 469.50 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 72632.86 98428.48 621.91 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 72063.20 98385.83 465.70 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 71943.27 99059.35 610.35 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 72249.26 97999.67 524.20 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 72054.65 98951.27 531.71 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 72302.92 98978.36 241.26 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 71861.01 99033.34 219.02 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 71630.57 98338.72 680.35 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 72018.36 98789.13 275.78 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 71470.05 98646.45 671.92 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 72208.96 98564.29 304.78 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 72561.29 98707.06 567.60 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 71990.40 99017.33 341.95 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 71784.78 98131.67 709.61 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 72271.79 98544.18 377.25 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 72629.23 98225.55 393.55 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 72082.32 98689.29 224.45 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 72301.68 98360.78 255.46 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 71939.09 98087.86 269.51 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 72577.71 98055.64 306.90 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 71861.57 98801.30 275.43 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 72179.82 98313.32 261.75 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 71905.55 98740.99 575.08 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 72346.30 98002.52 435.32 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 71614.60 98562.61 628.42 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 71709.36 98243.99 371.44 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 72625.11 98981.16 249.49 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 71762.53 98275.16 644.42 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 71864.12 98491.34 580.83 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 72325.75 98657.30 251.63 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 71646.91 99003.26 681.54 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 72316.93 98918.38 697.47 0.0 "},
};
// This string has the same 19 ids, the same listing order (ending 270, 255, 254, 256) and the same
// type names as alliedNormandyNationTrucks, but at new positions: 252 is at 72504.47 98893.53 here
// instead of 13895.80 95596.46. Its clusters share 276.28, 518.98 and 435.79. The Brit plane array
// above reuses ids 210 to 242 and groups A, B, C from alliedNormandyPlanes. Its entries are
// scattered instead of placed at fixed steps, so neighbouring ids share no offset.
constexpr char alliedNormandyBritNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 72504.47 98893.53 276.28 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 72514.33 98894.62 276.28 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 72553.81 98898.96 276.28 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 72563.68 98900.05 276.28 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 71871.30 98423.20 518.98 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71867.55 98413.44 518.98 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71863.81 98403.69 518.98 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71860.06 98393.94 518.98 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71856.31 98384.18 518.98 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71852.56 98374.43 518.98 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 71817.05 98738.59 435.79 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 71826.70 98736.14 435.79 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 71836.36 98733.70 435.79 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 71846.01 98731.25 435.79 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 71855.67 98728.81 435.79 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71865.32 98726.36 435.79 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 72534.07 98896.79 276.28 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 72524.20 98895.70 276.28 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 72543.94 98897.88 276.28 0.0\n";
// This is the twin of alliedNormandyBritNationTrucks, with the same substitutions as
// alliedNormandyOtherTrucks: DiamondT_US, Chevrolet_medic_US, WillisMBt_US and
// Chevrolet_flatbed_US. The six ZIS6_fuel lines are unchanged. Ids, order and numbers match line
// for line; for example, 270 sits at 71865.32 98726.36 435.79 in both.
constexpr char alliedNormandyBritOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 72504.47 98893.53 276.28 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 72514.33 98894.62 276.28 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 72553.81 98898.96 276.28 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 72563.68 98900.05 276.28 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 71871.30 98423.20 518.98 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71867.55 98413.44 518.98 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71863.81 98403.69 518.98 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71860.06 98393.94 518.98 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71856.31 98384.18 518.98 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71852.56 98374.43 518.98 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 71817.05 98738.59 435.79 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 71826.70 98736.14 435.79 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 71836.36 98733.70 435.79 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 71846.01 98731.25 435.79 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 71855.67 98728.81 435.79 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 71865.32 98726.36 435.79 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 72534.07 98896.79 276.28 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 72524.20 98895.70 276.28 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 72543.94 98897.88 276.28 0.0\n";
// These are Zenit25mm_1940 guns at six Brit sites, reusing ids 281 to 286 from the allied Normandy
// guns at new positions. alliedNormandyBritHeavyGuns holds Zenit85mm_1939 at the same numbers; for
// example, 284 sits at 71532.72 99094.94 411.43 in both.
constexpr char alliedNormandyBritLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 71429.66 98170.53 423.70 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 72739.44 98577.73 484.60 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 71589.93 97970.61 507.07 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 71532.72 99094.94 411.43 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 71586.62 98428.27 310.74 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 72068.45 99061.80 454.84 0.0\n";
// This is the heavy twin of the Brit light guns. As in alliedNormandyLines, the Brit table passes
// {} right after this member, so it carries no siren string, and its search lights land in the
// seventh slot.
constexpr char alliedNormandyBritHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 71429.66 98170.53 423.70 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 72739.44 98577.73 484.60 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 71589.93 97970.61 507.07 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 71532.72 99094.94 411.43 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 71586.62 98428.27 310.74 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 72068.45 99061.80 454.84 0.0\n";
// Four SL_ManualBlue lights, ids 298 to 301 as in the allied Normandy table, stand at Brit
// positions and end in the shared 360.00 0.0.
constexpr char alliedNormandyBritSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 71586.28 98006.58 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 72711.18 98619.11 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 71607.76 98443.88 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 72085.01 99033.32 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedNormandyBritLines{
    alliedNormandyBritPlanes,
    alliedNormandyBritNationTrucks,
    alliedNormandyBritOtherTrucks,
    alliedNormandyBritLightGuns,
    alliedNormandyBritHeavyGuns,
    {},
    alliedNormandyBritSearchLights,
};
// clang-format on

}  // namespace

// The Axis table is returned by const reference. It is a namespace-scope constexpr object with
// static storage duration, so the reference stays valid for the whole run and every call returns
// the same object. The arrays and strings behind it sit in the unnamed namespace, so other
// translation units cannot name them directly and must go through these accessors.
const AirbaseLines& AxisNormandyBaseLines() {
    return axisNormandyLines;
}

// The table returned here received {} for its siren member. Siren entries for this area come from
// AxisNormandyBaseLines, which carries the side-1 entry 320.
const AirbaseLines& AlliedNormandyBaseLines() {
    return alliedNormandyLines;
}

// The Brit variant reuses ids 210 to 301 and the type names of AlliedNormandyBaseLines but holds
// its own positions. Both tables therefore name their objects alike and differ in where they place
// them; the Brit planes are also not laid out in stepped rows.
const AirbaseLines& AlliedNormandyBritBaseLines() {
    return alliedNormandyBritLines;
}

}  // namespace sortiva
