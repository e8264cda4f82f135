#pragma once

#include <cstdint>
#include <string>

namespace ui {
class PictureBox;
}

namespace sortiva {

// Draws `text` on the picture box with the top-left corner of the unturned text at (x, y), in the box's
// scale, turned counter-clockwise by `angle` degrees about that corner: at 90 degrees it reads upwards
// from (x, y) and covers x to x + the text's height. The font is Arial in the heaviest weight, as high
// as the box's font size makes it in whole pixels; the colour is the box's fore colour. The box keeps its
// font and scale, and its current position is left at (x, y).
void DrawRotatedText(ui::PictureBox& target, const std::string& text, std::int16_t angle, float x, float y);

}  // namespace sortiva
