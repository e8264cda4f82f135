#pragma once

#include <array>
#include <string>
#include <string_view>

#include "generator/side.h"

namespace sortiva {

// Module-level variables of the target vehicle columns: the column display names of each side's target
// columns 1 to 4, reset to the defaults of the map and the armies, changed one by one by the column choice.
struct TargetColumnsSV {
    std::array<std::string, 4> AlliedColumns;
    std::array<std::string, 4> AxisColumns;

    std::array<std::string, 4>& of(Army army) { return army == Army::Allied ? AlliedColumns : AxisColumns; }
    const std::array<std::string, 4>& of(Army army) const {
        return army == Army::Allied ? AlliedColumns : AxisColumns;
    }
    bool operator==(const TargetColumnsSV&) const = default;
};
TargetColumnsSV& targetColumnsSV();

// The default columns of a map for the armies and the attacking side: the map's group, the Axis columns
// by whether either army is Japan, the Allied columns by whether either army is Russia (the nation names
// in the interface language), and where the attacking side changes a default, its value for the
// `attacking` army.
TargetColumnsSV DefaultColumns(std::string_view map, std::string_view playerArmy, std::string_view aiArmy,
                               Army attacking);

// Sets the default target vehicle columns of each side for the current map, the attacking side and the
// armies, and shows those of the side under attack in the additional options.
void SetDefaultColumns();
// Colours the target columns' shapes of the additional options with the side under attack.
void SetCarShapeColors();
// Shows the target columns of the side under attack in the additional options.
void ShowTargetColumns();

}  // namespace sortiva
