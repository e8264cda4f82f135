// The routes kept twice: the point pickers that lay them in picture units and in metres, and the rebuild
// of a route's metres after an edit of its picture points.
#include <optional>
#include <vector>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/map_calibration.h"
#include "generator/route_map/point_conversion.h"
#include "generator/route_map/point_records.h"
#include "generator/route_map/route_map.h"
#include "shell/maps.h"
#include "ui/text_list.h"
#include "ui/types.h"

namespace sortiva {
namespace {

// The picture lists and the metre list of one route.
struct RouteLists {
    // References into the window's lists, so a RouteLists is only a view: every copy edits the
    // same lists, and it must not outlive the window.
    ui::TextList& x;
    ui::TextList& y;
    ui::TextList& metres;
};

RouteLists AirRoute(fmQuickMis& w, Side side) {
    return {w.pictureX(side), w.pictureY(side), w.flyPoints(side)};
}

// Any side other than Player gets the AI fleet lists.
RouteLists FleetRoute(fmQuickMis& w, Side side) {
    return side == Side::Player ? RouteLists{w.lstNavalX, w.lstNavalY, w.lstNavalPnts}
                                : RouteLists{w.lstNavalXAI, w.lstNavalYAI, w.lstNavalPntsAI};
}

// Only the picture lists grow; callers add the metre text themselves once the point has converted.
void AppendPicturePoint(const RouteLists& route, float x, float y) {
    route.x.addItem(PictureItemText(x));
    route.y.addItem(PictureItemText(y));
}

// All three lists are emptied together so the picture points and the metre points restart in step.
void ClearRoute(const RouteLists& route) {
    route.x.clear();
    route.y.clear();
    route.metres.clear();
}

// Point `index` of a route in metres; reports a refused item and gives nothing.
std::optional<MetrePoint> ConvertRoutePoint(const RouteLists& route, int index, const MapCalibration& row,
                                            ScaleFactors factors) {
    // Reads the picture texts at `index`, so the index must lie inside both picture lists.
    const ConvertedPoint converted = ConvertPicturePoint(row, factors, route.x.list(index), route.y.list(index));
    if (!converted) {
        ReportRefusedPictureItem(converted);
        return std::nullopt;
    }
    return converted.metres;
}

// Every point of a route with the start factors, in order; nothing when one is refused.
std::optional<std::vector<std::string>> ConvertEveryPoint(const RouteLists& route, const MapCalibration& row) {
    std::vector<std::string> texts;
    // Every point uses the start factors, unlike a two-click route whose second point uses the
    // finish factors. An empty route gives an empty vector rather than nothing, so the caller then
    // empties the metre list.
    for (int i = 0; i < route.x.listCount(); ++i) {
        const std::optional<MetrePoint> point = ConvertRoutePoint(route, i, row, ScaleFactors::Start);
        if (!point) return std::nullopt;
        texts.push_back(MapPointText(*point));
    }
    return texts;
}

// Clears first, so the list ends up holding exactly `texts`, in their order.
void ReplaceItems(ui::TextList& list, const std::vector<std::string>& texts) {
    list.clear();
    for (const std::string& text : texts)
        list.addItem(text);
}

}  // namespace

// In Union mode every press counts as the player's, and only the left button lays a point. In
// Individual mode the left button lays the player's route and the right button the AI's. Every
// other mode returns at once.
void RouteMap::PickMapPnts(float x, float y, int button, const MapCalibration& row) {
    fmQuickMis& w = window_;
    const bool union_ = w.optUnion.value(), individual = w.optIndividual.value();
    Side side = Side::Player;
    if (union_ || (individual && button == ui::LeftButton)) {
        side = Side::Player;
    } else if (individual && button == ui::RightButton) {
        side = Side::AI;
    } else {
        return;
    }
    const int routeButton = side == Side::Player ? ui::LeftButton : ui::RightButton;
    const RouteLists route = AirRoute(w, side);
    // A press with the route's own button on a complete two-point route starts a new route with
    // this point. The metre list is left alone until the new route has its two points again.
    if (route.x.listCount() == 2 && button == routeButton) {
        route.x.clear();
        route.y.clear();
    }
    if (button != routeButton) return;
    if (route.x.listCount() < 2) AppendPicturePoint(route, x, y);
    // Conversion runs only at the press that completes the route.
    if (route.x.listCount() != 2) return;

    (side == Side::Player ? PlyrRouteOpen : AIRouteOpen) = false;
    AllowDrawIcon = false;
    // Resets the click count to 1, so the next press begins a new route.
    MapClickCount = 1;
    const std::optional<MetrePoint> start = ConvertRoutePoint(route, 0, row, ScaleFactors::Start);
    const std::optional<MetrePoint> finish = start ? ConvertRoutePoint(route, 1, row, ScaleFactors::Finish)
                                                   : std::nullopt;
    // If either point is refused, the metre list keeps what it held before.
    if (!finish) return;
    route.metres.clear();
    route.metres.addItem(MapPointText(*start));
    route.metres.addItem(MapPointText(*finish));
    const std::string middle = side == Side::Player ? GetMidPoint(start->x, start->y, finish->x, finish->y)
                                                    : GetMidPointAI(start->x, start->y, finish->x, finish->y);
    // The midpoint is inserted at index 1. For example, start A and finish B added in that order
    // become A, middle, B.
    route.metres.addItem(middle, 1);
}

// The left button builds the player's route and the right button the AI's. A click count of 1
// marks the first press of a new route: the route, its records and its attack point are reset.
void RouteMap::MultiMapPnts(float x, float y, int button, const MapCalibration& row) {
    fmQuickMis& w = window_;
    if (!w.optMultiple.value() || (button != ui::LeftButton && button != ui::RightButton)) return;
    const Side side = button == ui::LeftButton ? Side::Player : Side::AI;
    const RouteLists route = AirRoute(w, side);
    std::vector<std::string>& alts = Alts(side);
    std::vector<std::string>& spds = Spds(side);
    if (MapClickCount == 1) {
        ClearRoute(route);
        alts.assign(1, "");
        spds.assign(1, "");
        ClearAttackPoint(side);
    }
    (side == Side::Player ? PlyrRouteOpen : AIRouteOpen) = true;
    AppendPicturePoint(route, x, y);
    const int added = route.x.listCount() - 1;
    const PointRecordSettings settings = SidePointRecordSettings(w, side);
    // The records grow to one per picture point. For example, the first press gives added = 0 and
    // a size of 1, and the new point's altitude and speed come from the side's current settings.
    alts.resize(std::size_t(added) + 1);
    spds.resize(std::size_t(added) + 1);
    alts[std::size_t(added)] = PointAltitudeRecord(settings);
    spds[std::size_t(added)] = PointSpeedRecord(settings);
    // A refused point keeps its picture point, but no metre entry is added for it.
    if (const std::optional<MetrePoint> point = ConvertRoutePoint(route, added, row, ScaleFactors::Start))
        route.metres.addItem(MapPointText(*point));
}

void RouteMap::MultiNavalMapPnts(float x, float y, int button, const MapCalibration& row) {
    fmQuickMis& w = window_;
    if (!w.optMultiple.value() || (button != ui::LeftButton && button != ui::RightButton)) return;
    const Side side = button == ui::LeftButton ? Side::Player : Side::AI;
    const RouteLists route = FleetRoute(w, side);
    // A fleet route keeps no altitude or speed records and has no attack point, so only its lists
    // are cleared.
    if (MapClickCount == 1) ClearRoute(route);
    AppendPicturePoint(route, x, y);
    const int added = route.x.listCount() - 1;
    if (const std::optional<MetrePoint> point = ConvertRoutePoint(route, added, row, ScaleFactors::Start))
        route.metres.addItem(MapPointText(*point));
    (side == Side::Player ? PlyrRouteOpen : AIRouteOpen) = true;
}

void RouteMap::MoveMapPoints() {
    fmQuickMis& w = window_;
    if (!PlyrPntSelected && !AIPntSelected) return;
    // If both sides are flagged, the player's route is rebuilt.
    const Side side = PlyrPntSelected ? Side::Player : Side::AI;
    const std::string map = CurrentMap();
    if (w.chkNaval.ticked()) {
        // Fleet routes: one point per picture point, with the start factors, in every mode.
        const MapCalibration* row = FleetCalibration(map);
        // Without a calibration row for the current map, the metre list is left unchanged.
        if (!row) return;
        const RouteLists route = FleetRoute(w, side);
        if (const auto texts = ConvertEveryPoint(route, *row)) ReplaceItems(route.metres, *texts);
        return;
    }
    const MapCalibration* row = AirCalibration(map);
    if (!row) return;
    const RouteLists route = AirRoute(w, side);
    if (w.optMultiple.value()) {
        // A refused point leaves the whole old metre list in place.
        if (const auto texts = ConvertEveryPoint(route, *row)) ReplaceItems(route.metres, *texts);
        return;
    }
    // A two-click route: start, midpoint and point 2 once it holds its two points.
    if (route.x.listCount() != 2) return;
    const std::optional<MetrePoint> start = ConvertRoutePoint(route, 0, *row, ScaleFactors::Start);
    const std::optional<MetrePoint> finish = start ? ConvertRoutePoint(route, 1, *row, ScaleFactors::Finish)
                                                   : std::nullopt;
    if (!finish) return;
    const std::string middle = side == Side::Player ? GetMidPoint(start->x, start->y, finish->x, finish->y)
                                                    : GetMidPointAI(start->x, start->y, finish->x, finish->y);
    // Written in the order start, middle, finish, the same order that PickMapPnts reaches by
    // inserting the middle.
    ReplaceItems(route.metres, {MapPointText(*start), middle, MapPointText(*finish)});
}

std::string RouteMap::GetMidPoint(float xStart, float yStart, float xFin, float yFin) const {
    // Gives empty text unless the player's list holds exactly two items. The midpoint is taken
    // from the metre coordinates it is passed.
    if (window_.lstX.listCount() != 2) return "";
    return MapPointText(MidPoint({xStart, yStart}, {xFin, yFin}));
}

std::string RouteMap::GetMidPointAI(float xStart, float yStart, float xFin, float yFin) const {
    // Same rule as GetMidPoint, but the item count is checked on the AI's list.
    if (window_.lstXAI.listCount() != 2) return "";
    return MapPointText(MidPoint({xStart, yStart}, {xFin, yFin}));
}

}  // namespace sortiva
