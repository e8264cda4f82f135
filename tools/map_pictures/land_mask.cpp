// Where a picture shows land and where water.
#include "tools/map_pictures/land_mask.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace map_pictures {
namespace {

// The distance of a point from a segment, in pixels.
double distanceToSegment(Pixels p, Pixels a, Pixels b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // t is where the foot of the perpendicular from p falls along the segment, as a fraction of
    // its length, clamped to 0..1 so the nearest point stays on the segment; a segment of zero
    // length measures from a. Example: a = (0,0), b = (10,0), p = (15,3) gives t = 150 / 100 =
    // 1.5, clamped to 1, so the distance is hypot(5, 3), about 5.83.
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

// The grid rounds up to whole cells, so a width of 10 pixels gives (10 + 3) / 4 = 3 columns. Land
// is marked before water, so the water band around a fleet leg only takes cells that are still
// open.
LandMask::LandMask(const MapFacts& facts, PixelSize size)
    : calibration_(facts.calibration),
      columns_((size.width + cell - 1) / cell),
      rows_((size.height + cell - 1) / cell),
      kinds_(std::size_t(columns_ * rows_), Kind::Open) {
    for (const std::vector<Metres>& road : facts.roads) markAlong(road, Kind::Land, 0);
    for (const Metres& airbase : facts.airbases) markAlong({&airbase, 1}, Kind::Land, 0);
    for (const Feature& feature : facts.land) markAlong(feature.points, Kind::Land, 0);
    // Only a water feature of two or more points, a fleet leg, gets a band of width; a single ship
    // or water point marks just its own pixel.
    for (const Feature& feature : facts.water) markAlong(feature.points, Kind::Water, feature.points.size() > 1 ? legWidth : 0);
    // Mixed cells count here too, as they hold water facts.
    const bool water = std::any_of(kinds_.begin(), kinds_.end(), [](Kind kind) { return kind != Kind::Open && kind != Kind::Land; });
    if (!facts.openSea && !water) {
        std::fill(kinds_.begin(), kinds_.end(), Kind::Land);
        return;
    }
    // Both distances are taken from the marked cells alone, before any open cell is filled in, so
    // filling one cell cannot move the shore of another.
    const std::vector<double> toLand = distancesTo(Kind::Land), toWater = distancesTo(Kind::Water);
    const double landReach = facts.openSea ? openSeaReach : std::numeric_limits<double>::infinity();
    // A tie goes to land. With an open sea and no land at all, toLand stays infinite, which is
    // beyond landReach, so every open cell becomes water.
    for (std::size_t k = 0; k < kinds_.size(); ++k)
        if (kinds_[k] == Kind::Open)
            kinds_[k] = toLand[k] <= toWater[k] && toLand[k] <= landReach ? Kind::Land : Kind::Water;
}

void LandMask::mark(int xPixel, int yPixel, Kind kind, bool point) {
    // Pixels outside the grid of whole cells are dropped; the grid can reach up to 3 pixels past
    // the picture's edge.
    if (xPixel < 0 || yPixel < 0 || xPixel >= columns_ * cell || yPixel >= rows_ * cell) return;
    const std::size_t at = index(xPixel / cell, yPixel / cell);
    // Every marked pixel is recorded, repeats included. Mixed is set only here, after a fact is
    // pushed, so a mixed cell's list is never empty.
    facts_[at].push_back({xPixel, yPixel, kind == Kind::Land, point});
    if (kinds_[at] == Kind::Open)
        kinds_[at] = kind;
    else if (kinds_[at] != kind)
        kinds_[at] = Kind::Mixed;
}

// Marks the pixels that the points lie on and the legs between them pass over, and makes water of the cells
// without land within `widthPixels` of those legs.
void LandMask::markAlong(std::span<const Metres> points, Kind kind, double widthPixels) {
    const sortiva::MapCalibration& c = *calibration_;
    const auto cellOf = [](double pixels) { return int(std::floor(pixels / cell)); };
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The last point pairs with itself, so its leg has no length and marks only its own pixel;
        // a single point is handled the same way.
        const Metres from = points[k], to = points[std::min(k + 1, points.size() - 1)];
        const Pixels a{PixelX(c, from.x), PixelY(c, from.y)}, b{PixelX(c, to.x), PixelY(c, to.y)};
        // Steps of at most a pixel find every pixel the leg passes over.
        const int steps = std::max(1, int(std::ceil(std::hypot(b.x - a.x, b.y - a.y))));
        for (int step = 0; step <= steps; ++step) {
            const double t = double(step) / steps;
            // Only step 0, the start of each leg, is marked as a point, so every point of the
            // tables counts as a point and the pixels between them do not.
            mark(int(std::floor(a.x + t * (b.x - a.x))), int(std::floor(a.y + t * (b.y - a.y))), kind, step == 0);
        }
        if (widthPixels <= 0) continue;
        // The leg's bounding box, widened by the band on each side, in cells and clamped to the
        // grid.
        const int c0 = std::max(0, cellOf(std::min(a.x, b.x) - widthPixels));
        const int c1 = std::min(columns_ - 1, cellOf(std::max(a.x, b.x) + widthPixels));
        const int r0 = std::max(0, cellOf(std::min(a.y, b.y) - widthPixels));
        const int r1 = std::min(rows_ - 1, cellOf(std::max(a.y, b.y) + widthPixels));
        for (int row = r0; row <= r1; ++row)
            for (int column = c0; column <= c1; ++column) {
                const Pixels centre{column * cell + cell / 2.0, row * cell + cell / 2.0};
                // Land cells, mixed cells and cells already taken keep their kind; the cell's
                // centre decides whether it is inside the band.
                if (kinds_[index(column, row)] == Kind::Open && distanceToSegment(centre, a, b) <= widthPixels)
                    kinds_[index(column, row)] = kind;
            }
    }
}

std::vector<double> LandMask::distancesTo(Kind kind) const {
    const std::size_t count = kinds_.size();
    // Distances are measured between cell centres in metres, so the differing x and y scales of
    // the calibration are taken into account.
    std::vector<Metres> centres(count);
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column)
            centres[index(column, row)] = MetresAt(*calibration_, column * cell + cell / 2.0, row * cell + cell / 2.0);
    std::vector<double> distance(count, std::numeric_limits<double>::infinity());
    // A nearest value equal to count means no seed has reached the cell yet, and its distance
    // stays infinite.
    std::vector<std::size_t> nearest(count, count);
    for (std::size_t k = 0; k < count; ++k)
        if (kinds_[k] == kind || kinds_[k] == Kind::Mixed) {
            distance[k] = 0;
            nearest[k] = k;
        }
    // A cell takes its neighbour's nearest cell where that is nearer than its own: two sweeps over the
    // rows, down and up, each looking back along the row and at the row before.
    const auto offer = [&](int column, int row, int fromColumn, int fromRow) {
        if (fromColumn < 0 || fromRow < 0 || fromColumn >= columns_ || fromRow >= rows_) return;
        const std::size_t to = index(column, row), seed = nearest[index(fromColumn, fromRow)];
        if (seed == count) return;
        // The distance is measured to the passed-on seed itself, not added up step by step, so it
        // stays the straight-line distance.
        const double d = std::hypot(centres[to].x - centres[seed].x, centres[to].y - centres[seed].y);
        if (d < distance[to]) {
            distance[to] = d;
            nearest[to] = seed;
        }
    };
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            for (const int dx : {-1, 0, 1}) offer(column, row, column + dx, row - 1);
            offer(column, row, column - 1, row);
        }
        // A right-to-left pass over the same row lets seeds to the east reach the west of the row.
        for (int column = columns_ - 1; column >= 0; --column) offer(column, row, column + 1, row);
    }
    // The upward sweep mirrors the downward one, carrying seeds from the south and the east.
    for (int row = rows_ - 1; row >= 0; --row) {
        for (int column = columns_ - 1; column >= 0; --column) {
            for (const int dx : {-1, 0, 1}) offer(column, row, column + dx, row + 1);
            offer(column, row, column + 1, row);
        }
        for (int column = 0; column < columns_; ++column) offer(column, row, column - 1, row);
    }
    return distance;
}

bool LandMask::landAt(int xPixel, int yPixel) const {
    const std::size_t at = index(xPixel / cell, yPixel / cell);
    // An unmixed cell needs no facts; pixels must lie inside the grid, as nothing checks them.
    if (kinds_[at] != Kind::Mixed) return kinds_[at] == Kind::Land;
    const std::vector<FactPixel>& facts = facts_.at(at);
    // The tuple orders by squared distance first, then points before leg pixels (!point is false
    // for a point), then water before land. At equal distance a ship's point beats a road pixel,
    // and of two point facts the water one wins.
    const auto order = [xPixel, yPixel](const FactPixel& fact) {
        return std::tuple((fact.x - xPixel) * (fact.x - xPixel) + (fact.y - yPixel) * (fact.y - yPixel), !fact.point,
                          fact.land);
    };
    return std::min_element(facts.begin(), facts.end(), [&](const FactPixel& a, const FactPixel& b) {
               return order(a) < order(b);
           })->land;
}

bool LandMask::freeAt(int xPixel, int yPixel) const {
    const std::size_t at = index(xPixel / cell, yPixel / cell);
    // Only mixed cells have free pixels; a pixel with a fact on it is fixed to that fact's kind.
    if (kinds_[at] != Kind::Mixed) return false;
    const std::vector<FactPixel>& facts = facts_.at(at);
    return std::none_of(facts.begin(), facts.end(), [=](const FactPixel& fact) { return fact.x == xPixel && fact.y == yPixel; });
}

}  // namespace map_pictures
