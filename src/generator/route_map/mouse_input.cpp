// The mouse on the map picture: the hover over route points, dragging a point, laying routes with presses
// and closing their entry on release.
#include <optional>
#include <string_view>

#include "generator/map_choice/base_hot_spots.h"
#include "generator/dialogs/fmMultiSettings.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/overlay_shapes.h"
#include "generator/route_map/point_conversion.h"
#include "generator/route_map/route_map.h"
#include "naval/naval_setup.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "targets/army_side.h"
#include "targets/fmAddOptions.h"
#include "ui/picture_box.h"
#include "ui/types.h"

namespace sortiva {
namespace {

// Green fills a dragged point's old place when the drag starts; black outlines the route ends
// drawn at release while icons are solid.
constexpr ui::Colour green = 65280, black = 0;

// Whether the pointer lies strictly inside the hit box of half-width h around a route point.
bool PointUnderPointer(float px, float py, int h, float x, float y) {
    // The box is open on every side: with px = 1000 and h = 75 it covers 925 < x < 1075, so a
    // pointer exactly at 1075 misses the point.
    return static_cast<float>(double(px) - h) < x && static_cast<float>(double(px) + h) > x &&
           static_cast<float>(double(py) - h) < y && static_cast<float>(double(py) + h) > y;
}

// The first point of a route under the pointer, or -1.
int HitPoint(const ui::TextList& xs, const ui::TextList& ys, int h, float x, float y) {
    // The loop is bounded by the x list alone and ends at the first hit, so where hit boxes
    // overlap the lower index wins. An empty list gives -1.
    for (int i = 0; i < xs.listCount(); ++i)
        if (PointUnderPointer(PictureValue(xs, i), PictureValue(ys, i), h, x, y)) return i;
    return -1;
}

}  // namespace

// ---- The three events of the map picture ----

void RouteMap::MouseDown(int button, int shift, double x, double y) {
    const auto px = float(x), py = float(y);
    // The fleet lists are chosen for this button before any test runs. A press the fleet tests
    // reject ends here, before the Ctrl check.
    ChooseFleetLists(button);
    if (FleetTestsApply(button) && !FleetPressAccepted(px, py)) return;
    if (shift == ui::CtrlKey) return;
    // Off the fleets, hovering a carrier opens its menu instead of any route handling. On the
    // fleets, a press during a drag is ignored.
    if (!window_.chkNaval.ticked()) {
        if (NavalPntHover)
            ShowCarrierMenu();
        else
            MapMouseDown(button, shift, px, py);
    } else if (!PntDragging) {
        NavalMapMouseDown(button, shift, px, py);
    }
}

void RouteMap::MouseMove(int button, int shift, double x, double y) {
    const auto px = float(x), py = float(y);
    CheckBasePos(px, py, CursorOnBase);
    // While a point is being added, a move only redraws the rubber band and no hover scan runs.
    if (AddPntMode) {
        if (window_.chkNaval.ticked())
            DrawNavalAddRubberBand(px, py);
        else
            DrawAddRubberBand(px, py);
        return;
    }
    // The kind is cleared on every move so it never outlives the point it named. HoverScan may
    // also tick or untick "Naval Waypoints", and the branch below then follows the kind of point
    // just hovered.
    HoverPntKind.clear();
    if (HoverAllowed(button)) HoverScan(px, py);
    // A carrier hit is only looked for when no route point is under the pointer, and it ends the
    // move's handling.
    if (HoverPntKind.empty() && CarrierHoverScan(px, py)) return;
    if (!window_.chkNaval.ticked()) {
        MapMouseMove(button, shift, px, py);
    } else {
        NavalMapMouseMove(button, shift, px, py);
    }
}

void RouteMap::MouseUp(int button, int shift, double x, double y) {
    const auto px = float(x), py = float(y);
    // The fleet lists are chosen again with no button once an insertion or drag ends.
    if (AddPntMode || PntDragging) ChooseFleetLists(ui::NoButton);
    if (!window_.chkNaval.ticked()) {
        MapMouseUp(button, shift, px, py);
    } else if (FleetTestsApply(button)) {
        // A rejected fleet release returns before the attack-base refresh below; a release the
        // fleet tests do not apply to still reaches it.
        if (!FleetReleaseAccepted(px, py)) return;
        NavalMapMouseUp(button, shift, px, py);
    }
    if (window_.optMultiple.value() && quickMisSV().MultiVariableBaseMap) RefreshAttackBases();
}

void RouteMap::MouseLeave() {
    CursorOnBase = false;
}

// ---- Carrier hover ----

bool RouteMap::CarrierHoverScan(float x, float y) {
    fmQuickMis& w = window_;
    // All three flags are cleared on every call, so they only describe the current pointer
    // position.
    PlyrCarrierHover = AICarrierHover = NavalPntHover = false;
    // Invert mode means a rubber band is on screen, so carriers are never hovered then, nor in the
    // Multiple mode.
    if (w.picMap.drawMode() == ui::DrawMode::Invert || w.optMultiple.value()) return false;
    for (const Side side : BothSides) {
        const ui::TextList& xs = w.navalX(side);
        const ui::TextList& ys = side == Side::Player ? w.lstNavalY : w.lstNavalYAI;
        if (HitPoint(xs, ys, NavalPntHitSize, x, y) < 0) continue;
        if (HoldsLandBase(side)) {
            (side == Side::Player ? PlyrCarrierHover : AICarrierHover) = true;
            NavalPntHover = EditCursorShown = true;
        }
        // Any fleet point under the pointer returns true and stops the move's handling. The hover
        // flags are only set when that side holds the land base.
        return true;
    }
    return false;
}

bool RouteMap::HoldsLandBase(Side side) const {
    if (!MapBasesChangeSides()) return false;
    const std::string_view name = SideName(ArmyOf(side));
    const MainSV& main = mainSV();
    // The second base counts only on maps with a multi-variable base.
    return main.CurBase1 == name || (quickMisSV().MultiVariableBaseMap && main.CurBase2 == name);
}

// ---- Hover ----

std::optional<Side> RouteMap::SelectHoveredPoint(int button, std::string_view playerKind,
                                                 std::string_view aiKind) {
    if (!HoverAllowed(button)) return std::nullopt;
    std::optional<Side> side;
    // The player's kind is checked first. The AI's kind is ignored in the Union mode, where no AI
    // point can be selected.
    if (HoverPntKind == playerKind)
        side = Side::Player;
    else if (HoverPntKind == aiKind && !window_.optUnion.value())
        side = Side::AI;
    if (!side) return std::nullopt;
    EditCursorShown = true;
    PlyrPntSelected = *side == Side::Player;
    // The two selection flags are set together, so at most one is true after a hit.
    AIPntSelected = *side == Side::AI;
    return side;
}

bool RouteMap::HoverAllowed(int button) const {
    const bool multiple = window_.optMultiple.value();
    // Hover is allowed in two cases: a buttonless move in the Multiple mode while icon drawing is
    // off, or no rubber band being inverted and route editing ready.
    return (button == ui::NoButton && multiple && !AllowDrawIcon) ||
           (window_.picMap.drawMode() != ui::DrawMode::Invert && RouteEditReady);
}

void RouteMap::HoverScan(float x, float y) {
    fmQuickMis& w = window_;
    const struct {
        ui::TextList &xs, &ys;
        int hitSize;
        bool fleet;
        const char* kind;
    } routes[] = {
        {w.lstX, w.lstY, RoutePntHitSize, false, "PlyrPlane"},
        {w.lstXAI, w.lstYAI, RoutePntHitSize, false, "AIPlane"},
        {w.lstNavalX, w.lstNavalY, NavalPntHitSize, true, "PlyrNaval"},
        {w.lstNavalXAI, w.lstNavalYAI, NavalPntHitSize, true, "AINaval"},
    };
    for (const auto& route : routes) {
        // The fleet rows come last in the table, so breaking here skips only them outside the
        // Multiple mode.
        if (route.fleet && !w.optMultiple.value()) break;
        const int hit = HitPoint(route.xs, route.ys, route.hitSize, x, y);
        if (hit < 0) continue;
        w.chkNaval.setValue(route.fleet ? 1 : 0);
        CurPntIndex = hit;
        CursorOnBase = false;
        HoverPntKind = route.kind;
        if (route.fleet) {
            // The stored pointers lead to the window's own lists, not to the local table, so they
            // stay usable after return.
            CurNavalXList = &route.xs;
            CurNavalYList = &route.ys;
        }
        return;
    }
}

// ---- Air routes ----

void RouteMap::MapMouseDown(int button, int shift, float x, float y) {
    fmQuickMis& w = window_;
    PopupOnPress = false;
    // The pairs are a right press with a player point selected and a left press with an AI point
    // selected. MapMouseUp tests the same pairs to keep the add mode on.
    if (AddPntMode && ((button == ui::RightButton && PlyrPntSelected) ||
                       (button == ui::LeftButton && AIPntSelected)))
        return;
    if (AddPntMode && InsertPoint(button, x, y)) return;
    if (WayPntsPopupShown) return;
    // A drag starts in copy mode. A point counts as the attack point only when both of its
    // coordinates equal the stored attack position.
    if (EditCursorShown && button == ui::LeftButton && !PntDragging) {
        w.picMap.setDrawMode(ui::DrawMode::CopyPen);
        PntDragging = true;
        DragPlyrAttackPnt = PlyrPntSelected && PictureValue(w.lstX, CurPntIndex) == PlyrAttackX &&
                            PictureValue(w.lstY, CurPntIndex) == PlyrAttackY;
        DragAIAttackPnt = AIPntSelected && PictureValue(w.lstXAI, CurPntIndex) == AIAttackX &&
                          PictureValue(w.lstYAI, CurPntIndex) == AIAttackY;
        // The current positions of both sides are recorded at the same index; DrawMovingPoint and
        // MoveBand use the selected side's pair.
        DragPlyrX = PictureValue(w.lstX, CurPntIndex);
        DragPlyrY = PictureValue(w.lstY, CurPntIndex);
        DragAIX = PictureValue(w.lstXAI, CurPntIndex);
        DragAIY = PictureValue(w.lstYAI, CurPntIndex);
        // The first drawing of the drag marks the point's old place in green.
        w.picMap.setFillColor(green);
        return;
    }
    if (EditCursorShown && !w.optUnion.value() && button == ui::RightButton) {
        ShowWayPntsMenu(x, y);
        return;
    }
    DoMapPoints(button, shift, x, y);
}

void RouteMap::MapMouseMove(int button, int shift, float x, float y) {
    WayPntsPopupShown = false;
    // When presses are ignored, moves neither select, drag nor place points.
    if (MapPressIgnored) return;
    if (const std::optional<Side> side = SelectHoveredPoint(button, "PlyrPlane", "AIPlane")) {
        FollowPointSettings(*side);
        // Without a drag a hovered point only updates the settings dialog.
        if (!PntDragging) return;
    }
    if (PntDragging)
        DrawDragRubberBand(x, y);
    else
        DoPointsMove(x, y);
    ShiftOnMove = shift == ui::ShiftKey;
}

// The open point settings dialog shows the point under the pointer, and moves beside it with
// "Follow Points" ticked.
void RouteMap::FollowPointSettings(Side side) {
    // Nothing happens unless the dialog already exists and is visible.
    if (!app().formExists<fmMultiSettings>()) return;
    fmMultiSettings& settings = app().form<fmMultiSettings>();
    if (!settings.visible()) return;
    FillPointSettings(side);
    if (settings.chkFollow.ticked())
        PlacePointSettings(PictureValue(window_.pictureX(side), CurPntIndex),
                           PictureValue(window_.pictureY(side), CurPntIndex), Placing::FollowPoint);
}

bool RouteMap::DropOnePointRoute(bool fleet) {
    fmQuickMis& w = window_;
    for (const Side side : BothSides) {
        const bool player = side == Side::Player;
        ui::TextList& xs = fleet ? (player ? w.lstNavalX : w.lstNavalXAI) : w.pictureX(side);
        ui::TextList& ys = fleet ? (player ? w.lstNavalY : w.lstNavalYAI) : w.pictureY(side);
        // Each call clears the first side whose list holds exactly one point and then returns. For
        // example, with player 3 points and AI 1, one call clears the AI's list and a second finds
        // none.
        if (xs.listCount() != 1) continue;
        xs.clear();
        ys.clear();
        (player ? PlyrRouteOpen : AIRouteOpen) = false;
        SortIconDisplay();
        return true;
    }
    return false;
}

void RouteMap::MapMouseUp(int button, int shift, float x, float y) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    const bool multiple = w.optMultiple.value();
    // The release that closes the waypoints popup does nothing else.
    if (WayPntsPopupShown) {
        WayPntsPopupShown = false;
        return;
    }
    if (AddPntMode) {
        if (!((button == ui::RightButton && PlyrPntSelected) || (button == ui::LeftButton && AIPntSelected)))
            AddPntMode = false;
        return;
    }
    if (PntDragging && (PlyrPntSelected || AIPntSelected)) {
        // The dropped point keeps its index; the route's metres follow it.
        const Side side = PlyrPntSelected ? Side::Player : Side::AI;
        // The route is drawn afresh by SortIconDisplay below, after DropDraggedPoint has cleared
        // the picture.
        DropDraggedPoint(w.pictureX(side), w.pictureY(side), x, y);
        bool& dragAttack = side == Side::Player ? DragPlyrAttackPnt : DragAIAttackPnt;
        if (dragAttack) {
            (side == Side::Player ? PlyrAttackX : AIAttackX) = x;
            (side == Side::Player ? PlyrAttackY : AIAttackY) = y;
            // Moving the attack point resets the bomb tweak.
            app().form<fmAddOptions>().ResetBombTweak();
        }
        SortIconDisplay();
        dragAttack = false;
        PntDragging = false;
        (side == Side::Player ? PlyrPntSelected : AIPntSelected) = false;
        return;
    }
    EditCursorShown = false;
    if (MapPressIgnored) {
        // Both routes are checked: the first call drops the player's, the second the AI's.
        if (!w.chkNaval.ticked() && DropOnePointRoute(false)) DropOnePointRoute(false);
        return;
    }
    if (button == ui::MiddleButton) return;
    if (AllowDrawIcon) {
        // With Shift held on release, the last leg and both its ends are painted for good in copy
        // mode, unless Shift was also held on the last move.
        if (multiple && shift == ui::ShiftKey && AllowClickCount) {
            if (ShiftOnMove) return;
            MapClickCount = 1;
            map.setDrawMode(ui::DrawMode::CopyPen);
            // The outline follows the rule of DrawAirPoint: black on solid icons, the fill colour
            // otherwise.
            const ui::Colour outline = map.fillSolid() ? black : map.fillColor();
            map.line(LastPntX, LastPntY, BandEndX, BandEndY, map.foreColor());
            map.circle(LastPntX, LastPntY, RoutePntRadius, outline);
            map.circle(BandEndX, BandEndY, RoutePntRadius, outline);
        }
        if (AllowClickCount) ++MapClickCount;
    } else if (multiple) {
        PlyrRouteOpen = AIRouteOpen = false;
        if (!w.chkNaval.ticked() && DropOnePointRoute(false)) return;
        if (PopupOnPress) {
            PopupOnPress = false;
            return;
        }
        // After Esc the picture was redrawn without the band: inverting it again would leave it behind.
        if (BandShown && !EscPressed) {
            // The band goes as it came: its strokes drawn once more in the invert mode.
            map.setDrawMode(ui::DrawMode::Invert);
            DrawRoutePoint(BandEndX, BandEndY);
            map.line(LastPntX, LastPntY, BandEndX, BandEndY, map.foreColor());
            BandShown = false;
        }
        map.setDrawMode(ui::DrawMode::CopyPen);
        // A right release ends an AI route, so the fill switches to the AI's colour.
        if (button == ui::RightButton) map.setFillColor(SideColour(Side::AI));
        RecolourRouteEnds(false);
        MapClickCount = 1;
    }
    // Outside the Multiple mode, editing becomes ready once either air route has exactly two
    // points.
    if (!multiple && (w.lstX.listCount() == 2 || w.lstXAI.listCount() == 2)) RouteEditReady = true;
    EscPressed = false;
    WayPntsPopupShown = false;
}

void RouteMap::DropDraggedPoint(ui::TextList& xs, ui::TextList& ys, float x, float y) {
    // The point keeps its index, so its neighbours and the numbering stay the same.
    xs.setList(CurPntIndex, PictureItemText(x));
    ys.setList(CurPntIndex, PictureItemText(y));
    MoveMapPoints();
    ui::PictureBox& map = window_.picMap;
    map.setDrawMode(ui::DrawMode::CopyPen);
    // The clearing leaves the picture empty; the caller's SortIconDisplay then redraws the whole
    // overlay.
    map.cls();
}

void RouteMap::RecolourRouteEnds(bool fleet) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    for (const Side side : BothSides) {
        const ui::TextList& xs = fleet ? w.navalX(side) : w.pictureX(side);
        const ui::TextList& ys = fleet ? w.navalY(side) : w.pictureY(side);
        const int last = xs.listCount() - 1;
        // Only a route whose last point equals the last entered position exactly is recoloured; an
        // empty list is skipped.
        if (last < 0 || PictureValue(xs, last) != LastPntX || PictureValue(ys, last) != LastPntY) continue;
        const ui::Colour fill = map.fillColor();
        map.setFillColor(SideColour(side));
        if (fleet) {
            DrawFleetPoint(map, {LastPntX, LastPntY}, NavalPntSize);
        } else {
            DrawRoutePoint(LastPntX, LastPntY);
        }
        // The fill colour is restored, so the recolouring changes no later drawing.
        map.setFillColor(fill);
    }
}

// ---- The moving point of a drag or an insertion ----

void RouteMap::DrawMovingPoint(int before, int after) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    const Side side = PlyrPntSelected ? Side::Player : Side::AI;
    const ui::TextList& xs = w.pictureX(side);
    const ui::TextList& ys = w.pictureY(side);
    float& cx = side == Side::Player ? DragPlyrX : DragAIX;
    float& cy = side == Side::Player ? DragPlyrY : DragAIY;
    // Out-of-range neighbours are skipped, such as -1 before the first point or one past the last.
    const auto leg = [&](int neighbour) {
        if (neighbour >= 0 && neighbour < xs.listCount())
            map.line(PictureValue(xs, neighbour), PictureValue(ys, neighbour), cx, cy, map.foreColor());
    };
    const auto figure = [&](bool reversed) {
        if (reversed) {
            map.circle(cx, cy, RoutePntRadius, map.foreColor());
            leg(after);
            leg(before);
        } else {
            leg(before);
            leg(after);
            map.circle(cx, cy, RoutePntRadius, map.foreColor());
        }
    };
    // The figure drawn last goes: in the invert mode its strokes in reverse order, each meeting its twin;
    // right after the press it is painted for good where the point stood.
    figure(map.drawMode() == ui::DrawMode::Invert);
    // From now on the figure is drawn inverted, so the next call can erase it.
    map.setDrawMode(ui::DrawMode::Invert);
}

void RouteMap::DrawDragRubberBand(float x, float y) {
    if (!PlyrPntSelected && !AIPntSelected) return;
    // With CurPntIndex 0 the legs go only to point 1; with 3 they go to points 2 and 4.
    const int before = CurPntIndex > 0 ? CurPntIndex - 1 : -1;
    MoveBand(before, CurPntIndex + 1, x, y);
}

void RouteMap::DrawAddRubberBand(float x, float y) {
    if (!PlyrPntSelected && !AIPntSelected) return;
    // A new point goes after the current one, so with CurPntIndex 2 the band joins points 2 and 3.
    MoveBand(CurPntIndex, CurPntIndex + 1, x, y);
}

void RouteMap::MoveBand(int before, int after, float x, float y) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    // The old figure is erased first, at the stored position, before that position is replaced.
    DrawMovingPoint(before, after);
    (PlyrPntSelected ? DragPlyrX : DragAIX) = x;
    (PlyrPntSelected ? DragPlyrY : DragAIY) = y;
    const Side side = PlyrPntSelected ? Side::Player : Side::AI;
    for (const int neighbour : {before, after})
        if (neighbour >= 0 && neighbour < w.pictureX(side).listCount())
            map.line(PictureValue(w.pictureX(side), neighbour), PictureValue(w.pictureY(side), neighbour), x,
                     y, map.foreColor());
    // The new figure is drawn as legs and then circle, the forward order that DrawMovingPoint
    // reverses when it erases it.
    map.circle(x, y, RoutePntRadius, map.foreColor());
}

}  // namespace sortiva
