// The wheel and the keys over the map: a notch or the key T over a base of a Pacific map changes the
// base's side and brings both sides' take-off and landing in line with the owners; elsewhere the wheel
// scrolls the map. Esc abandons the Multiple-mode routes being entered.
#include <string>

#include "generator/airbases/target_base_choice.h"
#include "generator/map_choice/active_airbases.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/map_scrolling.h"
#include "generator/route_map/point_conversion.h"
#include "generator/route_map/route_map.h"
#include "naval/carrier_groups.h"
#include "naval/naval_setup.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "targets/army_side.h"
#include "ui/picture_box.h"
#include "ui/types.h"

namespace sortiva {
namespace {

constexpr int notch = 120;
constexpr int escKey = 27, upperT = 84, lowerT = 116;

void ChangeSide(std::string& owner) {
    owner = owner == "Axis" ? "Allied" : "Axis";
}

void SwitchBase(std::string& base) {
    if (base == "Base1")
        base = "Base2";
    else if (base == "Base2")
        base = "Base1";
}

// The side's groups without a ship go on its fleet's first ship, and the side takes off and lands there.
void SendToCarrier(Side side) {
    AssignGroupsToFirstShip(SideFleetGroups(side));
    const TakeOffLandingState state = SideTakeOffLanding(side);
    state.Landing = "Carrier";
    state.TakeOff = "Carrier";
}

// The bases of a two-base map that the side holds.
struct HeldBases {
    bool base1 = false, base2 = false;
    int count() const { return int(base1) + int(base2); }
    std::string only() const { return base1 ? "Base1" : "Base2"; }
};

HeldBases BasesHeld(Side side) {
    const std::string_view name = SideName(ArmyOf(side));
    return {mainSV().CurBase1 == name, mainSV().CurBase2 == name};
}

bool FliesFromAirbase(Side side) {
    return HasAirbaseGroup(SideFleetGroups(side));
}

// Union and Individual modes: a side without a base goes to its carrier, a side with one flies from it,
// and wheel state 1 swaps the landing base of a side that holds both.
void LineUpTwoClickModes(Side side, int wheelState) {
    const TakeOffLandingState state = SideTakeOffLanding(side);
    const HeldBases held = BasesHeld(side);
    if (held.count() == 0) {
        state.QuickMisLandPnt = "Carrier";
        state.QuickMisTOffPnt = "Carrier";
    } else if (held.count() == 1) {
        if (state.QuickMisLandPnt == "Carrier") return;
        state.QuickMisLandPnt = "Base";
        state.MultiVarLandingBase = state.MultiVarTOffBase = held.only();
    } else if (wheelState == 1 && state.QuickMisLandPnt != "Carrier") {
        const bool named = state.MultiVarLandingBase == "Base1" || state.MultiVarLandingBase == "Base2";
        SwitchBase(state.MultiVarLandingBase);
        if (named) state.MultiVarTOffBase = state.MultiVarLandingBase;
    }
}

// Multiple Waypoints mode: the same rules with the fleet editor's kinds, each state swapping one base.
void LineUpMultipleMode(fmQuickMis& window, Side side, int wheelState) {
    const TakeOffLandingState state = SideTakeOffLanding(side);
    const HeldBases held = BasesHeld(side);
    const bool airbaseGroup = FliesFromAirbase(side);
    if (held.count() == 0) {
        if (window.navalPoints(side).listCount() > 1) {
            state.MultiLandPnt = "Carrier";
            state.MultiTOffPnt = "Carrier";
        }
    } else if (held.count() == 1) {
        if (state.MultiLandPnt == "Carrier") return;
        state.MultiLandPnt = "Base";
        state.MultiVarLandingBase = state.MultiVarTOffBase = held.only();
    } else if (wheelState == 1) {
        if (state.Landing == "Base" || airbaseGroup) SwitchBase(state.MultiVarLandingBase);
    } else if (wheelState == 2) {
        if (state.TakeOff == "Base" || airbaseGroup) SwitchBase(state.MultiVarTOffBase);
    } else if (wheelState == 3) {
        const std::string& kind = side == Side::Player && PlayerIsAllied() ? state.Landing : state.TakeOff;
        if (!(kind == "Base" || airbaseGroup) || state.MultiVarLandingBase != state.MultiVarTOffBase) return;
        SwitchBase(state.MultiVarLandingBase);
        SwitchBase(state.MultiVarTOffBase);
    }
}

// A wheel state of 1, 2 or 3 selects a home-base swap; anything else is the plain turn.
int WheelStateOf(int shift) {
    return shift >= ui::ShiftKey && shift <= ui::ShiftKey + ui::CtrlKey ? shift : 0;
}

// Whether the wheel and the key T act on the base under the pointer: one of the current map's bases, the
// pointer's place being forgotten when a map is chosen and when the pointer leaves the picture; never
// while a rubber band is drawn.
bool BaseUnderPointerChanges(const ui::PictureBox& map, bool cursorOnBase) {
    return map.drawMode() != ui::DrawMode::Invert && cursorOnBase;
}

}  // namespace

void RouteMap::MapWheel(int wheelDelta, int shift) {
    const int wheelState = WheelStateOf(shift);
    if (BaseUnderPointerChanges(window_.picMap, CursorOnBase)) {
        if (wheelDelta == notch || wheelDelta == -notch) ChangeBaseSide(wheelState);
        return;
    }
    ScrollMap(window_.picMap, CurrentMap(), wheelDelta, wheelState);
}

void RouteMap::MapKeyPress(int keyAscii) {
    fmQuickMis& w = window_;
    if (keyAscii == escKey && w.optMultiple.value()) {
        AddPntMode = false;
        PntDragging = false;
        for (auto [xs, ys] : {std::pair{&w.lstX, &w.lstY}, std::pair{&w.lstXAI, &w.lstYAI},
                              std::pair{&w.lstNavalX, &w.lstNavalY}, std::pair{&w.lstNavalXAI, &w.lstNavalYAI}}) {
            if (xs->listCount() != 1) continue;
            xs->clear();
            ys->clear();
        }
        PlyrRouteOpen = AIRouteOpen = false;
        SortIconDisplay();
        EscPressed = true;
    }
    if ((keyAscii == upperT || keyAscii == lowerT) && BaseUnderPointerChanges(w.picMap, CursorOnBase))
        ChangeBaseSide(0);
}

void RouteMap::ChangeBaseSide(int wheelState) {
    fmQuickMis& w = window_;
    MainSV& main = mainSV();
    QuickMisSV& sv = quickMisSV();
    const bool multiple = w.optMultiple.value();
    const bool carrierStartMap = IsCarrierStartMap(CurrentMap());
    if (carrierStartMap) sv.QuickMisPlyrLandPnt = sv.MultiPlyrLandPnt = sv.QuickMisAILandPnt = "Carrier";

    if (!sv.MultiVariableBaseMap) {
        ChangeSide(main.CurBase1);
        if (multiple && carrierStartMap) {
            // The side that has just lost the base goes to its carrier when its fleet has a route.
            const Side loser = main.CurBase1 == SideName(ArmyOf(Side::Player)) ? Side::AI : Side::Player;
            const ui::TextList& fleetRoute = w.navalX(loser);
            if (fleetRoute.listCount() > 0) SendToCarrier(loser);
        }
        SortIconDisplay();
        SortActiveBases();
        return;
    }

    if (wheelState < 1 || wheelState > 3) {
        if (sv.MVBEditBase == 1) {
            ChangeSide(main.CurBase1);
            sv.AllowResetTOffPlaneType = true;
        } else if (sv.MVBEditBase == 2) {
            ChangeSide(main.CurBase2);
            sv.AllowResetTOffPlaneType = true;
        }
    }
    if (!multiple) {
        for (const Side side : BothSides) LineUpTwoClickModes(side, wheelState);
    } else {
        for (std::string* kind : {&main.PlyrTakeOff, &main.AITakeOff, &main.PlyrLanding, &main.AILanding})
            if (kind->empty()) *kind = "Base";
        for (const Side side : BothSides) LineUpMultipleMode(w, side, wheelState);
        RefreshAttackBases();
        // The side that holds neither base flies from its fleet when the fleet has a route.
        if (main.CurBase1 == main.CurBase2 && (main.CurBase1 == "Axis" || main.CurBase1 == "Allied")) {
            const Side baseless = main.CurBase1 == SideName(ArmyOf(Side::Player)) ? Side::AI : Side::Player;
            if (w.navalPoints(baseless).listCount() > 1) SendToCarrier(baseless);
        }
    }
    SortIconDisplay();
}

void RouteMap::RefreshAttackBases() {
    fmQuickMis& w = window_;
    for (const Side side : BothSides) {
        const int index = side == Side::Player ? PlyrAttackIndex : AIAttackIndex;
        if (index == -1 || w.pictureX(side).listCount() < 2) continue;
        (side == Side::Player ? PlyrAttackX : AIAttackX) = PictureValue(w.pictureX(side), index);
        (side == Side::Player ? PlyrAttackY : AIAttackY) = PictureValue(w.pictureY(side), index);
        CheckBombPntBase(w, side);
    }
}

}  // namespace sortiva
