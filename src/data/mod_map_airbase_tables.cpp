/*
 * Builds the airbase tables of the 1946 and add-on maps and of the two Slot 1944 bases, and gives
 * each map and side one Populate function. Each ordinary table is a constexpr AirbaseTableRecord
 * that joins a side, an array of NationRow (entry number, classes of groups A, B and C, country
 * code) and the map's line accessor. Its Populate function hands that record, with the caller's
 * store, army and options, to AppendAirbaseTable. Rows shared by several maps are named constants
 * copied into each array. The Slot bases instead go through AppendPacificAirbase with
 * PacificNationRow choices, a record and a defence gate.
 */
#include "data/mod_map_airbase_tables.h"

#include "data/mod_map_airbase_lines.h"
#include "data/pacific_airbase_records.h"
#include "targets/pacific_airbase_format.h"

namespace sortiva {
namespace {

// The nation rows of the 1946 maps' tables, in the order compared (Allied: USA, Great Britain, France,
// Russia, RNZAF, RAAF; Axis: Japan, Italy, Germany, Romania), each with the classes of plane groups A, B
// and C and its country code. A nation no row names takes the side's first row. The rows that several
// tables share:
constexpr NationRow france{158, FranceClasses, "fr"};
// Russia's row on Burma, Italy (Fiction), Norway, Desert Online, MTO, Manchuria and Singapore.
// Kiev, Slovakia, Bessarabia and Murmansk use russiaLa5 instead. Its country code is empty, as are
// those of Germany's rows.
constexpr NationRow russia{157, {"IL_4_DB3M", "I_16TYPE24", "LAGG_3SERIES4"}, ""};
// RNZAF and RAAF hold the same three classes and differ only in entry number and country code.
// RAAF's code is "gb", the same as Great Britain's. Every 1946 Allied array ends with these two
// rows.
constexpr NationRow rnzaf{159, {"C_47", "P_40M", "P_40M"}, "rz"};
constexpr NationRow raaf{163, {"C_47", "P_40M", "P_40M"}, "gb"};
// Japan's row in every 1946 Axis array except Norway's, which has its own 160 row.
constexpr NationRow japan{160, {"G4M1_11", "A6M5A", "KI_84_IA"}, "ja"};
constexpr NationRow italy{162, {"JU_88A4", "G50", "MC_202"}, "it"};
// Romania's entry is 0 here and in every other Romania row of this file.
constexpr NationRow romania{0, {"SB_2M103", "IAR_80", "IAR_80"}, "ro"};
// The Great Britain row of Italy (Fiction), Norway, Kiev, Manchuria, Murmansk and Singapore, whose group C
// is the Tempest V: on all of them the concrete TEMPEST5, never the class TEMPEST, which is only the
// abstract parent of the Tempests and Typhoons and which the simulator cannot place as an aircraft.
constexpr NationRow greatBritainTempest{156, {"B_25J1", "SPITFIRE8CLP", "TEMPEST5"}, "gb"};
// Shared by Italy (Fiction), Desert Online, Kiev and Murmansk. The other 1946 Allied tables give
// USA an inline row.
constexpr NationRow usaSuperfortress{155, {"B_29", "P_47D22", "P_63C"}, "us"};
// Has the same entry and code as russia, but its groups A, B and C are PE_3BIS, YAK_1B and LA_5.
constexpr NationRow russiaLa5{157, {"PE_3BIS", "YAK_1B", "LA_5"}, ""};
// Used by Norway and by axisHenschelNations, which covers five maps.
constexpr NationRow germanyHenschel{161, {"HS_129B2", "FW_190A8", "BF_109G10"}, ""};

// Each Allied array keeps the order USA, Great Britain, France, Russia, RNZAF, RAAF, so USA's row
// is the first row that an unnamed nation falls back to.
constexpr NationRow alliedBurmaNations[] = {
    {155, {"A_20G", "P_40E", "P_39N"}, "us"},
    {156, {"C_47", "HurricaneMkIIa", "MOSQUITO6"}, "gb"},
    france,
    russia,
    rnzaf,
    raaf,
};
// Differs from Kiev's array only in its Russia row: russia here, russiaLa5 there.
constexpr NationRow alliedItalyFictionNations[] = {
    usaSuperfortress, greatBritainTempest, france, russia, rnzaf, raaf,
};
constexpr NationRow alliedNorwayNations[] = {
    {155, {"TBF1C", "P_47D22", "P_39N"}, "us"}, greatBritainTempest, france, russia, rnzaf, raaf,
};
// The only Great Britain row with HurricaneMkIIb in group B and MOSQUITO6 in group C.
constexpr NationRow alliedDesertOnlineNations[] = {
    usaSuperfortress, {156, {"C_47", "HurricaneMkIIb", "MOSQUITO6"}, "gb"}, france, russia, rnzaf, raaf,
};
// Both its USA and Great Britain rows are inline; the rest are the shared rows.
constexpr NationRow alliedMTONations[] = {
    {155, {"B_25C25", "P_38J", "P_40M"}, "us"},
    {156, {"C_47", "HurricaneMkIIb", "SPITFIRE5C4"}, "gb"},
    france,
    russia,
    rnzaf,
    raaf,
};
constexpr NationRow alliedKievNations[] = {
    usaSuperfortress, greatBritainTempest, france, russiaLa5, rnzaf, raaf,
};
// Declared between the arrays because a name must be declared before the array initializer that
// copies it. Only Slovakia and Bessarabia, which follow, use this row.
constexpr NationRow greatBritainSpitfireIX{156, {"B_25J1", "MOSQUITO6", "SPITFIRE9E"}, "gb"};
constexpr NationRow alliedSlovakiaNations[] = {
    {155, {"B_25J1", "P_47D22", "P_51D20NA"}, "us"}, greatBritainSpitfireIX, france, russiaLa5, rnzaf, raaf,
};
constexpr NationRow alliedBessarabiaNations[] = {
    {155, {"B_17G", "P_38L", "P_51D5NT"}, "us"}, greatBritainSpitfireIX, france, russiaLa5, rnzaf, raaf,
};
constexpr NationRow alliedManchuriaNations[] = {
    {155, {"A_20G", "P_47D22", "P_39N"}, "us"}, greatBritainTempest, france, russia, rnzaf, raaf,
};
// Identical element for element to alliedKievNations, yet kept as its own array, so either map can
// change without touching the other.
constexpr NationRow alliedMurmanskNations[] = {
    usaSuperfortress, greatBritainTempest, france, russiaLa5, rnzaf, raaf,
};
// USA's group C is F4U1A here, the only such row in the file.
constexpr NationRow alliedSingaporeNations[] = {
    {155, {"B_17F", "P_47D22", "F4U1A"}, "us"}, greatBritainTempest, france, russia, rnzaf, raaf,
};

// Axis arrays keep the order Japan, Italy, Germany, Romania, so Japan's row is the first row.
// Burma's Germany row is inline.
constexpr NationRow axisBurmaNations[] = {
    japan,
    italy,
    {161, {"HE_111H2", "BF_109F2", "JU_87B2"}, ""},
    romania,
};
constexpr NationRow axisNorwayNations[] = {
    {160, {"JU_87G1", "BF_109G6Late", "FW_190A8"}, "ja"},
    italy,
    germanyHenschel,
    romania,
};
constexpr NationRow axisMTONations[] = {
    japan,
    italy,
    {161, {"HE_111H6", "FW_190A4", "BF_109G2"}, ""},
    romania,
};
// Desert Online, Kiev, Manchuria, Murmansk and Singapore.
constexpr NationRow axisHenschelNations[] = {
    japan,
    italy,
    germanyHenschel,
    romania,
};
// Its Germany row differs from germanyHenschel only in group A, which is HE_111H6 instead of
// HS_129B2.
constexpr NationRow axisSlovakiaNations[] = {
    japan,
    italy,
    {161, {"HE_111H6", "FW_190A8", "BF_109G10"}, ""},
    romania,
};
// Germany's groups here are JU_88A4, BF_110G2 and BF_109G10.
constexpr NationRow axisBessarabiaNations[] = {
    japan,
    italy,
    {161, {"JU_88A4", "BF_110G2", "BF_109G10"}, ""},
    romania,
};

// Each record names its accessor without calling it, so the record holds the function, not the
// AirbaseLines it returns.
constexpr AirbaseTableRecord axisBurma{Army::Axis, axisBurmaNations, AxisBurmaBaseLines};
// Italy (Fiction) reuses Burma's Axis array, so editing axisBurmaNations changes both maps.
constexpr AirbaseTableRecord axisItalyFiction{Army::Axis, axisBurmaNations, AxisItalyFictionBaseLines};
constexpr AirbaseTableRecord axisNorway{Army::Axis, axisNorwayNations, AxisNorwayBaseLines};
// Desert Online, Kiev, Manchuria, Murmansk and Singapore all point at axisHenschelNations.
constexpr AirbaseTableRecord axisDesertOnline{Army::Axis, axisHenschelNations, AxisDesertOnlineBaseLines};
constexpr AirbaseTableRecord axisMTO{Army::Axis, axisMTONations, AxisMTOBaseLines};
constexpr AirbaseTableRecord axisKiev{Army::Axis, axisHenschelNations, AxisKievBaseLines};
constexpr AirbaseTableRecord axisSlovakia{Army::Axis, axisSlovakiaNations, AxisSlovakiaBaseLines};
constexpr AirbaseTableRecord axisBessarabia{Army::Axis, axisBessarabiaNations, AxisBessarabiaBaseLines};
constexpr AirbaseTableRecord axisManchuria{Army::Axis, axisHenschelNations, AxisManchuriaBaseLines};
constexpr AirbaseTableRecord axisMurmansk{Army::Axis, axisHenschelNations, AxisMurmanskBaseLines};
constexpr AirbaseTableRecord axisSingapore{Army::Axis, axisHenschelNations, AxisSingaporeBaseLines};
// From here on the records carry Army::Allied and the Allied arrays.
constexpr AirbaseTableRecord alliedBurma{Army::Allied, alliedBurmaNations, AlliedBurmaBaseLines};
constexpr AirbaseTableRecord alliedItalyFiction{Army::Allied, alliedItalyFictionNations,
                                                AlliedItalyFictionBaseLines};
constexpr AirbaseTableRecord alliedNorway{Army::Allied, alliedNorwayNations, AlliedNorwayBaseLines};
constexpr AirbaseTableRecord alliedDesertOnline{Army::Allied, alliedDesertOnlineNations,
                                                AlliedDesertOnlineBaseLines};
constexpr AirbaseTableRecord alliedMTO{Army::Allied, alliedMTONations, AlliedMTOBaseLines};
constexpr AirbaseTableRecord alliedKiev{Army::Allied, alliedKievNations, AlliedKievBaseLines};
constexpr AirbaseTableRecord alliedSlovakia{Army::Allied, alliedSlovakiaNations, AlliedSlovakiaBaseLines};
constexpr AirbaseTableRecord alliedBessarabia{Army::Allied, alliedBessarabiaNations,
                                              AlliedBessarabiaBaseLines};
constexpr AirbaseTableRecord alliedManchuria{Army::Allied, alliedManchuriaNations, AlliedManchuriaBaseLines};
constexpr AirbaseTableRecord alliedMurmansk{Army::Allied, alliedMurmanskNations, AlliedMurmanskBaseLines};
constexpr AirbaseTableRecord alliedSingapore{Army::Allied, alliedSingaporeNations, AlliedSingaporeBaseLines};


// The add-on maps Channel - kt, Darwin, Malta, Sardegna and Malvinas/Falklands. Their groups A, B and C
// are the Axis ids 10 to 19, 20 to 31 and 100 to 110 and the Allied ids 210 to 220, 221 to 232 and 233 to
// 242, except on Sardegna, whose Allied table parks its group C at 210 to 220 and its group A at 233 to
// 242.
constexpr NationRow romaniaModMaps{0, {"IAR_80", "IAR_80", "SB_2M103"}, "ro"};
// japan's row reversed: KI_84_IA moves to group A and G4M1_11 to group C. Channel - kt, Malta and
// Sardegna use it.
constexpr NationRow japanFranks{160, {"KI_84_IA", "A6M5A", "G4M1_11"}, "ja"};
// Used by Channel - kt and Darwin; Malta takes italyMacchi and Sardegna an inline row.
constexpr NationRow italyModMaps{162, {"MC_202", "G50", "JU_52_3MG4E"}, "it"};
constexpr NationRow italyMacchi{162, {"MC_200_7", "MC_202_7", "JU_52_3MG4E"}, "it"};
// USA's row on Channel - kt, Darwin and Malta.
constexpr NationRow usaFortress{155, {"B_17G", "P_47D22", "P_40M"}, "us"};
// Great Britain's row on Channel - kt and Darwin; Malta's inline row swaps BLENHEIM4 for C_47.
constexpr NationRow greatBritainBlenheim{156, {"BLENHEIM4", "SPITFIRE5B", "HurricaneMkIIb"}, "gb"};
// Russia's row on Channel - kt, Darwin and Malta.
constexpr NationRow russiaYak{157, {"IL_4_IL4", "YAK_9", "LA_5FN"}, ""};

constexpr NationRow axisChannelKtNations[] = {
    japanFranks, italyModMaps, {161, {"BF_109E4", "BF_110C4B", "HE_111H2"}, ""}, romaniaModMaps,
};
// Besides the add-on rows, this array reuses the 1946 france, rnzaf and raaf constants.
constexpr NationRow alliedChannelKtNations[] = {
    usaFortress, greatBritainBlenheim, france, russiaYak, rnzaf, raaf,
};
constexpr NationRow axisDarwinNations[] = {
    {160, {"KI_61_IOTSU", "A6M5A", "G4M1_11"}, "ja"},
    italyModMaps,
    {161, {"BF_109G6Late", "BF_110G2", "HE_111H6"}, ""},
    romaniaModMaps,
};
// Darwin's RNZAF and RAAF rows are its own, with F4UCORSAIR2 and SPITFIRE5C2 in group B.
constexpr NationRow alliedDarwinNations[] = {
    usaFortress,
    greatBritainBlenheim,
    france,
    russiaYak,
    {159, {"C_47", "F4UCORSAIR2", "P_40M"}, "rz"},
    {163, {"B_25C25", "SPITFIRE5C2", "P_40M"}, "gb"},
};
constexpr NationRow axisMaltaNations[] = {
    japanFranks, italyMacchi, {161, {"BF_109F4", "BF_110C4B", "HE_111H2"}, ""}, romaniaModMaps,
};
// Malta has its own France row (entry 158, code "fr") instead of the shared france.
constexpr NationRow alliedMaltaNations[] = {
    usaFortress,
    {156, {"C_47", "SPITFIRE5B", "HurricaneMkIIb"}, "gb"},
    {158, {"C_47", "MS410", "HurricaneMkIa"}, "fr"},
    russiaYak,
    rnzaf,
    raaf,
};
constexpr NationRow axisSardegnaNations[] = {
    japanFranks,
    {162, {"MC_200_7", "MC_205_3", "JU_52_3MG4E"}, "it"},
    {161, {"FW_190A8", "BF_109G10", "HE_111H6"}, ""},
    romaniaModMaps,
};
// Every row is inline, with the bomber or transport written third. For USA, by the comment above,
// B_25J1 in group C parks at 210 to 220 and P_47D27 in group A parks at 233 to 242.
constexpr NationRow alliedSardegnaNations[] = {
    {155, {"P_47D27", "P_51D5NT", "B_25J1"}, "us"},
    {156, {"HurricaneMkIIc", "SPITFIRE9E", "B_25J1"}, "gb"},
    {158, {"HurricaneMkIa", "MS410", "C_47"}, "fr"},
    {157, {"LA_5FN", "YAK_9", "IL_4_IL4"}, ""},
    {159, {"P_40M", "P_40M", "C_47"}, "rz"},
    {163, {"P_40M", "P_40M", "C_47"}, "gb"},
};
// Malvinas/Falklands parks the same classes for every nation, which chooses only the country code.
constexpr PlaneClasses axisFalklandsClasses{"P_63C", "P_47D27", "C_47"};
constexpr PlaneClasses alliedFalklandsClasses{"MOSQUITO6", "SPITFIRE9EHF", "TEMPEST5"};
// Rows differ only in entry and country code; Germany's code is empty and Romania's entry is 0, as
// in the other arrays.
constexpr NationRow axisFalklandsNations[] = {
    {160, axisFalklandsClasses, "ja"},
    {162, axisFalklandsClasses, "it"},
    {161, axisFalklandsClasses, ""},
    {0, axisFalklandsClasses, "ro"},
};
constexpr NationRow alliedFalklandsNations[] = {
    {155, alliedFalklandsClasses, "us"}, {156, alliedFalklandsClasses, "gb"}, {158, alliedFalklandsClasses, "fr"},
    {157, alliedFalklandsClasses, ""},   {159, alliedFalklandsClasses, "rz"}, {163, alliedFalklandsClasses, "gb"},
};
// Rows with entry -1 carry the side's Falklands classes and an empty code. Only the Falklands
// records receive them.
constexpr NationRow axisFalklandsUnlisted{-1, axisFalklandsClasses, ""};
constexpr NationRow alliedFalklandsUnlisted{-1, alliedFalklandsClasses, ""};

constexpr AirbaseTableRecord axisChannelKt{Army::Axis, axisChannelKtNations, AxisChannelKtBaseLines};
constexpr AirbaseTableRecord alliedChannelKt{Army::Allied, alliedChannelKtNations, AlliedChannelKtBaseLines};
constexpr AirbaseTableRecord axisDarwin{Army::Axis, axisDarwinNations, AxisDarwinBaseLines};
constexpr AirbaseTableRecord alliedDarwin{Army::Allied, alliedDarwinNations, AlliedDarwinBaseLines};
constexpr AirbaseTableRecord axisMalta{Army::Axis, axisMaltaNations, AxisMaltaBaseLines};
constexpr AirbaseTableRecord alliedMalta{Army::Allied, alliedMaltaNations, AlliedMaltaBaseLines};
constexpr AirbaseTableRecord axisSardegna{Army::Axis, axisSardegnaNations, AxisSardegnaBaseLines};
constexpr AirbaseTableRecord alliedSardegna{Army::Allied, alliedSardegnaNations, AlliedSardegnaBaseLines};
// Only the Falklands records fill a fourth field, with the address of the unlisted row. A
// constexpr object at namespace scope has static storage, so this address is a constant that stays
// valid.
constexpr AirbaseTableRecord axisFalklands{Army::Axis, axisFalklandsNations, AxisFalklandsBaseLines,
                                           &axisFalklandsUnlisted};
constexpr AirbaseTableRecord alliedFalklands{Army::Allied, alliedFalklandsNations, AlliedFalklandsBaseLines,
                                             &alliedFalklandsUnlisted};

// The Slot 1944: the owner's nation chooses the classes of plane groups 1 (the fighters), 2 (the second
// fighters) and 3 (the bombers) whatever the plane list; only "All" gives the Pacific guns. The bases
// differ in RNZAF's group 1 and Japan's group 2.
constexpr PacificNationRow SlotRow(int entry, PlaneClass group1, PlaneClass group2, PlaneClass group3) {
    // Example: SlotRow(155, "F4U1D", "P_38L", "B_25J1") builds {"F4U1D", "B_25J1", "P_38L"}. The
    // arguments come as groups 1, 2 and 3, but the triple stores group 1 first, group 3 second and
    // group 2 third.
    const PlaneClasses classes{group1, group3, group2};
    // The same triple fills all four slots of the row, so every slot gives that nation identical
    // classes.
    return {entry, {classes, classes, classes, classes}};
}
// Slot rows run USA, Great Britain, RNZAF, RAAF, France, Russia, not the order of the arrays
// above. On base 1, RNZAF's group 1 is F4UCORSAIR4.
constexpr PacificNationRow slotBase1Allied[] = {
    SlotRow(155, "F4U1D", "P_38L", "B_25J1"),           SlotRow(156, "SEAFIRE3", "F4UCORSAIR4", "BEAU21"),
    SlotRow(159, "F4UCORSAIR4", "P_40M", "C_47"),       SlotRow(163, "P_40M", "P_40M", "C_47"),
    SlotRow(158, "MS410", "MS410", "BLENHEIM1"),        SlotRow(157, "LA_5FN", "LA_5FN", "IL_4_IL4"),
};
// Matches base 1 except RNZAF's group 1, which is F4UCORSAIR1.
constexpr PacificNationRow slotBase2Allied[] = {
    SlotRow(155, "F4U1D", "P_38L", "B_25J1"),           SlotRow(156, "SEAFIRE3", "F4UCORSAIR4", "BEAU21"),
    SlotRow(159, "F4UCORSAIR1", "P_40M", "C_47"),       SlotRow(163, "P_40M", "P_40M", "C_47"),
    SlotRow(158, "MS410", "MS410", "BLENHEIM1"),        SlotRow(157, "LA_5FN", "LA_5FN", "IL_4_IL4"),
};
// On base 1, Japan's group 2 is KI_84_IA.
constexpr PacificNationRow slotBase1Axis[] = {
    SlotRow(160, "A6M5A", "KI_84_IA", "G4M1_11"),      SlotRow(162, "MC_202", "MC_202", "JU_52_3MG4E"),
    SlotRow(161, "FW_190A4", "FW_190A4", "HE_111H6"),  SlotRow(0, "IAR_80", "IAR_80", "SB_2M103"),
};
// Matches base 1 except Japan's group 2, which is KI_61_IOTSU.
constexpr PacificNationRow slotBase2Axis[] = {
    SlotRow(160, "A6M5A", "KI_61_IOTSU", "G4M1_11"),   SlotRow(162, "MC_202", "MC_202", "JU_52_3MG4E"),
    SlotRow(161, "FW_190A4", "FW_190A4", "HE_111H6"),  SlotRow(0, "IAR_80", "IAR_80", "SB_2M103"),
};
// Each choice pairs one base's Allied and Axis arrays; the third field is false for both bases.
constexpr PacificClassChoice slotBase1{slotBase1Allied, slotBase1Axis, false};
constexpr PacificClassChoice slotBase2{slotBase2Allied, slotBase2Axis, false};

}  // namespace

// Each Populate function forwards one record unchanged, so the record alone decides the nation
// rows and the lines. A new map needs a record above and a wrapper here.
void PopulateAxisBurmaBase(ui::ItemList& store, const std::string& army,
                           const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisBurma, army, options);
}
void PopulateAxisItalyFictionBase(ui::ItemList& store, const std::string& army,
                                  const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisItalyFiction, army, options);
}
void PopulateAxisNorwayBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisNorway, army, options);
}
void PopulateAxisDesertOnlineBase(ui::ItemList& store, const std::string& army,
                                  const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisDesertOnline, army, options);
}
void PopulateAxisMTOBase(ui::ItemList& store, const std::string& army,
                         const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisMTO, army, options);
}
void PopulateAxisKievBase(ui::ItemList& store, const std::string& army,
                          const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisKiev, army, options);
}
void PopulateAxisSlovakiaBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisSlovakia, army, options);
}
void PopulateAxisBessarabiaBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisBessarabia, army, options);
}
void PopulateAxisManchuriaBase(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisManchuria, army, options);
}
void PopulateAxisMurmanskBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisMurmansk, army, options);
}
void PopulateAxisSingaporeBase(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisSingapore, army, options);
}
// The Allied wrappers of the 1946 maps, in the same map order as the Axis ones.
void PopulateAlliedBurmaBase(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedBurma, army, options);
}
void PopulateAlliedItalyFictionBase(ui::ItemList& store, const std::string& army,
                                    const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedItalyFiction, army, options);
}
void PopulateAlliedNorwayBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedNorway, army, options);
}
void PopulateAlliedDesertOnlineBase(ui::ItemList& store, const std::string& army,
                                    const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedDesertOnline, army, options);
}
void PopulateAlliedMTOBase(ui::ItemList& store, const std::string& army,
                           const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedMTO, army, options);
}
void PopulateAlliedKievBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedKiev, army, options);
}
void PopulateAlliedSlovakiaBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedSlovakia, army, options);
}
void PopulateAlliedBessarabiaBase(ui::ItemList& store, const std::string& army,
                                  const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedBessarabia, army, options);
}
void PopulateAlliedManchuriaBase(ui::ItemList& store, const std::string& army,
                                 const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedManchuria, army, options);
}
void PopulateAlliedMurmanskBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedMurmansk, army, options);
}
void PopulateAlliedSingaporeBase(ui::ItemList& store, const std::string& army,
                                 const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedSingapore, army, options);
}

// The add-on map wrappers, Axis first and then Allied.
void PopulateAxisChannelKtBase(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisChannelKt, army, options);
}
void PopulateAxisDarwinBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisDarwin, army, options);
}
void PopulateAxisMaltaBase(ui::ItemList& store, const std::string& army,
                           const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisMalta, army, options);
}
void PopulateAxisSardegnaBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisSardegna, army, options);
}
// The record passed here carries the unlisted-nation row, unlike the other records.
void PopulateAxisFalklandsBase(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, axisFalklands, army, options);
}
void PopulateAlliedChannelKtBase(ui::ItemList& store, const std::string& army,
                                 const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedChannelKt, army, options);
}
void PopulateAlliedDarwinBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedDarwin, army, options);
}
void PopulateAlliedMaltaBase(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedMalta, army, options);
}
void PopulateAlliedSardegnaBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedSardegna, army, options);
}
void PopulateAlliedFalklandsBase(ui::ItemList& store, const std::string& army,
                                 const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, alliedFalklands, army, options);
}
void PopulateSlotBase1(ui::ItemList& store, const std::string& army, const AirbasePopulationOptions& options) {
    // Base 1's class choice, record and defence gate must stay together; passing the base 2 record
    // or gate here would mix the two bases.
    AppendPacificAirbase(store, army, options, slotBase1, SlotBase1Record(), PacificDefenceGates::Base1Options);
}
void PopulateSlotBase2(ui::ItemList& store, const std::string& army, const AirbasePopulationOptions& options) {
    // Mirrors PopulateSlotBase1 with the base 2 choice, record and gate.
    AppendPacificAirbase(store, army, options, slotBase2, SlotBase2Record(), PacificDefenceGates::Base2Options);
}

}  // namespace sortiva
