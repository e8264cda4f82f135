#pragma once

#include <string>
#include <string_view>

namespace ui {
class TextList;
}

namespace sortiva {

// How a map's fleet tracks go from picture units (twips of the map picture, y downwards) to metres of the
// simulator's map (y northwards): x times the x scale; y measured up from the origin height and times the
// y scale; then the offsets added. Every value is single precision.
struct FleetConversion {
    float xScale = 0, yScale = 0;
    float originHeight = 8295;
    float xOffset = 0, yOffset = 0;
};

// The conversion of the map (its display name in the interface language): the fleet tables' own scales,
// origin and offsets where they name the map; on any other map the route map's calibration row of the
// map, so that no map puts every point at one place.
FleetConversion FleetConversionFor(std::string_view map);

// One picture point, given as the texts of its X and Y lists, as map point text: x read as the number at
// the start of its text, y rounded to whole twips, each coordinate rounded to two decimals and written
// with at most seven significant digits.
std::string FleetPointText(const FleetConversion& conversion, std::string_view xText, std::string_view yText);

// Appends to `metres` the map point text of every point of a track (its X and Y lists, the X list giving
// the number of points); nothing is removed.
void AppendFleetPoints(const FleetConversion& conversion, const ui::TextList& xs, const ui::TextList& ys,
                       ui::TextList& metres);

// Both fleet tracks of the quick-mission window converted for the current map and appended to their
// metre lists, the player's fleet first. The caller empties the metre lists first.
void MakeQuickMisNavalPnts();

}  // namespace sortiva
