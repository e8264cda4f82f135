// The writers of player group 1 and AI group 1 in the Union and Individual Waypoints modes: each appends
// its group's wing and waypoint sections to the Mission Line Store; the player's writer also appends the
// group carried by the composite aircraft.
#include <string>
#include <utility>

#include "catalogues/plane_lists.h"
#include "core/numbers.h"
#include "generator/carried_group.h"
#include "generator/flight_group_landing.h"
#include "generator/flight_group_section.h"
#include "generator/flight_group_writers.h"
#include "generator/fmQuickMis.h"
#include "generator/quick_mis_sv.h"
#include "generator/vehicle_target_points.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "skins/fmQuickMisSkins.h"
#include "targets/fmAddOptions.h"
#include "targets/ship_attacks.h"
#include "targets/target_static_ids.h"

namespace sortiva {
namespace {

// One side's group 1 as its writer sees it: the assembly's values of the group and of the side, and the
// window's controls that belong to the side.
struct Group1 {
    Side side;
    bool player() const { return side == Side::Player; }
    FlightGroupWing wing;
    std::string& target;
    const std::string& ownAlt;
    const std::string& otherAlt;
    const std::string& speed;
    // Point 2 of the group's own route, and the player's point 2, which both groups fly to in the Union
    // mode.
    const std::string& pnt2;
    const std::string& playerPnt2;
    ui::ComboBox& planeNum;
    ui::ComboBox& attackAlt;
    ui::CheckBox& bombPoint;
    ui::TextList& route;
    ui::TextList& pictureX;
    ui::TextList& pictureY;
};

Group1 SideGroup1(fmQuickMis& w, AssemblyValues& v, Side side) {
    SideValues& own = v.side(side);
    return {side,
            {own.GroupID[0], own.PlaneNum[0], own.Skill[0], own.Plane[0], own.Fuel[0], own.Weapons[0]},
            own.GroupTarget[0],
            own.GroupAlt,
            v.side(OtherSide(side)).GroupAlt,
            own.GroupSpd,
            own.Pnt2,
            v.side(Side::Player).Pnt2,
            *w.planeNumCombo(side, 1),
            w.attackAltCombo(side),
            w.bombBox(side),
            w.flyPoints(side),
            w.pictureX(side),
            w.pictureY(side)};
}

// Writes the waypoint lines of one group 1, between its waypoint header and its landing line.
class Group1Waypoints {
public:
    Group1Waypoints(fmQuickMis& window, const Group1& group, std::string compositeTag)
        : w_(window),
          g_(group),
          options_(app().form<fmAddOptions>()),
          compositeTag_(std::move(compositeTag)),
          air_(AirTargetField(group.target)) {}

    void Union();
    void Individual();

private:
    void add(std::string_view kind, const std::string& point, const std::string& altitude,
             std::string_view field = {}) {
        w_.lstQuickMisFile.addItem(WaypointLine(kind, point, altitude, g_.speed, field));
    }
    bool excluded() const { return options_.excludeBox(g_.side, 1)->ticked(); }
    void OwnSideVehicleAttack(const std::string& S, const std::string& M, const std::string& A);
    void OwnSideShippingAttack(const std::string& S, const std::string& M, const std::string& A);
    void RouteFlight(const std::string& S, const std::string& M, const std::string& A);
    void BombPoint2(const std::string& altitude);

    fmQuickMis& w_;
    const Group1& g_;
    fmAddOptions& options_;
    std::string compositeTag_;
    std::string air_;
};

void Group1Waypoints::Union() {
    const std::string S = w_.lstFlyPnts.list(0);
    const std::string M = w_.lstFlyPnts.list(1);
    const std::string& P2 = g_.playerPnt2;
    const std::string attackPos = w_.cboAttackPos.text();
    const bool headToHead = attackPos == UIString(459);
    const bool enemyInFront = !headToHead && attackPos == UIString(457);
    const bool enemyBehind = !headToHead && !enemyInFront && attackPos == UIString(458);

    if (g_.player()) {
        if (headToHead || enemyInFront) {
            const std::string& alt = w_.chkPlyrMeetAltitude.ticked() ? g_.otherAlt : g_.ownAlt;
            add(NormFly, S, g_.ownAlt);
            add(NormFly, M, alt, air_);
            add(NormFly, P2, alt);
        } else if (enemyBehind) {
            add(NormFly, M, g_.ownAlt, air_);
            add(NormFly, P2, g_.ownAlt);
        }
    } else if (headToHead) {
        add(NormFly, P2, g_.ownAlt);
        add(NormFly, M, g_.ownAlt, air_);
        add(NormFly, S, g_.ownAlt);
    } else if (enemyInFront) {
        add(NormFly, M, g_.ownAlt, air_);
        add(NormFly, P2, g_.ownAlt);
    } else if (enemyBehind) {
        add(NormFly, S, g_.ownAlt);
        add(NormFly, M, g_.otherAlt, air_);
        add(NormFly, P2, g_.ownAlt);
    }
}

void Group1Waypoints::Individual() {
    const std::string S = g_.route.list(0);
    const std::string M = g_.route.list(1);
    const std::string A = g_.attackAlt.listIndex() > 0 ? g_.attackAlt.text() : g_.ownAlt;

    // The attacking-army shape shows the writer's side: red for the Allied side, blue for the Axis side.
    const bool sideAllied = g_.player() == PlayerIsAllied();
    const bool ownSideAttacks = w_.shpTeam.fillColor() == (sideAllied ? ui::colours::red : ui::colours::blue);
    if (w_.optGroundAttack.value() && ownSideAttacks)
        OwnSideVehicleAttack(S, M, A);
    else if (w_.optAntiShip.value() && ownSideAttacks)
        OwnSideShippingAttack(S, M, A);
    else
        RouteFlight(S, M, A);
}

void Group1Waypoints::OwnSideVehicleAttack(const std::string& S, const std::string& M, const std::string& A) {
    add(NormFly, S, g_.ownAlt);
    if (excluded()) {
        add(GroundAttack, M, A, air_);
        add(GroundAttack, g_.pnt2, A);
        return;
    }
    const bool red = w_.shpTeam.fillColor() == ui::colours::red;
    if (!quickMisSV().MultiVariableBaseMap) {
        add(GroundAttack, g_.pnt2, A, ChiefTargetField(red ? "20_Chief" : "30_Chief"));
        return;
    }
    // On a map with variable bases the columns at the attacked side's bases are the targets: base 2's
    // column is chief 20, base 1's chief 30; the group attacks the one whose reference point lies nearer
    // its point 2, or the other one when that base belongs to the other side. At equal distances it
    // takes base 1's column first.
    const std::string attacked = red ? "Axis" : "Allied";
    const MainSV& sv = mainSV();
    const int nearer = NearerVehicleTargetPoint(CurrentMap(), core::valueOf(g_.pictureX.list(1)),
                                                core::valueOf(g_.pictureY.list(1)));
    std::string chief;
    if (nearer == 2)
        chief = sv.CurBase2 == attacked ? "20_Chief" : sv.CurBase1 == attacked ? "30_Chief" : "";
    else
        chief = sv.CurBase1 == attacked ? "30_Chief" : sv.CurBase2 == attacked ? "20_Chief" : "";
    if (chief.empty())
        add(NormFly, g_.pnt2, A);
    else
        add(GroundAttack, g_.pnt2, A, ChiefTargetField(chief));
}

void Group1Waypoints::OwnSideShippingAttack(const std::string& S, const std::string& M,
                                            const std::string& A) {
    GetShipTargetChiefs();
    add(NormFly, S, g_.ownAlt);
    if (excluded()) {
        add(GroundAttack, M, A, air_);
        add(GroundAttack, g_.pnt2, A);
        return;
    }
    const ShipAttacks& ships = shipAttacks();
    add(GroundAttack, g_.pnt2, A,
        ChiefTargetField(g_.player() ? ships.PlyrShipTarget[1] : ships.AIShipTarget[1]));
}

// No attack of the group's own side: the group flies its route, bombing point 2 when it is a bomb-point
// group.
void Group1Waypoints::RouteFlight(const std::string& S, const std::string& M, const std::string& A) {
    if (g_.player())
        add(NormFly, S, g_.ownAlt, " " + compositeTag_);
    else
        add(NormFly, S, g_.ownAlt);

    const bool meet = g_.player() && w_.chkPlyrMeetAltitude.ticked();
    const bool level = g_.attackAlt.listIndex() <= 0;
    if (!g_.bombPoint.ticked() || excluded()) {
        if (meet) {
            add(NormFly, M, g_.otherAlt, air_);
            add(NormFly, g_.pnt2, g_.otherAlt);
        } else if (!level) {
            add(NormFly, g_.pnt2, A, air_);
        } else {
            add(NormFly, M, g_.ownAlt, air_);
            add(NormFly, g_.pnt2, g_.ownAlt);
        }
        return;
    }

    // A bomb-point group keeps its air target on the way only when it attacks no airbase or ship.
    const bool groundTarget = w_.chkAttackAirBase.ticked() || w_.chkAttackShips.ticked();
    const std::string wayTarget = groundTarget ? "" : air_;
    if (meet) {
        add(NormFly, M, g_.otherAlt, wayTarget);
        if (w_.chkAttackShips.ticked())
            BombPoint2(g_.otherAlt);
        else if (options_.chkForceGAttack.ticked())
            add(GroundAttack, g_.pnt2, g_.otherAlt, StaticTargetField(ForcedAttackStatic));
        else
            add(GroundAttack, g_.pnt2, g_.otherAlt);
    } else if (!level) {
        BombPoint2(A);
    } else {
        add(NormFly, M, g_.ownAlt, g_.player() ? "" : wayTarget);
        BombPoint2(g_.ownAlt);
    }
}

// The bombing line at point 2: the enemy's anchored ship, else its airbase, else the forced attack, else
// a ground attack without target. On a map with variable bases the side's target base decides the
// object, and a side without one flies over point 2.
void Group1Waypoints::BombPoint2(const std::string& altitude) {
    const TargetStaticIds& ids = Group1TargetStatics;
    const QuickMisSV& sv = quickMisSV();
    const bool aiAxis = !w_.IsAlliedNation(w_.cboAIArmy.text());
    // The attacked side is the AI's for the player's group and the player's for the AI's group.
    const bool attackedAxis = g_.player() ? aiAxis : !aiAxis;
    const std::string& targetBase = g_.player() ? sv.MultiVarPlyrTargetBase : sv.MultiVarAITargetBase;

    // Base 2 stands for the Axis objects and base 1 for the Allied ones.
    auto staticTarget = [&](int axisObject, int alliedObject) {
        if (!sv.MultiVariableBaseMap)
            add(GroundAttack, g_.pnt2, altitude, StaticTargetField(attackedAxis ? axisObject : alliedObject));
        else if (targetBase == "Base2")
            add(GroundAttack, g_.pnt2, altitude, StaticTargetField(axisObject));
        else if (targetBase == "Base1")
            add(GroundAttack, g_.pnt2, altitude, StaticTargetField(alliedObject));
        else
            add(NormFly, g_.pnt2, altitude);
    };
    if (w_.chkAttackShips.ticked())
        staticTarget(ids.axisShip, ids.alliedShip);
    else if (w_.chkAttackAirBase.ticked())
        staticTarget(AirbaseTargetStatic(1, Army::Axis, CurrentMap()),
                     AirbaseTargetStatic(1, Army::Allied, CurrentMap()));
    else if (options_.chkForceGAttack.ticked())
        add(GroundAttack, g_.pnt2, altitude, StaticTargetField(ForcedAttackStatic));
    else
        add(GroundAttack, g_.pnt2, altitude);
}

// Writes group 1 of one side; false when the group has no planes and nothing was written.
bool WriteGroup1(fmQuickMis& w, const AssemblyValues& values, const Group1& group,
                 const std::string& compositeTag) {
    PrepareAirTarget(group.target);
    if (group.planeNum.listIndex() <= 0) return false;

    ui::TextList& store = w.lstQuickMisFile;
    AppendWingSection(store, group.wing, app().form<fmQuickMisSkins>().groupSkinList(group.side, 1));
    AppendWaypointHeader(store, group.wing.id);
    Group1Waypoints waypoints(w, group, compositeTag);
    if (w.optUnion.value())
        waypoints.Union();
    else
        waypoints.Individual();
    AppendGroupLanding(w, group.side, 1, group.wing.classCode, values);
    return true;
}

}  // namespace

void SetPlayer1(fmQuickMis& window, AssemblyValues& values) {
    const Group1 group = SideGroup1(window, values, Side::Player);
    const std::string compositeTag =
        values.side(Side::Player).Plane[0] == CompositeAircraft ? std::string(CarriedGroupID) : "";
    if (!WriteGroup1(window, values, group, compositeTag)) return;
    if (HasCarriedGroup(window, values))
        AppendCarriedGroupSection(window.lstQuickMisFile, values, window.lstFlyPnts.list(0));
}

void SetAI1(fmQuickMis& window, AssemblyValues& values) {
    WriteGroup1(window, values, SideGroup1(window, values, Side::AI), "");
}

}  // namespace sortiva
