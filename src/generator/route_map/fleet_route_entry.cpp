// Entering a fleet route on the map picture while "Naval Waypoints" is ticked: the presses that place its
// points as squares and the rubber band from the last one.
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/overlay_shapes.h"
#include "generator/route_map/point_conversion.h"
#include "generator/route_map/route_map.h"
#include "ui/picture_box.h"
#include "ui/types.h"

namespace sortiva {

using ui::colours::white;

void RouteMap::DoNavalMapPoints(int button, int shift, float x, float y) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    const bool multiple = w.optMultiple.value();
    if (!BeginRoutePress(shift, multiple)) return;
    if (button == ui::MiddleButton) {
        ShowMapList(x, y);
        return;
    }
    AllowClickCount = true;
    if (!TakeRoutePress(button, shift)) return;
    map.setDrawMode(ui::DrawMode::CopyPen);
    const ui::Colour routeColour = SideColour(button == ui::LeftButton ? Side::Player : Side::AI);
    if (LastPntX > 0 && LastPntY > 0) {
        DrawFleetLeg(map, {LastPntX, LastPntY}, {BandEndX, BandEndY}, map.fillColor());
        map.setFillColor(routeColour);
        DrawFleetPoint(map, {LastPntX, LastPntY}, NavalPntSize);
    }
    LastPntX = BandEndX = x;
    LastPntY = BandEndY = y;
    DrawFleetLeg(map, {x, y}, {x, y}, map.fillColor());
    map.setFillColor(routeColour);
    DrawFleetPoint(map, {x, y}, NavalPntSize);
    DrawFleetPoint(map, {x, y}, NavalPntSize);
    MapNavalClick(button, shift, x, y);
    DrawPointNumber(x, y, (MseBottonInUse == ui::LeftButton ? w.lstNavalX : w.lstNavalXAI).listCount());
    DrawNewPointMarks();
}

void RouteMap::DoNavalPointsMove(float x, float y) {
    ui::PictureBox& map = window_.picMap;
    EditCursorShown = false;
    if (!AllowDrawIcon) return;
    BandShown = true;
    // The band drawn last is taken away; right after a press the new point is repainted. In the invert
    // mode the colour of the cross plays no part.
    const bool erasing = map.drawMode() == ui::DrawMode::Invert;
    DrawFleetPoint(map, {BandEndX, BandEndY}, NavalPntSize, erasing ? map.foreColor() : white,
                   erasing ? StrokeOrder::Reversed : StrokeOrder::Forward);
    DrawFleetLeg(map, {LastPntX, LastPntY}, {BandEndX, BandEndY}, map.fillColor());
    map.setDrawMode(ui::DrawMode::Invert);
    BandEndX = x;
    BandEndY = y;
    DrawFleetLeg(map, {LastPntX, LastPntY}, {x, y}, map.fillColor());
    DrawFleetPoint(map, {x, y}, NavalPntSize, map.foreColor());
}

// ---- The moving point of a fleet drag or insertion ----

void RouteMap::DrawNavalDragRubberBand(float x, float y) {
    if (!PlyrPntSelected && !AIPntSelected) return;
    const ui::Colour firstCross = PlyrPntSelected ? white : window_.picMap.foreColor();
    MoveNavalBand(CurPntIndex > 0 ? CurPntIndex - 1 : -1, CurPntIndex + 1, x, y, firstCross);
}

void RouteMap::DrawNavalAddRubberBand(float x, float y) {
    if (!PlyrPntSelected && !AIPntSelected) return;
    MoveNavalBand(CurPntIndex, CurPntIndex + 1, x, y, white);
}

// The figure drawn last goes (in the invert mode its strokes in reverse order, each meeting its twin;
// right after the press it is painted for good with `firstCross`), then the figure at the pointer.
void RouteMap::MoveNavalBand(int before, int after, float x, float y, ui::Colour firstCross) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    const bool player = PlyrPntSelected;
    const ui::TextList& xs = player ? w.lstNavalX : w.lstNavalXAI;
    const ui::TextList& ys = player ? w.lstNavalY : w.lstNavalYAI;
    float& cx = player ? DragPlyrX : DragAIX;
    float& cy = player ? DragPlyrY : DragAIY;
    const auto leg = [&](int neighbour) {
        if (neighbour >= 0 && neighbour < xs.listCount())
            DrawFleetLeg(map, {PictureValue(xs, neighbour), PictureValue(ys, neighbour)}, {cx, cy},
                         map.foreColor());
    };
    const bool erasing = map.drawMode() == ui::DrawMode::Invert;
    if (erasing) {
        DrawFleetPoint(map, {cx, cy}, NavalPntSize, map.foreColor(), StrokeOrder::Reversed);
        leg(after);
        leg(before);
    } else {
        leg(before);
        leg(after);
        DrawFleetPoint(map, {cx, cy}, NavalPntSize, firstCross);
    }
    map.setDrawMode(ui::DrawMode::Invert);
    cx = x;
    cy = y;
    leg(before);
    leg(after);
    DrawFleetPoint(map, {x, y}, NavalPntSize, map.foreColor());
}

}  // namespace sortiva
