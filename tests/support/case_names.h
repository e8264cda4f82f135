#pragma once

#include <cctype>
#include <string>

namespace sortiva::testing {

// A table case's description as the name of its parameterised test: every character that is not a letter
// or a digit becomes "_".
inline std::string CaseName(std::string description) {
    for (char& c : description)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return description;
}

}  // namespace sortiva::testing
