// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Murmansk Summer and Murmansk Winter: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane rows, each split at the '$' where the string tables below carry a type name: the
// first half holds the id and class path, and the second starts with a space and holds the side
// digit and four numbers. There are 33 rows: 11 in group A (ids 100-110), 10 in C (22-31) and 12
// in B (10-21). They are listed A, C, B rather than by id. The Allied plane table further down has
// the same counts per group in the same order. Within a group the third number is fixed and
// positions step evenly. In A, 99345.70 - 99306.30 = 39.40 per row along the second coordinate,
// with about 0.62 along the first.
constexpr StaticPlaneLine axisMurmanskPlanes[] = {
    {PlaneGroup::A, "  100_Static vehicles.planes.Plane$", " 2 251186.58 99345.70 539.10 0.0 "},
    {PlaneGroup::A, "  101_Static vehicles.planes.Plane$", " 2 251185.96 99306.30 539.10 0.0 "},
    {PlaneGroup::A, "  102_Static vehicles.planes.Plane$", " 2 251185.34 99266.91 539.10 0.0 "},
    {PlaneGroup::A, "  103_Static vehicles.planes.Plane$", " 2 251184.72 99227.51 539.10 0.0 "},
    {PlaneGroup::A, "  104_Static vehicles.planes.Plane$", " 2 251184.10 99188.12 539.10 0.0 "},
    {PlaneGroup::A, "  105_Static vehicles.planes.Plane$", " 2 251183.49 99148.72 539.10 0.0 "},
    {PlaneGroup::A, "  106_Static vehicles.planes.Plane$", " 2 251182.87 99109.33 539.10 0.0 "},
    {PlaneGroup::A, "  107_Static vehicles.planes.Plane$", " 2 251182.25 99069.93 539.10 0.0 "},
    {PlaneGroup::A, "  108_Static vehicles.planes.Plane$", " 2 251181.63 99030.54 539.10 0.0 "},
    {PlaneGroup::A, "  109_Static vehicles.planes.Plane$", " 2 251181.01 98991.14 539.10 0.0 "},
    {PlaneGroup::A, "  110_Static vehicles.planes.Plane$", " 2 251180.39 98951.75 539.10 0.0 "},
    {PlaneGroup::C, "  22_Static vehicles.planes.Plane$", " 2 251447.51 98899.96 209.10 0.0 "},
    {PlaneGroup::C, "  23_Static vehicles.planes.Plane$", " 2 251427.26 98936.33 209.10 0.0 "},
    {PlaneGroup::C, "  24_Static vehicles.planes.Plane$", " 2 251407.02 98972.70 209.10 0.0 "},
    {PlaneGroup::C, "  25_Static vehicles.planes.Plane$", " 2 251386.77 99009.07 209.10 0.0 "},
    {PlaneGroup::C, "  26_Static vehicles.planes.Plane$", " 2 251366.53 99045.44 209.10 0.0 "},
    {PlaneGroup::C, "  27_Static vehicles.planes.Plane$", " 2 251346.29 99081.81 209.10 0.0 "},
    {PlaneGroup::C, "  28_Static vehicles.planes.Plane$", " 2 251326.04 99118.18 209.10 0.0 "},
    {PlaneGroup::C, "  29_Static vehicles.planes.Plane$", " 2 251305.80 99154.55 209.10 0.0 "},
    {PlaneGroup::C, "  30_Static vehicles.planes.Plane$", " 2 251285.55 99190.92 209.10 0.0 "},
    {PlaneGroup::C, "  31_Static vehicles.planes.Plane$", " 2 251265.31 99227.30 209.10 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 251101.84 98646.36 659.10 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 251134.95 98664.79 659.10 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 251168.07 98683.22 659.10 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 251201.19 98701.66 659.10 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 251234.30 98720.09 659.10 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 251267.42 98738.52 659.10 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 251300.54 98756.95 659.10 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 251333.66 98775.39 659.10 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 251366.77 98793.82 659.10 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 251399.89 98812.25 659.10 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 251433.01 98830.69 659.10 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 251466.12 98849.12 659.10 0.0 "},
};
// Axis truck lines in the variant that uses ZIS5 and ZIS6 types. Each line holds an id, a class
// path with the type after '$', the digit 2 shared by every Axis row except one siren, and then
// three numbers, one fewer than the gun and plane lines. Every line ends in a newline, the last
// one included. The 18 ids 33-50 and their numbers match axisMurmanskOtherTrucks line for line;
// only the type names differ, so both strings fill the same slots at the same places.
constexpr char axisMurmanskNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 250905.96 98759.45 507.94\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 250911.50 98768.28 507.94\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 250917.04 98777.12 507.94\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 250922.57 98785.96 507.94\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 250928.11 98794.80 507.94\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 250933.64 98803.64 507.94\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 251136.01 99243.80 255.65\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 251125.14 99246.58 255.65\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 251114.27 99249.36 255.65\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 251103.40 99252.14 255.65\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 251092.53 99254.92 255.65\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 251081.66 99257.70 255.65\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 251410.78 99211.73 235.34\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 251419.06 99206.00 235.34\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 251427.34 99200.28 235.34\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 251435.62 99194.55 235.34\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 251443.90 99188.83 235.34\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 251452.18 99183.10 235.34\n";
// Alternative to the string above, with OpelBlitz6700A types: it has the same 18 ids in the same
// order with the same numbers. ZIS5_PC (37-42) becomes the plain OpelBlitz6700A type, and each
// other suffix (_medic, _fuel, _radio) maps to the same suffix on the Opel name. The two strings
// must stay in step position by position, or the same id would land at two different places.
constexpr char axisMurmanskOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 250905.96 98759.45 507.94\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 250911.50 98768.28 507.94\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 250917.04 98777.12 507.94\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 250922.57 98785.96 507.94\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 250928.11 98794.80 507.94\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 250933.64 98803.64 507.94\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 251136.01 99243.80 255.65\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 251125.14 99246.58 255.65\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 251114.27 99249.36 255.65\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 251103.40 99252.14 255.65\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 251092.53 99254.92 255.65\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 251081.66 99257.70 255.65\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 251410.78 99211.73 235.34\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 251419.06 99206.00 235.34\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 251427.34 99200.28 235.34\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 251435.62 99194.55 235.34\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 251443.90 99188.83 235.34\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 251452.18 99183.10 235.34\n";
// Six Axis gun lines, ids 51-56, all of type Flak30_20mm. After the side digit they carry four
// numbers where trucks carry three, and the last is 0.0 in each line, as in the plane suffixes.
// axisMurmanskHeavyGuns repeats these ids and numbers with only the type changed, so the two
// strings are alternatives for the same six places.
constexpr char axisMurmanskLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 250846.28 99188.84 382.75 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 251747.94 99146.65 279.90 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 251020.57 98369.51 234.82 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 251470.75 99436.43 421.79 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 251502.15 98557.76 263.45 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 251618.47 98953.06 400.54 0.0\n";
// Heavy counterpart of the string above: each of the six lines swaps Flak30_20mm for Flak18_88mm
// and keeps the id and every number. For example, id 54 stays at 251470.75 99436.43 421.79 in both
// strings.
constexpr char axisMurmanskHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 250846.28 99188.84 382.75 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 251747.94 99146.65 279.90 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 251020.57 98369.51 234.82 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 251470.75 99436.43 421.79 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 251502.15 98557.76 263.45 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 251618.47 98953.06 400.54 0.0\n";
// Two siren lines with different side digits. Id 57 carries 2, like the other Axis rows. Id 320
// carries 1, the digit of the Allied rows, and its first two numbers (83121.31, 114896.26) fall
// among those of the Allied tables rather than near the 250000 range used by the other Axis rows.
// No other siren string appears in this file.
constexpr char axisMurmanskSirens[] =
    "  320_Static vehicles.stationary.Siren$SirenCity 1 83121.31 114896.26 297.64\n"
    "  57_Static vehicles.stationary.Siren$SirenCity 2 251611.73 99085.59 226.00\n";
// Four Axis searchlights, ids 58-61, all SL_ManualBlue. Like trucks and sirens, they carry three
// numbers after the side digit and no trailing 0.0.
constexpr char axisMurmanskSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 251125.82 99198.29 616.52\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 251385.80 99194.60 640.00\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 251211.29 98587.99 581.60\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 251160.03 98797.74 433.09\n";
// clang-format off
constexpr AirbaseLines axisMurmanskLines{
    axisMurmanskPlanes,
    axisMurmanskNationTrucks,
    axisMurmanskOtherTrucks,
    axisMurmanskLightGuns,
    axisMurmanskHeavyGuns,
    axisMurmanskSirens,
    axisMurmanskSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedMurmanskPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 82153.97 114856.43 240.00 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 82185.94 114837.97 240.00 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 82217.91 114819.51 240.00 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 82249.88 114801.06 240.00 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 82281.85 114782.60 240.00 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 82313.82 114764.14 240.00 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 82658.32 115579.09 503.72 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 82633.89 115545.81 503.72 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 82609.46 115512.53 503.72 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 82585.03 115479.24 503.72 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 82560.60 115445.96 503.72 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 82110.19 115619.47 690.00 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 82092.89 115589.51 690.00 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 82075.60 115559.55 690.00 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 82058.30 115529.58 690.00 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 82041.00 115499.62 690.00 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 82023.70 115469.66 690.00 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 82006.41 115439.70 690.00 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 81989.11 115409.74 690.00 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 81971.81 115379.78 690.00 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 81954.51 115349.82 690.00 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 82596.97 115624.20 450.85 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 82557.65 115623.62 450.85 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 82518.34 115623.03 450.85 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 82479.02 115622.45 450.85 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 82439.71 115621.87 450.85 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 82400.39 115621.28 450.85 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 82361.08 115620.70 450.85 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 82321.76 115620.12 450.85 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 82282.45 115619.53 450.85 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 82243.13 115618.95 450.85 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 82203.82 115618.37 450.85 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 82164.50 115617.78 450.85 0.0 "},
};
// Allied truck lines in the nation variant: 18 lines with ids 252-269. They are not in id order,
// since 254-256 come last after 269. alliedMurmanskOtherTrucks keeps that same order line for
// line, so the nth line of each string describes the same id at the same place.
constexpr char alliedMurmanskNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck  1 82457.45 115378.16 423.33\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck  1 82449.33 115382.23 423.33\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 82416.87 115398.54 423.33\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 83201.39 115648.24 251.61\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 83190.20 115651.96 251.61\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 83179.01 115655.68 251.61\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 83167.83 115659.40 251.61\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 83156.64 115663.12 251.61\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 83145.45 115666.84 251.61\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 82555.79 114905.58 472.14\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 82546.78 114901.91 472.14\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 82537.76 114898.24 472.14\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 82528.74 114894.57 472.14\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 82519.72 114890.90 472.14\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 82510.70 114887.23 472.14\n"
    "  254_Static vehicles.stationary.Stationary$GAZ67t 1 82441.22 115386.31 423.33\n"
    "  255_Static vehicles.stationary.Stationary$GAZ67t 1 82433.10 115390.39 423.33\n"
    "  256_Static vehicles.stationary.Stationary$GAZ67t 1 82424.99 115394.46 423.33\n";
// Alternative Allied truck set: each line keeps the id and numbers of the nation line at the same
// position and changes only the type. StudebeckerTruck becomes DiamondT_US and ZIS5_medic becomes
// Chevrolet_medic_US. GAZ67t becomes WillisMB for 265-269 but Chevrolet_flatbed_US for 254-256.
// The five ZIS6_fuel lines, 260-264, are identical in both strings, so those slots read the same
// whichever string is used.
constexpr char alliedMurmanskOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 82457.45 115378.16 423.33\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 82449.33 115382.23 423.33\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 82416.87 115398.54 423.33\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 83201.39 115648.24 251.61\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 83190.20 115651.96 251.61\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 83179.01 115655.68 251.61\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 83167.83 115659.40 251.61\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 83156.64 115663.12 251.61\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 83145.45 115666.84 251.61\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 82555.79 114905.58 472.14\n"
    "  265_Static vehicles.stationary.Stationary$WillisMB 1 82546.78 114901.91 472.14\n"
    "  266_Static vehicles.stationary.Stationary$WillisMB 1 82537.76 114898.24 472.14\n"
    "  267_Static vehicles.stationary.Stationary$WillisMB 1 82528.74 114894.57 472.14\n"
    "  268_Static vehicles.stationary.Stationary$WillisMB 1 82519.72 114890.90 472.14\n"
    "  269_Static vehicles.stationary.Stationary$WillisMB 1 82510.70 114887.23 472.14\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 82441.22 115386.31 423.33\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 82433.10 115390.39 423.33\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 82424.99 115394.46 423.33\n";
// Six Allied light guns, ids 281-286, all Zenit25mm_1940. They use the same four-number layout as
// the Axis gun lines, with 0.0 last each time, and side digit 1. alliedMurmanskHeavyGuns mirrors
// these lines with the same ids and numbers.
constexpr char alliedMurmanskLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 81927.71 115149.67 390.68 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 83365.37 115344.14 641.37 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 82891.47 114708.33 450.54 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 83296.15 115897.91 268.26 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 82430.79 114790.27 254.83 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 82290.31 115232.88 283.48 0.0\n";
// Heavy alternative: each line swaps Zenit25mm_1940 for Zenit85mm_1939 and keeps the id and all
// numbers. For example, 283 stays at 82891.47 114708.33 450.54 in both strings.
constexpr char alliedMurmanskHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 81927.71 115149.67 390.68 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 83365.37 115344.14 641.37 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 82891.47 114708.33 450.54 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 83296.15 115897.91 268.26 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 82430.79 114790.27 254.83 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 82290.31 115232.88 283.48 0.0\n";
// Four Allied searchlights, ids 298-301, SL_ManualBlue like the Axis ones. No Allied siren string
// exists: the aggregate below passes {} in the sixth position, where the Axis aggregate passes
// axisMurmanskSirens.
constexpr char alliedMurmanskSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 82717.64 115683.06 585.78\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 82955.35 115145.58 646.73\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 82269.56 115788.96 333.17\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 81956.95 115083.82 380.89\n";
// clang-format off
constexpr AirbaseLines alliedMurmanskLines{
    alliedMurmanskPlanes,
    alliedMurmanskNationTrucks,
    alliedMurmanskOtherTrucks,
    alliedMurmanskLightGuns,
    alliedMurmanskHeavyGuns,
    {},
    alliedMurmanskSearchLights,
};
// clang-format on

}  // namespace

// Returns a reference to the Axis aggregate, which has static storage and internal linkage, so it
// can be reached from outside only through this function. Being constexpr, it is
// constant-initialized before any dynamic initialization. The reference is therefore valid for the
// whole run, even when called from other static initializers, and the function itself makes no
// copy.
const AirbaseLines& AxisMurmanskBaseLines() {
    return axisMurmanskLines;
}

// Same for the Allied aggregate, whose siren slot is empty while its other six slots take the
// Allied tables above.
const AirbaseLines& AlliedMurmanskBaseLines() {
    return alliedMurmanskLines;
}

}  // namespace sortiva
