// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Online Concentric Islands: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

// Axis planes listed in group order C, B, A, so code that walks this array by index meets C first,
// whereas the Channel - kt table starts with A. C uses ids 100–110, B uses 10–21 and A uses 22–31.
// Each group is a straight row with a fixed step. C moves about +28.33 in x and −21.57 in y per
// plane (38124.04 26858.60 to 38152.37 26837.03). B steps about −32.22 and −17.09, and A steps
// about +20.45 and +33.12. The per-group third values are 592.71, 657.94 and 328.32.
constexpr StaticPlaneLine axisConcentricIslandsPlanes[] = {
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 38124.04 26858.60 592.71 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 38152.37 26837.03 592.71 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 38180.70 26815.45 592.71 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 38209.03 26793.88 592.71 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 38237.36 26772.31 592.71 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 38265.68 26750.73 592.71 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 38294.01 26729.16 592.71 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 38322.34 26707.59 592.71 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 38350.67 26686.01 592.71 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 38379.00 26664.44 592.71 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 38407.33 26642.87 592.71 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 39122.97 26934.40 657.94 0.0 "},
    {PlaneGroup::B, "  11_Static vehicles.planes.Plane$", " 2 39090.75 26917.31 657.94 0.0 "},
    {PlaneGroup::B, "  12_Static vehicles.planes.Plane$", " 2 39058.52 26900.22 657.94 0.0 "},
    {PlaneGroup::B, "  13_Static vehicles.planes.Plane$", " 2 39026.30 26883.13 657.94 0.0 "},
    {PlaneGroup::B, "  14_Static vehicles.planes.Plane$", " 2 38994.08 26866.04 657.94 0.0 "},
    {PlaneGroup::B, "  15_Static vehicles.planes.Plane$", " 2 38961.86 26848.95 657.94 0.0 "},
    {PlaneGroup::B, "  16_Static vehicles.planes.Plane$", " 2 38929.63 26831.86 657.94 0.0 "},
    {PlaneGroup::B, "  17_Static vehicles.planes.Plane$", " 2 38897.41 26814.77 657.94 0.0 "},
    {PlaneGroup::B, "  18_Static vehicles.planes.Plane$", " 2 38865.19 26797.68 657.94 0.0 "},
    {PlaneGroup::B, "  19_Static vehicles.planes.Plane$", " 2 38832.97 26780.59 657.94 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 38800.74 26763.50 657.94 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 38768.52 26746.41 657.94 0.0 "},
    {PlaneGroup::A, "  22_Static vehicles.planes.Plane$", " 2 38535.66 26602.76 328.32 0.0 "},
    {PlaneGroup::A, "  23_Static vehicles.planes.Plane$", " 2 38556.11 26635.88 328.32 0.0 "},
    {PlaneGroup::A, "  24_Static vehicles.planes.Plane$", " 2 38576.55 26669.00 328.32 0.0 "},
    {PlaneGroup::A, "  25_Static vehicles.planes.Plane$", " 2 38596.99 26702.13 328.32 0.0 "},
    {PlaneGroup::A, "  26_Static vehicles.planes.Plane$", " 2 38617.43 26735.25 328.32 0.0 "},
    {PlaneGroup::A, "  27_Static vehicles.planes.Plane$", " 2 38637.87 26768.37 328.32 0.0 "},
    {PlaneGroup::A, "  28_Static vehicles.planes.Plane$", " 2 38658.31 26801.50 328.32 0.0 "},
    {PlaneGroup::A, "  29_Static vehicles.planes.Plane$", " 2 38678.75 26834.62 328.32 0.0 "},
    {PlaneGroup::A, "  30_Static vehicles.planes.Plane$", " 2 38699.20 26867.74 328.32 0.0 "},
    {PlaneGroup::A, "  31_Static vehicles.planes.Plane$", " 2 38719.64 26900.87 328.32 0.0 "},
};
// Axis trucks, ids 33–50, laid out as three rows. Ids 33–38 share 652.76 and step +8.67 in x and
// +3.64 in y (38464.45 to 38473.12). Ids 39–44 share 610.01 and step about +9.77 and −3.55. Ids
// 45–50 share 202.08 and step about −4.26 and +10.51. Moving one row means shifting all six of its
// lines together by the same offset.
constexpr char axisConcentricIslandsNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 38464.45 26862.92 652.76 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 38473.12 26866.56 652.76 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 38481.79 26870.20 652.76 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 38490.46 26873.83 652.76 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 38499.12 26877.47 652.76 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 38507.79 26881.11 652.76 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 38866.29 26591.03 610.01 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 38876.06 26587.48 610.01 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 38885.83 26583.93 610.01 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 38895.59 26580.38 610.01 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 38905.36 26576.82 610.01 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 38915.13 26573.27 610.01 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 39416.37 26510.98 202.08 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 39412.10 26521.49 202.08 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 39407.84 26531.99 202.08 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 39403.58 26542.50 202.08 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 39399.32 26553.01 202.08 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 39395.05 26563.52 202.08 0.0\n";
// Second Axis truck set. Unlike Channel - kt, each id here keeps exactly the coordinates it has in
// the nation table; only the class changes. The role suffix also carries over id by id: medic ids
// 33–36 stay medic, fuel ids 43–49 stay fuel, radio id 50 stays radio, and the command ids 37–42
// become the plain class. An edit to one truck spot therefore maps to the same id in both tables.
constexpr char axisConcentricIslandsOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 38464.45 26862.92 652.76 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 38473.12 26866.56 652.76 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 38481.79 26870.20 652.76 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 38490.46 26873.83 652.76 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 38499.12 26877.47 652.76 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 38507.79 26881.11 652.76 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 38866.29 26591.03 610.01 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 38876.06 26587.48 610.01 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 38885.83 26583.93 610.01 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 38895.59 26580.38 610.01 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 38905.36 26576.82 610.01 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 38915.13 26573.27 610.01 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 39416.37 26510.98 202.08 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 39412.10 26521.49 202.08 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 39407.84 26531.99 202.08 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 39403.58 26542.50 202.08 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 39399.32 26553.01 202.08 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 39395.05 26563.52 202.08 0.0\n";
// Six Axis light guns, ids 51–56. Unlike Channel - kt, the third value differs per gun, from
// 290.57 to 496.69. The heavy table copies each id and all four numbers, so the two tables must be
// edited together.
constexpr char axisConcentricIslandsLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 37952.04 26549.33 310.16 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 39588.65 26143.53 290.57 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 38971.12 26011.55 377.27 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 39455.00 26969.32 481.92 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 38957.34 26235.53 466.32 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 39409.43 26658.36 496.69 0.0\n";
// Heavy counterpart of the Axis light guns, identical apart from the class. Lines from both tables
// would carry ids 51 to 56 twice.
constexpr char axisConcentricIslandsHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 37952.04 26549.33 310.16 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 39588.65 26143.53 290.57 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 38971.12 26011.55 377.27 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 39455.00 26969.32 481.92 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 38957.34 26235.53 466.32 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 39409.43 26658.36 496.69 0.0\n";
// Sirens for both sides are again kept in the Axis table, because the Allied siren slot is `{}`.
// Here id 57 carries side 2 at 39132.97 26732.68, inside the Axis plane area, and id 320 carries
// side 1 at 12432.30 25936.86, near the Allied rows. In Channel - kt the sides are the other way
// round, so the same siren id does not mean the same side on both maps.
constexpr char axisConcentricIslandsSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 39132.97 26732.68 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 12432.30 25936.86 360.00 0.0\n";
// Four Axis searchlights, ids 58–61, following siren id 57 and preceding the guns' neighbours in
// id order. Their coordinates stand apart from the gun table, so moving a gun does not move any
// light.
constexpr char axisConcentricIslandsSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 38065.08 26313.87 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 39377.41 26486.19 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 38126.27 26620.52 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 39241.99 26638.78 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisConcentricIslandsLines{
    axisConcentricIslandsPlanes,
    axisConcentricIslandsNationTrucks,
    axisConcentricIslandsOtherTrucks,
    axisConcentricIslandsLightGuns,
    axisConcentricIslandsHeavyGuns,
    axisConcentricIslandsSirens,
    axisConcentricIslandsSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedConcentricIslandsPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 12515.61 26459.86 331.16 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 12497.19 26426.40 331.16 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 12478.76 26392.95 331.16 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 12460.34 26359.49 331.16 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 12441.92 26326.03 331.16 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 12423.50 26292.58 331.16 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 12405.07 26259.12 331.16 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 12386.65 26225.67 331.16 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 12368.23 26192.21 331.16 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 12349.81 26158.76 331.16 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 12331.38 26125.30 331.16 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 11668.94 26121.28 570.14 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 11647.93 26157.46 570.14 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 11626.92 26193.65 570.14 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 11605.91 26229.84 570.14 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 11584.89 26266.02 570.14 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 11563.88 26302.21 570.14 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 11542.87 26338.40 570.14 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 11521.86 26374.58 570.14 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 11500.85 26410.77 570.14 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 11479.84 26446.95 570.14 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 11458.83 26483.14 570.14 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 11437.82 26519.33 570.14 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 11508.53 26522.91 216.76 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 11531.16 26492.61 216.76 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 11553.79 26462.31 216.76 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 11576.43 26432.01 216.76 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 11599.06 26401.71 216.76 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 11621.70 26371.41 216.76 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 11644.33 26341.11 216.76 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 11666.96 26310.81 216.76 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 11689.60 26280.51 216.76 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 11712.23 26250.21 216.76 0.0 "},
};
constexpr char alliedConcentricIslandsNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 12649.07 26558.41 309.11 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 12641.78 26552.49 309.11 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 12612.64 26528.80 309.11 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 12605.35 26522.87 309.11 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 11195.89 26286.51 287.89 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11205.42 26289.59 287.89 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11214.95 26292.66 287.89 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11224.48 26295.74 287.89 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11234.01 26298.82 287.89 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11243.54 26301.89 287.89 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 11079.37 26386.69 541.32 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 11079.60 26376.98 541.32 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 11079.82 26367.26 541.32 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 11080.05 26357.54 541.32 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 11080.27 26347.83 541.32 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11080.49 26338.11 541.32 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 12627.21 26540.64 309.11 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 12634.50 26546.57 309.11 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 12619.92 26534.72 309.11 0.0\n";
// Second Allied truck set. It has the same ids and the same out-of-order tail as the nation table,
// and each id keeps the same coordinates. Ids 260–264 and 270 carry the identical class string in
// both tables, so for those six spots the two sets produce the same line.
constexpr char alliedConcentricIslandsOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 12649.07 26558.41 309.11 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 12641.78 26552.49 309.11 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 12612.64 26528.80 309.11 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 12605.35 26522.87 309.11 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 11195.89 26286.51 287.89 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11205.42 26289.59 287.89 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11214.95 26292.66 287.89 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11224.48 26295.74 287.89 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11234.01 26298.82 287.89 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11243.54 26301.89 287.89 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 11079.37 26386.69 541.32 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 11079.60 26376.98 541.32 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 11079.82 26367.26 541.32 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 11080.05 26357.54 541.32 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 11080.27 26347.83 541.32 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 11080.49 26338.11 541.32 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 12627.21 26540.64 309.11 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 12634.50 26546.57 309.11 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 12619.92 26534.72 309.11 0.0\n";
// Allied light guns, ids 281–286, with third values from 241.43 to 685.51. The heavy table repeats
// these numbers exactly, so a change to one gun line has to be made in both tables.
constexpr char alliedConcentricIslandsLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 10894.45 26198.96 544.97 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 12990.84 26565.77 495.01 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 11922.28 26086.54 305.94 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 11657.12 26687.48 294.08 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 12277.89 26128.97 241.43 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 11780.60 26633.57 685.51 0.0\n";
// Heavy counterpart of the Allied light guns, differing only in the class. Lines from both tables
// together would repeat ids 281 to 286.
constexpr char alliedConcentricIslandsHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 10894.45 26198.96 544.97 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 12990.84 26565.77 495.01 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 11922.28 26086.54 305.94 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 11657.12 26687.48 294.08 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 12277.89 26128.97 241.43 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 11780.60 26633.57 685.51 0.0\n";
// Allied searchlights, ids 298–301, each near one gun. For example, id 298 at 12966.71 26536.06 is
// 24.13 in x and 29.71 in y from gun 282, and id 301 is about 52 in y from gun 283. Because the
// lights have their own coordinates, moving a gun leaves its light behind.
constexpr char alliedConcentricIslandsSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 12966.71 26536.06 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 11661.02 26645.59 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 12267.30 26097.56 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 11911.05 26138.21 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedConcentricIslandsLines{
    alliedConcentricIslandsPlanes,
    alliedConcentricIslandsNationTrucks,
    alliedConcentricIslandsOtherTrucks,
    alliedConcentricIslandsLightGuns,
    alliedConcentricIslandsHeavyGuns,
    {},
    alliedConcentricIslandsSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis table by reference. The object has static storage in an unnamed namespace and
// is constant-initialized, so the reference stays valid for the whole program and is already
// filled even during other files' static initialization.
const AirbaseLines& AxisConcentricIslandsBaseLines() {
    return axisConcentricIslandsLines;
}

// Returns the Allied table under the same rules. Its siren member was built from `{}` and so holds
// only that type's value-initialized state; the sirens for this map come from the Axis table.
const AirbaseLines& AlliedConcentricIslandsBaseLines() {
    return alliedConcentricIslandsLines;
}

}  // namespace sortiva
