// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Berlin: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

// Each entry pairs a PlaneGroup with a prefix that stops right after "Plane$" and a tail that
// opens and closes with a space, holding side number 2 and four more numbers. Groups take
// consecutive ids: A 10–19, B 20–31, C 100–110. Inside a group the fourth number is shared and the
// next two step evenly. In group A, for example, each id adds 31.44 and 25.33: id 10 is at
// 65613.78 72672.48 and id 11 at 65645.22 72697.81.
constexpr StaticPlaneLine axisBerlinPlanes[] = {
    {PlaneGroup::A, "  10_Static vehicles.planes.Plane$", " 2 65613.78 72672.48 308.86 0.0 "},
    {PlaneGroup::A, "  11_Static vehicles.planes.Plane$", " 2 65645.22 72697.81 308.86 0.0 "},
    {PlaneGroup::A, "  12_Static vehicles.planes.Plane$", " 2 65676.66 72723.15 308.86 0.0 "},
    {PlaneGroup::A, "  13_Static vehicles.planes.Plane$", " 2 65708.10 72748.48 308.86 0.0 "},
    {PlaneGroup::A, "  14_Static vehicles.planes.Plane$", " 2 65739.54 72773.81 308.86 0.0 "},
    {PlaneGroup::A, "  15_Static vehicles.planes.Plane$", " 2 65770.98 72799.15 308.86 0.0 "},
    {PlaneGroup::A, "  16_Static vehicles.planes.Plane$", " 2 65802.42 72824.48 308.86 0.0 "},
    {PlaneGroup::A, "  17_Static vehicles.planes.Plane$", " 2 65833.86 72849.81 308.86 0.0 "},
    {PlaneGroup::A, "  18_Static vehicles.planes.Plane$", " 2 65865.30 72875.15 308.86 0.0 "},
    {PlaneGroup::A, "  19_Static vehicles.planes.Plane$", " 2 65896.74 72900.48 308.86 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 65472.70 72656.20 425.54 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 65440.67 72670.77 425.54 0.0 "},
    {PlaneGroup::B, "  22_Static vehicles.planes.Plane$", " 2 65408.64 72685.34 425.54 0.0 "},
    {PlaneGroup::B, "  23_Static vehicles.planes.Plane$", " 2 65376.61 72699.91 425.54 0.0 "},
    {PlaneGroup::B, "  24_Static vehicles.planes.Plane$", " 2 65344.58 72714.48 425.54 0.0 "},
    {PlaneGroup::B, "  25_Static vehicles.planes.Plane$", " 2 65312.55 72729.05 425.54 0.0 "},
    {PlaneGroup::B, "  26_Static vehicles.planes.Plane$", " 2 65280.52 72743.62 425.54 0.0 "},
    {PlaneGroup::B, "  27_Static vehicles.planes.Plane$", " 2 65248.49 72758.19 425.54 0.0 "},
    {PlaneGroup::B, "  28_Static vehicles.planes.Plane$", " 2 65216.46 72772.76 425.54 0.0 "},
    {PlaneGroup::B, "  29_Static vehicles.planes.Plane$", " 2 65184.43 72787.33 425.54 0.0 "},
    {PlaneGroup::B, "  30_Static vehicles.planes.Plane$", " 2 65152.40 72801.90 425.54 0.0 "},
    {PlaneGroup::B, "  31_Static vehicles.planes.Plane$", " 2 65120.37 72816.47 425.54 0.0 "},
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 66186.41 72532.25 201.14 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 66171.80 72570.05 201.14 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 66157.18 72607.84 201.14 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 66142.57 72645.64 201.14 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 66127.95 72683.44 201.14 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 66113.34 72721.23 201.14 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 66098.73 72759.03 201.14 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 66084.11 72796.82 201.14 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 66069.50 72834.62 201.14 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 66054.88 72872.42 201.14 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 66040.27 72910.21 201.14 0.0 "},
};
// Adjacent string literals join into one char array, so the block is a single string of
// newline-terminated lines with one trailing NUL, which sizeof counts. Each line is id_Static, a
// class path, side number 2, then four numbers. Ids run 33–50 with no gaps. Lines at one spot
// share the fourth number: 33–38 all use 332.15 and step by −5.56 and −10.52 per id, 39–44 use
// 477.80 and 45–50 use 709.73.
constexpr char axisBerlinNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_PC 2 66579.27 73028.87 332.15 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_PC 2 66573.71 73018.35 332.15 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_PC 2 66568.15 73007.82 332.15 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_PC 2 66562.59 72997.30 332.15 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 66557.03 72986.77 332.15 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 66551.47 72976.24 332.15 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_medic 2 66709.12 72616.03 477.80 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_medic 2 66719.15 72621.31 477.80 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_medic 2 66729.17 72626.60 477.80 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_medic 2 66739.19 72631.88 477.80 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 66749.21 72637.16 477.80 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 66759.23 72642.45 477.80 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 66840.78 72880.57 709.73 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 66842.56 72890.38 709.73 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 66844.34 72900.20 709.73 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 66846.12 72910.01 709.73 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 66847.90 72919.82 709.73 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 66849.67 72929.64 709.73 0.0\n";
// Matches axisBerlinNationTrucks line for line: same ids 33–50, same order, same trailing numbers.
// Only the class name after "Stationary$" differs. For id 33 it is ZIS5_PC there and
// OpelBlitz6700A here; for id 43 it is ZIS6_fuel there and OpelBlitz6700A_fuel here. Both variants
// therefore describe one set of spots, and a position changed in one array has to be changed in
// the other to keep them matched.
constexpr char axisBerlinOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 66579.27 73028.87 332.15 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 66573.71 73018.35 332.15 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 66568.15 73007.82 332.15 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 66562.59 72997.30 332.15 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 66557.03 72986.77 332.15 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 66551.47 72976.24 332.15 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 66709.12 72616.03 477.80 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 66719.15 72621.31 477.80 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 66729.17 72626.60 477.80 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 66739.19 72631.88 477.80 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 66749.21 72637.16 477.80 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 66759.23 72642.45 477.80 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 66840.78 72880.57 709.73 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 66842.56 72890.38 709.73 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 66844.34 72900.20 709.73 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 66846.12 72910.01 709.73 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 66847.90 72919.82 709.73 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 66849.67 72929.64 709.73 0.0\n";
// Six lines, ids 51–56, each with side number 2. Unlike the plane and truck rows, these sit at
// scattered points, each with its own fourth number (461.14, 398.28 and so on).
// axisBerlinHeavyGuns repeats every id and number with Flak18_88mm in place of Flak30_20mm. Both
// names are eleven characters long, so the two arrays also have the same size.
constexpr char axisBerlinLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 65061.90 72528.45 461.14 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 66896.03 72927.88 398.28 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 65224.59 72478.23 668.81 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 65873.84 73117.64 309.58 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 65498.79 72625.72 517.74 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 65574.88 72992.46 503.71 0.0\n";
// Same ids and trailing numbers as axisBerlinLightGuns; only the class name after "Artillery$"
// differs. Id 53, for example, sits at 65224.59 72478.23 with 668.81 in both. In axisBerlinLines
// this array fills the fifth slot, right after the light guns in the fourth, just as the two truck
// variants fill the second and third.
constexpr char axisBerlinHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 65061.90 72528.45 461.14 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 66896.03 72927.88 398.28 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 65224.59 72478.23 668.81 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 65873.84 73117.64 309.58 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 65498.79 72625.72 517.74 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 65574.88 72992.46 503.71 0.0\n";
// Siren lines use vehicles.stationary.Siren$SirenCity with 360.00 as the fourth number, and id 57
// follows the guns' 51–56. This string fills the sixth slot of axisBerlinLines. The Allied table
// passes {} there, so that member is set in one Berlin table and value-initialised in the other.
constexpr char axisBerlinSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 65237.91 73081.04 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 29559.16 3734.45 360.00 0.0\n";
// Four searchlights, ids 58–61, each with side number 2 and 360.00 as the fourth number,
// continuing the run that the trucks start at 33. Unlike the trucks and guns, this list has no
// second variant. It fills the seventh and last slot of axisBerlinLines.
constexpr char axisBerlinSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 65815.12 72562.59 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 66176.84 72707.85 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 66509.01 72793.80 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 65184.37 72589.58 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisBerlinLines{
    axisBerlinPlanes,
    axisBerlinNationTrucks,
    axisBerlinOtherTrucks,
    axisBerlinLightGuns,
    axisBerlinHeavyGuns,
    axisBerlinSirens,
    axisBerlinSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedBerlinPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 28739.91 4041.03 229.06 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 28770.78 4014.25 229.06 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 28801.65 3987.47 229.06 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 28832.52 3960.69 229.06 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 28863.39 3933.92 229.06 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 28894.26 3907.14 229.06 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 28925.13 3880.36 229.06 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 28956.01 3853.58 229.06 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 28986.88 3826.80 229.06 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 29017.75 3800.02 229.06 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 29048.62 3773.24 229.06 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 29389.19 4101.34 701.28 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 29377.65 4067.30 701.28 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 29366.12 4033.26 701.28 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 29354.59 3999.23 701.28 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 29343.05 3965.19 701.28 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 29331.52 3931.15 701.28 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 29319.98 3897.11 701.28 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 29308.45 3863.08 701.28 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 29296.91 3829.04 701.28 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 29285.38 3795.00 701.28 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 29273.85 3760.96 701.28 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 29262.31 3726.93 701.28 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 28806.18 4308.14 483.14 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 28776.97 4289.07 483.14 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 28747.76 4270.00 483.14 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 28718.56 4250.94 483.14 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 28689.35 4231.87 483.14 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 28660.14 4212.80 483.14 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 28630.94 4193.73 483.14 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 28601.73 4174.66 483.14 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 28572.52 4155.59 483.14 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 28543.32 4136.52 483.14 0.0 "},
};
constexpr char alliedBerlinNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 28924.92 4139.48 578.60 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 28932.22 4130.33 578.60 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 28939.53 4121.18 578.60 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 28946.84 4112.02 578.60 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 28954.14 4102.87 578.60 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 28961.45 4093.72 578.60 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 28968.76 4084.56 578.60 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 29766.70 4265.94 660.61 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 29757.70 4260.61 660.61 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 29748.70 4255.28 660.61 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 29739.69 4249.96 660.61 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 29730.69 4244.63 660.61 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 29721.69 4239.31 660.61 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 28804.06 3721.47 625.22 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 28793.85 3722.32 625.22 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 28783.63 3723.17 625.22 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 28773.42 3724.03 625.22 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 28763.20 3724.88 625.22 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 28752.99 3725.74 625.22 0.0\n";
// Same ids, order and trailing numbers as alliedBerlinNationTrucks, with the class name swapped
// where the two lists differ. StudebeckerTruck becomes DiamondT_US, ZIS5_PC becomes
// Chevrolet_flatbed_US, ZIS5_medic becomes Chevrolet_medic_US and GAZ67t becomes WillisMBt_US. The
// ZIS6_fuel lines, ids 260–264 and 270, are identical in both arrays, so those six lines read the
// same in either variant.
constexpr char alliedBerlinOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 28924.92 4139.48 578.60 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 28932.22 4130.33 578.60 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 28939.53 4121.18 578.60 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 28946.84 4112.02 578.60 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 28954.14 4102.87 578.60 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 28961.45 4093.72 578.60 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 28968.76 4084.56 578.60 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 29766.70 4265.94 660.61 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 29757.70 4260.61 660.61 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 29748.70 4255.28 660.61 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 29739.69 4249.96 660.61 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 29730.69 4244.63 660.61 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 29721.69 4239.31 660.61 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 28804.06 3721.47 625.22 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 28793.85 3722.32 625.22 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 28783.63 3723.17 625.22 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 28773.42 3724.03 625.22 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 28763.20 3724.88 625.22 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 28752.99 3725.74 625.22 0.0\n";
// Six Allied gun lines, ids 281–286, side number 1, each at its own point with its own fourth
// number. As on the Axis side, alliedBerlinHeavyGuns repeats these ids and numbers exactly, here
// with Zenit85mm_1939 in place of Zenit25mm_1940. Both names are fourteen characters long, so the
// two arrays have equal size.
constexpr char alliedBerlinLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 28478.36 4036.83 499.47 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 29924.38 4165.20 375.13 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 29189.20 3683.74 699.84 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 28623.88 4402.01 378.85 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 29548.74 3887.27 251.31 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 28824.82 4162.98 593.28 0.0\n";
// Mirror of alliedBerlinLightGuns, differing only in the class name after "Artillery$". Id 285,
// for example, sits at 29548.74 3887.27 with 251.31 in both. A position moved in one array has to
// move in the other, or the light and heavy variants stop describing the same spots.
constexpr char alliedBerlinHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 28478.36 4036.83 499.47 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 29924.38 4165.20 375.13 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 29189.20 3683.74 699.84 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 28623.88 4402.01 378.85 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 29548.74 3887.27 251.31 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 28824.82 4162.98 593.28 0.0\n";
// Four searchlights, ids 298–301, side number 1, with 360.00 as the fourth number, like the Axis
// lights. In alliedBerlinLines this list comes right after the {} in the sixth slot and fills the
// seventh and last one.
constexpr char alliedBerlinSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 29881.08 4187.19 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 29559.35 3918.74 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 29169.98 3724.77 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 28505.22 4082.77 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedBerlinLines{
    alliedBerlinPlanes,
    alliedBerlinNationTrucks,
    alliedBerlinOtherTrucks,
    alliedBerlinLightGuns,
    alliedBerlinHeavyGuns,
    {},
    alliedBerlinSearchLights,
};
// clang-format on

}  // namespace

// Returns a reference to the file-local Axis table rather than a copy. Because axisBerlinLines is
// a namespace-scope constexpr object, it is constant-initialised and has static storage duration.
// The reference is therefore valid for the whole run and may be taken even from other files'
// static initialisers without order concerns. The anonymous namespace gives the tables internal
// linkage, so same-named tables in other data files do not clash, and only these two accessors are
// visible outside.
const AirbaseLines& AxisBerlinBaseLines() {
    return axisBerlinLines;
}

// Returns a reference to the file-local Allied table, constant-initialised like the Axis one. Its
// plane list holds group A with ids 210–220, B with 221–232 and C with 233–242, each with side
// number 1 and evenly stepped positions. Its sixth member is {} instead of a siren string, so that
// slot is empty here while the Axis table fills it.
const AirbaseLines& AlliedBerlinBaseLines() {
    return alliedBerlinLines;
}

}  // namespace sortiva
