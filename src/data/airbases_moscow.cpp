// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Moscow: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane rows for this field, thirty-three in all, in three runs: PlaneGroup::C with ids 100
// to 110 (eleven), PlaneGroup::B with ids 10 to 21 (twelve) and PlaneGroup::A with ids 22 to 31
// (ten). Each row splits its text at the dollar sign, so no class name sits in it. Unlike the
// finished lines below, the suffix ends in a space, not a newline. Within a run the third number
// stays fixed and the first two step evenly. For example, from id 100 to 101 the first grows by
// 35.50 (120869.70 to 120905.20) and the second falls by 14.94 (75050.84 to 75035.90).
constexpr StaticPlaneLine axisMoscowPlanes[] = {
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 120869.70 75050.84 607.18 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 120905.20 75035.90 607.18 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 120940.69 75020.97 607.18 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 120976.19 75006.03 607.18 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 121011.69 74991.09 607.18 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 121047.18 74976.16 607.18 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 121082.68 74961.22 607.18 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 121118.18 74946.29 607.18 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 121153.67 74931.35 607.18 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 121189.17 74916.41 607.18 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 121224.67 74901.48 607.18 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 121788.06 74504.27 543.95 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 121785.43 74542.32 543.95 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 121782.80 74580.36 543.95 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 121780.18 74618.40 543.95 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 121777.55 74656.44 543.95 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 121774.92 74694.48 543.95 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 121772.30 74732.52 543.95 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 121769.67 74770.56 543.95 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 121767.04 74808.60 543.95 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 121764.42 74846.64 543.95 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 121761.79 74884.68 543.95 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 121759.16 74922.72 543.95 0.0 "},
    {PlaneGroup::A, "  22_Static vehicles.planes.Plane$", " 2 122247.23 74520.20 476.35 0.0 "},
    {PlaneGroup::A, "  23_Static vehicles.planes.Plane$", " 2 122214.94 74504.21 476.35 0.0 "},
    {PlaneGroup::A, "  24_Static vehicles.planes.Plane$", " 2 122182.65 74488.22 476.35 0.0 "},
    {PlaneGroup::A, "  25_Static vehicles.planes.Plane$", " 2 122150.36 74472.22 476.35 0.0 "},
    {PlaneGroup::A, "  26_Static vehicles.planes.Plane$", " 2 122118.07 74456.23 476.35 0.0 "},
    {PlaneGroup::A, "  27_Static vehicles.planes.Plane$", " 2 122085.78 74440.23 476.35 0.0 "},
    {PlaneGroup::A, "  28_Static vehicles.planes.Plane$", " 2 122053.49 74424.24 476.35 0.0 "},
    {PlaneGroup::A, "  29_Static vehicles.planes.Plane$", " 2 122021.20 74408.25 476.35 0.0 "},
    {PlaneGroup::A, "  30_Static vehicles.planes.Plane$", " 2 121988.91 74392.25 476.35 0.0 "},
    {PlaneGroup::A, "  31_Static vehicles.planes.Plane$", " 2 121956.62 74376.26 476.35 0.0 "},
};
// Axis ground vehicles as finished text: eighteen lines, ids 33 to 50 in order, each opening with
// two spaces and closing with a newline. The adjacent literals join at compile time into one
// null-terminated array, so the whole list is a single string. Every line has the same shape: id
// with _Static, the class path, side number 2, three numbers and a trailing 0.0. The lines fall
// into three clusters that share their third number: 373.90 for ids 33 to 38, 417.32 for 39 to 44
// and 240.08 for 45 to 50.
constexpr char axisMoscowNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 122249.66 74484.39 373.90 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 122252.01 74474.90 373.90 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 122254.36 74465.41 373.90 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 122256.71 74455.92 373.90 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 122259.06 74446.43 373.90 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 122261.41 74436.94 373.90 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 121890.65 74328.03 417.32 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 121881.55 74333.87 417.32 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 121872.45 74339.71 417.32 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 121863.34 74345.55 417.32 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 121854.24 74351.39 417.32 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 121845.14 74357.23 417.32 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 121439.52 75012.45 240.08 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 121431.44 75017.10 240.08 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 121423.36 75021.75 240.08 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 121415.28 75026.40 240.08 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 121407.20 75031.05 240.08 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 121399.11 75035.70 240.08 0.0\n";
// Has the same eighteen ids, in the same order and with the same numbers, as
// axisMoscowNationTrucks; only the class name after the dollar sign differs. Because the two
// strings differ only in class names, choosing one over the other changes which vehicles appear
// but not where they stand. A change to a position or id made in one list and not the other breaks
// that match.
constexpr char axisMoscowOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 122249.66 74484.39 373.90 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 122252.01 74474.90 373.90 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 122254.36 74465.41 373.90 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 122256.71 74455.92 373.90 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 122259.06 74446.43 373.90 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 122261.41 74436.94 373.90 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 121890.65 74328.03 417.32 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 121881.55 74333.87 417.32 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 121872.45 74339.71 417.32 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 121863.34 74345.55 417.32 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 121854.24 74351.39 417.32 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 121845.14 74357.23 417.32 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 121439.52 75012.45 240.08 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 121431.44 75017.10 240.08 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 121423.36 75021.75 240.08 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 121415.28 75026.40 240.08 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 121407.20 75031.05 240.08 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 121399.11 75035.70 240.08 0.0\n";
// Six light anti-aircraft guns, ids 51 to 56, side 2. Unlike the vehicle lines, they are spread
// apart rather than set in rows, each with its own three numbers. For example, id 51 is at
// 120758.85 74764.87 and id 52 at 122364.10 74847.28. Each line still ends in 0.0 and a newline.
constexpr char axisMoscowLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 120758.85 74764.87 393.92 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 122364.10 74847.28 317.17 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 121423.78 74294.02 350.83 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 122128.47 75208.46 234.24 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 121689.50 75012.71 414.82 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 121894.99 75038.41 287.71 0.0\n";
// Heavy counterpart of axisMoscowLightGuns: the same six ids and exactly the same numbers, with
// only the class name changed, so swapping one gun list for the other keeps every emplacement
// where it is. An edit to a position must be repeated in the other list to keep the two in step.
constexpr char axisMoscowHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 120758.85 74764.87 393.92 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 122364.10 74847.28 317.17 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 121423.78 74294.02 350.83 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 122128.47 75208.46 234.24 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 121689.50 75012.71 414.82 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 121894.99 75038.41 287.71 0.0\n";
// Two siren lines. The first, id 57, has side 2 and lies among the Axis positions above. The
// second, id 320, has side 1 and numbers (33126.09 73302.40) in the range of the Allied field
// further down. Since alliedMoscowLines passes an empty slot for sirens, this Axis table is the
// only one here that carries the id 320 siren.
constexpr char axisMoscowSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 121518.26 74368.94 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 33126.09 73302.40 360.00 0.0\n";
// Four searchlights, ids 58 to 61, side 2, scattered across the field; their third number is
// 360.00 in every line, while the vehicles and guns carry values that vary by cluster. This is the
// last of the seven Axis pieces. axisMoscowLines gathers them by position, in the order planes,
// nation trucks, other trucks, light guns, heavy guns, sirens and searchlights, so reordering its
// initializers would put lists into the wrong members.
constexpr char axisMoscowSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 122280.51 74421.93 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 121615.21 75029.66 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 121388.64 74597.30 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 121601.42 74665.44 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisMoscowLines{
    axisMoscowPlanes,
    axisMoscowNationTrucks,
    axisMoscowOtherTrucks,
    axisMoscowLightGuns,
    axisMoscowHeavyGuns,
    axisMoscowSirens,
    axisMoscowSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedMoscowPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 32996.50 73269.33 255.10 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 32956.00 73280.11 255.10 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 32915.49 73290.89 255.10 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 32874.99 73301.66 255.10 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 32834.48 73312.44 255.10 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 32793.98 73323.22 255.10 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 32753.47 73334.00 255.10 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 32712.97 73344.77 255.10 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 32672.46 73355.55 255.10 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 32631.96 73366.33 255.10 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 32591.46 73377.11 255.10 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 33267.96 72596.99 535.17 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 33271.11 72634.30 535.17 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 33274.26 72671.61 535.17 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 33277.41 72708.92 535.17 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 33280.57 72746.23 535.17 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 33283.72 72783.54 535.17 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 33286.87 72820.85 535.17 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 33290.02 72858.16 535.17 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 33293.18 72895.47 535.17 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 33296.33 72932.78 535.17 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 33299.48 72970.09 535.17 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 33302.63 73007.40 535.17 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 33026.91 72385.80 244.02 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 32993.61 72402.03 244.02 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 32960.31 72418.25 244.02 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 32927.01 72434.48 244.02 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 32893.71 72450.71 244.02 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 32860.41 72466.94 244.02 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 32827.11 72483.16 244.02 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 32793.81 72499.39 244.02 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 32760.51 72515.62 244.02 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 32727.21 72531.84 244.02 0.0 "},
};
// Allied ground vehicles, side 1, nineteen lines with ids 252 to 270. The lines are not in id
// order: 252 and 253 come first, 257 to 270 follow, and 255, 254 and 256 close the list, so the
// ids cannot be assumed to ascend. Positions fall into three clusters by their third number:
// 216.12 for ids 252 to 258, 551.42 for 259 to 264 and 444.20 for 265 to 270.
constexpr char alliedMoscowNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 32669.63 73291.47 216.12 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 32675.22 73283.81 216.12 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 32697.58 73253.16 216.12 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 32703.18 73245.50 216.12 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 32700.92 72815.11 551.42 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 32703.22 72803.71 551.42 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 32705.52 72792.30 551.42 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 32707.83 72780.90 551.42 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 32710.13 72769.49 551.42 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 32712.43 72758.09 551.42 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 33139.00 72332.57 444.20 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 33149.04 72331.54 444.20 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 33159.09 72330.52 444.20 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 33169.14 72329.50 444.20 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 33179.18 72328.48 444.20 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 33189.23 72327.46 444.20 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 32686.40 73268.49 216.12 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 32680.81 73276.15 216.12 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 32691.99 73260.82 216.12 0.0\n";
// Line-for-line twin of alliedMoscowNationTrucks: the same nineteen ids in the same out-of-order
// sequence, with the same numbers. Only some class names differ. The lines for ids 260 to 264 and
// 270 are identical in both strings, so those six vehicles come out the same whichever list is
// used.
constexpr char alliedMoscowOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 32669.63 73291.47 216.12 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 32675.22 73283.81 216.12 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 32697.58 73253.16 216.12 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 32703.18 73245.50 216.12 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 32700.92 72815.11 551.42 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 32703.22 72803.71 551.42 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 32705.52 72792.30 551.42 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 32707.83 72780.90 551.42 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 32710.13 72769.49 551.42 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 32712.43 72758.09 551.42 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 33139.00 72332.57 444.20 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 33149.04 72331.54 444.20 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 33159.09 72330.52 444.20 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 33169.14 72329.50 444.20 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 33179.18 72328.48 444.20 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 33189.23 72327.46 444.20 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 32686.40 73268.49 216.12 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 32680.81 73276.15 216.12 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 32691.99 73260.82 216.12 0.0\n";
// Six light guns for the Allied side, ids 281 to 286, each with side 1 and its own scattered
// position; for instance, id 282 sits at 33633.30 73159.61 with third number 658.13. As in the
// Axis list, every line ends with 0.0 and a newline.
constexpr char alliedMoscowLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 32479.81 72926.37 593.52 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 33633.30 73159.61 658.13 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 32590.14 72293.63 644.80 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 32851.79 73636.55 274.23 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 33474.05 72748.61 554.16 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 32666.51 72970.13 537.93 0.0\n";
// Has the same six ids and numbers as alliedMoscowLightGuns with a different class name, so either
// gun list puts a gun at each of the same six spots. A moved gun must be moved in both strings.
constexpr char alliedMoscowHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 32479.81 72926.37 593.52 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 33633.30 73159.61 658.13 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 32590.14 72293.63 644.80 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 32851.79 73636.55 274.23 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 33474.05 72748.61 554.16 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 32666.51 72970.13 537.93 0.0\n";
// Four Allied searchlights, ids 298 to 301, side 1, each with third number 360.00 like the Axis
// lights. alliedMoscowLines passes {} in the sixth, siren slot, between the heavy guns and these
// lights. The empty braces keep the searchlights in the seventh member, because aggregate
// initialization matches values to members by order.
constexpr char alliedMoscowSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 33603.68 73120.79 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 32520.48 72946.49 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 32630.03 72929.20 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 32594.46 72320.34 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedMoscowLines{
    alliedMoscowPlanes,
    alliedMoscowNationTrucks,
    alliedMoscowOtherTrucks,
    alliedMoscowLightGuns,
    alliedMoscowHeavyGuns,
    {},
    alliedMoscowSearchLights,
};
// clang-format on

}  // namespace

// Hands out the Axis table by const reference. The table is a constexpr object at namespace scope,
// so it has static storage duration, the reference stays valid for the whole program and every
// call returns the same object. The anonymous namespace gives the table internal linkage, so other
// files reach it through this function.
const AirbaseLines& AxisMoscowBaseLines() {
    return axisMoscowLines;
}

// Allied counterpart of AxisMoscowBaseLines, returning the same static object on every call. Its
// siren member was built from {}, so callers get that value-initialized member rather than a list
// of lines.
const AirbaseLines& AlliedMoscowBaseLines() {
    return alliedMoscowLines;
}

}  // namespace sortiva
