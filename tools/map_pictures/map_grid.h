#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

#include "tools/map_pictures/map_facts.h"

namespace map_pictures {

// A column's letters or a row's number of the simulator's 10 km squares, as a map picture draws it: the
// text in the label font of the size, in the box with the alignment.
struct GridLabel {
    QString text;
    int pixelSize = 0;
    QRectF box;
    Qt::Alignment alignment;
};

// The simulator's 10 km squares on a map picture, placed by the map's air calibration.
struct MapGrid {
    // The part of the picture the lines cross.
    QRect area;
    // The pixels of the lines between the columns (x) and between the rows (y) of squares.
    std::vector<int> columnLines, rowLines;
    std::vector<GridLabel> labels;
};

MapGrid GridOf(const sortiva::MapCalibration& calibration, PixelSize size);

// The bold font of the grid's labels and of the map's name.
QFont LabelFont(int pixelSize);

}  // namespace map_pictures
