#include "generator/offset_geometry/held_offset_geometry.h"

#include <cstring>

namespace sortiva {
namespace {

HeldOffsetGeometry* innermost = nullptr;

// The same numbers bit for bit: 0 and -0 are kept apart.
bool same(double x, double y) {
    return std::memcmp(&x, &y, sizeof(double)) == 0;
}

bool same(const WaypointCoordinates& p, const WaypointCoordinates& q) {
    return same(p.xC, q.xC) && same(p.yC, q.yC) && same(p.xP, q.xP) && same(p.yP, q.yP) && same(p.xN, q.xN) &&
           same(p.yN, q.yN);
}

}  // namespace

HeldOffsetGeometry::HeldOffsetGeometry() : outer_(innermost) {
    innermost = this;
}

HeldOffsetGeometry::~HeldOffsetGeometry() {
    innermost = outer_;
}

HeldOffsetGeometry* HeldOffsetGeometry::current() {
    return innermost;
}

const std::optional<LegAngles>* HeldOffsetGeometry::legAngles(double dx, double dy) const {
    for (const Leg& leg : legs_)
        if (same(leg.dx, dx) && same(leg.dy, dy)) return &leg.angles;
    return nullptr;
}

const std::optional<LegAngles>& HeldOffsetGeometry::keepLegAngles(double dx, double dy,
                                                                   std::optional<LegAngles> angles) {
    // A mission's groups and escorts have a few dozen legs and points.
    if (legs_.empty()) legs_.reserve(64);
    return legs_.emplace_back(Leg{dx, dy, angles}).angles;
}

const std::optional<core::MapPointText>* HeldOffsetGeometry::point(const WaypointCoordinates& read, double d,
                                                                   OffsetSide side) const {
    for (const Point& kept : points_)
        if (kept.side == side && same(kept.d, d) && same(kept.read, read)) return &kept.text;
    return nullptr;
}

const std::optional<core::MapPointText>& HeldOffsetGeometry::keepPoint(
    const WaypointCoordinates& read, double d, OffsetSide side, std::optional<core::MapPointText> point) {
    if (points_.empty()) points_.reserve(64);
    return points_.emplace_back(Point{read, d, side, std::move(point)}).text;
}

}  // namespace sortiva
