#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// A simulator class of a target column as two parts written one after the other: a column table's class
// and nothing, or "Armor." and the tank column code.
struct ColumnClassParts {
    std::string_view head;
    std::string_view tail;
};

// The column table with the display names it has at its making (those ColumnDisplayName gives then), for a
// piece of work that looks up the classes of several columns without taking the names or making the class
// again; GetColumnClass makes one for its one look-up.
class ColumnClassTable {
public:
    ColumnClassTable();
    // The class of the column `displayName`; the parts last as long as `displayName` and the table's names.
    ColumnClassParts classOf(std::string_view displayName) const;

    static constexpr std::size_t kRows = 16;

private:
    std::array<std::string_view, kRows> names_;
};

}  // namespace sortiva
