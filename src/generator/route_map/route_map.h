#pragma once

namespace sortiva {

class fmQuickMis;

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
    // Redraws the map overlay.
    void SortIconDisplay();

    // Whether all four AI groups are without planes.
    bool NoAIPlanes() const;

private:
    // ---- Mouse input on the map picture ----
    void MouseDown(int button, int shift, double x, double y);
    // The middle button's map list, opened beside the pressed point unless a route has been begun and
    // not finished.
    void ShowMapList(double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

    fmQuickMis& window_;
};

}  // namespace sortiva
