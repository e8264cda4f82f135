#include "desktop/qt_picture.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include "desktop/units.h"

namespace desktop {

QtPictureData::QtPictureData(QImage image, std::string source)
    : image_(image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                     : image.convertToFormat(QImage::Format_RGB32)),
      source_(std::move(source)) {}

ui::Colour QtPictureData::pixel(int x, int y) const {
    const QRgb rgb = image_.pixel(x, y);
    return ui::rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

namespace {

// The format of a PNG, BMP or JPEG picture by its first bytes; empty for any other content. Naming the
// format spares the reader from loading every image plugin to ask which one knows the content.
QByteArray formatOfContent(QFile& file) {
    const QByteArray start = file.peek(8);
    if (start.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (start.startsWith("BM")) return "bmp";
    if (start.startsWith("\xff\xd8\xff")) return "jpeg";
    return {};
}

}  // namespace

ui::Picture loadPictureFile(const std::string& nativePath) {
    QFile file(toQString(nativePath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file);
    if (const QByteArray format = formatOfContent(file); !format.isEmpty())
        reader.setFormat(format);
    else
        reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) return {};
    return ui::Picture(std::make_shared<QtPictureData>(std::move(image), nativePath));
}

QImage imageOf(const ui::Picture& picture) {
    if (picture.isNull()) return {};
    if (const auto* qt = dynamic_cast<const QtPictureData*>(picture.data())) return qt->image();
    QImage image(picture.widthPixels(), picture.heightPixels(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const ui::Colour c = picture.data()->pixel(x, y);
            image.setPixel(x, y, qRgb(ui::redOf(c), ui::greenOf(c), ui::blueOf(c)));
        }
    return image;
}

}  // namespace desktop
