// Coding the pictures as JPEG files, the naval-support picture without a grey pixel.
#include "tools/map_pictures/jpeg_coding.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <vector>

#include "tools/map_pictures/land_mask.h"

namespace map_pictures {
namespace {

constexpr int block = 8;

// The block at (left, top) as the coder sees it: a picture's last blocks are filled out with copies of its
// last column and row.
QImage blockAt(const QImage& picture, int left, int top) {
    QImage one(block, block, QImage::Format_Grayscale8);
    for (int y = 0; y < block; ++y)
        for (int x = 0; x < block; ++x)
            one.scanLine(y)[x] = picture.constScanLine(std::min(top + y, picture.height() - 1))[std::min(left + x, picture.width() - 1)];
    return one;
}

bool decodesExactly(const QImage& one) {
    const QImage decoded = QImage::fromData(JpegBytes(one, 100)).convertToFormat(QImage::Format_Grayscale8);
    if (decoded.size() != one.size()) return false;
    for (int y = 0; y < block; ++y)
        if (!std::equal(one.constScanLine(y), one.constScanLine(y) + block, decoded.constScanLine(y))) return false;
    return true;
}

void flip(QImage& picture, int x, int y) {
    uchar& pixel = picture.scanLine(y)[x];
    pixel = pixel == 0 ? 255 : 0;
}

// Changes one or two of the free pixels of the block at (left, top) so that it decodes exactly, the first
// change in the block's order that does; none where no such change does.
void makeExact(QImage& picture, const LandMask& mask, int left, int top) {
    std::vector<std::pair<int, int>> free;
    for (int y = top; y < std::min(top + block, picture.height()); ++y)
        for (int x = left; x < std::min(left + block, picture.width()); ++x)
            if (mask.freeAt(x, y)) free.push_back({x, y});
    const auto exactWith = [&](std::initializer_list<std::pair<int, int>> pixels) {
        for (const auto& [x, y] : pixels) flip(picture, x, y);
        if (decodesExactly(blockAt(picture, left, top))) return true;
        for (const auto& [x, y] : pixels) flip(picture, x, y);
        return false;
    };
    for (std::size_t i = 0; i < free.size(); ++i)
        if (exactWith({free[i]})) return;
    for (std::size_t i = 0; i < free.size(); ++i)
        for (std::size_t j = i + 1; j < free.size(); ++j)
            if (exactWith({free[i], free[j]})) return;
}

}  // namespace

QByteArray JpegBytes(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(picture)) return {};
    return bytes;
}

void MakeBlocksExact(QImage& blackAndWhite, const LandMask& mask) {
    for (int top = 0; top < blackAndWhite.height(); top += block)
        for (int left = 0; left < blackAndWhite.width(); left += block) {
            bool free = false;
            for (int y = top; y < std::min(top + block, blackAndWhite.height()) && !free; ++y)
                for (int x = left; x < std::min(left + block, blackAndWhite.width()) && !free; ++x)
                    free = mask.freeAt(x, y);
            if (free && !decodesExactly(blockAt(blackAndWhite, left, top))) makeExact(blackAndWhite, mask, left, top);
        }
}

}  // namespace map_pictures
