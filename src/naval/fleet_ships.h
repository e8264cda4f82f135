#pragma once

#include <string>
#include <string_view>

#include "generator/side.h"

namespace ui {
class TextList;
}

namespace sortiva {

// A ship of a fleet in the fleet editor's lists: class code, x and y on the water picture (picture
// units, rounded to two decimals and written shortest) and "1", the ship resting in its place, separated
// by single blanks.
std::string NavalShipEntry(std::string_view code, float x, float y);

// The lead ship every fleet starts with: the army's generic carrier at the editor's lead-ship place
// (8570, 4880).
std::string LeadCarrierEntry(Army army);
// The army's fleet list back to its lead ship alone, that generic carrier.
void ResetToLeadCarrier(ui::TextList& fleet, Army army);

// Whether base 1 of a map whose bases change sides (MapBasesChangeSides) belongs to the other army. On
// any other map CurBase1 is what an earlier map left, and no base is the enemy's.
bool EnemyHoldsBase1(Army army);
// Whether the army's fleet has no land base to fall back on: the map is one of the carrier-start maps and
// its one land base (CurBase1) belongs to the other army. Such a fleet's lead ship stays a carrier, and
// its groups that lose their ship go to the lead ship instead of the airbase.
bool FleetHasNoLandBase(Army army);

}  // namespace sortiva
