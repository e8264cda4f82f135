#pragma once

#include <string>
#include <string_view>

#include "generator/route_map/map_calibration.h"

namespace ui {
class TextList;
}

namespace sortiva {

// A point of the simulator's map in metres, single precision, x eastwards and y northwards.
struct MetrePoint {
    float x = 0, y = 0;
};

// Which factors of a calibration row convert a point: a two-click route's start takes the start factors,
// its point 2 the finish factors; every other point the start factors.
enum class ScaleFactors { Start, Finish };

// Why a picture point could not be read.
enum class PictureItemFault { None, NotANumber, OutOfRange };

// A picture point read from the two texts of a route's picture lists and converted to metres.
struct ConvertedPoint {
    MetrePoint metres;
    PictureItemFault fault = PictureItemFault::None;
    std::string item;  // the refused text
    explicit operator bool() const { return fault == PictureItemFault::None; }
};

// Converts the picture point (twips of the map picture, y downwards) given as the texts of its picture
// lists: x scaled, y measured up from the row's origin and scaled, both raised to 0 when negative,
// capped at 51195 on the two Pacific maps, then moved by the row's offsets. A text that is not a number,
// or a y that is not a whole 16-bit twip count once rounded, is refused.
ConvertedPoint ConvertPicturePoint(const MapCalibration& row, ScaleFactors factors, std::string_view xText,
                                   std::string_view yText);

// The point as map point text: each coordinate rounded to two decimals in single precision, at most seven
// significant digits, one blank between.
std::string MapPointText(MetrePoint point);

// The point halfway between two points, per axis in single precision.
MetrePoint MidPoint(MetrePoint start, MetrePoint finish);

// The text a picture list holds for a coordinate in twips.
std::string PictureItemText(float twips);
// Item `index` of a picture list read back as a single-precision number; past the end it reads 0.
float PictureValue(const ui::TextList& list, int index);

// Tells the user that a route point was refused, naming the item.
void ReportRefusedPictureItem(const ConvertedPoint& refused);

}  // namespace sortiva
