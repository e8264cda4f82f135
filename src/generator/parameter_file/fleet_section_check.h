#pragma once

#include <optional>

#include "generator/parameter_file/parameter_file_reader.h"

namespace sortiva {

// The fleet editor's section of a parameter file, checked whole before anything is applied: each fleet
// holds its lead ship and at most ten ships, each of a class of its army's ship types, at a numeric place,
// resting ("1") or taken ("0"); each group icon list holds a group "G1" to "G4" at most once, at a numeric
// place, with "None" or the number of a ship of the fleet the list goes with (the player's fleet for the
// player's own groups and the AI's beside it, the AI's fleet for the two others, the player's army as the
// file chooses it); the rate-of-fire index is -1 to 3 and the speed at most two digits. The line (counted
// from 1) of the first line that breaks a rule, the section's header for a fleet without its lead ship;
// none when the section is sound or the file has none.
std::optional<int> FleetSectionFault(const ParameterFile& file);

}  // namespace sortiva
