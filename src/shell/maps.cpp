/*
 * Holds three tables keyed by map and the lookups over them. They tell which target kinds a map
 * offers, which side owns a Pacific map's bases, and which map a mission's load-file line names.
 * Each lookup compares MapDisplayName of a row's map with the text it is given, and takes the
 * first row that matches. The current map is the text of fmMapList's lstMaps. SetPacificBaseSides
 * copies from the base table into mainSV()'s CurBase1 and CurBase2, which other code reads.
 */
#include "shell/maps.h"

#include "generator/dialogs/fmMapList.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/main_sv.h"

namespace sortiva {
namespace {

// Each row holds the map, then whether it has shipping targets, then whether it has vehicle
// columns. findTargets takes the first matching row. A map with no row gives false for both kinds,
// the same as the rows under Neither.
constexpr MapTargets mapTargets[] = {
    // Ships and vehicle columns.
    {{204}, true, true},  // Crimea
    {{208}, true, true},  // Kuban
    {{213}, true, true},  // Normandy
    {{"Normandy January (Brit Base)"}, true, true},
    {{"Normandy March (Brit Base)"}, true, true},
    // Ships only.
    {{205}, true, false},  // Desert
    {{206}, true, false},  // Guadalcanal
    {{207}, true, false},  // Gulf of Finland
    {{209}, true, false},  // Midway
    {{212}, true, false},  // New Guinea
    {{215}, true, false},  // Online Concentric Islands
    {{216}, true, false},  // Pacific
    {{217}, true, false},  // Pacific (Reduced Palms)
    {{218}, true, false},  // Palau
    {{222}, true, false},  // Tarawa
    {{223}, true, false},  // Wake Island
    {{"Bessarabia"}, true, false},
    {{"Channel - Cannon"}, true, false},
    {{"Channel - kt"}, true, false},
    {{"Darwin"}, true, false},
    {{"Desert Online"}, true, false},
    {{"Italy (Fiction)"}, true, false},
    {{"Kyushu"}, true, false},
    {{"M.T.O"}, true, false},
    {{"Malta"}, true, false},
    {{"Malvinas/Falklands"}, true, false},
    {{"Manchuria"}, true, false},
    {{"Murmansk Summer"}, true, false},
    {{"Norway"}, true, false},
    {{"Norway Winter"}, true, false},
    {{"Okinawa"}, true, false},
    {{"Sakishima"}, true, false},
    {{"Sardegna"}, true, false},
    {{"Singapore"}, true, false},
    {{"The Slot 1944"}, true, false},
    // Vehicle columns only.
    {{203}, false, true},  // Berlin
    {{210}, false, true},  // Moscow Summer
    {{211}, false, true},  // Moscow Winter
    {{214}, false, true},  // Online 3
    {{219}, false, true},  // Smolensk
    {{220}, false, true},  // Stalingrad Summer
    {{221}, false, true},  // Stalingrad Winter
    // Neither.
    {{224}, false, false},  // Ardennes Summer
    {{225}, false, false},  // Ardennes Winter
    {{"Burma"}, false, false},
    {{"Kiev"}, false, false},
    {{"Murmansk Winter"}, false, false},
    {{"Slovakia"}, false, false},
    {{"Slovakia Winter"}, false, false},
};

// First match wins.
constexpr PacificBaseSides pacificBaseSides[] = {
    {{209}, "Allied", ""},      // Midway
    {{222}, "Axis", ""},        // Tarawa
    {{223}, "Axis", ""},        // Wake Island
    {{206}, "Allied", ""},      // Guadalcanal
    {{218}, "Axis", ""},        // Palau
    {{212}, "Allied", "Axis"},  // New Guinea
    {{"Okinawa"}, "Allied", "Axis"},
};

// Several lines may name the same map: Malta's three load files, Ardennes Winter's two, and
// Slovakia Winter's two spellings. MapNameFromLoadIni compares each whole line exactly, so the
// "Map" and "MAP" spellings need rows of their own.
constexpr LoadPathName loadPathNames[] = {
    {"MAP Net8Islands/load.ini", {216}},     // Pacific
    {"MAP Net8Islands/load_v2.ini", {217}},  // Pacific (Reduced Palms)
    {"MAP Ardennes/wload.ini", {225}},       // Ardennes Winter
    {"MAP ardennes/GW_winload.ini", {225}},  // Ardennes Winter
    {"MAP Ardennes/sload.ini", {224}},       // Ardennes Summer
    {"MAP desert/load.ini", {"Desert Online"}},
    {"MAP Moscow/load.ini", {211}},       // Moscow Winter
    {"MAP Moscow/sload.ini", {210}},      // Moscow Summer
    {"MAP Kuban/load.ini", {208}},        // Kuban
    {"MAP Net5Summer/load.ini", {207}},   // Gulf of Finland
    {"MAP Berlin/load.ini", {203}},       // Berlin
    {"MAP Crimea/load.ini", {204}},       // Crimea
    {"MAP Normandy/load1.ini", {213}},    // Normandy
    {"MAP NetIslands/load.ini", {215}},   // Online Concentric Islands
    {"MAP Net3Summer/load.ini", {214}},   // Online 3
    {"MAP Smolensk/load.ini", {219}},     // Smolensk
    {"MAP Stgrad/load.ini", {221}},       // Stalingrad Winter
    {"MAP Stgrad/sload.ini", {220}},      // Stalingrad Summer
    {"MAP SandsOfTime/load.ini", {205}},  // Desert
    {"MAP Norway/load.ini", {"Norway"}},
    {"MAP Norway/GW_load.ini", {"Norway Winter"}},
    {"MAP Okinawa/load.ini", {"Okinawa"}},
    {"MAP Guadal/load.ini", {206}},     // Guadalcanal
    {"MAP Midway/load.ini", {209}},     // Midway
    {"MAP NewGuinea/load.ini", {212}},  // New Guinea
    {"MAP Tarawa/load.ini", {222}},     // Tarawa
    {"MAP Wake/load.ini", {223}},       // Wake Island
    {"MAP Palau/load.ini", {218}},      // Palau
    {"MAP Japan1/load.ini", {"Kyushu"}},
    {"MAP Kiev/load.ini", {"Kiev"}},
    {"MAP singapore/load.ini", {"Singapore"}},
    {"MAP Manchuria/load.ini", {"Manchuria"}},
    {"MAP Burma/load.ini", {"Burma"}},
    {"MAP Italy_DF/load.ini", {"Italy (Fiction)"}},
    {"MAP MurmanskS/load.ini", {"Murmansk Summer"}},
    {"MAP murmansk/load.ini", {"Murmansk Winter"}},
    {"MAP Slovakia/load.ini", {"Slovakia"}},
    {"MAP Mbug_Slovakia_winter/load.ini", {"Slovakia Winter"}},
    {"MAP MTO/load.ini", {"M.T.O"}},
    {"MAP Bessarabia/load.ini", {"Bessarabia"}},
    {"MAP mrz_Malta/mrz_load_high.ini", {"Malta"}},
    {"MAP mrz_Malta/mrz_load.ini", {"Malta"}},
    {"MAP mrz_Malta/mrz_load_medium.ini", {"Malta"}},
    {"MAP vol_Sardegna/vol_load.ini", {"Sardegna"}},
    {"Map Kt_channel/load.ini", {"Channel - kt"}},
    {"Map CAN_Channel/CAN_40_load.ini", {"Channel - Cannon"}},
    {"Map NTL_Darwin_Small/NTL_Darwin_Small_load.ini", {"Darwin"}},
    {"MAP IJ_Sakishima/load.ini", {"Sakishima"}},
    {"MAP normandy/GW_norm2_load.ini", {"Normandy January (Brit Base)"}},
    {"MAP normandy/GW_norm_load.ini", {"Normandy March (Brit Base)"}},
    {"Map RD_Malvinas/RD_load.ini", {"Malvinas/Falklands"}},
    {"Map Slot/load_0144.ini", {"The Slot 1944"}},
    // The load file that this program's quick missions name for Slovakia Winter, as it writes it and as
    // the simulator's mission builder writes it.
    {"Map Slovakia/load_winter.ini", {"Slovakia Winter"}},
    {"MAP Slovakia/load_winter.ini", {"Slovakia Winter"}},
};

// Searches in table order and compares display names, so the text given must be a map's name as
// MapDisplayName gives it.
const MapTargets* findTargets(std::string_view map) {
    for (const MapTargets& row : mapTargets)
        if (MapDisplayName(row.map) == map) return &row;
    return nullptr;
}

}  // namespace

// Returns a reference to the list's own text, so a later selection changes what a kept reference
// reads. SetPacificBaseSides copies the text first for that reason.
const std::string& CurrentMap() {
    return app().form<fmMapList>().lstMaps.text();
}

std::span<const MapTargets> MapTargetTable() {
    return mapTargets;
}

// False both for a map with no row and for a row without ships.
bool MapHasShippingTargets(std::string_view map) {
    const MapTargets* row = findTargets(map);
    return row && row->shipping;
}

// False both for a map with no row and for a row without vehicle columns.
bool MapHasVehicleTargets(std::string_view map) {
    const MapTargets* row = findTargets(map);
    return row && row->vehicles;
}

std::span<const PacificBaseSides> PacificBaseSideTable() {
    return pacificBaseSides;
}

// Uses the first row whose display name equals the current map. CurBase1 is always set from that
// row, but CurBase2 only when the row names a second side. So after Midway, CurBase2 keeps
// whatever an earlier map left there. A map with no row leaves both sides unchanged.
void SetPacificBaseSides() {
    const std::string map = CurrentMap();
    for (const PacificBaseSides& row : pacificBaseSides) {
        if (MapDisplayName(row.map) != map) continue;
        mainSV().CurBase1 = row.base1;
        if (!row.base2.empty()) mainSV().CurBase2 = row.base2;
        return;
    }
}

std::span<const LoadPathName> LoadPathNames() {
    return loadPathNames;
}

// Checks the rows in order against the whole line, case included. "MAP Stgrad/sload.ini" gives the
// display name of entry 220, and any unknown line gives the text "No Support".
std::string MapNameFromLoadIni(std::string_view line) {
    for (const LoadPathName& row : loadPathNames)
        if (row.mapLine == line) return std::string(MapDisplayName(row.map));
    return "No Support";
}

}  // namespace sortiva
