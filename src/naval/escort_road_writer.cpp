#include "naval/escort_road_writer.h"

#include <vector>

#include "core/numbers.h"
#include "generator/offset_geometry/offset_geometry.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "ui/item_list.h"

namespace sortiva {
namespace {

void WriteEscortRoad(const std::string& header, const std::string& speedText, OffsetFamily family,
                     const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store) {
    const int n = leadRoute.listCount();
    if (n == 0) return;
    std::vector<std::string> route;
    route.reserve(n);
    for (int i = 0; i < n; ++i)
        route.push_back(leadRoute.list(i));
    const std::string keyTail = " 120.00 0 2 " + speedText;
    store.addItem(header);
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            store.addItem("  " + first + keyTail);
        } else if (i == n - 1) {
            store.addItem("  " + last + " 120.00");
        } else {
            // A waypoint the geometry cannot move (no sideways distance, say) keeps the lead's point.
            const auto moved = GetOffsetPnt(route, i, d, family);
            store.addItem("  " + moved.value_or(route[i]) + keyTail);
        }
    }
}

std::int16_t FleetSpeed(bool playerFleet) {
    return playerFleet ? mainSV().PlyrFleetSpeed : mainSV().AIFleetSpeed;
}

void WriteOwnEscortRoad(OffsetFamily family, const EscortShip& escort, const ui::ItemList& leadRoute,
                        const std::string& first, const std::string& last, double d, ui::ItemList& store) {
    const bool playerFleet = escort.EscortTeam == Side::Player;
    const bool alliedFleet = playerFleet == PlayerIsAllied();
    const std::string header =
        std::string("[") + (alliedFleet ? "10" : "11") + std::to_string(escort.EscortIndex) + "_Chief_Road]";
    const std::string speed = core::numberText(core::roundToDecimals(FleetSpeed(playerFleet) / 3.6, 4));
    WriteEscortRoad(header, speed, family, leadRoute, first, last, d, store);
}

void WriteFixedEscortRoad(int escortNumber, OffsetFamily family, const ui::ItemList& leadRoute,
                          const std::string& first, const std::string& last, double d, ui::ItemList& store) {
    const bool playerFleet = leadRoute.listName() == "lstNavalPnts";
    const std::string header =
        std::string("[") + (playerFleet ? "10" : "11") + std::to_string(escortNumber) + "_Chief_Road]";
    const std::string speed = core::numberText(FleetSpeed(playerFleet) / 3.6);
    WriteEscortRoad(header, speed, family, leadRoute, first, last, d, store);
}

}  // namespace

void GetNavalRHPoints(const EscortShip& escort, const ui::ItemList& leadRoute, const std::string& first,
                      const std::string& last, double d, ui::ItemList& store) {
    WriteOwnEscortRoad(OffsetFamily::Plyr2Points, escort, leadRoute, first, last, d, store);
}

void GetNavalLHPoints(const EscortShip& escort, const ui::ItemList& leadRoute, const std::string& first,
                      const std::string& last, double d, ui::ItemList& store) {
    WriteOwnEscortRoad(OffsetFamily::Plyr3Points, escort, leadRoute, first, last, d, store);
}

void GetNaval1Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store) {
    WriteFixedEscortRoad(1, OffsetFamily::Plyr2Points, leadRoute, first, last, d, store);
}

void GetNaval3Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store) {
    WriteFixedEscortRoad(2, OffsetFamily::Plyr2Points, leadRoute, first, last, d, store);
}

void GetNaval8Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store) {
    WriteFixedEscortRoad(7, OffsetFamily::Plyr3Points, leadRoute, first, last, d, store);
}

void GetNaval9Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store) {
    WriteFixedEscortRoad(8, OffsetFamily::Plyr3Points, leadRoute, first, last, d, store);
}

}  // namespace sortiva
