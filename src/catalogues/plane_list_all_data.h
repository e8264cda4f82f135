#pragma once

#include <span>
#include <string_view>

namespace sortiva {

// The aircraft tables of the plane lists "All" and "Mods", which share one catalogue. Names are class
// codes, or the display names of the aircraft that have one; no name stands twice or in two tables.

struct FlyableTableName {
    std::string_view name;
    // Offered only while mod content is allowed.
    bool modContentOnly = false;
};

// The flyable aircraft of each side, in the order they are added to the sorted hidden lists.
std::span<const FlyableTableName> AlliedFlyableTable();
std::span<const FlyableTableName> AxisFlyableTable();

struct AIOnlyTableName {
    std::string_view name;
    // Offered even when the flyable list of its side holds the name; otherwise such a name (an AI-only
    // aircraft that the mod tools made flyable) is left out.
    bool addedAlways = false;
    // Offered by the whole catalogue but not by the editor's list of AI-only aircraft.
    bool catalogueOnly = false;
};

// The aircraft only the AI flies, each side's part in the order offered.
std::span<const AIOnlyTableName> AlliedAIOnlyTable();
std::span<const AIOnlyTableName> AxisAIOnlyTable();

}  // namespace sortiva
