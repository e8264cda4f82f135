#pragma once

#include <QImage>
#include <future>
#include <string>

#include "ui/picture.h"

namespace desktop {

// A picture decoded by Qt. Pixel reads give the toolkit's colour order (red in the low byte).
//
// A picture read from a file is decoded the first time its pixels are needed (to paint it or read a
// pixel): a window that is loaded but not shown costs only its file's bytes. Its size comes from the
// file's header. Should the rest of the file turn out unreadable, the picture is black. A picture asked
// to decode ahead is decoded on a thread beside the caller (one for all such pictures, in the order asked),
// and its first use waits for that decoding.
class QtPictureData : public ui::PictureData {
public:
    QtPictureData(QImage image, std::string source);
    // The encoded bytes of a picture whose header gave its size and format.
    QtPictureData(QByteArray encoded, QByteArray format, QSize size, std::string source);
    int widthPixels() const override { return size_.width(); }
    int heightPixels() const override { return size_.height(); }
    ui::Colour pixel(int x, int y) const override;
    const std::string& source() const override { return source_; }
    void decodeAhead() const override;
    const QImage& image() const;

private:
    mutable QImage image_;
    mutable QByteArray encoded_;  // empty once decoded
    mutable std::future<QImage> decoding_;  // valid while a decoding ahead is to be collected
    QByteArray format_;
    QSize size_;
    std::string source_;
};

// Reads a JPEG, BMP or PNG picture (by its content, whatever its name says); a null picture when the
// file is missing or is no picture.
ui::Picture loadPictureFile(const std::string& nativePath);

// The image of any picture, also of one that another platform decoded; a null image for no picture.
QImage imageOf(const ui::Picture& picture);

}  // namespace desktop
