// The fleet picture: the fleet's direction and the distance grid (fleet_picture_grid.h), the resting ships
// with their names and the flight groups' icons with their links to their ships.
#include "core/numbers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "naval/carrier_groups.h"
#include "naval/fleet_hit_tests.h"
#include "naval/fleet_picture_grid.h"
#include "naval/fmNavalProperties.h"
#include "naval/ship_catalogue.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/shared_routines.h"
#include "targets/ship_icons.h"

namespace sortiva {
namespace {

// The end marker's radius, in the picture's units.
constexpr float MarkerRadius = 70;

}  // namespace

// The text's left edge is set half its width before x, so x is its centre: a text 400 wide at x
// 1000 starts at 800.
void fmNavalProperties::PrintCentred(const std::string& text, float x, float top) {
    picWater.setCurrentX(x - picWater.textWidth(text) / 2);
    picWater.setCurrentY(top);
    picWater.print(text);
}

// Own groups take the shown fleet's colour (red for the Allied fleet) and attackers the other
// side's.
const ui::Picture& fmNavalProperties::GroupPicture(bool ownGroup) const {
    const bool red = ShownFleetArmy() == Army::Allied;
    if (ownGroup) return red ? picPlyrRed : picPlyrBlue;
    return red ? picAIBlue : picAIRed;
}

// DrawShipIcons clears the picture again itself.
void fmNavalProperties::DrawAllNaval() {
    if (!visible()) return;
    picWater.cls();
    DrawShipIcons("");
}

// The side comes from lblTeam, not from the argument.
void fmNavalProperties::DrawShipIcons(const std::string&) {
    if (!visible()) return;
    picWater.cls();
    // The fleet's direction is drawn first, under the grid and the ships.
    DrawFleetDirection(picWater, UIString(421));
    if (chkShowGrid.value() == 1) DrawDistanceGrid(picWater);
    const Army army = ShownFleetArmy();
    const std::string side = army == Army::Allied ? "Allied" : "Axis";
    const bool labels = chkShipLabels.value() == 1;
    for (const std::string& entry : ShownFleet().items()) {
        // Only entries whose fourth field is "1" are drawn; a ship taken for dragging gets "0"
        // there, so only its drag draws it.
        if (GetField(entry, " ", 4) != "1") continue;
        const std::string code = GetField(entry, " ", 1);
        const float x = EntryNumber(entry, 2), y = EntryNumber(entry, 3);
        // Carriers are drawn at their stored place, other ships 550 left and 100 up: a ship at
        // (3000, 2000) is drawn from (2450, 1900). Each name is centred 150 below the ship's y.
        if (IsCarrierClass(code))
            DrawCarrierIcon(picWater, x, y, side, "None");
        else
            DrawShipIcon(picWater, x - 550, y - 100, side, "None");
        if (labels) PrintCentred(ShipNameOf(army, code), x, y + 150);
    }
    // The icons come last, so they lie over the ships.
    if (chkPlaneIcons.value() == 1) DrawPlaneIcons();
}

// Draw width, fill style and fill colour are saved here and restored at the end, because the link
// markers change the fill. With the player's fleet shown the AI's groups are attackers; with the
// AI's fleet they are its own groups.
void fmNavalProperties::DrawPlaneIcons() {
    if (!visible()) return;
    const int width = picWater.drawWidth();
    const bool fillSolid = picWater.fillSolid();
    const ui::Colour fill = picWater.fillColor();
    picWater.setDrawWidth(1);
    if (PlayerFleetShown()) {
        for (const std::string& entry : lstAIPlanes.items()) DrawGroupIcon(entry, true, false);
        for (const std::string& entry : lstPlyrPlanes.items()) DrawGroupIcon(entry, false, true);
    } else {
        for (const std::string& entry : lstAIPlanesAINavy.items()) DrawGroupIcon(entry, true, true);
        for (const std::string& entry : lstPlyrPlanesAINavy.items()) DrawGroupIcon(entry, false, false);
    }
    picWater.setFillSolid(fillSolid);
    picWater.setFillColor(fill);
    picWater.setDrawWidth(width);
}

// (x, y) is the icon's top left and (cx, cy) its centre; the link is drawn before the icon so the
// icon covers the line's start.
void fmNavalProperties::DrawGroupIcon(const std::string& entry, bool aiList, bool ownGroup) {
    const float x = EntryNumber(entry, 1), y = EntryNumber(entry, 2);
    const float cx = x + GroupIconSize / 2, cy = y + GroupIconSize / 2;
    const std::string ship = GetField(entry, " ", 3);
    const ui::TextList& fleet = ShownFleet();
    if (ship != "None") {
        const int s = int(core::valueOf(ship));
        // A ship number the fleet does not hold links nowhere; the groups of a ship being dragged are
        // linked by the drag's own drawing.
        const bool dragged = editing.ShipDragging && s == editing.PickIndex;
        // Negative numbers and numbers at or past the list's count draw no link.
        if (s >= 0 && s < fleet.listCount() && !dragged) {
            const std::string& shipEntry = fleet.list(s);
            const float endX = LinkEndX(EntryNumber(shipEntry, 2), IsCarrierClass(GetField(shipEntry, " ", 1)), ownGroup);
            const float endY = EntryNumber(shipEntry, 3);
            const ui::Colour link = ownGroup ? ownLinkColour : AttackLinkColour(ShownFleetArmy());
            picWater.line(cx, cy, endX, endY, link);
            DrawLinkMarker(endX, endY, link);
        }
    }
    // The icon is painted as a GroupIconSize square at (x, y).
    picWater.paintPicture(GroupPicture(ownGroup), x, y, GroupIconSize, GroupIconSize);
    PrintGroupCaptions(aiList, GetField(entry, " ", 4), cx, y);
}

// The last character of the group name is its number: "G3" gives "3", so the caption reads "AI Grp
// 3" centred 120 above the icon. The aircraft is that side's group 3 plane combo's text, centred
// 120 below the icon; a number outside 1 to 4 prints an empty type.
void fmNavalProperties::PrintGroupCaptions(bool aiGroup, const std::string& group, float cx, float top) {
    if (chkShipLabels.value() != 1) return;
    const std::string digit = group.empty() ? "" : group.substr(group.size() - 1);
    const std::string caption = (aiGroup ? "AI Grp " : "Plyr Grp ") + digit;
    PrintCentred(caption, cx, float(top - 120 - picWater.textHeight(caption) / 2));
    const int number = int(core::valueOf(digit));
    const ui::ComboBox* aircraft = number >= 1 && number <= 4
                                       ? app().form<fmQuickMis>().planeCombo(aiGroup ? Side::AI : Side::Player, number)
                                       : nullptr;
    const std::string type = aircraft ? aircraft->text() : "";
    PrintCentred(type, cx, float(top + GroupIconSize + 120 - picWater.textHeight(type) / 2));
}

void fmNavalProperties::DrawLinkMarker(float x, float y, ui::Colour link) {
    // The fill is left changed; DrawPlaneIcons restores it afterwards.
    picWater.setFillSolid(true);
    picWater.setFillColor(link);
    picWater.circle(x, y, MarkerRadius, ui::colours::black);
}

}  // namespace sortiva
