#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/side.h"
#include "ui/types.h"

namespace ui {
class TextList;
}

namespace sortiva {

class fmQuickMis;
struct MapCalibration;

// The route map of the quick-mission window: the map picture (picMap) with the bases, targets, routes and
// fleets drawn over it, and the editing of the routes with the mouse. Owned by the window and wired to
// the picture's events; it keeps the map's editing state.
//
// One file per concern: the picture's mouse input (mouse_input.cpp), the map list opened from the map
// (map_list_press.cpp) and the overlay's drawing with its icon sizes (overlay_drawing.cpp).
class RouteMap {
public:
    // Wires the map picture's events; the window's design must be set up.
    explicit RouteMap(fmQuickMis& window);
    RouteMap(const RouteMap&) = delete;
    RouteMap& operator=(const RouteMap&) = delete;

    // The 1-based click count of a two-click route, whether a route is being entered (its rubber band is
    // drawn), the route point under the cursor or being edited, whether a point is being dragged, and
    // whether the cursor rests on a fleet point whose landing can be toggled.
    int MapClickCount = 0;
    bool AllowDrawIcon = false;
    int CurPntIndex = 0;
    bool PntDragging = false;
    bool NavalPntHover = false;
    // The attack point of each side's air route: its place on the picture (twips) and its index in the
    // route; 0, 0 and -1 while the side has none.
    float PlyrAttackX = 0, PlyrAttackY = 0;
    int PlyrAttackIndex = -1;
    float AIAttackX = 0, AIAttackY = 0;
    int AIAttackIndex = -1;
    // Clears both sides' attack points.
    void ClearAttackPoints();
    // Icon sizes in twips: attack-point radius, route-point radius, half side of a route point's hover
    // square, half side of a fleet point's square and of its hover square. 0 until chosen.
    int AttackPntRadius = 0;
    int RoutePntRadius = 0;
    int RoutePntHitSize = 0;
    int NavalPntSize = 0;
    int NavalPntHitSize = 0;

    // ---- Overlay ----
    // The medium icon sizes.
    void SetDefaultIconSize();
    // The icon sizes of an entry of the icon-size list: 0 small, 1 medium, 2 large; any other index gives
    // the medium sizes.
    void SetIconSize(int index);
    // The full redraw of the overlay, in its stacking order: airbases, target markers, the player's fleet,
    // the AI's fleet, the AI's air route, the player's air route, the attack rings. IconsSolid while the
    // draw style is "Coloured", IconsTransparent otherwise (also with no style chosen); each leaves the
    // picture's fill style solid or transparent for the single drawings that follow, and ends any route
    // being entered.
    void SortIconDisplay();
    void IconsSolid();
    void IconsTransparent();
    // The single drawings, painted over what is there in the picture's fill style: each route with its
    // points and numbers (the player's with its start flag, a fleet with its carrier marks), the start
    // flags, and the attack rings of both sides.
    void DrawPlyrPoints();
    void DrawAIPoints();
    void DrawNavalPlyrPoints();
    void DrawNavalAIPoints();
    void DrawFlag();
    void DrawNavalFlag();
    void DrawAttackPntIcons();

    // Whether all four AI groups are without planes.
    bool NoAIPlanes() const;

    // ---- Route input: presses, the rubber bands, the point pickers and the rebuild ----
    // The mouse-up may count the current press; the button (1 or 2) that began the route being entered in
    // the Individual and Multiple modes.
    bool AllowClickCount = false;
    int MseBottonInUse = 0;
    // The current press was not taken: the rest of its gesture is skipped. Points of a complete two-click
    // route may be offered for editing.
    bool MapPressIgnored = false;
    bool RouteEditReady = false;
    // A Multiple-mode route of the player or of the AI is being entered.
    bool PlyrRouteOpen = false, AIRouteOpen = false;
    // The anchor of the rubber band (the last point placed) and its free end; whether a band is shown.
    float LastPntX = 0, LastPntY = 0;
    float BandEndX = 0, BandEndY = 0;
    bool BandShown = false;
    // The side whose route point is under the pointer, dragged or edited; what the last hover found
    // ("PlyrPlane", "AIPlane" or empty); whether the edit pointer is shown (a point is under it).
    bool PlyrPntSelected = false, AIPntSelected = false;
    std::string HoverPntKind;
    bool EditCursorShown = false;
    // Where the moving point of each side was last drawn, and whether the dragged point is the side's
    // attack point.
    float DragPlyrX = 0, DragPlyrY = 0, DragAIX = 0, DragAIY = 0;
    bool DragPlyrAttackPnt = false, DragAIAttackPnt = false;
    // Shift alone was held at the last move; the waypoint menu was opened by the current press; Add
    // Point mode.
    bool ShiftOnMove = false;
    bool WayPntsPopupShown = false;
    bool AddPntMode = false;
    // The pointer rests on a base square of a one-base or two-base map.
    bool CursorOnBase = false;

    // A press that adds a point to the air routes (left: the player's, right: the AI's) or to the fleet
    // routes, and the rubber band that follows the pointer while a route is entered.
    void DoMapPoints(int button, int shift, float x, float y);
    void DoNavalMapPoints(int button, int shift, float x, float y);
    void DoPointsMove(float x, float y);
    void DoNavalPointsMove(float x, float y);
    // The press handed on to the point picker of the waypoint mode with the current map's calibration.
    void MapClick(int button, int shift, float x, float y);
    void MapNavalClick(int button, int shift, float x, float y);
    // The point pickers: the two-click route, a Multiple-mode air point, a fleet point.
    void PickMapPnts(float x, float y, int button, const MapCalibration& row);
    void MultiMapPnts(float x, float y, int button, const MapCalibration& row);
    void MultiNavalMapPnts(float x, float y, int button, const MapCalibration& row);
    // Rebuilds the metre list of the route being edited (named by PlyrPntSelected or AIPntSelected and
    // chkNaval) from its picture lists.
    void MoveMapPoints();
    // The midpoint of a two-click route as map point text; empty unless the side's picture route holds
    // exactly two points.
    std::string GetMidPoint(float xStart, float yStart, float xFin, float yFin) const;
    std::string GetMidPointAI(float xStart, float yStart, float xFin, float yFin) const;
    // The moving point and its legs while a point is dragged or inserted.
    void DrawDragRubberBand(float x, float y);
    void DrawAddRubberBand(float x, float y);

    // ---- Multiple Waypoints records and fleet routes ----
    // The altitude and speed records of each side's Multiple Waypoints route, one per route point.
    std::vector<std::string> PlyrAlts, PlyrSpds, AIAlts, AISpds;
    std::vector<std::string>& Alts(Side side) { return side == Side::Player ? PlyrAlts : AIAlts; }
    std::vector<std::string>& Spds(Side side) { return side == Side::Player ? PlyrSpds : AISpds; }
    // The fleet route that the water tests of a press and a release walk (none until a press chooses).
    ui::TextList* CurNavalXList = nullptr;
    ui::TextList* CurNavalYList = nullptr;
    // The current press opened the waypoint menu, and where; Esc ended a Multiple route since the last
    // release.
    bool PopupOnPress = false;
    float PopupX = 0, PopupY = 0;
    bool EscPressed = false;
    // The fleet handling of the three events while "Naval Waypoints" is ticked.
    void NavalMapMouseDown(int button, int shift, float x, float y);
    void NavalMapMouseMove(int button, int shift, float x, float y);
    void NavalMapMouseUp(int button, int shift, float x, float y);

    // ---- The waypoint menu, the wheel and the keys ----
    // The pointer rested on a point of that side's fleet route, whose landing may be toggled.
    bool PlyrCarrierHover = false, AICarrierHover = false;
    // Outside the Multiple mode, a pointer over a fleet point: the side's carrier hover when the side holds
    // a land base; true when a fleet point was under the pointer (the move ends there).
    bool CarrierHoverScan(float x, float y);
    // Whether the side's army holds a land base of the map (either base of a two-base map).
    bool HoldsLandBase(Side side) const;
    // The waypoint menu opened by a right press on a point of the selected side's air route (the entries
    // set for that route), and the carrier menu with its landing toggle.
    void ShowWayPntsMenu(float x, float y);
    void ShowCarrierMenu();
    // The commands of the two menus.
    void mnuAdd_Click();
    void mnuDelete_Click();
    void mnuDeleteAll_Click();
    void mnuAttackPnt_Click();
    void mnuClearPnt_Click();
    void mnuEdit_Click();
    void mnuProperties_Click();
    void mnuTogLanding_Click();
    // The point settings dialog: filled from point CurPntIndex of the side's route (its caption naming the
    // point, the eight boxes from the point's records) with Apply enabled; placed 300 twips right of and
    // 350 above a place of the picture. Opened by Edit... it is kept on the screen (a left or top not above
    // 0 becomes 10); following the points it goes where the point is.
    enum class Placing { KeepOnScreen, FollowPoint };
    void FillPointSettings(Side side);
    void PlacePointSettings(float x, float y, Placing placing);
    // Add Point mode's press of the selected side's button: the point inserted after the current point,
    // with a copy of its records; false when no side is selected.
    bool InsertPoint(int button, float x, float y);
    // A wheel turn over the map (`shift` held during it): over a base the base changes side, elsewhere the
    // map scrolls. A key typed on the map: Esc abandons the Multiple-mode routes of one point, T over a base
    // changes its side.
    void MapWheel(int wheelDelta, int shift);
    void MapKeyPress(int keyAscii);
    // The owner change of the base under the pointer and the take-off and landing that follow it; wheel
    // states 1 to 3 swap the home bases of a side holding both bases of a two-base map instead.
    void ChangeBaseSide(int wheelState);
    // In the Multiple mode: each side's attack point read again from its route, and its target base with it.
    void RefreshAttackBases();
    // Whether point `index` of the side's air route is its attack point; the attack index found again
    // from the attack point's place (kept at -1 while the side has none); the side's attack point cleared.
    bool IsAttackPoint(Side side, int index) const;
    void SetAttackIndex(Side side);
    void ClearAttackPoint(Side side);

private:
    // ---- Mouse input on the map picture ----
    void MouseDown(int button, int shift, double x, double y);
    // The middle button's map list, opened beside the pressed point unless a route has been begun and
    // not finished.
    void ShowMapList(double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    // The air-route handling of the three events.
    void MapMouseDown(int button, int shift, float x, float y);
    void MapMouseMove(int button, int shift, float x, float y);
    void MapMouseUp(int button, int shift, float x, float y);
    // Whether the hover test may offer route points for editing.
    bool HoverAllowed(int button) const;
    // The route point of the air routes under the pointer; sets the hover state.
    void HoverScan(float x, float y);
    // The hovered point of one of these kinds (the AI's not in the Union mode) selects its side and shows
    // the edit pointer; the side selected, none when no such point is hovered.
    std::optional<Side> SelectHoveredPoint(int button, std::string_view playerKind, std::string_view aiKind);
    // What the air and fleet presses share once their own refusals are passed: the button a route is
    // entered with, the Multiple mode's refusals and its Shift end, and the start-of-route redraw of a
    // route's first press. False when the press ends there.
    bool TakeRoutePress(int button, int shift);
    // The start-of-route redraw of a press that begins a route.
    void RedrawForRouteStart(int button);
    // The marks of the newest point that the overlay owns (start flag, attack rings).
    void DrawNewPointMarks();
    // The circle of a route point as a press draws it, in the current fill colour and style.
    void DrawRoutePoint(float x, float y);
    // The number of a route point to its right.
    void DrawPointNumber(float x, float y, int number);
    // The drag and insertion bands on one side's route: legs from the neighbours `before` and `after`
    // (-1 for none) to the moving point.
    void DrawMovingPoint(int before, int after);
    void MoveBand(int before, int after, float x, float y);
    // The point settings dialog, while it is shown, refilled from the hovered air point of the side and,
    // with "Follow Points" ticked, moved beside it.
    void FollowPointSettings(Side side);
    // Drops an air route that holds a single point; true when one was dropped.
    bool DropOnePointRoutes();
    // The colour of a side's routes.
    ui::Colour SideColour(Side side) const;

    // ---- Fleet routes ----
    // The fleet lists the water tests walk, chosen by the press's button or by the point being edited.
    void ChooseFleetLists(int button);
    // Whether the leg from point `index` of the chosen fleet lists to (x, y) crosses land.
    bool FleetLegCrossesLand(float x, float y, int index) const;
    // Whether an event of this button is held to the water tests (a fleet event on a map with shipping).
    bool FleetTestsApply(int button) const;
    // The water tests of a fleet press and of a fleet release.
    bool FleetPressAccepted(float x, float y) const;
    bool FleetReleaseAccepted(float x, float y) const;
    // Drops a fleet route that holds a single point; true when one was dropped.
    bool DropOnePointFleetRoutes();
    // Opens the waypoint menu with the entries of a fleet point.
    void ShowFleetWayPntsMenu();
    // The moving fleet point and its legs while a fleet point is dragged or inserted.
    void DrawNavalDragRubberBand(float x, float y);
    void DrawNavalAddRubberBand(float x, float y);
    void MoveNavalBand(int before, int after, float x, float y, ui::Colour firstCross);

    fmQuickMis& window_;
};

}  // namespace sortiva
