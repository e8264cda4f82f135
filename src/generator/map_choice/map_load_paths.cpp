// The load files of the maps, as quick missions name them.
#include "generator/map_choice/map_load_paths.h"

namespace sortiva {
namespace {

// Folder and file names keep the letter case the simulator's own missions use, which differs between
// maps of the same folder; so does the keyword ("Map" on some maps of the 1946 edition and of mods).
constexpr MapLoadPath mapLoadPaths[] = {
    {{216}, "  MAP Net8Islands/load.ini"},     // Pacific
    {{217}, "  MAP Net8Islands/load_v2.ini"},  // Pacific (Reduced Palms)
    {{225}, "  MAP ardennes/GW_winload.ini"},  // Ardennes Winter
    {{224}, "  MAP Ardennes/sload.ini"},       // Ardennes Summer
    {{"Desert Online"}, "  MAP desert/load.ini"},
    {{211}, "  MAP Moscow/load.ini"},   // Moscow Winter
    {{210}, "  MAP Moscow/sload.ini"},  // Moscow Summer
    {{208}, "  MAP Kuban/load.ini"},    // Kuban
    {{"Kursk"}, "  MAP Kursk/load.ini"},
    {{207}, "  MAP Net5Summer/load.ini"},  // Gulf of Finland
    {{"Balaton"}, "  MAP Balaton/load.ini"},
    {{203}, "  MAP Berlin/load.ini"},     // Berlin
    {{204}, "  MAP Crimea/load.ini"},     // Crimea
    {{213}, "  MAP Normandy/load1.ini"},  // Normandy
    {{"Normandy January (Brit Base)"}, "  MAP normandy/GW_norm2_load.ini"},
    {{"Normandy March (Brit Base)"}, "  MAP normandy/GW_norm_load.ini"},
    {{215}, "  MAP NetIslands/load.ini"},  // Online Concentric Islands
    {{214}, "  MAP Net3Summer/load.ini"},  // Online 3
    {{"Online Island 6"}, "  MAP Net6Island/load.ini"},
    {{"Online Mountains"}, "  MAP Netmountains/load.ini"},
    {{219}, "  MAP Smolensk/load.ini"},     // Smolensk
    {{221}, "  MAP Stgrad/load.ini"},       // Stalingrad Winter
    {{220}, "  MAP Stgrad/sload.ini"},      // Stalingrad Summer
    {{205}, "  MAP SandsOfTime/load.ini"},  // Desert
    {{"Norway"}, "  MAP Norway/load.ini"},
    {{"Norway Winter"}, "  MAP Norway/GW_load.ini"},
    {{"Okinawa"}, "  MAP Okinawa/load.ini"},
    {{206}, "  MAP Guadal/load.ini"},     // Guadalcanal
    {{209}, "  MAP Midway/load.ini"},     // Midway
    {{212}, "  MAP NewGuinea/load.ini"},  // New Guinea
    {{222}, "  MAP Tarawa/load.ini"},     // Tarawa
    {{223}, "  MAP Wake/load.ini"},       // Wake Island
    {{218}, "  MAP Palau/load.ini"},      // Palau
    {{"Kyushu"}, "  MAP Japan1/load.ini"},
    {{"Kiev"}, "  MAP Kiev/load.ini"},
    {{"Singapore"}, "  MAP singapore/load.ini"},
    {{"Manchuria"}, "  MAP Manchuria/load.ini"},
    {{"Burma"}, "  MAP Burma/load.ini"},
    {{"Italy (Fiction)"}, "  MAP Italy_DF/load.ini"},
    {{"Murmansk Summer"}, "  MAP MurmanskS/load.ini"},
    {{"Murmansk Winter"}, "  MAP murmansk/load.ini"},
    {{"Slovakia"}, "  MAP Slovakia/load.ini"},
    {{"Slovakia Winter"}, "  Map Slovakia/load_winter.ini"},
    {{"M.T.O"}, "  MAP MTO/load.ini"},
    {{"Bessarabia"}, "  MAP Bessarabia/load.ini"},
    {{"Malta"}, "  MAP mrz_Malta/mrz_load_high.ini"},
    {{"Sardegna"}, "  MAP vol_Sardegna/vol_load.ini"},
    {{"Channel - kt"}, "  Map Kt_channel/load.ini"},
    {{"Channel - Cannon"}, "  Map CAN_Channel/CAN_40_load.ini"},
    {{"Malvinas/Falklands"}, "  Map RD_Malvinas/RD_load.ini"},
    {{"The Slot 1944"}, "  Map Slot/load_0144.ini"},
    {{"Darwin"}, "  Map NTL_Darwin_Small/NTL_Darwin_Small_load.ini"},
    {{"Sakishima"}, "  MAP IJ_Sakishima/load.ini"},
};

}  // namespace

std::span<const MapLoadPath> MapLoadPathTable() {
    return mapLoadPaths;
}

std::string_view MapLoadPathLine(std::string_view map) {
    for (const MapLoadPath& row : mapLoadPaths)
        if (MapDisplayName(row.map) == map) return row.line;
    return {};
}

}  // namespace sortiva
