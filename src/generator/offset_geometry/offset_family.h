#pragma once

namespace sortiva {

// The four routes that run parallel to a lead route: player group 2 and AI group 3 on the right of the
// lead's direction of travel, player group 3 and AI group 2 on its left. The escorts of a fleet use the
// two player families.
enum class OffsetFamily { Plyr2Points, Plyr3Points, AI2Points, AI3Points };

enum class OffsetSide { Right, Left };

constexpr OffsetSide SideOf(OffsetFamily family) {
    return family == OffsetFamily::Plyr2Points || family == OffsetFamily::AI3Points ? OffsetSide::Right
                                                                                    : OffsetSide::Left;
}

}  // namespace sortiva
