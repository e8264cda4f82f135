#pragma once

#include <string>

namespace sortiva {

// Whether the map has one land base and the other side starts from carriers: Wake Island, Palau, Midway,
// Tarawa and Guadalcanal.
bool IsCarrierStartMap(const std::string& map);
// Whether the land bases of the current map change sides: a map with two variable bases, or a carrier-start
// map. Only there do CurBase1 and CurBase2 say which side holds a base; on any other map they are what an
// earlier map left, and every side holds its home base.
bool MapBasesChangeSides();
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
