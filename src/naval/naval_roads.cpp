#include "naval/naval_roads.h"

#include "core/numbers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/main_sv.h"

namespace sortiva {
namespace {

// A lead ship's road: its header, a key line for every point but the last (each counts the next point as
// its second), and the last point.
void AppendLeadRoad(ui::ItemList& store, std::string_view header, const ui::ItemList& points,
                    std::int16_t speedKmh) {
    store.addText(header);
    const std::string speed = core::fleetSpeedText(speedKmh);
    const int last = points.listCount() - 1;
    for (int i = 0; i <= last; ++i) {
        if (i < last)
            store.addJoined({"  ", points.list(i), " 120.00 0 2 ", speed});
        else
            store.addJoined({"  ", points.list(i), " 120.00"});
    }
}

}  // namespace

void AddNavalLeadRoads(Army playerArmy) {
    // The Allied fleet's lead ship is chief 100, the Axis fleet's 110.
    const auto header = [](Army fleet) {
        return fleet == Army::Allied ? "[100_Chief_Road]" : "[110_Chief_Road]";
    };
    fmQuickMis& window = app().form<fmQuickMis>();
    const MainSV& main = mainSV();
    if (window.lstNavalX.listCount() > 1)
        AppendLeadRoad(window.lstQuickMisFile, header(playerArmy), window.lstNavalPnts, main.PlyrFleetSpeed);
    if (window.lstNavalXAI.listCount() > 1)
        AppendLeadRoad(window.lstQuickMisFile, header(OtherArmy(playerArmy)), window.lstNavalPntsAI,
                       main.AIFleetSpeed);
}

}  // namespace sortiva
