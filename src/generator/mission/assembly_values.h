#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generator/offset_geometry/offset_geometry.h"
#include "generator/side.h"

namespace sortiva {

// The working values of one side of an assembly: its route, altitude, speed and spacing, and per group
// 1 to 4 (index 0 to 3) its settings as the writers take them.
struct SideValues {
    // Point 2 of the side's route (a map point text).
    std::string Pnt2;
    // Multiple Waypoints: the index of the attack point in the side's route (-1 for none), and each
    // route point's altitude and speed records: the route map's own lists, which stay as they are while
    // the assembly runs.
    int AttackIndex = -1;
    std::span<const std::string> PointAlts;
    std::span<const std::string> PointSpds;
    // Multiple Waypoints: the side's route read for the points beside it, once for the groups that fly
    // beside it (groups 2 and 3); empty until the first of them reads it.
    LeadRoute FlyRoute;
    // Multiple Waypoints: the entries of the side's groups beside the enemy fleet, in their order, each as
    // the group's tag (its fourth field) and the ship it attacks (its third, "None" for none), where they
    // lie in the fleet editor's list, which stays as it is while the assembly runs; read once for the
    // side's groups, nothing until the first reads them.
    struct FleetEntry {
        std::string_view tag;
        std::string_view ship;
    };
    std::optional<std::vector<FleetEntry>> FleetEntries;
    // Multiple Waypoints: the army the side flies for, the army of its army choice (as take-off, landing
    // and seaplanes go by), and its take-off and landing at its base; found by the first of the side's
    // groups that asks, for all four.
    std::optional<Army> FlyingArmy;
    std::optional<Army> ChosenArmy;
    struct BaseLines {
        // Whether the side's groups take off from, or land on, their ships.
        bool carrierTakeOff;
        bool carrierLanding;
        // The base's lines; empty where the side has none.
        std::string_view takeOff;
        std::string_view landing;
    };
    std::optional<BaseLines> SideBaseLines;
    // Start altitude of the side's groups in metres, and their cruise speed.
    std::string GroupAlt;
    std::string GroupSpd;
    // Sideways spacing of groups 2 and 3 from their lead, in metres.
    double GroupingDist = 0;
    // Metres that group 2, 3 or 4 flies above its lead.
    std::int16_t Grp2AboveLead = 0, Grp3AboveLead = 0, Grp4AboveLead = 0;
    // Flight group ids, number of planes, skill position, class code, fuel percent, loadout, and the id of
    // the enemy group it attacks in the air (or empty).
    std::string GroupID[4];
    std::string PlaneNum[4];
    std::string Skill[4];
    std::string Plane[4];
    std::string Fuel[4];
    std::string Weapons[4];
    std::string GroupTarget[4];
};

// The working values of one assembly of the quick mission: gathered from the quick-mission window and
// its dialogs before the Mission Line Store is cleared, then handed to the section and flight-group
// writers. Every assembly starts from fresh values (empty texts, zero numbers); the names are the ones
// the writers know them by. A writer changes only its own group's target.
struct AssemblyValues {
    SideValues& side(Side which) { return which == Side::Player ? player_ : ai_; }
    const SideValues& side(Side which) const { return which == Side::Player ? player_ : ai_; }

    // The MAP line of the main section (the map table's own text); empty when the map has no load path.
    std::string_view MapLine;
    // The player's army number in the main section: "1" (Allied) or "2" (Axis).
    std::string PlayerArmyNumber;
    // Complete take-off and landing lines of the home bases; the numbered ones for the two bases of a
    // map with variable bases. They are the per-map table's own texts.
    std::string_view AxisTOff, AxisTOff1, AxisTOff2, AlliedTOff, AlliedTOff1, AlliedTOff2;
    std::string_view AxisLanding, AxisLanding1, AxisLanding2, AlliedLanding, AlliedLanding1, AlliedLanding2;

private:
    SideValues player_;
    SideValues ai_;
};

}  // namespace sortiva
