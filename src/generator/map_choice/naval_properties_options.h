#pragma once

namespace sortiva {

class fmQuickMis;

// Prepares the fleet properties dialog for the fleet whose route point was picked (the player's while
// PlyrFleetSelected, else the AI's), right before it is shown: its caption and team label for the
// fleet's side, which take-off and landing options the side's take-off box, the kind of map and the
// owners of its bases allow and which of them are preselected, and the fleet's speed and rate of fire.
void SortNavalPropertiesOptions(fmQuickMis& window);

}  // namespace sortiva
