// The assignment of the attacking side's flight groups to the target ships.
#include "targets/ship_assignment.h"

#include <array>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/message_boxes.h"
#include "targets/attacking_army.h"
#include "targets/fmAddOptions.h"
#include "targets/fmShipAttackAssign.h"
#include "targets/ship_attacks.h"
#include "targets/target_ships.h"

namespace sortiva {

// Refills the dialog's list with the attacking side's groups 1 to 4 that are neither without
// planes nor excluded. Each entry reads "Group n - <plane>", and ApplyShipAssignment reads the
// group digit from that text. The first entry is selected whenever there is one.
void AssignAttackGroups() {
    fmQuickMis& window = app().form<fmQuickMis>();
    fmAddOptions& options = app().form<fmAddOptions>();
    ui::ListBox& list = app().form<fmShipAttackAssign>().lstAttackGroup;
    list.clear();
    const Side side = AttackingSide();
    for (int group = 1; group <= 4; ++group) {
        // A plane-number combo with nothing selected, or with its first entry selected, leaves the
        // group out.
        if (window.planeNumCombo(side, group)->listIndex() <= 0 || options.excludeBox(side, group)->ticked())
            continue;
        list.addItem("Group " + std::to_string(group) + " - " + window.planeCombo(side, group)->text());
    }
    if (list.listCount() > 0) list.setListIndex(0);
}

void ShipMarkClicked(int ship) {
    fmAddOptions& options = app().form<fmAddOptions>();
    const ui::Label& name = *options.shipNameLabels()[std::size_t(ship - 1)];
    // A slot showing NoShip opens nothing.
    if (name.caption() == NoShip) return;
    AssignAttackGroups();
    fmShipAttackAssign& dialog = app().form<fmShipAttackAssign>();
    // With no group to offer, the user gets a warning and the dialog stays closed.
    if (dialog.lstAttackGroup.listCount() == 0) {
        // Language index 0 uses the built-in English texts; every other language takes
        // string-table entries.
        const bool english = modVar().LanguageIndex == 0;
        Warn(english ? "No Planes." : UIString(852),
             english ? "There are no planes selected or available aircraft have been excluded from attack!"
                     : UIString(1010));
        return;
    }
    dialog.lblShipPos.setCaption("Ship " + std::to_string(ship));
    dialog.lblShipDesc.setCaption(name.caption());
    dialog.Shape1.setFillColor(ArmyColour(AttackingArmy()));
    dialog.showModal(&options);
}

void ApplyShipAssignment() {
    fmShipAttackAssign& dialog = app().form<fmShipAttackAssign>();
    const ui::ListBox& list = dialog.lstAttackGroup;
    std::array<std::string, 5>& assignments = AttackingSideAssignments();
    // Takes the last character of "Ship n", so "Ship 3" gives "3"; only single-digit ship numbers
    // come through whole.
    const std::string ship = dialog.lblShipPos.caption().substr(dialog.lblShipPos.caption().size() - 1);
    bool ticked = false;
    for (int item = 0; item < list.listCount(); ++item) {
        if (!list.checked(item)) continue;
        ticked = true;
        // "Group n - ...": the group's digit is the seventh character.
        assignments[std::size_t(list.list(item)[6] - '0')] = ship;
    }
    // The assignment labels are refreshed even when nothing was ticked.
    ShowShipAssignments();
    if (ticked)
        dialog.hide();
    else
        Warn("Nothing Selected.", "No planes are selected in the flight group list.");
}

void SortShipIconLabels(ui::Label& mark, int ship) {
    // Only marks captioned "+" get a tooltip; any other mark has its tooltip cleared.
    if (mark.caption() != "+") {
        mark.setToolTipText("");
        return;
    }
    const std::string shipNumber = std::to_string(ship);
    const std::array<std::string, 5>& assignments = AttackingSideAssignments();
    std::string groups;
    for (int group = 1; group <= 4; ++group)
        if (assignments[std::size_t(group)] == shipNumber)
            groups += (groups.empty() ? "" : ", ") + std::string("Group ") + std::to_string(group);
    if (!groups.empty()) mark.setToolTipText("Ship " + shipNumber + " - " + groups);
}

void ExclusionBoxClicked(Side side, int group) {
    // Does nothing unless the anti-ship option is chosen.
    if (!app().form<fmQuickMis>().optAntiShip.value()) return;
    std::array<std::string, 5>& assignments = shipAttacks().assignmentsOf(ArmyOf(side));
    const bool excluded = app().form<fmAddOptions>().excludeBox(side, group)->ticked();
    // Excluding a group clears its ship. Including it again sets the ship numbered like the group,
    // so group 3 returns to ship "3".
    assignments[std::size_t(group)] = excluded ? "" : std::to_string(group);
    ShowShipAssignments();
}

}  // namespace sortiva
