// The take-off and landing marks beside the first point of each fleet's route, for the groups that start
// from or land on the carrier.
#include "generator/airbases/carrier_start.h"
#include "generator/airbases/group_places.h"
#include "generator/fmQuickMis.h"
#include "generator/quick_mis_sv.h"
#include "generator/route_map/overlay_layers.h"
#include "generator/route_map/overlay_shapes.h"
#include "naval/group_ships.h"
#include "naval/naval_setup.h"
#include "shell/maps.h"

namespace sortiva {
namespace {

constexpr int markSize = 450;

void DrawCarrierMarks(fmQuickMis& w, Side side) {
    const bool player = side == Side::Player;
    const std::vector<PicturePoint> fleetRoute =
        player ? PicturePoints(w.lstNavalX, w.lstNavalY) : PicturePoints(w.lstNavalXAI, w.lstNavalYAI);
    if (fleetRoute.empty()) return;
    const float x = float(fleetRoute.front().x), y = float(fleetRoute.front().y);
    const auto paintTakeOff = [&] { w.picMap.paintPicture(w.picTakeOff, x - 480, y + 50, markSize, markSize); };
    const auto paintLanding = [&] { w.picMap.paintPicture(w.picLand, x + 30, y - 500, markSize, markSize); };
    const bool multiple = w.optMultiple.value();
    const bool twoBases = quickMisSV().MultiVariableBaseMap;
    const bool takeOffTicked = w.takeOffBox(side).ticked();
    const GroupPlaces places = PlacesOf(side);

    if (takeOffTicked && places.takeOff != "Base" && IsCarrierAssoc(side)) paintTakeOff();
    if (takeOffTicked && multiple && places.multiTakeOff == "Carrier" && twoBases) paintTakeOff();
    if (multiple && IsCarrierStartMap(CurrentMap())) StartOnCarrier(side);
    if ((places.quickMisLanding == "Carrier" && !multiple) ||
        (places.landing != "Base" && multiple && IsCarrierAssoc(side)))
        paintLanding();
    if (places.multiLanding == "Carrier" && multiple && twoBases) paintLanding();
}

}  // namespace

void DrawNavalPlyrTOffLandPoints(fmQuickMis& w) {
    DrawCarrierMarks(w, Side::Player);
}

void DrawNavalAITOffLandPoints(fmQuickMis& w) {
    DrawCarrierMarks(w, Side::AI);
}

}  // namespace sortiva
