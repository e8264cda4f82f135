#include "targets/static_object_lines.h"

#include "core/numbers.h"
#include "shell/text_routines.h"

namespace sortiva {

std::string PlacedObjectLine(int id, std::string_view classPath, Army army, double x, double y) {
    return Joined({"  ", std::to_string(id), "_Static ", classPath, " ", ArmyDigit(army), " ", core::numberText(x),
                   " ", core::numberText(y), " 360.00 0.0"});
}

}  // namespace sortiva
