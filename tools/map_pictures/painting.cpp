// Drawing the map and naval-support pictures.
#include "tools/map_pictures/painting.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace map_pictures {
namespace {

constexpr double squareMetres = 10000;
const QColor landColour(0xdd, 0xd6, 0xb4);
const QColor waterColour(0x8f, 0xb1, 0xcf);
const QColor gridColour(0x55, 0x5b, 0x66);
const QColor labelColour(0x22, 0x26, 0x2e);

// The distance of a point from a segment, in metres or in pixels.
template <class Point>
double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The name of the square column k from the west: "A" to "Z", then "AA", "AB" and on.
QString columnLabel(long k) {
    QString label;
    for (++k; k > 0; k = (k - 1) / 26) label.prepend(QChar(char('A' + (k - 1) % 26)));
    return label;
}

QFont labelFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void drawGrid(QPainter& painter, const sortiva::MapCalibration& c, PixelSize size) {
    const Metres lowLeft = MetresAt(c, 0, size.height), highRight = MetresAt(c, size.width, 0);
    painter.setFont(labelFont(11, true));
    const QPen line(gridColour, 1);
    for (double x = std::floor(lowLeft.x / squareMetres) * squareMetres; x <= highRight.x; x += squareMetres) {
        const int px = int(std::lround(PixelX(c, x)));
        painter.setPen(line);
        painter.drawLine(px, 0, px, size.height);
        const double centre = PixelX(c, x + squareMetres / 2);
        if (x < 0 || centre < 0 || centre >= size.width) continue;
        painter.setPen(labelColour);
        painter.drawText(QRectF(centre - 20, 2, 40, 14), Qt::AlignCenter, columnLabel(long(x / squareMetres)));
    }
    for (double y = std::floor(lowLeft.y / squareMetres) * squareMetres; y <= highRight.y; y += squareMetres) {
        const int py = int(std::lround(PixelY(c, y)));
        painter.setPen(line);
        painter.drawLine(0, py, size.width, py);
        // A row cut by the top edge keeps its number out of the way of the column letters.
        const double centre = PixelY(c, y + squareMetres / 2);
        if (y < 0 || centre < 16 || centre >= size.height) continue;
        painter.setPen(labelColour);
        painter.drawText(QRectF(2, centre - 7, 30, 14), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(long(y / squareMetres) + 1));
    }
}

void drawTitle(QPainter& painter, const MapFacts& facts) {
    painter.setFont(labelFont(18, true));
    const QString title = QString::fromStdString(facts.title);
    QRectF box = painter.boundingRect(QRectF(), Qt::AlignLeft, title).adjusted(-8, -4, 8, 4);
    box.moveBottomLeft(QPointF(24, facts.map.height - 24));
    painter.fillRect(box, QColor(255, 255, 255, 215));
    painter.setPen(QPen(gridColour, 1));
    painter.drawRect(box);
    painter.setPen(labelColour);
    painter.drawText(box, Qt::AlignCenter, title);
}

}  // namespace

LandMask::LandMask(const MapFacts& facts, PixelSize size)
    : columns_((size.width + cell - 1) / cell), rows_((size.height + cell - 1) / cell) {
    const bool water = facts.calibration && facts.shipping;
    land_.assign(std::size_t(columns_ * rows_), water ? 0 : 1);
    if (!water) return;
    for (const LandFeature& feature : facts.land) stamp(*facts.calibration, feature);
    for (const auto& [a, b] : facts.fleetLegs) clearAlong(a, b);
}

void LandMask::clearAlong(Pixels a, Pixels b) {
    const auto cellOf = [](double pixels) { return int(std::floor(pixels / cell)); };
    const int c0 = std::max(0, cellOf(std::min(a.x, b.x)) - 1);
    const int c1 = std::min(columns_ - 1, cellOf(std::max(a.x, b.x)) + 1);
    const int r0 = std::max(0, cellOf(std::min(a.y, b.y)) - 1);
    const int r1 = std::min(rows_ - 1, cellOf(std::max(a.y, b.y)) + 1);
    for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column) {
            const Pixels centre{column * cell + cell / 2.0, row * cell + cell / 2.0};
            if (distanceToSegment(centre, a, b) <= cell) land_[std::size_t(row * columns_ + column)] = 0;
        }
}

void LandMask::stamp(const sortiva::MapCalibration& c, const LandFeature& feature) {
    for (std::size_t k = 0; k < feature.points.size(); ++k) {
        const Metres a = feature.points[k], b = feature.points[std::min(k + 1, feature.points.size() - 1)];
        const double reachX = feature.reach / (c.StXSclFact * 15), reachY = feature.reach / (c.StYSclFact * 15);
        const double ax = PixelX(c, a.x), bx = PixelX(c, b.x), ay = PixelY(c, a.y), by = PixelY(c, b.y);
        const double left = std::min(ax, bx), right = std::max(ax, bx);
        const double top = std::min(ay, by), bottom = std::max(ay, by);
        const int c0 = std::max(0, int(std::floor((left - reachX) / cell)));
        const int c1 = std::min(columns_ - 1, int(std::floor((right + reachX) / cell)));
        const int r0 = std::max(0, int(std::floor((top - reachY) / cell)));
        const int r1 = std::min(rows_ - 1, int(std::floor((bottom + reachY) / cell)));
        for (int row = r0; row <= r1; ++row)
            for (int column = c0; column <= c1; ++column) {
                const Metres centre = MetresAt(c, column * cell + cell / 2.0, row * cell + cell / 2.0);
                if (distanceToSegment(centre, a, b) <= feature.reach) land_[std::size_t(row * columns_ + column)] = 1;
            }
    }
}

bool LandMask::landAt(int xPixel, int yPixel) const {
    return landCell(xPixel / cell, yPixel / cell);
}

QImage MapPicture(const MapFacts& facts) {
    const LandMask mask(facts, facts.map);
    QImage picture(facts.map.width, facts.map.height, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int row = 0; row < mask.rows(); ++row)
        for (int column = 0; column < mask.columns(); ++column)
            painter.fillRect(column * LandMask::cell, row * LandMask::cell, LandMask::cell, LandMask::cell,
                             mask.landCell(column, row) ? landColour : waterColour);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (facts.calibration) drawGrid(painter, *facts.calibration, facts.map);
    drawTitle(painter, facts);
    return picture;
}

QImage NavalSupportPicture(const MapFacts& facts) {
    const PixelSize size = *facts.navalSupport;
    const LandMask mask(facts, size);
    QImage picture(size.width, size.height, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height; ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < size.width; ++x) line[x] = mask.landAt(x, y) ? 255 : 0;
    }
    return picture;
}

}  // namespace map_pictures
