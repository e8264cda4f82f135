// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Singapore: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Each Axis plane entry pairs a group with a prefix and a suffix. The prefix starts with two
// spaces and stops right after 'Plane$'; unlike the truck and gun strings, no type name follows
// the '$'. The suffix, padded with a space at each end, holds the digit 2, two large numbers, a
// fourth number and 0.0. The array lists three rows: A (ids 100–110, 11 entries), C (22–31, 10)
// and B (10–21, 12), so array order is not id order. Within a row the fourth number is fixed and
// the pair steps evenly. In row A each entry is 24.59 below the last in both numbers (324641.61 to
// 324617.02, 159332.15 to 159307.56).
constexpr StaticPlaneLine axisSingaporePlanes[] = {
    {PlaneGroup::A, "  100_Static vehicles.planes.Plane$", " 2 324641.61 159332.15 495.00 0.0 "},
    {PlaneGroup::A, "  101_Static vehicles.planes.Plane$", " 2 324617.02 159307.56 495.00 0.0 "},
    {PlaneGroup::A, "  102_Static vehicles.planes.Plane$", " 2 324592.43 159282.97 495.00 0.0 "},
    {PlaneGroup::A, "  103_Static vehicles.planes.Plane$", " 2 324567.83 159258.37 495.00 0.0 "},
    {PlaneGroup::A, "  104_Static vehicles.planes.Plane$", " 2 324543.24 159233.78 495.00 0.0 "},
    {PlaneGroup::A, "  105_Static vehicles.planes.Plane$", " 2 324518.65 159209.19 495.00 0.0 "},
    {PlaneGroup::A, "  106_Static vehicles.planes.Plane$", " 2 324494.06 159184.60 495.00 0.0 "},
    {PlaneGroup::A, "  107_Static vehicles.planes.Plane$", " 2 324469.47 159160.01 495.00 0.0 "},
    {PlaneGroup::A, "  108_Static vehicles.planes.Plane$", " 2 324444.88 159135.42 495.00 0.0 "},
    {PlaneGroup::A, "  109_Static vehicles.planes.Plane$", " 2 324420.28 159110.82 495.00 0.0 "},
    {PlaneGroup::A, "  110_Static vehicles.planes.Plane$", " 2 324395.69 159086.23 495.00 0.0 "},
    {PlaneGroup::C, "  22_Static vehicles.planes.Plane$", " 2 324363.05 160175.14 240.00 0.0 "},
    {PlaneGroup::C, "  23_Static vehicles.planes.Plane$", " 2 324393.32 160157.67 240.00 0.0 "},
    {PlaneGroup::C, "  24_Static vehicles.planes.Plane$", " 2 324423.59 160140.19 240.00 0.0 "},
    {PlaneGroup::C, "  25_Static vehicles.planes.Plane$", " 2 324453.86 160122.71 240.00 0.0 "},
    {PlaneGroup::C, "  26_Static vehicles.planes.Plane$", " 2 324484.13 160105.23 240.00 0.0 "},
    {PlaneGroup::C, "  27_Static vehicles.planes.Plane$", " 2 324514.41 160087.76 240.00 0.0 "},
    {PlaneGroup::C, "  28_Static vehicles.planes.Plane$", " 2 324544.68 160070.28 240.00 0.0 "},
    {PlaneGroup::C, "  29_Static vehicles.planes.Plane$", " 2 324574.95 160052.80 240.00 0.0 "},
    {PlaneGroup::C, "  30_Static vehicles.planes.Plane$", " 2 324605.22 160035.33 240.00 0.0 "},
    {PlaneGroup::C, "  31_Static vehicles.planes.Plane$", " 2 324635.49 160017.85 240.00 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 323673.10 159996.96 660.00 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 323706.98 160016.52 660.00 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 323740.86 160036.08 660.00 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 323774.73 160055.64 660.00 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 323808.61 160075.20 660.00 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 323842.49 160094.76 660.00 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 323876.36 160114.32 660.00 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 323910.24 160133.87 660.00 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 323944.12 160153.43 660.00 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 323977.99 160172.99 660.00 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 324011.87 160192.55 660.00 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 324045.75 160212.11 660.00 0.0 "},
};
// Axis trucks are stored as one string of 18 lines. Each line holds two spaces, '<id>_Static', a
// stationary class, the digit 2, two large numbers and a fourth number, with no trailing 0.0. By
// fourth number the ids form three rows: 33–38 at 524.10, 39–44 at 298.72 and 45–50 at 283.88. In
// the first row each entry steps by -2.72 and -9.53 (323902.18 to 323899.46, 159604.73 to
// 159595.20). Every line, the last included, ends in '\n', so no line runs into text placed after
// it.
constexpr char axisSingaporeNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 323902.18 159604.73 524.10\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 323899.46 159595.20 524.10\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 323896.75 159585.66 524.10\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 323894.03 159576.13 524.10\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 323891.32 159566.60 524.10\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 323888.60 159557.07 524.10\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 324414.94 159855.47 298.72\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 324423.36 159860.08 298.72\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 324431.78 159864.69 298.72\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 324440.20 159869.31 298.72\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 324448.62 159873.92 298.72\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 324457.04 159878.53 298.72\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 324508.88 159804.90 283.88\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 324497.52 159802.09 283.88\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 324486.16 159799.28 283.88\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 324474.80 159796.47 283.88\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 324463.44 159793.67 283.88\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 324452.07 159790.86 283.88\n";
// This alternative Axis truck set matches axisSingaporeNationTrucks line for line in id, digit and
// all three numbers; only the class after '$' differs. For example, ZIS5_medic pairs with
// OpelBlitz6700A_medic and ZIS6_fuel with OpelBlitz6700A_fuel. Any edit to one string needs the
// same edit at the same position in the other, or the two sets stop filling the same slots.
constexpr char axisSingaporeOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 323902.18 159604.73 524.10\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 323899.46 159595.20 524.10\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 323896.75 159585.66 524.10\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 323894.03 159576.13 524.10\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 323891.32 159566.60 524.10\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 323888.60 159557.07 524.10\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 324414.94 159855.47 298.72\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 324423.36 159860.08 298.72\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 324431.78 159864.69 298.72\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 324440.20 159869.31 298.72\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 324448.62 159873.92 298.72\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 324457.04 159878.53 298.72\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 324508.88 159804.90 283.88\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 324497.52 159802.09 283.88\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 324486.16 159799.28 283.88\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 324474.80 159796.47 283.88\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 324463.44 159793.67 283.88\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 324452.07 159790.86 283.88\n";
// Six Axis light guns, ids 51–56, each with the digit 2, a pair of large numbers, the fixed fourth
// number 555.00 and a trailing 0.0 like the plane suffixes. Unlike the plane and truck rows, the
// six pairs are scattered rather than evenly stepped, with first numbers ranging from 323391.06 to
// 324690.12.
constexpr char axisSingaporeLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 323391.06 159257.97 555.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 324690.12 159787.40 555.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 324073.72 158924.06 555.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 324444.54 160245.73 555.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 323948.45 159471.68 555.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 323673.32 159617.93 555.00 0.0\n";
// Heavy counterpart of axisSingaporeLightGuns: the same six ids, digits and numbers in the same
// order, with the class changed to Flak18_88mm, so either string fills the same six slots.
constexpr char axisSingaporeHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 323391.06 159257.97 555.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 324690.12 159787.40 555.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 324073.72 158924.06 555.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 324444.54 160245.73 555.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 323948.45 159471.68 555.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 323673.32 159617.93 555.00 0.0\n";
// Two siren lines, id 320 first and 57 second, so the order is not by id. Both end in '\n' like
// the other strings. The allied table has no siren string; its siren slot is left empty.
constexpr char axisSingaporeSirens[] =
    "  320_Static vehicles.stationary.Siren$SirenCity 1 343619.66 34549.68 360.00\n"
    "  57_Static vehicles.stationary.Siren$SirenCity 2 323488.72 160191.02 555.00\n";
// Four Axis search lights, ids 58–61, all with fourth number 555.00 and, like the trucks, no
// trailing 0.0. Their ids continue the Axis numbering after the guns (51–56) and the siren (57).
constexpr char axisSingaporeSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 323541.36 159715.43 555.00\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 323484.32 159280.04 555.00\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 323801.44 160198.80 555.00\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 324579.12 159698.04 555.00\n";
// clang-format off
constexpr AirbaseLines axisSingaporeLines{
    axisSingaporePlanes,
    axisSingaporeNationTrucks,
    axisSingaporeOtherTrucks,
    axisSingaporeLightGuns,
    axisSingaporeHeavyGuns,
    axisSingaporeSirens,
    axisSingaporeSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedSingaporePlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 343075.58 34921.28 315.00 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 343104.20 34949.90 315.00 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 343132.82 34978.52 315.00 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 343161.45 35007.15 315.00 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 343190.07 35035.77 315.00 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 343218.69 35064.39 315.00 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 343247.31 35093.01 315.00 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 343275.94 35121.64 315.00 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 343304.56 35150.26 315.00 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 343333.18 35178.88 315.00 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 343361.80 35207.50 315.00 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 343500.11 35652.39 225.00 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 343529.34 35623.16 225.00 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 343558.56 35593.94 225.00 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 343587.79 35564.72 225.00 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 343617.01 35535.49 225.00 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 343646.23 35506.27 225.00 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 343675.46 35477.04 225.00 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 343704.68 35447.82 225.00 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 343733.91 35418.59 225.00 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 343763.13 35389.37 225.00 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 343610.32 34833.43 690.00 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 343593.25 34803.86 690.00 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 343576.18 34774.29 690.00 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 343559.11 34744.73 690.00 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 343542.04 34715.16 690.00 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 343524.97 34685.59 690.00 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 343507.90 34656.03 690.00 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 343490.83 34626.46 690.00 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 343473.76 34596.90 690.00 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 343456.69 34567.33 690.00 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 343439.62 34537.76 690.00 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 343422.55 34508.20 690.00 0.0 "},
};
// Allied trucks: 18 lines, each with the digit 1. The ids are out of order: 252, 253 and 257 come
// first and 254–256 last. Yet by their numbers, 252–257 form one row at 464.10, stepping about
// +9.88 and +2.48 (343410.52, 343420.40, 343430.29 … 343459.94), so a line's place in the string
// is not its place in the row. Ids 258–263 form a row at 449.47 and 264–269 a row at 673.14, with
// the ZIS6_fuel at 264 leading a row of GAZ67t.
constexpr char alliedSingaporeNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck  1 343410.52 35180.37 464.10\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck  1 343420.40 35182.85 464.10\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 343459.94 35192.78 464.10\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 343799.34 34969.03 449.47\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 343810.67 34968.93 449.47\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 343822.01 34968.82 449.47\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 343833.35 34968.72 449.47\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 343844.69 34968.61 449.47\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 343856.02 34968.51 449.47\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 343139.12 34736.66 673.14\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 343132.31 34730.28 673.14\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 343125.50 34723.89 673.14\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 343118.68 34717.51 673.14\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 343111.87 34711.12 673.14\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 343105.06 34704.74 673.14\n"
    "  254_Static vehicles.stationary.Stationary$GAZ67t 1 343430.29 35185.33 464.10\n"
    "  255_Static vehicles.stationary.Stationary$GAZ67t 1 343440.17 35187.82 464.10\n"
    "  256_Static vehicles.stationary.Stationary$GAZ67t 1 343450.05 35190.30 464.10\n";
// This alternative allied truck set pairs line by line with alliedSingaporeNationTrucks: same ids,
// digit and numbers in the same order. Only some classes differ: StudebeckerTruck pairs with
// DiamondT_US, ZIS5_medic with Chevrolet_medic_US, and GAZ67t with either WillisMB or
// Chevrolet_flatbed_US. The five ZIS6_fuel lines, 260–264, are identical in both strings.
constexpr char alliedSingaporeOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 343410.52 35180.37 464.10\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 343420.40 35182.85 464.10\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 343459.94 35192.78 464.10\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 343799.34 34969.03 449.47\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 343810.67 34968.93 449.47\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 343822.01 34968.82 449.47\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 343833.35 34968.72 449.47\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 343844.69 34968.61 449.47\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 343856.02 34968.51 449.47\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 343139.12 34736.66 673.14\n"
    "  265_Static vehicles.stationary.Stationary$WillisMB 1 343132.31 34730.28 673.14\n"
    "  266_Static vehicles.stationary.Stationary$WillisMB 1 343125.50 34723.89 673.14\n"
    "  267_Static vehicles.stationary.Stationary$WillisMB 1 343118.68 34717.51 673.14\n"
    "  268_Static vehicles.stationary.Stationary$WillisMB 1 343111.87 34711.12 673.14\n"
    "  269_Static vehicles.stationary.Stationary$WillisMB 1 343105.06 34704.74 673.14\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 343430.29 35185.33 464.10\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 343440.17 35187.82 464.10\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 343450.05 35190.30 464.10\n";
// Six allied light guns, ids 281–286, each with the digit 1, fixed fourth number 540.00 and a
// trailing 0.0. As on the Axis side, the six pairs are scattered rather than forming a stepped
// row.
constexpr char alliedSingaporeLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 343163.95 35774.48 540.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 342824.93 35027.79 540.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 343926.31 34647.70 540.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 342914.41 34419.56 540.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 343490.98 35273.23 540.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 343738.64 35115.29 540.00 0.0\n";
// Fills the same six allied slots as alliedSingaporeLightGuns, line for line, with Zenit85mm_1939
// in place of Zenit25mm_1940. Any changed id or number must change in both strings.
constexpr char alliedSingaporeHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 343163.95 35774.48 540.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 342824.93 35027.79 540.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 343926.31 34647.70 540.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 342914.41 34419.56 540.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 343490.98 35273.23 540.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 343738.64 35115.29 540.00 0.0\n";
// Four allied search lights, ids 298–301, with fourth number 360.00. The allied table that follows
// puts them in its seventh slot and passes {} in the sixth, the siren slot. Code reading
// alliedSingaporeLines therefore finds a value-initialized siren entry rather than a siren string.
constexpr char alliedSingaporeSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 343827.53 34596.65 360.00\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 343787.07 34742.91 360.00\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 343799.23 34577.26 360.00\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 343679.32 34728.29 360.00\n";
// clang-format off
constexpr AirbaseLines alliedSingaporeLines{
    alliedSingaporePlanes,
    alliedSingaporeNationTrucks,
    alliedSingaporeOtherTrucks,
    alliedSingaporeLightGuns,
    alliedSingaporeHeavyGuns,
    {},
    alliedSingaporeSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis table by const reference to a namespace-scope constexpr object. That object has
// static storage duration, so the reference stays valid for the whole program and no copy is
// returned. The table is built by aggregate initialization in position order, so its seven entries
// must follow the member order of AirbaseLines. Reordering that type's members would change which
// string lands in which member.
const AirbaseLines& AxisSingaporeBaseLines() {
    return axisSingaporeLines;
}

// Allied counterpart of AxisSingaporeBaseLines, with the same lifetime. Its table differs in shape
// only by the empty siren slot, so callers handling both sides must accept that slot being empty
// here.
const AirbaseLines& AlliedSingaporeBaseLines() {
    return alliedSingaporeLines;
}

}  // namespace sortiva
