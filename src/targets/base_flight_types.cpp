#include "targets/base_flight_types.h"

#include <span>
#include <string_view>

#include "catalogues/airbase_type_lists.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/maps.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

// What a row asks of the quick-mission window's plane list: its list index, or its text.
enum class PlaneList {
    Any,
    Index0,
    Index1,
    AllOrPacificFighters,  // "All" in the interface language, or "Pacific Fighters"
    PacificFighters,
    AceExpansion,
};

// One default: the nation (a string-table entry, or the fixed name when the entry is 0), the maps (none:
// any map), the plane list and the aircraft. A nation's rows are tested in order; the first that fits
// gives the type.
struct DefaultTypeRow {
    int nation;
    core::TableText<15> fixedNation;
    MapGroup maps;
    PlaneList planeList;
    core::TableText<15> type;
};

constexpr int Japan = 160, Italy = 162, Germany = 161;
constexpr int USA = 155, RNZAF = 159, RAAF = 163, Britain = 156, France = 158, Russia = 157;
constexpr MapGroup anyMap{};
constexpr MapGroup pacific{216, 217};
constexpr MapGroup moscow{211, 210};
constexpr MapGroup ardennes{224, 225};
constexpr MapGroup stalingrad{220, 221};
constexpr MapGroup normandy{213, "Normandy March (Brit Base)", "Normandy January (Brit Base)"};
constexpr auto Any = PlaneList::Any;

// The Axis defaults, nations in the order Japan, Italy, Germany, Romania. The summer Ardennes map is
// entry 224, so that it is known in either interface language.
constexpr DefaultTypeRow axisDefaults[] = {
    {Japan, {}, pacific, Any, "A6M5A"},
    {Japan, {}, {223}, Any, "B5N2"},  // Wake Island
    {Japan, {}, {218}, Any, "N1K1J"},  // Palau
    {Japan, {}, {209}, Any, "KI_61_IOTSU"},  // Midway
    {Japan, {}, {206}, Any, "KI_84_IB"},  // Guadalcanal
    {Japan, {}, {"Sardegna"}, Any, "KI_84_IB"},
    {Japan, {}, {"Kyushu"}, PlaneList::Index1, "A6M5A"},
    {Japan, {}, {"Kyushu"}, Any, "N1K2JA"},
    {Japan, {}, anyMap, PlaneList::AllOrPacificFighters, "G4M1_11"},
    {Japan, {}, anyMap, Any, "A6M5A"},
    {Italy, {}, anyMap, PlaneList::PacificFighters, "A6M5A"},
    {Italy, {}, pacific, Any, "JU_52_3MG4E"},
    {Italy, {}, {"Sardegna"}, Any, "MC_205_3"},
    {Italy, {}, normandy, Any, "G50"},
    {Italy, {}, {"Italy (Fiction)"}, Any, "MC_202"},
    {Italy, {}, {"Malta"}, Any, "MC_202"},
    {Italy, {}, anyMap, Any, "JU_52_3MG4E"},
    {Germany, {}, anyMap, PlaneList::PacificFighters, "A6M5A"},
    {Germany, {}, pacific, Any, "FW_190A4"},
    {Germany, {}, {"Sardegna"}, Any, "BF_109G2"},
    {Germany, {}, {203}, Any, "FW_190D9"},  // Berlin
    {Germany, {}, {204}, Any, "FW_190A8"},  // Crimea
    {Germany, {}, {207}, Any, "BF_110G2"},  // Gulf of Finland
    {Germany, {}, {208}, Any, "BF_109G2"},  // Kuban
    {Germany, {}, moscow, Any, "HE_111H2"},
    {Germany, {}, ardennes, Any, "BF_109E4"},
    {Germany, {}, normandy, Any, "FW_190A8"},
    {Germany, {}, {215}, Any, "BF_110G2"},  // Online Concentric Islands
    {Germany, {}, {214}, Any, "FW_190A4"},  // Online 3
    {Germany, {}, stalingrad, Any, "FW_190A4"},
    {Germany, {}, {219}, Any, "BF_109F2"},  // Smolensk
    {Germany, {}, {205}, Any, "BF_109G2"},  // Desert
    {Germany, {}, {"Darwin"}, Any, "BF_109G2"},
    {Germany, {}, {"Channel - kt"}, Any, "BF_109E4"},
    {Germany, {}, {"Malta"}, Any, "BF_110G2"},
    {Germany, {}, anyMap, Any, "JU_52_3MG4E"},
    {0, "Romania", anyMap, PlaneList::PacificFighters, "G4M1_11"},
    {0, "Romania", anyMap, Any, "IAR_81C"},
};

// The Allied defaults, nations in the order USA, RNZAF, RAAF, Great Britain, France, Russia.
constexpr DefaultTypeRow alliedDefaults[] = {
    {USA, {}, pacific, Any, "P_40M"},
    {USA, {}, {203}, Any, "P_51D5NT"},  // Berlin
    {USA, {}, {204}, Any, "P_51D5NT"},  // Crimea
    {USA, {}, {207}, Any, "P_47D10"},  // Gulf of Finland
    {USA, {}, {208}, Any, "P_51D5NT"},  // Kuban
    {USA, {}, {"Sardegna"}, Any, "P_40M"},
    {USA, {}, moscow, Any, "B_17G"},
    {USA, {}, ardennes, PlaneList::Index0, "P_40B"},
    {USA, {}, ardennes, Any, "P_40M"},
    {USA, {}, {213}, Any, "P_51D20NA"},  // Normandy
    {USA, {}, {215}, Any, "F2A_B239"},  // Online Concentric Islands
    {USA, {}, stalingrad, Any, "P_40M"},
    {USA, {}, {219}, Any, "P_40E"},  // Smolensk
    {USA, {}, {205}, Any, "P_38J"},  // Desert
    {USA, {}, {214}, Any, "P_51C"},  // Online 3
    {USA, {}, {223}, PlaneList::Index1, "P_40M"},  // Wake Island
    {USA, {}, {223}, Any, "F4U1A"},
    {USA, {}, {"Kyushu"}, PlaneList::Index1, "P_40M"},
    {USA, {}, {"Kyushu"}, Any, "P_51D20NA"},
    {USA, {}, {218}, PlaneList::Index1, "P_40M"},  // Palau
    {USA, {}, {218}, Any, "F4UCORSAIR1"},
    {USA, {}, {209}, PlaneList::Index1, "P_40M"},  // Midway
    {USA, {}, {209}, Any, "B_25C25"},
    {USA, {}, {222}, PlaneList::Index1, "P_40M"},  // Tarawa
    {USA, {}, {222}, Any, "A_20G"},
    {USA, {}, {206}, PlaneList::Index1, "P_40M"},  // Guadalcanal
    {USA, {}, {206}, Any, "P_39D2"},
    {USA, {}, {212}, PlaneList::Index1, "P_40M"},  // New Guinea
    {USA, {}, {212}, Any, "P_38J"},
    {USA, {}, {"The Slot 1944"}, Any, "F4U1D"},
    {USA, {}, anyMap, Any, "P_40M"},
    {RNZAF, {}, {209, 222, 206}, Any, "F4UCORSAIR1"},  // Midway, Tarawa, Guadalcanal
    {RNZAF, {}, anyMap, Any, "P_40M"},
    {RAAF, {}, {"Darwin"}, Any, "SPITFIRE5C2"},
    {RAAF, {}, anyMap, Any, "P_40M"},
    {Britain, {}, pacific, Any, "HurricaneMkIIb"},
    {Britain, {}, {"Sardegna"}, Any, "SPITFIRE9C"},
    {Britain, {}, {203, 204, 207}, Any, "HurricaneMkIIc"},  // Berlin, Crimea, Gulf of Finland
    {Britain, {}, {208}, Any, "HurricaneMkIIb"},  // Kuban
    {Britain, {}, moscow, Any, "BLENHEIM4"},
    {Britain, {}, {213, 215, 220, 221}, Any, "HurricaneMkIIc"},  // Normandy, Concentric Islands, Stalingrad
    {Britain, {}, {219}, Any, "HurricaneMkIIb"},  // Smolensk
    {Britain, {}, {205}, Any, "SPITFIRE9C"},  // Desert
    {Britain, {}, {"Malta", "Channel - kt"}, Any, "SPITFIRE5B"},
    {Britain, {}, {214}, Any, "SPITFIRE9ECLP"},  // Online 3
    {Britain, {}, {223, 218, 209, 222}, PlaneList::AceExpansion, "HurricaneMkIIc"},  // Wake, Palau, Midway,
    {Britain, {}, {223, 218, 209, 222}, Any, "SEAFIRE3"},                           // Tarawa
    {Britain, {}, {212, 206}, Any, "P_40M"},  // New Guinea, Guadalcanal
    {Britain, {}, {"Italy (Fiction)"}, Any, "SPITFIRE5C4"},
    {Britain, {}, {"The Slot 1944"}, Any, "SEAFIRE3"},
    {Britain, {}, anyMap, Any, "HurricaneMkIIb"},
    {France, {}, moscow, Any, "BLENHEIM4"},
    {France, {}, {"Malta", "Channel - kt"}, Any, "SPITFIRE5B"},
    {France, {}, anyMap, Any, "MS410"},
    {Russia, {}, {204}, Any, "IL_2T"},  // Crimea
    {Russia, {}, {207}, Any, "LA_5FN"},  // Gulf of Finland
    {Russia, {}, {208}, Any, "YAK_9"},  // Kuban
    {Russia, {}, moscow, Any, "SB_2M103"},
    {Russia, {}, {215, 220, 221}, Any, "LA_5"},  // Online Concentric Islands, Stalingrad
    {Russia, {}, {219}, Any, "I_16TYPE24"},  // Smolensk
    {Russia, {}, {205}, Any, "LA_5FN"},  // Desert
    {Russia, {}, {214}, Any, "YAK_9"},  // Online 3
    {Russia, {}, {223}, PlaneList::Index1, "LA_7"},  // Wake Island
    {Russia, {}, {223}, Any, "SEAFIRE3"},
    {Russia, {}, anyMap, Any, "LA_7"},
};

bool NationOf(const DefaultTypeRow& row, std::string_view nation) {
    return row.nation != 0 ? nation == UIString(row.nation) : nation == row.fixedNation;
}

bool PlaneListFits(PlaneList wanted) {
    const ui::ComboBox& lists = app().form<fmQuickMis>().cboPlaneLists;
    switch (wanted) {
    case PlaneList::Any: return true;
    case PlaneList::Index0: return lists.listIndex() == 0;
    case PlaneList::Index1: return lists.listIndex() == 1;
    case PlaneList::AllOrPacificFighters: return lists.text() == UIString(482) || lists.text() == "Pacific Fighters";
    case PlaneList::PacificFighters: return lists.text() == "Pacific Fighters";
    case PlaneList::AceExpansion: return lists.text() == "Ace Expansion";
    }
    return false;
}

// Selects the type of the first row of the nation that fits the current map and plane list. An empty
// list, a nation of the other side and a type the list does not hold (the "Pacific Fighters" list has
// neither "MS410" nor "LA_7") leave the selection as it was.
void SelectDefaultType(std::span<const DefaultTypeRow> rows, std::string_view falklandsType,
                       std::string_view nation, ui::ComboBox& types) {
    if (types.listCount() == 0) return;
    const std::string& map = CurrentMap();
    std::string_view type;
    if (map == "Malvinas/Falklands") {
        type = falklandsType;
    } else {
        for (const DefaultTypeRow& row : rows)
            if (NationOf(row, nation) && (row.maps.names().empty() || row.maps.contains(map)) &&
                PlaneListFits(row.planeList)) {
                type = row.type;
                break;
            }
    }
    if (type.empty()) return;
    const int index = types.findExact(std::string(type));
    if (index >= 0) types.setListIndex(index);
}

}  // namespace

void SetDefaultBlueType(std::string& army, ui::ComboBox& types) {
    SelectDefaultType(axisDefaults, "P_47D27", army, types);
}

void SetDefaultRedType(std::string& army, ui::ComboBox& types) {
    SelectDefaultType(alliedDefaults, "SPITFIRE9E", army, types);
}

void SetArmyBaseFlightTypes(Army army, std::string armyName) {
    fmAddOptions& options = app().form<fmAddOptions>();
    if (army == Army::Allied) {
        PopulateRedTypeList(options.cboRedType);
        SetDefaultRedType(armyName, options.cboRedType);
    } else {
        PopulateBlueTypeList(options.cboBlueType);
        SetDefaultBlueType(armyName, options.cboBlueType);
    }
}

void SetDefaultTypeOf(Army army, ui::ComboBox& types) {
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    const Side side = ArmyOf(Side::Player) == army ? Side::Player : Side::AI;
    std::string nation = quickMis.armyCombo(side).text();
    if (army == Army::Axis)
        SetDefaultBlueType(nation, types);
    else
        SetDefaultRedType(nation, types);
}

void SetDefaultBaseFlightTypes() {
    fmAddOptions& options = app().form<fmAddOptions>();
    SetDefaultTypeOf(Army::Axis, options.cboBlueType);
    SetDefaultTypeOf(Army::Allied, options.cboRedType);
}

}  // namespace sortiva
