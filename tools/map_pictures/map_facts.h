#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/route_map/map_calibration.h"
#include "shell/map_pictures.h"
#include "tools/map_pictures/table_facts.h"

namespace map_pictures {

// A point of a picture in pixels.
struct Pixels {
    double x = 0, y = 0;
};

struct PixelSize {
    int width = 0, height = 0;
};

// Something of the tables that stands on land or lies on water: a single point or the points of a road or
// a fleet's leg in order, in metres.
struct Feature {
    std::vector<Metres> points;
};

// What the pictures of one row of the map picture table show, gathered from the program's own tables.
struct MapFacts {
    // The map's name, as the messages of the picture program give it.
    std::string title;
    PixelSize map;
    // Empty for a row without a naval-support picture.
    std::optional<PixelSize> navalSupport;
    // Null for a map without a calibration: its picture has no grid, and no water.
    const sortiva::MapCalibration* calibration = nullptr;
    // What stands on land besides the roads and the airbases' points below: the take-off and landing points
    // of the traffic circuits, the airbases' objects and the icons that the route map shows over them.
    std::vector<Feature> land;
    // What lies on water: the anchored ships, the seaplanes' water points and the legs of the default
    // fleet tracks.
    std::vector<Feature> water;
    // Whether the sea lies open beyond the land: the map's fleets start at sea (it has default fleet
    // tracks), or ships sail on it and the tables place no water.
    bool openSea = false;
    // The roads of the columns and trains and the airbases' take-off and landing points: land, and what the
    // map picture draws over it (the roads, and a mark at each airbase).
    std::vector<std::vector<Metres>> roads;
    std::vector<Metres> airbases;
};

MapFacts FactsOf(const sortiva::MapPictureFiles& row);

// A picture point (pixels of the 96 dpi set, 15 twips each) in metres by the row's start factors, and
// back; the inverse of the route map's conversion without its clamps.
Metres MetresAt(const sortiva::MapCalibration& calibration, double xPixels, double yPixels);
double PixelX(const sortiva::MapCalibration& calibration, double xMetres);
double PixelY(const sortiva::MapCalibration& calibration, double yMetres);

}  // namespace map_pictures
