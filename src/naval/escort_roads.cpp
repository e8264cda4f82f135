#include "naval/escort_roads.h"

#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "generator/offset_geometry/offset_family.h"
#include "naval/escort_road_writer.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/shared_routines.h"
#include "ui/item_list.h"

namespace sortiva {

EscortShip& escortShip() {
    return app().state<EscortShip>();
}

namespace {

using Point = FleetLeadRoad::Point;
using Leg = FleetLeadRoad::Leg;

bool SamePoint(Point a, Point b) {
    return core::sameBits(a.x, b.x) && core::sameBits(a.y, b.y);
}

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
Leg LegBetween(std::pair<Point, Point> ends) {
    const auto [from, to] = ends;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    Leg leg{from, to, std::nullopt, std::nullopt};
    if (dx != 0 && dy != 0) leg.shape = SolveTriangleSAS(std::fabs(dx), std::fabs(dy), 90);
    return leg;
}

// The ends of a leg of two distinct points; a route of one place heads north-east from it.
std::pair<Point, Point> DistinctEnds(Point from) {
    return {from, {from.x + 1, from.y + 1}};
}

// Item i of the route as a map point. The lead's points are read (for the waypoints between the ends) as
// PointOf reads a text with a blank: those read give the item without reading it again.
Point ItemPoint(const ui::ItemList& route, const LeadRoute& read, int i) {
    if (i < read.size())
        if (const std::optional<MapPointNumbers>& point = read.point(i)) return {point->x, point->y};
    return RoutePoint(route, i);
}

// The route's items as map points, items 0 and 1 as read already.
struct RouteItems {
    const ui::ItemList& route;
    const LeadRoute& read;
    Point first;
    Point second;
    Point operator()(int i) const { return i == 0 ? first : i == 1 ? second : ItemPoint(route, read, i); }
};

// The first leg: from item 0 to the first item that differs from it.
std::pair<Point, Point> FirstLegEnds(const RouteItems& item, int count) {
    const Point start = item(0);
    for (int i = 1; i < count; ++i)
        if (const Point next = item(i); next != start) return {start, next};
    return DistinctEnds(start);
}

// The last leg: into the last item from the last item before it that differs from it.
std::pair<Point, Point> LastLegEnds(const RouteItems& item, int count) {
    const Point end = item(count - 1);
    for (int i = count - 2; i >= 0; --i)
        if (const Point before = item(i); before != end) return {before, end};
    return DistinctEnds(end);
}

}  // namespace

FleetLeadRoad::FleetLeadRoad(const ui::ItemList& leadRoute) : route(leadRoute), count(leadRoute.listCount()) {
    if (count > 2) {
        points.reserve(count);
        for (int i = 0; i < count; ++i)
            points.add(leadRoute.list(i));
    }
    start = ItemPoint(leadRoute, points, 0);
    next = ItemPoint(leadRoute, points, 1);
    const RouteItems item{leadRoute, points, start, next};
    if (next.x == start.x) next.x += 1;
    if (next.y == start.y) next.y += 1;
    firstLegAngles.TriSideA = core::numberTextValue(std::fabs(start.x - next.x));
    firstLegAngles.TriSideB = core::numberTextValue(std::fabs(start.y - next.y));
    ResetTriAngles(firstLegAngles);
    SolveTriangle(firstLegAngles);
    ResetTriSides(firstLegAngles);
    if (count >= 2) {
        const std::pair<Point, Point> firstEnds = FirstLegEnds(item, count);
        const std::pair<Point, Point> lastEnds = LastLegEnds(item, count);
        firstLeg = LegBetween(firstEnds);
        lastLegIsFirst =
            SamePoint(firstEnds.first, lastEnds.first) && SamePoint(firstEnds.second, lastEnds.second);
        if (!lastLegIsFirst) lastLegOwn = LegBetween(lastEnds);
    }
}

PicturePlace PicturePlaceOf(std::string_view entry) {
    return {static_cast<float>(core::valueOf(GetFieldView(entry, " ", 2))),
            static_cast<float>(core::valueOf(GetFieldView(entry, " ", 3)))};
}

namespace {

// A start point as worked out, before its map point text, and as that text reads back.
struct StartPlace {
    double x = 0;
    double y = 0;
    Point point;
};

// The first leg's sides for a start point `distance` metres along it.
const FleetLeadRoad::AlongFirstLeg& AlongFirstLeg(const FleetLeadRoad& lead, float distance) {
    if (lead.alongFirstLeg && core::sameBits(lead.alongFirstLeg->distance, distance))
        return *lead.alongFirstLeg;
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
    return {x, y, {core::coordinateTextValue(x), core::coordinateTextValue(y)}};
}

std::string StartPointText(const StartPlace& place) {
    return core::mapPointText(place.x, place.y);
}

std::string StartPoint(const FleetLeadRoad& lead, float distance, int sign) {
    return StartPointText(StartPointPlace(lead, distance, sign));
}

// The offsets across the leg for the sideways distance d. An oblique leg splits the distance by its
// triangle: Ox = d |dy| / h across x, Oy = d |dx| / h across y; a leg along an axis puts the whole distance
// across it.
const Leg::Across& AcrossLeg(const Leg& leg, double d) {
    if (leg.across && core::sameBits(leg.across->d, d)) return *leg.across;
    if (!leg.shape) return leg.across.emplace(Leg::Across{d, d, d});
    const TriangleAAS offset = SolveTriangleAAS(d, 90, leg.shape->A);
    return leg.across.emplace(Leg::Across{d, offset.c, offset.b});
}

// The point at `d` metres from `base` at right angles to the leg's direction of travel, on the given
// side.
core::MapPointText SidePoint(const Leg& leg, Point base, double d, OffsetSide side) {
    const double dx = leg.to.x - leg.from.x;
    const double dy = leg.to.y - leg.from.y;
    const Leg::Across& across = AcrossLeg(leg, d);
    // The right of a direction (dx, dy) lies towards (dy, -dx).
    const double signX = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    const double signY = dx > 0 ? -1 : dx < 0 ? 1 : 0;
    const double hand = side == OffsetSide::Right ? 1 : -1;
    return core::mapPoint(base.x + hand * signX * across.x, base.y + hand * signY * across.y);
}

// The last point: abeam of the last leg's end.
const FleetLeadRoad::EndPoint& EndPoint(const FleetLeadRoad& lead, double d, OffsetSide side) {
    if (lead.endPoint && core::sameBits(lead.endPoint->d, d) && lead.endPoint->side == side)
        return *lead.endPoint;
    const Leg& lastLeg = lead.lastLeg();
    return lead.endPoint.emplace(FleetLeadRoad::EndPoint{d, side, SidePoint(lastLeg, lastLeg.to, d, side)});
}

void PlaceEscort(const EscortRoadStyle& style, int escortNumber, const FleetLeadRoad& lead, Point start,
                 double d, OffsetSide side, ui::ItemList& store) {
    if (lead.count < 2) return;
    const core::MapPointText first = SidePoint(lead.firstLeg, start, d, side);
    WriteEscortRoad(style, escortNumber, side, lead.route, lead.points, first, EndPoint(lead, d, side).text,
                    d, store);
}

// Ahead or astern, on the right-hand or the left-hand side, from the escort's start point.
void PlaceBeside(const EscortShip& escort, const ui::ItemList& leadRoute, double d, OffsetSide side,
                 ui::ItemList& store) {
    PlaceEscort(OwnEscortRoadStyle(escort.EscortTeam, ArmyOf(Side::Player)), escort.EscortIndex,
                FleetLeadRoad(leadRoute), PointOf(escort.EscortStartPnt), d, side, store);
}

// Escort `k` placed from its and the lead ship's places on the fleet picture, its road appended; gives its
// start point, which the escort values are to hold as its text.
StartPlace PlaceEscortShip(EscortShip& escort, PicturePlace leadShip, PicturePlace ship, int k,
                           const FleetLeadRoad& lead, const EscortRoadStyle& style, ui::ItemList& store) {
    const float X0 = leadShip.x, Y0 = leadShip.y;
    const float Xk = ship.x, Yk = ship.y;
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
    const StartPlace start = ahead ? StartPointPlace(lead, escort.EscortFwdDist, 1)
                                   : StartPointPlace(lead, escort.EscortRearDist, -1);
    // Ahead (NW, SW) or astern (NE, SE), the escort's values hold its one start point, which the road
    // takes as its text reads back.
    if (rightHand) {
        escort.EscortRHDist = std::fabs(dy);
        PlaceEscort(style, k, lead, start.point, escort.EscortRHDist, OffsetSide::Right, store);
    } else {
        escort.EscortLHDist = std::fabs(dy);
        PlaceEscort(style, k, lead, start.point, escort.EscortLHDist, OffsetSide::Left, store);
    }
    return start;
}

}  // namespace

void AddEscortRoad(EscortShip& escort, const ui::ItemList& ships, int k, const ui::ItemList& leadRoute,
                   ui::ItemList& store) {
    const EscortRoadStyle style = OwnEscortRoadStyle(escort.EscortTeam, ArmyOf(Side::Player));
    const StartPlace start =
        PlaceEscortShip(escort, PicturePlaceOf(ships.list(0)), PicturePlaceOf(ships.list(k)), k,
                        FleetLeadRoad(leadRoute), style, store);
    escort.EscortStartPnt = StartPointText(start);
}

void AddEscortRoads(EscortShip& escort, const ui::ItemList& ships, const ui::ItemList& leadRoute,
                    Army playerArmy, ui::ItemList& store) {
    if (ships.listCount() < 2) return;
    const FleetLeadRoad lead(leadRoute);
    const EscortRoadStyle style = OwnEscortRoadStyle(escort.EscortTeam, playerArmy);
    const PicturePlace leadShip = PicturePlaceOf(ships.list(0));
    StartPlace start;
    for (int k = 1; k < ships.listCount(); ++k)
        start = PlaceEscortShip(escort, leadShip, PicturePlaceOf(ships.list(k)), k, lead, style, store);
    // Nothing reads an escort's start point text before the next escort's replaces it: only the last one
    // is made.
    escort.EscortStartPnt = StartPointText(start);
}

std::string GetNavalPntsFwd(const EscortShip& escort, const ui::ItemList& leadRoute) {
    return StartPoint(FleetLeadRoad(leadRoute), escort.EscortFwdDist, 1);
}

std::string GetNavalPntsRear(const EscortShip& escort, const ui::ItemList& leadRoute) {
    return StartPoint(FleetLeadRoad(leadRoute), escort.EscortRearDist, -1);
}

void SetNavalPlayerNW(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    PlaceBeside(escort, leadRoute, escort.EscortRHDist, OffsetSide::Right, store);
}

void SetNavalPlayerSW(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    PlaceBeside(escort, leadRoute, escort.EscortLHDist, OffsetSide::Left, store);
}

// Astern, the start point is the one GetNavalPntsRear gave; the escort's values hold one start point.
void SetNavalPlayerNE(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    SetNavalPlayerNW(escort, leadRoute, store);
}

void SetNavalPlayerSE(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store) {
    SetNavalPlayerSW(escort, leadRoute, store);
}

void SetNavalPlayer2(const EscortShip& escort, const ui::ItemList& leadRoute, double distance, ui::ItemList& store) {
    PlaceBeside(escort, leadRoute, distance, OffsetSide::Right, store);
}

void SetNavalPlayer8(const ui::ItemList& leadRoute, double distance, ui::ItemList& store) {
    if (leadRoute.listCount() < 2) return;
    const FleetLeadRoad lead(leadRoute);
    PlaceEscort(FixedEscortRoadStyle(leadRoute), 7, lead, lead.start, distance, OffsetSide::Left, store);
}

}  // namespace sortiva
