#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "generator/flight_groups/formation_triangles.h"
#include "generator/offset_geometry/offset_geometry.h"
#include "generator/offset_geometry/right_triangle.h"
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

// A fleet's lead road as its escorts are placed beside it, read once for all of them: its first two points
// and the angles of its first leg (for the start points), its first and last legs with the triangles of the
// oblique ones (for the first and last points), and its points for the waypoints between. Each escort's
// road is the one the lead road's texts give; the list stays as it is while this lives. The escorts of a
// fleet mostly stand at one distance from their lead: the solves for the last distance, and the texts of
// the last point at it, are kept for the next escort at the same distance (the same number bit for bit).
struct FleetLeadRoad {
    explicit FleetLeadRoad(const ui::ItemList& leadRoute);

    struct Point {
        double x = 0;
        double y = 0;
        bool operator==(const Point&) const = default;
    };
    struct Leg {
        Point from;
        Point to;
        // The triangle of the leg's extents, for a leg along neither axis.
        std::optional<TriangleSAS> shape;
        // The offsets along x and y across the leg for the sideways distance d, kept for the next escort.
        struct Across {
            double d;
            double x;
            double y;
        };
        mutable std::optional<Across> across;
    };

    const ui::ItemList& route;
    int count;
    // Item 0, and item 1 with each coordinate equal to item 0's moved 1 metre east or north.
    Point start;
    Point next;
    // The first leg's triangle from its extents, solved for its angles, its sides emptied again.
    RightTriangle firstLegAngles;
    // Its sides along x and y for a start point `distance` metres along it, kept for the next escort.
    struct AlongFirstLeg {
        float distance;
        double x;
        double y;
    };
    mutable std::optional<AlongFirstLeg> alongFirstLeg;
    // From item 0 to the first item that differs from it, and into the last item from the last one before
    // it that differs from it; a road of one place heads north-east. Only for two items or more. Where both
    // are the same leg (a road of two places, say) it is kept once, as the first leg, with its solves.
    Leg firstLeg;
    Leg lastLegOwn;
    bool lastLegIsFirst = false;
    const Leg& lastLeg() const { return lastLegIsFirst ? firstLeg : lastLegOwn; }
    // The items read as map points, for a road of three items or more.
    LeadRoute points;
    // The text of the last point at the sideways distance d on one side, kept for the next escort.
    struct EndPoint {
        double d;
        OffsetSide side;
        core::MapPointText text;
    };
    mutable std::optional<EndPoint> endPoint;
};

// A ship entry's place on the fleet picture: its fields 2 and 3 (blank-separated, counted from 1), each
// read as a number (0 for a missing field) and kept in single precision.
struct PicturePlace {
    float x = 0;
    float y = 0;
};
PicturePlace PicturePlaceOf(std::string_view entry);

// Places escort `k` of a fleet's ship list (entry 0 is the lead ship; fields 2 and 3 its place on the
// fleet picture, four picture units to the metre) and appends its road to the store: ahead of or behind
// the lead ship, on its right-hand or its left-hand side. An escort level with the lead ship along either
// axis takes the nearest placement: ahead, and on the right-hand side, at a distance of 0 along that
// axis. `leadRoute` is the fleet's route in metres.
void AddEscortRoad(EscortShip& escort, const ui::ItemList& ships, int k, const ui::ItemList& leadRoute,
                   ui::ItemList& store);
// AddEscortRoad for every escort of the ship list (1 on) in turn, with the lead road and the lead ship's
// entry read once for all of them and the roads' style made once (`playerArmy`: the army the player flies
// for). The escort values are left as the last escort leaves them.
void AddEscortRoads(EscortShip& escort, const ui::ItemList& ships, const ui::ItemList& leadRoute,
                    Army playerArmy, ui::ItemList& store);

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
