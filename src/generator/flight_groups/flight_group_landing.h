#pragma once

#include <string>

#include "generator/mission/assembly_values.h"
#include "generator/side.h"
#include "ui/item_list.h"

namespace sortiva {

class fmQuickMis;

// Appends the line that ends the waypoint section of player group or AI group `group` (1 to 4) flying
// `classCode`, by the group's own army (the player's or the AI's army choice):
// - a seaplane ends at its group's water point on the two Pacific maps and without a landing line on
//   every other map;
// - a group of a side that lands on its carrier lands on the lead ship of its fleet;
// - on a map with variable bases it lands at the base its side has chosen ("Base1" or "Base2") when the
//   side holds it, otherwise at a base the side holds;
// - otherwise at its side's home base.
// The home-base lines come whole from the assembly's take-off and landing values. Where the side has no
// land base on the map (a map without base lines, or the enemy holding both variable bases) the section
// ends without a landing line: the group ends its flight at its last waypoint.
void AppendGroupLanding(fmQuickMis& window, Side side, int group, const std::string& classCode,
                        const AssemblyValues& values);

}  // namespace sortiva
