// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The airbases of the Pacific maps whose owner changes: the places of each object with its ids
// on an Axis-owned and on an Allied-owned base, and the class of each truck in the five sets.
#include "data/pacific_airbase_records.h"

namespace sortiva {
namespace {

// clang-format off
constexpr PacificObjectPlace wakeIslandFighters[] = {
    {10, 10, "8280.92 4148.29 295.00"},
    {11, 11, "8228.30 4168.29 290.00"},
    {12, 12, "8174.38 4179.82 290.00"},
    {13, 13, "8583.34 4174.06 469.100"},
    {14, 14, "8604.31 4167.84 464.100"},
    {15, 215, "8624.79 4161.48 464.100"},
    {16, 16, "8443.43 4074.68 289.100"},
    {17, 17, "8472.82 4064.22 289.100"},
    {18, 18, "8499.54 4054.98 289.100"},
    {19, 19, "8527.96 4045.61 289.100"},
    {25, 225, "8554.73 4037.42 289.100"},
};
// Ten bombers, with ids 100 to 109 in the first field. The two id fields agree except at 105,
// whose second id is 235. Wake's 11 fighters above likewise pair 15 with 215 and 25 with 225, and
// match everywhere else. Each place string holds only three numbers, two coordinates and a third
// value, with no class or side field.
constexpr PacificObjectPlace wakeIslandBombers[] = {
    {100, 100, "8719.07 4419.26 424.100"},
    {101, 101, "8683.90 4401.17 424.100"},
    {102, 102, "8651.38 4379.34 424.100"},
    {103, 103, "8613.51 4362.86 419.100"},
    {104, 104, "8579.65 4338.80 419.100"},
    {105, 235, "8545.80 4316.08 419.100"},
    {106, 106, "8512.16 4289.12 424.100"},
    {107, 107, "8357.89 4257.27 464.100"},
    {108, 108, "8313.100 4270.22 464.100"},
    {109, 109, "8267.98 4286.42 464.100"},
};
// After its two ids and place, each truck carries five class names, one per set, always in the
// same set order. So the n-th name of every entry belongs to the n-th set. For example, entry 257
// is Chevrolet_medic_US in the first set, ZIS5_medic in the second, OpelBlitz6700A_medic in the
// third, Truck_Type94 in the fourth and ZIS5_medic in the fifth. All 19 entries use ids 252 to 270
// on both sides, except the entry whose second id is 260, which has 45 as its first.
constexpr PacificTruckPlace wakeIslandTrucks[] = {
    {252, 252, "8713.24 4408.36 390.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {253, 253, "8550.03 4326.59 690.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {254, 254, "8655.17 4388.63 690.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {255, 255, "8713.10 4472.72 685.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {256, 256, "8604.47 4364.52 515.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {257, 257, "8720.91 4464.66 680.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {258, 258, "8727.25 4457.17 675.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {259, 259, "8723.78 4460.42 675.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {45, 260, "8313.16 4134.36 650.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {261, 261, "8555.90 4314.35 680.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {262, 262, "8730.72 4415.24 380.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {263, 263, "8318.56 4132.11 650.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {264, 264, "8623.76 4358.71 380.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {265, 265, "8307.41 4136.34 655.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {266, 266, "8562.75 4031.26 620.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {267, 267, "8709.57 4479.60 690.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {268, 268, "8677.76 4194.99 650.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {269, 269, "8711.74 4476.74 680.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
    {270, 270, "8682.41 4192.48 655.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// Six guns, ids 51 to 56 on both sides. Only a place is stored, with no class, and the third
// number is 630.00 for every Wake gun.
constexpr PacificObjectPlace wakeIslandGuns[] = {
    {51, 51, "7708.00 4264.80 630.00"},
    {52, 52, "8939.84 4360.68 630.00"},
    {53, 53, "8808.92 3896.23 630.00"},
    {54, 54, "8418.10 4244.14 630.00"},
    {55, 55, "7677.70 4459.07 630.00"},
    {56, 56, "8931.35 4926.59 630.00"},
};
// Four lights, ids 58 to 61 on both sides, each with 360.00 as its third number.
constexpr PacificObjectPlace wakeIslandSearchLights[] = {
    {58, 58, "8322.89 4097.27 360.00"},
    {59, 59, "6466.04 7333.38 360.00"},
    {60, 60, "8678.29 4210.50 360.00"},
    {61, 61, "7544.16 6884.04 360.00"},
};
// The record takes its seven parts by position: fighters, a second fighter set, bombers, trucks,
// guns, one siren place and search lights. Wake, like every island record here, passes {} for the
// second fighter set. Its siren is a single inline place with id 320 on both sides, not an array.
constexpr PacificAirbaseRecord wakeIslandRecord{
    wakeIslandFighters,
    {},
    wakeIslandBombers,
    wakeIslandTrucks,
    wakeIslandGuns,
    {320, 320, "8691.88 4142.04 360.00"},
    wakeIslandSearchLights,
};

// Palau has 10 fighters, ids 10 to 18 plus 25. As on Wake, 15 pairs with 215 and 25 with 225, and
// all other ids match.
constexpr PacificObjectPlace palauFighters[] = {
    {10, 10, "33775.74 15870.50 405.00"},
    {11, 11, "33757.02 15849.09 405.00"},
    {12, 12, "33734.66 15831.87 405.00"},
    {13, 13, "33663.51 15632.11 405.00"},
    {14, 14, "33681.37 15650.42 405.00"},
    {15, 215, "33699.70 15667.16 405.00"},
    {16, 16, "33716.43 15683.89 405.00"},
    {17, 17, "33734.50 15702.49 405.00"},
    {18, 18, "33574.85 15714.71 400.00"},
    {25, 225, "33557.80 15694.12 400.00"},
};
constexpr PacificObjectPlace palauBombers[] = {
    {100, 100, "34031.50 15754.04 225.00"},
    {101, 101, "34001.16 15722.03 225.00"},
    {102, 102, "33965.77 15687.11 225.00"},
    {103, 103, "33933.53 15653.93 225.00"},
    {104, 104, "33900.37 15622.27 225.00"},
    {105, 235, "33865.70 15588.88 225.00"},
    {106, 106, "33832.74 15555.47 225.00"},
    {107, 107, "33797.23 15519.96 225.00"},
    {108, 108, "33758.77 15482.73 225.00"},
    {109, 109, "33719.44 15446.37 225.00"},
};
// Uses the same 19 ids and the same five-set lists as Wake, except for the entry with ids 45 and
// 260. Its second set is ZIS5_medic here and ZIS6_fuel on Wake.
constexpr PacificTruckPlace palauTrucks[] = {
    {252, 252, "33809.90 15521.39 690.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {253, 253, "33848.70 15559.55 690.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {254, 254, "33920.04 15627.54 690.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {255, 255, "33863.83 15575.48 475.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {256, 256, "33952.59 15655.16 530.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {257, 257, "34120.60 16121.13 630.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {258, 258, "34057.72 15868.73 435.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {259, 259, "34066.26 15871.23 435.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {45, 260, "34125.79 16121.42 625.00",
     {"DiamondT_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {261, 261, "33818.01 15556.94 560.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {262, 262, "33794.01 15888.77 495.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {263, 263, "33900.38 15634.85 650.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {264, 264, "33706.24 15447.62 560.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {265, 265, "33797.87 15885.56 495.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {266, 266, "33864.86 15602.63 620.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {267, 267, "33789.59 15893.51 495.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {268, 268, "33731.30 15448.21 675.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {269, 269, "33478.23 15522.40 680.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
    {270, 270, "33660.07 15772.58 415.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// Palau's six guns, ids 51 to 56, all with 630.00 as their third number.
constexpr PacificObjectPlace palauGuns[] = {
    {51, 51, "33978.35 15994.66 630.00"},
    {52, 52, "33520.70 15541.09 630.00"},
    {53, 53, "34353.82 15825.52 630.00"},
    {54, 54, "33067.88 15462.13 630.00"},
    {55, 55, "33565.58 15886.07 630.00"},
    {56, 56, "33445.73 15192.88 630.00"},
};
constexpr PacificObjectPlace palauSearchLights[] = {
    {58, 58, "33444.75 15226.71 360.00"},
    {59, 59, "33013.33 15466.77 360.00"},
    {60, 60, "34343.98 15814.91 360.00"},
    {61, 61, "34000.90 16014.47 360.00"},
};
// Same slot order as the Wake record. The siren sits at 33088.77 15088.89 with id 320 on both
// sides.
constexpr PacificAirbaseRecord palauRecord{
    palauFighters,
    {},
    palauBombers,
    palauTrucks,
    palauGuns,
    {320, 320, "33088.77 15088.89 360.00"},
    palauSearchLights,
};

// The first coordinate on Midway runs above 120000. The fighters sit in groups: ids 10 to 12 near
// 124850 36070, ids 13 to 15 near 124650 35970, id 16 alone at 124356.75 35908.40, and ids 17, 18
// and 25 near 123770 35535.
constexpr PacificObjectPlace midwayFighters[] = {
    {10, 10, "124843.70 36089.23 519.100"},
    {11, 11, "124852.30 36068.18 514.100"},
    {12, 12, "124862.10 36045.13 514.100"},
    {13, 13, "124662.31 35986.34 215.00"},
    {14, 14, "124647.88 35967.64 220.00"},
    {15, 215, "124633.88 35947.90 220.00"},
    {16, 16, "124356.75 35908.40 400.00"},
    {17, 17, "123746.55 35523.83 400.00"},
    {18, 18, "123771.15 35534.24 400.00"},
    {25, 225, "123795.16 35544.37 400.00"},
};
// Bombers 100 to 109, with 105 paired to 235 as on the other islands. Their third number is either
// 400.00 or 405.00.
constexpr PacificObjectPlace midwayBombers[] = {
    {100, 100, "124442.86 35957.83 400.00"},
    {101, 101, "124474.97 35988.52 405.00"},
    {102, 102, "124508.72 36016.24 405.00"},
    {103, 103, "124539.06 36046.57 400.00"},
    {104, 104, "124384.41 35949.82 400.00"},
    {105, 235, "124258.68 35800.50 400.00"},
    {106, 106, "124227.94 35763.71 400.00"},
    {107, 107, "124257.04 35740.11 400.00"},
    {108, 108, "124287.23 35775.79 400.00"},
    {109, 109, "124349.27 35847.16 400.00"},
};
// Each Midway truck id has the same five-set class list as on Palau; only the places differ.
constexpr PacificTruckPlace midwayTrucks[] = {
    {252, 252, "124524.76 36088.91 500.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {253, 253, "124519.23 36094.27 495.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {254, 254, "123825.46 35551.09 435.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {255, 255, "123830.64 35552.82 430.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {256, 256, "123835.83 35553.98 430.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {257, 257, "124920.58 36092.35 695.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {258, 258, "124917.59 36099.56 695.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {259, 259, "124919.05 36096.11 695.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {45, 260, "124694.78 35985.82 665.00",
     {"DiamondT_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {261, 261, "124699.81 35982.84 665.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {262, 262, "124704.41 35979.17 665.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {263, 263, "124662.01 35931.49 420.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {264, 264, "124530.59 36083.37 500.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {265, 265, "124514.58 36099.93 495.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {266, 266, "124675.68 35939.92 440.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {267, 267, "123852.35 35558.21 430.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {268, 268, "123849.20 35557.17 430.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {269, 269, "123846.27 35556.16 430.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
    {270, 270, "123800.74 35543.39 435.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// Gun 51 has 360.00 as its third number, while the other five have 630.00.
constexpr PacificObjectPlace midwayGuns[] = {
    {51, 51, "125141.81 35662.70 360.00"},
    {52, 52, "120262.17 35714.61 630.00"},
    {53, 53, "124745.01 36384.99 630.00"},
    {54, 54, "123643.76 35528.78 630.00"},
    {55, 55, "121419.72 36448.16 630.00"},
    {56, 56, "123643.76 35528.78 630.00"},
};
// Lights 58 to 61. For example, light 59 at 123660.58 35528.69 stands about 17 from gun 54's
// place.
constexpr PacificObjectPlace midwaySearchLights[] = {
    {58, 58, "120255.99 35687.93 360.00"},
    {59, 59, "123660.58 35528.69 360.00"},
    {60, 60, "125119.35 35669.58 360.00"},
    {61, 61, "124754.11 36363.66 360.00"},
};
// Same slot order as the other records, with the second fighter set empty. The siren 320 sits at
// 124240.32 35529.31.
constexpr PacificAirbaseRecord midwayRecord{
    midwayFighters,
    {},
    midwayBombers,
    midwayTrucks,
    midwayGuns,
    {320, 320, "124240.32 35529.31 360.00"},
    midwaySearchLights,
};

// Tarawa has 10 fighters, ids 10 to 18 and 25, with the usual 15 to 215 and 25 to 225 pairs. Ids
// 10 to 15 form one row whose second coordinate stays between 29643 and 29658.
constexpr PacificObjectPlace tarawaFighters[] = {
    {10, 10, "30983.26 29643.09 444.100"},
    {11, 11, "31010.86 29645.86 444.100"},
    {12, 12, "31038.31 29648.63 444.100"},
    {13, 13, "31085.71 29650.18 444.100"},
    {14, 14, "31114.60 29654.91 444.100"},
    {15, 215, "31140.51 29657.37 444.100"},
    {16, 16, "30753.28 29585.13 405.00"},
    {17, 17, "31390.19 29635.24 444.100"},
    {18, 18, "31417.23 29638.36 444.100"},
    {25, 225, "30715.26 29554.37 410.00"},
};
// Bombers run along a second coordinate of about 29425 to 29457. Id order does not follow
// position: the first coordinate ranges from 30781.72 at id 108 up to 31293.75 at id 109.
constexpr PacificObjectPlace tarawaBombers[] = {
    {100, 100, "30825.29 29427.54 444.100"},
    {101, 101, "30864.38 29429.64 449.100"},
    {102, 102, "30925.45 29433.87 450.00"},
    {103, 103, "30973.41 29435.30 449.100"},
    {104, 104, "31017.48 29436.47 444.100"},
    {105, 235, "31132.05 29443.25 444.100"},
    {106, 106, "31174.23 29446.37 444.100"},
    {107, 107, "31218.17 29449.10 444.100"},
    {108, 108, "30781.72 29425.87 444.100"},
    {109, 109, "31293.75 29456.53 444.100"},
};
// Uses the same class lists as Palau except for entry 268. Its fourth set is ZIS5_PC instead of
// Kurogane, as it also is on Guadalcanal and New Guinea.
constexpr PacificTruckPlace tarawaTrucks[] = {
    {252, 252, "31293.32 29629.47 535.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {253, 253, "31293.70 29624.89 535.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {254, 254, "30934.31 29440.32 710.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {255, 255, "30774.20 29430.70 535.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {256, 256, "30833.31 29434.14 700.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {257, 257, "30702.76 29603.22 570.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {258, 258, "30705.44 29607.98 570.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {259, 259, "30700.10 29598.03 570.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {45, 260, "30707.97 29612.83 570.00",
     {"DiamondT_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {261, 261, "30851.95 29707.66 625.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {262, 262, "30832.55 29418.81 380.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {263, 263, "30786.32 29418.20 510.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {264, 264, "30858.72 29708.25 625.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {265, 265, "30918.16 29425.30 495.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {266, 266, "31503.44 29593.29 570.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {267, 267, "31332.33 29640.53 715.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {268, 268, "31333.20 29633.88 715.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "ZIS5_PC", "ZIS5_PC"}},
    {269, 269, "31505.04 29595.86 570.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
    {270, 270, "31332.81 29637.11 715.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// As on Midway and Guadalcanal, gun 51 carries 360.00 and the other five carry 630.00.
constexpr PacificObjectPlace tarawaGuns[] = {
    {51, 51, "32097.81 29165.32 360.00"},
    {52, 52, "31417.50 29298.68 630.00"},
    {53, 53, "32367.78 29560.50 630.00"},
    {54, 54, "30606.14 29100.60 630.00"},
    {55, 55, "31113.93 29732.16 630.00"},
    {56, 56, "30670.16 29711.35 630.00"},
};
// Each light is near a gun. For example, light 58 at 30684.55 29711.54 is about 14 from gun 56 at
// 30670.16 29711.35.
constexpr PacificObjectPlace tarawaSearchLights[] = {
    {58, 58, "30684.55 29711.54 360.00"},
    {59, 59, "30592.39 29096.46 360.00"},
    {60, 60, "32113.19 29165.02 360.00"},
    {61, 61, "32385.09 29561.36 360.00"},
};
// The siren 320 is at 32371.82 29528.45, and the second fighter set is left empty like on the
// other islands.
constexpr PacificAirbaseRecord tarawaRecord{
    tarawaFighters,
    {},
    tarawaBombers,
    tarawaTrucks,
    tarawaGuns,
    {320, 320, "32371.82 29528.45 360.00"},
    tarawaSearchLights,
};

constexpr PacificObjectPlace guadalcanalFighters[] = {
    {10, 10, "62835.64 63331.54 425.00"},
    {11, 11, "62853.79 63340.04 424.100"},
    {12, 12, "62871.92 63348.97 424.100"},
    {13, 13, "62890.34 63357.06 424.100"},
    {14, 14, "62908.76 63365.14 424.100"},
    {15, 215, "62899.81 63380.97 424.100"},
    {16, 16, "62952.09 63524.60 424.100"},
    {17, 17, "62820.37 63461.79 424.100"},
    {18, 18, "62911.58 63500.60 424.100"},
    {25, 225, "62864.63 63367.23 424.100"},
};
// Bombers 100 to 107 carry 200.00 as their third number, while 108 and 109 carry 335.00. Id 105
// pairs with 235 as elsewhere.
constexpr PacificObjectPlace guadalcanalBombers[] = {
    {100, 100, "63303.62 62718.97 200.00"},
    {101, 101, "63355.40 62701.04 200.00"},
    {102, 102, "63333.63 62803.47 200.00"},
    {103, 103, "63396.85 62836.01 200.00"},
    {104, 104, "63352.75 62851.97 200.00"},
    {105, 235, "63368.53 62899.65 200.00"},
    {106, 106, "63385.17 62944.100 200.00"},
    {107, 107, "63402.10 62990.69 200.00"},
    {108, 108, "62989.90 62895.09 335.00"},
    {109, 109, "62971.48 62932.44 335.00"},
};
// Uses the same class lists as Tarawa, including ZIS5_PC in the fourth set of entry 268.
constexpr PacificTruckPlace guadalcanalTrucks[] = {
    {252, 252, "63313.83 62725.48 475.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {253, 253, "63358.21 62892.68 535.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {254, 254, "63411.24 62994.84 680.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {255, 255, "63405.51 62840.32 655.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {256, 256, "63380.17 62905.43 700.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {257, 257, "62771.82 62946.46 520.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {258, 258, "62770.66 62949.33 520.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {259, 259, "62968.57 62922.05 450.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {45, 260, "63326.56 62815.14 570.00",
     {"DiamondT_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {261, 261, "62816.24 63348.70 510.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {262, 262, "63362.97 62856.08 680.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {263, 263, "63347.23 62862.70 510.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {264, 264, "63366.99 62709.52 625.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {265, 265, "62818.57 63344.17 515.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {266, 266, "62774.99 62933.53 520.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {267, 267, "62773.81 62936.80 520.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {268, 268, "62772.76 62939.21 520.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "ZIS5_PC", "ZIS5_PC"}},
    {269, 269, "62775.78 62931.36 515.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
    {270, 270, "62821.26 63332.82 415.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// Six guns; gun 51 is at 360.00 and the rest at 630.00.
constexpr PacificObjectPlace guadalcanalGuns[] = {
    {51, 51, "63681.75 63233.64 360.00"},
    {52, 52, "63524.02 62592.82 630.00"},
    {53, 53, "63705.48 63918.94 630.00"},
    {54, 54, "62792.93 62852.47 630.00"},
    {55, 55, "63083.08 63587.26 630.00"},
    {56, 56, "62588.99 63318.32 630.00"},
};
// Light 59 at 62790.29 62825.78 stands about 27 from gun 54 at 62792.93 62852.47.
constexpr PacificObjectPlace guadalcanalSearchLights[] = {
    {58, 58, "62556.72 63296.79 360.00"},
    {59, 59, "62790.29 62825.78 360.00"},
    {60, 60, "63644.94 63190.64 360.00"},
    {61, 61, "63706.56 63875.20 360.00"},
};
// The siren 320 is at 62711.91 63025.42. The record uses the same slot order, with the second
// fighter set empty.
constexpr PacificAirbaseRecord guadalcanalRecord{
    guadalcanalFighters,
    {},
    guadalcanalBombers,
    guadalcanalTrucks,
    guadalcanalGuns,
    {320, 320, "62711.91 63025.42 360.00"},
    guadalcanalSearchLights,
};

constexpr PacificObjectPlace newGuineaBase1Fighters[] = {
    {210, 210, "21537.50 150744.91 509.10"},
    {211, 211, "21552.50 150719.58 509.10"},
    {212, 212, "21567.61 150692.80 509.10"},
    {213, 213, "21581.46 150666.55 509.10"},
    {214, 214, "21597.50 150640.62 509.10"},
    {215, 215, "21612.85 150613.66 509.10"},
    {216, 216, "21662.32 150638.23 509.10"},
    {217, 217, "21646.97 150663.82 509.10"},
    {218, 218, "21631.95 150689.41 509.10"},
    {219, 219, "21618.31 150714.99 509.10"},
};
// The second fighter set, ids 220 to 229, stands in two rows at 420.00. Ids 220 to 225 start at
// 21953.07 150034.28 and ids 226 to 229 start at 21975.66 149992.35. Each step adds about 30 to
// the first coordinate and 16 to 18 to the second.
constexpr PacificObjectPlace newGuineaBase1SecondFighters[] = {
    {220, 220, "21953.07 150034.28 420.00"},
    {221, 221, "21983.52 150052.09 420.00"},
    {222, 222, "22012.68 150068.34 420.00"},
    {223, 223, "22043.40 150086.37 420.00"},
    {224, 224, "22073.68 150104.18 420.00"},
    {225, 225, "22102.18 150120.21 420.00"},
    {226, 226, "21975.66 149992.35 420.00"},
    {227, 227, "22006.28 150010.53 420.00"},
    {228, 228, "22034.02 150026.31 420.00"},
    {229, 229, "22066.54 150044.49 420.00"},
};
// Bombers 230 to 239 all share 375.00 as their third number.
constexpr PacificObjectPlace newGuineaBase1Bombers[] = {
    {230, 230, "20993.20 150277.93 375.00"},
    {231, 231, "20955.35 149904.79 375.00"},
    {232, 232, "21093.43 150208.23 375.00"},
    {233, 233, "21072.58 150136.99 375.00"},
    {234, 234, "21054.07 150063.28 375.00"},
    {235, 235, "21035.20 149984.97 375.00"},
    {236, 236, "20973.74 150199.06 375.00"},
    {237, 237, "20953.25 150121.21 375.00"},
    {238, 238, "20933.79 150044.38 375.00"},
    {239, 239, "20912.79 149970.11 375.00"},
};
// The fourth set here mostly uses Truck_Type94 where the islands use Kurogane. Kurogane appears
// instead at 258, 263, 266, 267 and 269, and 268 has ZIS5_PC. The truck with id 260 keeps 260 on
// both sides, unlike the islands' 45.
constexpr PacificTruckPlace newGuineaBase1Trucks[] = {
    {252, 252, "21049.52 150074.67 645.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Truck_Type94", "ZIS5_PC"}},
    {253, 253, "20929.46 150055.16 640.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Truck_Type94", "ZIS5_PC"}},
    {254, 254, "22010.74 150018.37 680.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "ZIS5_PC"}},
    {255, 255, "22293.19 149603.86 465.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "ZIS5_PC"}},
    {256, 256, "21983.50 149989.89 700.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "ZIS5_PC"}},
    {257, 257, "22298.47 149602.94 460.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {258, 258, "21759.22 150472.11 405.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Kurogane", "ZIS5_medic"}},
    {259, 259, "20898.96 149897.74 465.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {260, 260, "20890.52 149900.20 465.00",
     {"DiamondT_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {261, 261, "21068.67 150149.85 645.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {262, 262, "20949.63 149921.08 620.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {263, 263, "21771.82 150487.14 420.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Kurogane", "ZIS6_fuel"}},
    {264, 264, "20884.88 149901.86 465.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {265, 265, "21778.42 150491.23 420.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {266, 266, "22264.16 149609.88 460.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Kurogane", "ZIS6_fuel"}},
    {267, 267, "22260.60 149611.12 465.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {268, 268, "22015.52 150007.75 520.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "ZIS5_PC", "ZIS5_PC"}},
    {269, 269, "22256.100 149611.86 465.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Kurogane", "OpelBlitz6700A_radio"},
     "22256.10 149611.86 465.00"},
    {270, 270, "21974.25 149983.76 625.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// Guns 281 to 286; 281 is at 360.00 and the rest at 630.00.
constexpr PacificObjectPlace newGuineaBase1Guns[] = {
    {281, 281, "22229.07 150216.02 360.00"},
    {282, 282, "21936.84 149427.24 630.00"},
    {283, 283, "21607.33 150877.95 630.00"},
    {284, 284, "22454.52 149555.07 630.00"},
    {285, 285, "21100.91 150540.02 630.00"},
    {286, 286, "21320.38 149648.37 630.00"},
};
// Each light stands close to a gun. For example, light 300 at 22215.16 150218.73 is about 14 from
// gun 281.
constexpr PacificObjectPlace newGuineaBase1SearchLights[] = {
    {298, 298, "21329.19 149645.79 360.00"},
    {299, 299, "22459.60 149566.78 360.00"},
    {300, 300, "22215.16 150218.73 360.00"},
    {301, 301, "21601.28 150876.53 360.00"},
};
// This is the only record that fills the second slot, with its second fighter set. Its siren 320
// sits at 21389.62 150648.80.
constexpr PacificAirbaseRecord newGuineaBase1Record{
    newGuineaBase1Fighters,
    newGuineaBase1SecondFighters,
    newGuineaBase1Bombers,
    newGuineaBase1Trucks,
    newGuineaBase1Guns,
    {320, 320, "21389.62 150648.80 360.00"},
    newGuineaBase1SearchLights,
};
// clang-format on

}  // namespace

// Each accessor returns a const reference to a constexpr record in the unnamed namespace. Static
// storage keeps the record valid for the whole run, and internal linkage makes these six functions
// the only names other files can use to reach the data.
const PacificAirbaseRecord& WakeIslandRecord() {
    return wakeIslandRecord;
}

// Palau's record has the same shape as Wake's. It differs in places and in the second truck set of
// the entry with ids 45 and 260.
const PacificAirbaseRecord& PalauRecord() {
    return palauRecord;
}

const PacificAirbaseRecord& MidwayRecord() {
    return midwayRecord;
}

const PacificAirbaseRecord& TarawaRecord() {
    return tarawaRecord;
}

const PacificAirbaseRecord& GuadalcanalRecord() {
    return guadalcanalRecord;
}

// New Guinea base 1 is the only record returned here with a non-empty second fighter set.
const PacificAirbaseRecord& NewGuineaBase1Record() {
    return newGuineaBase1Record;
}

}  // namespace sortiva
