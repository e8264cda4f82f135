/*
 * Holds a pair of reference points for a few maps, found by display name, and tells which of them
 * a point lies nearer.
 */
#include "generator/mission/vehicle_target_points.h"

#include <cmath>

#include "shell/maps.h"

namespace sortiva {
namespace {

struct MapReferencePoints {
    MapName map;
    VehicleTargetReferencePoints points;
};
constexpr MapReferencePoints referencePoints[] = {
    {MapName(212), {3400, 4950, 6700, 1900}},  // New Guinea
    {MapName("Okinawa"), {6750, 4400, 9887, 1590}},
    {MapName("Kyushu"), {3510, 7350, 4520, 1000}},
};

}  // namespace

// A map without a row gets all zeros, so both distances are equal and NearerVehicleTargetPoint
// returns 0 for every point.
VehicleTargetReferencePoints VehicleTargetReferencePointsOf(const std::string& map) {
    for (const MapReferencePoints& row : referencePoints)
        if (MapDisplayName(row.map) == map) return row.points;
    return {};
}

int NearerVehicleTargetPoint(const std::string& map, double x, double y) {
    const VehicleTargetReferencePoints points = VehicleTargetReferencePointsOf(map);
    const double d1 = std::hypot(x - points.x1, y - points.y1);
    const double d2 = std::hypot(x - points.x2, y - points.y2);
    // On the first row, (3500, 5000) is about 112 units from point 1 and thousands from point 2,
    // giving 1.
    if (d1 < d2) return 1;
    if (d2 < d1) return 2;
    return 0;
}

}  // namespace sortiva
