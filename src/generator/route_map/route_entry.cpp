// Entering a route on the map picture: the presses that place its points and the rubber band that
// follows the pointer from the last one.
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/overlay_layers.h"
#include "generator/route_map/overlay_shapes.h"
#include "generator/route_map/route_map.h"
#include "targets/variable_airbase_options.h"
#include "ui/picture_box.h"
#include "ui/types.h"

namespace sortiva {
namespace {

// Two-click routes take a new point only while they do not hold two.
bool RouteComplete(const ui::TextList& x) {
    return x.listCount() == 2;
}

}  // namespace

void RouteMap::DrawRoutePoint(float x, float y) {
    DrawAirPoint(window_.picMap, {x, y}, RoutePntRadius);
}

void RouteMap::DrawPointNumber(float x, float y, int number) {
    if (RoutePntRadius < 80) SetDefaultIconSize();
    sortiva::DrawPointNumber(window_.picMap, {x, y}, number, RoutePntRadius);
}

// The picture as a route's first press finds it: every drawing but the route the press begins, which its
// point picker empties, in the order of the waypoint mode (the fleet presses have an order of their own).
void RouteMap::RedrawForRouteStart(int button) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    const bool left = button == ui::LeftButton;
    const auto targetMarkers = [&] {
        if (w.optGroundAttack.value()) DrawColumnStartFinish(w);
        if (w.optAntiShip.value()) DrawShipStartFinish(w);
    };
    const auto otherRoute = [&] { left ? DrawAIPoints() : DrawPlyrPoints(); };
    const auto bothFleets = [&] {
        DrawNavalPlyrPoints();
        DrawNavalAIPoints();
    };
    if (w.chkNaval.ticked()) {
        map.cls();
        DrawPlyrPoints();
        DrawAIPoints();
        targetMarkers();
        DrawAirbaseIcons(w);
        left ? DrawNavalAIPoints() : DrawNavalPlyrPoints();
    } else if (w.optUnion.value()) {
        map.cls();
        targetMarkers();
        DrawAirbaseIcons(w);
        bothFleets();
    } else if (w.optIndividual.value()) {
        if (RouteComplete(left ? w.lstX : w.lstXAI)) {
            map.cls();
            targetMarkers();
        }
        DrawAirbaseIcons(w);
        otherRoute();
        bothFleets();
    } else {
        map.cls();
        bothFleets();
        targetMarkers();
        DrawAirbaseIcons(w);
        otherRoute();
    }
}

// The marks a new point brings: the start flag of the player's route (of the player's fleet for a fleet
// point) and, in the Multiple mode, the attack rings.
void RouteMap::DrawNewPointMarks() {
    fmQuickMis& w = window_;
    if (w.chkNaval.ticked()) {
        if (w.lstNavalX.listCount() > 0) DrawNavalFlag();
    } else if (w.lstX.listCount() > 0) {
        DrawFlag();
    }
    if (w.optMultiple.value()) DrawAttackPntIcons();
}

bool RouteMap::TakeRoutePress(int button, int shift) {
    fmQuickMis& w = window_;
    if (!w.optUnion.value() && MapClickCount == 1) MseBottonInUse = button;
    if (w.optMultiple.value()) {
        if ((button == ui::RightButton && MseBottonInUse == ui::LeftButton) ||
            (button == ui::LeftButton && MseBottonInUse == ui::RightButton)) {
            AllowClickCount = false;
            return false;
        }
        if ((button == ui::RightButton && PlyrRouteOpen) || (button == ui::LeftButton && AIRouteOpen)) {
            MapPressIgnored = true;
            return false;
        }
        if (shift == ui::ShiftKey) {
            AllowDrawIcon = false;
            return false;
        }
    }
    AllowDrawIcon = true;
    if (MapClickCount == 1) {
        RedrawForRouteStart(button);
        LastPntX = LastPntY = 0;
    }
    return true;
}

bool RouteMap::BeginRoutePress(int shift, bool multiple) {
    RouteEditReady = false;
    EditCursorShown = false;
    MapPressIgnored = false;
    if (shift == ui::ShiftKey && multiple && MapClickCount == 1) {
        MapPressIgnored = true;
        return false;
    }
    return true;
}

void RouteMap::DoMapPoints(int button, int shift, float x, float y) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    const bool union_ = w.optUnion.value(), individual = w.optIndividual.value();
    const bool multiple = !union_ && !individual;
    if (!BeginRoutePress(shift, multiple)) return;
    if (button == ui::MiddleButton) {
        // Over a base of a two-base map: that base's options, while the airbases are populated and the
        // routes have their own points. Anywhere else the map list.
        if (CursorOnBase && quickMisSV().MultiVariableBaseMap) {
            if (w.chkAirbase.ticked() && !union_) OpenVarAirbaseOpts(w);
        } else {
            ShowMapList(x, y);
        }
        return;
    }
    AllowClickCount = true;
    if (union_ && button == ui::RightButton) return;
    map.setDrawWidth(2);
    if (individual) {
        if ((w.lstX.listCount() == 1 && button == ui::RightButton) ||
            (w.lstXAI.listCount() == 1 && button == ui::LeftButton)) {
            AllowClickCount = false;
            return;
        }
        if ((button == ui::RightButton && PlyrRouteOpen) || (button == ui::LeftButton && AIRouteOpen)) {
            MapPressIgnored = true;
            return;
        }
    }
    if (!TakeRoutePress(button, shift)) return;
    map.setDrawMode(ui::DrawMode::CopyPen);
    const ui::Colour routeColour = SideColour(button == ui::LeftButton ? Side::Player : Side::AI);
    if (LastPntX > 0 && LastPntY > 0) {
        map.line(LastPntX, LastPntY, BandEndX, BandEndY, map.foreColor());
        map.setFillColor(routeColour);
        DrawRoutePoint(LastPntX, LastPntY);
    }
    LastPntX = BandEndX = x;
    LastPntY = BandEndY = y;
    map.line(x, y, x, y, map.foreColor());
    map.setFillColor(routeColour);
    DrawRoutePoint(x, y);
    // In the Union mode the newest point shows the AI's colour: a finished route ends in it.
    map.setFillColor(union_ ? SideColour(Side::AI) : routeColour);
    DrawRoutePoint(x, y);
    map.setFillColor(routeColour);
    MapClick(button, shift, x, y);
    if (!union_) DrawPointNumber(x, y, (MseBottonInUse == ui::LeftButton ? w.lstX : w.lstXAI).listCount());
    DrawNewPointMarks();
}

void RouteMap::DoPointsMove(float x, float y) {
    ui::PictureBox& map = window_.picMap;
    EditCursorShown = false;
    if (!AllowDrawIcon) return;
    BandShown = true;
    // The band drawn last is taken away (or, right after a press, the new point repainted).
    DrawRoutePoint(BandEndX, BandEndY);
    map.line(LastPntX, LastPntY, BandEndX, BandEndY, map.foreColor());
    map.setDrawMode(ui::DrawMode::Invert);
    BandEndX = x;
    BandEndY = y;
    map.line(LastPntX, LastPntY, x, y, map.foreColor());
    DrawRoutePoint(x, y);
}

}  // namespace sortiva
