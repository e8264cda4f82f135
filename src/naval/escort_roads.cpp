#include "naval/escort_roads.h"

#include <cmath>

#include "core/numbers.h"
#include "generator/flight_groups/formation_triangles.h"
#include "generator/offset_geometry/offset_family.h"
#include "generator/offset_geometry/right_triangle.h"
#include "naval/escort_road_writer.h"
#include "shell/app.h"
#include "shell/shared_routines.h"
#include "ui/item_list.h"

namespace sortiva {

EscortShip& escortShip() {
    return app().state<EscortShip>();
}

void AddEscortRoad(EscortShip& escort, const ui::ItemList& ships, int k, const ui::ItemList& leadRoute,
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
    if (ahead) {
        escort.EscortFwdDist = std::fabs(dx);
        escort.EscortStartPnt = GetNavalPntsFwd(escort, leadRoute);
    } else {
        escort.EscortRearDist = std::fabs(dx);
        escort.EscortStartPnt = GetNavalPntsRear(escort, leadRoute);
    }
    if (rightHand) {
        escort.EscortRHDist = std::fabs(dy);
        if (ahead)
            SetNavalPlayerNW(escort, leadRoute, store);
        else
            SetNavalPlayerNE(escort, leadRoute, store);
    } else {
        escort.EscortLHDist = std::fabs(dy);
        if (ahead)
            SetNavalPlayerSW(escort, leadRoute, store);
        else
            SetNavalPlayerSE(escort, leadRoute, store);
    }
}

namespace {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// A map point text split at its first blank; an empty or missing text reads as 0.
Point PointOf(const std::string& text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return {core::valueOf(text), 0};
    return {core::valueOf(std::string_view(text).substr(0, blank)),
            core::valueOf(std::string_view(text).substr(blank + 1))};
}

Point RoutePoint(const ui::ItemList& route, int i) {
    return PointOf(route.list(i));
}

// The start point `distance` metres from item 0 along the first leg: forwards (sign 1) or backwards (-1).
std::string StartPoint(const ui::ItemList& leadRoute, float distance, int sign) {
    const Point start = RoutePoint(leadRoute, 0);
    Point next = RoutePoint(leadRoute, 1);
    if (next.x == start.x) next.x += 1;
    if (next.y == start.y) next.y += 1;
    RightTriangle triangle;
    triangle.TriSideA = core::numberTextValue(std::fabs(start.x - next.x));
    triangle.TriSideB = core::numberTextValue(std::fabs(start.y - next.y));
    ResetTriAngles(triangle);
    SolveTriangle(triangle);
    ResetTriSides(triangle);
    // The distance as its single-precision text reads back.
    triangle.TriHypotenuse = core::valueOf(core::singleNumberText(distance));
    SolveTriangle(triangle);
    const double alongX = triangle.TriSideA.value_or(0);
    const double alongY = triangle.TriSideB.value_or(0);
    const double towardsX = next.x > start.x ? 1 : -1;
    const double towardsY = next.y > start.y ? 1 : -1;
    return core::mapPointText(start.x + sign * towardsX * alongX, start.y + sign * towardsY * alongY);
}

struct Leg {
    Point from;
    Point to;
};

// A leg of two distinct points; a route of one place heads north-east from it.
Leg DistinctLeg(Point from, Point to) {
    if (from == to) to = {from.x + 1, from.y + 1};
    return {from, to};
}

// The first leg: from item 0 to the first item that differs from it.
Leg FirstLeg(const ui::ItemList& route) {
    const Point start = RoutePoint(route, 0);
    for (int i = 1; i < route.listCount(); ++i)
        if (const Point next = RoutePoint(route, i); next != start) return {start, next};
    return DistinctLeg(start, start);
}

// The last leg: into the last item from the last item before it that differs from it.
Leg LastLeg(const ui::ItemList& route) {
    const Point end = RoutePoint(route, route.listCount() - 1);
    for (int i = route.listCount() - 2; i >= 0; --i)
        if (const Point before = RoutePoint(route, i); before != end) return {before, end};
    return DistinctLeg(end, end);
}

// The point at `d` metres from `base` at right angles to the leg's direction of travel, on the given
// side. An oblique leg splits the offset by its triangle: Ox = d |dy| / h across x, Oy = d |dx| / h
// across y; a leg along an axis puts the whole distance across it.
std::string SidePoint(const Leg& leg, Point base, double d, OffsetSide side) {
    const double dx = leg.to.x - leg.from.x;
    const double dy = leg.to.y - leg.from.y;
    double offsetX = d, offsetY = d;
    if (dx != 0 && dy != 0) {
        const TriangleSAS shape = SolveTriangleSAS(std::fabs(dx), std::fabs(dy), 90);
        const TriangleAAS offset = SolveTriangleAAS(d, 90, shape.A);
        offsetX = offset.c;
        offsetY = offset.b;
    }
    // The right of a direction (dx, dy) lies towards (dy, -dx).
    const double signX = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    const double signY = dx > 0 ? -1 : dx < 0 ? 1 : 0;
    const double hand = side == OffsetSide::Right ? 1 : -1;
    return core::mapPointText(base.x + hand * signX * offsetX, base.y + hand * signY * offsetY);
}

using RoadWriter = void (*)(const EscortShip&, const ui::ItemList&, const std::string&, const std::string&,
                            double, ui::ItemList&);

void PlaceEscort(const EscortShip& escort, const ui::ItemList& leadRoute, Point start, double d, OffsetSide side,
                 RoadWriter writer, ui::ItemList& store) {
    if (leadRoute.listCount() < 2) return;
    const std::string first = SidePoint(FirstLeg(leadRoute), start, d, side);
    const Leg lastLeg = LastLeg(leadRoute);
    const std::string last = SidePoint(lastLeg, lastLeg.to, d, side);
    writer(escort, leadRoute, first, last, d, store);
}

}  // namespace

std::string GetNavalPntsFwd(const EscortShip& escort, const ui::ItemList& leadRoute) {
    return StartPoint(leadRoute, escort.EscortFwdDist, 1);
}

std::string GetNavalPntsRear(const EscortShip& escort, const ui::ItemList& leadRoute) {
    return StartPoint(leadRoute, escort.EscortRearDist, -1);
}

void SetNavalPlayerNW(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    PlaceEscort(escort, leadRoute, PointOf(escort.EscortStartPnt), escort.EscortRHDist, OffsetSide::Right,
                GetNavalRHPoints, store);
}

void SetNavalPlayerSW(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    PlaceEscort(escort, leadRoute, PointOf(escort.EscortStartPnt), escort.EscortLHDist, OffsetSide::Left,
                GetNavalLHPoints, store);
}

// Astern, the start point is the one GetNavalPntsRear gave; the escort's values hold one start point.
void SetNavalPlayerNE(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    SetNavalPlayerNW(escort, leadRoute, store);
}

void SetNavalPlayerSE(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    SetNavalPlayerSW(escort, leadRoute, store);
}

void SetNavalPlayer2(const EscortShip& escort, const ui::ItemList& leadRoute, double distance, ui::ItemList& store) {
    PlaceEscort(escort, leadRoute, PointOf(escort.EscortStartPnt), distance, OffsetSide::Right, GetNavalRHPoints,
                store);
}

void SetNavalPlayer8(const ui::ItemList& leadRoute, double distance, ui::ItemList& store) {
    if (leadRoute.listCount() < 2) return;
    PlaceEscort({}, leadRoute, RoutePoint(leadRoute, 0), distance, OffsetSide::Left,
                [](const EscortShip&, const ui::ItemList& route, const std::string& first, const std::string& last,
                   double d, ui::ItemList& out) { GetNaval8Points(route, first, last, d, out); },
                store);
}

}  // namespace sortiva
