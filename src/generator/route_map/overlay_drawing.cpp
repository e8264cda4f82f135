// The overlay of the map picture: the sizes of its icons, the full redraw in its stacking order and the
// drawing of each route, flag and attack ring.
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/overlay_layers.h"
#include "generator/route_map/overlay_shapes.h"
#include "generator/route_map/route_map.h"

namespace sortiva {
namespace {

struct IconSizes {
    int attackPntRadius, routePntRadius, routePntHitSize, navalPntSize, navalPntHitSize;
};
constexpr IconSizes smallIcons{108, 80, 67, 65, 65};
constexpr IconSizes mediumIcons{122, 90, 75, 85, 85};
constexpr IconSizes largeIcons{162, 120, 100, 115, 115};

}  // namespace

// The numbers 1, 2, ... beside a route's points, in the size of the route-point icons (the medium one
// while no size has been chosen).
void RouteMap::NumberPoints(const std::vector<PicturePoint>& points) {
    if (RoutePntRadius < 80) SetDefaultIconSize();
    for (std::size_t i = 0; i < points.size(); ++i)
        sortiva::DrawPointNumber(window_.picMap, points[i], int(i) + 1, RoutePntRadius);
}

void RouteMap::DrawAirRoute(Side side) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    const bool player = side == Side::Player;
    const std::vector<PicturePoint> points =
        player ? PicturePoints(w.lstX, w.lstY) : PicturePoints(w.lstXAI, w.lstYAI);
    map.setFillColor(SideColour(side));
    map.setDrawMode(ui::DrawMode::CopyPen);
    // In the Union mode the player's route starts in the player's colour and goes on in the AI's.
    const bool unionRoute = player && w.optUnion.value();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i + 1 < points.size()) DrawAirLeg(map, points[i], points[i + 1]);
        DrawAirPoint(map, points[i], RoutePntRadius);
        if (unionRoute) map.setFillColor(SideColour(Side::AI));
    }
    if (w.optIndividual.value() || w.optMultiple.value()) NumberPoints(points);
}

void RouteMap::DrawFleetRoute(Side side) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    const std::vector<PicturePoint> points = side == Side::Player
                                                 ? PicturePoints(w.lstNavalX, w.lstNavalY)
                                                 : PicturePoints(w.lstNavalXAI, w.lstNavalYAI);
    map.setFillColor(SideColour(side));
    map.setDrawMode(ui::DrawMode::CopyPen);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i + 1 < points.size()) DrawFleetLeg(map, points[i], points[i + 1], map.fillColor());
        DrawFleetPoint(map, points[i], NavalPntSize);
    }
    NumberPoints(points);
}

// The full redraw up to the fill style it leaves. It ends any rubber band: the band goes with the clearing,
// and the pen goes back to the copy mode, so that nothing later takes the band for one still drawn.
void RouteMap::RedrawOverlay() {
    fmQuickMis& w = window_;
    w.picMap.cls();
    w.picMap.setDrawMode(ui::DrawMode::CopyPen);
    BandShown = false;
    DrawAirbaseIcons(w);
    EndRouteEntry();
    if (w.optGroundAttack.value()) DrawColumnStartFinish(w);
    if (w.optAntiShip.value()) DrawShipStartFinish(w);
    if (w.lstNavalX.listCount() > 0) DrawNavalPlyrPoints();
    if (w.lstNavalXAI.listCount() > 0) DrawNavalAIPoints();
    if (w.lstXAI.listCount() > 0) DrawAIPoints();
    if (w.lstX.listCount() > 0) DrawPlyrPoints();
    DrawAttackPntIcons();
}

void RouteMap::SetDefaultIconSize() {
    SetIconSize(1);
}

void RouteMap::SetIconSize(int index) {
    const IconSizes& sizes = index == 0 ? smallIcons : index == 2 ? largeIcons : mediumIcons;
    AttackPntRadius = sizes.attackPntRadius;
    RoutePntRadius = sizes.routePntRadius;
    RoutePntHitSize = sizes.routePntHitSize;
    NavalPntSize = sizes.navalPntSize;
    NavalPntHitSize = sizes.navalPntHitSize;
}

// ---- Full redraw ----

void RouteMap::SortIconDisplay() {
    if (window_.cboDrawStyle.listIndex() == 0)
        IconsSolid();
    else
        IconsTransparent();
}

void RouteMap::IconsSolid() {
    RedrawOverlay();
    window_.picMap.setFillSolid(true);
}

void RouteMap::IconsTransparent() {
    RedrawOverlay();
    window_.picMap.setFillSolid(false);
}

// ---- Routes ----

void RouteMap::DrawPlyrPoints() {
    DrawAirRoute(Side::Player);
    if (window_.lstX.listCount() > 0) DrawFlag();
}

void RouteMap::DrawAIPoints() {
    DrawAirRoute(Side::AI);
}

void RouteMap::DrawNavalPlyrPoints() {
    DrawFleetRoute(Side::Player);
    if (window_.lstNavalX.listCount() > 0) DrawNavalFlag();
    DrawNavalPlyrTOffLandPoints(window_);
}

void RouteMap::DrawNavalAIPoints() {
    DrawFleetRoute(Side::AI);
    DrawNavalAITOffLandPoints(window_);
}

// ---- Flags and attack rings ----

void RouteMap::DrawFlag() {
    const std::vector<PicturePoint> points = PicturePoints(window_.lstX, window_.lstY);
    if (!points.empty())
        DrawStartFlag(window_.picMap, points.front(), RoutePntRadius, SideColour(Side::Player));
}

void RouteMap::DrawNavalFlag() {
    const std::vector<PicturePoint> points = PicturePoints(window_.lstNavalX, window_.lstNavalY);
    if (!points.empty())
        DrawStartFlag(window_.picMap, points.front(), RoutePntRadius, SideColour(Side::Player));
}

void RouteMap::DrawAttackPntIcons() {
    fmQuickMis& w = window_;
    if (PlyrAttackX != 0 && w.lstX.listCount() > 0)
        DrawAttackRing(w.picMap, {PlyrAttackX, PlyrAttackY}, AttackPntRadius);
    if (AIAttackX != 0 && w.lstXAI.listCount() > 0)
        DrawAttackRing(w.picMap, {AIAttackX, AIAttackY}, AttackPntRadius);
}

}  // namespace sortiva
