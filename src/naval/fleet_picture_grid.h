#pragma once

#include <string>

namespace ui {
class PictureBox;
}

namespace sortiva {

// The fixed marks of the fleet editor's picture. Each draws over what the picture holds and leaves its
// pen width, line style, ink and font as it found them.

// The fleet's direction: an arrow at the picture's lower left pointing right, with `caption` beside it.
void DrawFleetDirection(ui::PictureBox& picture, const std::string& caption);

// The distance grid: the centre lines, and from the centre outwards a tick line every 800 units (200
// metres) 1000 units either side of the centre lines, solid at 1000 and 2000 metres and dotted elsewhere,
// each labelled with its metres on both sides.
void DrawDistanceGrid(ui::PictureBox& picture);

}  // namespace sortiva
