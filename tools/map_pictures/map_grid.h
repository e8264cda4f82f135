#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "tools/map_pictures/map_facts.h"

class QPainter;

namespace map_pictures {

// A column's letters or a row's number of the simulator's 10 km squares, as a map picture draws it: the
// text in the label font of the size, at the top left of the box (a box at whole pixels).
struct GridLabel {
    QString text;
    int pixelSize = 0;
    QRectF box;
};

// The simulator's 10 km squares on a map picture, placed by the map's air calibration.
struct MapGrid {
    // The part of the picture on the simulator's map: east of its west edge (x 0) and north of its south
    // edge (y 0). Part of a picture may lie beyond them, where the map has no squares.
    QRect area;
    // The pixels of the lines between the columns (x) and between the rows (y) of squares, and of the
    // map's edges, in the area.
    std::vector<int> columnLines, rowLines;
    // A label for every column and row of squares in the area, except one too thin to hold it: whole,
    // inside its column or row, and clear of the lines and of each other by a pixel. The letters run along
    // the top, the numbers down the west side.
    std::vector<GridLabel> labels;
};

MapGrid GridOf(const sortiva::MapCalibration& calibration, PixelSize size);

// Draws the label with the painter's pen.
void DrawLabel(QPainter& painter, const GridLabel& label);

}  // namespace map_pictures
