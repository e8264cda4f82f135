#pragma once

#include <map>
#include <span>
#include <vector>

#include "tools/map_pictures/map_facts.h"

namespace map_pictures {

// The land and water of a picture in square cells of 4 pixels, a quarter of the 8-pixel blocks a JPEG
// file is coded in: a block of four cells each of one grey is stored and decoded exactly at quality 100.
// A cell that a fact of the tables lies in takes that fact's kind: a cell with something of land (a road's
// point or the road between two of them, an airbase's point or object, a base icon's centre) is land, and
// a cell with an anchored ship or a seaplanes' water point, or within `legWidth` of a default fleet leg,
// is water. A cell with facts of both kinds is mixed: each of its pixels takes the kind of the nearest
// fact in it, a point of the tables before a road or leg passing between two, and on one pixel water
// before land. Every other cell takes the kind of the nearer of the two, so that the shore runs halfway
// between land and water; but on a map of the open sea whatever lies farther than `openSeaReach` from land
// is water. Any other map without water is land.
class LandMask {
public:
    static constexpr int cell = 4;
    // How far on each side of a default fleet leg the water reaches, in pixels.
    static constexpr double legWidth = 8;
    // How far the land reaches from what the tables put on land before the open sea, in metres.
    static constexpr double openSeaReach = 15000;

    LandMask(const MapFacts& facts, PixelSize size);
    bool landAt(int xPixel, int yPixel) const;
    // Whether the pixel lies in a mixed cell without a fact in it, so that it may take either kind.
    bool freeAt(int xPixel, int yPixel) const;
    int columns() const { return columns_; }
    int rows() const { return rows_; }

private:
    enum class Kind : char { Open, Land, Water, Mixed };
    // A pixel that a fact lies on: a point of the tables (a road's, an airbase's or a ship's) or a pixel
    // that a road or a fleet leg passes over between two of its points.
    struct FactPixel {
        int x, y;
        bool land;
        bool point;
    };
    std::size_t index(int column, int row) const { return std::size_t(row * columns_ + column); }
    void markAlong(std::span<const Metres> points, Kind kind, double widthPixels);
    void mark(int xPixel, int yPixel, Kind kind, bool point);
    // The distance in metres from each cell to the nearest cell of the kind (or a mixed one), as far as
    // neighbouring cells pass it on.
    std::vector<double> distancesTo(Kind kind) const;

    const sortiva::MapCalibration* calibration_;
    int columns_, rows_;
    std::vector<Kind> kinds_;
    // The facts of each cell with a fact in it, by cell.
    std::map<std::size_t, std::vector<FactPixel>> facts_;
};

}  // namespace map_pictures
