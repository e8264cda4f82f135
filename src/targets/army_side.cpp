#include "targets/army_side.h"

#include "shell/language.h"

namespace sortiva {

std::string_view SideName(ArmySide side) {
    return side == ArmySide::Axis ? "Axis" : "Allied";
}

std::string_view ArmyDigit(ArmySide side) {
    return side == ArmySide::Axis ? "2" : "1";
}

bool IsRomaniaName(const std::string& army) {
    return army == "Romania" || army == UIString(553);
}

bool IsAxisArmy(const std::string& army) {
    return army == UIString(161) || army == UIString(160) || army == UIString(162) || IsRomaniaName(army);
}

}  // namespace sortiva
