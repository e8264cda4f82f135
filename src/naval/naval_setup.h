#pragma once

#include <string>

namespace sortiva {

// Whether the map has one land base and the other side starts from carriers: Wake Island, Palau, Midway,
// Tarawa and Guadalcanal.
bool IsCarrierStartMap(const std::string& map);
// Where the groups of both sides land outside the Multiple Waypoints mode on a map where one side starts
// from carriers (the map's choice, the base's owner changed, the armies brought to one side).
const char* CarrierStartLandingKind();
// Both fleets back to their defaults for the current map; nothing while a parameter file is read.
void SetDefaultNavalPositions();
// The landing kinds outside the Multiple Waypoints mode, the ship assignments and the fleets back to the
// current map's defaults; nothing while a parameter file is read or in the Multiple Waypoints mode.
void ResetNavalSetup();

}  // namespace sortiva
