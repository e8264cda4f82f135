#pragma once

#include <string>
#include <string_view>

#include "core/table_text.h"
#include "shell/held_entries.h"

namespace sortiva {

// A column display name of the target vehicle columns: string-table entry `entry` (961 to 973) in the
// interface language, or a name that is the same in both languages.
// The fixed name is held in place, so that the tables hold no pointer for the loader to fix up at start-up.
struct ColumnName {
    constexpr ColumnName(int stringEntry) : entry(stringEntry) {}
    consteval ColumnName(std::string_view name) : fixedName(name) {}
    template <std::size_t Size>
    consteval ColumnName(const char (&name)[Size]) : fixedName(name) {}
    int entry = 0;
    core::TableText<31> fixedName;
};
// The name as the interface shows and stores it.
std::string_view ColumnDisplayName(const ColumnName& name);

// The columns' display names held for a piece of work that compares them again and again (the
// string-table entries that name columns: 961 to 973).
using HeldColumnNames = HeldEntries<961, 13>;

// The simulator class of a target column, with its kind prefix: the class of the first row of the column
// table whose display name equals `displayName` exactly ("Vehicles.USACarsColumnA" for "American Supply
// Column Type 1"); any other name is a tank column code, "Armor." and the name ("Armor.4-T34").
std::string GetColumnClass(std::string_view displayName);

}  // namespace sortiva
