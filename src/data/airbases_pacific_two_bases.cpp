// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The other bases of the two-base Pacific maps: base 2 of New Guinea and both bases of Sakishima,
// Okinawa, Kyushu and The Slot 1944. Each object keeps its base slot's id whoever owns the base;
// plane groups 1, 2 and 3 stand as the fighters, the second fighters and the bombers of the record.
#include "data/pacific_airbase_records.h"

namespace sortiva {
namespace {

// clang-format off
// New Guinea base 2 (Buna Mission).
constexpr PacificObjectPlace newGuineaBase2Group1[] = {
    {10, 10, "155483.88 231756.82 290.00"},
    {11, 11, "155416.65 231821.57 340.00"},
    {12, 12, "155702.81 231619.61 309.100"},
    {13, 13, "155525.32 231603.33 309.100"},
    {14, 14, "155651.40 231688.42 309.100"},
    {15, 15, "155635.02 231718.53 309.100"},
    {16, 16, "155769.82 231878.64 309.100"},
    {17, 17, "155716.93 231745.49 309.100"},
    {18, 18, "155706.37 231782.20 315.00"},
    {19, 19, "155375.99 231867.02 309.100"},
};
// Holds constant placement tables for nine airbases and bundles each base's tables into one
// PacificAirbaseRecord, which the matching accessor at the end returns by const reference. Each
// base has three plane groups, trucks, guns, one place given inline, and search lights; every
// place pairs two equal integers with a string of three space-separated numbers. All tables sit in
// an unnamed namespace, so the accessors are the only way in, and being constexpr the data never
// changes at run time. Base-2 slots reuse one id set and base-1 slots another, so an id is
// distinct only inside one record.
constexpr PacificObjectPlace newGuineaBase2Group2[] = {
    {20, 20, "156126.38 231309.56 490.00"},
    {21, 21, "155873.45 231535.27 490.00"},
    {22, 22, "156088.42 231328.01 490.00"},
    {23, 23, "155942.31 231383.35 490.00"},
    {24, 24, "155940.33 231437.93 490.00"},
    {25, 25, "155955.11 231439.02 310.00"},
    {26, 26, "156041.46 231292.75 310.00"},
    {27, 27, "156114.60 231518.97 310.00"},
    {28, 28, "156033.64 231311.32 310.00"},
    {29, 29, "156091.97 231527.79 310.00"},
};
// Third plane group, the bombers by the file's header. Its ids jump from the second group's 20–29
// to 100–109 instead of going on at 30, so ids 30–32 are used by no table of any base-2 record
// here, and the truck ids start at 33.
constexpr PacificObjectPlace newGuineaBase2Group3[] = {
    {100, 100, "156532.91 231097.00 310.00"},
    {101, 101, "156514.86 231032.90 310.00"},
    {102, 102, "156743.43 231202.79 310.00"},
    {103, 103, "156585.35 231209.54 310.00"},
    {104, 104, "156338.52 230960.69 310.00"},
    {105, 105, "156484.29 231160.40 310.00"},
    {106, 106, "156449.35 231154.12 490.00"},
    {107, 107, "156572.43 231024.23 490.00"},
    {108, 108, "156601.56 231039.07 490.00"},
    {109, 109, "156716.53 231140.91 310.00"},
};
// Six gun places, ids 51–56. The inline place in the record takes 57, between these and the search
// lights' 58–61, so the base-2 id block runs unbroken from 33 to 61. Only gun 51 has 360.00 as its
// third number; guns 52–56 have 630.00.
constexpr PacificObjectPlace newGuineaBase2Guns[] = {
    {51, 51, "154918.00 232268.37 360.00"},
    {52, 52, "157411.75 231886.61 630.00"},
    {53, 53, "155982.09 231838.17 630.00"},
    {54, 54, "156889.89 231233.43 630.00"},
    {55, 55, "154993.17 230672.02 630.00"},
    {56, 56, "155840.34 231258.42 630.00"},
};
// Four search lights, each lying within about 10 units of a gun in both leading numbers: light 58
// by gun 56 (155839.97 against 155840.34), 59 by 54, 60 by 51 and 61 by 53. Guns 52 and 55 have no
// light beside them.
constexpr PacificObjectPlace newGuineaBase2SearchLights[] = {
    {58, 58, "155839.97 231263.05 360.00"},
    {59, 59, "156894.45 231239.01 360.00"},
    {60, 60, "154927.22 232268.08 360.00"},
    {61, 61, "155974.73 231836.97 360.00"},
};
// Eighteen trucks, ids 33–50, each giving a place and then exactly five type names. In every entry
// of this table the fifth name repeats the third, so the two positions change together from row to
// row.
constexpr PacificTruckPlace newGuineaBase2Trucks[] = {
    {33, 33, "155077.04 231896.62 630.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Truck_Type94", "OpelBlitz6700A"}},
    {34, 34, "155438.32 231789.03 505.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "OpelBlitz6700A"}},
    {35, 35, "155435.16 231818.98 430.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "OpelBlitz6700A"}},
    {36, 36, "155230.42 231950.84 680.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "OpelBlitz6700A"}},
    {37, 37, "155207.36 231765.99 585.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "OpelBlitz6700A"}},
    {38, 38, "155159.95 231732.48 475.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "OpelBlitz6700A_medic"}},
    {39, 39, "155304.97 231888.47 460.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "OpelBlitz6700A_medic"}},
    {40, 40, "155448.33 231740.38 585.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "OpelBlitz6700A_medic"}},
    {41, 41, "155390.14 231904.03 560.00",
     {"DiamondT_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "OpelBlitz6700A_medic"}},
    {42, 42, "155415.75 231807.05 445.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {43, 43, "155470.83 231891.44 570.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {44, 44, "155106.17 231844.74 530.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {45, 45, "155222.81 231905.93 475.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {46, 46, "155336.30 231936.21 625.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {47, 47, "155111.71 231808.56 475.00",
     {"Chevrolet_flatbed_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {48, 48, "155064.50 231852.48 665.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Truck_Type94", "OpelBlitz6700A"}},
    {49, 49, "155377.38 231789.42 625.00",
     {"Chevrolet_flatbed_US", "ZIS6_fuel", "OpelBlitz6700A", "ZIS5_PC", "OpelBlitz6700A"}},
    {50, 50, "155066.49 231937.21 450.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// Aggregate initialization is positional, so the seven parts must keep this order: the three
// groups, trucks, guns, the single inline place (id 57), then the search lights. Groups, guns and
// lights are all PacificObjectPlace arrays, so swapping two of those lines would still compile but
// would put the tables in the wrong fields.
constexpr PacificAirbaseRecord newGuineaBase2Record{
    newGuineaBase2Group1,
    newGuineaBase2Group2,
    newGuineaBase2Group3,
    newGuineaBase2Trucks,
    newGuineaBase2Guns,
    {57, 57, "156581.69 231095.53 360.00"},
    newGuineaBase2SearchLights,
};

// Sakishima base 1 (Miyara).
constexpr PacificObjectPlace sakishimaBase1Group1[] = {
    {210, 210, "104228.32 143239.56 219.10"},
    {211, 211, "104239.54 143259.79 489.10"},
    {212, 212, "104182.91 143227.03 254.10"},
    {213, 213, "104150.46 143272.64 454.10"},
    {214, 214, "104154.81 143204.85 450.10"},
    {215, 215, "104147.99 143260.54 429.10"},
    {216, 216, "104217.71 143243.63 310.10"},
    {217, 217, "104223.09 143222.18 312.10"},
    {218, 218, "104183.46 143199.43 266.10"},
    {219, 219, "104206.15 143226.97 484.10"},
};
// Base-1 slot ids start at 210, and the three groups take 210–219, 220–229 and 230–239 with no
// gap. The base-2 layout differs: its third group jumps to 100.
constexpr PacificObjectPlace sakishimaBase1Group2[] = {
    {220, 220, "104000.53 142703.65 189.100"},
    {221, 221, "103984.66 142951.61 514.100"},
    {222, 222, "103726.69 143187.25 243.100"},
    {223, 223, "103411.100 142804.56 415.100"},
    {224, 224, "103461.49 142869.05 212.100"},
    {225, 225, "103377.17 142940.08 196.100"},
    {226, 226, "104013.41 142779.08 431.100"},
    {227, 227, "103625.68 142727.13 326.100"},
    {228, 228, "104169.28 142856.02 251.100"},
    {229, 229, "103816.63 143305.36 230.100"},
};
// Ten places, as in every plane group of this file. The arrays take their size from their
// initializers, so a group with a different length would still compile. Any reader of a record
// must take each table's length from the table itself.
constexpr PacificObjectPlace sakishimaBase1Group3[] = {
    {230, 230, "103661.56 143323.59 214.100"},
    {231, 231, "103665.10 143230.81 519.100"},
    {232, 232, "103687.77 143313.09 430.00"},
    {233, 233, "103649.95 143087.25 390.100"},
    {234, 234, "103653.59 143269.58 285.00"},
    {235, 235, "103803.93 143255.94 499.100"},
    {236, 236, "103710.18 143299.33 430.00"},
    {237, 237, "103788.37 143126.14 459.100"},
    {238, 238, "103600.74 143155.74 430.00"},
    {239, 239, "103756.24 143066.93 459.100"},
};
// Guns take ids 281–286. No table of this base-1 record uses 240–251 or 271–280, so the base-1 ids
// do not form one unbroken block.
constexpr PacificObjectPlace sakishimaBase1Guns[] = {
    {281, 281, "104281.53 143061.82 360.00"},
    {282, 282, "102978.93 141642.16 630.00"},
    {283, 283, "104118.08 141754.24 630.00"},
    {284, 284, "103865.46 143805.89 630.00"},
    {285, 285, "103124.20 143214.20 630.00"},
    {286, 286, "102641.65 141756.53 630.00"},
};
// Search lights take 298–301 and do not follow the guns' order: light 298 lies beside gun 286, 299
// beside 284, 300 beside 281 and 301 beside 283. Guns 282 and 285 have no light near them.
constexpr PacificObjectPlace sakishimaBase1SearchLights[] = {
    {298, 298, "102641.12 141772.25 360.00"},
    {299, 299, "103877.59 143804.39 360.00"},
    {300, 300, "104291.09 143063.89 360.00"},
    {301, 301, "104118.05 141767.46 360.00"},
};
// Nineteen trucks, ids 252–270, one more than the 18 entries (33–50) of each base-2 truck table.
// Code that walks a record must use the table's own length and not a fixed count shared by both
// slot kinds.
constexpr PacificTruckPlace sakishimaBase1Trucks[] = {
    {252, 252, "104144.05 143153.90 390.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Truck_Type94", "ZIS5_PC"}},
    {253, 253, "104222.01 143092.85 660.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Truck_Type94", "ZIS5_PC"}},
    {254, 254, "104244.59 143205.22 555.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "ZIS5_PC"}},
    {255, 255, "103730.55 143068.94 630.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "ZIS5_PC"}},
    {256, 256, "104184.84 143105.80 525.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "ZIS5_PC"}},
    {257, 257, "104232.73 143143.85 550.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {258, 258, "104051.99 143246.47 625.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Kurogane", "ZIS5_medic"}},
    {259, 259, "104215.41 143034.69 450.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {260, 260, "103609.83 143006.97 500.00",
     {"DiamondT_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {261, 261, "104063.69 143063.37 440.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {262, 262, "103833.23 143130.98 585.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {263, 263, "103836.31 143025.26 490.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Kurogane", "ZIS6_fuel"}},
    {264, 264, "103974.54 142992.40 625.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {265, 265, "103887.79 143190.50 440.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {266, 266, "103853.04 143236.98 500.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Kurogane", "ZIS6_fuel"}},
    {267, 267, "104245.37 143314.63 500.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {268, 268, "104206.18 143155.20 480.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "ZIS5_PC", "ZIS5_PC"}},
    {269, 269, "104249.39 143176.37 530.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Kurogane", "OpelBlitz6700A_radio"}},
    {270, 270, "103850.37 143095.28 580.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// The inline place here takes id 320, well above the lights' 298–301. Every base-1 record in this
// file uses that same id, while base-2 records use 57.
constexpr PacificAirbaseRecord sakishimaBase1Record{
    sakishimaBase1Group1,
    sakishimaBase1Group2,
    sakishimaBase1Group3,
    sakishimaBase1Trucks,
    sakishimaBase1Guns,
    {320, 320, "103455.63 142191.46 360.00"},
    sakishimaBase1SearchLights,
};

// Sakishima base 2 (Nobara).
constexpr PacificObjectPlace sakishimaBase2Group1[] = {
    {10, 10, "212985.06 186487.67 505.00"},
    {11, 11, "213064.11 186542.57 504.100"},
    {12, 12, "211821.55 187008.73 364.10"},
    {13, 13, "212635.11 186805.62 219.10"},
    {14, 14, "212591.80 186507.27 224.10"},
    {15, 15, "212054.37 187365.99 231.100"},
    {16, 16, "211906.93 186366.32 445.00"},
    {17, 17, "212269.33 186950.37 446.10"},
    {18, 18, "212339.25 187415.20 225.00"},
    {19, 19, "212356.10 187080.66 239.10"},
};
// Uses the same ids, 20–29, as the New Guinea base 2 second group. Looking an object up by id
// alone cannot tell two base-2 records apart, so the record must be chosen first through its
// accessor.
constexpr PacificObjectPlace sakishimaBase2Group2[] = {
    {20, 20, "212738.73 186536.80 184.100"},
    {21, 21, "213117.04 186845.59 520.00"},
    {22, 22, "212390.75 186553.67 425.00"},
    {23, 23, "212455.68 186958.49 301.100"},
    {24, 24, "212777.03 186540.64 195.00"},
    {25, 25, "212491.28 186303.38 346.100"},
    {26, 26, "212347.26 186934.16 309.100"},
    {27, 27, "212028.83 187005.90 315.00"},
    {28, 28, "212858.27 186689.84 515.100"},
    {29, 29, "211819.66 186890.37 268.100"},
};
// Bomber group, ids 100–109. All ten places fall within about 100 units in the first number
// (211696.43 to 211790.60), a much tighter spread than the first group here, which runs from about
// 211821 to 213064.
constexpr PacificObjectPlace sakishimaBase2Group3[] = {
    {100, 100, "211701.30 186475.84 365.00"},
    {101, 101, "211739.43 186524.17 365.00"},
    {102, 102, "211752.03 186376.78 364.100"},
    {103, 103, "211751.52 186633.41 370.00"},
    {104, 104, "211712.60 186476.04 370.00"},
    {105, 105, "211726.32 186698.24 520.00"},
    {106, 106, "211789.58 186500.10 520.00"},
    {107, 107, "211696.43 186498.13 364.100"},
    {108, 108, "211717.06 186260.03 365.00"},
    {109, 109, "211790.60 186662.46 370.00"},
};
constexpr PacificObjectPlace sakishimaBase2Guns[] = {
    {51, 51, "213586.20 186383.31 360.00"},
    {52, 52, "212459.40 185922.44 630.00"},
    {53, 53, "211742.60 187420.66 630.00"},
    {54, 54, "211437.66 185470.43 630.00"},
    {55, 55, "211058.33 186292.46 630.00"},
    {56, 56, "211162.95 187451.54 630.00"},
};
// Lights 58, 59, 60 and 61 lie beside guns 55, 54, 51 and 56, in that order. Guns 52 and 53 have
// no light near them.
constexpr PacificObjectPlace sakishimaBase2SearchLights[] = {
    {58, 58, "211068.71 186269.42 360.00"},
    {59, 59, "211392.99 185470.62 360.00"},
    {60, 60, "213594.68 186420.41 360.00"},
    {61, 61, "211139.73 187450.48 360.00"},
};
// As in the New Guinea base 2 table, the fifth name of every entry equals the third, across all 18
// entries. The Okinawa base 2 table below does not keep this pattern.
constexpr PacificTruckPlace sakishimaBase2Trucks[] = {
    {33, 33, "211870.94 186276.65 395.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Truck_Type94", "OpelBlitz6700A"}},
    {34, 34, "211729.27 186224.23 545.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "OpelBlitz6700A"}},
    {35, 35, "211955.26 186237.04 545.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "OpelBlitz6700A"}},
    {36, 36, "211831.97 186261.19 690.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "OpelBlitz6700A"}},
    {37, 37, "211830.40 186455.60 545.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "OpelBlitz6700A"}},
    {38, 38, "211765.88 186240.10 545.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "OpelBlitz6700A_medic"}},
    {39, 39, "211816.16 186254.08 400.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "OpelBlitz6700A_medic"}},
    {40, 40, "211767.00 186325.81 435.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "OpelBlitz6700A_medic"}},
    {41, 41, "212064.35 186444.85 545.00",
     {"DiamondT_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "OpelBlitz6700A_medic"}},
    {42, 42, "211888.05 186390.27 685.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {43, 43, "211817.70 186399.43 545.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {44, 44, "211799.94 186430.20 555.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {45, 45, "212108.14 186355.22 545.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {46, 46, "211752.60 186263.48 545.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {47, 47, "211689.19 186428.04 685.00",
     {"Chevrolet_flatbed_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "OpelBlitz6700A_fuel"}},
    {48, 48, "211998.96 186478.68 425.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Truck_Type94", "OpelBlitz6700A"}},
    {49, 49, "212084.58 186384.39 665.00",
     {"Chevrolet_flatbed_US", "ZIS6_fuel", "OpelBlitz6700A", "ZIS5_PC", "OpelBlitz6700A"}},
    {50, 50, "211864.78 186204.66 555.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// Record for the second Sakishima base. Its inline place keeps id 57, like every base-2 record
// here, and it is built entirely from the tables just above.
constexpr PacificAirbaseRecord sakishimaBase2Record{
    sakishimaBase2Group1,
    sakishimaBase2Group2,
    sakishimaBase2Group3,
    sakishimaBase2Trucks,
    sakishimaBase2Guns,
    {57, 57, "213196.18 186400.54 360.00"},
    sakishimaBase2SearchLights,
};

// Okinawa base 1 (Kakibana).
constexpr PacificObjectPlace okinawaBase1Group1[] = {
    {210, 210, "101412.37 25420.14 330.00"},
    {211, 211, "101479.48 25366.64 300.00"},
    {212, 212, "101516.11 25343.98 290.00"},
    {213, 213, "101206.50 25572.51 400.00"},
    {214, 214, "101293.00 25444.58 400.00"},
    {215, 215, "100947.83 25696.59 400.00"},
    {216, 216, "101364.01 25414.03 400.00"},
    {217, 217, "101068.21 25491.09 400.00"},
    {218, 218, "101207.84 25721.84 400.00"},
    {219, 219, "101182.80 25470.55 400.00"},
};
// Second fighter group, ids 220–229. Rows are in ascending id order, so position i holds id 220 +
// i. Moving a row would break that link for any code that reads by position.
constexpr PacificObjectPlace okinawaBase1Group2[] = {
    {220, 220, "101930.49 25490.28 400.00"},
    {221, 221, "102063.13 25467.83 490.00"},
    {222, 222, "102084.96 25279.98 485.00"},
    {223, 223, "102026.23 25216.11 444.100"},
    {224, 224, "101911.67 25425.00 444.100"},
    {225, 225, "101985.30 25235.18 444.100"},
    {226, 226, "102007.74 25356.91 444.100"},
    {227, 227, "102060.34 25328.46 444.100"},
    {228, 228, "102077.14 25201.10 444.100"},
    {229, 229, "101924.95 25542.59 355.00"},
};
// All ten bomber places share the third number 220.00. In the other two groups of this base that
// number varies from row to row.
constexpr PacificObjectPlace okinawaBase1Group3[] = {
    {230, 230, "101471.19 25728.59 220.00"},
    {231, 231, "101463.88 25887.48 220.00"},
    {232, 232, "101513.45 25714.72 220.00"},
    {233, 233, "101542.53 25700.17 220.00"},
    {234, 234, "101456.14 25692.77 220.00"},
    {235, 235, "101419.58 25864.00 220.00"},
    {236, 236, "101456.51 25827.86 220.00"},
    {237, 237, "101528.37 25877.96 220.00"},
    {238, 238, "101487.69 25855.25 220.00"},
    {239, 239, "101542.74 25813.16 220.00"},
};
// Gun 281 alone has 360.00; guns 282–286 have 630.00. This is the same split the New Guinea and
// Sakishima gun tables keep.
constexpr PacificObjectPlace okinawaBase1Guns[] = {
    {281, 281, "102075.02 25296.01 360.00"},
    {282, 282, "101642.64 24998.66 630.00"},
    {283, 283, "101573.78 26411.05 630.00"},
    {284, 284, "101275.11 25070.47 630.00"},
    {285, 285, "100928.64 25712.48 630.00"},
    {286, 286, "101071.49 25883.31 630.00"},
};
// Here lights and guns pair in id order: light 298 lies beside gun 281, 299 beside 282, 300 beside
// 283 and 301 beside 284. Guns 285 and 286 have no light.
constexpr PacificObjectPlace okinawaBase1SearchLights[] = {
    {298, 298, "102059.25 25322.57 360.00"},
    {299, 299, "101608.31 25013.41 360.00"},
    {300, 300, "101539.11 26389.93 360.00"},
    {301, 301, "101281.44 25101.26 360.00"},
};
// Nineteen trucks, ids 252–270. Every entry lists exactly five type names after its place string,
// matching the five-name group that PacificTruckPlace is initialized with throughout the file.
constexpr PacificTruckPlace okinawaBase1Trucks[] = {
    {252, 252, "101585.99 25609.63 380.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {253, 253, "101754.28 25556.23 710.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {254, 254, "101802.34 25605.97 475.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {255, 255, "101684.39 25617.37 655.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {256, 256, "101959.54 25593.13 485.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {257, 257, "101806.90 25583.65 495.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {258, 258, "101998.65 25588.71 640.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {259, 259, "101355.44 25752.60 460.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {260, 260, "101716.36 25890.01 525.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {261, 261, "102001.26 25717.19 580.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {262, 262, "101688.88 25684.83 665.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {263, 263, "101420.39 25567.45 500.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {264, 264, "101516.47 25530.47 590.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {265, 265, "101725.54 25826.98 590.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {266, 266, "101667.65 25490.41 550.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {267, 267, "101064.17 25543.47 640.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {268, 268, "101880.68 25697.65 450.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {269, 269, "101081.18 25868.25 430.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
    {270, 270, "101899.39 25870.44 695.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// Record for the first Okinawa base. Its inline place again takes id 320; from one base-1 record
// to the next, only the place string differs.
constexpr PacificAirbaseRecord okinawaBase1Record{
    okinawaBase1Group1,
    okinawaBase1Group2,
    okinawaBase1Group3,
    okinawaBase1Trucks,
    okinawaBase1Guns,
    {320, 320, "101874.51 26461.48 360.00"},
    okinawaBase1SearchLights,
};

// Okinawa base 2 (le Shima).
constexpr PacificObjectPlace okinawaBase2Group1[] = {
    {10, 10, "111358.42 81022.48 345.00"},
    {11, 11, "111363.29 80994.22 345.00"},
    {12, 12, "111368.25 80966.66 345.00"},
    {13, 13, "111465.07 80898.39 434.100"},
    {14, 14, "111358.66 81051.38 434.100"},
    {15, 15, "111477.03 80990.69 434.100"},
    {16, 16, "111417.07 80987.09 430.00"},
    {17, 17, "111541.81 80931.09 524.100"},
    {18, 18, "111533.39 80959.10 524.100"},
    {19, 19, "111504.99 80939.00 524.100"},
};
// Ids 20–29. The first five places have varying third numbers, while the last five (ids 25–29) all
// share 210.00.
constexpr PacificObjectPlace okinawaBase2Group2[] = {
    {20, 20, "112062.03 80375.12 449.100"},
    {21, 21, "112140.06 80504.86 480.00"},
    {22, 22, "112009.55 80574.44 500.00"},
    {23, 23, "112028.88 80506.65 504.100"},
    {24, 24, "112025.06 80565.71 454.100"},
    {25, 25, "112110.41 80427.79 210.00"},
    {26, 26, "112068.70 80602.61 210.00"},
    {27, 27, "112155.54 80450.23 210.00"},
    {28, 28, "112013.28 80406.76 210.00"},
    {29, 29, "112204.03 80404.36 210.00"},
};
// Bomber ids 100–109. These places lie higher in the second number (about 81420 to 81620) than the
// first group (about 80900 to 81050).
constexpr PacificObjectPlace okinawaBase2Group3[] = {
    {100, 100, "111438.73 81445.72 434.100"},
    {101, 101, "111345.95 81468.25 434.100"},
    {102, 102, "111708.37 81617.14 434.100"},
    {103, 103, "111495.73 81543.27 434.100"},
    {104, 104, "111579.18 81417.01 434.100"},
    {105, 105, "111336.20 81423.26 345.00"},
    {106, 106, "111739.37 81577.58 345.00"},
    {107, 107, "111422.66 81547.93 524.100"},
    {108, 108, "111420.03 81497.39 524.100"},
    {109, 109, "111338.28 81464.21 495.00"},
};
// Six guns, ids 51–56. Gun 51 has 360.00 and guns 52–56 have 630.00.
constexpr PacificObjectPlace okinawaBase2Guns[] = {
    {51, 51, "111303.36 80870.52 360.00"},
    {52, 52, "112023.71 80168.66 630.00"},
    {53, 53, "112304.31 81389.12 630.00"},
    {54, 54, "112461.96 80939.31 630.00"},
    {55, 55, "111914.71 80178.54 630.00"},
    {56, 56, "111442.36 80275.21 630.00"},
};
// Lights and guns pair in id order: light 58 lies beside gun 51, 59 beside 52, 60 beside 53 and 61
// beside 54. Guns 55 and 56 have none.
constexpr PacificObjectPlace okinawaBase2SearchLights[] = {
    {58, 58, "111294.26 80898.91 360.00"},
    {59, 59, "112012.60 80157.79 360.00"},
    {60, 60, "112342.90 81383.14 360.00"},
    {61, 61, "112437.07 80945.74 360.00"},
};
// Eighteen trucks, ids 33–50. Unlike the two earlier base-2 truck tables, the fifth name here does
// not track the third: entry 33, for example, has different names in those positions.
constexpr PacificTruckPlace okinawaBase2Trucks[] = {
    {33, 33, "111904.60 81152.04 385.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {34, 34, "111963.15 81098.12 635.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {35, 35, "112233.56 80623.29 515.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {36, 36, "111400.49 80623.89 520.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {37, 37, "111674.20 80638.80 575.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {38, 38, "111372.04 80394.17 435.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {39, 39, "111878.57 80891.27 550.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {40, 40, "111602.23 81606.42 405.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {41, 41, "111975.58 80531.03 555.00",
     {"DiamondT_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {42, 42, "111338.86 81595.54 525.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {43, 43, "111498.07 81526.82 455.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {44, 44, "111639.92 80928.14 490.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {45, 45, "111383.33 80840.20 485.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {46, 46, "111917.18 81537.59 620.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {47, 47, "111695.19 81522.02 585.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {48, 48, "111810.76 80611.29 510.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {49, 49, "111691.15 81035.70 565.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "ZIS5_PC", "ZIS5_PC"}},
    {50, 50, "111980.12 80526.07 550.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// Record for the second Okinawa base, with inline place id 57. The seven parts are in the same
// positional order as every other record.
constexpr PacificAirbaseRecord okinawaBase2Record{
    okinawaBase2Group1,
    okinawaBase2Group2,
    okinawaBase2Group3,
    okinawaBase2Trucks,
    okinawaBase2Guns,
    {57, 57, "112230.83 81474.44 360.00"},
    okinawaBase2SearchLights,
};

// Kyushu base 1 (Bansei).
constexpr PacificObjectPlace kyushuBase1Group1[] = {
    {210, 210, "109434.41 91308.38 405.00"},
    {211, 211, "109417.97 91291.56 405.00"},
    {212, 212, "109398.78 91272.23 405.00"},
    {213, 213, "109618.76 91302.46 405.00"},
    {214, 214, "109602.34 91245.02 315.00"},
    {215, 215, "109447.72 91051.47 495.00"},
    {216, 216, "109519.94 91246.13 315.00"},
    {217, 217, "109592.60 91226.65 315.00"},
    {218, 218, "109538.06 91245.12 220.00"},
    {219, 219, "109379.73 91203.51 230.00"},
};
// Nine of the ten places have a third number between 490 and 500; id 229 alone has 315.00.
constexpr PacificObjectPlace kyushuBase1Group2[] = {
    {220, 220, "110000.31 91344.12 495.00"},
    {221, 221, "109972.93 91378.36 495.00"},
    {222, 222, "110032.40 91337.21 495.00"},
    {223, 223, "109975.64 91397.47 495.00"},
    {224, 224, "109989.82 91318.13 500.00"},
    {225, 225, "109961.44 91379.30 495.00"},
    {226, 226, "110064.75 91372.97 495.00"},
    {227, 227, "109979.93 91399.83 495.00"},
    {228, 228, "110031.97 91308.82 490.00"},
    {229, 229, "110015.49 91350.35 315.00"},
};
// Bomber ids 230–239 complete the unbroken 210–239 run of the three base-1 plane groups.
constexpr PacificObjectPlace kyushuBase1Group3[] = {
    {230, 230, "109886.32 91741.69 449.100"},
    {231, 231, "109783.81 91860.85 449.100"},
    {232, 232, "109854.39 91898.34 449.100"},
    {233, 233, "109973.67 91841.64 539.100"},
    {234, 234, "109834.45 91731.27 539.100"},
    {235, 235, "109982.34 91727.43 539.100"},
    {236, 236, "109787.97 91730.63 360.00"},
    {237, 237, "110049.30 91720.31 360.00"},
    {238, 238, "109761.43 91852.87 449.100"},
    {239, 239, "110059.93 91760.60 449.100"},
};
// Unlike the other gun tables, every gun here, including 281, has 495.00. The search lights and
// inline place 320 of this base share that value too.
constexpr PacificObjectPlace kyushuBase1Guns[] = {
    {281, 281, "109452.09 91933.83 495.00"},
    {282, 282, "110271.82 91830.02 495.00"},
    {283, 283, "108567.93 91368.21 495.00"},
    {284, 284, "109228.76 90908.83 495.00"},
    {285, 285, "108756.61 90956.47 495.00"},
    {286, 286, "108899.50 91360.29 495.00"},
};
// Light 298 lies beside gun 284, 299 beside 283, 300 beside 281 and 301 beside 282. Guns 285 and
// 286 have no light near them.
constexpr PacificObjectPlace kyushuBase1SearchLights[] = {
    {298, 298, "109271.50 90905.08 495.00"},
    {299, 299, "108568.60 91348.11 495.00"},
    {300, 300, "109442.37 91906.32 495.00"},
    {301, 301, "110263.50 91826.86 495.00"},
};
// Nineteen trucks. In entries 260 to 265 the first two names are the same, and from entry 266
// onward the fifth name repeats the second.
constexpr PacificTruckPlace kyushuBase1Trucks[] = {
    {252, 252, "109865.81 91735.03 690.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {253, 253, "109374.14 91339.54 375.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {254, 254, "109491.73 91179.34 500.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {255, 255, "109874.31 91880.65 490.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {256, 256, "109475.91 91614.94 510.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {257, 257, "109832.89 91501.82 390.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {258, 258, "109400.77 91841.49 395.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {259, 259, "109535.11 91866.04 455.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {260, 260, "109701.38 91266.10 410.00",
     {"ZIS6_fuel", "ZIS6_fuel", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS6_fuel"}},
    {261, 261, "109988.78 91055.37 550.00",
     {"ZIS6_fuel", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {262, 262, "109888.98 91756.72 430.00",
     {"ZIS6_fuel", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {263, 263, "110014.94 91623.05 385.00",
     {"ZIS6_fuel", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {264, 264, "110050.03 91543.00 430.00",
     {"ZIS6_fuel", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {265, 265, "109508.19 91430.32 445.00",
     {"ZIS6_fuel", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {266, 266, "109746.98 91813.26 590.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Truck_Type94", "GAZ67t"}},
    {267, 267, "110050.73 91092.82 385.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "GAZ67t"}},
    {268, 268, "109578.37 91050.95 390.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "GAZ67t"}},
    {269, 269, "109616.71 91022.92 435.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "GAZ67t"}},
    {270, 270, "109441.57 91710.61 585.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "GAZ67t"}},
};
// Record for the first Kyushu base, built from the tables above plus inline place 320.
constexpr PacificAirbaseRecord kyushuBase1Record{
    kyushuBase1Group1,
    kyushuBase1Group2,
    kyushuBase1Group3,
    kyushuBase1Trucks,
    kyushuBase1Guns,
    {320, 320, "109960.67 90837.100 495.00"},
    kyushuBase1SearchLights,
};

// Kyushu base 2 (Gan-No-Su).
constexpr PacificObjectPlace kyushuBase2Group1[] = {
    {10, 10, "112028.68 292831.37 390.00"},
    {11, 11, "112014.61 292807.44 390.00"},
    {12, 12, "111999.30 292781.33 390.00"},
    {13, 13, "112019.03 292712.18 210.00"},
    {14, 14, "112090.23 292689.36 210.00"},
    {15, 15, "112114.34 292776.45 210.00"},
    {16, 16, "112163.47 292729.12 300.00"},
    {17, 17, "112016.01 292736.11 300.00"},
    {18, 18, "112042.91 292692.00 300.00"},
    {19, 19, "112002.53 292713.76 390.00"},
};
// All ten second-group places share the third number 300.00.
constexpr PacificObjectPlace kyushuBase2Group2[] = {
    {20, 20, "112932.46 292236.34 300.00"},
    {21, 21, "112898.33 292252.40 300.00"},
    {22, 22, "112935.06 292230.82 300.00"},
    {23, 23, "112892.74 292321.21 300.00"},
    {24, 24, "112899.64 292284.23 300.00"},
    {25, 25, "112998.22 292272.16 300.00"},
    {26, 26, "113018.36 292254.81 300.00"},
    {27, 27, "112912.22 292280.47 300.00"},
    {28, 28, "112906.22 292323.25 300.00"},
    {29, 29, "112888.63 292294.51 300.00"},
};
// Bomber ids 100–109. These places lie higher in the second number (about 293160 to 293330) than
// both fighter groups of this base.
constexpr PacificObjectPlace kyushuBase2Group3[] = {
    {100, 100, "112899.00 293327.33 345.00"},
    {101, 101, "112896.28 293251.77 345.00"},
    {102, 102, "113124.41 293280.11 345.00"},
    {103, 103, "113059.69 293330.79 524.100"},
    {104, 104, "113103.86 293224.58 524.100"},
    {105, 105, "113133.51 293211.05 524.100"},
    {106, 106, "112916.88 293162.90 255.00"},
    {107, 107, "113000.87 293226.66 255.00"},
    {108, 108, "113161.03 293325.37 255.00"},
    {109, 109, "113012.85 293160.89 195.00"},
};
// Every gun here has 395.00 as its third number, and the lights and inline place 57 of this base
// share it. Only Kyushu base 1, with 495.00, has a similar uniform value.
constexpr PacificObjectPlace kyushuBase2Guns[] = {
    {51, 51, "112875.31 291988.75 395.00"},
    {52, 52, "111895.80 292086.56 395.00"},
    {53, 53, "113540.22 292616.27 395.00"},
    {54, 54, "112298.53 293386.16 395.00"},
    {55, 55, "113477.46 292068.71 395.00"},
    {56, 56, "113237.82 292882.66 395.00"},
};
// Lights pair with guns in id order: light 58 lies beside gun 51, 59 beside 52, 60 beside 53 and
// 61 beside 54. Guns 55 and 56 have none.
constexpr PacificObjectPlace kyushuBase2SearchLights[] = {
    {58, 58, "112893.23 292003.37 395.00"},
    {59, 59, "111886.27 292103.46 395.00"},
    {60, 60, "113529.84 292661.31 395.00"},
    {61, 61, "112258.45 293393.01 395.00"},
};
// Eighteen trucks, ids 33–50. In entries 41 to 46 the first name is the same one that fills
// position two of the fuel rows, a pattern also seen in the Kyushu base 1 table.
constexpr PacificTruckPlace kyushuBase2Trucks[] = {
    {33, 33, "112891.54 293237.81 440.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {34, 34, "113093.61 292874.77 370.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {35, 35, "113044.20 292187.15 700.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {36, 36, "112779.85 292263.63 520.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {37, 37, "112564.70 292247.12 490.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {38, 38, "112564.05 293243.50 520.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {39, 39, "112371.55 292363.05 470.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {40, 40, "113006.08 292727.47 475.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {41, 41, "112954.20 292945.30 565.00",
     {"ZIS6_fuel", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "ZIS5_medic"}},
    {42, 42, "112724.44 292179.96 495.00",
     {"ZIS6_fuel", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {43, 43, "112149.26 293091.87 400.00",
     {"ZIS6_fuel", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {44, 44, "112424.39 292927.38 495.00",
     {"ZIS6_fuel", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {45, 45, "112581.88 293089.45 430.00",
     {"ZIS6_fuel", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {46, 46, "112584.17 292704.30 375.00",
     {"ZIS6_fuel", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {47, 47, "112272.30 292276.29 405.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Truck_Type94", "ZIS6_fuel"}},
    {48, 48, "112432.22 292704.81 455.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "ZIS5_PC"}},
    {49, 49, "112700.99 292566.97 675.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "ZIS5_PC", "ZIS5_PC"}},
    {50, 50, "112592.23 292789.19 465.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "OpelBlitz6700A_radio"}},
};
// Record for the second Kyushu base, with inline place id 57, built in the same field order as
// every other record.
constexpr PacificAirbaseRecord kyushuBase2Record{
    kyushuBase2Group1,
    kyushuBase2Group2,
    kyushuBase2Group3,
    kyushuBase2Trucks,
    kyushuBase2Guns,
    {57, 57, "113143.68 292356.17 395.00"},
    kyushuBase2SearchLights,
};

// The Slot 1944 base 1 (Diamond Narrows).
constexpr PacificObjectPlace slotBase1Group1[] = {
    {210, 210, "332063.57 205536.81 460.00"},
    {211, 211, "331984.93 205626.51 219.89"},
    {212, 212, "332272.46 205649.53 332.91"},
    {213, 213, "332332.13 205656.80 249.89"},
    {214, 214, "332028.69 205531.41 225.00"},
    {215, 215, "332038.26 205653.37 352.89"},
    {216, 216, "332316.45 205644.45 330.00"},
    {217, 217, "332341.40 205583.02 374.89"},
    {218, 218, "332021.45 205596.24 276.89"},
    {219, 219, "332255.50 205578.69 409.91"},
};
// Every place in groups 2 and 3 of this base has a third number ending in .83, while group 1 mixes
// several endings.
constexpr PacificObjectPlace slotBase1Group2[] = {
    {220, 220, "331042.85 204900.75 324.83"},
    {221, 221, "331154.99 204830.23 229.83"},
    {222, 222, "331960.05 204787.44 499.83"},
    {223, 223, "331744.69 204943.78 367.83"},
    {224, 224, "331458.00 204807.80 284.83"},
    {225, 225, "331643.21 204787.08 460.83"},
    {226, 226, "331114.73 204879.62 290.83"},
    {227, 227, "331300.50 204750.01 242.83"},
    {228, 228, "331862.75 204948.40 427.83"},
    {229, 229, "331899.33 204820.26 259.83"},
};
// Bomber ids 230–239. These places spread widely in the second number, from about 204517 to
// 205136.
constexpr PacificObjectPlace slotBase1Group3[] = {
    {230, 230, "331735.42 205132.64 439.83"},
    {231, 231, "331780.76 205135.62 229.83"},
    {232, 232, "331686.59 205068.90 484.83"},
    {233, 233, "331679.92 204758.75 305.83"},
    {234, 234, "331895.85 204929.49 421.83"},
    {235, 235, "331822.30 205070.84 266.83"},
    {236, 236, "331761.80 205126.41 257.83"},
    {237, 237, "331812.70 204584.33 443.83"},
    {238, 238, "331748.42 204835.26 451.83"},
    {239, 239, "331830.43 204517.02 394.83"},
};
// Gun 281 has 360.00 and guns 282–286 have 630.00, following the split of most gun tables here.
constexpr PacificObjectPlace slotBase1Guns[] = {
    {281, 281, "332187.60 205327.40 360.00"},
    {282, 282, "331376.71 205645.22 630.00"},
    {283, 283, "331888.25 205739.28 630.00"},
    {284, 284, "332028.60 205029.25 630.00"},
    {285, 285, "332167.20 204332.09 630.00"},
    {286, 286, "331035.30 205085.75 630.00"},
};
// Light 298 lies beside gun 286, 299 beside 282, 300 beside 284 and 301 beside 283. Guns 281 and
// 285 have no light near them.
constexpr PacificObjectPlace slotBase1SearchLights[] = {
    {298, 298, "331001.35 205089.02 360.00"},
    {299, 299, "331347.84 205660.55 360.00"},
    {300, 300, "332062.80 205038.22 360.00"},
    {301, 301, "331912.55 205742.81 360.00"},
};
// Nineteen trucks. In every entry the fifth name equals the fourth, unlike the New Guinea and
// Sakishima base 2 tables, where the fifth follows the third.
constexpr PacificTruckPlace slotBase1Trucks[] = {
    {252, 252, "331996.75 204602.59 525.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Truck_Type94", "Truck_Type94"}},
    {253, 253, "331696.76 204682.76 365.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Truck_Type94", "Truck_Type94"}},
    {254, 254, "331950.61 204855.80 715.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "Truck_Type94"}},
    {255, 255, "331869.55 204795.36 560.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "Truck_Type94"}},
    {256, 256, "331589.52 204572.57 450.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "Truck_Type94"}},
    {257, 257, "332001.72 204706.65 670.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "Truck_Type94"}},
    {258, 258, "331842.10 204725.70 650.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Kurogane", "Kurogane"}},
    {259, 259, "332010.64 204850.95 445.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "Truck_Type94"}},
    {260, 260, "331985.24 204567.32 435.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_medic", "Truck_Type94", "Truck_Type94"}},
    {261, 261, "331893.56 204679.55 490.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "Truck_Type94"}},
    {262, 262, "331832.88 204604.99 550.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "Truck_Type94"}},
    {263, 263, "331824.85 204780.94 390.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Kurogane", "Kurogane"}},
    {264, 264, "332040.47 204877.03 620.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "Truck_Type94"}},
    {265, 265, "331638.08 204880.58 600.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "Truck_Type94"}},
    {266, 266, "331961.86 204733.85 425.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_fuel", "Kurogane", "Kurogane"}},
    {267, 267, "331722.64 204566.31 645.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "Kurogane", "Kurogane"}},
    {268, 268, "331720.43 204653.06 560.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "ZIS5_PC", "ZIS5_PC"}},
    {269, 269, "331925.88 204747.37 420.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Kurogane", "Kurogane"}},
    {270, 270, "331451.50 204907.07 625.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "Truck_Type94"}},
};
// Record for the first base of The Slot 1944, with inline place id 320 like every base-1 record.
constexpr PacificAirbaseRecord slotBase1Record{
    slotBase1Group1,
    slotBase1Group2,
    slotBase1Group3,
    slotBase1Trucks,
    slotBase1Guns,
    {320, 320, "332140.33 205001.18 360.00"},
    slotBase1SearchLights,
};

// The Slot 1944 base 2 (Ballale).
constexpr PacificObjectPlace slotBase2Group1[] = {
    {10, 10, "190724.01 341766.95 444.83"},
    {11, 11, "190568.22 341417.03 214.83"},
    {12, 12, "190348.04 341636.04 268.83"},
    {13, 13, "190610.09 341536.88 417.83"},
    {14, 14, "190577.31 341768.09 298.83"},
    {15, 15, "190637.01 341449.06 364.83"},
    {16, 16, "190393.79 341761.00 373.83"},
    {17, 17, "190189.88 341830.51 400.83"},
    {18, 18, "190158.82 341746.53 272.83"},
    {19, 19, "190151.60 341460.04 394.83"},
};
// Second fighter ids 20–29, the same ids every base-2 record uses for this group.
constexpr PacificObjectPlace slotBase2Group2[] = {
    {20, 20, "190610.93 341235.21 504.83"},
    {21, 21, "190741.53 341199.23 194.83"},
    {22, 22, "190554.49 341186.98 414.83"},
    {23, 23, "190650.07 341203.08 416.83"},
    {24, 24, "190675.74 341167.24 390.83"},
    {25, 25, "190539.28 341093.70 374.83"},
    {26, 26, "190759.66 341030.90 281.83"},
    {27, 27, "190726.38 341267.89 400.83"},
    {28, 28, "190719.28 340976.21 387.83"},
    {29, 29, "190683.69 341039.41 234.83"},
};
// Bomber ids 100–109. These places lie lower in both leading numbers than the two fighter groups
// of this base.
constexpr PacificObjectPlace slotBase2Group3[] = {
    {100, 100, "189175.60 340648.05 364.83"},
    {101, 101, "189553.53 340850.53 199.83"},
    {102, 102, "189541.91 340604.65 499.83"},
    {103, 103, "189487.12 340619.99 476.83"},
    {104, 104, "189590.58 340927.11 204.83"},
    {105, 105, "189259.12 340869.63 203.83"},
    {106, 106, "189185.64 340736.02 493.83"},
    {107, 107, "189498.49 341099.68 393.83"},
    {108, 108, "189545.32 340666.60 398.83"},
    {109, 109, "189587.07 341068.52 244.83"},
};
// Six guns, ids 51–56. Gun 51 has 360.00 and guns 52–56 have 630.00.
constexpr PacificObjectPlace slotBase2Guns[] = {
    {51, 51, "189991.84 341158.45 360.00"},
    {52, 52, "190208.26 341304.05 630.00"},
    {53, 53, "189161.20 340315.60 630.00"},
    {54, 54, "188917.74 340958.09 630.00"},
    {55, 55, "190731.56 340421.87 630.00"},
    {56, 56, "189901.11 340534.35 630.00"},
};
// Light 58 lies beside gun 56, 59 beside 52, 60 beside 54 and 61 beside 53. Guns 51 and 55 have
// none.
constexpr PacificObjectPlace slotBase2SearchLights[] = {
    {58, 58, "189881.26 340522.29 360.00"},
    {59, 59, "190176.87 341282.18 360.00"},
    {60, 60, "188942.42 340925.44 360.00"},
    {61, 61, "189185.94 340353.79 360.00"},
};
// Eighteen trucks. As in The Slot 1944 base 1 table, the fifth name of every entry equals the
// fourth.
constexpr PacificTruckPlace slotBase2Trucks[] = {
    {33, 33, "189429.76 340537.16 410.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Truck_Type94", "Truck_Type94"}},
    {34, 34, "189427.16 340588.06 400.00",
     {"DiamondT_US", "StudebeckerTruck", "OpelBlitz6700A", "Kurogane", "Kurogane"}},
    {35, 35, "189376.93 340588.44 655.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "Truck_Type94"}},
    {36, 36, "189401.86 340615.13 650.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Truck_Type94", "Truck_Type94"}},
    {37, 37, "189343.04 340598.30 470.00",
     {"Chevrolet_flatbed_US", "ZIS5_PC", "OpelBlitz6700A", "Kurogane", "Kurogane"}},
    {38, 38, "189407.25 340571.27 450.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "Truck_Type94"}},
    {39, 39, "189438.04 340451.11 605.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "Truck_Type94"}},
    {40, 40, "189505.22 340601.09 585.00",
     {"Chevrolet_medic_US", "ZIS5_medic", "OpelBlitz6700A_medic", "ZIS6_fuel", "ZIS6_fuel"}},
    {41, 41, "189427.88 340624.26 490.00",
     {"DiamondT_US", "ZIS5_medic", "OpelBlitz6700A_medic", "Truck_Type94", "Truck_Type94"}},
    {42, 42, "189403.34 340509.92 505.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "ZIS6_fuel", "ZIS6_fuel"}},
    {43, 43, "189409.16 340528.17 595.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "ZIS6_fuel", "ZIS6_fuel"}},
    {44, 44, "189492.41 340499.23 440.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "Truck_Type94"}},
    {45, 45, "189425.35 340606.59 520.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "Truck_Type94"}},
    {46, 46, "189450.41 340544.29 570.00",
     {"DiamondT_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "ZIS6_fuel", "ZIS6_fuel"}},
    {47, 47, "189415.01 340613.09 405.00",
     {"Chevrolet_flatbed_US", "ZIS6_fuel", "OpelBlitz6700A_fuel", "Truck_Type94", "Truck_Type94"}},
    {48, 48, "189367.40 340569.82 575.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A", "ZIS6_fuel", "ZIS6_fuel"}},
    {49, 49, "189497.95 340575.12 505.00",
     {"Chevrolet_flatbed_US", "ZIS6_fuel", "OpelBlitz6700A", "ZIS5_PC", "ZIS5_PC"}},
    {50, 50, "189438.84 340544.78 410.00",
     {"WillisMBt_US", "GAZ67t", "OpelBlitz6700A_radio", "Truck_Type94", "Truck_Type94"}},
};
// Last record of the file, built like the others with inline place id 57.
constexpr PacificAirbaseRecord slotBase2Record{
    slotBase2Group1,
    slotBase2Group2,
    slotBase2Group3,
    slotBase2Trucks,
    slotBase2Guns,
    {57, 57, "189565.56 340477.85 360.00"},
    slotBase2SearchLights,
};
// clang-format on

}  // namespace

// Returns a reference to an object with static storage duration, so the reference stays valid for
// the whole program and every call yields the same object. No copy is made and no lookup runs.
const PacificAirbaseRecord& NewGuineaBase2Record() {
    return newGuineaBase2Record;
}

// A constexpr object is constant-initialized, so even a call made during other static
// initialization sees the record fully built.
const PacificAirbaseRecord& SakishimaBase1Record() {
    return sakishimaBase1Record;
}

// Base-1 and base-2 records reuse ids, so a caller picks the base by choosing this accessor, not
// by any id stored in the data.
const PacificAirbaseRecord& SakishimaBase2Record() {
    return sakishimaBase2Record;
}

// The reference is const and the object is constexpr, so callers share one immutable record and
// cannot change it.
const PacificAirbaseRecord& OkinawaBase1Record() {
    return okinawaBase1Record;
}

// Returns the second Okinawa record by reference. Its internal-linkage storage means this accessor
// is the only route to it from outside this file.
const PacificAirbaseRecord& OkinawaBase2Record() {
    return okinawaBase2Record;
}

// Calls cost only the return of a fixed reference, so callers may repeat this call freely rather
// than keep their own copy.
const PacificAirbaseRecord& KyushuBase1Record() {
    return kyushuBase1Record;
}

// Same pattern as the other accessors: a const reference to one static, constant-initialized
// object.
const PacificAirbaseRecord& KyushuBase2Record() {
    return kyushuBase2Record;
}

// Returns the first record of The Slot 1944, whose truck table has 19 entries, one more than the
// base-2 records.
const PacificAirbaseRecord& SlotBase1Record() {
    return slotBase1Record;
}

// Last accessor, returning the second record of The Slot 1944 by const reference for the life of
// the program.
const PacificAirbaseRecord& SlotBase2Record() {
    return slotBase2Record;
}

}  // namespace sortiva
