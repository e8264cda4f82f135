/*
 * Checks the aircraft of the first group whose player option is set against the main window's
 * aircraft list, and warns in the interface language when that list lacks it.
 */
#include "generator/mission/editor_aircraft.h"

#include "catalogues/plane_lists.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/message_boxes.h"

namespace sortiva {

bool PlayerAircraftEditable(fmQuickMis& window) {
    for (int group = 1; group <= 4; ++group) {
        // Only the first group with its player option set is tested, because each branch below
        // returns.
        if (!window.playerOption(group)->value()) continue;
        const std::string aircraft = window.planeCombo(Side::Player, group)->text();
        if (aircraft == CompositeAircraft || app().form<fmSortiva>().cboAircraft.findExact(aircraft) >= 0)
            return true;
        const std::string quoted = "\"" + aircraft + "\"";
        if (IsFrench())
            Warn(UIString(1383), UIString(1384) + " " + quoted + " " + UIString(1385) + "\r" + UIString(1386));
        else
            Warn("Aircraft Not In The Editor",
                 "The mission editor does not offer the aircraft " + quoted +
                     " of the player's flight group: the mission could not be opened there.\r"
                     "Please choose another aircraft for the player's group.");
        return false;
    }
    // With no player option set, there is no aircraft to test.
    return true;
}

}  // namespace sortiva
