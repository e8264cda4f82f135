// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Italy (Fiction): the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane rows, each a StaticPlaneLine made of a group label, a text prefix that stops at
// 'Plane$', and a suffix that starts at the following space; neither part has '\n'. The runs are
// ordered A (100–110), C (22–31) and B (10–21), so array order does not follow the leading
// numbers. The text is kept exactly as written. Row 100 has two spaces after 'Static', fields are
// split by one or two spaces, decimals vary (101845.4) and the last field is 0. Run A steps by
// -0.09 and -34.03 per row from 54536.64 101981.51, with 539.85 fixed.
constexpr StaticPlaneLine axisItalyFictionPlanes[] = {
    {PlaneGroup::A, "  100_Static  vehicles.planes.Plane$", " 2 54536.64  101981.51 539.85  0 "},
    {PlaneGroup::A, "  101_Static vehicles.planes.Plane$", " 2 54536.55  101947.48 539.85  0 "},
    {PlaneGroup::A, "  102_Static vehicles.planes.Plane$", " 2 54536.46  101913.45 539.85  0 "},
    {PlaneGroup::A, "  103_Static vehicles.planes.Plane$", " 2 54536.37  101879.42 539.85  0 "},
    {PlaneGroup::A, "  104_Static vehicles.planes.Plane$", " 2 54536.28  101845.4 539.85  0 "},
    {PlaneGroup::A, "  105_Static vehicles.planes.Plane$", " 2 54536.19  101811.37 539.85  0 "},
    {PlaneGroup::A, "  106_Static vehicles.planes.Plane$", " 2 54536.11  101777.34 539.85  0 "},
    {PlaneGroup::A, "  107_Static vehicles.planes.Plane$", " 2 54536.02  101743.31 539.85  0 "},
    {PlaneGroup::A, "  108_Static vehicles.planes.Plane$", " 2 54535.93  101709.28 539.85  0 "},
    {PlaneGroup::A, "  109_Static vehicles.planes.Plane$", " 2 54535.84  101675.25 539.85  0 "},
    {PlaneGroup::A, "  110_Static vehicles.planes.Plane$", " 2 54535.75  101641.22 539.85  0 "},
    {PlaneGroup::C, "  22_Static vehicles.planes.Plane$", " 2 54016.1  102898.13 194.61  0 "},
    {PlaneGroup::C, "  23_Static vehicles.planes.Plane$", " 2 54026.16  102859.55 194.61  0 "},
    {PlaneGroup::C, "  24_Static vehicles.planes.Plane$", " 2 54036.22  102820.97 194.61  0 "},
    {PlaneGroup::C, "  25_Static vehicles.planes.Plane$", " 2 54046.27  102782.39 194.61  0 "},
    {PlaneGroup::C, "  26_Static vehicles.planes.Plane$", " 2 54056.33  102743.82 194.61  0 "},
    {PlaneGroup::C, "  27_Static vehicles.planes.Plane$", " 2 54066.38  102705.24 194.61  0 "},
    {PlaneGroup::C, "  28_Static vehicles.planes.Plane$", " 2 54076.44  102666.66 194.61  0 "},
    {PlaneGroup::C, "  29_Static vehicles.planes.Plane$", " 2 54086.5  102628.08 194.61  0 "},
    {PlaneGroup::C, "  30_Static vehicles.planes.Plane$", " 2 54096.55  102589.5 194.61  0 "},
    {PlaneGroup::C, "  31_Static vehicles.planes.Plane$", " 2 54106.61  102550.92 194.61  0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 54303.54  102608.23 719.84  0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 54303.65  102647.11 719.84  0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 54303.76  102685.99 719.84  0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 54303.87  102724.88 719.84  0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 54303.97  102763.76 719.84  0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 54304.08  102802.64 719.84  0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 54304.19  102841.52 719.84  0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 54304.3  102880.4 719.84  0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 54304.41  102919.28 719.84  0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 54304.52  102958.16 719.84  0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 54304.63  102997.04 719.84  0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 54304.73  103035.93 719.84  0 "},
};
// Axis truck lines: 18 newline-terminated lines, 33–50, joined into one literal. Groups of six
// share a fourth number: 33–38 at 449.84, 39–44 at 225.06 and 45–50 at 222.7. In the first group
// each line moves by -11.07 and +0.03, from 54572.23 102305.04 to 54561.16 102305.07. The names
// and their counts (four ZIS5_medic, six ZIS5_PC, seven ZIS6_fuel, one ZIS5_radio) are the same as
// in the Gulf of Finland Axis table, but every number differs.
constexpr char axisItalyFictionNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 54572.23  102305.04 449.84  0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 54561.16  102305.07 449.84  0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 54550.1  102305.1 449.84  0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 54539.03  102305.13 449.84  0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 54527.97  102305.16 449.84  0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 54516.9  102305.19 449.84  0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 54786.79  103057.74 225.06  0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 54794.51  103050.04 225.06  0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 54802.23  103042.33 225.06  0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 54809.95  103034.63 225.06  0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 54817.67  103026.92 225.06  0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 54825.39  103019.22 225.06  0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 54656.29  101773.79 222.7  0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 54648.77  101781.93 222.7  0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 54641.26  101790.07 222.7  0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 54633.75  101798.21 222.7  0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 54626.24  101806.35 222.7  0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 54618.72  101814.5 222.7  0.0\n";
constexpr char axisItalyFictionOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 54572.23  102305.04 449.84  0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 54561.16  102305.07 449.84  0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 54550.1  102305.1 449.84  0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 54539.03  102305.13 449.84  0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 54527.97  102305.16 449.84  0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 54516.9  102305.19 449.84  0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 54786.79  103057.74 225.06  0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 54794.51  103050.04 225.06  0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 54802.23  103042.33 225.06  0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 54809.95  103034.63 225.06  0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 54817.67  103026.92 225.06  0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 54825.39  103019.22 225.06  0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 54656.29  101773.79 222.7  0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 54648.77  101781.93 222.7  0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 54641.26  101790.07 222.7  0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 54633.75  101798.21 222.7  0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 54626.24  101806.35 222.7  0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 54618.72  101814.5 222.7  0.0\n";
constexpr char axisItalyFictionLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 53919.32  101552.93 584.84   0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 53903.27  102340.55 400.22 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 54735.85  103630.48 439.57 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 54167.98  102254.84 631.33 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 54935.83  103083.41 507.65 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 54396.47  103347.82 569.75 0.0\n";
constexpr char axisItalyFictionHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm  2 53919.32  101552.93 584.84   0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 53903.27  102340.55 400.22 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 54735.85  103630.48 439.57 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 54167.98  102254.84 631.33 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 54935.83  103083.41 507.65 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 54396.47  103347.82 569.75 0.0\n";
constexpr char axisItalyFictionSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 54202.23  103301.18 584.84 0.0\n"
    "  320_Static  vehicles.stationary.Siren$SirenCity 1 22701.22 15593.56 630 0.0\n";
// Four search lights, 58–61, all SL_ManualBlue and tagged 2. The Gulf of Finland lights all use
// 360.00 as their fourth number, but each of these has its own, from 212.8 to 718.27.
constexpr char axisItalyFictionSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 55043.43  102126.21 584.84 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 54340.73  101837.27 212.8 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 54614.63  101677.28 718.27 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 54489.96  101887.18 560.72 0.0\n";
// clang-format off
constexpr AirbaseLines axisItalyFictionLines{
    axisItalyFictionPlanes,
    axisItalyFictionNationTrucks,
    axisItalyFictionOtherTrucks,
    axisItalyFictionLightGuns,
    axisItalyFictionHeavyGuns,
    axisItalyFictionSirens,
    axisItalyFictionSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedItalyFictionPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 22888.08  16982.86  524.1 0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 22898.31  17018.78  524.1 0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 22908.54  17054.7  524.1 0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 22918.78  17090.62  524.1 0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 22929.01  17126.55  524.1 0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 22939.24  17162.47  524.1 0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 22949.47  17198.39  524.1 0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 22959.71  17234.31  524.1 0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 22969.94  17270.23  524.1 0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 22980.17  17306.15  524.1 0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 22990.4  17342.07  524.1 0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 23120.51  16781.93  180 0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 23120.51  16740.53  180 0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 23120.51  16699.13  180 0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 23120.51  16657.72  180 0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 23120.51  16616.32  180 0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 23120.51  16574.92  180 0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 23120.51  16533.52  180 0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 23120.51  16492.12  180 0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 23120.51  16450.72  180 0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 23120.51  16409.31  180 0 "},
    {PlaneGroup::B, "  221_Static  vehicles.planes.Plane$", " 1 23295.95  16871.33  630 0 "},
    {PlaneGroup::B, "  222_Static  vehicles.planes.Plane$", " 1 23259.29  16871.33  630 0 "},
    {PlaneGroup::B, "  223_Static  vehicles.planes.Plane$", " 1 23222.64  16871.33  630 0 "},
    {PlaneGroup::B, "  224_Static  vehicles.planes.Plane$", " 1 23185.99  16871.33  630 0 "},
    {PlaneGroup::B, "  225_Static  vehicles.planes.Plane$", " 1 23149.33  16871.33  630 0 "},
    {PlaneGroup::B, "  226_Static  vehicles.planes.Plane$", " 1 23112.68  16871.33  630 0 "},
    {PlaneGroup::B, "  227_Static  vehicles.planes.Plane$", " 1 23076.02  16871.33  630 0 "},
    {PlaneGroup::B, "  228_Static  vehicles.planes.Plane$", " 1 23039.37  16871.33  630 0 "},
    {PlaneGroup::B, "  229_Static  vehicles.planes.Plane$", " 1 23002.72  16871.33  630 0 "},
    {PlaneGroup::B, "  230_Static  vehicles.planes.Plane$", " 1 22966.06  16871.33  630 0 "},
    {PlaneGroup::B, "  231_Static  vehicles.planes.Plane$", " 1 22929.41  16871.33  630 0 "},
    {PlaneGroup::B, "  232_Static  vehicles.planes.Plane$", " 1 22892.76  16871.33  630 0 "},
};
constexpr char alliedItalyFictionNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 22102.96  15933.41  360 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 22102.96  15944.78  360 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 22102.96  15990.25  360 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 22914.07  17268.78  320.62 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 22921.26  17277.54  320.62 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 22928.45  17286.3  320.62 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 22935.64  17295.06  320.62 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 22942.83  17303.81  320.62 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 22950.01  17312.57  320.62 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 23255.71  17290.98  322.02 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 23248.36  17281.56  322.02 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 23241  17272.14  322.02 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 23233.65  17262.72  322.02 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 23226.29  17253.3  322.02 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 23218.94  17243.88  322.02 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 22102.96  15967.51  360 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 22102.96  15956.15  360 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 22102.96  15978.88  360 0.0\n";
// Counterpart of the table above, in the same line order and with the same numbers, but with two
// spaces after 'Static' on every line. StudebeckerTruck becomes DiamondT_US, ZIS5_medic becomes
// Chevrolet_medic_US, GAZ67t becomes WillisMBt_US and ZIS5_PC becomes Chevrolet_flatbed_US. The
// five ZIS6_fuel lines, 260–264, keep the same name in both tables.
constexpr char alliedItalyFictionOtherTrucks[] =
    "  252_Static  vehicles.stationary.Stationary$DiamondT_US 1 22102.96  15933.41  360 0.0\n"
    "  253_Static  vehicles.stationary.Stationary$DiamondT_US 1 22102.96  15944.78  360 0.0\n"
    "  257_Static  vehicles.stationary.Stationary$Chevrolet_medic_US 1 22102.96  15990.25  360 0.0\n"
    "  258_Static  vehicles.stationary.Stationary$Chevrolet_medic_US 1 22914.07  17268.78  320.62 0.0\n"
    "  259_Static  vehicles.stationary.Stationary$Chevrolet_medic_US 1 22921.26  17277.54  320.62 0.0\n"
    "  260_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 22928.45  17286.3  320.62 0.0\n"
    "  261_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 22935.64  17295.06  320.62 0.0\n"
    "  262_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 22942.83  17303.81  320.62 0.0\n"
    "  263_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 22950.01  17312.57  320.62 0.0\n"
    "  264_Static  vehicles.stationary.Stationary$ZIS6_fuel 1 23255.71  17290.98  322.02 0.0\n"
    "  265_Static  vehicles.stationary.Stationary$WillisMBt_US 1 23248.36  17281.56  322.02 0.0\n"
    "  266_Static  vehicles.stationary.Stationary$WillisMBt_US 1 23241  17272.14  322.02 0.0\n"
    "  267_Static  vehicles.stationary.Stationary$WillisMBt_US 1 23233.65  17262.72  322.02 0.0\n"
    "  268_Static  vehicles.stationary.Stationary$WillisMBt_US 1 23226.29  17253.3  322.02 0.0\n"
    "  269_Static  vehicles.stationary.Stationary$WillisMBt_US 1 23218.94  17243.88  322.02 0.0\n"
    "  255_Static  vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 22102.96  15967.51  360 0.0\n"
    "  254_Static  vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 22102.96  15956.15  360 0.0\n"
    "  256_Static  vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 22102.96  15978.88  360 0.0\n";
// Six Allied light guns, 281–286, all Zenit25mm_1940 and tagged 1. The middle numbers do not step
// evenly, and the fourth numbers run from 240.97 to 628.77.
constexpr char alliedItalyFictionLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 21758.6  16029.46  437.18 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 23453.74  15805.86  628.77 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 22637.55  15205.64  280.43 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 23095.67  17354.17  442.14 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 22919.84  15973.57  240.97 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 22439.63  15906.96  497.04 0.0\n";
// Zenit85mm_1939 lines that repeat the light gun lines exactly, spacing included, apart from the
// name. A change to the numbers of one line has to be made in both tables to keep them paired.
constexpr char alliedItalyFictionHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 21758.6  16029.46  437.18 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 23453.74  15805.86  628.77 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 22637.55  15205.64  280.43 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 23095.67  17354.17  442.14 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 22919.84  15973.57  240.97 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 22439.63  15906.96  497.04 0.0\n";
// Four Allied search lights, 298–301, all SL_ManualBlue, each with its own fourth number from
// 217.72 to 529.28. No Allied siren string is defined, and the aggregate below puts {} in the
// sixth slot.
constexpr char alliedItalyFictionSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 22000.94  15725.43  529.28 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 22656.51  16060.71  269.78 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 22376.16  15581.7  431.94 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 22387.41  15738.45  217.72 0.0\n";
// clang-format off
constexpr AirbaseLines alliedItalyFictionLines{
    alliedItalyFictionPlanes,
    alliedItalyFictionNationTrucks,
    alliedItalyFictionOtherTrucks,
    alliedItalyFictionLightGuns,
    alliedItalyFictionHeavyGuns,
    {},
    alliedItalyFictionSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis table by const reference. The object is constexpr with static storage duration
// in an unnamed namespace, so it has internal linkage, exists before any call and lives for the
// whole program; callers can read it but not change it. Other files reach it only through this
// function. The aggregate above is filled positionally, so its seven entries must follow the
// member order of AirbaseLines.
const AirbaseLines& AxisItalyFictionBaseLines() {
    return axisItalyFictionLines;
}

// Returns the Allied table in the same way. Its sixth member is value-initialised by {}, whereas
// the Axis table puts its two siren lines in that slot. Code that reads that slot for both sides
// will therefore find no Allied siren text here.
const AirbaseLines& AlliedItalyFictionBaseLines() {
    return alliedItalyFictionLines;
}

}  // namespace sortiva
