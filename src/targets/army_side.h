#pragma once

#include <string>
#include <string_view>

#include "generator/side.h"

namespace sortiva {

// Army 1 is the Allied side and army 2 the Axis side in mission lines; the airbase owners of the Pacific
// maps are the texts "Allied" and "Axis".

// "Allied" or "Axis".
std::string_view SideName(Army side);
// "1" or "2".
std::string_view ArmyDigit(Army side);

// Whether a nation's display name is Romania, in either language.
bool IsRomaniaName(const std::string& army);

// Whether a nation's display name is of the Axis side: Germany, Japan, Italy or Romania, in either
// language. Any other text, the empty one included, is not.
bool IsAxisArmy(const std::string& army);

// The sides that own base 1 and base 2 of the Pacific maps whose bases change sides ("Axis" or "Allied");
// only those two texts select a base.
struct BaseOwners {
    std::string base1;
    std::string base2;
};

}  // namespace sortiva
