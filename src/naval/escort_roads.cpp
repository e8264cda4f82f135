#include "naval/escort_roads.h"

#include <cmath>
#include <cstring>

#include "core/numbers.h"
#include "generator/offset_geometry/offset_family.h"
#include "naval/escort_road_writer.h"
#include "shell/app.h"
#include "shell/shared_routines.h"
#include "ui/item_list.h"

namespace sortiva {

EscortShip& escortShip() {
    return app().state<EscortShip>();
}

namespace {

using Point = FleetLeadRoad::Point;
using Leg = FleetLeadRoad::Leg;

// A map point text split at its first blank; an empty or missing text reads as 0.
Point PointOf(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return {core::valueOf(text), 0};
    return {core::valueOf(text.substr(0, blank)), core::valueOf(text.substr(blank + 1))};
}

Point RoutePoint(const ui::ItemList& route, int i) {
    return PointOf(route.list(i));
}

// A leg with the triangle of its extents when it lies along neither axis.
Leg LegBetween(Point from, Point to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    Leg leg{from, to, std::nullopt, std::nullopt};
    if (dx != 0 && dy != 0) leg.shape = SolveTriangleSAS(std::fabs(dx), std::fabs(dy), 90);
    return leg;
}

// A leg of two distinct points; a route of one place heads north-east from it.
Leg DistinctLeg(Point from, Point to) {
    if (from == to) to = {from.x + 1, from.y + 1};
    return LegBetween(from, to);
}

// The first leg: from item 0 to the first item that differs from it.
Leg FirstLeg(const ui::ItemList& route, Point start) {
    for (int i = 1; i < route.listCount(); ++i)
        if (const Point next = RoutePoint(route, i); next != start) return LegBetween(start, next);
    return DistinctLeg(start, start);
}

// The last leg: into the last item from the last item before it that differs from it.
Leg LastLeg(const ui::ItemList& route) {
    const Point end = RoutePoint(route, route.listCount() - 1);
    for (int i = route.listCount() - 2; i >= 0; --i)
        if (const Point before = RoutePoint(route, i); before != end) return LegBetween(before, end);
    return DistinctLeg(end, end);
}

}  // namespace

FleetLeadRoad::FleetLeadRoad(const ui::ItemList& leadRoute)
    : route(leadRoute), count(leadRoute.listCount()), start(RoutePoint(leadRoute, 0)), next(RoutePoint(leadRoute, 1)) {
    if (next.x == start.x) next.x += 1;
    if (next.y == start.y) next.y += 1;
    firstLegAngles.TriSideA = core::numberTextValue(std::fabs(start.x - next.x));
    firstLegAngles.TriSideB = core::numberTextValue(std::fabs(start.y - next.y));
    ResetTriAngles(firstLegAngles);
    SolveTriangle(firstLegAngles);
    ResetTriSides(firstLegAngles);
    if (count >= 2) {
        firstLeg = FirstLeg(leadRoute, start);
        lastLeg = LastLeg(leadRoute);
    }
    if (count > 2) {
        points.reserve(count);
        for (int i = 0; i < count; ++i)
            points.add(leadRoute.list(i));
    }
}

namespace {

// A start point as its map point text and as the point that text reads back as.
struct StartPlace {
    std::string text;
    Point point;
};

template <class Number>
bool SameNumber(Number a, Number b) {
    return std::memcmp(&a, &b, sizeof(Number)) == 0;
}

// The first leg's sides for a start point `distance` metres along it.
const FleetLeadRoad::AlongFirstLeg& AlongFirstLeg(const FleetLeadRoad& lead, float distance) {
    if (lead.alongFirstLeg && SameNumber(lead.alongFirstLeg->distance, distance)) return *lead.alongFirstLeg;
    RightTriangle triangle = lead.firstLegAngles;
    // The distance as its single-precision text reads back.
    triangle.TriHypotenuse = core::valueOf(core::singleNumberText(distance));
    SolveTriangle(triangle);
    return lead.alongFirstLeg.emplace(
        FleetLeadRoad::AlongFirstLeg{distance, triangle.TriSideA.value_or(0), triangle.TriSideB.value_or(0)});
}

// The start point `distance` metres from item 0 along the first leg: forwards (sign 1) or backwards (-1).
StartPlace StartPointPlace(const FleetLeadRoad& lead, float distance, int sign) {
    const FleetLeadRoad::AlongFirstLeg& along = AlongFirstLeg(lead, distance);
    const double towardsX = lead.next.x > lead.start.x ? 1 : -1;
    const double towardsY = lead.next.y > lead.start.y ? 1 : -1;
    const double x = lead.start.x + sign * towardsX * along.x;
    const double y = lead.start.y + sign * towardsY * along.y;
    return {core::mapPointText(x, y), {core::coordinateTextValue(x), core::coordinateTextValue(y)}};
}

std::string StartPoint(const FleetLeadRoad& lead, float distance, int sign) {
    return StartPointPlace(lead, distance, sign).text;
}

// The offsets across the leg for the sideways distance d. An oblique leg splits the distance by its
// triangle: Ox = d |dy| / h across x, Oy = d |dx| / h across y; a leg along an axis puts the whole distance
// across it.
const Leg::Across& AcrossLeg(const Leg& leg, double d) {
    if (leg.across && SameNumber(leg.across->d, d)) return *leg.across;
    if (!leg.shape) return leg.across.emplace(Leg::Across{d, d, d});
    const TriangleAAS offset = SolveTriangleAAS(d, 90, leg.shape->A);
    return leg.across.emplace(Leg::Across{d, offset.c, offset.b});
}

// The point at `d` metres from `base` at right angles to the leg's direction of travel, on the given
// side.
std::string SidePoint(const Leg& leg, Point base, double d, OffsetSide side) {
    const double dx = leg.to.x - leg.from.x;
    const double dy = leg.to.y - leg.from.y;
    const Leg::Across& across = AcrossLeg(leg, d);
    // The right of a direction (dx, dy) lies towards (dy, -dx).
    const double signX = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    const double signY = dx > 0 ? -1 : dx < 0 ? 1 : 0;
    const double hand = side == OffsetSide::Right ? 1 : -1;
    return core::mapPointText(base.x + hand * signX * across.x, base.y + hand * signY * across.y);
}

using RoadWriter = void (*)(const EscortShip&, const ui::ItemList&, const LeadRoute&, const std::string&,
                            const std::string&, double, ui::ItemList&);

void PlaceEscort(const EscortShip& escort, const FleetLeadRoad& lead, Point start, double d, OffsetSide side,
                 RoadWriter writer, ui::ItemList& store) {
    if (lead.count < 2) return;
    const std::string first = SidePoint(lead.firstLeg, start, d, side);
    const std::string last = SidePoint(lead.lastLeg, lead.lastLeg.to, d, side);
    writer(escort, lead.route, lead.points, first, last, d, store);
}

// Ahead or astern, on the right-hand or the left-hand side, from the escort's start point.
void PlaceOnRightHand(const EscortShip& escort, const FleetLeadRoad& lead, ui::ItemList& store) {
    PlaceEscort(escort, lead, PointOf(escort.EscortStartPnt), escort.EscortRHDist, OffsetSide::Right,
                WriteRightHandEscortRoad, store);
}

void PlaceOnLeftHand(const EscortShip& escort, const FleetLeadRoad& lead, ui::ItemList& store) {
    PlaceEscort(escort, lead, PointOf(escort.EscortStartPnt), escort.EscortLHDist, OffsetSide::Left,
                WriteLeftHandEscortRoad, store);
}

}  // namespace

void AddEscortRoad(EscortShip& escort, const ui::ItemList& ships, int k, const ui::ItemList& leadRoute,
                   ui::ItemList& store) {
    AddEscortRoad(escort, ships, k, FleetLeadRoad(leadRoute), store);
}

void AddEscortRoad(EscortShip& escort, const ui::ItemList& ships, int k, const FleetLeadRoad& lead,
                   ui::ItemList& store) {
    auto coordinate = [&ships](int entry, int field) {
        return static_cast<float>(core::valueOf(GetFieldView(ships.list(entry), " ", field)));
    };
    const float X0 = coordinate(0, 2), Y0 = coordinate(0, 3);
    const float Xk = coordinate(k, 2), Yk = coordinate(k, 3);
    // The designer's offset in metres.
    const float dx = (Xk - X0) * 0.25f;
    const float dy = (Yk - Y0) * 0.25f;
    escort.EscortIndex = k;
    const bool ahead = X0 >= Xk;
    const bool rightHand = Y0 >= Yk;
    if (ahead)
        escort.EscortFwdDist = std::fabs(dx);
    else
        escort.EscortRearDist = std::fabs(dx);
    StartPlace start = ahead ? StartPointPlace(lead, escort.EscortFwdDist, 1)
                             : StartPointPlace(lead, escort.EscortRearDist, -1);
    escort.EscortStartPnt = std::move(start.text);
    // Ahead (NW, SW) or astern (NE, SE), the escort's values hold its one start point, which the road
    // takes as its text reads back.
    if (rightHand) {
        escort.EscortRHDist = std::fabs(dy);
        PlaceEscort(escort, lead, start.point, escort.EscortRHDist, OffsetSide::Right, WriteRightHandEscortRoad,
                    store);
    } else {
        escort.EscortLHDist = std::fabs(dy);
        PlaceEscort(escort, lead, start.point, escort.EscortLHDist, OffsetSide::Left, WriteLeftHandEscortRoad,
                    store);
    }
}

std::string GetNavalPntsFwd(const EscortShip& escort, const ui::ItemList& leadRoute) {
    return StartPoint(FleetLeadRoad(leadRoute), escort.EscortFwdDist, 1);
}

std::string GetNavalPntsRear(const EscortShip& escort, const ui::ItemList& leadRoute) {
    return StartPoint(FleetLeadRoad(leadRoute), escort.EscortRearDist, -1);
}

void SetNavalPlayerNW(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    PlaceOnRightHand(escort, FleetLeadRoad(leadRoute), store);
}

void SetNavalPlayerSW(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    PlaceOnLeftHand(escort, FleetLeadRoad(leadRoute), store);
}

// Astern, the start point is the one GetNavalPntsRear gave; the escort's values hold one start point.
void SetNavalPlayerNE(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    SetNavalPlayerNW(escort, leadRoute, store);
}

void SetNavalPlayerSE(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    SetNavalPlayerSW(escort, leadRoute, store);
}

void SetNavalPlayer2(const EscortShip& escort, const ui::ItemList& leadRoute, double distance, ui::ItemList& store) {
    PlaceEscort(escort, FleetLeadRoad(leadRoute), PointOf(escort.EscortStartPnt), distance, OffsetSide::Right,
                WriteRightHandEscortRoad, store);
}

void SetNavalPlayer8(const ui::ItemList& leadRoute, double distance, ui::ItemList& store) {
    if (leadRoute.listCount() < 2) return;
    const FleetLeadRoad lead(leadRoute);
    PlaceEscort({}, lead, lead.start, distance, OffsetSide::Left,
                [](const EscortShip&, const ui::ItemList& route, const LeadRoute&, const std::string& first,
                   const std::string& last, double d, ui::ItemList& out) { GetNaval8Points(route, first, last, d, out); },
                store);
}

}  // namespace sortiva
