#pragma once

#include <string>

namespace sortiva {

class fmQuickMis;

// The stationary-objects section of the quick mission: its header, the objects at the attack points and
// the anchored ships, appended to the window's Mission Line Store.
void AddStationaryObjects(fmQuickMis& window);

// The static population of the Axis and of the Allied airbase of the current map, for that side's army.
void PopulateAxisAirBase(fmQuickMis& window, const std::string& army);
void PopulateAlliedAirBase(fmQuickMis& window, const std::string& army);

}  // namespace sortiva
