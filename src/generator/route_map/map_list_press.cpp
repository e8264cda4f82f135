// The map list opened with the middle button on the map.
#include <cmath>

#include "generator/dialogs/fmMapList.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/map_choice/map_choice.h"
#include "generator/route_map/route_map.h"
#include "shell/app.h"
#include "shell/maps.h"

namespace sortiva {

void RouteMap::ShowMapList(double x, double y) {
    fmQuickMis& w = window_;
    // The routes of the kind being drawn: the fleets' while "Naval Waypoints" is ticked.
    const bool naval = w.chkNaval.ticked();
    const int player = (naval ? w.lstNavalX : w.lstX).listCount();
    const int ai = (naval ? w.lstNavalXAI : w.lstXAI).listCount();
    // A route of one point is being entered: the press belongs to it.
    if (w.optUnion.value() ? player == 1 : player == 1 || ai == 1) return;

    fmMapList& maps = app().form<fmMapList>();
    const std::string map = CurrentMap();
    const bool pacificFighters = w.cboPlaneLists.text() == "Pacific Fighters";
    const double left = w.left() + w.picMap.left() + x;
    double top = w.top() + y;
    if (naval) {
        // Beside the press in every case.
    } else if (w.optUnion.value() && map == "Manchuria") {
        top = w.top() + w.picMap.top() + y;
    } else if (map == "The Slot 1944" && (w.optUnion.value() || !pacificFighters)) {
        top = w.picMap.top() + y;
    } else if (pacificFighters) {
        top = w.top() + maps.height() / 2.0 + y;
    }
    // The window names its Esc key in the interface language once it is active.
    maps.setCaption(app().strings().text(180));
    ShowMapListAt(int(std::lround(left)), int(std::lround(top)));
}

}  // namespace sortiva
