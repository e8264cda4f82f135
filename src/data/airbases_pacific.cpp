// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Pacific: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane lines are stored in two halves. The first half ends right after
// "vehicles.planes.Plane$" and the second half starts with a space and the numbers, so no class
// name is stored with a plane. Every suffix carries 2 after the gap. The 33 entries form three
// rows: A holds ids 10 to 19, B ids 20 to 31 and C ids 100 to 110. Within a row the fourth number
// is shared (270.00, 233.83, 667.59) and the coordinates step evenly. In row A the first
// coordinate drops by 36.76 per entry (36641.80, 36605.04, 36568.28) while the second stays at
// 43551.66.
constexpr StaticPlaneLine axisPacificPlanes[] = {
    {PlaneGroup::A, "  10_Static vehicles.planes.Plane$", " 2 36641.80 43551.66 270.00 0.0 "},
    {PlaneGroup::A, "  11_Static vehicles.planes.Plane$", " 2 36605.04 43551.66 270.00 0.0 "},
    {PlaneGroup::A, "  12_Static vehicles.planes.Plane$", " 2 36568.28 43551.66 270.00 0.0 "},
    {PlaneGroup::A, "  13_Static vehicles.planes.Plane$", " 2 36531.53 43551.66 270.00 0.0 "},
    {PlaneGroup::A, "  14_Static vehicles.planes.Plane$", " 2 36494.77 43551.66 270.00 0.0 "},
    {PlaneGroup::A, "  15_Static vehicles.planes.Plane$", " 2 36458.01 43551.66 270.00 0.0 "},
    {PlaneGroup::A, "  16_Static vehicles.planes.Plane$", " 2 36421.25 43551.66 270.00 0.0 "},
    {PlaneGroup::A, "  17_Static vehicles.planes.Plane$", " 2 36384.49 43551.66 270.00 0.0 "},
    {PlaneGroup::A, "  18_Static vehicles.planes.Plane$", " 2 36347.74 43551.66 270.00 0.0 "},
    {PlaneGroup::A, "  19_Static vehicles.planes.Plane$", " 2 36310.98 43551.66 270.00 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 36741.36 43686.16 233.83 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 36772.32 43663.52 233.83 0.0 "},
    {PlaneGroup::B, "  22_Static vehicles.planes.Plane$", " 2 36803.28 43640.89 233.83 0.0 "},
    {PlaneGroup::B, "  23_Static vehicles.planes.Plane$", " 2 36834.24 43618.26 233.83 0.0 "},
    {PlaneGroup::B, "  24_Static vehicles.planes.Plane$", " 2 36865.20 43595.62 233.83 0.0 "},
    {PlaneGroup::B, "  25_Static vehicles.planes.Plane$", " 2 36896.16 43572.99 233.83 0.0 "},
    {PlaneGroup::B, "  26_Static vehicles.planes.Plane$", " 2 36927.11 43550.36 233.83 0.0 "},
    {PlaneGroup::B, "  27_Static vehicles.planes.Plane$", " 2 36958.07 43527.73 233.83 0.0 "},
    {PlaneGroup::B, "  28_Static vehicles.planes.Plane$", " 2 36989.03 43505.09 233.83 0.0 "},
    {PlaneGroup::B, "  29_Static vehicles.planes.Plane$", " 2 37019.99 43482.46 233.83 0.0 "},
    {PlaneGroup::B, "  30_Static vehicles.planes.Plane$", " 2 37050.95 43459.83 233.83 0.0 "},
    {PlaneGroup::B, "  31_Static vehicles.planes.Plane$", " 2 37081.91 43437.19 233.83 0.0 "},
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 36968.26 43671.77 667.59 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 37001.18 43697.11 667.59 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 37034.09 43722.45 667.59 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 37067.01 43747.80 667.59 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 37099.93 43773.14 667.59 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 37132.85 43798.48 667.59 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 37165.77 43823.82 667.59 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 37198.69 43849.16 667.59 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 37231.60 43874.50 667.59 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 37264.52 43899.84 667.59 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 37297.44 43925.18 667.59 0.0 "},
};
// Unlike the plane halves, each line here is complete, with the class after "$" and a closing
// "\n". The adjacent literals therefore join into one block of 18 lines with ids 33 to 50, each
// carrying 2 after the class. The lines stand in three clusters of six that share a fourth number.
// For example, ids 33, 41, 42, 43, 44 and 46 all have 535.00 and sit near 35635 43630.
constexpr char axisPacificNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS6_fuel 2 35637.72 43657.45 535.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS6_fuel 2 37233.08 43927.40 692.28 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS6_fuel 2 37237.34 43935.52 692.28 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS6_fuel 2 35775.09 44035.93 449.01 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS6_fuel 2 37228.88 43919.29 692.28 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_medic 2 37241.61 43943.63 692.28 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_medic 2 35803.67 44035.43 449.01 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_medic 2 37224.55 43911.17 692.28 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_medic 2 35636.86 43647.64 535.00 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 35633.43 43608.41 535.00 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS5_PC 2 35634.29 43618.22 535.00 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS5_PC 2 35636.00 43637.83 535.00 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS5_PC 2 37245.87 43951.75 692.28 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS5_PC 2 35635.15 43628.02 535.00 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS5_PC 2 35765.56 44036.09 449.01 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS5_radio 2 35794.15 44035.60 449.01 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 35784.62 44035.76 449.01 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS6_fuel 2 35756.03 44036.26 449.01 0.0\n";
// Uses the same ids 33 to 50 as the block above and, apart from small differences, the same three
// clusters of positions, but hands them out in another order. Id 33 keeps 35637.72 43657.45 in
// both blocks. By contrast, 37233.08 43927.40 is id 34 above and id 48 here. Editing a position in
// one block does not move it in the other.
constexpr char axisPacificOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 35637.72 43657.45 535.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 35636.86 43647.64 535.00 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 35636.00 43637.83 535.00 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 35635.15 43628.02 535.00 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 35634.29 43618.22 535.00 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 35633.43 43608.41 535.00 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 35756.03 44036.26 449.01 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 35765.56 44036.09 449.01 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 35775.09 44035.93 449.01 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 35784.62 44035.76 449.01 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 35794.15 44035.60 449.01 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 35803.67 44035.43 449.01 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 37245.87 43951.75 692.28 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 37241.61 43943.63 692.28 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 37237.34 43935.52 692.28 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 37233.08 43927.40 692.28 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 37228.81 43919.29 692.28 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 37224.55 43911.17 692.28 0.0\n";
// Six single guns with ids 51 to 56, spread around the base rather than set in rows. The block
// below repeats these ids, positions and fourth numbers line for line and only swaps Flak30_20mm
// for Flak18_88mm. So the fourth and fifth slots of the table differ in class alone.
constexpr char axisPacificLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 36309.85 44523.47 630.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 37331.59 43547.51 300.03 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 36388.41 43405.87 229.90 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 35675.02 43493.00 389.15 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 36627.86 43752.33 638.65 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 37226.32 44093.36 612.42 0.0\n";
// Apart from the class, this block is identical to the light block above. For example, id 54 sits
// at 35675.02 43493.00 with 389.15 in both. A position changed in one block and not the other
// would put the two gun sets at different spots.
constexpr char axisPacificHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 36309.85 44523.47 630.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 37331.59 43547.51 300.03 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 36388.41 43405.87 229.90 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 35675.02 43493.00 389.15 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 36627.86 43752.33 638.65 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 37226.32 44093.36 612.42 0.0\n";
// Holds two lines, with ids 57 and 320. They fill the sixth slot of the Axis table, which is the
// slot the Allied table leaves empty.
constexpr char axisPacificSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 35579.11 43883.56 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 11335.44 11366.43 360.00 0.0\n";
constexpr char axisPacificSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 35878.25 43672.62 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 36265.86 43748.92 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 37165.59 43962.97 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 37184.48 43795.96 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisPacificLines{
    axisPacificPlanes,
    axisPacificNationTrucks,
    axisPacificOtherTrucks,
    axisPacificLightGuns,
    axisPacificHeavyGuns,
    axisPacificSirens,
    axisPacificSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedPacificPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 10895.73 11334.76 519.10 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 10881.67 11297.95 519.10 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 10867.62 11261.14 519.10 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 10853.56 11224.33 519.10 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 10839.50 11187.52 519.10 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 10825.45 11150.71 519.10 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 10811.39 11113.90 519.10 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 10797.33 11077.09 519.10 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 10783.28 11040.28 519.10 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 10769.22 11003.47 519.10 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 10755.17 10966.66 519.10 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 10990.44 11199.35 503.87 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 11012.62 11229.73 503.87 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 11034.80 11260.11 503.87 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 11056.98 11290.49 503.87 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 11079.16 11320.87 503.87 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 11101.33 11351.25 503.87 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 11123.51 11381.63 503.87 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 11145.69 11412.01 503.87 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 11167.87 11442.39 503.87 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 11190.05 11472.78 503.87 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 11212.23 11503.16 503.87 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 11234.40 11533.54 503.87 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 10776.06 11175.59 253.25 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 10739.33 11186.64 253.25 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 10702.60 11197.70 253.25 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 10665.87 11208.75 253.25 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 10629.14 11219.80 253.25 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 10592.41 11230.86 253.25 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 10555.69 11241.91 253.25 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 10518.96 11252.97 253.25 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 10482.23 11264.02 253.25 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 10445.50 11275.08 253.25 0.0 "},
};
// Before this block, the Allied plane rows mirror the Axis ones. Row A holds ids 210 to 220 at
// 519.10, row B holds 221 to 232 at 503.87, and row C holds 233 to 242 at 253.25, each with 1
// where the Axis planes have 2. This block is the Allied counterpart of the Axis nation trucks: 19
// lines with ids 252 to 270, each with 1 after the class. They stand in three clusters, whose
// fourth numbers are 240.20, 684.94 and 299.28. Classes mix within a cluster; ZIS6_fuel, ZIS5_PC,
// StudebeckerTruck and GAZ67t all occur at 299.28.
constexpr char alliedPacificNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10937.70 10952.17 240.20 0.0\n"
    "  253_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10777.51 10785.76 684.94 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10557.84 11119.09 299.28 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10541.57 11109.97 299.28 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10574.11 11128.21 299.28 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10549.70 11114.53 299.28 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_PC 1 10533.43 11105.40 299.28 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_PC 1 10755.60 10754.54 684.94 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS5_PC 1 10772.03 10777.95 684.94 0.0\n"
    "  261_Static vehicles.stationary.Stationary$StudebeckerTruck 1 10582.25 11132.78 299.28 0.0\n"
    "  262_Static vehicles.stationary.Stationary$StudebeckerTruck 1 10928.39 10957.50 240.20 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS5_medic 1 10766.56 10770.15 684.94 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS5_medic 1 10761.08 10762.34 684.94 0.0\n"
    "  265_Static vehicles.stationary.Stationary$ZIS5_medic 1 10974.94 10930.85 240.20 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 10956.73 10941.78 240.20 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 10947.01 10946.84 240.20 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 10782.99 10793.56 684.94 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 10565.98 11123.65 299.28 0.0\n"
    "  270_Static vehicles.stationary.Stationary$GAZ67t 1 10965.63 10936.18 240.20 0.0\n";
// Reuses the ids 252 to 270 and the three clusters of the block above, in a different order. For
// example, 10582.25 11132.78 is id 261 above and id 252 here.
constexpr char alliedPacificOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 10582.25 11132.78 299.28 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 10574.11 11128.21 299.28 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 10565.98 11123.65 299.28 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 10557.84 11119.09 299.28 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 10549.70 11114.53 299.28 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 10541.57 11109.97 299.28 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 10533.43 11105.40 299.28 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 10782.99 10793.56 684.94 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10777.51 10785.76 684.94 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10772.03 10777.95 684.94 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10766.56 10770.15 684.94 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10761.08 10762.34 684.94 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10755.60 10754.54 684.94 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 10928.39 10957.50 240.20 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 10937.70 10952.17 240.20 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 10947.01 10946.84 240.20 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 10956.32 10941.51 240.20 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 10965.63 10936.18 240.20 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 10974.94 10930.85 240.20 0.0\n";
// Allied light guns, ids 281 to 286. As with the Axis pair, the heavy block below keeps every id,
// position and fourth number. Only the class changes, here from Zenit25mm_1940 to Zenit85mm_1939.
constexpr char alliedPacificLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 10120.45 10497.78 355.64 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 10934.16 11210.39 360.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 11299.66 10558.34 595.81 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 11035.80 10091.95 286.04 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 11262.21 11791.35 263.11 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 10420.41 11135.51 593.76 0.0\n";
// Id 282 stands at 10934.16 11210.39 with 360.00 in both blocks. So, as on the Axis side, the
// fourth and fifth table slots differ only in class.
constexpr char alliedPacificHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 10120.45 10497.78 355.64 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 10934.16 11210.39 360.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 11299.66 10558.34 595.81 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 11035.80 10091.95 286.04 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 11262.21 11791.35 263.11 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 10420.41 11135.51 593.76 0.0\n";
// Four lights, ids 298 to 301. The Allied table below passes {} in the sixth slot, where the Axis
// table passes its sirens. So the Allied base gets a value-initialized, empty siren entry, and
// anything reading that slot has to handle it being empty.
constexpr char alliedPacificSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 11060.46 10112.72 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 11236.00 11779.76 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 10402.11 11169.44 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 11269.63 10592.85 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedPacificLines{
    alliedPacificPlanes,
    alliedPacificNationTrucks,
    alliedPacificOtherTrucks,
    alliedPacificLightGuns,
    alliedPacificHeavyGuns,
    {},
    alliedPacificSearchLights,
};
// clang-format on

}  // namespace

// Hands out the Axis table by const reference. The table and every array it points into are
// constexpr objects in an unnamed namespace. They therefore have static storage, so the reference
// stays valid for the whole run. They also have internal linkage, so this function and its Allied
// counterpart are the only names other files can use to reach the data.
const AirbaseLines& AxisPacificBaseLines() {
    return axisPacificLines;
}

// Works like the Axis accessor above, but for the Allied table. Returning a const reference to a
// constexpr object means no copy is made and callers can only read the lines.
const AirbaseLines& AlliedPacificBaseLines() {
    return alliedPacificLines;
}

}  // namespace sortiva
