#pragma once

#include <string>

namespace sortiva {

// Whether the map has one land base and the other side starts from carriers: Wake Island, Palau, Midway,
// Tarawa and Guadalcanal.
bool IsCarrierStartMap(const std::string& map);
// Both fleets back to one generic carrier each and their tracks in metres emptied; on a map with default
// fleet tracks, those tracks in picture units. Nothing while a parameter file is read.
void SetDefaultNavalPositions();
// The quick mission's fleets set up afresh: both sides land on their carriers on a carrier-start map and
// at their bases elsewhere (outside the Multiple Waypoints mode), the groups without a ship go on the
// lead ship, the fleets and tracks go back to the map's defaults (SetDefaultNavalPositions), the tracks
// are converted to metres and the fleets' class lists follow. Nothing while a parameter file is read or
// in the Multiple Waypoints mode.
void ResetNavalSetup();

}  // namespace sortiva
