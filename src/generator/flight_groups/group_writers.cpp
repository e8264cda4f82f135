// The writers of groups 1 to 4 of both sides in the Union and Individual Waypoints modes: each appends
// its group's wing and waypoint sections to the Mission Line Store; the player's group 1 also appends the
// group carried by the composite aircraft. One design serves all eight; where they differ, their row of
// the writer table (group_writer_table.h) says how.
#include <cmath>
#include <optional>
#include <string>

#include "catalogues/plane_lists.h"
#include "core/numbers.h"
#include "generator/flight_groups/carried_group.h"
#include "generator/flight_groups/flight_group_landing.h"
#include "generator/flight_groups/flight_group_offsets.h"
#include "generator/flight_groups/flight_group_section.h"
#include "generator/flight_groups/flight_group_writers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/flight_groups/group_writer_table.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/mission/vehicle_target_points.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "skins/fmQuickMisSkins.h"
#include "targets/attacking_army.h"
#include "targets/fmAddOptions.h"
#include "targets/ship_attacks.h"
#include "targets/target_static_ids.h"

namespace sortiva {
namespace {

// The target vehicle columns: group n attacks the Axis column 19 + n or the Allied column 29 + n.
std::string ColumnChief(int group, Army attacked) {
    return std::to_string((attacked == Army::Axis ? 19 : 29) + group) + "_Chief";
}

std::int16_t HeightAboveLead(const SideValues& values, int group) {
    switch (group) {
        case 2:
            return values.Grp2AboveLead;
        case 3:
            return values.Grp3AboveLead;
        case 4:
            return values.Grp4AboveLead;
        default:
            return 0;
    }
}

// Writes the waypoint lines of one group, between its waypoint header and its landing line.
class GroupWaypoints {
public:
    GroupWaypoints(fmQuickMis& window, AssemblyValues& values, const GroupWriterRow& row,
                   std::optional<std::string> compositeTag)
        : w_(window),
          row_(row),
          own_(values.side(row.side)),
          other_(values.side(OtherSide(row.side))),
          playerPnt2_(values.side(Side::Player).Pnt2),
          options_(app().form<fmAddOptions>()),
          compositeTag_(std::move(compositeTag)),
          air_(AirTargetField(own_.GroupTarget[row.group - 1])),
          aboveLead_(HeightAboveLead(own_, row.group)),
          attackExtra_(AttackExtra(values)) {}

    void Union();
    void Individual();

private:
    bool player() const { return row_.side == Side::Player; }
    int AttackExtra(const AssemblyValues& values) const;
    // An altitude text read as whole metres, raised by the group's height above the lead and, in an
    // attack scenario of the Individual mode, by the group's attack height.
    std::string Altitude(const std::string& base, bool attack) const {
        const long metres = std::lround(core::valueOf(base)) + aboveLead_ + (attack ? attackExtra_ : 0);
        return std::to_string(metres);
    }
    void add(std::string_view kind, const std::string& point, const std::string& altitude,
             std::string_view field = {}) {
        AppendWaypointLine(w_.lstQuickMisFile, kind, point, altitude, own_.GroupSpd, field);
    }
    bool excluded() const { return options_.excludeBox(row_.side, row_.group)->ticked(); }
    void OwnSideVehicleAttack(const FormationRoute& r, const std::string& A);
    void OwnSideShippingAttack(const FormationRoute& r, const std::string& A);
    void ExcludedAttack(const FormationRoute& r, const std::string& A);
    void RouteFlight(const FormationRoute& r, const std::string& A);
    void BombPoint2(const std::string& point2, const std::string& altitude);

    fmQuickMis& w_;
    const GroupWriterRow& row_;
    const SideValues& own_;
    const SideValues& other_;
    // The player's point 2, which every group flies to in the Union mode.
    const std::string& playerPnt2_;
    fmAddOptions& options_;
    std::optional<std::string> compositeTag_;
    std::string air_;
    int aboveLead_;
    int attackExtra_;
};

int GroupWaypoints::AttackExtra(const AssemblyValues& values) const {
    switch (row_.attackHeight) {
        case AttackHeight::None:
            return 0;
        case AttackHeight::FiftyBelow:
            return -50;
        case AttackHeight::StepAbove: {
            const bool group4Flies = w_.planeNumCombo(row_.stepGroup4Side, 4)->listIndex() > 0;
            return values.side(Side::Player).Grp4AboveLead == 50 && group4Flies ? 25 : 50;
        }
    }
    return 0;
}

// Both sides fly along the player's route and meet at its midpoint; the attack position decides from
// which end each comes.
void GroupWaypoints::Union() {
    const FormationRoute r = OffsetRoute(w_.lstFlyPnts.list(0), w_.lstFlyPnts.list(1),
                                         playerPnt2_, own_.GroupingDist, row_.unionOffset,
                                         row_.precision);
    const std::string ownAlt = Altitude(own_.GroupAlt, false);
    const std::string otherAlt = Altitude(other_.GroupAlt, false);
    const std::string& attackPos = w_.cboAttackPos.text();
    const bool headToHead = attackPos == UIString(459);
    const bool enemyInFront = !headToHead && attackPos == UIString(457);
    const bool enemyBehind = !headToHead && !enemyInFront && attackPos == UIString(458);

    if (player()) {
        if (headToHead || enemyInFront) {
            const std::string& alt = w_.chkPlyrMeetAltitude.ticked() ? otherAlt : ownAlt;
            add(NormFly, r.start, ownAlt);
            add(NormFly, r.middle, alt, air_);
            add(NormFly, r.point2, alt);
        } else if (enemyBehind) {
            add(NormFly, r.middle, ownAlt, air_);
            add(NormFly, r.point2, ownAlt);
        }
    } else if (headToHead) {
        add(NormFly, r.point2, ownAlt);
        add(NormFly, r.middle, ownAlt, air_);
        add(NormFly, r.start, ownAlt);
    } else if (enemyInFront) {
        add(NormFly, r.middle, ownAlt, air_);
        add(NormFly, r.point2, ownAlt);
    } else if (enemyBehind) {
        add(NormFly, r.start, ownAlt);
        add(NormFly, r.middle, otherAlt, air_);
        add(NormFly, r.point2, ownAlt);
    }
}

// Each side flies its own route; the attack scenario decides what the group does at point 2.
void GroupWaypoints::Individual() {
    const ui::TextList& lead = w_.flyPoints(row_.side);
    const FormationRoute r =
        OffsetRoute(lead.list(0), lead.list(1), own_.Pnt2, own_.GroupingDist, row_.individualOffset,
                    row_.precision);
    const ui::ComboBox& attackAlt = w_.attackAltCombo(row_.side);
    const std::string& A = attackAlt.listIndex() > 0 ? attackAlt.text() : own_.GroupAlt;

    const bool ownSideAttacks = ArmyOf(row_.side) == AttackingArmy();
    if (w_.optGroundAttack.value() && ownSideAttacks)
        OwnSideVehicleAttack(r, A);
    else if (w_.optAntiShip.value() && ownSideAttacks)
        OwnSideShippingAttack(r, A);
    else
        RouteFlight(r, A);
}

// A group kept out of the ground attack flies it along, over the midpoint and point 2.
void GroupWaypoints::ExcludedAttack(const FormationRoute& r, const std::string& A) {
    add(GroundAttack, r.middle, Altitude(A, true), air_);
    add(GroundAttack, r.point2, Altitude(A, true));
}

void GroupWaypoints::OwnSideVehicleAttack(const FormationRoute& r, const std::string& A) {
    add(NormFly, r.start, Altitude(own_.GroupAlt, true));
    if (excluded()) return ExcludedAttack(r, A);
    const std::string attackAlt = Altitude(A, true);
    const Army attacked = AttackedArmy();
    if (!quickMisSV().MultiVariableBaseMap) {
        add(GroundAttack, r.point2, attackAlt, ChiefTargetField(ColumnChief(row_.group, attacked)));
        return;
    }
    // On a map with variable bases the columns at the attacked side's bases are the targets, base 2's
    // of the 20 series and base 1's of the 30 series: the group attacks the one whose reference point
    // lies nearer its point 2, or the other one when that base belongs to the other side. At equal
    // distances it takes base 1's column first.
    const std::string side = attacked == Army::Axis ? "Axis" : "Allied";
    const MainSV& sv = mainSV();
    const int nearer = NearerVehicleTargetPoint(CurrentMap(), core::valueOf(w_.pictureX(row_.side).list(1)),
                                                core::valueOf(w_.pictureY(row_.side).list(1)));
    const std::string base2Column = ColumnChief(row_.group, Army::Axis);
    const std::string base1Column = ColumnChief(row_.group, Army::Allied);
    std::string chief;
    if (nearer == 2)
        chief = sv.CurBase2 == side ? base2Column : sv.CurBase1 == side ? base1Column : "";
    else
        chief = sv.CurBase1 == side ? base1Column : sv.CurBase2 == side ? base2Column : "";
    if (chief.empty())
        add(NormFly, r.point2, attackAlt);
    else
        add(GroundAttack, r.point2, attackAlt, ChiefTargetField(chief));
}

void GroupWaypoints::OwnSideShippingAttack(const FormationRoute& r, const std::string& A) {
    GetShipTargetChiefs();
    add(NormFly, r.start, Altitude(own_.GroupAlt, true));
    if (excluded()) return ExcludedAttack(r, A);
    const ShipAttacks& ships = shipAttacks();
    add(GroundAttack, r.point2, Altitude(A, true),
        ChiefTargetField(player() ? ships.PlyrShipTarget[row_.group] : ships.AIShipTarget[row_.group]));
}

// No attack of the group's own side: the group flies its route, bombing point 2 when it is a bomb-point
// group.
void GroupWaypoints::RouteFlight(const FormationRoute& r, const std::string& A) {
    const bool meet = player() && w_.chkPlyrMeetAltitude.ticked();
    const bool level = w_.attackAltCombo(row_.side).listIndex() <= 0;
    if (!w_.bombBox(row_.side).ticked() || excluded()) {
        const std::string ownAlt = Altitude(own_.GroupAlt, false);
        const std::string otherAlt = Altitude(other_.GroupAlt, false);
        if (compositeTag_)
            add(NormFly, r.start, ownAlt, " " + *compositeTag_);
        else
            add(NormFly, r.start, ownAlt);
        if (meet) {
            add(NormFly, r.middle, otherAlt, air_);
            add(NormFly, r.point2, otherAlt);
        } else if (level) {
            add(NormFly, r.middle, ownAlt, air_);
            add(NormFly, r.point2, ownAlt);
        } else if (row_.plainMidpointAtAttackAltitude) {
            add(NormFly, r.middle, Altitude(A, false), air_);
            add(NormFly, r.point2, Altitude(A, false));
        } else {
            add(NormFly, r.point2, Altitude(A, false), air_);
        }
        return;
    }

    const std::string ownAlt = Altitude(own_.GroupAlt, true);
    const std::string otherAlt = Altitude(other_.GroupAlt, true);
    if (compositeTag_)
        add(NormFly, r.start, ownAlt, " " + *compositeTag_);
    else
        add(NormFly, r.start, ownAlt);
    // A bomb-point group keeps its air target on the way only when it attacks no airbase or ship.
    const bool groundTarget = w_.chkAttackAirBase.ticked() || w_.chkAttackShips.ticked();
    const std::string wayTarget = groundTarget ? "" : air_;
    if (meet) {
        add(NormFly, r.middle, otherAlt, wayTarget);
        if (w_.chkAttackShips.ticked())
            BombPoint2(r.point2, otherAlt);
        else if (options_.chkForceGAttack.ticked())
            add(GroundAttack, r.point2, otherAlt, StaticTargetField(ForcedAttackStatic));
        else
            add(GroundAttack, r.point2, otherAlt);
    } else if (!level) {
        BombPoint2(r.point2, Altitude(A, true));
    } else {
        add(NormFly, r.middle, ownAlt, player() ? "" : wayTarget);
        BombPoint2(r.point2, ownAlt);
    }
}

// The bombing line at point 2: the enemy's anchored ship, else its airbase, else the forced attack, else
// a ground attack without target. On a map with variable bases the side's target base decides the
// object, and a side without one flies over point 2.
void GroupWaypoints::BombPoint2(const std::string& point2, const std::string& altitude) {
    const TargetStaticIds& ids = GroupTargetStatics(row_.group);
    const QuickMisSV& sv = quickMisSV();
    const bool aiAxis = !w_.IsAlliedNation(w_.cboAIArmy.text());
    // The attacked side is the AI's for the player's group and the player's for the AI's group.
    const bool attackedAxis = player() ? aiAxis : !aiAxis;
    const std::string& targetBase = player() ? sv.MultiVarPlyrTargetBase : sv.MultiVarAITargetBase;

    // Base 2 stands for the Axis objects and base 1 for the Allied ones.
    auto staticTarget = [&](int axisObject, int alliedObject) {
        if (!sv.MultiVariableBaseMap)
            add(GroundAttack, point2, altitude, StaticTargetField(attackedAxis ? axisObject : alliedObject));
        else if (targetBase == "Base2")
            add(GroundAttack, point2, altitude, StaticTargetField(axisObject));
        else if (targetBase == "Base1")
            add(GroundAttack, point2, altitude, StaticTargetField(alliedObject));
        else
            add(NormFly, point2, altitude);
    };
    if (w_.chkAttackShips.ticked())
        staticTarget(ids.axisShip, ids.alliedShip);
    else if (w_.chkAttackAirBase.ticked())
        staticTarget(AirbaseTargetStatic(row_.group, Army::Axis, CurrentMap()),
                     AirbaseTargetStatic(row_.group, Army::Allied, CurrentMap()));
    else if (options_.chkForceGAttack.ticked())
        add(GroundAttack, point2, altitude, StaticTargetField(ForcedAttackStatic));
    else
        add(GroundAttack, point2, altitude);
}

// Writes one group; false when the group has no planes and nothing was written.
bool WriteGroup(fmQuickMis& w, AssemblyValues& values, const GroupWriterRow& row,
                std::optional<std::string> compositeTag = std::nullopt) {
    SideValues& own = values.side(row.side);
    const int index = row.group - 1;
    PrepareAirTarget(own.GroupTarget[index]);
    if (w.planeNumCombo(row.side, row.group)->listIndex() <= 0) return false;

    const FlightGroupWing wing{own.GroupID[index], own.PlaneNum[index], own.Skill[index],
                               own.Plane[index],   own.Fuel[index],     own.Weapons[index]};
    ui::ItemList& store = w.lstQuickMisFile;
    AppendWingSection(store, wing, app().form<fmQuickMisSkins>().groupSkinList(row.side, row.group));
    AppendWaypointHeader(store, wing.id);
    GroupWaypoints waypoints(w, values, row, std::move(compositeTag));
    if (w.optUnion.value())
        waypoints.Union();
    else
        waypoints.Individual();
    AppendGroupLanding(w, row.side, row.group, own.Plane[index], values);
    return true;
}

}  // namespace

void SetPlayer1(fmQuickMis& window, AssemblyValues& values) {
    // The player's group 1 names the group its composite aircraft carries at its start; any other
    // aircraft leaves the field empty.
    const std::string compositeTag =
        values.side(Side::Player).Plane[0] == CompositeAircraft ? std::string(CarriedGroupID) : "";
    if (!WriteGroup(window, values, GroupWriterRowOf(Side::Player, 1), compositeTag)) return;
    if (HasCarriedGroup(window, values))
        AppendCarriedGroupSection(window.lstQuickMisFile, values, window.lstFlyPnts.list(0),
                                  values.side(Side::Player).Pnt2);
}

void SetPlayer2(fmQuickMis& window, AssemblyValues& values) {
    WriteGroup(window, values, GroupWriterRowOf(Side::Player, 2));
}

void SetPlayer3(fmQuickMis& window, AssemblyValues& values) {
    WriteGroup(window, values, GroupWriterRowOf(Side::Player, 3));
}

void SetPlayer4(fmQuickMis& window, AssemblyValues& values) {
    WriteGroup(window, values, GroupWriterRowOf(Side::Player, 4));
}

void SetAI1(fmQuickMis& window, AssemblyValues& values) {
    WriteGroup(window, values, GroupWriterRowOf(Side::AI, 1));
}

void SetAI2(fmQuickMis& window, AssemblyValues& values) {
    WriteGroup(window, values, GroupWriterRowOf(Side::AI, 2));
}

void SetAI3(fmQuickMis& window, AssemblyValues& values) {
    WriteGroup(window, values, GroupWriterRowOf(Side::AI, 3));
}

void SetAI4(fmQuickMis& window, AssemblyValues& values) {
    WriteGroup(window, values, GroupWriterRowOf(Side::AI, 4));
}

}  // namespace sortiva
