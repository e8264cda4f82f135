#pragma once

#include <QImage>
#include <QPainter>

#include "tools/map_pictures/map_facts.h"
#include "tools/map_pictures/map_grid.h"

namespace map_pictures {

// The map picture: land and water, the roads of the tables, a mark at each airbase, the simulator's 10 km
// squares with their labels; what lies beyond the map's west or south edge veiled. It carries no words:
// the window names the map in the interface language.
QImage MapPicture(const MapFacts& facts);

// The grid's lines and labels.
void DrawGrid(QPainter& painter, const MapGrid& grid);

// The naval-support picture: water black, land white, in shades of grey only.
QImage NavalSupportPicture(const MapFacts& facts);

}  // namespace map_pictures
