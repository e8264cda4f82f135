#include "naval/escort_road_writer.h"

#include "core/numbers.h"
#include "generator/offset_geometry/offset_geometry.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "ui/item_list.h"

namespace sortiva {
namespace {

// The lead's points read as map points, for a road of three points or more.
LeadRoute ReadLeadRoute(const ui::ItemList& leadRoute) {
    LeadRoute read;
    if (leadRoute.listCount() <= 2) return read;
    read.reserve(leadRoute.listCount());
    for (int i = 0; i < leadRoute.listCount(); ++i)
        read.add(leadRoute.list(i));
    return read;
}

void WriteEscortRoad(const std::string& header, const std::string& speedText, OffsetFamily family,
                     const ui::ItemList& leadRoute, const LeadRoute& read, const std::string& first,
                     const std::string& last, double d, ui::ItemList& store) {
    const int n = leadRoute.listCount();
    if (n == 0) return;
    store.addText(header);
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            store.addJoined({"  ", first, " 120.00 0 2 ", speedText});
        } else if (i == n - 1) {
            store.addJoined({"  ", last, " 120.00"});
        } else {
            // A waypoint the geometry cannot move (no sideways distance, say) keeps the lead's point.
            const std::string* moved = read.GetOffsetPnt(i, d, family);
            store.addJoined({"  ", moved ? *moved : leadRoute.list(i), " 120.00 0 2 ", speedText});
        }
    }
}

std::int16_t FleetSpeed(Side fleet) {
    return fleet == Side::Player ? mainSV().PlyrFleetSpeed : mainSV().AIFleetSpeed;
}

std::string RoadHeader(bool alliedFleet, int escortNumber) {
    return std::string("[") + (alliedFleet ? "10" : "11") + std::to_string(escortNumber) + "_Chief_Road]";
}

void WriteOwnEscortRoad(OffsetFamily family, const EscortShip& escort, const ui::ItemList& leadRoute,
                        const LeadRoute& read, const std::string& first, const std::string& last, double d,
                        ui::ItemList& store) {
    const bool alliedFleet = (escort.EscortTeam == Side::Player) == PlayerIsAllied();
    const std::string speed = core::numberText(core::roundToDecimals(FleetSpeed(escort.EscortTeam) / 3.6, 4));
    WriteEscortRoad(RoadHeader(alliedFleet, escort.EscortIndex), speed, family, leadRoute, read, first, last, d,
                    store);
}

void WriteFixedEscortRoad(int escortNumber, OffsetFamily family, const ui::ItemList& leadRoute,
                          const std::string& first, const std::string& last, double d, ui::ItemList& store) {
    // The player's fleet by its route list's name, named as the Allied fleet whichever side the player is.
    const Side fleet = leadRoute.listName() == "lstNavalPnts" ? Side::Player : Side::AI;
    const std::string speed = core::numberText(FleetSpeed(fleet) / 3.6);
    WriteEscortRoad(RoadHeader(fleet == Side::Player, escortNumber), speed, family, leadRoute,
                    ReadLeadRoute(leadRoute), first, last, d, store);
}

}  // namespace

void GetNavalRHPoints(const EscortShip& escort, const ui::ItemList& leadRoute, const std::string& first,
                      const std::string& last, double d, ui::ItemList& store) {
    WriteRightHandEscortRoad(escort, leadRoute, ReadLeadRoute(leadRoute), first, last, d, store);
}

void GetNavalLHPoints(const EscortShip& escort, const ui::ItemList& leadRoute, const std::string& first,
                      const std::string& last, double d, ui::ItemList& store) {
    WriteLeftHandEscortRoad(escort, leadRoute, ReadLeadRoute(leadRoute), first, last, d, store);
}

void WriteRightHandEscortRoad(const EscortShip& escort, const ui::ItemList& leadRoute, const LeadRoute& read,
                              const std::string& first, const std::string& last, double d, ui::ItemList& store) {
    WriteOwnEscortRoad(OffsetFamily::Plyr2Points, escort, leadRoute, read, first, last, d, store);
}

void WriteLeftHandEscortRoad(const EscortShip& escort, const ui::ItemList& leadRoute, const LeadRoute& read,
                             const std::string& first, const std::string& last, double d, ui::ItemList& store) {
    WriteOwnEscortRoad(OffsetFamily::Plyr3Points, escort, leadRoute, read, first, last, d, store);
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
