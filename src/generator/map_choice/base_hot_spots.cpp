/*
 * Hit-tests the pointer against the airbase icon squares that the icon table holds for the current
 * map. One-base maps set only the flag; two-base maps also store which base is under the pointer
 * and look up its name in the local table by the map's display name. ClearBasePos resets all three
 * values, so a newly applied map starts with no base under the pointer.
 */
#include "generator/map_choice/base_hot_spots.h"

#include <cstdint>
#include <string_view>

#include "generator/airbases/airbase_icon_table.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/maps.h"

namespace sortiva {
namespace {

// The names of the bases of the two-base maps, base 1 then base 2.
struct BaseNames {
    MapName map;
    std::string_view base1, base2;
};
constexpr BaseNames twoBaseNames[] = {
    {212, "Wards Airdrome", "Buna Mission"},  // New Guinea
    {"Okinawa", "Kakibana", "le Shima"},
    {"Kyushu", "Bansei", "Gan-No-Su"},
    {"The Slot 1944", "Diamond Narrows", "Ballale"},
    {"Sakishima", "Miyara", "Nobara"},
};

// The comparisons are strict, so a point lying exactly on an edge of the square counts as outside
// it.
bool InsideIcon(IconCorner corner, float x, float y) {
    return corner.x < x && x < corner.x + BaseIconSize && corner.y < y && y < corner.y + BaseIconSize;
}

}  // namespace

void CheckBasePos(float Xpos, float Ypos, bool& CursorOnBase) {
    const std::string map = CurrentMap();
    const AirbaseIconRow* row = AirbaseIconsFor(map);
    // With no table row, or on a fixed-pair map, the flag and both shared values keep whatever
    // they held.
    if (!row || row->kind == AirbaseMapKind::FixedPair) return;
    if (row->kind == AirbaseMapKind::OneBase) {
        CursorOnBase = InsideIcon(row->first, Xpos, Ypos);
        return;
    }
    QuickMisSV& sv = quickMisSV();
    const std::int16_t base = InsideIcon(row->first, Xpos, Ypos)    ? 1
                              : InsideIcon(row->second, Xpos, Ypos) ? 2
                                                                    : 0;
    CursorOnBase = base != 0;
    sv.MVBEditBase = base;
    // Over neither base, the name stored at the last hit stays.
    if (base == 0) return;
    // A two-base map that this table does not list leaves the name unchanged, even over a base.
    for (const BaseNames& names : twoBaseNames)
        if (MapDisplayName(names.map) == map) sv.MVBEditBaseName = base == 1 ? names.base1 : names.base2;
}

void ClearBasePos(bool& CursorOnBase) {
    CursorOnBase = false;
    QuickMisSV& sv = quickMisSV();
    sv.MVBEditBase = 0;
    sv.MVBEditBaseName.clear();
}

}  // namespace sortiva
