#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generator/flight_groups/multi_group_table.h"
#include "generator/mission/assembly_values.h"
#include "generator/offset_geometry/offset_geometry.h"
#include "generator/side.h"

namespace sortiva {

class fmQuickMis;

// The steps of a Multiple Waypoints flight group's section, for a group that flies one waypoint per
// point of its side's route at the altitude and speed of its own column of each point's records: on the
// route itself (groups 1 and 4), or beside it at the grouping distance (groups 2 and 3). The group's
// values come from its row of the table in multi_group_table.h; the steps append to the window's Mission
// Line Store in the order of Write.
class MultiGroupSection {
public:
    MultiGroupSection(fmQuickMis& window, AssemblyValues& values, const MultiGroupRow& row);

    // Target text, then, when the group has planes, the wing section, the way section header, the
    // take-off line, one waypoint line per route point and the landing line. False when the group has no
    // planes and nothing was appended.
    bool Write();

    void WingSection();
    void WaySectionHeader();
    // The take-off on the group's ship of its own fleet, or at the side's base; only while the side's
    // take-off box is ticked.
    void TakeOffLine();
    // One line per route point; the attack point carries the attack kind and target. A group beside the
    // route flies its first and last points beside the route's first and last legs, and each middle point
    // at the corner of the parallels of the legs that meet there.
    void RouteWaypointLines();
    // The landing on the group's ship, at the seaplanes' water point, or at the side's base.
    void LandingLine();

    // The kind, point and target of a route point's line.
    struct Waypoint {
        std::string_view kind;
        // The point's text where it lies: the route's, the family's offset text or the section's own.
        std::string_view point;
        std::string target;
        // A group beside the route moves the point of its bomb point with the lead's aim.
        bool bombShift = false;
    };
    // The attack point's line: the attack rules in their order, the last that applies deciding; a point
    // that neither names a target nor bombs is flown over.
    void AttackWaypointLine(Waypoint& waypoint) const;

    // The ship (its index, or "None") of the last entry of `fleetList` that carries the group's tag; the
    // empty text when none does.
    std::string CarrierShip(const class ui::TextList& fleetList) const;

private:
    // The attack rules; each one that applies overwrites the kind and target.
    void AttackTarget(Waypoint& waypoint) const;
    bool FleetAttack(Waypoint& waypoint) const;
    // The side's entries beside the enemy fleet, read at their first use.
    const std::vector<SideValues::FleetEntry>& FleetEntries() const;
    void BombPoint(Waypoint& waypoint) const;
    void AnchoredTargetAttack(Waypoint& waypoint, const std::string& staticTarget, bool shipRule) const;
    void ShippingScenario(Waypoint& waypoint) const;
    void VehicleScenario(Waypoint& waypoint) const;
    void ForcedGroundAttack(Waypoint& waypoint) const;
    // The anchored ship and airbase target fields of the group; the bomb point's airbase object on a map
    // whose bases change sides may differ from the others'.
    std::string ShipsStatic() const;
    std::string AirbaseStatic(bool bombPoint) const;
    std::string StaticByBase(int axisObject, int alliedObject, int base1Object) const;
    // The group's route point i: the lead's own, or the point beside it.
    std::string_view RoutePoint(int i) const;

    // The army the group's side flies for (the player's by the player's army, the AI's the other).
    Army GroupArmy() const;
    // The army of the group by its side's army choice, as take-off, landing and seaplanes go by.
    Army BaseArmy() const;
    // The side's take-off and landing at its base.
    const SideValues::BaseLines& BaseLines() const;
    // The line on the group's ship (kind "  TAKEOFF " or "  LANDING "), or the empty text when the group
    // has no ship there.
    std::string CarrierLine(std::string_view kind) const;
    bool excluded() const;
    bool bombing() const;

    fmQuickMis& w_;
    AssemblyValues& values_;
    const MultiGroupRow& row_;
    SideValues& own_;
    int index_;
    // The first and last points beside the route, for the groups that fly beside it.
    std::string firstOffsetPoint_;
    std::string lastOffsetPoint_;
    // The side's route read once, for the points beside it (the side's values hold it).
    const LeadRoute& leadRoute_;
};

}  // namespace sortiva
