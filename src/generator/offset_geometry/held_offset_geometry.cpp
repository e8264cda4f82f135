/*
 * Keeps a chain of live HeldOffsetGeometry objects through one file-level pointer: each
 * constructor links itself in front of the previous innermost and each destructor restores it, so
 * current() gives the most recently constructed one still alive. Lookups scan the kept vectors in
 * order and match numbers with core::sameBits; the keep methods append without checking for
 * duplicates, so callers look up first.
 */
#include "generator/offset_geometry/held_offset_geometry.h"

#include "core/numbers.h"

namespace sortiva {
namespace {

// Head of the chain; null while no holder lives.
HeldOffsetGeometry* innermost = nullptr;

bool same(const WaypointCoordinates& p, const WaypointCoordinates& q) {
    return core::sameBits(p.xC, q.xC) && core::sameBits(p.yC, q.yC) && core::sameBits(p.xP, q.xP) &&
           core::sameBits(p.yP, q.yP) && core::sameBits(p.xN, q.xN) && core::sameBits(p.yN, q.yN);
}

}  // namespace

// Holders must end in reverse order of construction, as scoped locals do, or the destructor
// restores a stale pointer.
HeldOffsetGeometry::HeldOffsetGeometry() : outer_(innermost) {
    innermost = this;
}

HeldOffsetGeometry::~HeldOffsetGeometry() {
    innermost = outer_;
}

HeldOffsetGeometry* HeldOffsetGeometry::current() {
    return innermost;
}

// The returned pointer may dangle once a later keepLegAngles grows legs_ past its capacity.
const std::optional<LegAngles>* HeldOffsetGeometry::legAngles(double dx, double dy) const {
    for (const Leg& leg : legs_)
        if (core::sameBits(leg.dx, dx) && core::sameBits(leg.dy, dy)) return &leg.angles;
    return nullptr;
}

const std::optional<LegAngles>& HeldOffsetGeometry::keepLegAngles(double dx, double dy,
                                                                   std::optional<LegAngles> angles) {
    // A mission's groups and escorts have a few dozen legs and points.
    if (legs_.empty()) legs_.reserve(64);
    // A nullopt is kept too, so a leg that failed to solve is not solved again.
    return legs_.emplace_back(Leg{dx, dy, angles}).angles;
}

const std::optional<core::MapPointText>* HeldOffsetGeometry::point(const WaypointCoordinates& read, double d,
                                                                   OffsetSide side) const {
    for (const Point& kept : points_)
        if (kept.side == side && core::sameBits(kept.d, d) && same(kept.read, read)) return &kept.text;
    return nullptr;
}

const std::optional<core::MapPointText>& HeldOffsetGeometry::keepPoint(
    const WaypointCoordinates& read, double d, OffsetSide side, std::optional<core::MapPointText> point) {
    if (points_.empty()) points_.reserve(64);
    return points_.emplace_back(Point{read, d, side, std::move(point)}).text;
}

}  // namespace sortiva
