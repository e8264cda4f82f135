// The mouse on the map picture: laying routes with clicks, dragging route points, the point menu.
#include "generator/route_map/route_map.h"
#include "ui/types.h"

namespace sortiva {

// Stand-in: laying a route point, choosing a point and its menu, and a base's options on the middle
// button come with the route map's editing; the middle button opens the map list.
void RouteMap::MouseDown(int button, int shift, double x, double y) {
    if (shift == ui::CtrlKey) return;
    if (button == ui::MiddleButton) ShowMapList(x, y);
}

// Stand-in: the hover marks and the dragging of a route point come with the route map's editing.
void RouteMap::MouseMove(int, int, double, double) {}

// Stand-in: dropping a dragged route point comes with the route map's editing.
void RouteMap::MouseUp(int, int, double, double) {}

}  // namespace sortiva
