#pragma once

#include <cstdint>

namespace ui {
class TextList;
}

namespace sortiva {

// The water tests of fleet routes against the current map's water mask (fmQuickMis.picNavSup, in the
// route map's picture units): a colour value of 256 or less is water, and so is a point outside the mask.

// Whether the mask shows water at the picture point.
bool IsNavalWater(float x, float y);

// Whether one of `steps` equal steps from point `index` of the track (its X and Y lists) toward (x, y)
// lands off water; the start point itself is not tested. False for a negative index, an empty list, or
// an index whose X item is empty (past the end). A step count below 1 counts as 1.
bool NavalLegCrossesLand(const ui::TextList& xs, const ui::TextList& ys, std::int16_t steps, float x, float y,
                         int index);

}  // namespace sortiva
