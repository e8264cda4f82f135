#pragma once

#include <vector>

#include "ui/types.h"

namespace ui {
class PictureBox;
class TextList;
}  // namespace ui

namespace sortiva {

// The shapes of the route map's overlay, drawn on the map picture in twips with the picture's pen colour,
// draw width, fill style and fill colour as they stand. The full redraw and the route entry draw the same
// shapes.

// A point of a route on the picture.
struct PicturePoint {
    double x = 0, y = 0;
};

// The points of a route from its picture lists (item i of each list is point i); an item that holds no
// number counts as 0, and a point whose other coordinate is missing is not part of the route.
std::vector<PicturePoint> PicturePoints(const ui::TextList& xs, const ui::TextList& ys);

// A leg of an air route: in the pen colour at the picture's draw width.
void DrawAirLeg(ui::PictureBox& map, PicturePoint from, PicturePoint to);
// A point of an air route: a circle of `radius`; with the solid fill style outlined in black and filled
// with the fill colour, with the transparent one a ring in the fill colour.
void DrawAirPoint(ui::PictureBox& map, PicturePoint point, int radius);
// A leg of a fleet route: one pixel wide in `colour` (the fill colour for a route's legs, the pen colour
// for the legs of a dragged point); the draw width is put back.
void DrawFleetLeg(ui::PictureBox& map, PicturePoint from, PicturePoint to, ui::Colour colour);
// The order of a figure's strokes. A figure drawn in the invert mode is taken away by drawing it again
// with its strokes reversed, so that each stroke meets its twin.
enum class StrokeOrder { Forward, Reversed };
// A point of a fleet route: a square of half side `halfSide`; with the solid fill style filled with the
// fill colour, outlined in the pen colour and crossed by two diagonals of half side halfSide - 30 in
// `cross`, with the transparent one only outlined in the fill colour.
void DrawFleetPoint(ui::PictureBox& map, PicturePoint point, int halfSide,
                    ui::Colour cross = ui::colours::white, StrokeOrder order = StrokeOrder::Forward);
// The number of a route point: Arial bold of routePntRadius / 10 points in the pen colour, its top-left
// corner 1.5 radii right of and 1.1 radii above the point.
void DrawPointNumber(ui::PictureBox& map, PicturePoint point, int number, int routePntRadius);
// The start flag at a route's first point: a pole three radii high in the pen colour and, hanging to the
// left of its top, a flag 1.6 radii wide and one radius high filled with `flagColour` whatever the fill
// style; the fill style and fill colour are put back.
void DrawStartFlag(ui::PictureBox& map, PicturePoint point, int routePntRadius, ui::Colour flagColour);
// An attack ring: a green ring three pixels wide of `radius`; the draw width and fill style are put back.
void DrawAttackRing(ui::PictureBox& map, PicturePoint centre, int radius);

}  // namespace sortiva
