// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of Malvinas/Falklands: the lines of the Axis and the Allied airbase table.
#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// Thirty-three entries in three groups: A holds ids 10–19 (10 entries), B ids 20–31 (12) and C ids
// 100–110 (11), so 10 + 12 + 11 = 33. The group tag, not the position in the array, marks which
// group an entry is in. Each entry is one line split in two. The prefix stops at '$' with no type
// after it. The suffix opens with " 2 " and ends in a space with no newline, unlike the string
// tables below, whose lines end in '\n'.
constexpr StaticPlaneLine axisFalklandsPlanes[] = {
    {PlaneGroup::A, "  10_Static vehicles.planes.Plane$", " 2 22283.97 187459.36 210.00 0.0 "},
    {PlaneGroup::A, "  11_Static vehicles.planes.Plane$", " 2 22244.77 187392.42 210.00 0.0 "},
    {PlaneGroup::A, "  12_Static vehicles.planes.Plane$", " 2 22274.91 187488.26 210.00 0.0 "},
    {PlaneGroup::A, "  13_Static vehicles.planes.Plane$", " 2 22227.56 187418.49 210.00 0.0 "},
    {PlaneGroup::A, "  14_Static vehicles.planes.Plane$", " 2 22269.24 187428.14 210.00 0.0 "},
    {PlaneGroup::A, "  15_Static vehicles.planes.Plane$", " 2 22306.80 187489.21 210.00 0.0 "},
    {PlaneGroup::A, "  16_Static vehicles.planes.Plane$", " 2 22339.86 187398.53 210.00 0.0 "},
    {PlaneGroup::A, "  17_Static vehicles.planes.Plane$", " 2 22362.99 187454.29 210.00 0.0 "},
    {PlaneGroup::A, "  18_Static vehicles.planes.Plane$", " 2 22342.07 187518.99 210.00 0.0 "},
    {PlaneGroup::A, "  19_Static vehicles.planes.Plane$", " 2 22311.68 187444.04 210.00 0.0 "},
    {PlaneGroup::B, "  20_Static vehicles.planes.Plane$", " 2 21084.15 187842.00 300.00 0.0 "},
    {PlaneGroup::B, "  21_Static vehicles.planes.Plane$", " 2 21096.66 187831.63 300.00 0.0 "},
    {PlaneGroup::B, "  22_Static vehicles.planes.Plane$", " 2 21029.09 187910.90 300.00 0.0 "},
    {PlaneGroup::B, "  23_Static vehicles.planes.Plane$", " 2 21202.25 187892.59 300.00 0.0 "},
    {PlaneGroup::B, "  24_Static vehicles.planes.Plane$", " 2 21208.09 187822.53 300.00 0.0 "},
    {PlaneGroup::B, "  25_Static vehicles.planes.Plane$", " 2 21016.70 188026.58 210.00 0.0 "},
    {PlaneGroup::B, "  26_Static vehicles.planes.Plane$", " 2 21111.50 187883.44 210.00 0.0 "},
    {PlaneGroup::B, "  27_Static vehicles.planes.Plane$", " 2 21134.98 187969.89 210.00 0.0 "},
    {PlaneGroup::B, "  28_Static vehicles.planes.Plane$", " 2 21226.77 188006.49 210.00 0.0 "},
    {PlaneGroup::B, "  29_Static vehicles.planes.Plane$", " 2 21088.74 187936.45 210.00 0.0 "},
    {PlaneGroup::B, "  30_Static vehicles.planes.Plane$", " 2 21207.85 188257.79 300.00 0.0 "},
    {PlaneGroup::B, "  31_Static vehicles.planes.Plane$", " 2 21234.08 188238.97 300.00 0.0 "},
    {PlaneGroup::C, "  100_Static vehicles.planes.Plane$", " 2 21835.52 188541.11 434.100 0.0 "},
    {PlaneGroup::C, "  101_Static vehicles.planes.Plane$", " 2 21916.13 188594.02 434.100 0.0 "},
    {PlaneGroup::C, "  102_Static vehicles.planes.Plane$", " 2 21778.45 188511.18 434.100 0.0 "},
    {PlaneGroup::C, "  103_Static vehicles.planes.Plane$", " 2 21898.02 188578.54 524.100 0.0 "},
    {PlaneGroup::C, "  104_Static vehicles.planes.Plane$", " 2 21814.40 188503.01 524.100 0.0 "},
    {PlaneGroup::C, "  105_Static vehicles.planes.Plane$", " 2 21911.59 188428.80 524.100 0.0 "},
    {PlaneGroup::C, "  106_Static vehicles.planes.Plane$", " 2 21840.57 188423.55 524.100 0.0 "},
    {PlaneGroup::C, "  107_Static vehicles.planes.Plane$", " 2 21859.96 188538.28 524.100 0.0 "},
    {PlaneGroup::C, "  108_Static vehicles.planes.Plane$", " 2 21814.88 188576.26 524.100 0.0 "},
    {PlaneGroup::C, "  109_Static vehicles.planes.Plane$", " 2 21792.00 188480.97 524.100 0.0 "},
    {PlaneGroup::C, "  110_Static vehicles.planes.Plane$", " 2 21895.95 188485.20 524.100 0.0 "},
};
constexpr char axisFalklandsNationTrucks[] =
    "  33_Static vehicles.stationary.Stationary$ZIS6_fuel 2 22387.13 187376.61 675.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$ZIS6_fuel 2 22362.23 187443.67 430.00 0.0\n"
    "  35_Static vehicles.stationary.Stationary$ZIS6_fuel 2 22323.78 187448.11 615.00 0.0\n"
    "  36_Static vehicles.stationary.Stationary$ZIS6_fuel 2 22253.57 187510.83 685.00 0.0\n"
    "  37_Static vehicles.stationary.Stationary$ZIS6_fuel 2 22234.43 187572.51 470.00 0.0\n"
    "  38_Static vehicles.stationary.Stationary$ZIS5_medic 2 22189.26 187575.90 455.00 0.0\n"
    "  39_Static vehicles.stationary.Stationary$ZIS5_medic 2 22155.75 187591.57 415.00 0.0\n"
    "  40_Static vehicles.stationary.Stationary$ZIS5_medic 2 22133.65 187613.54 390.00 0.0\n"
    "  41_Static vehicles.stationary.Stationary$ZIS5_medic 2 22096.44 187675.11 400.00 0.0\n"
    "  42_Static vehicles.stationary.Stationary$ZIS5_PC 2 22077.28 187730.47 550.00 0.0\n"
    "  43_Static vehicles.stationary.Stationary$ZIS5_PC 2 22038.22 187749.92 630.00 0.0\n"
    "  44_Static vehicles.stationary.Stationary$ZIS5_PC 2 21989.85 187794.84 600.00 0.0\n"
    "  45_Static vehicles.stationary.Stationary$ZIS5_PC 2 21952.17 187839.61 450.00 0.0\n"
    "  46_Static vehicles.stationary.Stationary$ZIS5_PC 2 21936.88 187864.92 545.00 0.0\n"
    "  47_Static vehicles.stationary.Stationary$ZIS5_PC 2 21910.84 187874.54 520.00 0.0\n"
    "  48_Static vehicles.stationary.Stationary$ZIS5_radio 2 21829.59 187957.20 490.00 0.0\n"
    "  49_Static vehicles.stationary.Stationary$ZIS6_fuel 2 21830.48 187997.61 480.00 0.0\n"
    "  50_Static vehicles.stationary.Stationary$ZIS6_fuel 2 21783.78 188021.71 660.00 0.0\n";
// Twin of axisFalklandsNationTrucks, with OpelBlitz6700A variants in the same 18 slots. If a line
// is added to or dropped from one of the pair and not the other, ids 33–50 stop lining up between
// them, and the same id would then stand for different places in the two strings.
constexpr char axisFalklandsOtherTrucks[] =
    "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 22387.13 187376.61 675.00 0.0\n"
    "  34_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 22362.23 187443.67 430.00 0.0\n"
    "  35_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 22323.78 187448.11 615.00 0.0\n"
    "  36_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 22253.57 187510.83 685.00 0.0\n"
    "  37_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 22234.43 187572.51 470.00 0.0\n"
    "  38_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 22189.26 187575.90 455.00 0.0\n"
    "  39_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 22155.75 187591.57 415.00 0.0\n"
    "  40_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 22133.65 187613.54 390.00 0.0\n"
    "  41_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 22096.44 187675.11 400.00 0.0\n"
    "  42_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 22077.28 187730.47 550.00 0.0\n"
    "  43_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 22038.22 187749.92 630.00 0.0\n"
    "  44_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 21989.85 187794.84 600.00 0.0\n"
    "  45_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 21952.17 187839.61 450.00 0.0\n"
    "  46_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 21936.88 187864.92 545.00 0.0\n"
    "  47_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 21910.84 187874.54 520.00 0.0\n"
    "  48_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 21829.59 187957.20 490.00 0.0\n"
    "  49_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 21830.48 187997.61 480.00 0.0\n"
    "  50_Static vehicles.stationary.Stationary$OpelBlitz6700A_radio 2 21783.78 188021.71 660.00 0.0\n";
// Six lines, ids 51–56, which share their ids and coordinates with axisFalklandsHeavyGuns and
// differ only in the gun type after '$'. The third number is 630.00 on every line of both strings.
// A change to one gun site therefore has to be made in both strings to keep the pair aligned.
constexpr char axisFalklandsLightGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 21647.39 188734.80 630.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak30_20mm 2 21978.07 187046.48 630.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak30_20mm 2 21242.37 187308.31 630.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak30_20mm 2 22205.79 188010.57 630.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak30_20mm 2 21257.75 188444.21 630.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak30_20mm 2 22781.26 187259.83 630.00 0.0\n";
// Same six ids and positions as axisFalklandsLightGuns, with the Flak18_88mm type in place of
// Flak30_20mm. Id 51, for example, is at 21647.39 188734.80 in both. Any edit to a site here has
// to be matched in axisFalklandsLightGuns.
constexpr char axisFalklandsHeavyGuns[] =
    "  51_Static vehicles.artillery.Artillery$Flak18_88mm 2 21647.39 188734.80 630.00 0.0\n"
    "  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 21978.07 187046.48 630.00 0.0\n"
    "  53_Static vehicles.artillery.Artillery$Flak18_88mm 2 21242.37 187308.31 630.00 0.0\n"
    "  54_Static vehicles.artillery.Artillery$Flak18_88mm 2 22205.79 188010.57 630.00 0.0\n"
    "  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 21257.75 188444.21 630.00 0.0\n"
    "  56_Static vehicles.artillery.Artillery$Flak18_88mm 2 22781.26 187259.83 630.00 0.0\n";
// Sirens are filled only in the axis table. The allied table below passes {} in the same slot,
// which value-initializes that member instead of pointing it at a string. Code that reads the
// sirens member has to cope with both forms.
constexpr char axisFalklandsSirens[] =
    "  57_Static vehicles.stationary.Siren$SirenCity 2 21611.46 188682.27 360.00 0.0\n"
    "  320_Static vehicles.stationary.Siren$SirenCity 1 175549.22 186990.07 360.00 0.0\n";
// Four lights, ids 58–61, each placed a few tens of units from one of the gun sites above. For
// example, id 58 at 21219.90 187341.14 is near gun 53 at 21242.37 187308.31. Id 59 is beside gun
// 51, id 60 beside gun 56 and id 61 beside gun 55. Moving a gun without its light separates the
// pair.
constexpr char axisFalklandsSearchLights[] =
    "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 21219.90 187341.14 360.00 0.0\n"
    "  59_Static vehicles.lights.Searchlight$SL_ManualBlue 2 21634.91 188775.31 360.00 0.0\n"
    "  60_Static vehicles.lights.Searchlight$SL_ManualBlue 2 22840.77 187306.55 360.00 0.0\n"
    "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 21200.48 188409.53 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines axisFalklandsLines{
    axisFalklandsPlanes,
    axisFalklandsNationTrucks,
    axisFalklandsOtherTrucks,
    axisFalklandsLightGuns,
    axisFalklandsHeavyGuns,
    axisFalklandsSirens,
    axisFalklandsSearchLights,
};
// clang-format on

constexpr StaticPlaneLine alliedFalklandsPlanes[] = {
    {PlaneGroup::A, "  210_Static vehicles.planes.Plane$", " 1 174542.83 186955.36 360.00 0.0 "},
    {PlaneGroup::A, "  211_Static vehicles.planes.Plane$", " 1 174617.45 186985.15 360.00 0.0 "},
    {PlaneGroup::A, "  212_Static vehicles.planes.Plane$", " 1 174553.07 186929.52 360.00 0.0 "},
    {PlaneGroup::A, "  213_Static vehicles.planes.Plane$", " 1 174610.80 186894.09 270.00 0.0 "},
    {PlaneGroup::A, "  214_Static vehicles.planes.Plane$", " 1 174530.27 186892.82 270.00 0.0 "},
    {PlaneGroup::A, "  215_Static vehicles.planes.Plane$", " 1 174507.98 186966.17 270.00 0.0 "},
    {PlaneGroup::A, "  216_Static vehicles.planes.Plane$", " 1 174642.20 186904.67 270.00 0.0 "},
    {PlaneGroup::A, "  217_Static vehicles.planes.Plane$", " 1 174500.05 186993.14 270.00 0.0 "},
    {PlaneGroup::A, "  218_Static vehicles.planes.Plane$", " 1 174570.64 186911.64 270.00 0.0 "},
    {PlaneGroup::A, "  219_Static vehicles.planes.Plane$", " 1 174685.39 186998.90 270.00 0.0 "},
    {PlaneGroup::A, "  220_Static vehicles.planes.Plane$", " 1 174702.39 186943.71 270.00 0.0 "},
    {PlaneGroup::B, "  221_Static vehicles.planes.Plane$", " 1 175309.69 186988.70 270.00 0.0 "},
    {PlaneGroup::B, "  222_Static vehicles.planes.Plane$", " 1 175267.01 187035.37 270.00 0.0 "},
    {PlaneGroup::B, "  223_Static vehicles.planes.Plane$", " 1 175384.85 186901.94 270.00 0.0 "},
    {PlaneGroup::B, "  224_Static vehicles.planes.Plane$", " 1 175343.96 186939.85 270.00 0.0 "},
    {PlaneGroup::B, "  225_Static vehicles.planes.Plane$", " 1 175536.56 186961.72 270.00 0.0 "},
    {PlaneGroup::B, "  226_Static vehicles.planes.Plane$", " 1 175539.66 187043.88 270.00 0.0 "},
    {PlaneGroup::B, "  227_Static vehicles.planes.Plane$", " 1 175381.47 186976.27 270.00 0.0 "},
    {PlaneGroup::B, "  228_Static vehicles.planes.Plane$", " 1 175287.65 187026.39 270.00 0.0 "},
    {PlaneGroup::B, "  229_Static vehicles.planes.Plane$", " 1 175477.10 186936.75 270.00 0.0 "},
    {PlaneGroup::B, "  230_Static vehicles.planes.Plane$", " 1 175374.32 186956.37 270.00 0.0 "},
    {PlaneGroup::B, "  231_Static vehicles.planes.Plane$", " 1 175498.87 187032.68 270.00 0.0 "},
    {PlaneGroup::B, "  232_Static vehicles.planes.Plane$", " 1 175479.24 186968.50 270.00 0.0 "},
    {PlaneGroup::C, "  233_Static vehicles.planes.Plane$", " 1 174575.03 187069.100 360.00 0.0 "},
    {PlaneGroup::C, "  234_Static vehicles.planes.Plane$", " 1 174683.94 187127.10 390.00 0.0 "},
    {PlaneGroup::C, "  235_Static vehicles.planes.Plane$", " 1 174816.25 187039.39 405.00 0.0 "},
    {PlaneGroup::C, "  236_Static vehicles.planes.Plane$", " 1 174796.79 187127.89 420.00 0.0 "},
    {PlaneGroup::C, "  237_Static vehicles.planes.Plane$", " 1 174713.93 187022.17 439.100 0.0 "},
    {PlaneGroup::C, "  238_Static vehicles.planes.Plane$", " 1 174652.83 187031.47 454.100 0.0 "},
    {PlaneGroup::C, "  239_Static vehicles.planes.Plane$", " 1 174652.80 187112.44 480.00 0.0 "},
    {PlaneGroup::C, "  240_Static vehicles.planes.Plane$", " 1 174662.90 187055.55 494.100 0.0 "},
    {PlaneGroup::C, "  241_Static vehicles.planes.Plane$", " 1 174581.07 187015.29 524.100 0.0 "},
    {PlaneGroup::C, "  242_Static vehicles.planes.Plane$", " 1 174763.88 187062.75 539.100 0.0 "},
};
// Nineteen newline-ended lines, ids 252–270, one more than the axis set's 18. Every line carries "
// 1 " after the type, where the axis lines carry " 2 ". The types mix ZIS5, ZIS6, StudebeckerTruck
// and GAZ67t. Line for line, the ids and the three numbers match alliedFalklandsOtherTrucks.
constexpr char alliedFalklandsNationTrucks[] =
    "  252_Static vehicles.stationary.Stationary$ZIS6_fuel 1 174700.43 186923.62 520.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$ZIS6_fuel 1 174707.93 186935.75 560.00 0.0\n"
    "  254_Static vehicles.stationary.Stationary$ZIS6_fuel 1 174681.82 186935.98 525.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$ZIS6_fuel 1 174718.44 186981.88 390.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$ZIS6_fuel 1 174694.07 186989.31 450.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$ZIS5_PC 1 174709.44 187000.76 505.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$ZIS5_PC 1 174671.47 186998.71 565.00 0.0\n"
    "  259_Static vehicles.stationary.Stationary$ZIS5_PC 1 174696.92 187033.49 615.00 0.0\n"
    "  260_Static vehicles.stationary.Stationary$StudebeckerTruck 1 174725.89 186997.68 650.00 0.0\n"
    "  261_Static vehicles.stationary.Stationary$StudebeckerTruck 1 174680.10 187036.69 365.00 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS5_medic 1 174721.46 187048.41 585.00 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS5_medic 1 174703.52 187061.14 510.00 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS5_medic 1 174677.39 187075.77 485.00 0.0\n"
    "  265_Static vehicles.stationary.Stationary$GAZ67t 1 174687.72 187086.37 630.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$GAZ67t 1 174692.66 187076.61 595.00 0.0\n"
    "  267_Static vehicles.stationary.Stationary$GAZ67t 1 174674.20 187090.53 515.00 0.0\n"
    "  268_Static vehicles.stationary.Stationary$GAZ67t 1 174710.25 187101.31 375.00 0.0\n"
    "  269_Static vehicles.stationary.Stationary$GAZ67t 1 174701.74 187110.12 585.00 0.0\n"
    "  270_Static vehicles.stationary.Stationary$GAZ67t 1 174690.43 187138.47 610.00 0.0\n";
// Twin of alliedFalklandsNationTrucks with the same 19 ids and positions. The "other" set is not
// free of ZIS types: ids 260–264 and 270 use ZIS6_fuel here, while the rest are US-suffixed trucks
// and jeeps. Edits must keep the two strings aligned line for line.
constexpr char alliedFalklandsOtherTrucks[] =
    "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 174700.43 186923.62 520.00 0.0\n"
    "  253_Static vehicles.stationary.Stationary$DiamondT_US 1 174707.93 186935.75 560.00 0.0\n"
    "  254_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 174681.82 186935.98 525.00 0.0\n"
    "  255_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 174718.44 186981.88 390.00 0.0\n"
    "  256_Static vehicles.stationary.Stationary$Chevrolet_flatbed_US 1 174694.07 186989.31 450.00 0.0\n"
    "  257_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 174709.44 187000.76 505.00 0.0\n"
    "  258_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 174671.47 186998.71 565.00 0.0\n"
    "  259_Static vehicles.stationary.Stationary$Chevrolet_medic_US 1 174696.92 187033.49 615.00 0.0\n"
    "  260_Static vehicles.stationary.Stationary$ZIS6_fuel 1 174725.89 186997.68 650.00 0.0\n"
    "  261_Static vehicles.stationary.Stationary$ZIS6_fuel 1 174680.10 187036.69 365.00 0.0\n"
    "  262_Static vehicles.stationary.Stationary$ZIS6_fuel 1 174721.46 187048.41 585.00 0.0\n"
    "  263_Static vehicles.stationary.Stationary$ZIS6_fuel 1 174703.52 187061.14 510.00 0.0\n"
    "  264_Static vehicles.stationary.Stationary$ZIS6_fuel 1 174677.39 187075.77 485.00 0.0\n"
    "  265_Static vehicles.stationary.Stationary$WillisMBt_US 1 174687.72 187086.37 630.00 0.0\n"
    "  266_Static vehicles.stationary.Stationary$WillisMBt_US 1 174692.66 187076.61 595.00 0.0\n"
    "  267_Static vehicles.stationary.Stationary$WillisMBt_US 1 174674.20 187090.53 515.00 0.0\n"
    "  268_Static vehicles.stationary.Stationary$WillisMBt_US 1 174710.25 187101.31 375.00 0.0\n"
    "  269_Static vehicles.stationary.Stationary$WillisMBt_US 1 174701.74 187110.12 585.00 0.0\n"
    "  270_Static vehicles.stationary.Stationary$ZIS6_fuel 1 174690.43 187138.47 610.00 0.0\n";
// Six lines, ids 281–286, sharing ids and coordinates with alliedFalklandsHeavyGuns. The third
// number is 360.00 on every line, where the axis guns use 630.00. Only the type after '$'
// separates these lines from their heavy twins.
constexpr char alliedFalklandsLightGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 174049.51 187210.21 360.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 175899.91 187036.16 360.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 173561.24 186553.30 360.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 175436.41 186892.59 360.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 174748.15 187193.61 360.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 174731.48 186757.75 360.00 0.0\n";
// Same six ids and positions as alliedFalklandsLightGuns, with Zenit85mm_1939 in place of
// Zenit25mm_1940. Id 283, for example, is at 173561.24 186553.30 in both strings.
constexpr char alliedFalklandsHeavyGuns[] =
    "  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 174049.51 187210.21 360.00 0.0\n"
    "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 175899.91 187036.16 360.00 0.0\n"
    "  283_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 173561.24 186553.30 360.00 0.0\n"
    "  284_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 175436.41 186892.59 360.00 0.0\n"
    "  285_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 174748.15 187193.61 360.00 0.0\n"
    "  286_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 174731.48 186757.75 360.00 0.0\n";
constexpr char alliedFalklandsSearchLights[] =
    "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 175404.79 186895.75 360.00 0.0\n"
    "  299_Static vehicles.lights.Searchlight$SL_ManualBlue 1 173534.58 186589.40 360.00 0.0\n"
    "  300_Static vehicles.lights.Searchlight$SL_ManualBlue 1 174711.08 187208.53 360.00 0.0\n"
    "  301_Static vehicles.lights.Searchlight$SL_ManualBlue 1 174774.45 186769.80 360.00 0.0\n";
// clang-format off
constexpr AirbaseLines alliedFalklandsLines{
    alliedFalklandsPlanes,
    alliedFalklandsNationTrucks,
    alliedFalklandsOtherTrucks,
    alliedFalklandsLightGuns,
    alliedFalklandsHeavyGuns,
    {},
    alliedFalklandsSearchLights,
};
// clang-format on

}  // namespace

// Returns the axis table built above by aggregate initialization. Its members take, in declaration
// order, the planes, nation trucks, other trucks, light guns, heavy guns, sirens and searchlights,
// so reordering the initializers would silently swap which string fills which member. The object
// has internal linkage and is reachable from other files only through this function.
const AirbaseLines& AxisFalklandsBaseLines() {
    // The reference names a namespace-scope constexpr object, which lives for the whole program
    // and is constant-initialized before any dynamic initialization. The reference is therefore
    // usable even from another file's static initializers, and repeated calls return the same
    // object.
    return axisFalklandsLines;
}

// Returns the allied table. Its plane array holds 11 group A entries (ids 210–220), 12 group B
// entries (221–232) and 10 group C entries (233–242), again 33 in all. Its suffixes begin with " 1
// ", and its sirens member is value-initialized from {} rather than set to a string.
const AirbaseLines& AlliedFalklandsBaseLines() {
    // As with the axis accessor, the returned reference names a constant-initialized static
    // object, so callers may hold it for the life of the program without copying.
    return alliedFalklandsLines;
}

}  // namespace sortiva
