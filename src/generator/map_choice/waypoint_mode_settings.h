#pragma once

namespace ui {
class OptionButton;
}

namespace sortiva {

class fmQuickMis;

// A waypoint mode chosen: every mode starts the routes afresh; Multiple Waypoints also the fleets' metres,
// the landing places and the carrier assignments, the other modes the fleets' default tracks (unless a
// parameter file is being read); then the options follow the mode, the variable bases take their
// defaults and the overlay is redrawn.
void WaypointModeChosen(fmQuickMis& window, const ui::OptionButton& mode);

// Fits the options of the quick-mission window and of the additional options to the chosen waypoint
// mode: Union Waypoints is an air-to-air meeting without bomb points, attack altitudes, take-offs or
// fleets; Individual Waypoints adds the second bomb points and the attack altitudes; Multiple Waypoints
// the bomb points, take-offs, fleets and forced attacks. Then the bombing tweak goes back to the centre.
void SortAerialSettings(fmQuickMis& window);

// The forced attack assignments of the additional options: usable in the Multiple Waypoints mode only,
// unticked in the others.
void SortForceAssignAttack(fmQuickMis& window);

}  // namespace sortiva
