/*
 * Draws the fleet editor picture's fixed marks straight onto the picture box. Each routine saves
 * the pen width, line style and font size it changes, draws, then puts them back, so later drawing
 * is unaffected.
 */
#include "naval/fleet_picture_grid.h"

#include "naval/rotated_text.h"
#include "ui/picture_box.h"

namespace sortiva {
namespace {

// The grid: a tick line every 800 units (200 metres) from the centre, 1000 units either side of the
// centre lines, labelled 1100 units from them.
constexpr float FleetGridStep = 800, FleetGridTickHalfLength = 1000, FleetGridLabelGap = 1100;

void SetPictureFontSize(ui::PictureBox& picture, double size) {
    ui::Font font = picture.font();
    font.size = size;
    picture.setFont(font);
}

}  // namespace

void DrawFleetDirection(ui::PictureBox& picture, const std::string& caption) {
    const int width = picture.drawWidth();
    const ui::Colour ink = picture.foreColor();
    const double size = picture.font().size;
    picture.setDrawWidth(3);
    SetPictureFontSize(picture, 18);
    const double h = picture.scaleHeight();
    // A 400-unit shaft from (200, h − 300), and two strokes from that same point to 200 units
    // right and 200 units above and below it.
    for (const auto& [x, y] : {std::pair{600.0, h - 300}, {400.0, h - 100}, {400.0, h - 500}})
        picture.line(200, h - 300, x, y, ink);
    picture.setCurrentX(700);
    // The caption starts 100 units past the shaft's end, centred vertically on the shaft's height.
    picture.setCurrentY(h - 300 - picture.textHeight(caption) / 2);
    picture.print(caption);
    picture.setForeColor(ink);
    picture.setDrawWidth(width);
    SetPictureFontSize(picture, size);
}

void DrawDistanceGrid(ui::PictureBox& picture) {
    const double size = picture.font().size;
    const int width = picture.drawWidth();
    const ui::DrawStyle lineStyle = picture.drawStyle();
    SetPictureFontSize(picture, 8);
    picture.setDrawWidth(1);
    // Scale units, so the centre is the picture's middle whatever its size in twips.
    const double w = picture.scaleWidth(), h = picture.scaleHeight();
    const double cx = w / 2, cy = h / 2;
    const ui::Colour ink = picture.foreColor();
    picture.line(0, cy, w, cy, ink);
    picture.line(cx, 0, cx, h, ink);

    const auto styleFor = [&picture](int value) {
        // Values 1000 and 2000, the fifth and tenth tick out from the centre, get solid lines.
        picture.setDrawStyle(value == 1000 || value == 2000 ? ui::DrawStyle::Solid : ui::DrawStyle::Dot);
    };
    const auto horizontalTick = [&](double y, int value) {
        styleFor(value);
        picture.line(cx - FleetGridTickHalfLength, y, cx + FleetGridTickHalfLength, y, ink);
        const std::string label = std::to_string(value);
        const double half = picture.textHeight(label) / 2;
        // The left label ends 1100 units left of the vertical centre line and the right one starts
        // 1100 units right of it, each centred on its tick.
        picture.setCurrentX(cx - FleetGridLabelGap - picture.textWidth(label));
        picture.setCurrentY(y - half);
        picture.print(label);
        picture.setCurrentX(cx + FleetGridLabelGap);
        picture.setCurrentY(y - half);
        picture.print(label);
    };
    const auto verticalTick = [&](double x, int value) {
        styleFor(value);
        picture.line(x, cy - FleetGridTickHalfLength, x, cy + FleetGridTickHalfLength, ink);
        const std::string label = std::to_string(value);
        // Half the text height is taken off x so that the rotated label is centred across its
        // tick.
        const double left = x - picture.textHeight(label) / 2;
        DrawRotatedText(picture, label, 90, float(left), float(cy - FleetGridLabelGap));
        DrawRotatedText(picture, label, 90, float(left),
                        float(cy + FleetGridLabelGap + picture.textWidth(label)));
    };
    // Each run draws its first line, then goes on while the next one still fits.
    for (double y = cy - FleetGridStep, value = 200;; y -= FleetGridStep, value += 200) {
        horizontalTick(y, int(value));
        if (y - FleetGridStep < 0) break;
    }
    for (double y = cy + FleetGridStep, value = 200;; y += FleetGridStep, value += 200) {
        horizontalTick(y, int(value));
        if (y + FleetGridStep > h) break;
    }
    for (double x = cx - FleetGridStep, value = 200;; x -= FleetGridStep, value += 200) {
        verticalTick(x, int(value));
        if (x - FleetGridStep < 0) break;
    }
    for (double x = cx + FleetGridStep, value = 200;; x += FleetGridStep, value += 200) {
        verticalTick(x, int(value));
        if (x + FleetGridStep > w) break;
    }
    picture.setDrawWidth(width);
    picture.setDrawStyle(lineStyle);
    SetPictureFontSize(picture, size);
}

}  // namespace sortiva
