// The vehicle columns of the Axis airbases: the classes of every map block and its roads, in the order in
// which the blocks are tested. The Japan lists are taken for the nation text "Japan" (in the interface
// language), the other lists for every other nation.
#include "data/airbase_columns/airbase_column_roads_1946.h"
#include "data/airbase_columns/airbase_column_roads_earlier.h"
#include "data/airbase_columns/base_column_table.h"

namespace sortiva {
namespace {

using C = VehicleClass;

// Index k of a class list is the class of chief firstChief + k, so with Six's count of 6 all six
// entries are read. Chiefs 0 and 1 take ZIS6_fuel and chief 5 takes RussiaCarsColumnA. japanA and
// germanA make the pair for the first eight blocks and for Moscow, Normandy, Concentric Islands,
// Online3, Stalingrad, Smolensk and Desert.
constexpr C japanA[] = {"ZIS6_fuel", "ZIS6_fuel", "GAZ67", "GAZ67t", "GAZ67t", "RussiaCarsColumnA"};
// japanA in reverse order. Only the Ardennes block uses it, paired with germanC, which is likewise
// germanA reversed.
constexpr C japanB[] = {"RussiaCarsColumnA", "GAZ67", "GAZ67t", "GAZ67t", "ZIS6_fuel", "ZIS6_fuel"};
// Paired with germanD, for Slovakia and Bessarabia only.
constexpr C japanC[] = {"RussiaCarsColumnA", "ZIS6_fuel", "ZIS6_fuel", "GAZ67", "GAZ67t", "GAZ67t"};
// On base 1 of The Slot 1944 and New Guinea the count is 5, so only the first five entries are
// read there. The sixth, ZIS6_fuel, is reached only where the count is 6: New Guinea's base 2 and
// both bases of Okinawa.
constexpr C japanD[] = {"JapanCarsColumnB", "ZIS6_fuel", "GAZ67", "GAZ67t", "GAZ67t", "ZIS6_fuel"};
// Base 1 of Sakishima, with all six entries read.
constexpr C japanE[] = {"JapanCarsColumnB", "ZIS6_fuel", "GAZ67", "ZIS6_fuel", "GAZ67t", "GAZ67t"};
constexpr C germanA[] = {"OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t", "GermanyCarsColumnB"};
// Differs from germanA only in index 5: GermanyCarsColumnE instead of GermanyCarsColumnB.
constexpr C germanB[] = {"OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t", "GermanyCarsColumnE"};
// Besides Ardennes, Malta and Sardegna pass this list as both branches, so the nation test changes
// nothing on those maps.
constexpr C germanC[] = {"GermanyCarsColumnB", "VW82t", "VW82t", "VW82t", "OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel"};
constexpr C germanD[] = {"GermanyCarsColumnE", "OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t"};
// The Slot 1944 and New Guinea use it. Base 1's count of 5 drops the final OpelBlitz6700A_fuel.
constexpr C germanE[] = {"GermanyCarsColumnE", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t", "OpelBlitz6700A_fuel"};
// Sakishima base 1, paired with japanE.
constexpr C germanF[] = {"GermanyCarsColumnE", "OpelBlitz6700A_fuel", "VW82t", "OpelBlitz6700A_fuel", "VW82t", "VW82t"};
// Okinawa, on both bases with six columns each.
constexpr C germanG[] = {"GermanyCarsColumnE", "VW82t", "VW82t", "OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel",
                         "OpelBlitz6700A_fuel"};
// The Slot 1944's base 2 and Sakishima's base 2 change the last class of their set.
constexpr C japanDSlot[] = {"JapanCarsColumnB", "ZIS6_fuel", "GAZ67", "GAZ67t", "GAZ67t", "JapanCarsColumnB"};
// Matches germanE except index 5. So base 2 of The Slot 1944 ends with GermanyCarsColumnE where
// base 1 would have ended on the fuel truck, had its count reached it.
constexpr C germanESlot[] = {"GermanyCarsColumnE", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t", "GermanyCarsColumnE"};
// Matches japanE except index 5, ZIS6_fuel instead of GAZ67t.
constexpr C japanESakishima[] = {"JapanCarsColumnB", "ZIS6_fuel", "GAZ67", "ZIS6_fuel", "GAZ67t", "ZIS6_fuel"};
// Matches germanF except index 5, OpelBlitz6700A_fuel instead of VW82t.
constexpr C germanFSakishima[] = {"GermanyCarsColumnE", "OpelBlitz6700A_fuel", "VW82t", "OpelBlitz6700A_fuel", "VW82t",
                                  "OpelBlitz6700A_fuel"};

// From here on, each map's list is passed as both the Japan and the other list, so both branches
// of the nation test give the same six classes.
constexpr C burma[] = {"JapanCarsColumnB", "OpelBlitz36S", "OpelKadett", "Truck_Type94", "Truck_Type94", "Bicycle"};
constexpr C italy[] = {"GermanyCarsColumnA", "BikeBMW", "OpelKadett", "SdKfz6", "SdKfz6", "DemagD7"};
constexpr C norway[] = {"GermanyCarsColumnB", "OpelBlitz6700A_fuel", "VW82t", "BikeBMW", "DemagD7", "Kettenkrad"};
// Shared by two blocks, Desert Online and M.T.O; only their road tables differ.
constexpr C desertOnline[] = {"GermanyCarsColumnE", "VW82t", "HoHa", "SdKfz6", "Kettenkrad", "HoHa"};
constexpr C kiev[] = {"GermanyCarsColumnD", "Kurogane", "OpelBlitz6700A_fuel", "BikeBMW", "OpelBlitz36S", "SdKfz251"};
constexpr C manchuria[] = {"JapanCarsColumnC", "ZIS5_PC", "GAZ_55", "Truck_Type94", "Kurogane", "GAZ_Bus"};
constexpr C murmansk[] = {"GermanyCarsColumnC", "DemagD7", "SdKfz251", "OpelBlitz36S", "VW82t", "OpelBlitzMaultierAA"};
// Its chiefs 0 and 1 both take GAZ_AAA.
constexpr C singapore[] = {"GAZ_AAA", "GAZ_AAA", "BA_64", "JapanCarsColumnB", "BA_64", "Motorcycle"};

// A single-base block: chiefs 0 to 5.
constexpr ColumnBlock Six(MapGroup maps, VehicleClasses japan, VehicleClasses other,
                          TargetColumnRoadTable (*roads)()) {
    // count 6 makes BaseColumns read classes[0] to classes[5], so every list passed here needs at
    // least six entries.
    return {maps, {ClassChoice::ByNation, {0, japan, other, 6, roads}}};
}

// A one-base Pacific map: chief 0 alone, its class by the plane list and the nation.
constexpr ColumnBlock PacificIsland(MapName map, TargetColumnRoadTable (*roads)()) {
    // count 1 gives chief 0 alone. Its class comes from PacificIslandClass, never from the lists,
    // so the empty spans are never indexed.
    return {MapGroup(map), {ClassChoice::ByPlaneListAndNation, {0, {}, {}, 1, roads}}};
}

constexpr ColumnBlock TwoBases(MapName map, BaseColumnSet base1, BaseColumnSet base2) {
    // twoBases true makes BasesTakingPart gate each base by the choice's baseTakesPart flag
    // instead of always writing base 1.
    return {MapGroup(map), {ClassChoice::ByNation, base1, base2, true}};
}

// Order matters: FindBlock takes the first block whose MapGroup contains the map, so a map named
// in two blocks gets the earlier one. Maps are given by number or by text, as MapGroup accepts
// them.
constexpr ColumnBlock blocks[] = {
    Six({216, 217}, japanA, germanA, AxisBaseRoadsPacific),  // Pacific, Pacific (Reduced Palms)
    Six({"Darwin"}, japanA, germanA, AxisBaseRoadsDarwin),
    Six({"Malvinas/Falklands"}, japanA, germanA, AxisBaseRoadsMalvinas),
    Six({"Channel - kt"}, japanA, germanA, AxisBaseRoadsChannelKt),
    Six({203}, japanA, germanA, AxisBaseRoadsBerlin),
    Six({204}, japanA, germanA, AxisBaseRoadsCrimea),
    Six({207}, japanA, germanA, AxisBaseRoadsGulfOfFinland),
    Six({208}, japanA, germanA, AxisBaseRoadsKuban),
    Six({211, 210}, japanA, germanB, AxisBaseRoadsMoscow),    // Moscow Winter, Moscow Summer
    Six({225, 224}, japanB, germanC, AxisBaseRoadsArdennes),  // Ardennes Winter, Ardennes Summer
    Six({213, "Normandy March (Brit Base)", "Normandy January (Brit Base)"}, japanA, germanB, AxisBaseRoadsNormandy),
    Six({215}, japanA, germanB, AxisBaseRoadsConcentricIslands),
    Six({214}, japanA, germanB, AxisBaseRoadsOnline3),
    Six({220, 221}, japanA, germanB, AxisBaseRoadsStalingrad),  // Stalingrad Summer, Stalingrad Winter
    Six({219}, japanA, germanB, AxisBaseRoadsSmolensk),
    Six({205}, japanA, germanB, AxisBaseRoadsDesert),
    PacificIsland(223, AxisBaseRoadsWakeIsland),
    PacificIsland(218, AxisBaseRoadsPalau),
    PacificIsland(209, AxisBaseRoadsMidway),
    PacificIsland(222, AxisBaseRoadsTarawa),
    PacificIsland(206, AxisBaseRoadsGuadalcanal),
    Six({"Burma"}, burma, burma, AxisBaseRoadsBurma),
    Six({"Italy (Fiction)"}, italy, italy, AxisBaseRoadsItalyFiction),
    Six({"Norway Winter", "Norway"}, norway, norway, AxisBaseRoadsNorway),
    Six({"Desert Online"}, desertOnline, desertOnline, AxisBaseRoadsDesertOnline),
    Six({"M.T.O"}, desertOnline, desertOnline, AxisBaseRoadsMto),
    Six({"Kiev"}, kiev, kiev, AxisBaseRoadsKiev),
    Six({"Manchuria"}, manchuria, manchuria, AxisBaseRoadsManchuria),
    Six({"Malta"}, germanC, germanC, AxisBaseRoadsMalta),
    Six({"Sardegna"}, germanC, germanC, AxisBaseRoadsSardegna),
    Six({"Slovakia Winter", "Slovakia"}, japanC, germanD, AxisBaseRoadsSlovakia),
    Six({"Bessarabia"}, japanC, germanD, AxisBaseRoadsBessarabia),
    Six({"Murmansk Winter", "Murmansk Summer"}, murmansk, murmansk, AxisBaseRoadsMurmansk),
    Six({"Singapore"}, singapore, singapore, AxisBaseRoadsSingapore),
    TwoBases("The Slot 1944", {10, japanD, germanE, 5, TwoBaseRoadsSlot1944Base1},
             {0, japanDSlot, germanESlot, 6, TwoBaseRoadsSlot1944Base2}),
    TwoBases(212, {10, japanD, germanE, 5, TwoBaseRoadsNewGuineaBase1},  // New Guinea
             {0, japanD, germanE, 6, TwoBaseRoadsNewGuineaBase2}),
    TwoBases("Sakishima", {10, japanE, germanF, 6, TwoBaseRoadsSakishimaBase1},
             {0, japanESakishima, germanFSakishima, 6, TwoBaseRoadsSakishimaBase2}),
    TwoBases("Okinawa", {10, japanD, germanG, 6, TwoBaseRoadsOkinawaBase1}, {0, japanD, germanG, 6, TwoBaseRoadsOkinawaBase2}),
};

// The maps and the bases are split into two arrays in block order. Index i of blockMaps therefore
// belongs to index i of blockBases, which FindBlock relies on.
constexpr auto blockMaps = core::TableColumn<&ColumnBlock::maps>(blocks);
constexpr auto blockBases = core::TableColumn<&ColumnBlock::bases>(blocks);

}  // namespace

// Both spans view constexpr arrays with static storage, so the returned table stays valid for the
// whole run.
ColumnBlockTable AxisColumnBlocks() {
    return {blockMaps, blockBases};
}

}  // namespace sortiva
