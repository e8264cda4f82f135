#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/route_map/route_map_state.h"
#include "generator/side.h"
#include "ui/types.h"

namespace sortiva {

class fmQuickMis;
struct MapCalibration;
struct PicturePoint;
struct PointSettingTexts;

// The attack point of a side's air route: its place on the map picture (twips) and its index in the
// route; 0, 0 and -1 while the side has none.
struct AttackPoint {
    float x = 0, y = 0;
    int index = -1;
};

// The route map of the quick-mission window: the map picture (picMap) with the bases, targets, routes and
// fleets drawn over it, and the editing of the routes with the mouse, the keys and the pop-up menus. Owned
// by the window and wired to the picture's events and to the menus' entries; its editing state
// (route_map_state.h) is its own.
//
// Its files, one per concern:
// - route_map.cpp: the wiring, the attack points, the records and what the window asks of the map;
// - mouse_input.cpp: the picture's three mouse events, the hover over route points with the carrier hover,
//   an air point's drag and the release that closes an air route's entry;
// - route_entry.cpp: the presses that lay an air route, its rubber band and the start-of-route redraw;
// - fleet_mouse_input.cpp and fleet_route_entry.cpp: the same for the fleet routes while "Naval Waypoints"
//   is ticked, with the water tests, the carrier switch, the fleet's waypoint menu and its bands;
// - map_click.cpp and route_points.cpp: the press handed to the point picker of the waypoint mode, the
//   pickers and the rebuild of a route's metres, with map_calibration.h (the calibration rows) and
//   point_conversion.h (picture points to metres and their texts);
// - point_records.h and point_settings_link.cpp: the altitude and speed records of Multiple Waypoints
//   points, and the point settings dialog filled from a point, placed beside it and stored back;
// - waypoint_menu.cpp: the waypoint and carrier menus, Add Point's insertion and the attack point;
// - map_keys.cpp and map_scrolling.h: the wheel and the keys, the base owner change, the map's scrolling;
// - map_list_press.cpp: the map list opened with the middle button;
// - overlay_drawing.cpp, overlay_shapes.h and overlay_layers.h: the icon sizes, the full redraw in its
//   stacking order, the shapes, and the layers other parts of the program draw.
class RouteMap : private RouteMapState {
public:
    // Wires the map picture's events and the menus' entries; the window's design must be set up.
    explicit RouteMap(fmQuickMis& window);
    RouteMap(const RouteMap&) = delete;
    RouteMap& operator=(const RouteMap&) = delete;

    // ---- Overlay ----
    // The icon sizes of an entry of the icon-size list: 0 small, 1 medium, 2 large; any other index gives
    // the medium sizes.
    void SetIconSize(int index);
    // The full redraw of the overlay, in its stacking order: airbases, target markers, the player's fleet,
    // the AI's fleet, the AI's air route, the player's air route, the attack rings. Solid icons while the
    // draw style is "Coloured", transparent ones otherwise (also with no style chosen); it leaves the
    // picture's fill style solid or transparent for the single drawings that follow, and ends any route
    // being entered.
    void SortIconDisplay();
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

    // ---- What the window and the mission ask of the map ----
    // Whether all four AI groups are without planes.
    bool NoAIPlanes() const;
    // Ends any route being entered: the next press begins a route.
    void EndRouteEntry();
    // A map has been chosen: no base is under the pointer until the pointer moves over one of the new map.
    void ForgetBaseUnderPointer();
    // The cursor no longer rests on a fleet point whose landing can be toggled.
    void ClearCarrierHover();
    // Whether the side's fleet is the one whose point was last picked on the map.
    bool FleetSelected(Side side) const;

    // ---- Attack points ----
    AttackPoint attackPoint(Side side) const;
    void setAttackPoint(Side side, AttackPoint point);
    // Clears both sides' attack points.
    void ClearAttackPoints();

    // ---- Multiple Waypoints records ----
    // The altitude and speed records of the side's Multiple Waypoints route, one per route point.
    std::vector<std::string>& Alts(Side side) { return side == Side::Player ? PlyrAlts : AIAlts; }
    std::vector<std::string>& Spds(Side side) { return side == Side::Player ? PlyrSpds : AISpds; }
    const std::vector<std::string>& Alts(Side side) const { return side == Side::Player ? PlyrAlts : AIAlts; }
    const std::vector<std::string>& Spds(Side side) const { return side == Side::Player ? PlyrSpds : AISpds; }
    // Whether the map names an existing point with records for the point settings dialog: a side's air
    // point selected and `CurPntIndex` within that side's records.
    bool EditedPointExists() const;
    // Stores the texts as the records of the point the map names; nothing when it names none.
    void StorePointSettings(const PointSettingTexts& texts);

    // ---- The whole editing state ----
    // Copied and put back whole: a refused parameter file leaves the map as it found it.
    RouteMapState keptState() const { return *this; }
    void putBackState(const RouteMapState& state) { static_cast<RouteMapState&>(*this) = state; }

private:
    // The tests reach the editing state and the private steps through this peer.
    friend struct RouteMapPeer;

    // ---- Overlay ----
    void SetDefaultIconSize();
    // The full redraw, each leaving the picture's fill style solid or transparent.
    void IconsSolid();
    void IconsTransparent();
    void RedrawOverlay();
    // A side's air or fleet route with its points and, where the mode shows them, its numbers.
    void DrawAirRoute(Side side);
    void DrawFleetRoute(Side side);
    void NumberPoints(const std::vector<PicturePoint>& points);

    // ---- Mouse input on the map picture ----
    void MouseDown(int button, int shift, double x, double y);
    // The middle button's map list, opened beside the pressed point unless a route has been begun and
    // not finished.
    void ShowMapList(double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    // The pointer has left the picture (or a window came over it): it rests on no base. The base the
    // middle button's options dialog edits stays named while the dialog covers the map.
    void MouseLeave();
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
    // Outside the Multiple mode, a pointer over a fleet point: the side's carrier hover when the side holds
    // a land base; true when a fleet point was under the pointer (the move ends there).
    bool CarrierHoverScan(float x, float y);
    // Whether the side's army holds a land base of the map whose owner it can switch to (either base of a
    // two-base map); a map whose bases never change sides has no owners, whatever an earlier map left.
    bool HoldsLandBase(Side side) const;
    // The point settings dialog, while it is shown, refilled from the hovered air point of the side and,
    // with "Follow Points" ticked, moved beside it.
    void FollowPointSettings(Side side);
    // Drops the first air route (or, with `fleet`, fleet route) that holds a single point, the player's
    // before the AI's; true when one was dropped.
    bool DropOnePointRoute(bool fleet);
    // The drag and insertion bands on one side's route: legs from the neighbours `before` and `after`
    // (-1 for none) to the moving point.
    void DrawDragRubberBand(float x, float y);
    void DrawAddRubberBand(float x, float y);
    void DrawMovingPoint(int before, int after);
    void MoveBand(int before, int after, float x, float y);

    // ---- Route entry: presses, the rubber bands, the point pickers and the rebuild ----
    // A press that adds a point to the air routes (left: the player's, right: the AI's) or to the fleet
    // routes, and the rubber band that follows the pointer while a route is entered.
    void DoMapPoints(int button, int shift, float x, float y);
    void DoNavalMapPoints(int button, int shift, float x, float y);
    void DoPointsMove(float x, float y);
    void DoNavalPointsMove(float x, float y);
    // The start every air and fleet press shares: the edit pointer's state cleared, and in the Multiple mode
    // a Shift press that would begin a route ignored. False when the press ends there.
    bool BeginRoutePress(int shift, bool multiple);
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
    // The release of a dragged point: the point stored at CurPntIndex of its picture lists, the route's
    // metres rebuilt and the picture cleared for the redraw.
    void DropDraggedPoint(ui::TextList& xs, ui::TextList& ys, float x, float y);
    // The last point of each side's route (air or fleet), which the band's end covered, in its side's
    // colour.
    void RecolourRouteEnds(bool fleet);
    // The midpoint of a two-click route as map point text; empty unless the side's picture route holds
    // exactly two points.
    std::string GetMidPoint(float xStart, float yStart, float xFin, float yFin) const;
    std::string GetMidPointAI(float xStart, float yStart, float xFin, float yFin) const;

    // ---- Fleet routes ----
    // The fleet handling of the three events while "Naval Waypoints" is ticked.
    void NavalMapMouseDown(int button, int shift, float x, float y);
    void NavalMapMouseMove(int button, int shift, float x, float y);
    void NavalMapMouseUp(int button, int shift, float x, float y);
    // The fleet lists the water tests walk, chosen by the press's button or by the point being edited.
    void ChooseFleetLists(int button);
    // Whether the leg from point `index` of the chosen fleet lists to (x, y) crosses land.
    bool FleetLegCrossesLand(float x, float y, int index) const;
    // Whether an event of this button is held to the water tests (a fleet event on a map with shipping).
    bool FleetTestsApply(int button) const;
    // The water tests of a fleet press and of a fleet release.
    bool FleetPressAccepted(float x, float y) const;
    bool FleetReleaseAccepted(float x, float y) const;
    // Opens the waypoint menu with the entries of a fleet point.
    void ShowFleetWayPntsMenu();
    // The moving fleet point and its legs while a fleet point is dragged or inserted.
    void DrawNavalDragRubberBand(float x, float y);
    void DrawNavalAddRubberBand(float x, float y);
    void MoveNavalBand(int before, int after, float x, float y, ui::Colour firstCross);

    // ---- The waypoint menu, the wheel and the keys ----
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
    // The side whose air point the map names for editing; none when neither side's is selected.
    std::optional<Side> EditedPointSide() const;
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
    // Clears the tweak of the bomb points when neither side has an attack point.
    void ResetTweakWithoutAttackPoints() const;
    // The colour of a side's routes.
    ui::Colour SideColour(Side side) const;

    fmQuickMis& window_;
};

}  // namespace sortiva
