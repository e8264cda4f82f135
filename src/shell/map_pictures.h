#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/table_text.h"
#include "shell/maps.h"

namespace sortiva {

// The pictures of each map in the folder "Maps" of the program folder: the map picture of the route map
// and the naval-support picture, the land and water mask that the fleet editor's water test reads. A
// second set, with "DPI120" in the file names, serves screens that are not at 96 pixels per inch.

// The two sets of pictures: screens at 96 pixels per inch, and screens at any other density.
enum class MapDensity { Normal, High };

enum class MapPictureKind { Map, NavalSupport };

// How the missing-picture message reads when the interface language is French.
enum class FrenchMapMessage {
    // The English text in both languages.
    None,
    // The general French text with the row's English name.
    General,
    // The Ardennes map's own French text.
    Ardennes,
};

// The texts are held in the rows, so that the table holds no pointer for the loader to fix up at start-up.
struct MapPictureMessage {
    core::TableText<39> name;
    FrenchMapMessage french;
};

struct MapPictureFiles {
    MapGroup maps;
    // The common part of the row's file names.
    core::TableText<31> base;
    bool navalSupport;
    MapPictureMessage normal;
    // Empty where the high-density set has no row for the maps.
    std::optional<MapPictureMessage> high;
};

// The rows of both sets; a row whose `high` is empty belongs to the 96 dpi set only.
std::span<const MapPictureFiles> MapPictureTable();

// The row of a density's set that names the map in the interface language; null when none does.
const MapPictureFiles* MapPictureFilesFor(std::string_view map, MapDensity density);

// The file name of a row's picture in a density's set ("Pacific Map.jpg", "Pacific SupDPI120 Map.jpg").
std::string MapPictureFileName(const MapPictureFiles& row, MapPictureKind kind, MapDensity density);

// Loads the picture of the current map into the quick-mission window's map and its naval-support picture
// into the hidden naval-support picture. A missing or unreadable map picture gives the missing-picture
// message and changes neither picture; a missing naval-support picture leaves the one loaded before.
void LoadMapPictures();

}  // namespace sortiva
