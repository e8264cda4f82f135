#include "naval/rotated_text.h"

#include <cmath>

#include "ui/picture_box.h"

namespace sortiva {
namespace {

// Heavier than any face: the backend draws its heaviest.
constexpr int heaviestWeight = 1600;
constexpr double twipsPerPoint = 20;

}  // namespace

void DrawRotatedText(ui::PictureBox& target, const std::string& text, std::int16_t angle, float x, float y) {
    target.setCurrentX(x);
    target.setCurrentY(y);
    const ui::Font kept = target.font();
    ui::Font font;
    font.name = "Arial";
    font.bold = true;
    font.weight = heaviestWeight;
    // The character height in whole pixels (a half to the even one), as a size in points.
    const double pixels = std::nearbyint(kept.size * twipsPerPoint / ui::twipsPerPixel);
    font.size = pixels * ui::twipsPerPixel / twipsPerPoint;
    target.setFont(font);
    target.printAt(x, y, text, angle);
    target.setFont(kept);
}

}  // namespace sortiva
