// The take-off and landing marks beside the first point of each fleet's route, for the groups that start
// from or land on the carrier.
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/overlay_layers.h"
#include "generator/route_map/overlay_shapes.h"

namespace sortiva {
namespace {

constexpr int markSize = 450;

void DrawCarrierMarks(fmQuickMis& w, Side side) {
    const std::vector<PicturePoint> fleetRoute =
        side == Side::Player ? PicturePoints(w.lstNavalX, w.lstNavalY) : PicturePoints(w.lstNavalXAI, w.lstNavalYAI);
    const CarrierMarks marks = SortCarrierTakeOffLanding(w, side);
    if (fleetRoute.empty()) return;
    const float x = float(fleetRoute.front().x), y = float(fleetRoute.front().y);
    if (marks.takeOff) w.picMap.paintPicture(w.picTakeOff, x - 480, y + 50, markSize, markSize);
    if (marks.landing) w.picMap.paintPicture(w.picLand, x + 30, y - 500, markSize, markSize);
}

}  // namespace

void DrawNavalPlyrTOffLandPoints(fmQuickMis& w) {
    DrawCarrierMarks(w, Side::Player);
}

void DrawNavalAITOffLandPoints(fmQuickMis& w) {
    DrawCarrierMarks(w, Side::AI);
}

}  // namespace sortiva
