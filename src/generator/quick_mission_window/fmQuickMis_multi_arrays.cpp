// The quick-mission window's storing of one Multiple Waypoints point's settings.
#include "generator/dialogs/fmMultiSettings.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/point_records.h"
#include "generator/route_map/route_map.h"
#include "shell/app.h"

namespace sortiva {

void fmQuickMis::SetMultiArrays() {
    routeMap->StorePointSettings(app().form<fmMultiSettings>().texts());
}

}  // namespace sortiva
