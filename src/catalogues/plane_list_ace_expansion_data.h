#pragma once

#include <span>
#include <string_view>

namespace sortiva {

// The fixed aircraft lists of the plane list "Ace Expansion", each in the order offered (not sorted) and
// none holding a name twice.

// The aircraft a player may fly: the allied ones, then the axis ones.
std::span<const std::string_view> AceExpansionFlyableList();
// The aircraft only the AI flies, the ace variants last.
std::span<const std::string_view> AceExpansionAIOnlyList();
// Every aircraft of the plane list, as its plane combos offer them: the flyable list, then the AI-only
// aircraft and the ace variants.
std::span<const std::string_view> AceExpansionPlaneComboList();

// The entry of the plane combo list that the composite aircraft follows where it is offered.
inline constexpr std::string_view AceExpansionCompositeFollows = "FW_190F8";

}  // namespace sortiva
