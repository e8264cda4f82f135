#pragma once

// The rules that the banner houses of Desert Online keep, checked on the lines the program appends: the
// line form, the numbers, the telling rows, the headings, each base's extent, and each base's two rows
// (their members, spacing, distance apart and, at the Axis base, their turn and straightness).

#include <string>
#include <vector>

#include "data/stationary_data_rules.h"

namespace sortiva::rules {

// What "about" admits: metres between neighbours of a row, between two rows, off a row's straight line,
// and degrees of a row's turn.
inline constexpr double BannerSpacingTolerance = 4.0;
inline constexpr double BannerRowDistanceTolerance = 12.0;
inline constexpr double BannerRowStraightness = 3.0;
inline constexpr double BannerTurnTolerance = 2.0;

// The rules: "line grammar", "number form", "quoted lines", "headings", "extent", "row band", "spacing",
// "row distance", "turn", "straight rows".
Violations CheckDesertOnlineBanners(const std::vector<std::string>& lines);

}  // namespace sortiva::rules
