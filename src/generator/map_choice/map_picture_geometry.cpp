// The geometry of each map's pictures in the quick-mission window.
#include "generator/map_choice/map_picture_geometry.h"

namespace sortiva {
namespace {

// unset marks a column that the row leaves open; MapPictureGeometryFor fills it with the frame's
// size.
constexpr std::optional<int> unset = std::nullopt;
constexpr bool hint = true, noHint = false;
// The three Normandy maps share one row through this group.
constexpr MapGroup normandy{213, "Normandy March (Brit Base)", "Normandy January (Brit Base)"};

// MapPictureRowFor takes the first row whose group holds the map, so a map in two groups gets the
// earlier row. The empty group must stay last, since the lookup falls back to the last element.
// Example: Manchuria gives width 7875 (unset), left 0, height 12550, top -4250, and a
// naval-support picture of 7875 by 12550.
constexpr MapPictureRow mapPictureRows[] = {
    // maps, picMap width, left, height, top, picNavSup width, height, scroll hint
    {{224, 225}, 12350, 0, unset, 0, unset, unset, hint},  // Ardennes Summer, Ardennes Winter
    {{"Desert Online"}, 12350, 0, unset, 0, 12350, unset, hint},
    {{"Sakishima"}, 11450, 0, unset, 0, 11450, unset, hint},
    {{"M.T.O"}, 11600, 0, 18070, 0, 11600, 18070, hint},
    {{"Channel - kt"}, 8200, 0, unset, 0, 8200, unset, noHint},
    {{"Darwin"}, 10820, 0, unset, 0, 10820, unset, hint},
    {{"Sardegna"}, 8300, 0, unset, 0, 8300, unset, hint},
    {{"Bessarabia"}, 9900, 0, unset, 0, 9900, unset, hint},
    {{"Murmansk Winter", "Murmansk Summer"}, 10000, -2000, unset, 0, 10000, unset, hint},
    {{"Italy (Fiction)"}, 8300, 0, unset, 0, 8300, unset, hint},
    {{203}, 19510, 0, unset, 0, unset, unset, hint},  // Berlin
    {{204}, 14730, 0, unset, 0, 14730, unset, hint},  // Crimea
    {{212}, 14920, 0, unset, 0, 14920, unset, hint},  // New Guinea
    {normandy, 12500, 0, unset, 0, 12500, unset, hint},
    {{206}, 10600, 0, unset, 0, 10600, unset, hint},  // Guadalcanal
    {{"Slovakia Winter", "Slovakia"}, 13700, 0, unset, 0, 13700, unset, hint},
    {{209}, 20500, -6000, unset, 0, 20500, unset, hint},  // Midway
    {{"Norway Winter", "Norway"}, 8350, 0, unset, 0, 8350, unset, hint},
    {{"Kiev"}, 11900, 0, unset, 0, unset, unset, hint},
    {{"Burma"}, 11300, 0, unset, 0, unset, unset, hint},
    {{"Singapore"}, 12300, -4430, unset, 0, 12300, unset, hint},
    {{"Manchuria"}, unset, 0, 12550, -4250, unset, 12550, hint},
    {{"The Slot 1944"}, 24800, -4000, 18070, -6000, 24800, 18070, hint},
    {{"Malvinas/Falklands"}, unset, 0, 8760, 0, unset, 8760, hint},
    {{"Malta"}, unset, 0, 12950, -2000, unset, 12950, hint},
    {{"Okinawa"}, 18020, -4000, unset, 0, 18020, unset, hint},
    {{222}, 11660, -2000, unset, 0, 11660, unset, hint},  // Tarawa
    {{223}, 14760, -3000, unset, 0, 14760, unset, hint},  // Wake Island
    {{218}, 18270, -4600, unset, 0, 18270, unset, hint},  // Palau
    // Every other map.
    {{}, 7875, 0, unset, 0, 7875, unset, noHint},
};

}  // namespace

std::span<const MapPictureRow> MapPictureRows() {
    return mapPictureRows;
}

// A linear search with the name as MapGroup::contains compares it; a name that no row holds gets
// the last row.
const MapPictureRow& MapPictureRowFor(std::string_view map) {
    for (const MapPictureRow& row : mapPictureRows)
        if (row.maps.contains(map)) return row;
    return mapPictureRows[std::size(mapPictureRows) - 1];
}

MapPictureGeometry MapPictureGeometryFor(std::string_view map) {
    const MapPictureRow& row = MapPictureRowFor(map);
    // Left and top come straight from the row; width and height fall back to MapFrameWidth and
    // MapFrameHeight.
    MapPictureGeometry geometry{
        row.mapLeft,
        row.mapTop,
        {row.mapWidth.value_or(MapFrameWidth), row.mapHeight.value_or(MapFrameHeight)},
        std::nullopt};
    // One set naval-support value is enough to give the picture a size, and the other falls back
    // to the frame's. Berlin, Kiev, Burma and the Ardennes rows leave both open, so their
    // navSupport stays empty.
    if (row.navSupWidth || row.navSupHeight)
        geometry.navSupport =
            PictureSize{row.navSupWidth.value_or(MapFrameWidth), row.navSupHeight.value_or(MapFrameHeight)};
    return geometry;
}

}  // namespace sortiva
