// A press that adds a route point, handed to the point picker of the waypoint mode with the current map's
// calibration row.
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/map_calibration.h"
#include "generator/route_map/route_map.h"
#include "shell/maps.h"
#include "ui/types.h"

namespace sortiva {

void RouteMap::MapClick(int button, int, float x, float y) {
    fmQuickMis& w = window_;
    // A two-click route of the other side that is half entered keeps the press from this one.
    if (button == ui::LeftButton) {
        if (w.lstXAI.listCount() == 1) return;
    } else if (button == ui::RightButton) {
        if (w.lstX.listCount() == 1) return;
    } else {
        return;
    }
    const bool twoClick = w.optUnion.value() || w.optIndividual.value();
    if (const MapCalibration* row = AirCalibration(CurrentMap())) {
        if (twoClick)
            PickMapPnts(x, y, button, *row);
        else
            MultiMapPnts(x, y, button, *row);
    }
    // The mission is rebuilt at once when the routes it needs are complete.
    const bool complete = twoClick ? w.lstFlyPnts.listCount() == 3
                                   : w.lstFlyPnts.listCount() == 3 && w.lstFlyPntsAI.listCount() == 3;
    if (complete) w.CreateQuickMisFileList();
}

void RouteMap::MapNavalClick(int button, int, float x, float y) {
    if (const MapCalibration* row = FleetCalibration(CurrentMap())) MultiNavalMapPnts(x, y, button, *row);
}

}  // namespace sortiva
