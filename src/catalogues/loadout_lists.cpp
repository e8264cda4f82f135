/*
 * Finds the built-in loadout list of a class code by a linear search of the selection table,
 * falling back to the bare list.
 */
#include "catalogues/loadout_lists.h"

#include <algorithm>

namespace sortiva {

LoadoutList SelectLoadoutList(std::string_view classCode) {
    const auto table = LoadoutSelectionTable();
    const auto row = std::find_if(table.begin(), table.end(), [classCode](const LoadoutSelection& r) {
        return r.classCode == classCode;
    });
    return row == table.end() ? BareLoadoutList() : row->loadouts();
}

}  // namespace sortiva
