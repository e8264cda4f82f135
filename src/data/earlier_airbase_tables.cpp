// The airbase tables of the earlier maps: their classes by nation, over the lines of src/data/airbases_*.
#include "data/earlier_airbase_tables.h"

#include "data/earlier_airbase_lines.h"

namespace sortiva {
namespace {

// Turns the three German classes into the Axis nation rows and hands them to AppendAirbaseTable,
// together with the map's lines and the caller's army and options unchanged; that call appends to
// `store`.
void AppendAxis(ui::ItemList& store, const std::string& army, const AirbasePopulationOptions& options,
                const PlaneClasses& germany, const AirbaseLines& lines) {
    const auto nations = AxisNationRows(germany);
    AppendAirbaseTable(store, Army::Axis, nations, lines, army, options);
}

// The Allied counterpart: the four-part class set becomes the Allied nation rows, followed by the
// same AppendAirbaseTable call with Army::Allied.
void AppendAllied(ui::ItemList& store, const std::string& army, const AirbasePopulationOptions& options,
                  const AlliedPlaneClasses& classes, const AirbaseLines& lines) {
    const auto nations = AlliedNationRows(classes);
    AppendAirbaseTable(store, Army::Allied, nations, lines, army, options);
}

// Each Allied set holds four parts of three class names, in the order AlliedNationRows takes them.
// The third part is always one of the shared France constants rather than being written per map.
constexpr AlliedPlaneClasses pacificClasses{
    {"B_17G", "P_47D22", "P_40M"},
    {"C_47", "BLENHEIM4", "HurricaneMkIIb"},
    FranceClasses,
    {"IL_4_IL4", "YAK_9", "LA_5FN"},
};
constexpr AlliedPlaneClasses ardennesClasses{
    {"B_17E", "P_36A3", "P_40SUKAISVOLOCHB"},
    {"C_47", "HurricaneMkIa", "BLENHEIM4"},
    FranceClasses,
    {"TB_3_4M_17", "YAK_1", "LA_5"},
};
constexpr AlliedPlaneClasses berlinClasses{
    {"B_17G", "P_51D20NA", "P_47D27"},
    {"C_47", "HurricaneMkIIc", "BLENHEIM4"},
    FranceClasses,
    {"PE_8", "YAK_3", "LA_7"},
};
constexpr AlliedPlaneClasses crimeaClasses{
    {"B_17G", "P_47D27", "P_51D5NT"},
    {"C_47", "HurricaneMkIIc", "BLENHEIM4"},
    FranceClasses,
    {"PE_8", "IL_2T", "LA_7"},
};
// Gulf of Finland and Kuban are the two sets that take FranceHurricaneClasses; every other set
// takes FranceClasses.
constexpr AlliedPlaneClasses gulfOfFinlandClasses{
    {"B_17G", "P_47D10", "P_40M"},
    {"C_47", "HurricaneMkIIb", "HurricaneMkIIc"},
    FranceHurricaneClasses,
    {"IL_4_IL4", "LA_5FN", "YAK_9"},
};
constexpr AlliedPlaneClasses kubanClasses{
    {"B_17G", "P_47D27", "P_51D20NA"},
    {"C_47", "HurricaneMkIIb", "BLENHEIM4"},
    FranceHurricaneClasses,
    {"PE_8", "LA_5FN", "YAK_9"},
};
constexpr AlliedPlaneClasses moscowClasses{
    {"B_17G", "F2A_B239", "P_40E"},
    {"C_47", "BLENHEIM4", "HurricaneMkIIb"},
    FranceClasses,
    {"SB_2M103", "MIG_3AM38", "LAGG_3SERIES4"},
};
// Both Allied Normandy tables use this set.
constexpr AlliedPlaneClasses normandyClasses{
    {"B_17G", "P_51D20NA", "P_47D27"},
    {"C_47", "HurricaneMkIIb", "BLENHEIM4"},
    FranceClasses,
    {"IL_4_DB3M", "MIG_3AM38", "LA_7"},
};
constexpr AlliedPlaneClasses concentricIslandsClasses{
    {"B_17G", "P_40M", "F2A_B239"},
    {"C_47", "HurricaneMkIIc", "BLENHEIM4"},
    FranceClasses,
    {"SB_2M103", "MIG_3AM38", "LA_5"},
};
constexpr AlliedPlaneClasses online3Classes{
    {"B_17G", "P_38J", "P_51C"},
    {"C_47", "HurricaneMkIIc", "BLENHEIM4"},
    FranceClasses,
    {"PE_8", "YAK_9", "LA_5"},
};
constexpr AlliedPlaneClasses stalingradClasses{
    {"B_17G", "P_40M", "P_39N"},
    {"C_47", "HurricaneMkIIb", "BLENHEIM4"},
    FranceClasses,
    {"SB_2M103", "LA_5", "IL_2MLate"},
};
constexpr AlliedPlaneClasses smolenskClasses{
    {"B_17G", "P_40E", "P_39N"},
    {"C_47", "HurricaneMkIIa", "BLENHEIM4"},
    FranceClasses,
    {"IL_4_DB3M", "I_16TYPE24", "LAGG_3SERIES4"},
};
// The Desert base has no group C.
constexpr AlliedPlaneClasses desertClasses{
    {"B_25G1", "P_38J", ""},
    {"B_25G1", "SPITFIRE9C", ""},
    FranceClasses,
    {"SB_2M103", "MIG_3AM38", ""},
};

}  // namespace

// Each Populate function pairs one map's classes with that map's lines. The Axis functions write
// their three classes inline, in the order AxisNationRows takes them, rather than as named
// constants.
void PopulateAxisPacificBase(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options) {
    // For example, AxisNationRows gets FW_190A4, BF_109G2 and HE_111H6 in that order, and
    // AppendAirbaseTable lays the resulting rows over AxisPacificBaseLines().
    AppendAxis(store, army, options, {"FW_190A4", "BF_109G2", "HE_111H6"}, AxisPacificBaseLines());
}

void PopulateAxisArdennesBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    AppendAxis(store, army, options, {"BF_109E4", "JU_87B2", "HE_111H2"}, AxisArdennesBaseLines());
}

void PopulateAxisBerlinBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    AppendAxis(store, army, options, {"BF_109K4", "FW_190D9", "HE_111H6"}, AxisBerlinBaseLines());
}

void PopulateAxisCrimeaBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    AppendAxis(store, army, options, {"JU_87G1", "FW_190A8", "JU_88A4"}, AxisCrimeaBaseLines());
}

void PopulateAxisGulfOfFinlandBase(ui::ItemList& store, const std::string& army,
                                   const AirbasePopulationOptions& options) {
    AppendAxis(store, army, options, {"BF_110G2", "BF_109G2", "JU_52_3MG4E"}, AxisGulfOfFinlandBaseLines());
}

void PopulateAxisKubanBase(ui::ItemList& store, const std::string& army,
                           const AirbasePopulationOptions& options) {
    AppendAxis(store, army, options, {"JU_87D3", "BF_109G2", "JU_88A4"}, AxisKubanBaseLines());
}

void PopulateAxisMoscowBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    AppendAxis(store, army, options, {"BF_110C4B", "BF_109F2", "HE_111H2"}, AxisMoscowBaseLines());
}

void PopulateAxisNormandyBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    AppendAxis(store, army, options, {"FW_190A8", "BF_109G6AS", "JU_88A4"}, AxisNormandyBaseLines());
}

void PopulateAxisConcentricIslandsBase(ui::ItemList& store, const std::string& army,
                                       const AirbasePopulationOptions& options) {
    AppendAxis(store, army, options, {"FW_190A4", "BF_109G2", "JU_87D3"}, AxisConcentricIslandsBaseLines());
}

void PopulateAxisOnline3Base(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options) {
    AppendAxis(store, army, options, {"BF_110G2", "FW_190A4", "JU_88A4"}, AxisOnline3BaseLines());
}

void PopulateAxisStalingradBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options) {
    AppendAxis(store, army, options, {"FW_190A4", "BF_109G2", "HE_111H6"}, AxisStalingradBaseLines());
}

void PopulateAxisSmolenskBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    AppendAxis(store, army, options, {"JU_87B2", "BF_109F2", "HE_111H2"}, AxisSmolenskBaseLines());
}

void PopulateAxisDesertBase(ui::ItemList& store, const std::string& army,
                            const AirbasePopulationOptions& options) {
    // The Desert Axis set is the only Axis set here that leaves its first class empty.
    AppendAxis(store, army, options, {"", "BF_109G2", "JU_88A4"}, AxisDesertBaseLines());
}

void PopulateAlliedPacificBase(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, pacificClasses, AlliedPacificBaseLines());
}

void PopulateAlliedArdennesBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, ardennesClasses, AlliedArdennesBaseLines());
}

void PopulateAlliedBerlinBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, berlinClasses, AlliedBerlinBaseLines());
}

void PopulateAlliedCrimeaBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, crimeaClasses, AlliedCrimeaBaseLines());
}

void PopulateAlliedGulfOfFinlandBase(ui::ItemList& store, const std::string& army,
                                     const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, gulfOfFinlandClasses, AlliedGulfOfFinlandBaseLines());
}

void PopulateAlliedKubanBase(ui::ItemList& store, const std::string& army,
                             const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, kubanClasses, AlliedKubanBaseLines());
}

void PopulateAlliedMoscowBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, moscowClasses, AlliedMoscowBaseLines());
}

void PopulateAlliedNormandyBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, normandyClasses, AlliedNormandyBaseLines());
}

void PopulateAlliedNormandyBritBase(ui::ItemList& store, const std::string& army,
                                    const AirbasePopulationOptions& options) {
    // The classes are the same as Normandy's, so only the lines, from AlliedNormandyBritBaseLines,
    // differ.
    AppendAllied(store, army, options, normandyClasses, AlliedNormandyBritBaseLines());
}

void PopulateAlliedConcentricIslandsBase(ui::ItemList& store, const std::string& army,
                                         const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, concentricIslandsClasses, AlliedConcentricIslandsBaseLines());
}

void PopulateAlliedOnline3Base(ui::ItemList& store, const std::string& army,
                               const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, online3Classes, AlliedOnline3BaseLines());
}

void PopulateAlliedStalingradBase(ui::ItemList& store, const std::string& army,
                                  const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, stalingradClasses, AlliedStalingradBaseLines());
}

void PopulateAlliedSmolenskBase(ui::ItemList& store, const std::string& army,
                                const AirbasePopulationOptions& options) {
    AppendAllied(store, army, options, smolenskClasses, AlliedSmolenskBaseLines());
}

void PopulateAlliedDesertBase(ui::ItemList& store, const std::string& army,
                              const AirbasePopulationOptions& options) {
    // desertClasses is the only Allied set here written with empty entries, one at the end of each
    // of its three written parts.
    AppendAllied(store, army, options, desertClasses, AlliedDesertBaseLines());
}

}  // namespace sortiva
