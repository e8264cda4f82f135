// The mouse on the map picture: laying routes with clicks, dragging route points, the point menu.
#include "generator/route_map/route_map.h"

namespace sortiva {

// Stand-in: laying a route point, choosing a point and its menu come with the route map's editing.
void RouteMap::MouseDown(int, int, double, double) {}

// Stand-in: the hover marks and the dragging of a route point come with the route map's editing.
void RouteMap::MouseMove(int, int, double, double) {}

// Stand-in: dropping a dragged route point comes with the route map's editing.
void RouteMap::MouseUp(int, int, double, double) {}

}  // namespace sortiva
