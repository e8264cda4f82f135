// The overlay of the map picture: the sizes of its icons and its drawing.
#include "generator/fmQuickMis.h"
#include "generator/route_map/route_map.h"

namespace sortiva {
namespace {

struct IconSizes {
    int attackPntRadius, routePntRadius, routePntHitSize, navalPntSize, navalPntHitSize;
};
constexpr IconSizes smallIcons{108, 80, 67, 65, 65};
constexpr IconSizes mediumIcons{122, 90, 75, 85, 85};
constexpr IconSizes largeIcons{162, 120, 100, 115, 115};

}  // namespace

void RouteMap::SetDefaultIconSize() {
    SetIconSize(1);
}

void RouteMap::SetIconSize(int index) {
    const IconSizes& sizes = index == 0 ? smallIcons : index == 2 ? largeIcons : mediumIcons;
    AttackPntRadius = sizes.attackPntRadius;
    RoutePntRadius = sizes.routePntRadius;
    RoutePntHitSize = sizes.routePntHitSize;
    NavalPntSize = sizes.navalPntSize;
    NavalPntHitSize = sizes.navalPntHitSize;
}

// Stand-in: the bases, targets, routes, fleets and attack points are drawn once the route map is built;
// the overlay takes its icon sizes (the medium ones until a size is chosen; the small route-point radius
// of 80 is a choice) and clears the map.
void RouteMap::SortIconDisplay() {
    if (RoutePntRadius < 80) SetDefaultIconSize();
    window_.picMap.cls();
}

}  // namespace sortiva
