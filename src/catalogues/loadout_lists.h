#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/table_text.h"
#include "ui/item_list.h"

namespace sortiva {

// The weapon loadouts a flight of an aircraft class may carry: the simulator's loadout identifiers, which
// a mission names on its "weapons" line. Every built-in list runs from "default" to "none" (the N1K2JA
// list ends with "empty"); a user loadout file for a class replaces its built-in list.

// A list iterates as `std::string_view` loadouts in order; it is one text held in the program file, so
// that the tables hold no pointer to each loadout.
using LoadoutList = core::TableLines;

// The built-in list of index `index` (the bare list for an index past the last).
LoadoutList LoadoutListAt(std::uint8_t index);

struct LoadoutSelection {
    // As the plane lists show it: a class code, a display name or an ace variant.
    core::TableText<23> classCode;
    // The index of its list: the rows hold no pointer that the loader must fix up at start-up.
    std::uint8_t list;

    LoadoutList loadouts() const { return LoadoutListAt(list); }
};
// Every class code that has a list of its own; several codes may share one list.
std::span<const LoadoutSelection> LoadoutSelectionTable();

// "default" and "none": the list of every class code that the table does not name.
LoadoutList BareLoadoutList();

// The list that a class code selects: that of the first row of the table whose code equals it (letter
// case distinguished, nothing trimmed), else the bare list.
LoadoutList SelectLoadoutList(std::string_view classCode);

// The folder of the user loadout files, and the path of a class's file in it ("<class code>LOut.txt").
std::string UserLoadoutFolderPath();
std::string UserLoadoutFilePath(const std::string& classCode);

// Replaces the items of a weapons list with the loadouts of a class and selects none. The items come from
// the class's user loadout file, "<class code>LOut.txt" in the folder "User Defined Loadouts" of the
// program folder, read afresh on every call: every item of the file (an item ends at a comma or a line
// end) that is not blank and does not begin with ";", cut at its first ";" and trimmed of blanks.
// The built-in list of the class is used instead when there is no such file, when it cannot be read or
// gives no item, and when the code could name a file outside that folder (a path separator, "..", a
// colon), so the list is never left empty.
void PopulateLoadoutList(ui::ItemList& weapons, const std::string& classCode);

}  // namespace sortiva
