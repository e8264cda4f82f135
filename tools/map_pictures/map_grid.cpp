// The simulator's 10 km squares on a map picture: their lines, and labels placed clear of the lines.
#include "tools/map_pictures/map_grid.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace map_pictures {
namespace {

constexpr double squareMetres = 10000;
// The label sizes, largest first: a map whose squares are small, or a column or row that the picture's
// edge cuts, takes the largest that fits.
constexpr int largestSize = 11, smallestSize = 7;
// The pixels left clear between a label's text and a line or the map's edge, and between two labels.
constexpr int clearance = 1, labelSpacing = 2;

// The name of the square column k from the west: "A" to "Z", then "AA", "AB" and on.
QString columnLabel(long k) {
    QString label;
    for (++k; k > 0; k = (k - 1) / 26) label.prepend(QChar(char('A' + (k - 1) % 26)));
    return label;
}

// The bold font of the grid's labels.
QFont labelFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The pixels a label's text covers when it is drawn at the top left of a box at 0,0: drawn once to see,
// since hinting and smoothing decide them to the pixel.
QRect inkOf(const QString& text, int pixelSize) {
    static std::map<std::pair<QString, int>, QRect> measured;
    const auto [place, fresh] = measured.try_emplace({text, pixelSize});
    if (!fresh) return place->second;
    constexpr int margin = 8;
    QImage alone(pixelSize * (int(text.size()) + 2) + 2 * margin, 2 * pixelSize + 2 * margin, QImage::Format_ARGB32);
    alone.fill(Qt::transparent);
    QPainter painter(&alone);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawLabel(painter, {text, pixelSize, QRectF(margin, margin, alone.width(), alone.height())});
    painter.end();
    QRect ink;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (qAlpha(alone.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    return place->second = ink.translated(-margin, -margin);
}

// A column or row of squares: its number from the west or the south and the pixels of its inside that lie
// on the map, from one line to the next (x for a column, y for a row).
struct Strip {
    long k;
    int from, to;
    int length() const { return to - from + 1; }
};

// The strips between the lines at `lines` (the line of strip k at index k, of strip k + 1 next), cut to
// the pixels from `low` to `high`; a strip that shows nothing is left out.
std::vector<Strip> stripsBetween(const std::vector<int>& lines, int low, int high) {
    std::vector<Strip> strips;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        const int a = std::min(lines[k], lines[k + 1]), b = std::max(lines[k], lines[k + 1]);
        const Strip strip{long(k), std::max(a + 1, low), std::min(b - 1, high)};
        if (strip.length() > 0) strips.push_back(strip);
    }
    return strips;
}

// A label laid out: its text, size, where its box's top left stands, and the pixels of its text there.
struct Placed {
    GridLabel label;
    QRect ink;
};

bool clearOf(const QRect& ink, const std::vector<Placed>& placed) {
    return std::none_of(placed.begin(), placed.end(), [&ink](const Placed& other) {
        return other.ink.adjusted(-labelSpacing, -labelSpacing, labelSpacing, labelSpacing).intersects(ink);
    });
}

// Lays a label inside the room (the pixels it may cover) at the first of the places that is clear of the
// labels laid before, in the largest size up to `size` that fits; nothing when none is clear. `xs` and
// `ys` give the places tried, each a fraction of the way from the room's left (top) to its right
// (bottom), the first preferred.
std::optional<Placed> place(const QString& text, int size, const QRect& room, std::initializer_list<double> xs,
                            std::initializer_list<double> ys, const std::vector<Placed>& placed) {
    for (int s = size; s >= smallestSize; --s) {
        const QRect ink = inkOf(text, s);
        if (ink.width() > room.width() || ink.height() > room.height()) continue;
        for (const double fy : ys)
            for (const double fx : xs) {
                const QPoint topLeft(room.left() + int(std::lround(fx * (room.width() - ink.width()))),
                                     room.top() + int(std::lround(fy * (room.height() - ink.height()))));
                const QRect at = ink.translated(topLeft - ink.topLeft());
                if (!clearOf(at, placed)) continue;
                const QPoint box = at.topLeft() - ink.topLeft();
                return Placed{{text, s, QRectF(box, QSizeF(ink.right() + 2 * s, ink.bottom() + 2 * s))}, at};
            }
    }
    return std::nullopt;
}

// The room inside a strip for a label: the strip without a pixel's clearance at each end.
int inner(const Strip& strip) {
    return strip.length() - 2 * clearance;
}

// The pixels inside a square that a label may cover: all but a pixel's clearance along each side.
QRect room(const Strip& column, const Strip& row) {
    return QRect(QPoint(column.from + clearance, row.from + clearance), QPoint(column.to - clearance, row.to - clearance));
}

// The largest size in which every text fits a square's room.
int sizeFitting(const std::vector<QString>& texts, QSize square) {
    for (int s = largestSize; s > smallestSize; --s)
        if (std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
                const QRect ink = inkOf(text, s);
                return ink.width() <= square.width() && ink.height() <= square.height();
            }))
            return s;
    return smallestSize;
}

// The labels of the columns and rows of squares that the map on a picture shows.
class GridLabels {
public:
    GridLabels(const sortiva::MapCalibration& c, const std::vector<Strip>& columns, const std::vector<Strip>& rows)
        : columns_(columns), rows_(rows) {
        for (const Strip& column : columns) letters_.push_back(columnLabel(column.k));
        for (const Strip& row : rows) numbers_.push_back(QString::number(row.k + 1));
        // One size for the labels of whole columns and one for those of whole rows, the largest that
        // their squares hold.
        const QSize square(int(std::floor(squareMetres / c.StXSclFact / 15)) - 1 - 2 * clearance,
                           int(std::floor(squareMetres / c.StYSclFact / 15)) - 1 - 2 * clearance);
        letterSize_ = sizeFitting(letters_, square);
        numberSize_ = sizeFitting(numbers_, square);
    }

    // The northernmost row high enough for the letters.
    std::vector<Strip>::const_iterator firstRowForLetters() const {
        int height = 0;
        for (const QString& letter : letters_) height = std::max(height, inkOf(letter, letterSize_).height());
        return std::find_if(rows_.begin(), rows_.end(), [height](const Strip& row) { return inner(row) >= height; });
    }

    // The letters along the top of the row, each centred in its column, and the numbers down the
    // westernmost column wide enough for them, each in the middle of its row: below the letter in the
    // square where the two meet, smaller where it must, or else in the next column east.
    std::vector<Placed> laidOut(const Strip& letterRow) const {
        std::vector<Placed> placed;
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (auto label = place(letters_[i], letterSize_, room(columns_[i], letterRow), {0.5, 1.0, 0.0}, {0.0}, placed))
                placed.push_back(*label);
        int width = 0;
        for (const QString& number : numbers_) width = std::max(width, inkOf(number, numberSize_).width());
        const auto first = std::find_if(columns_.begin(), columns_.end(), [width](const Strip& column) { return inner(column) >= width; });
        for (std::size_t i = 0; i < rows_.size(); ++i)
            for (auto column = first; column != columns_.end() && column - first < 2; ++column)
                if (auto label = place(numbers_[i], numberSize_, room(*column, rows_[i]), {0.0, 1.0}, {0.5, 1.0, 0.0}, placed)) {
                    placed.push_back(*label);
                    break;
                }
        return placed;
    }

private:
    const std::vector<Strip>& columns_;
    const std::vector<Strip>& rows_;
    std::vector<QString> letters_, numbers_;
    int letterSize_ = largestSize, numberSize_ = largestSize;
};

}  // namespace

MapGrid GridOf(const sortiva::MapCalibration& c, PixelSize size) {
    MapGrid grid;
    // The lines at x and y of 0 are the map's west and south edges: what lies beyond them is not on the map.
    const int west = std::clamp(int(std::lround(PixelX(c, 0))), 0, size.width),
              south = std::clamp(int(std::lround(PixelY(c, 0))), -1, size.height - 1);
    grid.area = QRect(QPoint(west, 0), QPoint(size.width - 1, south));
    if (grid.area.isEmpty()) return grid;

    // The lines of every column and row that the map on the picture shows, the one beyond the last
    // included.
    std::vector<int> xs, ys;
    for (long k = 0; xs.empty() || xs.back() <= grid.area.right(); ++k) xs.push_back(int(std::lround(PixelX(c, k * squareMetres))));
    for (long k = 0; ys.empty() || ys.back() >= grid.area.top(); ++k) ys.push_back(int(std::lround(PixelY(c, k * squareMetres))));
    for (const int x : xs)
        if (grid.area.left() <= x && x <= grid.area.right()) grid.columnLines.push_back(x);
    for (const int y : ys)
        if (grid.area.top() <= y && y <= grid.area.bottom()) grid.rowLines.push_back(y);

    const std::vector<Strip> columns = stripsBetween(xs, grid.area.left(), grid.area.right());
    std::vector<Strip> rows = stripsBetween(ys, grid.area.top(), grid.area.bottom());
    std::reverse(rows.begin(), rows.end());  // north first
    if (columns.empty() || rows.empty()) return grid;
    const GridLabels labels(c, columns, rows);
    // The letters run along the top of the northernmost row high enough for them, unless the square
    // where they meet the numbers holds the two only a row further south.
    std::vector<Placed> placed;
    const auto first = labels.firstRowForLetters();
    for (auto row = first; row != rows.end() && row - first < 2; ++row)
        if (std::vector<Placed> tried = labels.laidOut(*row); tried.size() > placed.size()) placed = std::move(tried);
    for (const Placed& label : placed) grid.labels.push_back(label.label);
    return grid;
}

void DrawLabel(QPainter& painter, const GridLabel& label) {
    painter.setFont(labelFont(label.pixelSize));
    painter.drawText(label.box, Qt::AlignLeft | Qt::AlignTop, label.text);
}

}  // namespace map_pictures
