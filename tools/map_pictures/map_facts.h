#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generator/route_map/map_calibration.h"
#include "shell/map_pictures.h"

namespace map_pictures {

// A point of the simulator's map in metres, y northwards.
struct Metres {
    double x = 0, y = 0;
};

// Something of ours that stands on land: a single point (an airbase's take-off or landing point) or the
// points of a road in driving order, with how far around it the land reaches.
struct LandFeature {
    std::vector<Metres> points;
    double reach = 0;
};

// A point of a picture in pixels.
struct Pixels {
    double x = 0, y = 0;
};

struct PixelSize {
    int width = 0, height = 0;
};

// What the pictures of one row of the map picture table show, gathered from the program's own tables.
struct MapFacts {
    // The map's name as the picture shows it.
    std::string title;
    PixelSize map;
    // Empty for a row without a naval-support picture.
    std::optional<PixelSize> navalSupport;
    // Null for a map without a calibration: its picture has no grid and no water.
    const sortiva::MapCalibration* calibration = nullptr;
    // Whether ships sail on the map: land lies only around our features; elsewhere all is land.
    bool shipping = false;
    std::vector<LandFeature> land;
    // The default fleet tracks of the row's maps, each leg from one point to the next in pixels (15 twips
    // each): water on a map with shipping, whatever land lies near them.
    std::vector<std::pair<Pixels, Pixels>> fleetLegs;
};

MapFacts FactsOf(const sortiva::MapPictureFiles& row);

// A picture point (pixels of the 96 dpi set, 15 twips each) in metres by the row's start factors, and
// back; the inverse of the route map's conversion without its clamps.
Metres MetresAt(const sortiva::MapCalibration& calibration, double xPixels, double yPixels);
double PixelX(const sortiva::MapCalibration& calibration, double xMetres);
double PixelY(const sortiva::MapCalibration& calibration, double yMetres);

}  // namespace map_pictures
