#pragma once

#include <span>
#include <string_view>

namespace sortiva {

// The fixed aircraft lists of the plane list "Pacific Fighters", each in the order offered (not sorted)
// and none holding a name twice. Five names are display names: Hawk81A-2, P_40B, P_40C, TomahawkMkIIa
// and TomahawkMkIIb.

// The aircraft a player may fly: the allied ones, then the axis ones.
std::span<const std::string_view> PacificFlyableList();
// The aircraft only the AI flies.
std::span<const std::string_view> PacificAIOnlyList();
// Every aircraft of the plane list, as its plane combos offer them.
std::span<const std::string_view> PacificPlaneComboList();

}  // namespace sortiva
