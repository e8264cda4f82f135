#include "generator/flight_groups/multi_group_section.h"

#include <cstddef>
#include <string>

#include "core/numbers.h"
#include "generator/flight_groups/flight_group_offsets.h"
#include "generator/flight_groups/flight_group_section.h"
#include "generator/flight_groups/takeoff_landing_lines.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/mission/vehicle_target_points.h"
#include "generator/offset_geometry/offset_geometry.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/carrier_groups.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/aircraft_tests.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "skins/fmQuickMisSkins.h"
#include "targets/army_side.h"
#include "targets/attacking_army.h"
#include "targets/bomb_tweak.h"
#include "targets/ship_attacks.h"

namespace sortiva {
namespace {

// The `width` characters of element `index` of a side's records from character `start` (counted from 1),
// without their blanks; what the record lacks reads as the empty text.
std::string_view RecordValue(std::span<const std::string> records, int index, int start, std::size_t width) {
    if (index < 0 || std::size_t(index) >= records.size()) return {};
    const std::string_view record = records[std::size_t(index)];
    const std::size_t from = std::size_t(start - 1);
    return from < record.size() ? TrimmedOfBlanks(record.substr(from, width)) : std::string_view();
}

// Whether the mission holds ship `ship` ("0" to "9") of `army`'s fleet: the fleet sails (its route has two
// points) and has a ship in that place.
bool FleetShipInMission(fmQuickMis& window, Army army, std::string_view ship) {
    if (ship.size() != 1 || ship[0] < '0' || ship[0] > '9') return false;
    const Side fleetSide = ArmyOf(Side::Player) == army ? Side::Player : Side::AI;
    const int routePoints = window.navalX(fleetSide).listCount();
    const FleetClasses& classes = fleetClasses();
    const auto& fleet = army == Army::Allied ? classes.AlliedFleetClasses : classes.AxisFleetClasses;
    return routePoints > 1 && !fleet[std::size_t(ship[0] - '0')].empty();
}

// The chief of ship `ship` of `army`'s fleet: ships of the Allied fleet are numbered from 100, those of
// the Axis fleet from 110.
std::string FleetShipChief(Army army, std::string_view ship) {
    return Joined({army == Army::Allied ? "10" : "11", ship, "_Chief"});
}

LeadOffset LeadOffsetOf(OffsetFamily family) {
    return SideOf(family) == OffsetSide::Right ? LeadOffset::Right : LeadOffset::Left;
}

}  // namespace

MultiGroupSection::MultiGroupSection(fmQuickMis& window, AssemblyValues& values, const MultiGroupRow& row)
    : w_(window),
      values_(values),
      row_(row),
      own_(values.side(row.side)),
      index_(row.group - 1),
      leadRoute_(own_.FlyRoute) {}

bool MultiGroupSection::Write() {
    PrepareAirTarget(own_.GroupTarget[index_]);
    if (w_.planeNumCombo(row_.side, row_.group)->listIndex() <= 0) return false;
    if (row_.offsetFamily) {
        // Beside the first leg at the route's start and beside the last leg at its end; a leg whose two
        // points coincide gives no point (Create Mission refuses such a route).
        const ui::TextList& route = w_.flyPoints(row_.side);
        const int last = route.listCount() - 1;
        if (own_.FlyRoute.size() == 0) {
            own_.FlyRoute.reserve(route.listCount());
            for (const std::string& point : route.items())
                own_.FlyRoute.add(point);
        }
        // The ends from the points as the route's reading gave them; a text that is no map point is read
        // as the end's own reading takes it.
        const LeadOffset offset = LeadOffsetOf(*row_.offsetFamily);
        const auto routeEnd = [&](int from, int to, RouteEnd end) {
            const bool read = from >= 0 && to < leadRoute_.size() && leadRoute_.point(from) && leadRoute_.point(to);
            if (read) {
                const MapPointNumbers& a = *leadRoute_.point(from);
                const MapPointNumbers& b = *leadRoute_.point(to);
                return OffsetRouteEnd(MetreCoordinates{a.x, a.y}, MetreCoordinates{b.x, b.y}, end,
                                      own_.GroupingDist, offset, PointPrecision::Double);
            }
            return OffsetRouteEnd(route.list(from), route.list(to), end, own_.GroupingDist, offset,
                                  PointPrecision::Double);
        };
        firstOffsetPoint_ = routeEnd(0, 1, RouteEnd::Start);
        lastOffsetPoint_ = routeEnd(last - 1, last, RouteEnd::Point2);
    }
    WingSection();
    WaySectionHeader();
    TakeOffLine();
    RouteWaypointLines();
    LandingLine();
    return true;
}

void MultiGroupSection::WingSection() {
    const FlightGroupWing wing{own_.GroupID[index_], own_.PlaneNum[index_], own_.Skill[index_],
                               own_.Plane[index_],   own_.Fuel[index_],     own_.Weapons[index_]};
    AppendWingSection(w_.lstQuickMisFile, wing,
                      app().form<fmQuickMisSkins>().groupSkinList(row_.side, row_.group));
}

void MultiGroupSection::WaySectionHeader() {
    AppendWaypointHeader(w_.lstQuickMisFile, own_.GroupID[index_]);
}

// The armies and the base lines stay as they are while the mission is assembled.
Army MultiGroupSection::GroupArmy() const {
    if (!own_.FlyingArmy) own_.FlyingArmy = ArmyOf(row_.side);
    return *own_.FlyingArmy;
}

Army MultiGroupSection::BaseArmy() const {
    if (!own_.ChosenArmy)
        own_.ChosenArmy = w_.IsAlliedNation(w_.armyCombo(row_.side).text()) ? Army::Allied : Army::Axis;
    return *own_.ChosenArmy;
}

const SideValues::BaseLines& MultiGroupSection::BaseLines() const {
    if (own_.SideBaseLines) return *own_.SideBaseLines;
    const TakeOffLandingState state = SideTakeOffLanding(row_.side);
    // On a map with variable bases, the line of the base the side has chosen; none while it has chosen none.
    const QuickMisSV& sv = quickMisSV();
    const auto baseLine = [&](std::string_view (*line)(Army, std::string_view), const std::string& base) {
        if (!sv.MultiVariableBaseMap) return line(BaseArmy(), "");
        return base.empty() ? std::string_view() : line(BaseArmy(), base);
    };
    const bool player = row_.side == Side::Player;
    return own_.SideBaseLines.emplace(SideValues::BaseLines{
        state.TakeOff == "Carrier", state.Landing == "Carrier",
        baseLine(BaseTakeOffLine, player ? sv.MultiVarPlyrTOffBase : sv.MultiVarAITOffBase),
        baseLine(BaseLandingLine, player ? sv.MultiVarPlyrLandingBase : sv.MultiVarAILandingBase)});
}

std::string MultiGroupSection::CarrierShip(const ui::TextList& fleetList) const {
    return GroupShip(fleetList, row_.fleetTag);
}

std::string MultiGroupSection::CarrierLine(std::string_view kind) const {
    // A group without an entry, or on a ship the mission does not hold, goes by its side's base.
    const std::string ship = CarrierShip(SideFleetGroups(row_.side));
    const Army own = GroupArmy();
    if (ship.empty() || ship == "None" || !FleetShipInMission(w_, own, ship)) return {};
    return Joined({kind, w_.navalPoints(row_.side).list(0), " 0 0 ", FleetShipChief(own, ship), " 0"});
}

void MultiGroupSection::TakeOffLine() {
    if (w_.takeOffBox(row_.side).value() != 1) return;
    const SideValues::BaseLines& lines = BaseLines();
    if (lines.carrierTakeOff) {
        const std::string line = CarrierLine("  TAKEOFF ");
        if (!line.empty()) return w_.lstQuickMisFile.addItem(line);
    }
    if (!lines.takeOff.empty()) w_.lstQuickMisFile.addText(lines.takeOff);
}

std::string_view MultiGroupSection::RoutePoint(int i) const {
    const ui::TextList& route = w_.flyPoints(row_.side);
    if (!row_.offsetFamily) return route.list(i);
    if (i == 0) return firstOffsetPoint_;
    if (i == route.listCount() - 1) return lastOffsetPoint_;
    const std::string* point = leadRoute_.GetOffsetPnt(i, own_.GroupingDist, *row_.offsetFamily);
    return point ? std::string_view(*point) : std::string_view();
}

void MultiGroupSection::RouteWaypointLines() {
    const ui::TextList& route = w_.flyPoints(row_.side);
    const int last = route.listCount() - 1;
    for (int i = 0; i <= last; ++i) {
        Waypoint waypoint{NormFly, RoutePoint(i), {}};
        if (i == own_.AttackIndex) AttackWaypointLine(waypoint);
        // A middle point beside the route moves with the lead's aim; one the aim does not move (offsets
        // without a quadrant, as a restored file may hold) stays where it is.
        if (waypoint.bombShift && i > 0 && i < last) {
            std::string moved = BombTwkMultiMapPnts(app().form<fmAddOptions>(), std::string(waypoint.point));
            if (!moved.empty()) {
                std::string& familyText = offsetPoints().of(*row_.offsetFamily);
                familyText = std::move(moved);
                waypoint.point = familyText;
            }
        }
        const std::string_view altitude = RecordValue(own_.PointAlts, i, row_.altitudeStart, 5);
        const std::string_view speed = RecordValue(own_.PointSpds, i, row_.speedStart, 3);
        AppendWaypointLineToAirTarget(w_.lstQuickMisFile, waypoint.kind, waypoint.point, altitude, speed,
                                      waypoint.target);
    }
}

void MultiGroupSection::AttackWaypointLine(Waypoint& waypoint) const {
    AttackTarget(waypoint);
    if (IsBlank(waypoint.target) && w_.bombBox(row_.side).value() == 0) waypoint.kind = NormFly;
}

bool MultiGroupSection::excluded() const {
    return (app().form<fmAddOptions>().*row_.excludeBox).value() == 1;
}

bool MultiGroupSection::bombing() const {
    return w_.bombBox(row_.side).value() == 1;
}

void MultiGroupSection::AttackTarget(Waypoint& waypoint) const {
    if (FleetAttack(waypoint)) return;
    BombPoint(waypoint);
    if (w_.chkAttackShips.value() == 1) AnchoredTargetAttack(waypoint, ShipsStatic(), true);
    if (w_.chkAttackAirBase.value() == 1) AnchoredTargetAttack(waypoint, AirbaseStatic(false), false);
    ShippingScenario(waypoint);
    VehicleScenario(waypoint);
    ForcedGroundAttack(waypoint);
}

// The group's entries beside the enemy fleet: one that names a ship of it makes the group attack that
// ship, and no other rule runs; one without a ship keeps the group on its air target.
bool MultiGroupSection::FleetAttack(Waypoint& waypoint) const {
    const Army enemy = OtherArmy(GroupArmy());
    for (const SideValues::FleetEntry& entry : FleetEntries()) {
        if (entry.tag != row_.fleetTag) continue;
        const std::string_view ship = entry.ship;
        // A ship the mission does not hold counts as none.
        if (ship == "None" || !FleetShipInMission(w_, enemy, ship)) {
            waypoint.target = own_.GroupTarget[index_];
            waypoint.kind = NormFly;
            continue;
        }
        waypoint.kind = GroundAttack;
        waypoint.target = FleetShipChief(enemy, ship);
        waypoint.target += " 0";
        return true;
    }
    return false;
}

const std::vector<SideValues::FleetEntry>& MultiGroupSection::FleetEntries() const {
    if (own_.FleetEntries) return *own_.FleetEntries;
    const ui::TextList& entries = SideAttackGroups(row_.side);
    std::vector<SideValues::FleetEntry>& read = own_.FleetEntries.emplace();
    read.reserve(std::size_t(entries.listCount()));
    for (const std::string& text : entries.items())
        read.push_back({GetFieldView(text, " ", 4), GetFieldView(text, " ", 3)});
    return read;
}

void MultiGroupSection::BombPoint(Waypoint& waypoint) const {
    if (!bombing()) return;
    const fmAddOptions& options = app().form<fmAddOptions>();
    waypoint.kind = GroundAttack;
    waypoint.target.clear();
    if (options.lstFormPnts.listCount() > 0) {
        if (row_.offsetFamily)
            waypoint.bombShift = true;
        else
            waypoint.point = (row_.side == Side::Player ? w_.lstFlyPntsTwk : w_.lstFlyPntsAITwk).list(0);
    }
    if ((options.*row_.assignBox).value() == 1) {
        const int target =
            (row_.side == Side::Player ? options.cboPlyrTarget : options.cboAITarget).listIndex();
        if (target == 0 && w_.chkAirbase.value() == 1)
            waypoint.target = AirbaseStatic(true);
        else if (target == 1 && w_.chkShipping.value() == 1)
            waypoint.target = ShipsStatic();
    } else if (excluded()) {
        waypoint.target = own_.GroupTarget[index_];
        waypoint.kind = NormFly;
    }
}

void MultiGroupSection::AnchoredTargetAttack(Waypoint& waypoint, const std::string& staticTarget,
                                             bool shipRule) const {
    waypoint.kind = GroundAttack;
    if (excluded() || !bombing()) {
        if (shipRule && row_.unbombedShipAttackWithoutTarget && !excluded()) {
            waypoint.target.clear();
            return;
        }
        waypoint.target = own_.GroupTarget[index_];
        waypoint.kind = NormFly;
        return;
    }
    waypoint.target = staticTarget;
}

void MultiGroupSection::ShippingScenario(Waypoint& waypoint) const {
    if (!w_.optAntiShip.value()) return;
    if (GroupArmy() == AttackingArmy()) {
        waypoint.kind = GroundAttack;
        if (excluded()) {
            waypoint.target = own_.GroupTarget[index_];
            waypoint.kind = NormFly;
            return;
        }
        GetShipTargetChiefs();
        const ShipAttacks& ships = shipAttacks();
        const auto& targets = row_.side == Side::Player ? ships.PlyrShipTarget : ships.AIShipTarget;
        waypoint.target = targets[std::size_t(row_.group)] + " 0";
    } else {
        waypoint.target = own_.GroupTarget[index_];
        waypoint.kind = NormFly;
    }
}

void MultiGroupSection::VehicleScenario(Waypoint& waypoint) const {
    if (!w_.optGroundAttack.value()) return;
    if (GroupArmy() != AttackingArmy()) {
        waypoint.target = own_.GroupTarget[index_];
        waypoint.kind = NormFly;
        return;
    }
    waypoint.kind = GroundAttack;
    if (excluded()) {
        waypoint.target = own_.GroupTarget[index_];
        waypoint.kind = NormFly;
        return;
    }
    const auto attack = [&waypoint](std::string_view chief) { waypoint.target = Joined({chief, " 0"}); };
    const std::string_view first = row_.firstColumnChief;
    const std::string_view second = row_.secondColumnChief;
    if (!quickMisSV().MultiVariableBaseMap) return attack(AttackedArmy() == Army::Axis ? first : second);
    // On a map with variable bases: the column of the attacked side's base nearer the attack point, base
    // 2's being the first column and base 1's the second; the other base's when the nearer one is not the
    // attacked side's; none at equal distances.
    const std::string_view attacked = SideName(AttackedArmy());
    const int nearer =
        NearerVehicleTargetPoint(CurrentMap(), core::valueOf(w_.pictureX(row_.side).list(own_.AttackIndex)),
                                 core::valueOf(w_.pictureY(row_.side).list(own_.AttackIndex)));
    const MainSV& sv = mainSV();
    if (nearer == 2) {
        if (sv.CurBase2 == attacked)
            attack(first);
        else if (sv.CurBase1 == attacked)
            attack(second);
    } else if (nearer == 1) {
        if (sv.CurBase1 == attacked)
            attack(second);
        else if (sv.CurBase2 == attacked)
            attack(first);
    }
}

void MultiGroupSection::ForcedGroundAttack(Waypoint& waypoint) const {
    if (app().form<fmAddOptions>().chkForceGAttack.value() != 1) return;
    waypoint.kind = GroundAttack;
    if (excluded()) {
        waypoint.target = own_.GroupTarget[index_];
        waypoint.kind = NormFly;
        return;
    }
    waypoint.target = StaticTargetField(ForcedAttackStatic);
}

std::string MultiGroupSection::StaticByBase(int axisObject, int alliedObject, int base1Object) const {
    const QuickMisSV& sv = quickMisSV();
    if (!sv.MultiVariableBaseMap)
        return StaticTargetField(GroupArmy() == Army::Allied ? axisObject : alliedObject);
    const std::string& base = row_.side == Side::Player ? sv.MultiVarPlyrTargetBase : sv.MultiVarAITargetBase;
    if (base == "Base2") return StaticTargetField(axisObject);
    if (base == "Base1") return StaticTargetField(base1Object);
    return {};
}

std::string MultiGroupSection::ShipsStatic() const {
    return StaticByBase(row_.statics->axisShip, row_.statics->alliedShip, row_.statics->alliedShip);
}

std::string MultiGroupSection::AirbaseStatic(bool bombPoint) const {
    // Where the group's own plane at an airbase is meant, the map's plane in its place (a map whose
    // airbase lacks it names another).
    const TargetStaticIds& planes = GroupTargetStatics(row_.group);
    const auto onMap = [&](int object, Army attacked) {
        const int plane = attacked == Army::Axis ? planes.axisAirbase : planes.alliedAirbase;
        return object == plane ? AirbaseTargetStatic(row_.group, attacked, CurrentMap()) : object;
    };
    const int allied = row_.statics->alliedAirbase;
    return StaticByBase(onMap(row_.statics->axisAirbase, Army::Axis), onMap(allied, Army::Allied),
                        onMap(bombPoint ? row_.base1BombPointAirbase : allied, Army::Allied));
}

void MultiGroupSection::LandingLine() {
    ui::ItemList& store = w_.lstQuickMisFile;
    const SideValues::BaseLines& lines = BaseLines();
    if (lines.carrierLanding) {
        const std::string line = CarrierLine("  LANDING ");
        if (!line.empty()) return store.addItem(line);
    }
    if (IsSeaplane(own_.Plane[index_])) {
        if (SeaplaneWaterMaps.contains(CurrentMap()))
            store.addText(SeaplaneWaterPoint(row_.group, BaseArmy()));
        return;
    }
    if (!lines.landing.empty()) store.addText(lines.landing);
}

}  // namespace sortiva
