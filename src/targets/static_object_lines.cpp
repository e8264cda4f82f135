/*
 * Formats one placed object as a stationary line, with the heading fixed at 360.00 and a trailing
 * 0.0.
 */
#include "targets/static_object_lines.h"

#include "core/numbers.h"
#include "ui/item_list.h"

namespace sortiva {

void AppendPlacedObjectLine(ui::ItemList& store, int id, std::string_view classPath, Army army, double x, double y) {
    store.addJoined({"  ", std::to_string(id), "_Static ", classPath, " ", ArmyDigit(army), " ", core::numberText(x),
                     " ", core::numberText(y), " 360.00 0.0"});
}

}  // namespace sortiva
