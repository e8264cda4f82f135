#pragma once

#include <QImage>
#include <vector>

#include "tools/map_pictures/map_facts.h"

namespace map_pictures {

// The land and water of a picture in square cells of 8 pixels, the blocks a JPEG file is coded in, so that
// a cell of one colour is stored and decoded exactly. On a map with shipping, every cell within a cell's
// width of a default fleet leg is water, so that the fleets can sail and be moved along them.
class LandMask {
public:
    static constexpr int cell = 8;
    LandMask(const MapFacts& facts, PixelSize size);
    bool landAt(int xPixel, int yPixel) const;
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool landCell(int column, int row) const { return land_[std::size_t(row * columns_ + column)] != 0; }

private:
    void stamp(const sortiva::MapCalibration& calibration, const LandFeature& feature);
    void clearAlong(Pixels a, Pixels b);
    int columns_, rows_;
    std::vector<char> land_;
};

// The map picture: land and water, the simulator's 10 km squares with their labels, and the map's name.
QImage MapPicture(const MapFacts& facts);

// The naval-support picture: water black, land white, in shades of grey only.
QImage NavalSupportPicture(const MapFacts& facts);

}  // namespace map_pictures
