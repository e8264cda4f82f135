// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Ardennes: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

// Axis parked planes in three groups: A numbers 10–19 (ten), B 20–31 (twelve) and C 100–110
// (eleven). Each group shares one heading (390.66, 604.64 and 553.80) and steps evenly along its
// row. In group A each plane sits about +20.66 in x and −34.86 in y from the last (10 to 11:
// 25524.56 to 25545.22, 37351.45 to 37316.59). Every tail starts with army digit 2 and ends with
// the blank before the country code.
constexpr StaticPlaneLine axisArdennesPlanes[] = {
    {PlaneGroup::A, "  10_Static vehicles.planes.Plane$", " 2 25524.56 37351.45 390.66 0.0 "},
    {PlaneGroup::A, "  11_Static vehicles.planes.Plane$", " 2 25545.22 37316.59 390.66 0.0 "},
    {PlaneGroup::A, "  12_Static vehicles.planes.Plane$", " 2 25565.89 37281.74 390.66 0.0 "},
    {PlaneGroup::A, "  13_Static vehicles.planes.Plane$", " 2 25586.55 37246.88 390.66 0.0 "},
    {PlaneGroup::A, "  14_Static vehicles.planes.Plane$", " 2 25607.21 37212.03 390.66 0.0 "},
    {PlaneGroup::A, "  15_Static vehicles.planes.Plane$", " 2 25627.87 37177.17 390.66 0.0 "},
    {PlaneGroup::A, "  16_Static vehicles.planes.Plane$", " 2 25648.54 37142.31 390.66 0.0 "},
    {PlaneGroup::A, "  17_Static vehicles.planes.Plane$", " 2 25669.20 37107.46 390.66 0.0 "},
    {PlaneGroup::A, "  18_Static vehicles.planes.Plane$", " 2 25689.86 37072.60 390.66 0.0 "},
    {PlaneGroup::A, "  19_Static vehicles.planes.Plane$", " 2 25710.53 37037.75 390.66 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 26324.24 37131.08 604.64 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 26356.72 37115.69 604.64 0.0 "},
    {PlaneGroup::B, "  22_Static vehicles.planes.Plane$", " 2 26389.20 37100.29 604.64 0.0 "},
    {PlaneGroup::B, "  23_Static vehicles.planes.Plane$", " 2 26421.68 37084.90 604.64 0.0 "},
    {PlaneGroup::B, "  24_Static vehicles.planes.Plane$", " 2 26454.16 37069.50 604.64 0.0 "},
    {PlaneGroup::B, "  25_Static vehicles.planes.Plane$", " 2 26486.64 37054.11 604.64 0.0 "},
    {PlaneGroup::B, "  26_Static vehicles.planes.Plane$", " 2 26519.12 37038.71 604.64 0.0 "},
    {PlaneGroup::B, "  27_Static vehicles.planes.Plane$", " 2 26551.60 37023.32 604.64 0.0 "},
    {PlaneGroup::B, "  28_Static vehicles.planes.Plane$", " 2 26584.08 37007.92 604.64 0.0 "},
    {PlaneGroup::B, "  29_Static vehicles.planes.Plane$", " 2 26616.56 36992.53 604.64 0.0 "},
    {PlaneGroup::B, "  30_Static vehicles.planes.Plane$", " 2 26649.04 36977.13 604.64 0.0 "},
    {PlaneGroup::B, "  31_Static vehicles.planes.Plane$", " 2 26681.53 36961.74 604.64 0.0 "},
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 26451.99 36682.97 553.80 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 26442.83 36720.25 553.80 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 26433.68 36757.52 553.80 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 26424.52 36794.80 553.80 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 26415.37 36832.07 553.80 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 26406.21 36869.35 553.80 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 26397.05 36906.62 553.80 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 26387.90 36943.90 553.80 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 26378.74 36981.17 553.80 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 26369.59 37018.45 553.80 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 26360.43 37055.72 553.80 0.0 "},
};
constexpr char axisArdennesNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_PC 2 25964.76 36662.82 417.25 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_PC 2 25972.49 36657.85 417.25 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_PC 2 25980.22 36652.88 417.25 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_PC 2 25987.95 36647.90 417.25 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 25995.68 36642.93 417.25 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 26003.42 36637.96 417.25 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_medic 2 26271.76 37155.93 209.14 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_medic 2 26266.83 37164.77 209.14 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_medic 2 26261.90 37173.61 209.14 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_medic 2 26256.97 37182.45 209.14 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 26252.04 37191.30 209.14 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 26247.11 37200.14 209.14 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 25754.82 36791.83 270.54 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 25743.75 36791.73 270.54 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 25732.69 36791.62 270.54 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 25721.63 36791.52 270.54 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 25710.56 36791.41 270.54 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 25699.50 36791.31 270.54 0.0\n";
// Line for line the same numbers, army digit, positions and headings as the nation list. Only the
// class differs: OpelBlitz6700A for ZIS5_PC, with _medic, _fuel and _radio kept as the suffix. A
// position changed in one list must change in the other, which regenerating both keeps true.
constexpr char axisArdennesOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 25964.76 36662.82 417.25 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 25972.49 36657.85 417.25 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 25980.22 36652.88 417.25 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 25987.95 36647.90 417.25 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 25995.68 36642.93 417.25 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 26003.42 36637.96 417.25 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 26271.76 37155.93 209.14 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 26266.83 37164.77 209.14 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 26261.90 37173.61 209.14 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 26256.97 37182.45 209.14 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 26252.04 37191.30 209.14 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 26247.11 37200.14 209.14 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 25754.82 36791.83 270.54 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 25743.75 36791.73 270.54 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 25732.69 36791.62 270.54 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 25721.63 36791.52 270.54 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 25710.56 36791.41 270.54 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 25699.50 36791.31 270.54 0.0\n";
// Guns 51–56 of the light class, Flak30_20mm, each with its own heading.
constexpr char axisArdennesLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 25395.69 36755.42 367.30 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 26776.27 37140.37 667.96 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 25904.16 36081.73 343.77 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 25600.47 37627.78 589.85 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 26598.54 36475.80 298.01 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 25588.99 36715.70 387.70 0.0\n";
// Same numbers, positions and headings as the light guns, with the class Flak18_88mm. Either list
// places its gun at the same six spots.
constexpr char axisArdennesHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 25395.69 36755.42 367.30 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 26776.27 37140.37 667.96 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 25904.16 36081.73 343.77 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 25600.47 37627.78 589.85 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 26598.54 36475.80 298.01 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 25588.99 36715.70 387.70 0.0\n";
// Siren 57 has army digit 2 and sits within the Axis base area. Siren 320 has army digit 1 and
// coordinates inside the Allied base (x 7675.35 beside Allied plane 229 at x 7675.86). Both sirens
// face 360.00.
constexpr char axisArdennesSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 26176.35 37567.76 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 7675.35 2799.32 360.00 0.0\n";
// Searchlights 58–61, all SL_ManualBlue facing 360.00. They follow the siren's number 57, so the
// Axis numbers run without a gap from 33 to 61, with 320 apart.
constexpr char axisArdennesSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 26254.41 36189.73 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 25899.07 37572.76 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 26570.18 37548.29 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 26716.59 36178.02 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisArdennesLines{
    axisArdennesPlanes,
    axisArdennesNationTrucks,
    axisArdennesOtherTrucks,
    axisArdennesLightGuns,
    axisArdennesHeavyGuns,
    axisArdennesSirens,
    axisArdennesSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedArdennesPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 7949.13 2750.14 696.00 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 7964.77 2785.25 696.00 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 7980.40 2820.36 696.00 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 7996.03 2855.47 696.00 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 8011.66 2890.58 696.00 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 8027.29 2925.69 696.00 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 8042.92 2960.80 696.00 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 8058.55 2995.90 696.00 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 8074.19 3031.01 696.00 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 8089.82 3066.12 696.00 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 8105.45 3101.23 696.00 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 7375.07 2972.27 273.89 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 7412.67 2974.83 273.89 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 7450.27 2977.38 273.89 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 7487.87 2979.94 273.89 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 7525.47 2982.50 273.89 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 7563.07 2985.05 273.89 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 7600.67 2987.61 273.89 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 7638.26 2990.17 273.89 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 7675.86 2992.72 273.89 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 7713.46 2995.28 273.89 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 7751.06 2997.84 273.89 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 7788.66 3000.39 273.89 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 8379.07 2749.97 244.47 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 8346.20 2765.67 244.47 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 8313.33 2781.37 244.47 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 8280.46 2797.07 244.47 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 8247.59 2812.77 244.47 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 8214.72 2828.47 244.47 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 8181.84 2844.17 244.47 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 8148.97 2859.87 244.47 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 8116.10 2875.57 244.47 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 8083.23 2891.27 244.47 0.0 "},
};
// Allied trucks of the truck nation, numbers 252–270 (nineteen lines, army digit 1). They are
// StudebeckerTruck for 252–253, ZIS5_PC for 254–256, ZIS5_medic for 257–259, ZIS6_fuel for
// 260–264, GAZ67t for 265–269 and ZIS6_fuel for 270. Headings group them into rows at 553.62,
// 463.76 and 290.15.
constexpr char alliedArdennesNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 7756.42 3075.22 553.62 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 7754.30 3083.98 553.62 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 7752.17 3092.74 553.62 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 7750.05 3101.50 553.62 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 7747.93 3110.27 553.62 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 7745.80 3119.03 553.62 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 7743.68 3127.79 553.62 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 7744.16 2913.78 463.76 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7753.81 2916.14 463.76 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7763.45 2918.50 463.76 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7773.10 2920.86 463.76 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7782.75 2923.22 463.76 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7792.39 2925.59 463.76 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 7689.41 3133.70 290.15 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 7699.76 3137.50 290.15 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 7710.11 3141.30 290.15 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 7720.46 3145.09 290.15 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 7730.81 3148.89 290.15 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7741.16 3152.69 290.15 0.0\n";
constexpr char alliedArdennesOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 7756.42 3075.22 553.62 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 7754.30 3083.98 553.62 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 7752.17 3092.74 553.62 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 7750.05 3101.50 553.62 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 7747.93 3110.27 553.62 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 7745.80 3119.03 553.62 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 7743.68 3127.79 553.62 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 7744.16 2913.78 463.76 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7753.81 2916.14 463.76 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7763.45 2918.50 463.76 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7773.10 2920.86 463.76 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7782.75 2923.22 463.76 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7792.39 2925.59 463.76 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 7689.41 3133.70 290.15 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 7699.76 3137.50 290.15 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 7710.11 3141.30 290.15 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 7720.46 3145.09 290.15 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 7730.81 3148.89 290.15 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 7741.16 3152.69 290.15 0.0\n";
// Allied light guns 281–286, class Zenit25mm_1940, each with its own heading.
constexpr char alliedArdennesLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 8064.67 2706.89 360.00 0.0 0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 7310.42 3151.19 650.35 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 8577.43 2974.33 614.49 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 7927.67 2592.12 384.04 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 8477.71 3184.78 368.81 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 8453.99 2917.82 366.00 0.0\n";
// Same numbers and places as the light guns, class Zenit85mm_1939.
constexpr char alliedArdennesHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 8064.67 2706.89 360.00 0.0 0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 7310.42 3151.19 650.35 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 8577.43 2974.33 614.49 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 7927.67 2592.12 384.04 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 8477.71 3184.78 368.81 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 8453.99 2917.82 366.00 0.0\n";
// Allied searchlights 298–301, SL_ManualBlue facing 360.00. The Allied table's sirens entry is
// left empty, so this list follows the heavy guns directly in the table.
constexpr char alliedArdennesSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 8118.30 2710.72 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 8467.22 2870.31 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 7950.76 2631.61 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 8541.78 2958.06 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedArdennesLines{
    alliedArdennesPlanes,
    alliedArdennesNationTrucks,
    alliedArdennesOtherTrucks,
    alliedArdennesLightGuns,
    alliedArdennesHeavyGuns,
    {},
    alliedArdennesSearchLights,
};
// clang-format on

}  // namespace

// Returns the constexpr Axis table, which has static storage, so the reference stays valid for the
// whole run. Planes hold numbers 10–110, trucks 33–50, guns 51–56, sirens 57 and 320, and
// searchlights 58–61.
const AirbaseLines& AxisArdennesBaseLines() {
    return axisArdennesLines;
}

// Returns the constexpr Allied table. Its planes run A 210–220 (eleven, heading 696.00), B 221–232
// (twelve, 273.89) and C 233–242 (ten, 244.47). Trucks take 252–270, guns 281–286 and searchlights
// 298–301, and its sirens list is empty.
const AirbaseLines& AlliedArdennesBaseLines() {
    return alliedArdennesLines;
}

}  // namespace sortiva
