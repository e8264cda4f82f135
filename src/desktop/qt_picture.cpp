#include "desktop/qt_picture.h"

#include <sys/mman.h>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include <cstddef>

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

// Room for a large decoded picture with its memory mapped at once: the decoder would otherwise fault in
// one page of it at a time, which costs more than the decoding on some machines. A null image (the
// decoder then makes its own) for small pictures, formats the decoder does not say beforehand, or when
// the memory cannot be had.
QImage preparedImage(QSize size, QImage::Format format) {
    constexpr qsizetype kLargePicture = 256 * 1024;
    if (!size.isValid() || format == QImage::Format_Invalid) return {};
    const qsizetype bytesPerLine =
        (qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    if (qsizetype(bytes) < kLargePicture) return {};
    void* memory =
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED) return {};
    struct Mapping {
        void* memory;
        std::size_t bytes;
    };
    return QImage(
        static_cast<uchar*>(memory), size.width(), size.height(), bytesPerLine, format,
        [](void* mapping) {
            const auto* m = static_cast<Mapping*>(mapping);
            ::munmap(m->memory, m->bytes);
            delete m;
        },
        new Mapping{memory, bytes});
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
    QImage image = preparedImage(reader.size(), reader.imageFormat());
    if (!reader.read(&image) || image.isNull()) return {};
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
