// Drawing the map and naval-support pictures.
#include "tools/map_pictures/painting.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "tools/map_pictures/jpeg_coding.h"
#include "tools/map_pictures/land_mask.h"

namespace map_pictures {
namespace {

constexpr double squareMetres = 10000;
const QColor landColour(0xdd, 0xd6, 0xb4);
const QColor waterColour(0x8f, 0xb1, 0xcf);
const QColor gridColour(0x55, 0x5b, 0x66);
const QColor labelColour(0x22, 0x26, 0x2e);
const QColor roadColour(0x9b, 0x6a, 0x3a);
const QColor airbaseColour(0x2b, 0x2f, 0x38);
// Points of one airbase closer than this share its mark, in metres.
constexpr double oneAirbase = 2000;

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

QPointF pixelsOf(const sortiva::MapCalibration& c, Metres point) {
    return {PixelX(c, point.x), PixelY(c, point.y)};
}

void drawRoads(QPainter& painter, const sortiva::MapCalibration& c, const std::vector<std::vector<Metres>>& roads) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(roadColour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const std::vector<Metres>& road : roads) {
        if (road.empty()) continue;
        QPainterPath path(pixelsOf(c, road.front()));
        for (const Metres& point : road) path.lineTo(pixelsOf(c, point));
        painter.drawPath(path);
    }
}

// A ring with a runway across it at each airbase.
void drawAirbases(QPainter& painter, const sortiva::MapCalibration& c, const std::vector<Metres>& points) {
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
        painter.drawEllipse(centre, 6, 6);
        painter.drawLine(centre + QPointF(-4, 3), centre + QPointF(4, -3));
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

QImage MapPicture(const MapFacts& facts) {
    const LandMask mask(facts, facts.map);
    QImage picture(facts.map.width, facts.map.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) line[x] = (mask.landAt(x, y) ? landColour : waterColour).rgb();
    }
    QPainter painter(&picture);
    if (facts.calibration) {
        drawRoads(painter, *facts.calibration, facts.roads);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawGrid(painter, *facts.calibration, facts.map);
        drawAirbases(painter, *facts.calibration, facts.airbases);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.setRenderHint(QPainter::TextAntialiasing);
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
    MakeBlocksExact(picture, mask);
    return picture;
}

}  // namespace map_pictures
