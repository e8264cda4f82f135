// The maps the editor names by their load paths.
#include "core/table_text.h"
#include "editor/mission_reading.h"
#include "shell/maps.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

struct EditorMapRow {
    core::TableText<31> loadPath;
    MapName map;
};

// First equal row wins.
constexpr EditorMapRow editorMapNames[] = {
    {"Net8Islands/load.ini", {216}},     // Pacific
    {"Net8Islands/load_v2.ini", {217}},  // Pacific (Reduced Palms)
    {"Moscow/load.ini", {211}},          // Moscow Winter
    {"Moscow/sload.ini", {210}},         // Moscow Summer
    {"Kuban/load.ini", {208}},           // Kuban
    {"Net5Summer/load.ini", {207}},      // Gulf of Finland
    {"Berlin/load.ini", {203}},          // Berlin
    {"Crimea/load.ini", {204}},          // Crimea
    {"Normandy/load1.ini", {213}},       // Normandy
    {"NetIslands/load.ini", {215}},      // Online Concentric Islands
    {"Net6Island/load.ini", {"Online Island 6"}},
    {"Netmountains/load.ini", {"Online Mountains"}},
    {"Smolensk/load.ini", {219}},     // Smolensk
    {"Stgrad/load.ini", {221}},       // Stalingrad Winter
    {"Stgrad/sload.ini", {220}},      // Stalingrad Summer
    {"NewGuinea/load.ini", {212}},    // New Guinea
    {"SandsOfTime/load.ini", {205}},  // Desert
    {"Wake/load.ini", {223}},         // Wake Island
    {"Japan1/load.ini", {"Kyushu"}},
    {"Guadal/load.ini", {206}},  // Guadalcanal
};

}  // namespace

std::optional<std::string> MissionMapName(std::string_view loadPath) {
    for (const EditorMapRow& row : editorMapNames)
        if (row.loadPath == loadPath) return std::string(MapDisplayName(row.map));
    const auto slash = loadPath.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return TrimBlanks(loadPath.substr(0, slash));
}

}  // namespace sortiva
