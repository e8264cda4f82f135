#include "targets/static_object_lines.h"

#include "core/numbers.h"

namespace sortiva {

std::string PlaneLine(const StaticPlaneLine& plane, std::string_view classCode,
                      std::string_view countryCode) {
    std::string line(plane.head);
    line += classCode;
    line += plane.tail;
    line += countryCode;
    return line;
}

std::string PlacedObjectLine(int id, std::string_view classPath, Army army, double x, double y) {
    std::string line = "  " + std::to_string(id) + "_Static ";
    line += classPath;
    line += ' ';
    line += ArmyDigit(army);
    line += ' ' + core::numberText(x) + ' ' + core::numberText(y) + " 360.00 0.0";
    return line;
}

}  // namespace sortiva
