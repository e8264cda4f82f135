#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/maps.h"

namespace sortiva {

// Where the map picture of the quick-mission window (picMap, inside the frame fraMap) stands and how
// large it is, and how large the hidden naval-support picture (picNavSup) of the same map is, in twips.
// A map whose picture is wider or higher than the frame scrolls inside it.

// The frame's visible area, and the size of a map picture that fits it.
inline constexpr int MapFrameWidth = 7875;
inline constexpr int MapFrameHeight = 8295;

// One row of the table, with its numbers as they stand; std::nullopt where the row gives no value.
struct MapPictureRow {
    // The maps of the row; the last row names none and serves every map that no other row names.
    MapGroup maps;
    std::optional<int> mapWidth;
    int mapLeft;
    std::optional<int> mapHeight;
    int mapTop;
    std::optional<int> navSupWidth;
    std::optional<int> navSupHeight;
    // The map name above the map tells that the mouse wheel moves the map.
    bool scrollHint;
};
// The rows in their order; the first row that names a map is that map's.
std::span<const MapPictureRow> MapPictureRows();
const MapPictureRow& MapPictureRowFor(std::string_view map);

struct PictureSize {
    int width;
    int height;
};
struct MapPictureGeometry {
    int left, top;
    PictureSize map;
    // Empty for a map without a naval-support picture: the hidden picture keeps what it has.
    std::optional<PictureSize> navSupport;
};
// The geometry of a map's pictures. A size that its row leaves open is the frame's size, so a picture
// never keeps a size of the previous map's.
MapPictureGeometry MapPictureGeometryFor(std::string_view map);

}  // namespace sortiva
