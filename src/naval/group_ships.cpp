// Which ship each flight group of a side's own fleet flies from.
#include "naval/group_ships.h"

#include <string>

#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/shared_routines.h"

namespace sortiva {
namespace {

// These are the same thirteen codes flagged as carriers in the ship catalogue. IsCarrierClass
// matches them exactly, including case.
constexpr std::string_view carrierClasses[] = {
    "USSLexingtonCV2", "USSSaratogaCV3",  "USSCVGeneric",     "USSCasablancaCVE55", "USSKitkunBayCVE71",
    "USSShamrockBayCVE84", "USSEssexCV9", "USSIntrepidCV11", "HMSIllustriousCV",  "IJNAkagiCV",
    "IJNShokakuCV",    "IJNZuikakuCV",    "IJNCVGeneric"};

// The third space-separated field of a group entry is its ship number, or "None" for an airbase.
std::string ShipOf(const std::string& entry) {
    return GetField(entry, " ", 3);
}

// With none true, this finds a group on its airbase; with none false, a group on some ship. It
// stops at the first match.
bool AnyShipIs(Side side, bool none) {
    const ui::TextList& groups = OwnFleetGroups(side);
    for (int i = 0; i < groups.listCount(); ++i)
        if ((ShipOf(groups.list(i)) == "None") == none) return true;
    return false;
}

}  // namespace

ui::TextList& OwnFleetGroups(Side side) {
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    return side == Side::Player ? fleets.lstPlyrPlanes : fleets.lstAIPlanesAINavy;
}

bool IsCarrierAssoc(Side side) {
    return AnyShipIs(side, false);
}

bool IsAirBaseAssoc(Side side) {
    return AnyShipIs(side, true);
}

// An entry "a b None c" becomes "a b 0 c". Entries that are already on a ship stay as they are.
void AssignGroupsToFirstShip(Side side) {
    ui::TextList& groups = OwnFleetGroups(side);
    for (int i = 0; i < groups.listCount(); ++i) {
        const std::string entry = groups.list(i);
        if (ShipOf(entry) != "None") continue;
        groups.setList(i, GetField(entry, " ", 1) + " " + GetField(entry, " ", 2) + " 0 " + GetField(entry, " ", 4));
    }
}

bool IsCarrierClass(std::string_view code) {
    for (std::string_view carrier : carrierClasses)
        if (code == carrier) return true;
    return false;
}

}  // namespace sortiva
