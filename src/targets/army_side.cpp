/*
 * Converts `Army` values to their mission texts, "Axis"/"Allied" and army digits "2"/"1", and
 * classifies nation display names through `FindCountry`.
 */
#include "targets/army_side.h"

#include "shell/countries.h"

namespace sortiva {

std::string_view SideName(Army side) {
    return side == Army::Axis ? "Axis" : "Allied";
}

std::string_view ArmyDigit(Army side) {
    return side == Army::Axis ? "2" : "1";
}

bool IsRomaniaName(const std::string& army) {
    const Country* country = FindCountry(army);
    // A name that `FindCountry` does not know yields false, as it does in `IsAxisArmy`.
    return country && country->fixedName == "Romania";
}

bool IsAxisArmy(const std::string& army) {
    const Country* country = FindCountry(army);
    return country && !country->allied;
}

}  // namespace sortiva
