#pragma once

namespace sortiva {

class fmQuickMis;

// Fits the options of the quick-mission window and of the additional options to the chosen waypoint
// mode: Union Waypoints is an air-to-air meeting without bomb points, attack altitudes, take-offs or
// fleets; Individual Waypoints adds the second bomb points and the attack altitudes; Multiple Waypoints
// the bomb points, take-offs, fleets and forced attacks. Then the bombing tweak goes back to the centre.
void SortAerialSettings(fmQuickMis& window);

// The forced attack assignments of the additional options: usable in the Multiple Waypoints mode only,
// unticked in the others.
void SortForceAssignAttack(fmQuickMis& window);

}  // namespace sortiva
