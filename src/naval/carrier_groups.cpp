/*
 * Tracks where each flight group's icon stands and which ship it flies from, in list entries of
 * four blank-separated fields: x, y, ship and group tag ("G1" to "G4"). The ship is a number, or
 * "None" for a group at an airbase. Every change of ship goes through SetGroupShip, which rebuilds
 * the entry from fields 1, 2 and 4 around the new ship. SortIconGroups adds or drops entries so
 * that the list follows the groups' plane counts.
 */
#include "naval/carrier_groups.h"

#include "core/numbers.h"
#include "shell/shared_routines.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

// IsCarrierClass matches these whole and in exact letter case.
constexpr std::string_view carrierClasses[] = {
    "USSLexingtonCV2",   "USSSaratogaCV3",       "USSCVGeneric", "USSCasablancaCVE55", "USSKitkunBayCVE71",
    "USSShamrockBayCVE84", "USSEssexCV9",        "USSIntrepidCV11", "HMSIllustriousCV",  "IJNAkagiCV",
    "IJNShokakuCV",      "IJNZuikakuCV",         "IJNCVGeneric"};

// The x of each group's default icon, groups 1 to 4: own side, opposing side. Every default icon stands
// at y 250.
constexpr int defaultIconX[4][2] = {{10600, 5800}, {12100, 4300}, {13600, 2800}, {15100, 1300}};

std::string Ship(const std::string& entry) {
    return GetField(entry, " ", 3);
}

}  // namespace

bool IsCarrierClass(std::string_view code) {
    for (std::string_view carrier : carrierClasses)
        if (code == carrier) return true;
    return false;
}

// When several entries carry the tag, the last one wins; with none the result is empty.
std::string GroupShip(const ui::TextList& groups, std::string_view tag) {
    std::string_view ship;
    for (const std::string& entry : groups.items())
        if (GetFieldView(entry, " ", 4) == tag) ship = GetFieldView(entry, " ", 3);
    return std::string(ship);
}

bool HasCarrierGroup(const ui::TextList& groups) {
    for (int i = 0; i < groups.listCount(); ++i)
        if (Ship(groups.list(i)) != "None") return true;
    return false;
}

bool HasAirbaseGroup(const ui::TextList& groups) {
    for (int i = 0; i < groups.listCount(); ++i)
        if (Ship(groups.list(i)) == "None") return true;
    return false;
}

void SetGroupShip(ui::TextList& groups, int index, const std::string& ship) {
    if (index < 0 || index >= groups.listCount()) return;
    const std::string& entry = groups.list(index);
    // Any fields past the fourth are dropped.
    groups.setList(index, GetField(entry, " ", 1) + " " + GetField(entry, " ", 2) + " " + ship + " " +
                              GetField(entry, " ", 4));
}

void SetGroupShips(ui::TextList& groups, const std::string& ship) {
    for (int i = 0; i < groups.listCount(); ++i)
        SetGroupShip(groups, i, ship);
}

void AssignGroupsToFirstShip(ui::TextList& groups) {
    for (int i = 0; i < groups.listCount(); ++i)
        if (Ship(groups.list(i)) == "None") SetGroupShip(groups, i, "0");
}

std::optional<int> GroupShipNumber(const std::string& entry) {
    const std::string ship = Ship(entry);
    if (ship == "None") return std::nullopt;
    // A "None" group has no number, so ReleaseShipGroups and AdjustPlaneAssignment leave it alone.
    return core::wholeNumberOf<int>(core::valueOf(ship));
}

void ReleaseShipGroups(ui::TextList& groups, int ship, const std::string& released) {
    for (int i = 0; i < groups.listCount(); ++i)
        if (GroupShipNumber(groups.list(i)) == ship) SetGroupShip(groups, i, released);
}

void AdjustPlaneAssignment(ui::TextList& groups, int index) {
    const std::optional<int> ship = GroupShipNumber(groups.list(index));
    // For example, ship "3" becomes "2".
    if (ship) SetGroupShip(groups, index, std::to_string(*ship - 1));
}

std::string DefaultGroupIconEntry(int group, IconSide side) {
    // `group` must be 1 to 4: group 2 on the opposing side gives "4300 250 None G2".
    const int x = defaultIconX[group - 1][side == IconSide::Own ? 0 : 1];
    return std::to_string(x) + " 250 None G" + std::to_string(group);
}

void SortIconGroups(ui::TextList& groups, const std::array<int, 4>& planeCounts, IconSide side) {
    for (int group = 1; group <= 4; ++group) {
        const int planes = planeCounts[group - 1];
        const std::string name = "G" + std::to_string(group);
        bool listed = false;
        // The walk runs backwards so that removing an entry does not shift the ones still to be
        // checked; every entry of a group with no planes is removed.
        for (int i = groups.listCount() - 1; i >= 0; --i) {
            if (GetField(groups.list(i), " ", 4) != name) continue;
            listed = true;
            if (planes == 0) groups.removeItem(i);
        }
        // A group with planes and no entry gets its default icon, while an existing entry keeps
        // its place.
        if (!listed && planes > 0) groups.addItem(DefaultGroupIconEntry(group, side));
    }
}

}  // namespace sortiva
