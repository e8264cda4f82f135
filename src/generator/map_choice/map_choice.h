#pragma once

#include <string>
#include <string_view>

namespace sortiva {

class fmMapList;
class fmQuickMis;

// Applies the map chosen in the map list to the quick mission: the map pictures' size and place, the
// captions of the map, the bases of the two-base and Pacific maps, the routes and take-off and landing
// kinds of the previous map (when the user chose in the open list), the attack kinds, targets, options and
// fleets of the new map. While start-up runs, only its second call goes beyond the window's caption.
void ProcessMapChoice(fmMapList& maps);

// Empties both air routes, the player's and the AI's, in picture units and in metres: laid on a map
// that is no longer the current one, they would be written where nothing is drawn.
void ClearAirRoutes(fmQuickMis& window);
// The same after a step that may have applied another map: unless the current map is still `routesMap`,
// the map the routes were laid on.
void ClearAirRoutesOffMap(fmQuickMis& window, const std::string& routesMap);

// The caption of the map-name label for a map: its name, with the mouse-wheel hint on maps whose picture
// scrolls.
std::string MapNameCaption(std::string_view map);
// Puts the map-name label over the middle of the map frame, between its two lines.
void CentreMapName(fmQuickMis& window);

// Shows the map list modally at a place on the screen (twips), owned by the quick-mission window.
void ShowMapListAt(int left, int top);

}  // namespace sortiva
