#include "targets/static_object_lines.h"

#include "core/numbers.h"
#include "shell/text_routines.h"

namespace sortiva {

std::string PlaneLine(const StaticPlaneLine& plane, std::string_view classCode,
                      std::string_view countryCode) {
    std::string line;
    line.reserve(plane.head.size() + classCode.size() + plane.tail.size() + countryCode.size());
    line += plane.head;
    line += classCode;
    line += plane.tail;
    line += countryCode;
    return line;
}

std::string PlacedObjectLine(int id, std::string_view classPath, Army army, double x, double y) {
    return Joined({"  ", std::to_string(id), "_Static ", classPath, " ", ArmyDigit(army), " ", core::numberText(x),
                   " ", core::numberText(y), " 360.00 0.0"});
}

}  // namespace sortiva
