// The mouse on the map picture while "Naval Waypoints" is ticked: the water tests of a fleet press and
// release, the hover, drag, insertion and waypoint menu of fleet points, and the release that closes a
// fleet route's entry and puts a side without a land base on its carrier.
#include <optional>

#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/overlay_shapes.h"
#include "generator/route_map/point_conversion.h"
#include "generator/route_map/route_map.h"
#include "naval/carrier_groups.h"
#include "naval/fleet_ships.h"
#include "naval/naval_water.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "targets/army_side.h"
#include "ui/picture_box.h"
#include "ui/types.h"

namespace sortiva {
namespace {

// Fill colour set on the picture when a fleet point drag begins.
constexpr ui::Colour green = 65280;
// Passed to NavalLegCrossesLand with every leg test in this file.
constexpr std::int16_t legSteps = 100;


// A side holds neither land base: both bases belong to its enemy. Elsewhere than on the maps whose bases
// change sides every side has its home base.
bool HoldsNoBase(Side side) {
    const Army army = ArmyOf(side);
    // Both tests name the enemy: base 1 through EnemyHoldsBase1, base 2 by comparing CurBase2 with
    // the other army's name.
    return EnemyHoldsBase1(army) && mainSV().CurBase2 == SideName(OtherArmy(army));
}

// A side whose fleet route holds more than one point and that holds no land base flies from its carrier.
void PutBaselessSideOnCarrier(fmQuickMis& w, Side side) {
    // A side that holds a base, or whose fleet route has at most one point, is left as it is. Only
    // a route of two or more points moves a baseless side to its carrier.
    if (!HoldsNoBase(side) || w.navalPoints(side).listCount() <= 1) return;
    const TakeOffLandingState state = SideTakeOffLanding(side);
    // Both the map's Multi kinds and the side's landing and take-off become Carrier, with the
    // fleet groups placed on the first ship in between.
    state.MultiLandPnt = "Carrier";
    state.MultiTOffPnt = "Carrier";
    AssignGroupsToFirstShip(SideFleetGroups(side));
    state.Landing = "Carrier";
    state.TakeOff = "Carrier";
}

}  // namespace

// ---- Water tests of the events ----

void RouteMap::ChooseFleetLists(int button) {
    fmQuickMis& w = window_;
    const auto choose = [&](Side side) {
        CurNavalXList = &w.navalX(side);
        CurNavalYList = &w.navalY(side);
    };
    // With no list chosen yet, or when neither inserting nor dragging, the button chooses: left
    // picks the player's fleet and right the AI's. Any other button leaves the lists unchanged.
    if (!CurNavalXList || (!AddPntMode && !PntDragging)) {
        if (button == ui::LeftButton) choose(Side::Player);
        if (button == ui::RightButton) choose(Side::AI);
        return;
    }
    // During an insertion or drag, the hovered fleet decides instead. With neither selected, the
    // current lists stay.
    if (PlyrFleetSelected)
        choose(Side::Player);
    else if (AIFleetSelected)
        choose(Side::AI);
}

bool RouteMap::FleetLegCrossesLand(float x, float y, int index) const {
    // Without a chosen pair of lists no leg is tested, and the point counts as clear of land.
    if (!CurNavalXList || !CurNavalYList) return false;
    // index is the route point at the leg's other end. Callers pass the neighbours on either side
    // of an inserted or dragged point, or the last point for a new one.
    return NavalLegCrossesLand(*CurNavalXList, *CurNavalYList, legSteps, x, y, index);
}

bool RouteMap::FleetTestsApply(int button) const {
    // Fleet water tests apply only with a left or right button, Naval Waypoints ticked, and a map
    // that has shipping targets.
    return button != ui::MiddleButton && window_.chkNaval.ticked() && MapHasShippingTargets(CurrentMap());
}

bool RouteMap::FleetPressAccepted(float x, float y) const {
    // A press off the water is refused before any leg is tested.
    if (!IsNavalWater(x, y)) return false;
    // In Add Point mode the new point goes between CurPntIndex and the next point, so both new
    // legs must stay off land.
    if (AddPntMode) return !FleetLegCrossesLand(x, y, CurPntIndex) && !FleetLegCrossesLand(x, y, CurPntIndex + 1);
    // Invert mode means a rubber band runs from the route's last point, so the leg from that point
    // to the press must stay off land.
    if (window_.picMap.drawMode() == ui::DrawMode::Invert && CurNavalXList)
        return !FleetLegCrossesLand(x, y, CurNavalXList->listCount() - 1);
    // Any other press on water, such as a route's first point, is accepted.
    return true;
}

bool RouteMap::FleetReleaseAccepted(float x, float y) const {
    // A dragged point is accepted only on water, with its legs to both neighbours (CurPntIndex - 1
    // and + 1) off land.
    return !FleetLegCrossesLand(x, y, CurPntIndex - 1) && IsNavalWater(x, y) &&
           !FleetLegCrossesLand(x, y, CurPntIndex + 1);
}

// ---- The fleet handlers ----

void RouteMap::NavalMapMouseDown(int button, int shift, float x, float y) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    // Cleared on every press and set again only when this press opens the waypoint menu, so the
    // matching release can tell.
    PopupOnPress = false;
    // In Add Point mode the other side's button is ignored: right for a player point, left for an
    // AI point.
    if (AddPntMode && ((button == ui::RightButton && PlyrPntSelected) ||
                       (button == ui::LeftButton && AIPntSelected)))
        return;
    if (AddPntMode && ((button == ui::LeftButton && PlyrPntSelected) ||
                       (button == ui::RightButton && AIPntSelected))) {
        // The new point follows the one the menu was opened on; Add Point mode ends at this press.
        const Side side = PlyrPntSelected ? Side::Player : Side::AI;
        EditCursorShown = false;
        // x and y are inserted at the same index so the two lists stay paired.
        w.navalX(side).addItem(PictureItemText(x), CurPntIndex + 1);
        w.navalY(side).addItem(PictureItemText(y), CurPntIndex + 1);
        MoveMapPoints();
        // Copy-pen mode and a cleared picture end the invert-mode rubber band before the icons are
        // sorted out again.
        map.setDrawMode(ui::DrawMode::CopyPen);
        map.cls();
        SortIconDisplay();
        // All selection and drag flags are cleared together, so the next press starts with no
        // point selected.
        PntDragging = PlyrPntSelected = AIPntSelected = false;
        PlyrFleetSelected = AIFleetSelected = false;
        AddPntMode = false;
        return;
    }
    // While the waypoint menu is showing, a press does nothing more.
    if (WayPntsPopupShown) return;
    // A left press over a point starts a drag, unless a drag is already running.
    if (EditCursorShown && button == ui::LeftButton && !PntDragging) {
        // Fleet points carry no attack point: a fleet drag never moves an air attack point.
        map.setDrawMode(ui::DrawMode::CopyPen);
        PntDragging = true;
        DragPlyrAttackPnt = DragAIAttackPnt = false;
        // Both sides' positions are read at CurPntIndex; MoveNavalBand later moves only the
        // selected side's pair.
        DragPlyrX = PictureValue(w.lstNavalX, CurPntIndex);
        DragPlyrY = PictureValue(w.lstNavalY, CurPntIndex);
        DragAIX = PictureValue(w.lstNavalXAI, CurPntIndex);
        DragAIY = PictureValue(w.lstNavalYAI, CurPntIndex);
        map.setFillColor(green);
        return;
    }
    // A right press over a point opens the waypoint menu, first storing the selected side's point
    // as the moving position.
    if (EditCursorShown && button == ui::RightButton) {
        if (PlyrPntSelected) {
            DragPlyrX = PictureValue(w.lstNavalX, CurPntIndex);
            DragPlyrY = PictureValue(w.lstNavalY, CurPntIndex);
        } else if (AIPntSelected) {
            DragAIX = PictureValue(w.lstNavalXAI, CurPntIndex);
            DragAIY = PictureValue(w.lstNavalYAI, CurPntIndex);
        }
        // WayPntsPopupShown makes the next release return at once. PopupOnPress marks this press
        // as the one that opened the menu, and PopupX and PopupY keep where it happened.
        WayPntsPopupShown = true;
        PopupOnPress = true;
        PopupX = x;
        PopupY = y;
        ShowFleetWayPntsMenu();
        return;
    }
    // Every press not handled above goes to fleet route entry.
    DoNavalMapPoints(button, shift, x, y);
}

void RouteMap::NavalMapMouseMove(int button, int shift, float x, float y) {
    // Any move clears the menu flag, so only a release with no move since the menu opened is
    // swallowed.
    WayPntsPopupShown = false;
    // While a press is being ignored, moves do nothing, not even recording the Shift state.
    if (MapPressIgnored) return;
    // Hovering a fleet point selects its side. Without a drag, the hover ends the move here, so no
    // band is drawn.
    if (const std::optional<Side> side = SelectHoveredPoint(button, "PlyrNaval", "AINaval")) {
        PlyrFleetSelected = *side == Side::Player;
        AIFleetSelected = *side == Side::AI;
        if (!PntDragging) return;
    }
    // A drag moves the point with its legs; otherwise the new-point band follows the pointer.
    if (PntDragging)
        DrawNavalDragRubberBand(x, y);
    else
        DoNavalPointsMove(x, y);
    // Kept for the release: a Shift release right after a Shift move does not close the route.
    ShiftOnMove = shift == ui::ShiftKey;
}

void RouteMap::NavalMapMouseUp(int button, int shift, float x, float y) {
    fmQuickMis& w = window_;
    ui::PictureBox& map = w.picMap;
    const bool multiple = w.optMultiple.value();
    // The release that matches the press which opened the waypoint menu is swallowed.
    if (WayPntsPopupShown) {
        WayPntsPopupShown = false;
        return;
    }
    // The same wrong-button test as on the press.
    if (AddPntMode && ((button == ui::RightButton && PlyrPntSelected) ||
                       (button == ui::LeftButton && AIPntSelected)))
        return;
    // Add Point mode ends at the first release whose legs avoid land, or at any release outside
    // invert mode.
    if (AddPntMode) {
        // A release whose new legs would cross land keeps the insertion going.
        if (map.drawMode() == ui::DrawMode::Invert &&
            (FleetLegCrossesLand(x, y, CurPntIndex) || FleetLegCrossesLand(x, y, CurPntIndex + 1)))
            return;
        AddPntMode = false;
        return;
    }
    // A player drag also clears both fleet selections; an AI drag clears only its point selection.
    if (PntDragging && (PlyrPntSelected || AIPntSelected)) {
        const Side side = PlyrPntSelected ? Side::Player : Side::AI;
        DropDraggedPoint(w.navalX(side), w.navalY(side), x, y);
        SortIconDisplay();
        PntDragging = false;
        if (side == Side::Player) {
            PlyrPntSelected = PlyrFleetSelected = AIFleetSelected = false;
        } else {
            AIPntSelected = false;
        }
        return;
    }
    // From here on the release belongs to route entry.
    EditCursorShown = false;
    // After an ignored press, every route-entry step is skipped except DropOnePointRoute.
    if (MapPressIgnored) {
        if (DropOnePointRoute(true)) DropOnePointRoute(true);
        return;
    }
    // The middle button opened the map list at the press, so its release ends here.
    if (button == ui::MiddleButton) return;
    if (AllowDrawIcon) {
        if (multiple && shift == ui::ShiftKey && AllowClickCount) {
            if (ShiftOnMove) return;
            // The last leg and both its ends drawn for good.
            MapClickCount = 1;
            map.setDrawMode(ui::DrawMode::CopyPen);
            DrawFleetLeg(map, {LastPntX, LastPntY}, {BandEndX, BandEndY}, map.fillColor());
            DrawFleetPoint(map, {LastPntX, LastPntY}, NavalPntSize);
            DrawFleetPoint(map, {BandEndX, BandEndY}, NavalPntSize);
        }
        if (AllowClickCount) ++MapClickCount;
    } else if (multiple) {
        // Outside drawing in Multiple mode, the release ends entry of both routes.
        PlyrRouteOpen = AIRouteOpen = false;
        // If a one-point route is dropped, the release ends there.
        if (DropOnePointRoute(true)) return;
        // The release of the press that opened the menu only clears the flag.
        if (PopupOnPress) {
            PopupOnPress = false;
            return;
        }
        // After Esc the band is neither cleared nor redrawn here.
        if (BandShown && !EscPressed) {
            BandShown = false;
            SortIconDisplay();
        }
        map.setDrawMode(ui::DrawMode::CopyPen);
        // A right release recolours with the AI's colour; a left one keeps the current fill.
        if (button == ui::RightButton) map.setFillColor(SideColour(Side::AI));
        RecolourRouteEnds(true);
        MapClickCount = 1;
    }
    // Outside Multiple mode, a player fleet route of exactly two points is ready for editing.
    if (!multiple && w.lstNavalX.listCount() == 2) RouteEditReady = true;
    // Each side is then checked for flying from its carrier.
    for (const Side side : BothSides)
        PutBaselessSideOnCarrier(w, side);
    // The Esc and menu flags are reset for the next press.
    EscPressed = false;
    WayPntsPopupShown = false;
}

void RouteMap::ShowFleetWayPntsMenu() {
    fmQuickMis& w = window_;
    // Without a selected point, the Delete, Add and Delete All entries keep their earlier state.
    if (PlyrPntSelected || AIPntSelected) {
        const bool player = PlyrPntSelected;
        // Delete is disabled on a route of exactly two points.
        w.mnuDelete.setEnabled((player ? w.lstNavalX : w.lstNavalXAI).listCount() != 2);
        // Adding points is refused in Individual mode.
        w.mnuAdd.setEnabled(!w.optIndividual.value());
        // Delete All's caption comes from the language strings and differs between the player and
        // the AI.
        w.mnuDeleteAll.setCaption(UIString(player ? 417 : 418));
    }
    // Fleet points have no attack point: that entry is disabled and then hidden along with Edit,
    // Clear Point and a separator, while Properties is shown.
    w.mnuAttackPnt.setEnabled(false);
    for (ui::Menu* entry : {&w.mnuEdit, &w.mnuClearPnt, &w.mnuAttackPnt, &w.mnuSep2})
        entry->setVisible(false);
    w.mnuProperties.setVisible(true);
    app().platform().popupMenu(w, w.mnuWayPnts, std::nullopt);
}

}  // namespace sortiva
