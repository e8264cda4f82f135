// The shapes of the route map's overlay.
#include "generator/route_map/overlay_shapes.h"

#include <algorithm>
#include <string>

#include "core/numbers.h"
#include "ui/picture_box.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

// The attack ring keeps this colour whatever the picture's fore and fill colours are.
constexpr ui::Colour attackRingGreen = ui::rgb(0, 255, 0);
// The white cross of a solid fleet square stops this far inside the square's sides.
constexpr int fleetCrossInset = 30;

}  // namespace

std::vector<PicturePoint> PicturePoints(const ui::TextList& xs, const ui::TextList& ys) {
    // The points pair up only as far as the shorter list goes: 3 x values with 2 y values give 2
    // points. Empty lists give an empty vector.
    const int count = std::min(xs.listCount(), ys.listCount());
    std::vector<PicturePoint> points;
    points.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        points.push_back({core::valueOf(xs.list(i)), core::valueOf(ys.list(i))});
    return points;
}

void DrawAirLeg(ui::PictureBox& map, PicturePoint from, PicturePoint to) {
    map.line(from.x, from.y, to.x, to.y, map.foreColor());
}

void DrawAirPoint(ui::PictureBox& map, PicturePoint point, int radius) {
    // The outline is black on solid icons and the fill colour otherwise; whether the circle is
    // filled depends on the picture's fill state.
    map.circle(point.x, point.y, radius, map.fillSolid() ? ui::colours::black : map.fillColor());
}

void DrawFleetLeg(ui::PictureBox& map, PicturePoint from, PicturePoint to, ui::Colour colour) {
    const int width = map.drawWidth();
    // Fleet legs are always one pixel wide. The previous width is restored afterwards.
    map.setDrawWidth(1);
    map.line(from.x, from.y, to.x, to.y, colour);
    map.setDrawWidth(width);
}

void DrawFleetPoint(ui::PictureBox& map, PicturePoint point, int halfSide, ui::Colour cross,
                    StrokeOrder order) {
    const double s = halfSide;
    const double x = point.x, y = point.y;
    // Transparent icons get only the square outline, drawn in the fill colour, with no cross.
    if (!map.fillSolid()) {
        map.box(x - s, y - s, x + s, y + s, map.fillColor(), false);
        return;
    }
    // With halfSide 85 the square is 170 wide and each cross arm reaches 55 from the centre.
    const double c = s - fleetCrossInset;
    const auto square = [&] { map.box(x - s, y - s, x + s, y + s, map.foreColor(), false); };
    const auto falling = [&] { map.line(x - c, y - c, x + c, y + c, cross); };
    const auto rising = [&] { map.line(x - c, y + c, x + c, y - c, cross); };
    if (order == StrokeOrder::Forward) {
        square();
        falling();
        rising();
    } else {
        rising();
        falling();
        square();
    }
}

void DrawPointNumber(ui::PictureBox& map, PicturePoint point, int number, int routePntRadius) {
    // With a radius of 90 the font size is 9 and the number sits 135 to the right and 99 above the
    // point.
    map.setFont(ui::Font{"Arial", routePntRadius / 10.0, true});
    // In tenths, so that the offsets are whole twips for every icon size.
    map.printAt(point.x + routePntRadius * 15 / 10.0, point.y - routePntRadius * 11 / 10.0,
                std::to_string(number));
}

void DrawStartFlag(ui::PictureBox& map, PicturePoint point, int routePntRadius, ui::Colour flagColour) {
    const bool solid = map.fillSolid();
    const ui::Colour fill = map.fillColor();
    // The flag is filled solid in the given colour; the caller's fill state is restored at the
    // end.
    map.setFillSolid(true);
    map.setFillColor(flagColour);
    const double r = routePntRadius;
    map.line(point.x, point.y, point.x, point.y - 3 * r, map.foreColor());
    // With r = 90 the staff is 270 tall and the flag is 144 wide and 90 high, left of the staff's
    // top.
    map.box(point.x - r * 16 / 10.0, point.y - 3 * r, point.x, point.y - 2 * r, map.foreColor(), false);
    map.setFillColor(fill);
    map.setFillSolid(solid);
}

void DrawAttackRing(ui::PictureBox& map, PicturePoint centre, int radius) {
    const int width = map.drawWidth();
    const bool solid = map.fillSolid();
    // The ring is three wide and hollow; width and fill state are put back afterwards.
    map.setDrawWidth(3);
    map.setFillSolid(false);
    map.circle(centre.x, centre.y, radius, attackRingGreen);
    map.setDrawWidth(width);
    map.setFillSolid(solid);
}

}  // namespace sortiva
