// The simulator's 10 km squares on a map picture: their lines and labels.
#include "tools/map_pictures/map_grid.h"

#include <cmath>

namespace map_pictures {
namespace {

constexpr double squareMetres = 10000;

// The name of the square column k from the west: "A" to "Z", then "AA", "AB" and on.
QString columnLabel(long k) {
    QString label;
    for (++k; k > 0; k = (k - 1) / 26) label.prepend(QChar(char('A' + (k - 1) % 26)));
    return label;
}

}  // namespace

MapGrid GridOf(const sortiva::MapCalibration& c, PixelSize size) {
    MapGrid grid;
    grid.area = QRect(0, 0, size.width, size.height);
    const Metres lowLeft = MetresAt(c, 0, size.height), highRight = MetresAt(c, size.width, 0);
    for (double x = std::floor(lowLeft.x / squareMetres) * squareMetres; x <= highRight.x; x += squareMetres) {
        grid.columnLines.push_back(int(std::lround(PixelX(c, x))));
        const double centre = PixelX(c, x + squareMetres / 2);
        if (x < 0 || centre < 0 || centre >= size.width) continue;
        grid.labels.push_back({columnLabel(long(x / squareMetres)), 11, QRectF(centre - 20, 2, 40, 14), Qt::AlignCenter});
    }
    for (double y = std::floor(lowLeft.y / squareMetres) * squareMetres; y <= highRight.y; y += squareMetres) {
        grid.rowLines.push_back(int(std::lround(PixelY(c, y))));
        // A row cut by the top edge keeps its number out of the way of the column letters.
        const double centre = PixelY(c, y + squareMetres / 2);
        if (y < 0 || centre < 16 || centre >= size.height) continue;
        grid.labels.push_back({QString::number(long(y / squareMetres) + 1), 11, QRectF(2, centre - 7, 30, 14),
                               Qt::AlignLeft | Qt::AlignVCenter});
    }
    return grid;
}

QFont LabelFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace map_pictures
