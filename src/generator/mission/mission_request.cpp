// The checks of a Create Mission request and the warnings of the command.
#include "generator/mission/mission_request.h"

#include <string>

#include "catalogues/plane_lists.h"
#include "generator/flight_groups/flight_group_offsets.h"
#include "generator/dialogs/flyable_pick_list.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/map_choice/map_load_paths.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "generator/map_choice/side_planes.h"
#include "naval/carrier_groups.h"
#include "naval/naval_setup.h"
#include "shell/aircraft_names.h"
#include "shell/aircraft_tests.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "shell/message_boxes.h"
#include "shell/message_texts.h"
#include "targets/attacking_army.h"

namespace sortiva {
namespace {

// The messages stand in English here; in French they are put together from the string table.

// A bomb box is ticked but its side has no attack point.
void WarnBombPointMissing(fmQuickMis& window, Side side) {
    const bool player = side == Side::Player;
    const std::string caption = window.bombBox(side).caption();
    if (IsFrench()) {
        Warn(UIString(player ? 1042 : 1045), UIString(player ? 1037 : 1043) + "\r" +
                                                 UIString(player ? 1038 : 1044) + Quoted(UIString(1039)) +
                                                 "\r" + UIString(1040) + Quoted(caption) + UIString(1041));
        return;
    }
    const std::string team = player ? "player" : "AI";
    Warn(player ? "Player Attack Point Not Set" : "AI Attack Point Not Set",
         "There is no " + team + " team attack point set!\rPlease right click over a " + team +
             " waypoint and select \"Set Attack Point\" or uncheck the " + Quoted(caption) + " check box.");
}

// The attacking side of a vehicle attack has no attack point.
void WarnVehicleAttackPointMissing(Side side) {
    const bool player = side == Side::Player;
    if (IsFrench()) {
        Warn(UIString(player ? 1042 : 1045),
             UIString(player ? 1037 : 1043) + "\r" + UIString(player ? 1038 : 1044) + Quoted(UIString(1039)));
        return;
    }
    const std::string team = player ? "player" : "AI";
    Warn(player ? "Player Attack Point Not Set" : "AI Attack Point Not Set",
         "There is no " + team + " team attack point set!\rPlease right click over a " + team +
             " waypoint and select \"Set Attack Point.\"");
}

// No land base of the side and no fleet to land on.
void WarnLandingMissing(Army army) {
    const bool allied = army == Army::Allied;
    if (IsFrench()) {
        Warn(UIString(allied ? 939 : 940) + ".", UIString(allied ? 895 : 896) + "\r" +
                                                     UIString(allied ? 892 : 894) + "\r" +
                                                     UIString(allied ? 1001 : 897));
        return;
    }
    const std::string team = allied ? "allied" : "axis";
    Warn(allied ? "Allied Landing Point Required." : "Axis Landing Point Required.",
         "There must be a landing position for the " + team +
             " team!\r\rPlease place naval waypoints for the " + team +
             " carrier fleet to define a landing point\ror set one of the land bases to " + team + ".");
}

// The side has no land base on a map where the other side holds the only one.
void WarnCarrierLandingMissing(Army army) {
    const bool allied = army == Army::Allied;
    if (IsFrench()) {
        Warn(UIString(938) + ".", UIString(allied ? 891 : 893) + ".\r" + UIString(allied ? 892 : 894) + ".");
        return;
    }
    const std::string team = allied ? "allied" : "axis";
    Warn("Carrier Landing Point Required.", "There must be a carrier landing position for the " + team +
                                                " team.\rPlease place naval waypoints for the " + team +
                                                " carrier fleet to define a landing point.");
}

void WarnNoPlayerPoints(bool union_) {
    if (IsFrench()) {
        if (union_)
            Warn(UIString(941) + ".", UIString(900) + "\r\r" + UIString(901) + ".");
        else
            Warn(UIString(944), UIString(900) + "\r" + UIString(901) + ".");
        return;
    }
    const std::string text = "There is a player plane quantity but no player points selected on the map!";
    if (union_)
        Warn("No Points Selected", text + "\r\rPlease place player waypoints on the map.");
    else
        Warn("Waypoints Error", text + "\rPlease place player waypoints on the map.");
}

// The player's own group has an aircraft the player cannot fly: in Union Waypoints a warning, in the other
// modes the beep and the notice; then the pick list of flyable aircraft, after which the command ends.
void OfferFlyableAircraft(fmQuickMis& window, bool union_) {
    if (!union_)
        ShowNonFlyableNotice(window);
    else if (IsFrench())
        Warn(UIString(942) + ".", UIString(671));
    else
        Warn("Invalid Plane Selection",
             "The player aircraft selected is non flyable.\rPlease select one from the following list.");
    ShowFlyablePickList(window);
}

// The player's group: the first "Player" option chosen, or 0.
int PlayerGroup(fmQuickMis& window) {
    for (int group = 1; group <= 4; ++group)
        if (window.playerOption(group)->value()) return group;
    return 0;
}

bool PlayerGroupFlyable(fmQuickMis& window) {
    const int group = PlayerGroup(window);
    return group == 0 || IsFlyable(window.planeCombo(Side::Player, group)->text());
}

// Multiple Waypoints: each bombing side and the attacking side of a vehicle attack need their attack
// point; groups need a land base of their side or a fleet to land on.
bool MultipleWaypointsPointsSet(fmQuickMis& window) {
    if (window.chkPlyrBomb.ticked() && window.routeMap->attackPoint(Side::Player).index == -1) {
        WarnBombPointMissing(window, Side::Player);
        return false;
    }
    if (window.chkAIBomb.ticked() && window.routeMap->attackPoint(Side::AI).index == -1) {
        WarnBombPointMissing(window, Side::AI);
        return false;
    }
    if (window.optGroundAttack.value()) {
        const Side attacking = AttackingSide();
        if (window.routeMap->attackPoint(attacking).index == -1) {
            WarnVehicleAttackPointMissing(attacking);
            return false;
        }
    }
    return true;
}

bool MultipleWaypointsLandingsSet(fmQuickMis& window) {
    const bool playerAllied = PlayerIsAllied();
    const int alliedFleetPoints = (playerAllied ? window.lstNavalX : window.lstNavalXAI).listCount();
    const int axisFleetPoints = (playerAllied ? window.lstNavalXAI : window.lstNavalX).listCount();
    const std::string& base1 = mainSV().CurBase1;
    const std::string& base2 = mainSV().CurBase2;
    if (quickMisSV().MultiVariableBaseMap) {
        if (base1 == "Axis" && base2 == "Axis" && AlliedGroupsHavePlanes() && alliedFleetPoints < 2) {
            WarnLandingMissing(Army::Allied);
            return false;
        }
        if (base1 == "Allied" && base2 == "Allied" && AxisGroupsHavePlanes() && axisFleetPoints < 2) {
            WarnLandingMissing(Army::Axis);
            return false;
        }
    } else if (IsCarrierStartMap(CurrentMap())) {
        if (base1 == "Axis" && AlliedGroupsHavePlanes() && alliedFleetPoints < 2) {
            WarnCarrierLandingMissing(Army::Allied);
            return false;
        }
        if (base1 == "Allied" && AxisGroupsHavePlanes() && axisFleetPoints < 2) {
            WarnCarrierLandingMissing(Army::Axis);
            return false;
        }
    }
    return true;
}

// Whether group `group` of `side` takes off from or lands on a ship of its side's fleet. In Union and
// Individual Waypoints every group of a side that lands on its carrier lands on the lead ship, but a
// seaplane, which ends at its water point. In Multiple Waypoints a group goes by its entry beside its fleet:
// a ship there is where it takes off (take-off "Carrier" and the side's take-off box ticked) and where it
// lands (landing "Carrier"); a group on no ship uses its side's land base whatever the side's kinds say.
bool GroupFliesFromShip(fmQuickMis& window, Side side, int group) {
    const TakeOffLandingState state = SideTakeOffLanding(side);
    if (!window.optMultiple.value())
        return state.QuickMisLandPnt == "Carrier" &&
               !IsSeaplane(DisplayToClassName(window.planeCombo(side, group)->text()));
    const std::string ship = GroupShip(SideFleetGroups(side), "G" + std::to_string(group));
    if (ship.empty() || ship == "None") return false;
    return state.Landing == "Carrier" || (state.TakeOff == "Carrier" && window.takeOffBox(side).ticked());
}

// A fleet sails in the mission, its ships among the chiefs, when its route has two points or more.
bool FleetSails(fmQuickMis& window, Side side) {
    return window.navalX(side).listCount() > 1;
}

// A group with planes that flies from a ship of its side's fleet while that fleet does not sail: the
// mission would name a chief it does not hold.
struct GroupOnIdleFleet {
    Side side;
    int group;
};
std::optional<GroupOnIdleFleet> GroupOnIdleFleetOf(fmQuickMis& window) {
    for (Side side : BothSides) {
        if (FleetSails(window, side)) continue;
        for (int group = 1; group <= 4; ++group)
            if (window.planeNumCombo(side, group)->listIndex() > 0 && GroupFliesFromShip(window, side, group))
                return GroupOnIdleFleet{side, group};
    }
    return std::nullopt;
}

// False, after a warning that names the group and its fleet, while a group flies from a ship of a fleet
// that does not sail.
bool ShipsOfGroupsSail(fmQuickMis& window) {
    const std::optional<GroupOnIdleFleet> idle = GroupOnIdleFleetOf(window);
    if (!idle) return true;
    const bool player = idle->side == Side::Player;
    const bool allied = ArmyOf(idle->side) == Army::Allied;
    Warn(UIString(1510), UIString(player ? 1511 : 1512) + " " + std::to_string(idle->group) + " " +
                             UIString(allied ? 1513 : 1514) + ".\r" + UIString(allied ? 1515 : 1516) + ".");
    return false;
}

// Multiple Waypoints: each point of a route flown has its altitudes and speeds. A route whose records do
// not match it (a parameter file edited by hand) is refused rather than written with empty values.
bool MultipleWaypointsRecordsMatch(fmQuickMis& window) {
    for (Side side : BothSides) {
        if (side == Side::AI && window.routeMap->NoAIPlanes()) continue;
        const std::size_t points = std::size_t(window.flyPoints(side).listCount());
        if (window.routeMap->Alts(side).size() == points && window.routeMap->Spds(side).size() == points)
            continue;
        Warn(UIString(1387), UIString(side == Side::Player ? 1388 : 1389) + ".\r" + UIString(1390) + ".");
        return false;
    }
    return true;
}

// A two-click route whose point 2 lies on its start has no direction: the groups that fly beside it would
// have nowhere to go. False, after a warning, for such a route of the player's, or in Individual Waypoints
// of the AI's.
bool RoutesHaveDirection(fmQuickMis& window) {
    for (Side side : BothSides) {
        if (side == Side::AI && !window.optIndividual.value()) continue;
        const ui::TextList& route = window.flyPoints(side);
        if (route.listCount() < 3 || !SameMapPoint(route.list(0), route.list(2))) continue;
        Warn(UIString(1315), UIString(side == Side::Player ? 1316 : 1317) + ".\r" + UIString(1318) + ".");
        return false;
    }
    return true;
}

// Multiple Waypoints: a route that groups 2 or 3 fly beside has a direction on every leg.
bool OffsetRoutesHaveDirection(fmQuickMis& window) {
    const auto fault = OffsetRouteFaultOf(window);
    if (!fault) return true;
    const bool player = fault->side == Side::Player;
    if (fault->point == 0)
        Warn(UIString(1504), UIString(1505) + ".\r" + UIString(1506) + ".");
    else
        Warn(UIString(1500), UIString(player ? 1501 : 1502) + " " + std::to_string(fault->point) + ".\r" +
                                 UIString(1503) + ".");
    return false;
}

}  // namespace

std::optional<OffsetRouteFault> OffsetRouteFaultOf(fmQuickMis& window) {
    for (Side side : BothSides) {
        if (window.planeNumCombo(side, 2)->listIndex() <= 0 && window.planeNumCombo(side, 3)->listIndex() <= 0)
            continue;
        const ui::TextList& route = window.flyPoints(side);
        if (route.listCount() == 1) return OffsetRouteFault{side, 0};
        for (int i = 1; i < route.listCount(); ++i)
            if (SameMapPoint(route.list(i - 1), route.list(i))) return OffsetRouteFault{side, i + 1};
    }
    return std::nullopt;
}

bool QuickMissionRequestAccepted(fmQuickMis& window) {
    if (window.optMultiple.value() &&
        (!MultipleWaypointsPointsSet(window) || !MultipleWaypointsLandingsSet(window)))
        return false;
    if (window.optUnion.value()) {
        if (window.lstX.listCount() != 2) {
            WarnNoPlayerPoints(true);
            return false;
        }
        if (!PlayerGroupFlyable(window)) {
            OfferFlyableAircraft(window, true);
            return false;
        }
        return ShipsOfGroupsSail(window) && RoutesHaveDirection(window);
    }
    if (window.optMultiple.value() && window.cboPlyrPlane1.text() == CompositeAircraft) {
        if (IsFrench())
            Warn(UIString(943) + ".", UIString(902));
        else
            Warn("Unsupported Aircraft Type.",
                 "Sorry, the Mistel is not supported in multiple waypoints mode at this time.");
        return false;
    }
    if (window.lstX.listCount() < 2) {
        WarnNoPlayerPoints(false);
        return false;
    }
    if (!PlayerGroupFlyable(window)) {
        OfferFlyableAircraft(window, false);
        return false;
    }
    if (window.lstXAI.listCount() == 0 && !window.routeMap->NoAIPlanes()) {
        if (IsFrench())
            Warn(UIString(944), UIString(903) + "\r" + UIString(904) + ".");
        else
            Warn("Waypoints Error",
                 "There is a AI plane quantity but no AI points selected on the map!\rPlease place AI "
                 "waypoints or set AI aircraft quantity to zero.");
        return false;
    }
    if (!ShipsOfGroupsSail(window)) return false;
    if (window.optMultiple.value())
        return MultipleWaypointsRecordsMatch(window) && OffsetRoutesHaveDirection(window);
    return RoutesHaveDirection(window);
}

bool MapLoadPathKnown() {
    const std::string map = CurrentMap();
    if (!MapLoadPathLine(map).empty()) return true;
    if (map.empty()) {
        if (IsFrench())
            Warn(UIString(1183), UIString(1184) + ".");
        else
            Warn("No Map Selected", "Please choose a map from the map list.");
    } else if (IsFrench()) {
        Warn(UIString(1180), UIString(1181) + " " + Quoted(map) + ".\r" + UIString(1182) + ".");
    } else {
        Warn("Map Not Supported", "Sortiva does not know the load file of the map " + Quoted(map) +
                                      ".\rPlease choose another map.");
    }
    return false;
}

void WarnNotAssembled(const std::string& reason) {
    if (IsFrench())
        Warn(UIString(1260), UIString(1261) + " :\r" + reason + "\r" + UIString(1196) + ".");
    else
        Warn("Unable To Create Mission",
             "The mission could not be put together:\r" + reason + "\rNothing has been written.");
}

void WarnNotWritten(const std::string& path) {
    app().platform().messageBox(NotWrittenMessage(path));
}

}  // namespace sortiva
