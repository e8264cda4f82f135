// The vehicle columns of the Allied airbases: the classes of every map block and its roads, in the order
// in which the blocks are tested. The Russia lists are taken for the nation text "Russia" (in the
// interface language), the other lists for every other nation.
#include "data/airbase_columns/airbase_column_roads_1946.h"
#include "data/airbase_columns/airbase_column_roads_earlier.h"
#include "data/airbase_columns/base_column_table.h"

namespace sortiva {
namespace {

using C = VehicleClass;

// Each list names the classes of one column in order; russiaA and russiaB hold the same five
// classes and differ only in which of ZIS5_PC and ZIS6_fuel comes second.
constexpr C russiaA[] = {"RussiaCarsColumnA", "ZIS5_PC", "ZIS6_fuel", "ZIS5_PC", "GAZ67t"};
constexpr C russiaB[] = {"RussiaCarsColumnA", "ZIS6_fuel", "ZIS5_PC", "ZIS5_PC", "GAZ67t"};
constexpr C russiaC[] = {"RussiaCarsColumnA", "ZIS5_PC", "ZIS6_fuel", "GAZ67t", "GAZ67t", "ZIS6_fuel"};
constexpr C russiaD[] = {"RussiaCarsColumnA", "ZIS6_fuel", "ZIS5_PC", "ZIS6_fuel", "GAZ67t", "GAZ67t"};
// The lists taken for every nation but Russia; a block pairs one of these with a Russia list, and
// most of the earlier maps pair usA with russiaA or russiaB.
constexpr C usA[] = {"USACarsColumnA", "Chevrolet_radio_US", "Chevrolet_medic_US", "Chevrolet_flatbed_US", "WillisMBt"};
constexpr C usB[] = {"USACarsColumnA",     "Chevrolet_flatbed_US", "Chevrolet_flatbed_US",
                     "WillisMBt",          "Chevrolet_medic_US",   "Chevrolet_flatbed_US"};
constexpr C usC[] = {"USACarsColumnA", "Chevrolet_medic_US", "WillisMB", "DiamondT_US", "DiamondT_US", "Chevrolet_flatbed_US"};
constexpr C usD[] = {"USACarsColumnA",       "Chevrolet_flatbed_US", "Chevrolet_flatbed_US",
                     "Chevrolet_flatbed_US", "WillisMBt",            "Chevrolet_medic_US"};
// Sakishima's base 2 changes the last class of its set.
constexpr C russiaDSakishima[] = {"RussiaCarsColumnA", "ZIS6_fuel", "ZIS5_PC", "ZIS6_fuel", "GAZ67t", "ZIS5_PC"};

// Lists used by one block each: Smolensk's pair, and the other-nation lists of Desert and Online
// 3, which both take russiaC for Russia.
constexpr C smolenskRussia[] = {"RussiaCarsColumnA", "ZIS6_fuel", "GAZ67t", "ZIS5_PC", "ZIS5_PC"};
constexpr C smolenskOther[] = {"USACarsColumnA", "Chevrolet_radio_US", "WillisMBt", "Chevrolet_medic_US",
                               "Chevrolet_flatbed_US"};
constexpr C desertOther[] = {"USACarsColumnA", "Chevrolet_medic_US", "WillisMBt", "Chevrolet_flatbed_US",
                             "Chevrolet_flatbed_US"};
constexpr C online3Other[] = {"USACarsColumnA", "Chevrolet_flatbed_US", "Chevrolet_medic_US", "Chevrolet_flatbed_US",
                              "WillisMBt"};
// Lists of the later maps, each passed as both the Russia list and the other list, so the nation
// text does not change those columns; desertOnline serves both Desert Online and M.T.O, each with
// its own roads.
constexpr C burma[] = {"Chevrolet_flatbed_US", "USACarsColumnB", "Chevrolet_flatbed_US", "WillisMBt_US", "Motorcycle"};
constexpr C italy[] = {"Bulldozer_US", "USACarsColumnB", "DUKW", "DUKW", "M16_US"};
constexpr C norway[] = {"WillisMBtc_US", "USACarsColumnB", "GAZ_M1", "Bus_US", "DiamondT_US"};
constexpr C desertOnline[] = {"USACarsColumnB", "ZIS6_fuel", "ZIS6_fuel", "M3_Halftrack_ppl", "M3_Halftrack_ppl"};
constexpr C kiev[] = {"RussiaCarsColumnB", "GAZ_M1", "GAZ_Bus", "Motorcycle", "M16"};
constexpr C manchuria[] = {"USACarsColumnC", "M3_Halftrack_ppl", "M3_Halftrack_ppl", "M3_75mm_GMC", "M16_US"};
constexpr C murmansk[] = {"RussiaCarsColumnB", "GAZ_Bus", "ZIS5_PC", "Bulldozer_US", "BA_10"};
constexpr C singapore[] = {"DUKW", "DUKW", "USACarsColumnA", "DiamondT_US", "DiamondT_US"};
// One-class lists for the one-chief Pacific maps, one for Russia and one for every other nation.
constexpr C pacificIslandRussia[] = {"RussiaCarsColumnA"};
constexpr C pacificIslandOther[] = {"USACarsColumnA"};

// A single-base block: chiefs 10 to 14.
constexpr ColumnBlock Five(MapGroup maps, VehicleClasses russia, VehicleClasses other,
                           TargetColumnRoadTable (*roads)()) {
    // Chief 10 is the first chief and 5 the count, so the column runs over chiefs 10 to 14, and
    // the roads function gives its road sections; ClassChoice::ByNation picks the russia list or
    // the other list by the nation text.
    return {maps, {ClassChoice::ByNation, {10, russia, other, 5, roads}}};
}

// A one-base Pacific map: chief 10 alone.
constexpr ColumnBlock PacificIsland(MapName map, TargetColumnRoadTable (*roads)()) {
    // Five's shape with a count of 1, so only chief 10 gets a column, and every map made this way
    // shares the two one-class lists.
    return {MapGroup(map), {ClassChoice::ByNation, {10, pacificIslandRussia, pacificIslandOther, 1, roads}}};
}

constexpr ColumnBlock TwoBases(MapName map, BaseColumnSet base1, BaseColumnSet base2) {
    // Each base gives its own first chief, lists, count and roads; in blocks the second base
    // starts at chief 0, so with a count of 6 it takes chiefs 0 to 5.
    return {MapGroup(map), {ClassChoice::ByNation, base1, base2, true}};
}

// A group of several map names or numbers shares one roads table, as the Moscow, Stalingrad and
// Ardennes pairs do; Malta passes usA for both lists, so Russia gets that column too.
constexpr ColumnBlock blocks[] = {
    Five({216, 217}, russiaA, usA, AlliedBaseRoadsPacific),  // Pacific, Pacific (Reduced Palms)
    Five({"Darwin"}, russiaA, usA, AlliedBaseRoadsDarwin),
    Five({"Malvinas/Falklands"}, russiaA, usA, AlliedBaseRoadsMalvinas),
    Five({"Channel - kt"}, russiaA, usA, AlliedBaseRoadsChannelKt),
    Five({203}, russiaA, usA, AlliedBaseRoadsBerlin),
    Five({204}, russiaA, usA, AlliedBaseRoadsCrimea),
    Five({207}, russiaA, usA, AlliedBaseRoadsGulfOfFinland),
    Five({208}, russiaA, usA, AlliedBaseRoadsKuban),
    Five({211, 210}, russiaA, usA, AlliedBaseRoadsMoscow),  // Moscow Winter, Moscow Summer
    Five({213}, russiaA, usA, AlliedBaseRoadsNormandy),
    Five({"Normandy January (Brit Base)", "Normandy March (Brit Base)"}, russiaA, usA, AlliedBaseRoadsNormandyBritBase),
    Five({225, 224}, russiaA, usA, AlliedBaseRoadsArdennes),  // Ardennes Winter, Ardennes Summer
    Five({215}, russiaB, usA, AlliedBaseRoadsConcentricIslands),
    Five({214}, russiaC, online3Other, AlliedBaseRoadsOnline3),
    Five({220, 221}, russiaB, usA, AlliedBaseRoadsStalingrad),  // Stalingrad Summer, Stalingrad Winter
    Five({219}, smolenskRussia, smolenskOther, AlliedBaseRoadsSmolensk),
    Five({205}, russiaC, desertOther, AlliedBaseRoadsDesert),
    PacificIsland(223, AlliedBaseRoadsWakeIsland),
    PacificIsland(218, AlliedBaseRoadsPalau),
    PacificIsland(209, AlliedBaseRoadsMidway),
    PacificIsland(222, AlliedBaseRoadsTarawa),
    PacificIsland(206, AlliedBaseRoadsGuadalcanal),
    Five({"Burma"}, burma, burma, AlliedBaseRoadsBurma),
    Five({"Italy (Fiction)"}, italy, italy, AlliedBaseRoadsItalyFiction),
    Five({"Norway Winter", "Norway"}, norway, norway, AlliedBaseRoadsNorway),
    Five({"Desert Online"}, desertOnline, desertOnline, AlliedBaseRoadsDesertOnline),
    Five({"M.T.O"}, desertOnline, desertOnline, AlliedBaseRoadsMto),
    Five({"Kiev"}, kiev, kiev, AlliedBaseRoadsKiev),
    Five({"Manchuria"}, manchuria, manchuria, AlliedBaseRoadsManchuria),
    Five({"Malta"}, usA, usA, AlliedBaseRoadsMalta),
    Five({"Sardegna"}, russiaC, usB, AlliedBaseRoadsSardegna),
    Five({"Slovakia Winter", "Slovakia"}, russiaB, usA, AlliedBaseRoadsSlovakia),
    Five({"Bessarabia"}, russiaB, usA, AlliedBaseRoadsBessarabia),
    Five({"Murmansk Winter", "Murmansk Summer"}, murmansk, murmansk, AlliedBaseRoadsMurmansk),
    Five({"Singapore"}, singapore, singapore, AlliedBaseRoadsSingapore),
    TwoBases("The Slot 1944", {10, russiaC, usB, 5, TwoBaseRoadsSlot1944Base1}, {0, russiaD, usD, 6, TwoBaseRoadsSlot1944Base2}),
    TwoBases(212, {10, russiaC, usB, 5, TwoBaseRoadsNewGuineaBase1},  // New Guinea
             {0, russiaD, usD, 6, TwoBaseRoadsNewGuineaBase2}),
    TwoBases("Sakishima", {10, russiaC, usB, 6, TwoBaseRoadsSakishimaBase1},
             {0, russiaDSakishima, usD, 6, TwoBaseRoadsSakishimaBase2}),
    TwoBases("Okinawa", {10, russiaC, usC, 6, TwoBaseRoadsOkinawaBase1}, {0, russiaC, usC, 6, TwoBaseRoadsOkinawaBase2}),
    TwoBases("Kyushu", {10, russiaC, usC, 6, AlliedBaseRoadsKyushuBase1}, {0, russiaC, usC, 6, AlliedBaseRoadsKyushuBase2}),
};

// Splits blocks into a column of their maps and a column of their bases, both taken from the same
// constant array.
constexpr auto blockMaps = core::TableColumn<&ColumnBlock::maps>(blocks);
constexpr auto blockBases = core::TableColumn<&ColumnBlock::bases>(blocks);

}  // namespace

// The table is made of the two constant columns alone, so every call gives the same blocks in the
// same order.
ColumnBlockTable AlliedColumnBlocks() {
    return {blockMaps, blockBases};
}

}  // namespace sortiva
