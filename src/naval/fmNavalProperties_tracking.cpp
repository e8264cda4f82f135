// The fleet editor's pointer tracking: a new ship follows the pointer until it is placed, and a dragged
// ship or group icon follows it with its links. The moving object is transient drawing over the fleet
// picture, which is drawn once per drag.
#include "core/numbers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "naval/carrier_groups.h"
#include "naval/fleet_hit_tests.h"
#include "naval/fmNavalProperties.h"
#include "naval/ship_catalogue.h"
#include "shell/app.h"
#include "shell/shared_routines.h"
#include "targets/ship_icons.h"

namespace sortiva {
namespace {

// A drag follows only a move whose button value is exactly this; any other value, such as no
// button pressed, leaves the picture alone.
constexpr int LeftButtonAlone = 1;

}  // namespace

// A new ship that is waiting to be placed is previewed whatever the buttons are. Otherwise a
// left-button drag tracks an AI group first, then a player group, then a picked ship. The
// picture's fill and line width are saved and put back because the trackers change the width.
void fmNavalProperties::picWater_MouseMove(int button, float x, float y) {
    const FleetEditingState& s = editing;
    if (s.ShipSelected) return;
    // These are the two flags PlaceChosenShip needs, so the preview shows exactly while a click
    // would place a ship.
    if (s.NewShipArmed && s.ShipMenuPicked) {
        PreviewNewShip(x, y);
        return;
    }
    if (button != LeftButtonAlone) return;
    const int width = picWater.drawWidth();
    const bool fillSolid = picWater.fillSolid();
    const ui::Colour fill = picWater.fillColor();
    if (s.AIGrpDragging)
        TrackGroup(true, x, y);
    else if (s.PlyrGrpDragging)
        TrackGroup(false, x, y);
    else if (s.ShipPicked)
        TrackShip(x, y);
    else
        return;
    // These are restored only after a tracker ran; the early return above skips them because
    // nothing was changed.
    picWater.setFillSolid(fillSolid);
    picWater.setFillColor(fill);
    picWater.setDrawWidth(width);
}

// Autoredraw is off while cls runs, so cls wipes only the transient drawing and the kept fleet
// picture stays under the preview. A carrier is drawn at the pointer; any other ship is shifted
// 550 left and 100 up, the same offsets TrackShip uses.
void fmNavalProperties::PreviewNewShip(float x, float y) {
    const FleetEditingState& s = editing;
    picWater.setAutoRedraw(false);
    picWater.cls();
    // The class is looked up from the caption in the shown fleet's army. A caption in the other
    // language gives an empty code, and the plain ship icon is drawn.
    const std::string code = ShipClassOf(ShownFleetArmy(), s.ShipMenuChoice);
    if (IsCarrierClass(code))
        DrawCarrierIcon(picWater, x, y, s.ShipMenuArmy, "None");
    else
        DrawShipIcon(picWater, x - 550, y - 100, s.ShipMenuArmy, "None");
    if (chkShipLabels.value() == 1) PrintCentred(s.ShipMenuChoice, x, y + 150);
    picWater.setAutoRedraw(true);
}

// Wipes only the transient drawing, which leaves the kept fleet picture.
void fmNavalProperties::ClearShipPreview() {
    picWater.setAutoRedraw(false);
    picWater.cls();
    picWater.setAutoRedraw(true);
}

// A group that passes over a ship snaps its link to that ship and records the ship as its snap
// target. This function never clears overShip, so the link stays on the last ship touched. Without
// a snap, the link goes back to the group's original ship, and for an own group only when that
// ship is a carrier.
void fmNavalProperties::TrackGroup(bool aiGroup, float x, float y) {
    FleetEditingState& s = editing;
    const Army army = ShownFleetArmy();
    s.ShownArmy = army == Army::Allied ? "Allied" : "Axis";
    if (s.GrpDragStart) {
        // The fleet without the taken icon becomes the kept picture, once per drag.
        DrawShipIcons(s.ShownArmy);
        s.GrpDragStart = false;
    }
    picWater.setAutoRedraw(false);
    picWater.cls();
    // The pick offset keeps the grab point under the pointer. The centre lies half an icon in from
    // the top-left corner, and the ship test uses that centre.
    const float left = x + s.PickOffsetX, top = y + s.PickOffsetY;
    const float cx = left + GroupIconSize / 2, cy = top + GroupIconSize / 2;
    // Own means the group belongs to the fleet shown: an AI group on the AI view, or a player
    // group on the player view.
    const bool own = aiGroup != PlayerFleetShown();
    const ui::TextList& fleet = ShownFleet();
    bool& overShip = aiGroup ? s.AIGrpOverShip : s.PlyrGrpOverShip;
    if (const std::optional<int> ship = ShipUnderIcon(ShipPlaces(fleet.items()), own, cx, cy)) {
        const std::string& entry = fleet.list(*ship);
        s.GrpSnapPosX = EntryNumber(entry, 2);
        s.GrpSnapPosY = EntryNumber(entry, 3);
        overShip = true;
        (aiGroup ? s.AIGrpSnapShip : s.PlyrGrpSnapShip) = std::int16_t(*ship);
        s.GrpShipIsCarrier = IsCarrierClass(GetField(entry, " ", 1));
    }
    const ui::Colour link = own ? ownLinkColour : AttackLinkColour(army);
    const int width = picWater.drawWidth();
    picWater.setDrawWidth(1);
    if (overShip) {
        const float endX = LinkEndX(s.GrpSnapPosX, s.GrpShipIsCarrier, own);
        DrawLinkMarker(endX, s.GrpSnapPosY, link);
        picWater.line(cx, cy, endX, s.GrpSnapPosY, link);
    } else if (s.PickGrpShip != "None") {
        // PickGrpShip holds the ship number as text; "None" means an airbase, and no link is
        // drawn.
        const int ship = int(core::valueOf(s.PickGrpShip));
        // Only an own group on a carrier keeps a link to it before it touches a ship.
        if (ship >= 0 && ship < fleet.listCount() && (!own || s.GrpShipIsCarrier)) {
            const std::string& entry = fleet.list(ship);
            const float endX = LinkEndX(EntryNumber(entry, 2), s.GrpShipIsCarrier, own);
            const float endY = EntryNumber(entry, 3);
            picWater.line(cx, cy, endX, endY, link);
            DrawLinkMarker(endX, endY, link);
        }
    }
    picWater.setDrawWidth(width);
    // The icon is painted last so it covers the end of the link at its centre.
    picWater.paintPicture(GroupPicture(own), left, top, GroupIconSize, GroupIconSize);
    PrintGroupCaptions(aiGroup, aiGroup ? s.PickAIGrpName : s.PickPlyrGrpName, cx, top);
    picWater.setAutoRedraw(true);
}

// Every group assigned to the ship keeps its link while the ship moves, from both lists of the
// current view. The end at the ship moves with it; each group end stays at its icon centre, which
// is list fields 1 and 2 plus half an icon.
void fmNavalProperties::TrackShip(float x, float y) {
    FleetEditingState& s = editing;
    if (s.ShipDragging) {
        // The fleet without the taken ship becomes the kept picture, once per drag.
        DrawShipIcons(s.ShownArmy);
        s.ShipDragging = false;
    }
    picWater.setAutoRedraw(false);
    picWater.cls();
    const float sx = x + s.PickOffsetX, sy = y + s.PickOffsetY;
    // PickShipKind chooses the icon here, not the class code.
    const bool carrier = s.PickShipKind == "Carrier";
    if (carrier) {
        DrawCarrierIcon(picWater, sx, sy, s.ShownArmy, "None");
    } else {
        DrawShipIcon(picWater, sx - 550, sy - 100, s.ShownArmy, "None");
        picWater.setDrawWidth(1);
    }
    const Army army = ShownFleetArmy();
    const bool playerView = PlayerFleetShown();
    // In the view's order: the player's groups first, then the AI's.
    const std::pair<const ui::TextList*, bool> lists[] = {
        {playerView ? &lstPlyrPlanes : &lstPlyrPlanesAINavy, playerView},
        {playerView ? &lstAIPlanes : &lstAIPlanesAINavy, !playerView},
    };
    for (const auto& [icons, own] : lists) {
        const ui::Colour link = own ? ownLinkColour : AttackLinkColour(army);
        // LinkEndX applies the same shift as for a dragged group, so both kinds of drag meet the
        // ship at the same point.
        const float anchorX = LinkEndX(sx, carrier, own);
        for (const std::string& entry : icons->items()) {
            const std::optional<int> ship = GroupShipNumber(entry);
            // A group on another ship, or on its airbase (no number), is skipped.
            if (ship != s.PickIndex) continue;
            picWater.line(anchorX, sy, EntryNumber(entry, 1) + GroupIconSize / 2, EntryNumber(entry, 2) + GroupIconSize / 2,
                          link);
            DrawLinkMarker(anchorX, sy, link);
        }
    }
    if (chkShipLabels.value() == 1) PrintCentred(ShipNameOf(army, s.PickShipClass), sx, sy + 150);
    picWater.setAutoRedraw(true);
}

}  // namespace sortiva
