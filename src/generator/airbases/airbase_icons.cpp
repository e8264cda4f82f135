// The airbases on the route map: each base's icon in its owner's colour, the take-off and landing marks of
// the groups that use it, and on the two-base maps the choice of the base each side's bombers attack.
#include "generator/airbases/airbase_icons.h"

#include <optional>
#include <string>

#include "generator/airbases/target_base_choice.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/overlay_layers.h"
#include "naval/carrier_groups.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/window_pictures.h"

namespace sortiva {
namespace {

constexpr int markSize = 450;

// The icon corner of the two-base map's base with this name; none for any other name.
std::optional<IconCorner> NamedBase(const std::string& name) {
    const AirbaseIconsSV& sv = airbaseIconsSV();
    if (name == "Base1") return sv.base1;
    if (name == "Base2") return sv.base2;
    return std::nullopt;
}

void PaintTakeOffMark(fmQuickMis& w, std::optional<IconCorner> base) {
    if (base) w.picMap.paintPicture(w.picTakeOff, base->x - 370, base->y, markSize, markSize);
}

void PaintLandingMark(fmQuickMis& w, std::optional<IconCorner> base) {
    if (base) w.picMap.paintPicture(w.picLand, base->x + 500, base->y + 120, markSize, markSize);
}

void PaintBaseIcon(fmQuickMis& w, IconCorner corner, bool axis) {
    w.picMap.paintPicture(axis ? w.picBluePlane : w.picRedPlane, corner.x, corner.y, BaseIconSize,
                          BaseIconSize);
}

// A base of a two-base map: its icon, then its owner's marks once for each group that lands there and once
// more when a group with take-off ticked starts there.
void DrawVariableBase(fmQuickMis& w, IconCorner& slot, IconCorner corner, const std::string& owner,
                      const std::string& name) {
    const QuickMisSV& sv = quickMisSV();
    slot = corner;
    PaintBaseIcon(w, corner, owner == "Axis");
    if (owner != "Axis" && owner != "Allied") return;
    const Army army = owner == "Axis" ? Army::Axis : Army::Allied;
    if (sv.MultiVarAILandingBase == name || sv.MultiVarPlyrLandingBase == name)
        DrawTakeOffLandMarks(w, slot, army);
    if ((sv.MultiVarAITOffBase == name && w.chkAITakeOff.ticked()) ||
        (sv.MultiVarPlyrTOffBase == name && w.chkPlyrTakeOff.ticked()))
        DrawTakeOffLandMarks(w, slot, army);
}

// The bombers of a side in the Individual Waypoints mode that attack an airbase or ships choose their
// target base from their route's second point.
void ChooseTargetBaseFromRoute(fmQuickMis& w, Side side, const BaseCorners& corners) {
    const ui::TextList& route = side == Side::Player ? w.lstX : w.lstXAI;
    if (route.listCount() >= 2 && w.optIndividual.value() && w.bombBox(side).ticked() &&
        (w.chkAttackShips.ticked() || w.chkAttackAirBase.ticked()) && quickMisSV().MultiVariableBaseMap)
        GetTargetBase(w, side, corners);
}

}  // namespace

AirbaseIconsSV& airbaseIconsSV() {
    return app().state<AirbaseIconsSV>();
}

void DrawTakeOffLandMarks(fmQuickMis& w, IconCorner corner, Army army) {
    MainSV& main = mainSV();
    for (std::string* place : {&main.PlyrTakeOff, &main.AITakeOff, &main.PlyrLanding, &main.AILanding})
        if (place->empty()) *place = "Base";
    const Side owner = ArmyOf(Side::Player) == army ? Side::Player : Side::AI;
    const TakeOffLandingState places = SideTakeOffLanding(owner);
    const bool atAirbase = HasAirbaseGroup(SideFleetGroups(owner));
    const bool multiple = w.optMultiple.value();
    const bool twoBases = quickMisSV().MultiVariableBaseMap;

    if (multiple && w.takeOffBox(owner).ticked()) {
        if (!twoBases) {
            if (places.TakeOff == "Base" || atAirbase) PaintTakeOffMark(w, corner);
        } else if (places.MultiTOffPnt != "Carrier") {
            PaintTakeOffMark(w, NamedBase(places.MultiVarTOffBase));
        }
    }
    if (multiple && !twoBases) {
        if (places.Landing == "Base" || atAirbase) PaintLandingMark(w, corner);
    } else if (multiple) {
        if (places.MultiLandPnt != "Carrier") PaintLandingMark(w, NamedBase(places.MultiVarLandingBase));
    } else if (places.QuickMisLandPnt != "Carrier") {
        PaintLandingMark(w, twoBases ? NamedBase(places.MultiVarLandingBase) : std::optional(corner));
    }
}

void DrawAirbaseIcons(fmQuickMis& w) {
    const AirbaseIconRow* row = AirbaseIconsFor(CurrentMap());
    if (!row) return;
    const MainSV& main = mainSV();
    switch (row->kind) {
        case AirbaseMapKind::FixedPair:
            PaintBaseIcon(w, row->first, false);
            DrawTakeOffLandMarks(w, row->first, Army::Allied);
            PaintBaseIcon(w, row->second, true);
            DrawTakeOffLandMarks(w, row->second, Army::Axis);
            break;
        case AirbaseMapKind::OneBase: {
            const Army owner = main.CurBase1 == "Axis" ? Army::Axis : Army::Allied;
            PaintBaseIcon(w, row->first, owner == Army::Axis);
            DrawTakeOffLandMarks(w, row->first, owner);
            break;
        }
        case AirbaseMapKind::TwoBases: {
            AirbaseIconsSV& sv = airbaseIconsSV();
            DrawVariableBase(w, sv.base1, row->first, main.CurBase1, "Base1");
            DrawVariableBase(w, sv.base2, row->second, main.CurBase2, "Base2");
            const BaseCorners corners{float(sv.base1.x), float(sv.base1.y), float(sv.base2.x), float(sv.base2.y)};
            for (Side side : BothSides)
                ChooseTargetBaseFromRoute(w, side, corners);
            break;
        }
    }
}

void LoadRouteMapIcons(fmQuickMis& w) {
    w.picRedPlane = DesignPicture(RedPlaneFile);
    w.picBluePlane = DesignPicture(BluePlaneFile);
    w.picTakeOff = DesignPicture(TakeOffMarkFile);
    w.picLand = DesignPicture(LandingMarkFile);
}

}  // namespace sortiva
