#pragma once

#include <span>
#include <string_view>

#include "shell/maps.h"

namespace sortiva {

// The calibration of every map picture: how a point on the picture (twips, y downwards) becomes a point
// of the simulator's map (metres, y northwards). The metres per twip of a two-click route's start point
// and of its point 2 along x and y, the picture row of y 0, and the metres added afterwards. The air
// routes use every row; the fleet routes only the rows that calibrate fleets.
struct MapCalibration {
    MapName map;
    float StXSclFact, FinXSclFact, StYSclFact, FinYSclFact;
    float MapYSclFact;
    float xOffset, yOffset;
    bool fleet;
    // Travels with the row; no conversion reads it.
    float MapXSclFact = 0;
};
std::span<const MapCalibration> MapCalibrationTable();

// The row of a map for the air routes and for the fleet routes; null for a map without one.
const MapCalibration* AirCalibration(std::string_view map);
const MapCalibration* FleetCalibration(std::string_view map);

}  // namespace sortiva
