// The simulator's 10 km squares on every map picture: each column's letters and each row's number drawn
// whole, clear of the grid's lines and of each other, in the square column or row they name, and every
// column and row of the map on the picture labelled.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "generator/route_map/map_calibration.h"
#include "map_pictures_fixture.h"
#include "shell/map_pictures.h"
#include "tools/map_pictures/map_facts.h"
#include "tools/map_pictures/map_grid.h"
#include "tools/map_pictures/painting.h"

namespace sortiva {
namespace {

using map_pictures::GridLabel;
using map_pictures::MapGrid;

constexpr double square = 10000;
// A column or row of which less than this shows (between its lines, on the map) is too thin for a label.
constexpr int thinnest = 12;

// Where a picture's squares lie, worked out here from the calibration: the pixel of a line at x or y
// metres, and the part of the picture on the simulator's map (x and y of 0 and more).
struct Squares {
    const MapCalibration& c;
    int width, height;
    double pixelX(double x) const { return (x - c.xOffset) / c.StXSclFact / 15; }
    double pixelY(double y) const { return (c.MapYSclFact - (y - c.yOffset) / c.StYSclFact) / 15; }
    double metresX(double px) const { return px * 15 * c.StXSclFact + c.xOffset; }
    double metresY(double py) const { return (c.MapYSclFact - py * 15) * c.StYSclFact + c.yOffset; }
    int lineX(long k) const { return int(std::lround(pixelX(double(k) * square))); }
    int lineY(long k) const { return int(std::lround(pixelY(double(k) * square))); }
    int mapLeft() const { return std::max(0, lineX(0)); }
    int mapBottom() const { return std::min(height - 1, lineY(0)); }
    long lastColumn() const { return long(std::floor(metresX(width - 1) / square)); }
    long lastRow() const { return long(std::floor(metresY(0) / square)); }
};

// The letters of the square column k from the west, as the simulator names them.
std::string columnName(long k) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return k < 26 ? std::string(1, letters[std::size_t(k)])
                  : std::string(1, letters[std::size_t(k / 26 - 1)]) + letters[std::size_t(k % 26)];
}

// The pixels that a label's text covers, drawn alone around its box (whole pixels of the picture).
QRect inkOf(const GridLabel& label) {
    constexpr int margin = 16;
    const QRect box = label.box.toAlignedRect();
    QImage alone(box.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    alone.fill(Qt::transparent);
    QPainter painter(&alone);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(margin - box.left(), margin - box.top());
    painter.setPen(Qt::black);
    map_pictures::DrawLabel(painter, label);
    painter.end();
    QRect ink;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (qAlpha(alone.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    return ink.translated(box.left() - margin, box.top() - margin);
}

// The visible span of a column's or row's inside, between its lines and within the map on the picture.
int span(int from, int to, int low, int high) {
    return std::min(to - 1, high) - std::max(from + 1, low) + 1;
}

using GridOnEveryMap = testing::MapPicturesTest;

TEST_F(GridOnEveryMap, EveryColumnAndRowIsLabelledWholeAndClearOfTheLines) {
    for (const MapPictureFiles& row : MapPictureTable()) {
        const map_pictures::MapFacts facts = map_pictures::FactsOf(row);
        if (!facts.calibration) continue;
        SCOPED_TRACE(facts.title);
        const Squares squares{*facts.calibration, facts.map.width, facts.map.height};
        const MapGrid grid = map_pictures::GridOf(*facts.calibration, facts.map);
        const QRect mapArea(QPoint(squares.mapLeft(), 0), QPoint(facts.map.width - 1, squares.mapBottom()));

        // The lines drawn alone run unbroken across the map, and no further.
        QImage drawn(facts.map.width, facts.map.height, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        map_pictures::DrawGrid(painter, grid);
        painter.end();
        const QRgb lineColour = drawn.pixel(squares.lineX(squares.lastColumn()), 0);
        // The first pixel from `from` on in steps of `step` for `count` pixels that is not the line's colour.
        const auto breakIn = [&](QPoint from, QPoint step, int count) -> std::optional<QPoint> {
            for (QPoint p = from; count-- > 0; p += step)
                if (drawn.pixel(p) != lineColour) return p;
            return std::nullopt;
        };
        for (long k = 0; k <= squares.lastColumn() + 1; ++k) {
            const int x = squares.lineX(k);
            if (x < 0 || x >= facts.map.width) continue;
            const auto gap = breakIn({x, 0}, {0, 1}, mapArea.bottom() + 1);
            EXPECT_FALSE(gap) << "the line west of column " << columnName(k) << " broken at " << gap->x() << "," << gap->y();
        }
        for (long k = 0; k <= squares.lastRow() + 1; ++k) {
            const int y = squares.lineY(k);
            if (y < 0 || y >= facts.map.height) continue;
            const auto gap = breakIn({mapArea.left(), y}, {1, 0}, facts.map.width - mapArea.left());
            EXPECT_FALSE(gap) << "the line south of row " << k + 1 << " broken at " << gap->x() << "," << gap->y();
        }
        int beyond = 0;
        for (int y = 0; y < facts.map.height; ++y)
            for (int x = 0; x < facts.map.width; ++x)
                if ((x < mapArea.left() - 1 || y > mapArea.bottom() + 1) && drawn.pixel(x, y) != QColor(Qt::white).rgb()) ++beyond;
        EXPECT_EQ(beyond, 0) << "pixels of squares beyond the map's west or south edge";

        // Each label on the map, in the column or row it names, clear of every line and label by a pixel.
        std::map<long, int> columnLabels, rowLabels;
        std::vector<QRect> inks;
        for (const GridLabel& label : grid.labels) {
            const QRect ink = inkOf(label);
            const std::string text = label.text.toStdString();
            ASSERT_FALSE(ink.isEmpty()) << text;
            EXPECT_TRUE(mapArea.contains(ink)) << text << " off the map";
            const QRect clear = ink.adjusted(-1, -1, 1, 1);
            for (long k = 0; k <= squares.lastColumn() + 1; ++k)
                EXPECT_FALSE(squares.lineX(k) >= clear.left() && squares.lineX(k) <= clear.right())
                    << text << " on the line west of column " << columnName(k);
            for (long k = 0; k <= squares.lastRow() + 1; ++k)
                EXPECT_FALSE(squares.lineY(k) >= clear.top() && squares.lineY(k) <= clear.bottom())
                    << text << " on the line south of row " << k + 1;
            for (const QRect& other : inks) EXPECT_FALSE(clear.intersects(other)) << text << " on another label";
            inks.push_back(ink);
            const QPointF centre = QRectF(ink).center();
            if (label.text.front().isDigit()) {
                const long k = long(std::floor(squares.metresY(centre.y()) / square));
                EXPECT_EQ(text, std::to_string(k + 1)) << "in row " << k + 1;
                ++rowLabels[k];
            } else {
                const long k = long(std::floor(squares.metresX(centre.x()) / square));
                EXPECT_EQ(text, columnName(k)) << "in column " << columnName(k);
                ++columnLabels[k];
            }
        }
        for (long k = 0; k <= squares.lastColumn(); ++k)
            if (span(squares.lineX(k), squares.lineX(k + 1), mapArea.left(), facts.map.width - 1) >= thinnest) {
                EXPECT_EQ(columnLabels[k], 1) << "labels of column " << columnName(k);
            }
        for (long k = 0; k <= squares.lastRow(); ++k)
            if (span(squares.lineY(k + 1), squares.lineY(k), 0, mapArea.bottom()) >= thinnest) {
                EXPECT_EQ(rowLabels[k], 1) << "labels of row " << k + 1;
            }
    }
}

}  // namespace
}  // namespace sortiva
