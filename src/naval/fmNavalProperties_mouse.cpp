// The fleet editor's press and release on the water picture: a new ship placed, a group icon or a ship
// taken and dropped, the pop-ups of a right click.
#include <algorithm>

#include "core/numbers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/route_map.h"
#include "naval/fleet_classes.h"
#include "naval/fleet_hit_tests.h"
#include "naval/fleet_ships.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/shared_routines.h"
#include "ui/platform.h"

namespace sortiva {
namespace {

constexpr int LeftButton = 1, RightButton = 2;

std::string RoundedText(float value) {
    return core::singleCoordinateText(value);
}

}  // namespace

void fmNavalProperties::picWater_MouseDown(int button, float x, float y) {
    FleetEditingState& s = editing;
    s.PickIndex = -1;
    // Only the left and the right button edit: any other takes nothing, so its release drops nothing.
    if (button != LeftButton && button != RightButton) return;
    if (button == RightButton) {
        // The type that waited for its place is dropped, and with it the ship that followed the pointer:
        // no ship shows that the fleet does not hold.
        if (s.NewShipArmed && s.ShipMenuPicked) ClearShipPreview();
        s.ShipMenuPicked = false;
    }
    if (button == LeftButton && PlaceChosenShip(x, y)) return;

    const bool playerView = PlayerFleetShown();
    ui::TextList& fleet = ShownFleet();
    ui::TextList& aiIcons = playerView ? lstAIPlanes : lstAIPlanesAINavy;
    ui::TextList& playerIcons = playerView ? lstPlyrPlanes : lstPlyrPlanesAINavy;
    for (ui::TextList* icons : {&aiIcons, &playerIcons}) {
        const bool ai = icons == &aiIcons;
        // The other side's icons of the view: their ship is their target.
        const bool attacking = icons == &ShownOtherGroups();
        for (int i = 0; i < icons->listCount(); ++i) {
            const std::string entry = icons->list(i);
            s.PickXpos = EntryNumber(entry, 1);
            s.PickYpos = EntryNumber(entry, 2);
            s.PickGrpShip = GetField(entry, " ", 3);
            (ai ? s.PickAIGrpName : s.PickPlyrGrpName) = GetField(entry, " ", 4);
            s.PickOffsetX = s.PickXpos - x;
            s.PickOffsetY = s.PickYpos - y;
            if (!HitsGroupIcon(s.PickXpos, s.PickYpos, x, y)) continue;
            s.PickIndex = std::int16_t(i);
            if (button == RightButton) {
                if (s.PickGrpShip == "None") {
                    s.NoShipMenu = true;
                } else {
                    (ai ? s.AIGrpMenu : s.PlyrGrpMenu) = true;
                    if (attacking) (ai ? s.AIGrpAttacking : s.PlyrGrpAttacking) = true;
                }
                return;
            }
            icons->removeItem(i);
            const int ship = int(core::valueOf(s.PickGrpShip));
            s.GrpShipIsCarrier = ship >= 0 && ship < fleet.listCount() &&
                                 IsCarrierClass(GetField(fleet.list(ship), " ", 1));
            (ai ? s.AIGrpDragging : s.PlyrGrpDragging) = true;
            s.GrpDragStart = true;
            (ai ? s.AIGrpOverShip : s.PlyrGrpOverShip) = false;
            return;
        }
    }

    s.ShipPicked = false;
    s.ShipSelected = false;
    for (int i = 0; i < fleet.listCount(); ++i) {
        const std::string entry = fleet.list(i);
        if (i == 0) {
            if (button == RightButton && HitsLeadShipArea(x, y)) {
                s.PickXpos = EntryNumber(entry, 2);
                s.PickYpos = EntryNumber(entry, 3);
                s.ShipSelected = true;
                s.ShipMenuPicked = false;
                s.PickIndex = 0;
                return;
            }
            continue;
        }
        s.PickXpos = EntryNumber(entry, 2);
        s.PickYpos = EntryNumber(entry, 3);
        s.PickOffsetX = s.PickXpos - x;
        s.PickOffsetY = s.PickYpos - y;
        s.PickShipClass = GetField(entry, " ", 1);
        s.ShownArmy = ShownFleetArmy() == Army::Allied ? "Allied" : "Axis";
        const bool carrier = IsCarrierClass(s.PickShipClass);
        if (!HitsShip(carrier, s.PickXpos, s.PickYpos, x, y)) continue;
        s.PickShipKind = carrier ? "Carrier" : "Ship";
        s.PickIndex = std::int16_t(i);
        if (button == LeftButton) {
            s.ShipDragging = true;
            // Left out of the picture while it is dragged; its stored place is kept as it stands.
            fleet.setList(i, s.PickShipClass + " " + GetField(entry, " ", 2) + " " + GetField(entry, " ", 3) + " 0");
        } else {
            s.ShipSelected = true;
            s.NewShipArmed = false;
            s.ShipMenuPicked = false;
        }
        s.ShipPicked = true;
        return;
    }
    if (button == RightButton) s.NewShipArmed = true;
}

void fmNavalProperties::picWater_MouseUp(int button, float x, float y) {
    if (button == RightButton) {
        RightRelease();
        return;
    }
    if (button != LeftButton) return;
    // A drop outside the picture lands on its edge, where it can be picked again.
    x = KeptInside(x, float(picWater.scaleWidth()));
    y = KeptInside(y, float(picWater.scaleHeight()));
    const FleetEditingState& s = editing;
    if (s.AIGrpDragging)
        DropGroup(true, x, y);
    else if (s.PlyrGrpDragging)
        DropGroup(false, x, y);
    else if (s.ShipPicked && !s.ShipSelected)
        DropShip(x, y);
    else
        RefillFleetClasses(lstAlliedNavalProp, lstAxisNavalProp);
}

void fmNavalProperties::DropGroup(bool aiGroup, float x, float y) {
    FleetEditingState& s = editing;
    const bool playerView = PlayerFleetShown();
    ui::TextList& icons = aiGroup ? (playerView ? lstAIPlanes : lstAIPlanesAINavy)
                                  : (playerView ? lstPlyrPlanes : lstPlyrPlanesAINavy);
    if (aiGroup ? s.AIGrpOverShip : s.PlyrGrpOverShip)
        s.PickGrpShip = std::to_string(aiGroup ? s.AIGrpSnapShip : s.PlyrGrpSnapShip);
    const std::string& name = aiGroup ? s.PickAIGrpName : s.PickPlyrGrpName;
    icons.addItem(RoundedText(s.PickOffsetX + x) + " " + RoundedText(s.PickOffsetY + y) + " " + s.PickGrpShip +
                      " " + name,
                  std::min<int>(s.PickIndex, icons.listCount()));
    ResetPubVars(s);
    DrawShipIcons(s.ShipMenuArmy);
    if (IsTeamAssocWithoutCarrier()) {
        if (app().form<fmQuickMis>().takeOffBox(aiGroup ? Side::AI : Side::Player).ticked())
            optCarrierTakeOff.setValue(true);
        optCarrierLand.setValue(true);
    }
    imgApply_Click();
    app().form<fmQuickMis>().routeMap->SortIconDisplay();
}

void fmNavalProperties::DropShip(float x, float y) {
    FleetEditingState& s = editing;
    ui::TextList& fleet = ShownFleet();
    if (s.PickIndex >= 1 && s.PickIndex < fleet.listCount()) {
        fleet.removeItem(s.PickIndex);
        fleet.addItem(NavalShipEntry(s.PickShipClass, s.PickOffsetX + x, s.PickOffsetY + y), s.PickIndex);
    }
    s.ShipSelected = false;
    s.NewShipArmed = false;
    ResetPubVars(s);
    DrawShipIcons(s.ShipMenuArmy);
    s.ShipMenuPicked = false;
    imgApply_Click();
}

void fmNavalProperties::RightRelease() {
    FleetEditingState& s = editing;
    const bool redFleet = ShownFleetArmy() == Army::Allied;
    // Whether the fleet shown is the player's side's (or the AI's) while the one land base is the other
    // side's: that side's groups have nowhere else to go. On a map whose bases never change sides every
    // side has its home base.
    const auto strandedFleet = [&](Side side) {
        return ShownFleetArmy() == ArmyOf(side) && EnemyHoldsBase1(ArmyOf(side));
    };
    if (s.PlyrGrpMenu || s.AIGrpMenu) {
        const Side side = s.PlyrGrpMenu ? Side::Player : Side::AI;
        const bool attacking = side == Side::Player ? s.PlyrGrpAttacking : s.AIGrpAttacking;
        if ((optAirbaseLand.enabled() || attacking) && !strandedFleet(side))
            app().platform().popupMenu(*this, mnuRemPlaneAssign, std::nullopt);
        ResetPubVars(s);
        if (!IsTeamCarrierAssoc()) {
            optAirbaseLand.setValue(true);
            optAirbaseTakeOff.setValue(true);
        }
        imgApply_Click();
        return;
    }
    if (!s.NoShipMenu && (ShownFleet().listCount() < 10 || s.ShipSelected)) {
        (redFleet ? menDelete : mnuDelete).setEnabled(s.ShipPicked);
        app().platform().popupMenu(*this, redFleet ? mnuAlliedShip : mnuAxisShip, std::nullopt);
    }
    ResetPubVars(s);
    imgApply_Click();
}

}  // namespace sortiva
