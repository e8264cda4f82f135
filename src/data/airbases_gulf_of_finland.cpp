// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Gulf of Finland: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane rows, each brace-initialised as a StaticPlaneLine from a group label, a text prefix
// and a text suffix. The prefix stops at 'Plane$', which is where the truck, gun and light tables
// below carry a type name. The suffix starts with the space that follows. Neither part ends in
// '\n', unlike the lines of those tables. The 33 rows form three runs: 100–110 tagged C, 10–21
// tagged B and 22–31 tagged A. Within a run the two middle numbers step evenly. Run C, for
// example, goes from 12691.75 90983.12 by +6.29 and +37.38 per row, while 350.45 and 0.0 stay
// fixed.
constexpr StaticPlaneLine axisGulfOfFinlandPlanes[] = {
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 12691.75 90983.12 350.45 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 12698.04 91020.50 350.45 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 12704.32 91057.88 350.45 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 12710.61 91095.27 350.45 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 12716.90 91132.65 350.45 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 12723.19 91170.03 350.45 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 12729.48 91207.42 350.45 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 12735.77 91244.80 350.45 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 12742.06 91282.19 350.45 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 12748.35 91319.57 350.45 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 12754.64 91356.95 350.45 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 12342.08 90992.58 591.50 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 12312.23 91016.32 591.50 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 12282.38 91040.06 591.50 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 12252.54 91063.80 591.50 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 12222.69 91087.54 591.50 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 12192.84 91111.28 591.50 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 12163.00 91135.02 591.50 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 12133.15 91158.77 591.50 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 12103.30 91182.51 591.50 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 12073.46 91206.25 591.50 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 12043.61 91229.99 591.50 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 12013.76 91253.73 591.50 0.0 "},
    {PlaneGroup::A, "  22_Static vehicles.planes.Plane$", " 2 12052.10 90480.38 371.67 0.0 "},
    {PlaneGroup::A, "  23_Static vehicles.planes.Plane$", " 2 12059.77 90443.25 371.67 0.0 "},
    {PlaneGroup::A, "  24_Static vehicles.planes.Plane$", " 2 12067.43 90406.12 371.67 0.0 "},
    {PlaneGroup::A, "  25_Static vehicles.planes.Plane$", " 2 12075.10 90368.99 371.67 0.0 "},
    {PlaneGroup::A, "  26_Static vehicles.planes.Plane$", " 2 12082.77 90331.86 371.67 0.0 "},
    {PlaneGroup::A, "  27_Static vehicles.planes.Plane$", " 2 12090.44 90294.74 371.67 0.0 "},
    {PlaneGroup::A, "  28_Static vehicles.planes.Plane$", " 2 12098.11 90257.61 371.67 0.0 "},
    {PlaneGroup::A, "  29_Static vehicles.planes.Plane$", " 2 12105.78 90220.48 371.67 0.0 "},
    {PlaneGroup::A, "  30_Static vehicles.planes.Plane$", " 2 12113.45 90183.35 371.67 0.0 "},
    {PlaneGroup::A, "  31_Static vehicles.planes.Plane$", " 2 12121.12 90146.22 371.67 0.0 "},
};
// Axis truck lines, held as one string literal built from adjacent literals. It has 18
// newline-terminated lines numbered 33 to 50, and each line is complete, with its type name after
// '$'. The lines fall into three groups of six that share a fourth number: 33–38 at 497.71, 39–44
// at 573.99 and 45–50 at 598.52. In the first group each line moves by +7.19 and +7.91, from
// 12506.49 91395.70 to 12513.68 91403.61. By name the mix is four ZIS5_medic, six ZIS5_PC, seven
// ZIS6_fuel and one ZIS5_radio.
constexpr char axisGulfOfFinlandNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 12506.49 91395.70 497.71 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 12513.68 91403.61 497.71 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 12520.88 91411.52 497.71 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 12528.07 91419.43 497.71 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 12535.27 91427.34 497.71 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 12542.46 91435.25 497.71 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 12600.12 91403.12 573.99 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 12594.40 91411.60 573.99 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 12588.68 91420.09 573.99 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 12582.96 91428.57 573.99 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 12577.24 91437.06 573.99 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 12571.51 91445.54 573.99 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 13043.12 90134.95 598.52 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 13034.84 90140.03 598.52 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 13026.56 90145.10 598.52 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 13018.27 90150.17 598.52 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 13009.99 90155.24 598.52 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 13001.71 90160.31 598.52 0.0\n";
constexpr char axisGulfOfFinlandOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 12506.49 91395.70 497.71 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 12513.68 91403.61 497.71 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 12520.88 91411.52 497.71 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 12528.07 91419.43 497.71 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 12535.27 91427.34 497.71 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 12542.46 91435.25 497.71 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 12600.12 91403.12 573.99 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 12594.40 91411.60 573.99 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 12588.68 91420.09 573.99 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 12582.96 91428.57 573.99 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 12577.24 91437.06 573.99 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 12571.51 91445.54 573.99 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 13043.12 90134.95 598.52 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 13034.84 90140.03 598.52 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 13026.56 90145.10 598.52 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 13018.27 90150.17 598.52 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 13009.99 90155.24 598.52 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 13001.71 90160.31 598.52 0.0\n";
// Six light gun lines, 51 to 56, all Flak30_20mm and all tagged 2. The plane and truck runs step
// evenly, but the middle numbers here do not follow any step. The fourth number also differs on
// every line, rising from 202.28 to 516.95 in table order, so each line has to be read on its own.
constexpr char axisGulfOfFinlandLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 11969.21 90032.93 202.28 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 13104.09 90288.10 245.21 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 12060.94 89856.95 312.58 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 12004.58 91483.70 448.71 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 12207.24 91292.15 479.15 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 12928.93 90879.84 516.95 0.0\n";
// Paired line by line with the light gun table. The leading numbers (51–56) and the trailing
// numbers are the same, and only Flak30_20mm is replaced by Flak18_88mm. Any change to the numbers
// of one line needs the same change in the other table to keep the pair matched.
constexpr char axisGulfOfFinlandHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 11969.21 90032.93 202.28 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 13104.09 90288.10 245.21 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 12060.94 89856.95 312.58 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 12004.58 91483.70 448.71 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 12207.24 91292.15 479.15 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 12928.93 90879.84 516.95 0.0\n";
constexpr char axisGulfOfFinlandSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 12501.96 90315.57 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 62046.31 23499.78 360.00 0.0\n";
constexpr char axisGulfOfFinlandSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 12303.86 90888.11 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 12904.84 91029.80 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 12676.25 91295.39 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 12293.83 90860.28 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisGulfOfFinlandLines{
    axisGulfOfFinlandPlanes,
    axisGulfOfFinlandNationTrucks,
    axisGulfOfFinlandOtherTrucks,
    axisGulfOfFinlandLightGuns,
    axisGulfOfFinlandHeavyGuns,
    axisGulfOfFinlandSirens,
    axisGulfOfFinlandSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedGulfOfFinlandPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 62999.65 22511.08 435.45 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 62965.35 22519.98 435.45 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 62931.06 22528.88 435.45 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 62896.77 22537.78 435.45 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 62862.47 22546.68 435.45 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 62828.18 22555.59 435.45 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 62793.89 22564.49 435.45 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 62759.60 22573.39 435.45 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 62725.30 22582.29 435.45 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 62691.01 22591.19 435.45 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 62656.72 22600.09 435.45 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 62226.30 23320.46 330.89 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 62208.33 23288.20 330.89 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 62190.37 23255.93 330.89 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 62172.40 23223.67 330.89 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 62154.44 23191.41 330.89 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 62136.47 23159.14 330.89 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 62118.51 23126.88 330.89 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 62100.54 23094.62 330.89 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 62082.58 23062.35 330.89 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 62064.61 23030.09 330.89 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 62046.65 22997.83 330.89 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 62028.68 22965.56 330.89 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 63285.80 23861.13 510.46 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 63268.38 23830.39 510.46 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 63250.95 23799.64 510.46 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 63233.53 23768.90 510.46 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 63216.11 23738.15 510.46 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 63198.68 23707.41 510.46 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 63181.26 23676.67 510.46 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 63163.84 23645.92 510.46 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 63146.42 23615.18 510.46 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 63128.99 23584.43 510.46 0.0 "},
};
// Allied truck lines: 19 lines numbered 252 to 270, all tagged 1. By fourth number they group into
// 252–258 at 390.77, 259–264 at 270.12 and 265–270 at 650.04. Within the first group each line
// steps by about -4.87 and +8.16, from 62619.29 22549.70 to 62614.42 22557.86. The names run two
// StudebeckerTruck, three ZIS5_PC, three ZIS5_medic, five ZIS6_fuel and five GAZ67t, then one more
// ZIS6_fuel at 270.
constexpr char alliedGulfOfFinlandNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 62619.29 22549.70 390.77 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 62614.42 22557.86 390.77 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 62609.56 22566.03 390.77 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 62604.70 22574.20 390.77 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 62599.84 22582.36 390.77 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 62594.97 22590.53 390.77 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 62590.11 22598.70 390.77 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 62489.09 24630.90 270.12 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62478.78 24630.88 270.12 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62468.47 24630.86 270.12 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62458.16 24630.84 270.12 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62447.85 24630.82 270.12 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62437.53 24630.79 270.12 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 62535.38 23309.67 650.04 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 62546.31 23313.66 650.04 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 62557.23 23317.64 650.04 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 62568.16 23321.63 650.04 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 62579.08 23325.62 650.04 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62590.01 23329.60 650.04 0.0\n";
// Counterpart of the table above, with identical leading numbers and trailing numbers on every
// line. The name changes follow one mapping: StudebeckerTruck becomes DiamondT_US, ZIS5_PC becomes
// Chevrolet_flatbed_US, ZIS5_medic becomes Chevrolet_medic_US and GAZ67t becomes WillisMBt_US. The
// six ZIS6_fuel lines (260–264 and 270) read the same in both tables, so those lines come out
// identical whichever of the two tables is taken.
constexpr char alliedGulfOfFinlandOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 62619.29 22549.70 390.77 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 62614.42 22557.86 390.77 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 62609.56 22566.03 390.77 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 62604.70 22574.20 390.77 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 62599.84 22582.36 390.77 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 62594.97 22590.53 390.77 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 62590.11 22598.70 390.77 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 62489.09 24630.90 270.12 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62478.78 24630.88 270.12 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62468.47 24630.86 270.12 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62458.16 24630.84 270.12 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62447.85 24630.82 270.12 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62437.53 24630.79 270.12 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 62535.38 23309.67 650.04 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 62546.31 23313.66 650.04 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 62557.23 23317.64 650.04 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 62568.16 23321.63 650.04 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 62579.08 23325.62 650.04 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 62590.01 23329.60 650.04 0.0\n";
// Six Allied light gun lines, 281–286, all Zenit25mm_1940 and tagged 1. The middle numbers do not
// step evenly. The fourth number differs per line, from 224.81 to 545.19.
constexpr char alliedGulfOfFinlandLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 61788.80 22505.93 499.72 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 63554.82 24814.50 513.54 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 62417.11 22436.66 302.27 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 62941.86 24882.82 545.19 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 62275.27 22533.99 224.81 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 62857.79 22810.06 452.06 0.0\n";
// Zenit85mm_1939 lines that match the light gun table line for line, with the same leading and
// trailing numbers. Only the type name differs, so the two tables must be edited together to stay
// in step.
constexpr char alliedGulfOfFinlandHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 61788.80 22505.93 499.72 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 63554.82 24814.50 513.54 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 62417.11 22436.66 302.27 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 62941.86 24882.82 545.19 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 62275.27 22533.99 224.81 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 62857.79 22810.06 452.06 0.0\n";
// Four Allied search light lines, 298–301, all SL_ManualBlue with 360.00 as the fourth number. The
// Allied side defines no siren string, and its place in the aggregate below is filled with {}.
constexpr char alliedGulfOfFinlandSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 62817.36 22834.74 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 62922.86 24853.76 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 62240.43 22506.96 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 62377.32 22439.45 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedGulfOfFinlandLines{
    alliedGulfOfFinlandPlanes,
    alliedGulfOfFinlandNationTrucks,
    alliedGulfOfFinlandOtherTrucks,
    alliedGulfOfFinlandLightGuns,
    alliedGulfOfFinlandHeavyGuns,
    {},
    alliedGulfOfFinlandSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis table by const reference. The object is constexpr with static storage duration
// inside an unnamed namespace. It therefore has internal linkage, is ready before any call and
// lives for the whole program, and the returned reference allows reading but not changing it. This
// function is how other files reach it. The aggregate above fills AirbaseLines positionally, so
// its seven entries must follow the member order declared in the header.
const AirbaseLines& AxisGulfOfFinlandBaseLines() {
    return axisGulfOfFinlandLines;
}

// Returns the Allied table in the same way. Its sixth member is value-initialised by {}, whereas
// the Axis table puts its two siren lines in that slot. Code that treats both sides alike will
// therefore see the Allied side carry no siren text of its own.
const AirbaseLines& AlliedGulfOfFinlandBaseLines() {
    return alliedGulfOfFinlandLines;
}

}  // namespace sortiva
