#pragma once

#include <string>
#include <string_view>

#include "generator/offset_geometry/offset_family.h"
#include "naval/escort_roads.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// The road writers of an escort ship: a road parallel to the lead ship's road (`leadRoute`, map point
// texts in metres) at the sideways distance `d`, from the first point to the last point that the escort's
// placement gives. Every waypoint in between is the point of the parallel route at that waypoint (the
// offset point of the player's group 2 on the right-hand side, of group 3 on the left-hand side), kept
// also in that group's offset text. The road is appended to `store`: a header, one key line per waypoint
// but the last, each counting the next line as its second point, and the last point. Nothing for a lead
// road without points.

// The header names the escort's own chief: 10k for a ship of the Allied fleet, 11k for one of the Axis
// fleet (the fleet of `escort.EscortTeam`, k its EscortIndex); the fleet's speed in metres per second is
// rounded to four decimals.
void GetNavalRHPoints(const EscortShip& escort, const ui::ItemList& leadRoute, const std::string& first,
                      const std::string& last, double d, ui::ItemList& store);
void GetNavalLHPoints(const EscortShip& escort, const ui::ItemList& leadRoute, const std::string& first,
                      const std::string& last, double d, ui::ItemList& store);

// Writers with a fixed escort number (1, 2, 7 and 8): the player's fleet ("lstNavalPnts") takes the
// chiefs 10k and its speed, any other list the chiefs 11k and the AI fleet's speed, whichever side the
// player flies for; the speed is not rounded. The first two write on the right-hand side, the others on
// the left-hand side.
void GetNaval1Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store);
void GetNaval3Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store);
void GetNaval8Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store);
void GetNaval9Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store);

// What the escort roads of one fleet share: the chiefs they are named from (10k for the Allied fleet, 11k
// for the Axis one) and the fleet's speed text. Made once for all the escorts of a fleet.
struct EscortRoadStyle {
    Army fleetArmy = Army::Allied;
    std::string speed;
};
// The style of the escorts' own roads (GetNavalRHPoints): the fleet of side `fleet` (whose army follows
// from the player's, `playerArmy`), its rounded speed.
EscortRoadStyle OwnEscortRoadStyle(Side fleet, Army playerArmy);
// The style of the fixed writers (GetNaval1Points ...) for the fleet of this route list.
EscortRoadStyle FixedEscortRoadStyle(const ui::ItemList& leadRoute);

// The road of escort number `escortNumber` on the `side` of the lead road, with the lead's points read
// already (`read`: all of them, for a road of three points or more).
void WriteEscortRoad(const EscortRoadStyle& style, int escortNumber, OffsetSide side,
                     const ui::ItemList& leadRoute, const LeadRoute& read, std::string_view first,
                     std::string_view last, double d, ui::ItemList& store);

}  // namespace sortiva
