#pragma once

#include <string>
#include <vector>

#include "core/numbers.h"

namespace sortiva::testing {

// A lead route of three map point texts: the previous point, the waypoint (i = 1) and the next point.
inline std::vector<std::string> Leg3(const std::string& p, const std::string& c, const std::string& n) {
    return {p, c, n};
}

struct PointValue {
    double x;
    double y;
};

// The two numbers of a map point text.
inline PointValue PointOf(const std::string& text) {
    const auto blank = text.find(' ');
    return {core::valueOf(text.substr(0, blank)), core::valueOf(text.substr(blank + 1))};
}

}  // namespace sortiva::testing
