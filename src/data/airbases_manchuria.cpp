// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Manchuria: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Thirty-three Axis plane entries, listed in the group order A (ids 100–110), C (22–31), B
// (10–21), so the array is sorted neither by group letter nor by id. Within each group every entry
// shares one third number, 314.10, 224.10 or 704.10, and the positions advance by a fixed step. In
// group A, 178720.86→178745.64 and 158837.88→158861.90 give a step of +24.78, +24.02. The step is
// −23.68, +24.43 in C and −9.85, −34.56 in B. Each suffix carries 2 first and ends in a space,
// with no newline.
constexpr StaticPlaneLine axisManchuriaPlanes[] = {
    {PlaneGroup::A, "  100_Static vehicles.planes.Plane$", " 2 178720.86 158837.88 314.10 0.0 "},
    {PlaneGroup::A, "  101_Static vehicles.planes.Plane$", " 2 178745.64 158861.90 314.10 0.0 "},
    {PlaneGroup::A, "  102_Static vehicles.planes.Plane$", " 2 178770.42 158885.91 314.10 0.0 "},
    {PlaneGroup::A, "  103_Static vehicles.planes.Plane$", " 2 178795.21 158909.93 314.10 0.0 "},
    {PlaneGroup::A, "  104_Static vehicles.planes.Plane$", " 2 178819.99 158933.94 314.10 0.0 "},
    {PlaneGroup::A, "  105_Static vehicles.planes.Plane$", " 2 178844.77 158957.96 314.10 0.0 "},
    {PlaneGroup::A, "  106_Static vehicles.planes.Plane$", " 2 178869.55 158981.97 314.10 0.0 "},
    {PlaneGroup::A, "  107_Static vehicles.planes.Plane$", " 2 178894.34 159005.99 314.10 0.0 "},
    {PlaneGroup::A, "  108_Static vehicles.planes.Plane$", " 2 178919.12 159030.01 314.10 0.0 "},
    {PlaneGroup::A, "  109_Static vehicles.planes.Plane$", " 2 178943.90 159054.02 314.10 0.0 "},
    {PlaneGroup::A, "  110_Static vehicles.planes.Plane$", " 2 178968.68 159078.04 314.10 0.0 "},
    {PlaneGroup::C, "  22_Static vehicles.planes.Plane$", " 2 178424.51 159400.78 224.10 0.0 "},
    {PlaneGroup::C, "  23_Static vehicles.planes.Plane$", " 2 178400.83 159425.21 224.10 0.0 "},
    {PlaneGroup::C, "  24_Static vehicles.planes.Plane$", " 2 178377.16 159449.64 224.10 0.0 "},
    {PlaneGroup::C, "  25_Static vehicles.planes.Plane$", " 2 178353.48 159474.07 224.10 0.0 "},
    {PlaneGroup::C, "  26_Static vehicles.planes.Plane$", " 2 178329.81 159498.51 224.10 0.0 "},
    {PlaneGroup::C, "  27_Static vehicles.planes.Plane$", " 2 178306.13 159522.94 224.10 0.0 "},
    {PlaneGroup::C, "  28_Static vehicles.planes.Plane$", " 2 178282.45 159547.37 224.10 0.0 "},
    {PlaneGroup::C, "  29_Static vehicles.planes.Plane$", " 2 178258.78 159571.80 224.10 0.0 "},
    {PlaneGroup::C, "  30_Static vehicles.planes.Plane$", " 2 178235.10 159596.23 224.10 0.0 "},
    {PlaneGroup::C, "  31_Static vehicles.planes.Plane$", " 2 178211.43 159620.67 224.10 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 179507.98 159838.94 704.10 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 179498.13 159804.38 704.10 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 179488.29 159769.83 704.10 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 179478.44 159735.27 704.10 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 179468.60 159700.71 704.10 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 179458.76 159666.16 704.10 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 179448.91 159631.60 704.10 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 179439.07 159597.04 704.10 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 179429.23 159562.49 704.10 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 179419.38 159527.93 704.10 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 179409.54 159493.38 704.10 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 179399.70 159458.82 704.10 0.0 "},
};
constexpr char axisManchuriaNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 179284.39 159631.97 628.61\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 179274.78 159632.20 628.61\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 179265.16 159632.44 628.61\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 179255.55 159632.67 628.61\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 179245.93 159632.90 628.61\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 179236.32 159633.14 628.61\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 178301.81 159139.27 391.67\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 178295.92 159148.82 391.67\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 178290.03 159158.38 391.67\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 178284.13 159167.93 391.67\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 178278.24 159177.48 391.67\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 178272.35 159187.03 391.67\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 178797.11 159828.96 253.50\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 178786.88 159831.99 253.50\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 178776.66 159835.02 253.50\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 178766.44 159838.05 253.50\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 178756.21 159841.07 253.50\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 178745.99 159844.10 253.50\n";
// Same eighteen ids and numbers as axisManchuriaNationTrucks, in the same order and with the same
// missing trailing field. Here, unlike Malta, each spot keeps the same kind of truck: medic
// variant for 33–36, plain OpelBlitz6700A for 37–42, fuel variant for 43–49 and radio variant for
// 50. Only the vehicle family after "Stationary$" changes between the two tables.
constexpr char axisManchuriaOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 179284.39 159631.97 628.61\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 179274.78 159632.20 628.61\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 179265.16 159632.44 628.61\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 179255.55 159632.67 628.61\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 179245.93 159632.90 628.61\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 179236.32 159633.14 628.61\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 178301.81 159139.27 391.67\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 178295.92 159148.82 391.67\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 178290.03 159158.38 391.67\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 178284.13 159167.93 391.67\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 178278.24 159177.48 391.67\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 178272.35 159187.03 391.67\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 178797.11 159828.96 253.50\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 178786.88 159831.99 253.50\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 178776.66 159835.02 253.50\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 178766.44 159838.05 253.50\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 178756.21 159841.07 253.50\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 178745.99 159844.10 253.50\n";
// Six Flak30_20mm lines with ids 51–56, each ending in 0.0. Unlike Malta's constant 360.00, the
// third number differs on every line, from 240.89 to 687.51. The guns surround the plane rows,
// spanning 178149.26 to 179545.27 in the first number. axisManchuriaHeavyGuns repeats these ids,
// positions and third numbers in the same order.
constexpr char axisManchuriaLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 178149.26 159954.60 534.32 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 179545.27 158969.44 687.51 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 179374.97 158617.41 497.46 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 178407.32 160068.91 321.19 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 178698.95 158712.20 240.89 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 178499.52 159835.04 439.93 0.0\n";
// Heavy counterpart of axisManchuriaLightGuns. Each line keeps the id, both position numbers, the
// third number and the trailing 0.0 of the light line in the same place, and only the class,
// Flak18_88mm, changes. The two tables therefore offer two forms of gun for exactly the same six
// spots.
constexpr char axisManchuriaHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 178149.26 159954.60 534.32 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 179545.27 158969.44 687.51 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 179374.97 158617.41 497.46 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 178407.32 160068.91 321.19 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 178698.95 158712.20 240.89 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 178499.52 159835.04 439.93 0.0\n";
// The only siren lines in this file, because the Allied table passes {} for sirens. The first
// line, id 320, carries 1, and its numbers 43403.14 43888.64 lie among the Allied positions near
// 42850–43910 and 43157–44236. The second line, id 57, carries 2 and lies among the Axis planes.
// Compared with Malta, the two ids swap sides: there 57 was the line with 1. Neither line has a
// trailing 0.0.
constexpr char axisManchuriaSirens[] =
    "  320_Static vehicles.stationary.Siren$SirenCity 1 43403.14 43888.64 486.04\n"
    "  57_Static vehicles.stationary.Siren$SirenCity 2 178923.36 159269.35 651.13\n";
// Four searchlights with ids 58–61, all of class SL_ManualBlue, with no trailing 0.0. Unlike in
// the Malta file, they do not sit beside the gun positions. Id 58 at 179358.41 159485.17 is
// hundreds of units from the nearest gun. Their third numbers vary per line, from 514.66 to
// 689.16.
constexpr char axisManchuriaSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 179358.41 159485.17 514.66\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 178882.69 159676.52 559.06\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 179476.75 158882.99 689.16\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 178602.36 159319.22 664.17\n";
// clang-format off
constexpr AirbaseLines axisManchuriaLines{
    axisManchuriaPlanes,
    axisManchuriaNationTrucks,
    axisManchuriaOtherTrucks,
    axisManchuriaLightGuns,
    axisManchuriaHeavyGuns,
    axisManchuriaSirens,
    axisManchuriaSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedManchuriaPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 43350.22 43439.24 404.10 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 43374.93 43413.74 404.10 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 43399.65 43388.24 404.10 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 43424.36 43362.73 404.10 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 43449.07 43337.23 404.10 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 43473.78 43311.73 404.10 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 43498.50 43286.23 404.10 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 43523.21 43260.73 404.10 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 43547.92 43235.23 404.10 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 43572.64 43209.72 404.10 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 43597.35 43184.22 404.10 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 42927.92 43287.00 194.10 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 42919.54 43320.35 194.10 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 42911.17 43353.70 194.10 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 42902.79 43387.05 194.10 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 42894.41 43420.40 194.10 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 42886.04 43453.74 194.10 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 42877.66 43487.09 194.10 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 42869.28 43520.44 194.10 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 42860.90 43553.79 194.10 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 42852.53 43587.14 194.10 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 43025.81 43752.46 614.10 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 43065.06 43741.28 614.10 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 43104.32 43730.10 614.10 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 43143.57 43718.92 614.10 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 43182.82 43707.74 614.10 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 43222.07 43696.56 614.10 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 43261.32 43685.38 614.10 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 43300.57 43674.20 614.10 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 43339.82 43663.02 614.10 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 43379.08 43651.83 614.10 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 43418.33 43640.65 614.10 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 43457.58 43629.47 614.10 0.0 "},
};
// Eighteen lines whose ids are out of order: 252, 253, 257–269, then 254–256. The positions show
// that 254–256 complete the row begun by 252–253: 43715.79, 43725.53, 43735.27 and onward to 257
// at 43764.48, steps of about 9.74, all near 44094.3. The third numbers form three runs, 450.11,
// 499.91 and 402.15. The two Studebecker lines have two spaces before the side value 1.
constexpr char alliedManchuriaNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck  1 43715.79 44094.30 450.11\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck  1 43725.53 44094.32 450.11\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 43764.48 44094.40 450.11\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 43209.66 43507.80 499.91\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 43202.49 43499.28 499.91\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 43195.33 43490.77 499.91\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 43188.16 43482.26 499.91\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 43180.99 43473.74 499.91\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 43173.83 43465.23 499.91\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 43440.84 43872.23 402.15\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 43447.27 43865.13 402.15\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 43453.69 43858.03 402.15\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 43460.12 43850.93 402.15\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 43466.54 43843.83 402.15\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 43472.97 43836.73 402.15\n"
    "  254_Static vehicles.stationary.Stationary$GAZ67t 1 43735.27 44094.34 450.11\n"
    "  255_Static vehicles.stationary.Stationary$GAZ67t 1 43745.00 44094.36 450.11\n"
    "  256_Static vehicles.stationary.Stationary$GAZ67t 1 43754.74 44094.38 450.11\n";
// Same order, ids and numbers as alliedManchuriaNationTrucks, so line i of one table and line i of
// the other describe the same spot. The class mapping is as follows. StudebeckerTruck becomes
// DiamondT_US (252–253). ZIS5_medic becomes Chevrolet_medic_US (257–259). ZIS6_fuel is kept on
// 260–264. GAZ67t becomes WillisMB on 265–269 and Chevrolet_flatbed_US on 254–256. Here the trucks
// end with a single space before 1.
constexpr char alliedManchuriaOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 43715.79 44094.30 450.11\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 43725.53 44094.32 450.11\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 43764.48 44094.40 450.11\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 43209.66 43507.80 499.91\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 43202.49 43499.28 499.91\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 43195.33 43490.77 499.91\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 43188.16 43482.26 499.91\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 43180.99 43473.74 499.91\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 43173.83 43465.23 499.91\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 43440.84 43872.23 402.15\n"
    "  265_Static vehicles.stationary.Stationary$WillisMB 1 43447.27 43865.13 402.15\n"
    "  266_Static vehicles.stationary.Stationary$WillisMB 1 43453.69 43858.03 402.15\n"
    "  267_Static vehicles.stationary.Stationary$WillisMB 1 43460.12 43850.93 402.15\n"
    "  268_Static vehicles.stationary.Stationary$WillisMB 1 43466.54 43843.83 402.15\n"
    "  269_Static vehicles.stationary.Stationary$WillisMB 1 43472.97 43836.73 402.15\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 43735.27 44094.34 450.11\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 43745.00 44094.36 450.11\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 43754.74 44094.38 450.11\n";
// Six Zenit25mm_1940 lines with ids 281–286, each with its own third number and a trailing 0.0.
// alliedManchuriaHeavyGuns repeats these ids and numbers in the same order. The side value 1
// matches every other Allied line.
constexpr char alliedManchuriaLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 42497.60 43157.12 590.43 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 43907.93 43989.22 272.30 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 43201.41 42832.15 322.11 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 43671.04 44236.05 317.72 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 43465.04 43182.28 534.81 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 43712.29 43520.34 507.87 0.0\n";
// Heavy counterpart of alliedManchuriaLightGuns. It keeps each line's id and all numbers in the
// same position and replaces only the class, with Zenit85mm_1939.
constexpr char alliedManchuriaHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 42497.60 43157.12 590.43 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 43907.93 43989.22 272.30 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 43201.41 42832.15 322.11 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 43671.04 44236.05 317.72 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 43465.04 43182.28 534.81 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 43712.29 43520.34 507.87 0.0\n";
// Four Allied searchlights with ids 298–301, with no trailing 0.0 and varying third numbers
// between 413.88 and 548.21. Their positions lie inside the Allied range but not beside any of the
// six gun spots.
constexpr char alliedManchuriaSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 42659.65 43641.12 548.21\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 43542.40 43603.62 413.88\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 42852.14 43735.24 504.32\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 42957.65 43437.20 506.73\n";
// clang-format off
constexpr AirbaseLines alliedManchuriaLines{
    alliedManchuriaPlanes,
    alliedManchuriaNationTrucks,
    alliedManchuriaOtherTrucks,
    alliedManchuriaLightGuns,
    alliedManchuriaHeavyGuns,
    {},
    alliedManchuriaSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis Manchuria table, which is constexpr, has static storage and is
// constant-initialized. The reference stays valid for the program's lifetime and points to the
// same const object on every call. Its slots follow the fixed order planes, nation trucks, other
// trucks, light guns, heavy guns, sirens and searchlights. Its plane array lists groups A, C, B,
// so a consumer that expects the entries grouped by letter or sorted by id would not get that
// order.
const AirbaseLines& AxisManchuriaBaseLines() {
    return axisManchuriaLines;
}

// Returns the Allied Manchuria table. Its sirens slot is the value-initialized {}, so the only
// siren lines for this map come from the Axis table. Its 33 plane entries follow the order A (ids
// 210–220, step +24.71, −25.50), C (233–242, step −8.38, +33.35), B (221–232, step +39.25,
// −11.18), with 1 first in every suffix. The reference remains valid for the whole program, as
// with the Axis accessor.
const AirbaseLines& AlliedManchuriaBaseLines() {
    return alliedManchuriaLines;
}

}  // namespace sortiva
