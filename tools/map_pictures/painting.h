#pragma once

#include <QImage>

#include "tools/map_pictures/map_facts.h"

namespace map_pictures {

// The map picture: land and water, the roads of the tables, a mark at each airbase, the simulator's 10 km
// squares with their labels, and the map's name.
QImage MapPicture(const MapFacts& facts);

// The naval-support picture: water black, land white, in shades of grey only.
QImage NavalSupportPicture(const MapFacts& facts);

}  // namespace map_pictures
