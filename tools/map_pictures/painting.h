#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "tools/map_pictures/map_facts.h"
#include "tools/map_pictures/map_grid.h"

namespace map_pictures {

// The map picture: land and water, the roads of the tables, a mark at each airbase, the simulator's 10 km
// squares with their labels, and the map's name.
QImage MapPicture(const MapFacts& facts);

// The grid's lines and labels.
void DrawGrid(QPainter& painter, const MapGrid& grid);

// Where the map picture shows the map's name.
QRectF TitleBox(const MapFacts& facts, const MapGrid& grid);

// The naval-support picture: water black, land white, in shades of grey only.
QImage NavalSupportPicture(const MapFacts& facts);

}  // namespace map_pictures
