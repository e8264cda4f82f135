// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Kuban: the lines of the Axis and the Allied airbase table.
#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

constexpr StaticPlaneLine axisKubanPlanes[] = {
    {PlaneGroup::B, "  100_Static vehicles.planes.Plane$", " 2 10199.78 175145.29 519.55 0.0 "},
    {PlaneGroup::B, "  101_Static vehicles.planes.Plane$", " 2 10213.30 175181.55 519.55 0.0 "},
    {PlaneGroup::B, "  102_Static vehicles.planes.Plane$", " 2 10226.82 175217.80 519.55 0.0 "},
    {PlaneGroup::B, "  103_Static vehicles.planes.Plane$", " 2 10240.34 175254.06 519.55 0.0 "},
    {PlaneGroup::B, "  104_Static vehicles.planes.Plane$", " 2 10253.86 175290.32 519.55 0.0 "},
    {PlaneGroup::B, "  105_Static vehicles.planes.Plane$", " 2 10267.38 175326.58 519.55 0.0 "},
    {PlaneGroup::B, "  106_Static vehicles.planes.Plane$", " 2 10280.91 175362.84 519.55 0.0 "},
    {PlaneGroup::B, "  107_Static vehicles.planes.Plane$", " 2 10294.43 175399.10 519.55 0.0 "},
    {PlaneGroup::B, "  108_Static vehicles.planes.Plane$", " 2 10307.95 175435.35 519.55 0.0 "},
    {PlaneGroup::B, "  109_Static vehicles.planes.Plane$", " 2 10321.47 175471.61 519.55 0.0 "},
    {PlaneGroup::B, "  110_Static vehicles.planes.Plane$", " 2 10334.99 175507.87 519.55 0.0 "},
    {PlaneGroup::B, "  10_Static vehicles.planes.Plane$", " 2 10348.51 175544.13 519.55 0.0 "},
    {PlaneGroup::A, "  11_Static vehicles.planes.Plane$", " 2 11228.38 175472.41 200.00 0.0 "},
    {PlaneGroup::A, "  12_Static vehicles.planes.Plane$", " 2 11214.50 175510.53 200.00 0.0 "},
    {PlaneGroup::A, "  13_Static vehicles.planes.Plane$", " 2 11200.63 175548.66 200.00 0.0 "},
    {PlaneGroup::A, "  14_Static vehicles.planes.Plane$", " 2 11186.75 175586.78 200.00 0.0 "},
    {PlaneGroup::A, "  15_Static vehicles.planes.Plane$", " 2 11172.87 175624.91 200.00 0.0 "},
    {PlaneGroup::A, "  16_Static vehicles.planes.Plane$", " 2 11159.00 175663.03 200.00 0.0 "},
    {PlaneGroup::A, "  17_Static vehicles.planes.Plane$", " 2 11145.12 175701.16 200.00 0.0 "},
    {PlaneGroup::A, "  18_Static vehicles.planes.Plane$", " 2 11131.24 175739.28 200.00 0.0 "},
    {PlaneGroup::A, "  19_Static vehicles.planes.Plane$", " 2 11117.37 175777.41 200.00 0.0 "},
    {PlaneGroup::A, "  20_Static vehicles.planes.Plane$", " 2 11103.49 175815.53 200.00 0.0 "},
    {PlaneGroup::C, "  21_Static vehicles.planes.Plane$", " 2 10854.17 175340.11 268.28 0.0 "},
    {PlaneGroup::C, "  22_Static vehicles.planes.Plane$", " 2 10894.38 175338.90 268.28 0.0 "},
    {PlaneGroup::C, "  23_Static vehicles.planes.Plane$", " 2 10934.60 175337.69 268.28 0.0 "},
    {PlaneGroup::C, "  24_Static vehicles.planes.Plane$", " 2 10974.82 175336.48 268.28 0.0 "},
    {PlaneGroup::C, "  25_Static vehicles.planes.Plane$", " 2 11015.03 175335.28 268.28 0.0 "},
    {PlaneGroup::C, "  26_Static vehicles.planes.Plane$", " 2 11055.25 175334.07 268.28 0.0 "},
    {PlaneGroup::C, "  27_Static vehicles.planes.Plane$", " 2 11095.46 175332.86 268.28 0.0 "},
    {PlaneGroup::C, "  28_Static vehicles.planes.Plane$", " 2 11135.68 175331.65 268.28 0.0 "},
    {PlaneGroup::C, "  29_Static vehicles.planes.Plane$", " 2 11175.90 175330.45 268.28 0.0 "},
    {PlaneGroup::C, "  30_Static vehicles.planes.Plane$", " 2 11216.11 175329.24 268.28 0.0 "},
    {PlaneGroup::C, "  31_Static vehicles.planes.Plane$", " 2 11256.33 175328.03 268.28 0.0 "},
};
// Axis truck rows, 18 in all with ids 33–50: four ZIS5_medic, six ZIS5_PC, seven ZIS6_fuel and one
// ZIS5_radio. Unlike the Kiev trucks, each row carries five numeric fields ending in 0.0. The
// fourth field groups the rows into three runs of six: 462.90, 545.61 and 486.12. In the first
// run, 10190.17 then 10199.28 rises by 9.11 while 175072.49 then 175074.58 rises by 2.09.
constexpr char axisKubanNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 10190.17 175072.49 462.90 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS5_medic 2 10199.28 175074.58 462.90 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS5_medic 2 10208.40 175076.66 462.90 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS5_medic 2 10217.51 175078.75 462.90 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS5_PC 2 10226.62 175080.84 462.90 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_PC 2 10235.74 175082.93 462.90 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_PC 2 11041.95 175377.16 545.61 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_PC 2 11040.82 175388.66 545.61 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_PC 2 11039.69 175400.16 545.61 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 11038.56 175411.66 545.61 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11037.43 175423.16 545.61 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS6_fuel 2 11036.30 175434.66 545.61 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS6_fuel 2 10220.50 174836.13 486.12 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS6_fuel 2 10212.17 174830.05 486.12 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS6_fuel 2 10203.83 174823.97 486.12 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS6_fuel 2 10195.50 174817.88 486.12 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 10187.17 174811.80 486.12 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS5_radio 2 10178.83 174805.72 486.12 0.0\n";
// Counterpart of the table above, with the same ids and numbers row for row. ZIS5_medic, ZIS5_PC,
// ZIS6_fuel and ZIS5_radio become OpelBlitz6700A_medic, OpelBlitz6700A, OpelBlitz6700A_fuel and
// OpelBlitz6700A_radio. Any change to a row's id or numbers keeps the two strings aligned only if
// it appears in both.
constexpr char axisKubanOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 10190.17 175072.49 462.90 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 10199.28 175074.58 462.90 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 10208.40 175076.66 462.90 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 10217.51 175078.75 462.90 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 10226.62 175080.84 462.90 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 10235.74 175082.93 462.90 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11041.95 175377.16 545.61 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11040.82 175388.66 545.61 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11039.69 175400.16 545.61 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 11038.56 175411.66 545.61 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11037.43 175423.16 545.61 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 11036.30 175434.66 545.61 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 10220.50 174836.13 486.12 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 10212.17 174830.05 486.12 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 10203.83 174823.97 486.12 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 10195.50 174817.88 486.12 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 10187.17 174811.80 486.12 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 10178.83 174805.72 486.12 0.0\n";
// Six Flak30_20mm rows with ids 51–56, each with five numeric fields ending in 0.0. These ids sit
// after the trucks' 33–50 and before the siren id 57, so they repeat no other id on this side
// except in the heavy gun string below.
constexpr char axisKubanLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 9931.68 175382.60 340.43 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 11644.45 175441.57 579.08 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 11523.66 174406.79 510.54 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 11226.26 175898.72 508.89 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 10356.21 175189.14 636.92 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 10952.87 175411.26 623.06 0.0\n";
// Heavy counterpart of the light guns, with the same ids 51–56 and the same numbers in every row.
// Flak18_88mm replaces Flak30_20mm, so the rows pair up by id.
constexpr char axisKubanHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 9931.68 175382.60 340.43 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 11644.45 175441.57 579.08 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 11523.66 174406.79 510.54 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 11226.26 175898.72 508.89 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 10356.21 175189.14 636.92 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 10952.87 175411.26 623.06 0.0\n";
// Two SirenCity rows listed as id 57 then id 320, the reverse of the Kiev siren order. Both end
// with the fields 360.00 and 0.0.
constexpr char axisKubanSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 10340.20 174722.95 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 94023.06 105751.17 360.00 0.0\n";
// Four SL_ManualBlue rows with ids 58–61. Each has 360.00 as its fourth numeric field and 0.0 as
// its fifth, the same pair the siren rows end with.
constexpr char axisKubanSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 11562.00 175699.92 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 9970.33 174653.99 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 11395.64 175325.71 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 10291.26 175821.22 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisKubanLines{
    axisKubanPlanes,
    axisKubanNationTrucks,
    axisKubanOtherTrucks,
    axisKubanLightGuns,
    axisKubanHeavyGuns,
    axisKubanSirens,
    axisKubanSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedKubanPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 93703.00 106256.70 346.33 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 93693.74 106218.62 346.33 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 93684.47 106180.54 346.33 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 93675.21 106142.46 346.33 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 93665.95 106104.38 346.33 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 93656.69 106066.29 346.33 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 93647.43 106028.21 346.33 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 93638.16 105990.13 346.33 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 93628.90 105952.05 346.33 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 93619.64 105913.97 346.33 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 93610.38 105875.89 346.33 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 94097.19 106011.90 498.21 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 94069.88 105981.34 498.21 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 94042.56 105950.78 498.21 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 94015.25 105920.22 498.21 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 93987.94 105889.66 498.21 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 93960.62 105859.10 498.21 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 93933.31 105828.54 498.21 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 93906.00 105797.99 498.21 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 93878.68 105767.43 498.21 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 93851.37 105736.87 498.21 0.0 "},
    {PlaneGroup::C, "  231_Static vehicles.planes.Plane$", " 1 93722.55 106326.81 250.80 0.0 "},
    {PlaneGroup::C, "  232_Static vehicles.planes.Plane$", " 1 93683.19 106340.52 250.80 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 93643.83 106354.22 250.80 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 93604.46 106367.93 250.80 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 93565.10 106381.64 250.80 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 93525.74 106395.35 250.80 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 93486.37 106409.06 250.80 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 93447.01 106422.76 250.80 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 93407.65 106436.47 250.80 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 93368.28 106450.18 250.80 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 93328.92 106463.89 250.80 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 93289.56 106477.59 250.80 0.0 "},
};
// Allied truck rows, 19 in all with ids 252–270 in ascending order: two StudebeckerTruck, three
// ZIS5_PC, three ZIS5_medic, five GAZ67t and six ZIS6_fuel (260–264 and 270). The fourth field
// forms runs of 518.43 (seven rows), 665.47 (six) and 702.29 (six). In the first run each row adds
// 3.75 to the first number and about 9.49 to the second, as in 93588.84, 93592.59.
constexpr char alliedKubanNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 93588.84 106428.39 518.43 0.0\n"
    "  253_Static vehicles.stationary.Stationary$StudebeckerTruck 1 93592.59 106437.88 518.43 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS5_PC 1 93596.34 106447.37 518.43 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS5_PC 1 93600.09 106456.86 518.43 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS5_PC 1 93603.85 106466.35 518.43 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_medic 1 93607.60 106475.84 518.43 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_medic 1 93611.35 106485.32 518.43 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_medic 1 93027.97 106390.04 665.47 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 93037.22 106396.63 665.47 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 93046.48 106403.23 665.47 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 93055.74 106409.82 665.47 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 93065.00 106416.42 665.47 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 93074.26 106423.02 665.47 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 94254.77 106311.09 702.29 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 94258.00 106321.20 702.29 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 94261.23 106331.31 702.29 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 94264.46 106341.41 702.29 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 94267.68 106351.52 702.29 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 94270.91 106361.63 702.29 0.0\n";
// Counterpart of the table above, with the same 19 ids and numbers row for row. StudebeckerTruck
// becomes DiamondT_US, ZIS5_PC becomes Chevrolet_flatbed_US, ZIS5_medic becomes Chevrolet_medic_US
// and GAZ67t becomes WillisMBt_US. The six ZIS6_fuel rows are identical in both strings.
constexpr char alliedKubanOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 93588.84 106428.39 518.43 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 93592.59 106437.88 518.43 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 93596.34 106447.37 518.43 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 93600.09 106456.86 518.43 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 93603.85 106466.35 518.43 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 93607.60 106475.84 518.43 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 93611.35 106485.32 518.43 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 93027.97 106390.04 665.47 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 93037.22 106396.63 665.47 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 93046.48 106403.23 665.47 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 93055.74 106409.82 665.47 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 93065.00 106416.42 665.47 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 93074.26 106423.02 665.47 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 94254.77 106311.09 702.29 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 94258.00 106321.20 702.29 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 94261.23 106331.31 702.29 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 94264.46 106341.41 702.29 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 94267.68 106351.52 702.29 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 94270.91 106361.63 702.29 0.0\n";
// Six Zenit25mm_1940 rows with ids 281–286, each with five numeric fields ending in 0.0. Their ids
// sit between the trucks' 252–270 and the searchlights' 298–301, so no other Allied string repeats
// them except the heavy gun string.
constexpr char alliedKubanLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 92765.34 105741.34 365.13 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 94621.94 105945.91 557.43 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 93354.79 105635.38 212.56 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 93272.42 106560.00 626.72 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 94195.12 106039.44 411.62 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 93280.13 106032.71 635.05 0.0\n";
// Heavy counterpart of the Allied light guns, with the same ids 281–286 and identical numbers.
// Zenit85mm_1939 is the class in every row, so the two strings pair up by id.
constexpr char alliedKubanHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 92765.34 105741.34 365.13 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 94621.94 105945.91 557.43 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 93354.79 105635.38 212.56 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 93272.42 106560.00 626.72 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 94195.12 106039.44 411.62 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 93280.13 106032.71 635.05 0.0\n";
// Four Allied SL_ManualBlue rows with ids 298–301, each ending with 360.00 and 0.0. No Allied
// siren string exists. The Allied table below passes {} in the sirens slot.
constexpr char alliedKubanSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 93284.74 106072.51 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 93284.00 106519.52 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 94223.94 106036.18 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 92805.15 105762.23 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedKubanLines{
    alliedKubanPlanes,
    alliedKubanNationTrucks,
    alliedKubanOtherTrucks,
    alliedKubanLightGuns,
    alliedKubanHeavyGuns,
    {},
    alliedKubanSearchLights,
};
// clang-format on

}  // namespace

// Returns the Axis Kuban table by const reference. The table is a constexpr namespace-scope object
// in an unnamed namespace, so it lives for the whole run and other files cannot name it directly.
// The reference stays valid, and the return copies nothing.
const AirbaseLines& AxisKubanBaseLines() {
    return axisKubanLines;
}

// Returns the Allied Kuban table the same way. Its sirens member was brace-initialised with {}, so
// it holds a value-initialised object rather than siren text.
const AirbaseLines& AlliedKubanBaseLines() {
    return alliedKubanLines;
}

}  // namespace sortiva
