#include "generator/flight_groups/flight_group_offsets.h"

#include <cmath>
#include <optional>

#include "core/numbers.h"
#include "generator/flight_groups/formation_triangles.h"

namespace sortiva {
namespace {

double Sign(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

std::string PointText(double x, double y, PointPrecision precision) {
    return precision == PointPrecision::Double ? core::mapPointText(x, y)
                                               : core::singleMapPointText(float(x), float(y));
}

}  // namespace

MetreCoordinates ReadMapPoint(const std::string& text) {
    const auto blank = text.find(' ');
    if (blank == std::string::npos) return {core::valueOf(text), 0};
    return {core::valueOf(std::string_view(text).substr(0, blank)),
            core::valueOf(std::string_view(text).substr(blank + 1))};
}

bool SameMapPoint(const std::string& a, const std::string& b) {
    const MetreCoordinates p = ReadMapPoint(a);
    const MetreCoordinates q = ReadMapPoint(b);
    return p.x == q.x && p.y == q.y;
}

namespace {

struct Shift {
    double x;
    double y;
};

// How far every point of the lead route from `s` to `p` moves; nothing for a lead without direction.
std::optional<Shift> LeadRouteShift(const MetreCoordinates& s, const MetreCoordinates& p, double spacing,
                                    LeadOffset offset) {
    if (s.x == p.x && s.y == p.y) return std::nullopt;
    // Along an axis the whole spacing goes across; on a slanted leg the triangle routines split it, the
    // part along x growing with the leg's north-south extent and the part along y with its east-west one.
    double acrossX = spacing;
    double acrossY = spacing;
    if (s.x != p.x && s.y != p.y) {
        const FormationOffset parts = LeadLegOffset(std::abs(s.x - p.x), std::abs(s.y - p.y), spacing);
        acrossX = parts.OffsetDX;
        acrossY = parts.OffsetDY;
    }
    // The direction turned a quarter clockwise points right; its opposite points left.
    const double side = offset == LeadOffset::Right ? 1 : -1;
    return Shift{side * Sign(p.y - s.y) * acrossX, -side * Sign(p.x - s.x) * acrossY};
}

std::string MovedPointText(const MetreCoordinates& point, const Shift& shift, PointPrecision precision) {
    return PointText(point.x + shift.x, point.y + shift.y, precision);
}

}  // namespace

FormationRoute OffsetRoute(const std::string& start, const std::string& middle, const std::string& point2,
                           double spacing, LeadOffset offset, PointPrecision precision) {
    if (offset == LeadOffset::None) return {start, middle, point2};
    const MetreCoordinates s = ReadMapPoint(start);
    const MetreCoordinates p = ReadMapPoint(point2);
    const std::optional<Shift> shift = LeadRouteShift(s, p, spacing, offset);
    if (!shift) return {};
    return {MovedPointText(s, *shift, precision), MovedPointText(ReadMapPoint(middle), *shift, precision),
            MovedPointText(p, *shift, precision)};
}

std::string OffsetRouteEnd(const std::string& start, const std::string& point2, RouteEnd end, double spacing,
                           LeadOffset offset, PointPrecision precision) {
    if (offset == LeadOffset::None) return end == RouteEnd::Start ? start : point2;
    return OffsetRouteEnd(ReadMapPoint(start), ReadMapPoint(point2), end, spacing, offset, precision);
}

std::string OffsetRouteEnd(const MetreCoordinates& start, const MetreCoordinates& point2, RouteEnd end,
                           double spacing, LeadOffset offset, PointPrecision precision) {
    const std::optional<Shift> shift = LeadRouteShift(start, point2, spacing, offset);
    if (!shift) return {};
    return MovedPointText(end == RouteEnd::Start ? start : point2, *shift, precision);
}

}  // namespace sortiva
