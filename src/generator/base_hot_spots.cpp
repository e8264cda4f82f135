/*
 * Hit-tests the pointer against the airbase squares of the maps in a fixed table. CheckBasePos
 * finds the current map's row by comparing display names, then asks InsideBaseSquare about each
 * square. On two-base maps it records which base is under the pointer in the quick-mission module.
 * The same table is handed out read-only through BaseHotSpotTable.
 */
#include "generator/base_hot_spots.h"

#include "generator/quick_mis_sv.h"

namespace sortiva {
namespace {

// A base at left 6545 spans x from 6545 to 7125, with both borders excluded.
constexpr int baseSquareSide = 580;

// The squares stand where the airbase icons of these maps are drawn.
constexpr BaseHotSpots baseHotSpots[] = {
    {223, {6545, 3930, {}}, std::nullopt},  // Wake Island
    {218, {7210, 6250, {}}, std::nullopt},  // Palau
    {209, {12690, 5900, {}}, std::nullopt},  // Midway
    {222, {5350, 4500, {}}, std::nullopt},  // Tarawa
    {206, {3870, 3930, {}}, std::nullopt},  // Guadalcanal
    {212, {500, 2900, "Wards Airdrome"}, BaseSquare{5090, 120, "Buna Mission"}},  // New Guinea
    {"Okinawa", {6770, 5600, "Kakibana"}, BaseSquare{7380, 2280, "le Shima"}},
    {"Kyushu", {2680, 6040, "Bansei"}, BaseSquare{2770, 690, "Gan-No-Su"}},
    {"The Slot 1944", {9700, 11610, "Diamond Narrows"}, BaseSquare{5460, 7530, "Ballale"}},
    {"Sakishima", {2975, 3650, "Miyara"}, BaseSquare{6300, 2310, "Nobara"}},
};

}  // namespace

std::span<const BaseHotSpots> BaseHotSpotTable() {
    return baseHotSpots;
}

bool InsideBaseSquare(const BaseSquare& square, float x, float y) {
    return square.left < x && x < square.left + baseSquareSide && square.top < y &&
           y < square.top + baseSquareSide;
}

void CheckBasePos(float Xpos, float Ypos, bool& CursorOnBase) {
    const std::string map = CurrentMap();
    for (const BaseHotSpots& row : baseHotSpots) {
        // Rows name their map either by number or by text; both are turned into display names
        // before comparing.
        if (MapDisplayName(row.map) != map) continue;
        // A one-base row sets only CursorOnBase and leaves MVBEditBase and MVBEditBaseName alone.
        if (!row.base2) {
            CursorOnBase = InsideBaseSquare(row.base1, Xpos, Ypos);
            return;
        }
        QuickMisSV& sv = quickMisSV();
        // Base 1 is tested first, so if the two squares overlapped, base 1 would win.
        const std::int16_t base = InsideBaseSquare(row.base1, Xpos, Ypos)   ? 1
                                  : InsideBaseSquare(*row.base2, Xpos, Ypos) ? 2
                                                                             : 0;
        CursorOnBase = base != 0;
        sv.MVBEditBase = base;
        if (base != 0) sv.MVBEditBaseName = base == 1 ? row.base1.name : row.base2->name;
        // The first matching row ends the search; a map found in no row leaves CursorOnBase
        // unchanged.
        return;
    }
}

}  // namespace sortiva
