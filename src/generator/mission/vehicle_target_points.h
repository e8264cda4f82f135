#pragma once

#include <string>

namespace sortiva {

// The two reference points of a map with variable bases, in picture units of the route map, that tell
// which of the two bases' vehicle columns a group attacks: the column of the base whose point lies
// nearer the group's point 2. (0, 0) for both on every map without its own pair.
struct VehicleTargetReferencePoints {
    float x1 = 0, y1 = 0;
    float x2 = 0, y2 = 0;
};
VehicleTargetReferencePoints VehicleTargetReferencePointsOf(const std::string& map);

// Which reference point of the map a point in picture units lies nearer: 1 or 2, or 0 when both are
// at the same distance.
int NearerVehicleTargetPoint(const std::string& map, double x, double y);

}  // namespace sortiva
