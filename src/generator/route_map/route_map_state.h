#pragma once

#include <string>
#include <vector>

namespace ui {
class TextList;
}

namespace sortiva {

// The editing state of the route map: what the mouse, the keys and the menus leave behind between two
// events. `RouteMap` holds it privately; the rest of the program reads and changes it through the route
// map's own interface.
struct RouteMapState {
    // ---- Route entry ----
    // The 1-based click count of a two-click route, and whether a route is being entered (its rubber band
    // is drawn).
    int MapClickCount = 0;
    bool AllowDrawIcon = false;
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
    // Shift alone was held at the last move; Esc ended a Multiple route since the last release.
    bool ShiftOnMove = false;
    bool EscPressed = false;

    // ---- Hover, selection and drag ----
    // The route point under the cursor or being edited, and whether a point is being dragged.
    int CurPntIndex = 0;
    bool PntDragging = false;
    // The side whose route point is under the pointer, dragged or edited; what the last hover found
    // ("PlyrPlane", "AIPlane", "PlyrNaval", "AINaval" or empty); whether the edit pointer is shown (a point
    // is under it).
    bool PlyrPntSelected = false, AIPntSelected = false;
    std::string HoverPntKind;
    bool EditCursorShown = false;
    // The side's fleet whose point was last picked on the map: the fleet the fleet editor works on.
    bool PlyrFleetSelected = false, AIFleetSelected = false;
    // Where the moving point of each side was last drawn, and whether the dragged point is the side's
    // attack point.
    float DragPlyrX = 0, DragPlyrY = 0, DragAIX = 0, DragAIY = 0;
    bool DragPlyrAttackPnt = false, DragAIAttackPnt = false;
    // The cursor rests on a fleet point whose landing can be toggled, and on which side's fleet.
    bool NavalPntHover = false;
    bool PlyrCarrierHover = false, AICarrierHover = false;
    // The pointer rests on a base square of the current map (a one-base or two-base map), as the last move
    // over the picture found it; false once the pointer has left the picture and once a map is chosen.
    bool CursorOnBase = false;
    // The fleet route that the water tests of a press and a release walk (none until a press chooses).
    ui::TextList* CurNavalXList = nullptr;
    ui::TextList* CurNavalYList = nullptr;

    // ---- The waypoint menu ----
    // The waypoint menu was opened by the current press, and where; Add Point mode.
    bool WayPntsPopupShown = false;
    bool PopupOnPress = false;
    float PopupX = 0, PopupY = 0;
    bool AddPntMode = false;

    // ---- Attack points ----
    // The attack point of each side's air route: its place on the picture (twips) and its index in the
    // route; 0, 0 and -1 while the side has none.
    float PlyrAttackX = 0, PlyrAttackY = 0;
    int PlyrAttackIndex = -1;
    float AIAttackX = 0, AIAttackY = 0;
    int AIAttackIndex = -1;

    // ---- Multiple Waypoints records ----
    // The altitude and speed records of each side's Multiple Waypoints route, one per route point.
    std::vector<std::string> PlyrAlts, PlyrSpds, AIAlts, AISpds;

    // ---- Icon sizes ----
    // In twips: attack-point radius, route-point radius, half side of a route point's hover square, half
    // side of a fleet point's square and of its hover square. 0 until chosen.
    int AttackPntRadius = 0;
    int RoutePntRadius = 0;
    int RoutePntHitSize = 0;
    int NavalPntSize = 0;
    int NavalPntHitSize = 0;
};

}  // namespace sortiva
