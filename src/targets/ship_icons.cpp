// The warship and carrier icons of the target ship markers and of the fleet editor.
#include "targets/ship_icons.h"

#include "ui/picture_box.h"

namespace sortiva {
namespace {

// The fill for any side text other than "Allied" or "Axis".
constexpr ui::Colour fleetWaterGrey = 14737632;

ui::Colour ShipSideColour(const std::string& side) {
    if (side == "Allied") return ui::colours::red;
    if (side == "Axis") return ui::colours::blue;
    return fleetWaterGrey;
}

// Solid fill in the side colour makes every filled box drawn afterwards take that colour. Each
// caller saves and restores the fill style itself.
void SetSolidSideFill(ui::PictureBox& picture, ui::Colour colour, int penWidth) {
    picture.setFillColor(colour);
    picture.setFillSolid(true);
    picture.setDrawMode(ui::DrawMode::CopyPen);
    picture.setDrawWidth(penWidth);
}

}  // namespace

void DrawShipIcon(ui::PictureBox& picture, float x, float y, const std::string& side, const std::string& label) {
    // Only the fill style is saved and put back at the end. Pen width, draw mode, fill colour and
    // font stay changed.
    const bool fillSolid = picture.fillSolid();
    SetSolidSideFill(picture, ShipSideColour(side), 1);
    // The hull centre sits 570 and 105 units from (x, y), and every part below is placed relative
    // to it.
    const double cx = double(x) + 570, cy = double(y) + 105;
    const ui::Colour pen = picture.foreColor();

    picture.circle(cx, cy, 550, pen, 0.2);  // the hull
    picture.setDrawWidth(2);
    // The two turrets mirror each other between 200 and 300 units either side of the centre. A
    // vertical line runs through the inner edge of each.
    picture.box(cx - 200, cy - 35, cx - 300, cy + 35, ui::colours::black, true);
    picture.line(cx - 200, cy - 70, cx - 200, cy + 55, pen);
    picture.box(cx + 200, cy - 35, cx + 300, cy + 35, ui::colours::black, true);
    picture.line(cx + 200, cy - 70, cx + 200, cy + 55, pen);
    picture.setDrawWidth(1);
    for (const double dir : {-1.0, 1.0})  // the barrels, left then right
        for (const double dy : {-20.0, 10.0})
            picture.line(cx + dir * 300, cy + dy, cx + dir * 420, cy + dy, pen);
    picture.setDrawWidth(2);
    picture.box(cx - 100, cy - 40, cx + 100, cy + 40, ui::colours::black, true);  // superstructure
    picture.box(cx - 20, cy - 65, cx + 20, cy + 65, ui::colours::black, true);    // funnel

    // Only "None" suppresses the label, so any other text, including the empty one, gets the white
    // box.
    if (label != "None") {
        ui::Font font = picture.font();
        font.name = "Arial";
        font.size = 10;
        font.bold = true;
        picture.setFont(font);
        // A fixed box: the narrower one fits "Start", the wider one "Finish".
        const double left = label == "Start" ? cx - 240 : cx - 270;
        const double right = label == "Start" ? cx + 230 : cx + 300;
        picture.box(left, cy - 290, right, cy - 130, ui::colours::white, true);
        // The print position starts at the box's left edge, 40 units above its top at cy - 290.
        picture.setCurrentX(left);
        picture.setCurrentY(cy - 330);
        picture.print(label);
    }
    picture.setFillSolid(fillSolid);
}

// The label parameter is unnamed, so a carrier never shows one.
void DrawCarrierIcon(ui::PictureBox& picture, float x, float y, const std::string& side, const std::string&) {
    const bool fillSolid = picture.fillSolid();
    const ui::DrawStyle lineStyle = picture.drawStyle();
    const ui::Colour sideColour = ShipSideColour(side);
    SetSolidSideFill(picture, sideColour, 2);
    // Unlike the warship, the carrier is centred on (x, y) with no offset.
    const double cx = x, cy = y;
    const ui::Colour pen = picture.foreColor();

    picture.box(cx - 700, cy - 130, cx + 700, cy + 130, pen, false);  // the deck
    picture.setDrawWidth(1);
    // The dotted pattern applies only to the two deck lines and is restored from the saved style
    // straight after.
    picture.setDrawStyle(ui::DrawStyle::Dot);
    picture.line(cx - 700, cy - 50, cx + 700, cy - 50, ui::colours::white);
    picture.line(cx - 700, cy + 60, cx + 700, cy + 60, ui::colours::white);
    picture.setDrawStyle(lineStyle);
    // The island is filled black, then the fill goes back to the side colour, matching the state
    // SetSolidSideFill left.
    picture.setFillColor(ui::colours::black);
    picture.box(cx - 180, cy - 130, cx + 180, cy - 60, pen, false);  // the island
    picture.setFillColor(sideColour);
    picture.setFillSolid(fillSolid);
}

}  // namespace sortiva
