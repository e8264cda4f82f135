// Entering a route on the map picture: the presses that place its points and the rubber band that
// follows the pointer from the last one.
#include "generator/fmQuickMis.h"
#include "generator/route_map/route_map.h"
#include "shell/countries.h"
#include "ui/picture_box.h"
#include "ui/types.h"

namespace sortiva {
namespace {

constexpr ui::Colour red = 255, blue = 16711680, black = 0, white = 16777215;

// Two-click routes take a new point only while they do not hold two.
bool RouteComplete(const ui::TextList& x) {
    return x.listCount() == 2;
}

}  // namespace

ui::Colour RouteMap::SideColour(Side side) const {
    const bool allied = PlayerIsAllied() == (side == Side::Player);
    return allied ? red : blue;
}

void RouteMap::DrawRoutePoint(float x, float y) {
    ui::PictureBox& map = window_.picMap;
    map.circle(x, y, RoutePntRadius, map.fillSolid() ? black : map.fillColor());
}

void RouteMap::DrawPointNumber(float x, float y, int number) {
    ui::PictureBox& map = window_.picMap;
    if (RoutePntRadius < 80) SetDefaultIconSize();
    ui::Font font;
    font.name = "Arial";
    font.bold = true;
    font.size = RoutePntRadius / 10;
    map.setFont(font);
    map.printAt(x + 1.5 * RoutePntRadius, y - 1.1 * RoutePntRadius, std::to_string(number));
}

// Stand-in: the start-of-route redraw goes through the full redraw (the route being begun emptied first,
// as its point picker empties it) until the overlay's single drawings are there to draw the other routes,
// the fleets, the bases and the target markers in the order of each mode.
void RouteMap::RedrawForRouteStart(int button) {
    fmQuickMis& w = window_;
    const Side side = button == ui::LeftButton ? Side::Player : Side::AI;
    const bool naval = w.chkNaval.ticked();
    ui::TextList& x = naval ? (side == Side::Player ? w.lstNavalX : w.lstNavalXAI) : w.pictureX(side);
    ui::TextList& y = naval ? (side == Side::Player ? w.lstNavalY : w.lstNavalYAI) : w.pictureY(side);
    const bool pickerEmpties = w.optMultiple.value() || (!naval && RouteComplete(x));
    if (pickerEmpties) {
        x.clear();
        y.clear();
    }
    SortIconDisplay();
    AllowDrawIcon = true;
}

// Stand-in: the start flag and, in the Multiple mode, the attack rings of the overlay are drawn over the
// new point once the overlay's single drawings are there; until then they come with the next full redraw.
void RouteMap::DrawNewPointMarks() {}

void RouteMap::DoMapPoints(int button, int shift, float x, float y) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    const bool union_ = w.optUnion.value(), individual = w.optIndividual.value();
    const bool multiple = !union_ && !individual;
    RouteEditReady = false;
    EditCursorShown = false;
    MapPressIgnored = false;
    if (shift == ui::ShiftKey && multiple && MapClickCount == 1) {
        MapPressIgnored = true;
        return;
    }
    if (button == ui::MiddleButton) {
        // The options of a base of a two-base map come with the airbases; elsewhere the map list.
        if (!CursorOnBase) ShowMapList(x, y);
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
    if (!union_ && MapClickCount == 1) MseBottonInUse = button;
    if (multiple) {
        if ((button == ui::RightButton && MseBottonInUse == ui::LeftButton) ||
            (button == ui::LeftButton && MseBottonInUse == ui::RightButton)) {
            AllowClickCount = false;
            return;
        }
        if ((button == ui::RightButton && PlyrRouteOpen) || (button == ui::LeftButton && AIRouteOpen)) {
            MapPressIgnored = true;
            return;
        }
        if (shift == ui::ShiftKey) {
            AllowDrawIcon = false;
            return;
        }
    }
    AllowDrawIcon = true;
    if (MapClickCount == 1) {
        RedrawForRouteStart(button);
        LastPntX = LastPntY = 0;
    }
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
