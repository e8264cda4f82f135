#pragma once

#include <QImage>
#include <string>

#include "ui/picture.h"

namespace desktop {

// A picture decoded by Qt. Pixel reads give the toolkit's colour order (red in the low byte).
class QtPictureData : public ui::PictureData {
public:
    QtPictureData(QImage image, std::string source);
    int widthPixels() const override { return image_.width(); }
    int heightPixels() const override { return image_.height(); }
    ui::Colour pixel(int x, int y) const override;
    const std::string& source() const override { return source_; }
    const QImage& image() const { return image_; }

private:
    QImage image_;
    std::string source_;
};

// Reads a JPEG, BMP or PNG picture (by its content, whatever its name says); a null picture when the
// file is missing or is no picture.
ui::Picture loadPictureFile(const std::string& nativePath);

// The image of any picture, also of one that another platform decoded; a null image for no picture.
QImage imageOf(const ui::Picture& picture);

}  // namespace desktop
