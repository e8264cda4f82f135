// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Burma: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Axis plane slots are stored as groups in the order A, C, B. Inside each group the identifiers
// are consecutive: A runs 100–110, C 22–31 and B 10–21, giving 11, 10 and 12 entries. Each entry
// splits its line into two parts: a prefix that stops right after "Plane$", and a suffix with the
// remaining fields. So no class name follows "$" here, unlike the other tables. Within a group the
// numbers step evenly: in group A the second field grows by 39.12 per entry (18397.95 to 18437.07)
// while the third falls by about 0.61.
constexpr StaticPlaneLine axisBurmaPlanes[] = {
    {PlaneGroup::A, "  100_Static vehicles.planes.Plane$", " 2 18397.95  68062.9 449.1 0 "},
    {PlaneGroup::A, "  101_Static vehicles.planes.Plane$", " 2 18437.07  68062.29 449.1 0 "},
    {PlaneGroup::A, "  102_Static vehicles.planes.Plane$", " 2 18476.19  68061.67 449.1 0 "},
    {PlaneGroup::A, "  103_Static vehicles.planes.Plane$", " 2 18515.32  68061.06 449.1 0 "},
    {PlaneGroup::A, "  104_Static vehicles.planes.Plane$", " 2 18554.44  68060.44 449.1 0 "},
    {PlaneGroup::A, "  105_Static vehicles.planes.Plane$", " 2 18593.56  68059.83 449.1 0 "},
    {PlaneGroup::A, "  106_Static vehicles.planes.Plane$", " 2 18632.68  68059.21 449.1 0 "},
    {PlaneGroup::A, "  107_Static vehicles.planes.Plane$", " 2 18671.81  68058.6 449.1 0 "},
    {PlaneGroup::A, "  108_Static vehicles.planes.Plane$", " 2 18710.93  68057.98 449.1 0 "},
    {PlaneGroup::A, "  109_Static vehicles.planes.Plane$", " 2 18750.05  68057.37 449.1 0 "},
    {PlaneGroup::A, "  110_Static vehicles.planes.Plane$", " 2 18789.17  68056.75 449.1 0 "},
    {PlaneGroup::C, "  22_Static vehicles.planes.Plane$", " 2 18178.21  68699.98 195 0 "},
    {PlaneGroup::C, "  23_Static vehicles.planes.Plane$", " 2 18167.39  68740.38 195 0 "},
    {PlaneGroup::C, "  24_Static vehicles.planes.Plane$", " 2 18156.56  68780.77 195 0 "},
    {PlaneGroup::C, "  25_Static vehicles.planes.Plane$", " 2 18145.74  68821.17 195 0 "},
    {PlaneGroup::C, "  26_Static vehicles.planes.Plane$", " 2 18134.92  68861.56 195 0 "},
    {PlaneGroup::C, "  27_Static vehicles.planes.Plane$", " 2 18124.09  68901.96 195 0 "},
    {PlaneGroup::C, "  28_Static vehicles.planes.Plane$", " 2 18113.27  68942.35 195 0 "},
    {PlaneGroup::C, "  29_Static vehicles.planes.Plane$", " 2 18102.44  68982.75 195 0 "},
    {PlaneGroup::C, "  30_Static vehicles.planes.Plane$", " 2 18091.62  69023.14 195 0 "},
    {PlaneGroup::C, "  31_Static vehicles.planes.Plane$", " 2 18080.8  69063.53 195 0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 17742.81  69236.51 690 0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 17722.33  69201.05 690 0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 17701.86  69165.59 690 0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 17681.39  69130.13 690 0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 17660.92  69094.67 690 0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 17640.45  69059.22 690 0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 17619.97  69023.76 690 0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 17599.5  68988.3 690 0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 17579.03  68952.84 690 0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 17558.56  68917.38 690 0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 17538.09  68881.93 690 0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 17517.62  68846.47 690 0 "},
};
// Adjacent string literals join into one null-terminated char array whose lines each end in "\n".
// Entries 33–50 form three clusters of six, each sharing its fourth numeric field (393.88, 476.05,
// 467.28). Within the first cluster each entry moves by +5.22 and about −7.77 in the two fields
// before that. This block stays line-for-line parallel with axisBurmaOtherTrucks: same
// identifiers, same order and same numbers, with only the class after "$" differing.
constexpr char axisBurmaNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 17601.94  67866.65  393.88 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 17607.16  67858.88  393.88 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 17612.39  67851.1  393.88 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 17617.61  67843.32  393.88 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 17622.83  67835.55  393.88 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 17628.05  67827.77  393.88 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 17945.79  68629.99  476.05 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 17935.87  68625.14  476.05 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 17925.94  68620.29  476.05 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 17916.02  68615.44  476.05 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 17906.09  68610.59  476.05 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 17896.17  68605.74  476.05 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 17953.26  67829.32  467.28 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 17964.21  67832.72  467.28 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 17975.17  67836.13  467.28 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 17986.12  67839.54  467.28 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 17997.07  67842.94  467.28 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 18008.02  67846.35  467.28 0.0\n";
// Gives different classes for the same eighteen slots as axisBurmaNationTrucks. The pairing is
// medic to medic, ZIS5_PC to plain OpelBlitz6700A, fuel to fuel and radio to radio. Changing a
// position here without the matching line there leaves the two blocks placing the same identifier
// at different spots.
constexpr char axisBurmaOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 17601.94  67866.65  393.88 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 17607.16  67858.88  393.88 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 17612.39  67851.1  393.88 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 17617.61  67843.32  393.88 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 17622.83  67835.55  393.88 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 17628.05  67827.77  393.88 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 17945.79  68629.99  476.05 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 17935.87  68625.14  476.05 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 17925.94  68620.29  476.05 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 17916.02  68615.44  476.05 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 17906.09  68610.59  476.05 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 17896.17  68605.74  476.05 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 17953.26  67829.32  467.28 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 17964.21  67832.72  467.28 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 17975.17  67836.13  467.28 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 17986.12  67839.54  467.28 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 17997.07  67842.94  467.28 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 18008.02  67846.35  467.28 0.0\n";
// Six anti-aircraft positions with identifiers 51–56. They are scattered rather than stepped, and
// each has its own value in the fourth numeric field. axisBurmaHeavyGuns reuses these identifiers
// and numbers exactly, so the light and heavy blocks describe the same six positions with a
// different class.
constexpr char axisBurmaLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 17019.09  69088.28  567.9 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 18843.22  69113.39  228.49 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 17506.94  67413.75  400.48 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 18383.63  69333.89  234.54 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 18586.02  68846.18  305.53 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 17204.98  67974.68  377.6 0.0\n";
// Holds the same six lines as axisBurmaLightGuns except for the class after "$". Any change to a
// position's numbers has to be made in both blocks, or the two lists stop agreeing.
constexpr char axisBurmaHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 17019.09  69088.28  567.9 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 18843.22  69113.39  228.49 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 17506.94  67413.75  400.48 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 18383.63  69333.89  234.54 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 18586.02  68846.18  305.53 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 17204.98  67974.68  377.6 0.0\n";
// Holds only two lines. As in every block here, each line ends in "\n", including the last, so the
// block holds exactly two newline-terminated entries.
constexpr char axisBurmaSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 17143.41  69006.35  480 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 49042.95  27342.92  390 0.0\n";
// Four searchlights with identifiers 58–61, all of one class. This is the last block handed to
// axisBurmaLines below. That aggregate initialiser matches arguments to the members of
// AirbaseLines purely by position, so the argument order has to follow the member order: planes,
// then the two truck blocks, the two gun blocks, sirens and searchlights.
constexpr char axisBurmaSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 17557.28  68735.06  328.38 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 17223.61  69046.22  371.52 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 18517.44  67550.9  513.7 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 17116.53  68396.28  588.89 0.0\n";
// clang-format off
constexpr AirbaseLines axisBurmaLines{
    axisBurmaPlanes,
    axisBurmaNationTrucks,
    axisBurmaOtherTrucks,
    axisBurmaLightGuns,
    axisBurmaHeavyGuns,
    axisBurmaSirens,
    axisBurmaSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedBurmaPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 48326.52  28562.27  330 0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 48346.03  28596.06  330 0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 48365.53  28629.84  330 0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 48385.04  28663.63  330 0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 48404.55  28697.41  330 0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 48424.05  28731.2  330 0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 48443.56  28764.99  330 0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 48463.07  28798.77  330 0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 48482.57  28832.56  330 0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 48502.08  28866.35  330 0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 48521.58  28900.13  330 0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 48877.79  28882.1  630 0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 48914.84  28882.1  630 0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 48951.89  28882.1  630 0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 48988.94  28882.1  630 0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 49025.99  28882.1  630 0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 49063.04  28882.1  630 0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 49100.09  28882.1  630 0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 49137.14  28882.1  630 0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 49174.19  28882.1  630 0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 49211.24  28882.1  630 0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 48847.11  27752.02  416.41 0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 48817.84  27771.46  416.41 0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 48788.57  27790.9  416.41 0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 48759.3  27810.34  416.41 0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 48730.03  27829.78  416.41 0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 48700.76  27849.22  416.41 0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 48671.49  27868.66  416.41 0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 48642.22  27888.1  416.41 0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 48612.95  27907.54  416.41 0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 48583.68  27926.98  416.41 0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 48554.41  27946.42  416.41 0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 48525.14  27965.86  416.41 0 "},
};
// Allied counterpart of the nation truck block, with identifiers 252–269 in the listed order. 255,
// 254 and 256 come last and out of numeric order, and alliedBurmaOtherTrucks repeats that exact
// order and every number, so the two blocks must be edited together. The trucks fall into clusters
// sharing the fourth numeric field: 435 for 252–257, 449.84 for 258–263 and 388.59 for 264–269.
// Along the 258–263 cluster the second field drops by 11.96 per entry while the third barely
// changes.
constexpr char alliedBurmaNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 48433.7 28155.38  435 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 48423.66 28158.07  435 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 48383.52 28168.83  435 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 48625.71 27775.66  449.84 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 48613.75 27775.7  449.84 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 48601.79 27775.73  449.84 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 48589.83 27775.76  449.84 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 48577.87 27775.8  449.84 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 48565.91 27775.83  449.84 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 49020.27 27429.36  388.59 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 49025.93 27418.97  388.59 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 49031.59 27408.58  388.59 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 49037.26 27398.19  388.59 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 49042.92 27387.8  388.59 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 49048.58 27377.41  388.59 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 48403.59 28163.45  435 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 48413.63 28160.76  435 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 48393.56 28166.14  435 0.0\n";
// Gives alternative classes for the same slots. ZIS6_fuel appears in both blocks for 260–264, so
// those five lines are identical in the two tables. The rest map StudebeckerTruck to DiamondT_US,
// ZIS5_medic to Chevrolet_medic_US, GAZ67t to WillisMBt_US and ZIS5_PC to Chevrolet_flatbed_US.
constexpr char alliedBurmaOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 48433.7 28155.38  435 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 48423.66 28158.07  435 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 48383.52 28168.83  435 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 48625.71 27775.66  449.84 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 48613.75 27775.7  449.84 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 48601.79 27775.73  449.84 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 48589.83 27775.76  449.84 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 48577.87 27775.8  449.84 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 48565.91 27775.83  449.84 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 49020.27 27429.36  388.59 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 49025.93 27418.97  388.59 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 49031.59 27408.58  388.59 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 49037.26 27398.19  388.59 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 49042.92 27387.8  388.59 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 49048.58 27377.41  388.59 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 48403.59 28163.45  435 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 48413.63 28160.76  435 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 48393.56 28166.14  435 0.0\n";
// Six allied anti-aircraft positions with identifiers 281–286. They pair one-to-one with
// alliedBurmaHeavyGuns, which repeats every number and swaps only the class after "$".
constexpr char alliedBurmaLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 48287.38  29173.39  390 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 49470.62  28287.75  442.47 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 49442.79  27312.31  624.08 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 48418.7  27873.17  353.56 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 48475.33  27417.73  514.22 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 48677.67  27708.02  346.98 0.0\n";
// Runs line for line in parallel with alliedBurmaLightGuns. When a position moves, update both
// blocks so the light and heavy choices still sit at the same spot.
constexpr char alliedBurmaHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 48287.38  29173.39  390 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 49470.62  28287.75  442.47 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 49442.79  27312.31  624.08 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 48418.7  27873.17  353.56 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 48475.33  27417.73  514.22 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 48677.67  27708.02  346.98 0.0\n";
// Four allied searchlights with identifiers 298–301. The allied table below passes {} in the
// sirens position, so no siren block is supplied for this side. The other six positions mirror the
// axis table's layout, which keeps the two tables interchangeable for code that walks the members.
constexpr char alliedBurmaSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 48647.65  27373.49  390 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 49217.14  27916.51  511.18 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 48840.54  28131.7  563.08 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 48752.51  29040.37  564.49 0.0\n";
// clang-format off
constexpr AirbaseLines alliedBurmaLines{
    alliedBurmaPlanes,
    alliedBurmaNationTrucks,
    alliedBurmaOtherTrucks,
    alliedBurmaLightGuns,
    alliedBurmaHeavyGuns,
    {},
    alliedBurmaSearchLights,
};
// clang-format on

}  // namespace

// Returns a reference to axisBurmaLines, a constexpr object with static storage duration in an
// unnamed namespace. The reference therefore stays valid for the whole program, and every call
// yields the same object. Code outside this file can reach the axis tables only through this
// function, since the tables themselves have internal linkage.
const AirbaseLines& AxisBurmaBaseLines() {
    return axisBurmaLines;
}

// Same pattern for the allied side: the reference points at alliedBurmaLines, which lives for the
// whole program. Repeated calls return the same object, and that object's siren member is the {}
// passed above.
const AirbaseLines& AlliedBurmaBaseLines() {
    return alliedBurmaLines;
}

}  // namespace sortiva
