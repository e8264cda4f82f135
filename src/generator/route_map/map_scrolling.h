#pragma once

#include <string_view>

namespace ui {
class PictureBox;
}

namespace sortiva {

// One wheel notch over the map: moves the map picture inside its frame along the current map's row of the
// scroll limits, in steps toward the row's end position and back to 0. A delta other than +120 or -120, a
// map in no row, and a backward notch at 0 move nothing. `wheelState` 1 picks the vertical axis on the
// maps that scroll both ways.
void ScrollMap(ui::PictureBox& map, std::string_view mapName, int wheelDelta, int wheelState);

}  // namespace sortiva
