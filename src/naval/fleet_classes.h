#pragma once

#include <array>
#include <string>

namespace ui {
class TextList;
}

namespace sortiva {

// Module-level variables of the fleets: the class of ship 0 (the lead ship) to 9 of the Allied and of the
// Axis fleet, taken from the fleet editor's ship lists; the empty text for an empty slot.
struct FleetClasses {
    std::array<std::string, 10> AlliedFleetClasses;
    std::array<std::string, 10> AxisFleetClasses;

    bool operator==(const FleetClasses&) const = default;
};
FleetClasses& fleetClasses();

// Both class lists taken anew from the fleet editor's ship lists: slot i the class (field 1) of ship i,
// the empty text for a slot past the end of its list.
void RefillFleetClasses();
void RefillFleetClasses(const ui::TextList& allied, const ui::TextList& axis);

}  // namespace sortiva
