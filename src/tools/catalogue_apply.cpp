/*
 * Copies the selector's active aircraft into the plane lists of the quick-mission window.
 * ApplyActiveAircraftToGroups checks every ticked player group before it changes any list, so a
 * refusal leaves all groups as they were. It then sets each ticked group's list and collects the
 * groups whose list lacks the aircraft into one warning. entryOf matches list entries without
 * regard to letter case.
 */
#include "tools/catalogue_apply.h"

#include <string>
#include <vector>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/aircraft_tests.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/message_boxes.h"
#include "shell/text_routines.h"
#include "tools/Form_Mother.h"

namespace sortiva {
namespace {

// The entry of a plane list that names the aircraft, letter case ignored; -1 when there is none.
int entryOf(const ui::ComboBox& planes, const std::string& aircraft) {
    for (int index = 0; index < planes.listCount(); ++index)
        if (SameTextIgnoringCase(planes.list(index), aircraft)) return index;
    return -1;
}

}  // namespace

void WarnOfNoActiveAircraft() {
    if (IsFrench())
        Warn(UIString(1174), UIString(1173));
    else
        Warn("Invalid Selection", "Please select and aircraft from the grid list.");
}

void ApplyActiveAircraftToGroups(Form_Mother& selector) {
    const std::optional<std::string> active = selector.ActiveAircraft();
    if (!active) {
        WarnOfNoActiveAircraft();
        return;
    }
    const std::string& aircraft = *active;
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    for (int group = 1; group <= 4; ++group) {
        // Groups are numbered from 1 in the quick-mission window and from 0 among the selector's
        // boxes, and only boxes 0 to 3 are player groups.
        if (selector.groupBox(group - 1).ticked() && quickMis.playerOption(group)->value() && !IsFlyable(aircraft)) {
            Warn(UIString(1177), UIString(1175) + "\r" + UIString(1176));
            return;
        }
    }

    std::vector<std::string> lacking;
    for (int box = 0; box < 8; ++box) {
        const ui::CheckBox& groupBox = selector.groupBox(box);
        if (!groupBox.ticked()) continue;
        // Boxes 0 to 3 map to player groups 1 to 4, and boxes 4 to 7 to AI groups 1 to 4: box 6 is
        // AI group 3.
        ui::ComboBox& planes = *quickMis.planeCombo(box < 4 ? Side::Player : Side::AI, box % 4 + 1);
        const int entry = entryOf(planes, aircraft);
        if (entry < 0)
            lacking.push_back(groupBox.caption());
        else
            planes.setListIndex(entry);
    }
    if (lacking.empty()) return;
    std::string groups;
    for (const std::string& group : lacking)
        groups += (groups.empty() ? "" : ", ") + group;
    Warn(UIString(1350), UIString(1351) + " " + aircraft + " " + UIString(1207) + ": " + groups + ".\r" +
                             UIString(1208));
}

}  // namespace sortiva
