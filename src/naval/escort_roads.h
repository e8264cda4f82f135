#pragma once

#include <string>

#include "generator/side.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// The escort ship being written: its fleet, its ship number (1 to 9), its distances in metres ahead of,
// behind, right and left of the lead ship, and the start point that GetNavalPntsFwd or GetNavalPntsRear
// gives it (a map point text). The values of one escort hold from the moment the mission assembly places
// it until its road is written; the next escort overwrites them, and a value an escort does not use keeps
// what an earlier escort (or an earlier mission) left.
struct EscortShip {
    Side EscortTeam = Side::Player;
    int EscortIndex = 0;
    float EscortFwdDist = 0;
    float EscortRearDist = 0;
    float EscortRHDist = 0;
    float EscortLHDist = 0;
    std::string EscortStartPnt;
};
// The escort values of the running program.
EscortShip& escortShip();

// Places escort `k` of a fleet's ship list (entry 0 is the lead ship; fields 2 and 3 its place on the
// fleet picture, four picture units to the metre) and appends its road to the store: ahead of or behind
// the lead ship, on its right-hand or its left-hand side. An escort level with the lead ship along either
// axis takes the nearest placement: ahead, and on the right-hand side, at a distance of 0 along that
// axis. `leadRoute` is the fleet's route in metres.
void AddEscortRoad(EscortShip& escort, const ui::ItemList& ships, int k, const ui::ItemList& leadRoute,
                   ui::ItemList& store);

// The escort's start point: EscortFwdDist (or EscortRearDist) metres from the lead ship's starting
// position along its first leg, towards its first waypoint (or away from it), not bounded by the leg. A
// first leg level with an axis (equal values) is taken as heading 1 metre north or east of it, so a leg of
// no length heads north-east.
std::string GetNavalPntsFwd(const EscortShip& escort, const ui::ItemList& leadRoute);
std::string GetNavalPntsRear(const EscortShip& escort, const ui::ItemList& leadRoute);

// The escort's road beside the lead ship's road: right-hand ahead (NW) and behind (NE), left-hand ahead
// (SW) and behind (SE). Its first point lies abeam of the start point at the escort's sideways distance,
// on the escort's side of the lead ship's first leg; its last point abeam of the lead's last point, on the
// escort's side of the last leg. A leg of no length gives way to the nearest leg of two distinct points.
void SetNavalPlayerNW(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store);
void SetNavalPlayerNE(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store);
void SetNavalPlayerSW(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store);
void SetNavalPlayerSE(const EscortShip& escort, const ui::ItemList& leadRoute, ui::ItemList& store);

// Placements with their own route and distance: an escort ahead on the right-hand side at `distance`
// (from the escort's start point), and an escort abeam of the route's first point on the left-hand side,
// whose road takes the fixed escort number 7.
void SetNavalPlayer2(const EscortShip& escort, const ui::ItemList& leadRoute, double distance, ui::ItemList& store);
void SetNavalPlayer8(const ui::ItemList& leadRoute, double distance, ui::ItemList& store);

}  // namespace sortiva
