// The airbase tables of the Pacific maps whose bases change sides: each base's class choice by owner,
// nation and plane list, over its record of src/data/airbases_pacific_islands.cpp or, for the other
// bases of the two-base maps, src/data/airbases_pacific_two_bases.cpp.
#include "data/pacific_airbase_tables.h"

#include <array>
#include <string_view>

#include "data/pacific_airbase_records.h"
#include "targets/pacific_airbase_format.h"

namespace sortiva {
namespace {

// The string-table entries of the nations.
constexpr int USA = 155, GreatBritain = 156, Russia = 157, France = 158, RNZAF = 159, Japan = 160,
              Germany = 161, Italy = 162, RAAF = 163, Romania = 0;

// A nation's classes with the plane lists All, "Ace Expansion", "Pacific Fighters" and any other; each
// cell gives the fighters, the bombers and, on a base with a second row of fighters, its class.
constexpr PacificNationRow Row(int entry, PlaneClasses all, PlaneClasses aceExpansion,
                               PlaneClasses pacificFighters, PlaneClasses other) {
    // Builds a row from the nation's string-table entry and its four cells, stored in the order
    // All, "Ace Expansion", "Pacific Fighters", other. Every helper below ends up here, so every
    // table depends on this cell order.
    return {entry, {all, aceExpansion, pacificFighters, other}};
}
// The same classes with every plane list.
constexpr PacificNationRow Every(int entry, PlaneClasses classes) {
    // Fills all four cells with one class set, for nations whose planes do not change with the
    // plane list.
    return Row(entry, classes, classes, classes, classes);
}
// The classes of the plane list "Pacific Fighters" and those of every other list.
constexpr PacificNationRow PacificOr(int entry, PlaneClasses pacificFighters, PlaneClasses others) {
    // Takes the "Pacific Fighters" cell before the shared one, unlike Row's argument order, and
    // puts it third. For example, russia gets LA_5FN and IL_4_IL4 under All, "Ace Expansion" and
    // other, and gets SEAFIRE3 and C_47 only under "Pacific Fighters".
    return Row(entry, others, others, pacificFighters, others);
}

// Rows that the one-base maps share.
constexpr PacificNationRow russia = PacificOr(Russia, {"SEAFIRE3", "C_47"}, {"LA_5FN", "IL_4_IL4"});
// Like russia, these shared rows hold two classes per cell. New Guinea base 1 needs three, so it
// writes its nations out again.
constexpr PacificNationRow france = PacificOr(France, {"SEAFIRE3", "C_47"}, {"MS410", "BLENHEIM1"});
constexpr PacificNationRow raaf = Every(RAAF, {"P_40M", "C_47"});
constexpr PacificNationRow germany = PacificOr(Germany, {"A6M2", "G4M1_11"}, {"FW_190A4", "HE_111H6"});
constexpr PacificNationRow italy = PacificOr(Italy, {"A6M2", "G4M1_11"}, {"MC_202", "JU_52_3MG4E"});
constexpr PacificNationRow romania = PacificOr(Romania, {"A6M2", "G4M1_11"}, {"IAR_80", "SB_2M103"});
// Differs only under "Ace Expansion", which gets SPITFIRE9C and BLENHEIM4 in place of SEAFIRE3 and
// BEAU21.
constexpr PacificNationRow britainBeaufighters =
    Row(GreatBritain, {"SEAFIRE3", "BEAU21"}, {"SPITFIRE9C", "BLENHEIM4"}, {"SEAFIRE3", "BEAU21"},
        {"SEAFIRE3", "BEAU21"});
// Only "Ace Expansion" swaps the Corsair for P_40M.
constexpr PacificNationRow rnzafCorsairs =
    Row(RNZAF, {"F4UCORSAIR1", "C_47"}, {"P_40M", "C_47"}, {"F4UCORSAIR1", "C_47"}, {"F4UCORSAIR1", "C_47"});
// All and "Pacific Fighters" share KI_84_IB with G4M1_11, while "Ace Expansion" and other fall
// back to A6M5 with IL_4_IL4. Tarawa and Guadalcanal both use this row.
constexpr PacificNationRow japanFranks =
    Row(Japan, {"KI_84_IB", "G4M1_11"}, {"A6M5", "IL_4_IL4"}, {"KI_84_IB", "G4M1_11"}, {"A6M5", "IL_4_IL4"});

// Wake Island.
constexpr PacificNationRow wakeIslandAllied[] = {
    Row(USA, {"F4F4", "B_17F"}, {"P_40M", "B_17F"}, {"F4F4", "B_17F"}, {"F4F4", "B_17F"}),
    Every(GreatBritain, {"SEAFIRE3", "C_47"}),
    russia,
    france,
    Every(RNZAF, {"P_40M", "C_47"}),
    raaf,
};
// Japan gets A6M5 under All but A6M2 under "Pacific Fighters", the same A6M2 that the German,
// Italian and Romanian rows take there.
constexpr PacificNationRow wakeIslandAxis[] = {
    Row(Japan, {"A6M5", "G4M1_11"}, {"A6M5", "IL_4_IL4"}, {"A6M2", "G4M1_11"}, {"A6M5", "IL_4_IL4"}),
    germany,
    italy,
    romania,
};

// Palau.
constexpr PacificNationRow palauAllied[] = {
    Row(USA, {"F4UCORSAIR1", "B_17F"}, {"P_40M", "B_17G"}, {"F4UCORSAIR1", "B_17F"},
        {"F4UCORSAIR1", "B_17F"}),
    Row(GreatBritain, {"SEAFIRE3", "C_47"}, {"SPITFIRE9C", "BLENHEIM4"}, {"SEAFIRE3", "C_47"},
        {"SEAFIRE3", "C_47"}),
    russia,
    france,
    Every(RNZAF, {"P_40M", "C_47"}),
    raaf,
};
// Palau's Japanese row differs from Wake Island's by giving N1K1J under both All and "Pacific
// Fighters".
constexpr PacificNationRow palauAxis[] = {
    Row(Japan, {"N1K1J", "G4M1_11"}, {"A6M5", "IL_4_IL4"}, {"N1K1J", "G4M1_11"}, {"A6M5", "IL_4_IL4"}),
    germany,
    italy,
    romania,
};

// Midway.
constexpr PacificNationRow midwayAllied[] = {
    Row(USA, {"F6F3", "B_25C25"}, {"P_40E", "B_17G"}, {"F6F3", "B_25C25"}, {"F6F3", "B_25C25"}),
    britainBeaufighters,
    russia,
    france,
    rnzafCorsairs,
    raaf,
};
// Here All (KI_61_IOTSU) and "Pacific Fighters" (N1K1J) give Japan different fighters, so the row
// is written out rather than shared.
constexpr PacificNationRow midwayAxis[] = {
    Row(Japan, {"KI_61_IOTSU", "G4M1_11"}, {"A6M5", "IL_4_IL4"}, {"N1K1J", "G4M1_11"}, {"A6M5", "IL_4_IL4"}),
    germany,
    italy,
    romania,
};

// Tarawa.
constexpr PacificNationRow tarawaAllied[] = {
    Row(USA, {"F4UCORSAIR4", "A_20G"}, {"P_40E", "B_17G"}, {"F4UCORSAIR4", "A_20G"},
        {"F4UCORSAIR4", "A_20G"}),
    britainBeaufighters,
    russia,
    france,
    rnzafCorsairs,
    raaf,
};
// Uses the same rows as Guadalcanal's Axis table but lists germany before italy.
constexpr PacificNationRow tarawaAxis[] = {japanFranks, germany, italy, romania};

// Guadalcanal, whose nations are compared in an order of their own.
constexpr PacificNationRow guadalcanalAllied[] = {
    Row(USA, {"P_39D2", "B_25C25"}, {"P_40E", "B_17G"}, {"P_39D2", "B_25C25"}, {"P_39D2", "B_25C25"}),
    britainBeaufighters,
    rnzafCorsairs,
    raaf,
    france,
    russia,
};
// Italy comes before Germany here. The Allied table above likewise moves RNZAF and RAAF ahead of
// France and Russia.
constexpr PacificNationRow guadalcanalAxis[] = {japanFranks, italy, germany, romania};

// Base 1 of New Guinea: fighters, bombers and the second row of fighters.
constexpr PacificNationRow newGuineaBase1Allied[] = {
    Row(USA, {"P_51B", "B_17G", "P_38J"}, {"P_40E", "B_17G", "P_40E"}, {"P_51B", "B_17G", "P_38J"},
        {"P_51B", "B_17G", "P_38J"}),
    Row(GreatBritain, {"SEAFIRE3", "BEAU21", "SEAFIRE3"}, {"SPITFIRE9C", "BLENHEIM4", "SPITFIRE9C"},
        {"SEAFIRE3", "BEAU21", "SEAFIRE3"}, {"SEAFIRE3", "BEAU21", "SEAFIRE3"}),
    PacificOr(Russia, {"SEAFIRE3", "C_47", "SEAFIRE3"}, {"LA_5FN", "IL_4_IL4", "LA_5FN"}),
    PacificOr(France, {"SEAFIRE3", "C_47", "SEAFIRE3"}, {"MS410", "BLENHEIM1", "MS410"}),
    Every(RNZAF, {"F4UCORSAIR1", "C_47", "P_40M"}),
    Every(RAAF, {"P_40M", "C_47", "P_40M"}),
};
// On this Axis side, each cell's third class repeats its fighter. Only the Allied table gives base
// 1 two different fighters: P_51B with P_38J, and F4UCORSAIR1 with P_40M.
constexpr PacificNationRow newGuineaBase1Axis[] = {
    Row(Japan, {"KI_84_IB", "G4M1_11", "KI_84_IB"}, {"A6M5", "IL_4_IL4", "A6M5"},
        {"KI_84_IB", "G4M1_11", "KI_84_IB"}, {"A6M5", "IL_4_IL4", "A6M5"}),
    PacificOr(Germany, {"A6M2", "G4M1_11", "A6M2"}, {"FW_190A4", "HE_111H6", "FW_190A4"}),
    PacificOr(Italy, {"A6M2", "G4M1_11", "A6M2"}, {"MC_202", "JU_52_3MG4E", "MC_202"}),
    PacificOr(Romania, {"A6M2", "G4M1_11", "A6M2"}, {"IAR_80", "SB_2M103", "IAR_80"}),
};

// The two-base maps' other tables: plane groups 1, 2 and 3 in the order written (group 2 is the record's
// second fighters, group 3 its bombers).
constexpr PlaneClasses Groups(PlaneClass first, PlaneClass second, PlaneClass third) {
    // Takes the groups in written order but stores them as fighters, bombers, second fighters, the
    // cell order of base 1. Groups("LA_5FN", "LA_5FN", "IL_4_IL4") becomes {"LA_5FN", "IL_4_IL4",
    // "LA_5FN"}, the same as Russia's cell on New Guinea base 1. Returning them in written order
    // would put group 3's bombers into the second fighter row.
    return {first, third, second};
}
// Under "Pacific Fighters", every Italian, German and Romanian row of the two-base tables takes
// these Japanese classes.
constexpr PlaneClasses pacificSubstitutes = Groups("A6M2", "A6M2", "G4M1_11");
// The Russian and French two-base rows take these under "Pacific Fighters".
constexpr PlaneClasses alliedSubstitutes = Groups("SEAFIRE3", "SEAFIRE3", "C_47");
constexpr PacificNationRow twoBaseRussia =
    PacificOr(Russia, alliedSubstitutes, Groups("LA_5FN", "LA_5FN", "IL_4_IL4"));
constexpr PacificNationRow twoBaseFrance =
    PacificOr(France, alliedSubstitutes, Groups("MS410", "MS410", "BLENHEIM1"));
// As on the one-base maps, Britain changes only under "Ace Expansion".
constexpr PacificNationRow twoBaseBritain = Row(
    GreatBritain, Groups("SEAFIRE3", "SEAFIRE3", "BEAU21"), Groups("SPITFIRE9C", "SPITFIRE9C", "BLENHEIM4"),
    Groups("SEAFIRE3", "SEAFIRE3", "BEAU21"), Groups("SEAFIRE3", "SEAFIRE3", "BEAU21"));
constexpr PacificNationRow twoBaseRaaf = Every(RAAF, Groups("P_40M", "P_40M", "C_47"));
constexpr PacificNationRow twoBaseItaly =
    PacificOr(Italy, pacificSubstitutes, Groups("MC_202", "MC_202", "JU_52_3MG4E"));
constexpr PacificNationRow twoBaseGermany =
    PacificOr(Germany, pacificSubstitutes, Groups("FW_190A4", "FW_190A4", "HE_111H6"));
constexpr PacificNationRow twoBaseRomania =
    PacificOr(Romania, pacificSubstitutes, Groups("IAR_80", "IAR_80", "SB_2M103"));
// The American row with "Ace Expansion" apart, and the Japanese row with "All" and "Pacific Fighters" apart.
constexpr PacificNationRow Usa(PlaneClasses others) {
    const PlaneClasses aceExpansion = Groups("P_40E", "P_40E", "B_17G");
    return Row(USA, others, aceExpansion, others, others);
}
// `all` fills only the All cell, and `others` fills both "Ace Expansion" and the other lists.
// "Pacific Fighters" is always KI_84_IB, KI_84_IB and G4M1_11.
constexpr PacificNationRow JapanRow(PlaneClasses all, PlaneClasses others) {
    return Row(Japan, all, others, Groups("KI_84_IB", "KI_84_IB", "G4M1_11"), others);
}
// The "Ace Expansion" and other-list classes that every Japanese two-base row except Sakishima
// base 1's passes as `others`.
constexpr PlaneClasses japaneseOthers = Groups("A6M5", "A6M5", "IL_4_IL4");

// Base 2 of New Guinea, whose Allied and Japanese classes base 2 of Sakishima shares.
constexpr PacificNationRow newGuineaBase2Allied[] = {
    Usa(Groups("F4F_FM2", "P_38J", "B_17G")),
    twoBaseBritain,
    Every(RNZAF, Groups("F4UCORSAIR1", "P_40M", "C_47")),
    twoBaseRaaf,
    twoBaseFrance,
    twoBaseRussia,
};
// Shared by base 2 of New Guinea and base 2 of Sakishima.
constexpr PacificNationRow newGuineaBase2Japan =
    JapanRow(Groups("A6M5", "KI_61_IOTSU", "G4M1_11"), japaneseOthers);
constexpr PacificNationRow newGuineaBase2Axis[] = {newGuineaBase2Japan, twoBaseItaly, twoBaseGermany,
                                                   twoBaseRomania};

// Sakishima.
constexpr PacificNationRow sakishimaBase1Allied[] = {
    Usa(Groups("P_51D20NA", "P_38J", "B_17G")),
    twoBaseBritain,
    Every(RNZAF, Groups("F4UCORSAIR1", "P_40M", "C_47")),
    twoBaseRaaf,
    twoBaseFrance,
    twoBaseRussia,
};
// Pairs BF_109G10 in group 1 with FW_190A4 in group 2. Both Sakishima bases take this row instead
// of twoBaseGermany.
constexpr PacificNationRow sakishimaGermany =
    PacificOr(Germany, pacificSubstitutes, Groups("BF_109G10", "FW_190A4", "HE_111H6"));
// Japan's All and `others` classes are identical here, so its cells differ only under "Pacific
// Fighters", where group 2 is KI_84_IB instead of A6M5A.
constexpr PacificNationRow sakishimaBase1Axis[] = {
    JapanRow(Groups("KI_84_IB", "A6M5A", "G4M1_11"), Groups("KI_84_IB", "A6M5A", "G4M1_11")),
    twoBaseItaly,
    sakishimaGermany,
    twoBaseRomania,
};
// Sakishima base 2 has no Allied table of its own; PopulateSakishimaBase2 pairs this table with
// newGuineaBase2Allied.
constexpr PacificNationRow sakishimaBase2Axis[] = {newGuineaBase2Japan, twoBaseItaly, sakishimaGermany,
                                                   twoBaseRomania};

// Okinawa.
constexpr PacificNationRow okinawaRnzaf =
    Row(RNZAF, Groups("F4UCORSAIR1", "P_40M", "C_47"), Groups("P_40M", "P_40M", "C_47"),
        Groups("F4UCORSAIR1", "P_40M", "C_47"), Groups("F4UCORSAIR1", "P_40M", "C_47"));
// The two Okinawa Allied tables differ only in the American group 3 outside "Ace Expansion":
// B_25J1 here, B_17G on base 2.
constexpr PacificNationRow okinawaBase1Allied[] = {
    Usa(Groups("F4F_FM2", "P_38J", "B_25J1")),
    twoBaseBritain,
    okinawaRnzaf,
    twoBaseRaaf,
    twoBaseFrance,
    twoBaseRussia,
};
constexpr PacificNationRow okinawaBase2Allied[] = {
    Usa(Groups("F4F_FM2", "P_38J", "B_17G")),
    twoBaseBritain,
    okinawaRnzaf,
    twoBaseRaaf,
    twoBaseFrance,
    twoBaseRussia,
};
// Under All, base 1 gives KI_84_IB to both fighter groups.
constexpr PacificNationRow okinawaBase1Axis[] = {
    JapanRow(Groups("KI_84_IB", "KI_84_IB", "G4M1_11"), japaneseOthers),
    twoBaseItaly,
    twoBaseGermany,
    twoBaseRomania,
};
// Under All, base 2 gives A6M5 with KI_84_IA, and everything else matches base 1.
constexpr PacificNationRow okinawaBase2Axis[] = {
    JapanRow(Groups("A6M5", "KI_84_IA", "G4M1_11"), japaneseOthers),
    twoBaseItaly,
    twoBaseGermany,
    twoBaseRomania,
};

// Kyushu.
constexpr PacificNationRow kyushuItaly =
    PacificOr(Italy, pacificSubstitutes, Groups("MC_205_3", "MC_205_3", "JU_52_3MG4E"));
// The Kyushu Axis tables differ only in Japan's group 1 under All: N1K2JA on base 1, N1K1J on base
// 2.
constexpr PacificNationRow kyushuBase1Axis[] = {
    JapanRow(Groups("N1K2JA", "KI_100_IKO", "G4M1_11"), japaneseOthers),
    kyushuItaly,
    twoBaseGermany,
    twoBaseRomania,
};
constexpr PacificNationRow kyushuBase2Axis[] = {
    JapanRow(Groups("N1K1J", "KI_100_IKO", "G4M1_11"), japaneseOthers),
    kyushuItaly,
    twoBaseGermany,
    twoBaseRomania,
};
// The Allied rows of a Kyushu base: Britain's transports of "Ace Expansion", RNZAF's first and RAAF's second
// fighters differ between the bases.
constexpr std::array<PacificNationRow, 6> KyushuAllied(PlaneClass britishAceTransport,
                                                       PlaneClass rnzafFighter, PlaneClass raafFighter) {
    // Written as the groups BEAU21, SEAFIRE3, C_47, so under every list but "Ace Expansion"
    // Britain's first fighter group holds BEAU21.
    const PlaneClasses britishOthers = Groups("BEAU21", "SEAFIRE3", "C_47");
    // Only RNZAF's group 1 varies with the base; its "Ace Expansion" cell stays P_40M, P_40M,
    // C_47.
    const PlaneClasses rnzafOthers = Groups(rnzafFighter, "P_40M", "C_47");
    // Returns six rows in the order USA, Britain, RNZAF, RAAF, France, Russia, the same order as
    // the other two-base Allied tables.
    return {
        Usa(Groups("P_51D20NA", "F4U1D", "B_29")),
        Row(GreatBritain, britishOthers, Groups("SPITFIRE9C", "SPITFIRE9C", britishAceTransport),
            britishOthers, britishOthers),
        Row(RNZAF, rnzafOthers, Groups("P_40M", "P_40M", "C_47"), rnzafOthers, rnzafOthers),
        Every(RAAF, Groups("P_40M", raafFighter, "C_47")),
        twoBaseFrance,
        twoBaseRussia,
    };
}
// On base 1, Britain's "Ace Expansion" group 3 is C_47, and RNZAF's group 1 and RAAF's group 2 are
// both F4U1D. RAAF's cells therefore read P_40M, C_47, F4U1D once Groups reorders them.
constexpr auto kyushuBase1Allied = KyushuAllied("C_47", "F4U1D", "F4U1D");
// Base 2 gives Britain BLENHEIM4 under "Ace Expansion", gives RNZAF F4UCORSAIR1, and gives RAAF
// P_40M, so RAAF's second fighter row matches its first.
constexpr auto kyushuBase2Allied = KyushuAllied("BLENHEIM4", "F4UCORSAIR1", "P_40M");

// Each one-base map goes through here and so gets PacificDefenceGates::AdditionalOptions. The
// two-base maps call AppendPacificAirbase themselves to pass Base1Options or Base2Options
// according to the base.
void AppendOneBase(ui::ItemList& store, const std::string& army, const AirbasePopulationOptions& options,
                   const PacificClassChoice& choice, const PacificAirbaseRecord& record) {
    AppendPacificAirbase(store, army, options, choice, record, PacificDefenceGates::AdditionalOptions);
}

}  // namespace

// The choice is brace-built with the Allied table first and the Axis table second, as in each
// Populate function below.
void PopulateWakeIslandBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    AppendOneBase(store, army, options, {wakeIslandAllied, wakeIslandAxis}, WakeIslandRecord());
}

void PopulatePalauBase(ui::ItemList& store, const std::string& army,
                       const AirbasePopulationOptions& options) {
    AppendOneBase(store, army, options, {palauAllied, palauAxis}, PalauRecord());
}

void PopulateMidwayBase(ui::ItemList& store, const std::string& army,
                        const AirbasePopulationOptions& options) {
    AppendOneBase(store, army, options, {midwayAllied, midwayAxis}, MidwayRecord());
}

void PopulateTarawaBase(ui::ItemList& store, const std::string& army,
                        const AirbasePopulationOptions& options) {
    AppendOneBase(store, army, options, {tarawaAllied, tarawaAxis}, TarawaRecord());
}

void PopulateGuadalcanalBase(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options) {
    AppendOneBase(store, army, options, {guadalcanalAllied, guadalcanalAxis}, GuadalcanalRecord());
}

// Each base 1 passes Base1Options with its Base1 record, and each base 2 passes Base2Options with
// its Base2 record.
void PopulateNewGuineaBase1(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    AppendPacificAirbase(store, army, options, {newGuineaBase1Allied, newGuineaBase1Axis},
                         NewGuineaBase1Record(), PacificDefenceGates::Base1Options);
}

void PopulateNewGuineaBase2(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    AppendPacificAirbase(store, army, options, {newGuineaBase2Allied, newGuineaBase2Axis},
                         NewGuineaBase2Record(), PacificDefenceGates::Base2Options);
}

void PopulateSakishimaBase1(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    AppendPacificAirbase(store, army, options, {sakishimaBase1Allied, sakishimaBase1Axis},
                         SakishimaBase1Record(), PacificDefenceGates::Base1Options);
}

void PopulateSakishimaBase2(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    // Reuses New Guinea base 2's Allied table, so any change to newGuineaBase2Allied alters both
    // bases.
    AppendPacificAirbase(store, army, options, {newGuineaBase2Allied, sakishimaBase2Axis},
                         SakishimaBase2Record(), PacificDefenceGates::Base2Options);
}

void PopulateOkinawaBase1(ui::ItemList& store, const std::string& army,
                          const AirbasePopulationOptions& options) {
    AppendPacificAirbase(store, army, options, {okinawaBase1Allied, okinawaBase1Axis}, OkinawaBase1Record(),
                         PacificDefenceGates::Base1Options);
}

void PopulateOkinawaBase2(ui::ItemList& store, const std::string& army,
                          const AirbasePopulationOptions& options) {
    AppendPacificAirbase(store, army, options, {okinawaBase2Allied, okinawaBase2Axis}, OkinawaBase2Record(),
                         PacificDefenceGates::Base2Options);
}

void PopulateKyushuBase1(ui::ItemList& store, const std::string& army,
                         const AirbasePopulationOptions& options) {
    // kyushuBase1Allied is the std::array that KyushuAllied returns rather than a plain array, yet
    // it enters the choice the same way.
    AppendPacificAirbase(store, army, options, {kyushuBase1Allied, kyushuBase1Axis}, KyushuBase1Record(),
                         PacificDefenceGates::Base1Options);
}

void PopulateKyushuBase2(ui::ItemList& store, const std::string& army,
                         const AirbasePopulationOptions& options) {
    AppendPacificAirbase(store, army, options, {kyushuBase2Allied, kyushuBase2Axis}, KyushuBase2Record(),
                         PacificDefenceGates::Base2Options);
}

}  // namespace sortiva
