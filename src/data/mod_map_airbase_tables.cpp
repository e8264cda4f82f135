#include "data/mod_map_airbase_tables.h"

#include "data/mod_map_airbase_lines.h"

namespace sortiva {
namespace {

// The nation rows of the 1946 maps' tables, in the order compared (Allied: USA, Great Britain, France,
// Russia, RNZAF, RAAF; Axis: Japan, Italy, Germany, Romania), each with the classes of plane groups A, B
// and C and its country code. A nation no row names takes the side's first row. The rows that several
// tables share:
constexpr NationRow france{158, FranceClasses, "fr"};
constexpr NationRow russia{157, {"IL_4_DB3M", "I_16TYPE24", "LAGG_3SERIES4"}, ""};
constexpr NationRow rnzaf{159, {"C_47", "P_40M", "P_40M"}, "rz"};
constexpr NationRow raaf{163, {"C_47", "P_40M", "P_40M"}, "gb"};
constexpr NationRow japan{160, {"G4M1_11", "A6M5A", "KI_84_IA"}, "ja"};
constexpr NationRow italy{162, {"JU_88A4", "G50", "MC_202"}, "it"};
constexpr NationRow romania{0, {"SB_2M103", "IAR_80", "IAR_80"}, "ro"};
// The Great Britain row of Italy (Fiction), Norway and Kiev, whose group C is the Tempest V.
constexpr NationRow greatBritainTempest{156, {"B_25J1", "SPITFIRE8CLP", "TEMPEST5"}, "gb"};
constexpr NationRow usaSuperfortress{155, {"B_29", "P_47D22", "P_63C"}, "us"};

constexpr NationRow alliedBurmaNations[] = {
    {155, {"A_20G", "P_40E", "P_39N"}, "us"},
    {156, {"C_47", "HurricaneMkIIa", "MOSQUITO6"}, "gb"},
    france,
    russia,
    rnzaf,
    raaf,
};
constexpr NationRow alliedItalyFictionNations[] = {
    usaSuperfortress, greatBritainTempest, france, russia, rnzaf, raaf,
};
constexpr NationRow alliedNorwayNations[] = {
    {155, {"TBF1C", "P_47D22", "P_39N"}, "us"}, greatBritainTempest, france, russia, rnzaf, raaf,
};
constexpr NationRow alliedDesertOnlineNations[] = {
    usaSuperfortress, {156, {"C_47", "HurricaneMkIIb", "MOSQUITO6"}, "gb"}, france, russia, rnzaf, raaf,
};
constexpr NationRow alliedMTONations[] = {
    {155, {"B_25C25", "P_38J", "P_40M"}, "us"},
    {156, {"C_47", "HurricaneMkIIb", "SPITFIRE5C4"}, "gb"},
    france,
    russia,
    rnzaf,
    raaf,
};
constexpr NationRow alliedKievNations[] = {
    usaSuperfortress, greatBritainTempest, france, {157, {"PE_3BIS", "YAK_1B", "LA_5"}, ""}, rnzaf, raaf,
};

constexpr NationRow axisBurmaNations[] = {
    japan,
    italy,
    {161, {"HE_111H2", "BF_109F2", "JU_87B2"}, ""},
    romania,
};
constexpr NationRow axisNorwayNations[] = {
    {160, {"JU_87G1", "BF_109G6Late", "FW_190A8"}, "ja"},
    italy,
    {161, {"HS_129B2", "FW_190A8", "BF_109G10"}, ""},
    romania,
};
constexpr NationRow axisDesertOnlineNations[] = {
    japan,
    italy,
    {161, {"HS_129B2", "FW_190A8", "BF_109G10"}, ""},
    romania,
};
constexpr NationRow axisMTONations[] = {
    japan,
    italy,
    {161, {"HE_111H6", "FW_190A4", "BF_109G2"}, ""},
    romania,
};
constexpr NationRow axisKievNations[] = {
    japan,
    italy,
    {161, {"HS_129B2", "FW_190A8", "BF_109G10"}, ""},
    romania,
};

constexpr AirbaseTableRecord axisBurma{Army::Axis, axisBurmaNations, AxisBurmaBaseLines};
constexpr AirbaseTableRecord axisItalyFiction{Army::Axis, axisBurmaNations, AxisItalyFictionBaseLines};
constexpr AirbaseTableRecord axisNorway{Army::Axis, axisNorwayNations, AxisNorwayBaseLines};
constexpr AirbaseTableRecord axisDesertOnline{Army::Axis, axisDesertOnlineNations, AxisDesertOnlineBaseLines};
constexpr AirbaseTableRecord axisMTO{Army::Axis, axisMTONations, AxisMTOBaseLines};
constexpr AirbaseTableRecord axisKiev{Army::Axis, axisKievNations, AxisKievBaseLines};
constexpr AirbaseTableRecord alliedBurma{Army::Allied, alliedBurmaNations, AlliedBurmaBaseLines};
constexpr AirbaseTableRecord alliedItalyFiction{Army::Allied, alliedItalyFictionNations,
                                                AlliedItalyFictionBaseLines};
constexpr AirbaseTableRecord alliedNorway{Army::Allied, alliedNorwayNations, AlliedNorwayBaseLines};
constexpr AirbaseTableRecord alliedDesertOnline{Army::Allied, alliedDesertOnlineNations,
                                                AlliedDesertOnlineBaseLines};
constexpr AirbaseTableRecord alliedMTO{Army::Allied, alliedMTONations, AlliedMTOBaseLines};
constexpr AirbaseTableRecord alliedKiev{Army::Allied, alliedKievNations, AlliedKievBaseLines};

}  // namespace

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

// Stand-in: the airbase populations of the other 1946 maps and of the mod maps
// are not written yet; each appends nothing.
void PopulateAxisManchuriaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisMurmanskBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisSingaporeBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisSlovakiaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisBessarabiaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisChannelKtBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisDarwinBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisMaltaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisSardegnaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAxisFalklandsBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedManchuriaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedMurmanskBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedSingaporeBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedSlovakiaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedBessarabiaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedChannelKtBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedDarwinBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedMaltaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedSardegnaBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateAlliedFalklandsBase(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateSlotBase1(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}
void PopulateSlotBase2(ui::ItemList&, const std::string&, const AirbasePopulationOptions&) {}

}  // namespace sortiva
