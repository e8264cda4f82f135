/*
 * Turns a lead route's waypoints into the text of an offset point for one of the four families.
 * Each waypoint is read as previous, current and next points, classified by ClassifyWaypoint, and
 * passed to OffsetCorner. The result is reused from the innermost live HeldOffsetGeometry when one
 * exists. OffsetPointText works on a span of point texts and returns a copy. LeadRoute parses each
 * point once on add and writes its result into the family's string in the shared OffsetPoints
 * state.
 */
#include "generator/offset_geometry/offset_geometry.h"

#include "generator/offset_geometry/held_offset_geometry.h"
#include "generator/offset_geometry/offset_cases.h"
#include "generator/offset_geometry/waypoint_configuration.h"
#include "shell/app.h"

namespace sortiva {

std::string& OffsetPoints::of(OffsetFamily family) {
    switch (family) {
        case OffsetFamily::Plyr2Points:
            return Plyr2OffsetPnt;
        case OffsetFamily::Plyr3Points:
            return Plyr3OffsetPnt;
        case OffsetFamily::AI2Points:
            return AI2OffsetPnt;
        case OffsetFamily::AI3Points:
            return AI3OffsetPnt;
    }
    // Reached only for a value outside the four enumerators.
    return Plyr2OffsetPnt;
}

// GetOffsetPnt's pointers point into this shared state, so the next call for the same family
// overwrites the text they show.
OffsetPoints& offsetPoints() {
    return app().state<OffsetPoints>();
}

namespace {

// Sets `text` to the point beside the waypoint of these coordinates, as read, and gives true; leaves it as
// it was and gives false where there is none. Kept for the Create Mission where one is held.
bool OffsetPointInto(const WaypointCoordinates* read, double d, OffsetFamily family, std::string& text) {
    if (!read) return false;
    const OffsetSide side = SideOf(family);
    const auto computed = [&]() -> std::optional<core::MapPointText> {
        const auto waypoint = ClassifyWaypoint(*read);
        if (!waypoint) return std::nullopt;
        return OffsetCorner(side, *waypoint, d);
    };
    HeldOffsetGeometry* const held = HeldOffsetGeometry::current();
    std::optional<core::MapPointText> unheld;
    const std::optional<core::MapPointText>* point = held ? held->point(*read, d, side) : nullptr;
    // On a miss the point is computed once: with a holder, the result, including nothing, is
    // stored and referenced from its vector; without one it lives in `unheld` until this call
    // returns.
    if (!point) point = held ? &held->keepPoint(*read, d, side, computed()) : &(unheld = computed());
    // On failure `text` keeps its previous contents.
    if (!*point) return false;
    text.assign((*point)->view());
    return true;
}

std::optional<std::string> OffsetPointOf(const WaypointCoordinates* read, double d, OffsetFamily family) {
    std::string text;
    if (!OffsetPointInto(read, d, family, text)) return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::string> OffsetPointText(std::span<const std::string> route, int i, double d,
                                           OffsetFamily family) {
    const std::optional<WaypointCoordinates> read = ReadWaypoint(route, i);
    return OffsetPointOf(read ? &*read : nullptr, d, family);
}

void LeadRoute::add(std::string_view point) {
    points_.push_back(ReadMapPointNumbers(point));
}

std::optional<WaypointCoordinates> LeadRoute::waypoint(int i) const {
    // The waypoint needs a neighbour on each side: with five points, i runs from 1 to 3.
    if (i < 1 || i + 1 >= size()) return std::nullopt;
    const auto& p = points_[std::size_t(i - 1)];
    const auto& c = points_[std::size_t(i)];
    const auto& n = points_[std::size_t(i + 1)];
    // A point whose text did not parse gives no waypoint.
    if (!p || !c || !n) return std::nullopt;
    return WaypointOf(*p, *c, *n);
}

const std::string* LeadRoute::GetOffsetPnt(int i, double d, OffsetFamily family) const {
    const std::optional<WaypointCoordinates> read = waypoint(i);
    std::string& text = offsetPoints().of(family);
    // Null when the point is missing or not computable; the shared text is then left unchanged.
    return OffsetPointInto(read ? &*read : nullptr, d, family, text) ? &text : nullptr;
}

}  // namespace sortiva
