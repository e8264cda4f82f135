// Drawing the map and naval-support pictures.
#include "tools/map_pictures/painting.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "tools/map_pictures/jpeg_coding.h"
#include "tools/map_pictures/land_mask.h"
#include "tools/map_pictures/map_grid.h"

namespace map_pictures {
namespace {

// The land and water colours fill every pixel by the land mask; the other colours are the pens and
// brushes of what is drawn over them.
const QColor landColour(0xdd, 0xd6, 0xb4);
const QColor waterColour(0x8f, 0xb1, 0xcf);
const QColor gridColour(0x55, 0x5b, 0x66);
const QColor labelColour(0x22, 0x26, 0x2e);
const QColor roadColour(0x9b, 0x6a, 0x3a);
const QColor airbaseColour(0x2b, 0x2f, 0x38);
// Points of one airbase closer than this share its mark, in metres.
constexpr double oneAirbase = 2000;
// The veil is a light grey at alpha 0xc0 of 255, so the land and water beneath still show faintly
// under the darker hatch laid over it.
const QColor beyondVeil(0xee, 0xee, 0xee, 0xc0);
const QColor beyondHatch(0x9a, 0x9a, 0x9a);

// The pixel of a point in metres, each axis placed by the calibration on its own.
QPointF pixelsOf(const sortiva::MapCalibration& c, Metres point) {
    return {PixelX(c, point.x), PixelY(c, point.y)};
}

void drawRoads(QPainter& painter, const sortiva::MapCalibration& c, const std::vector<std::vector<Metres>>& roads) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(roadColour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const std::vector<Metres>& road : roads) {
        // An empty road has no point to start its path from, so it is passed over.
        if (road.empty()) continue;
        QPainterPath path(pixelsOf(c, road.front()));
        for (const Metres& point : road) path.lineTo(pixelsOf(c, point));
        painter.drawPath(path);
    }
}

// A ring with a runway across it at each airbase.
void drawAirbases(QPainter& painter, const sortiva::MapCalibration& c, const std::vector<Metres>& points) {
    // Holds the first point met of each airbase drawn. A later point is compared only with these:
    // of points at x 0, 1500 and 2500 m, the second is 1500 m from the first and shares its mark,
    // while the third is 2500 m from the only marked one and gets its own.
    std::vector<Metres> marked;
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Metres& point : points) {
        const bool near = std::any_of(marked.begin(), marked.end(), [point](Metres other) {
            return std::hypot(point.x - other.x, point.y - other.y) < oneAirbase;
        });
        if (near) continue;
        marked.push_back(point);
        const QPointF centre = pixelsOf(c, point);
        painter.setPen(QPen(airbaseColour, 2));
        painter.setBrush(Qt::white);
        // A white ring of radius 6 px. The runway runs from (-4, +3) to (+4, -3), 10 px long,
        // rising to the east since pixel y grows downward.
        painter.drawEllipse(centre, 6, 6);
        painter.drawLine(centre + QPointF(-4, 3), centre + QPointF(4, -3));
    }
}

void drawLines(QPainter& painter, const MapGrid& grid) {
    painter.setPen(QPen(gridColour, 1));
    // QRect's bottom and right are the last pixels inside the area, so the lines end within it.
    for (const int x : grid.columnLines) painter.drawLine(x, grid.area.top(), x, grid.area.bottom());
    for (const int y : grid.rowLines) painter.drawLine(grid.area.left(), y, grid.area.right(), y);
}

void drawLabels(QPainter& painter, const MapGrid& grid) {
    painter.setPen(labelColour);
    for (const GridLabel& label : grid.labels) DrawLabel(painter, label);
}

// What lies beyond the map's west or south edge, veiled and hatched. The picture carries no words: the
// window names the map in the interface language.
void drawBeyondTheMap(QPainter& painter, const QRect& area, PixelSize size) {
    const QRect picture(0, 0, size.width, size.height);
    painter.save();
    // The clip is the whole picture less the map's area, so both fills touch only what lies beyond
    // the map; save and restore keep the clip from cutting the grid drawn next.
    painter.setClipRegion(QRegion(picture).subtracted(area));
    painter.fillRect(picture, beyondVeil);
    painter.fillRect(picture, QBrush(beyondHatch, Qt::BDiagPattern));
    painter.restore();
}

}  // namespace

// The same lines and labels the map picture draws, without the veil and the airbase marks.
void DrawGrid(QPainter& painter, const MapGrid& grid) {
    drawLines(painter, grid);
    drawLabels(painter, grid);
}

QImage MapPicture(const MapFacts& facts) {
    const LandMask mask(facts, facts.map);
    QImage picture(facts.map.width, facts.map.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // The mask fills the pixels directly, line by line, before any painter is made on the
        // picture.
        for (int x = 0; x < picture.width(); ++x) line[x] = (mask.landAt(x, y) ? landColour : waterColour).rgb();
    }
    QPainter painter(&picture);
    // Without a calibration the picture is only land and water: no roads, grid, veil or airbases.
    if (facts.calibration) {
        drawRoads(painter, *facts.calibration, facts.roads);
        // Roads are drawn first and smooth, so that everything after covers them. The grid lines
        // fall on whole pixels and are drawn without smoothing, one pixel wide; text keeps its own
        // smoothing.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const MapGrid grid = GridOf(*facts.calibration, facts.map);
        drawBeyondTheMap(painter, grid.area, facts.map);
        drawLines(painter, grid);
        drawAirbases(painter, *facts.calibration, facts.airbases);
        // drawAirbases turns smoothing on again; it is turned off before the labels, which sit at
        // whole pixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        drawLabels(painter, grid);
    }
    return picture;
}

QImage NavalSupportPicture(const MapFacts& facts) {
    // Dereferenced unchecked: call this only for facts that hold a naval-support size.
    const PixelSize size = *facts.navalSupport;
    const LandMask mask(facts, size);
    // One byte per pixel: 255 where the mask has land, 0 for water.
    QImage picture(size.width, size.height, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height; ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < size.width; ++x) line[x] = mask.landAt(x, y) ? 255 : 0;
    }
    // MakeBlocksExact then works on the filled picture with the same mask.
    MakeBlocksExact(picture, mask);
    return picture;
}

}  // namespace map_pictures
