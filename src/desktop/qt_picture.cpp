#include "desktop/qt_picture.h"

#include <sys/mman.h>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>

#include "desktop/units.h"

namespace desktop {

namespace {

// The image in the form pixels are read and painted from.
QImage normalised(const QImage& image) {
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                   : image.convertToFormat(QImage::Format_RGB32);
}

// Decoded pictures of at least this many bytes count as large.
constexpr qsizetype kLargePicture = 256 * 1024;

// The most pixels a picture may have: far above any the program shows (its largest map picture has 2 million,
// a skin at most 16 million). A header that claims more is refused before anything is allocated for it.
constexpr qint64 kMostPicturePixels = 64LL * 1024 * 1024;

bool claimsTooMuch(QSize size) {
    return qint64(size.width()) * qint64(size.height()) > kMostPicturePixels;
}

qsizetype bytesPerLineOf(QSize size, QImage::Format format) {
    return (qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
}

// The picture of encoded bytes whose header gave its size, as pixels are read and painted from; black
// when the rest does not decode to that size.
QImage decodedPicture(const QByteArray& encoded, const QByteArray& format, QSize size);

}  // namespace

QtPictureData::QtPictureData(QImage image, std::string source)
    : image_(normalised(image)), size_(image_.size()), source_(std::move(source)) {}

QtPictureData::QtPictureData(QByteArray encoded, QByteArray format, QSize size, std::string source)
    : encoded_(std::move(encoded)), format_(std::move(format)), size_(size), source_(std::move(source)) {}

namespace {

// The pictures asked to decode ahead, decoded one after another on one thread while there are any: a
// thread for each would cost each its own memory, and the first paint waits for all of them anyway.
class DecodeQueue {
public:
    // The decoding to come; an invalid future when no thread is to be had.
    std::future<QImage> add(std::function<QImage()> decoding) {
        std::packaged_task<QImage()> task(std::move(decoding));
        std::future<QImage> result = task.get_future();
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        if (running_) return result;
        try {
            // A worker that ran before has given up the lock for good: waiting for its end cannot block it.
            worker_ = std::async(std::launch::async, [this] { work(); });
            running_ = true;
        } catch (const std::system_error&) {
            tasks_.pop_back();
            return {};
        }
        return result;
    }

private:
    void work() {
        for (;;) {
            std::packaged_task<QImage()> task;
            {
                const std::lock_guard lock(mutex_);
                if (tasks_.empty()) {
                    running_ = false;
                    return;
                }
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::deque<std::packaged_task<QImage()>> tasks_;
    bool running_ = false;
    std::future<void> worker_;  // last: at the end of the run it waits for the decodings still queued
};

DecodeQueue& decodeQueue() {
    static DecodeQueue queue;
    return queue;
}

}  // namespace

void QtPictureData::decodeAhead() const {
    if (encoded_.isEmpty() || decoding_.valid()) return;
    // Without a thread the picture decodes at its first use.
    decoding_ = decodeQueue().add(
        [encoded = encoded_, format = format_, size = size_] { return decodedPicture(encoded, format, size); });
}

const QImage& QtPictureData::image() const {
    if (decoding_.valid()) {
        image_ = decoding_.get();
        encoded_ = QByteArray();
    } else if (!encoded_.isEmpty()) {
        image_ = decodedPicture(encoded_, format_, size_);
        encoded_ = QByteArray();
    }
    return image_;
}

ui::Colour QtPictureData::pixel(int x, int y) const {
    const QRgb rgb = image().pixel(x, y);
    return ui::rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

namespace {

// The format of a PNG, BMP or JPEG picture by its first bytes; empty for any other content. Naming the
// format spares the reader from loading every image plugin to ask which one knows the content.
QByteArray formatOfContent(const QByteArray& content) {
    const QByteArray start = content.left(8);
    if (start.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (start.startsWith("BM")) return "bmp";
    if (start.startsWith("\xff\xd8\xff")) return "jpeg";
    return {};
}

// The size a JPEG's frame header gives, read without the JPEG reader, which is a plugin that would be loaded
// for it: a picture loaded but not shown (the quick-mission map) then costs no plugin. An empty size where
// the header is not found, or is of a kind (lossless, arithmetic) that the reader may refuse: the reader
// then decides.
QSize jpegFrameSize(const QByteArray& content) {
    const auto byte = [&content](qsizetype i) { return unsigned(static_cast<unsigned char>(content[i])); };
    qsizetype at = 2;  // after the start of image
    while (at + 4 <= content.size()) {
        if (byte(at) != 0xFF) return {};
        const unsigned marker = byte(at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a segment
            at += 2;
            continue;
        }
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Baseline, extended and progressive frames; the size follows the length and the precision.
            if (marker > 0xC2 || at + 9 > content.size()) return {};
            return QSize(int(byte(at + 7) << 8 | byte(at + 8)), int(byte(at + 5) << 8 | byte(at + 6)));
        }
        if (marker == 0xD9 || marker == 0xDA) return {};  // the image or its data begin without a frame
        const qsizetype length = qsizetype(byte(at + 2) << 8 | byte(at + 3));
        if (length < 2) return {};
        at += 2 + length;
    }
    return {};
}

// The CRC-32 of PNG chunks over a run of bytes.
quint32 pngCrc(const char* bytes, qsizetype count) {
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < count; ++i) {
        crc ^= quint32(static_cast<unsigned char>(bytes[i]));
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// The size a PNG's header chunk gives, read without the PNG reader, whose set-up costs more than the rest
// of loading a small picture. The chunk must be one the reader takes: first after the signature, of its
// length, its checksum right, its depth, colour type and methods valid and its sides within the reader's
// limits. An empty size otherwise: the reader then decides.
QSize pngHeaderSize(const QByteArray& content) {
    constexpr qsizetype kChunk = 8;  // after the signature: length, type, 13 bytes of data, checksum
    if (content.size() < kChunk + 25 || content.mid(kChunk, 8) != QByteArray("\0\0\0\x0dIHDR", 8)) return {};
    const auto byte = [&content](qsizetype at) { return quint32(static_cast<unsigned char>(content[at])); };
    const auto word = [&byte](qsizetype at) { return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3); };
    if (pngCrc(content.constData() + kChunk + 4, 17) != word(kChunk + 21)) return {};
    const quint32 width = word(kChunk + 8);
    const quint32 height = word(kChunk + 12);
    const quint32 depth = byte(kChunk + 16);
    const quint32 colourType = byte(kChunk + 17);
    constexpr quint32 kMostSide = 1000000;  // the reader's limit on either side
    if (width == 0 || height == 0 || width > kMostSide || height > kMostSide) return {};
    const bool depthValid = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    const bool typeValid = colourType == 0 || (colourType == 3 && depth <= 8) ||
                           ((colourType == 2 || colourType == 4 || colourType == 6) && depth >= 8);
    const bool methodsValid = byte(kChunk + 18) == 0 && byte(kChunk + 19) == 0 && byte(kChunk + 20) <= 1;
    if (!depthValid || !typeValid || !methodsValid) return {};
    return QSize(int(width), int(height));
}

// The format the reader says the decoded picture will have; invalid when it cannot say. The JPEG reader
// returns a value outside the formats for some damaged headers, which would index past Qt's tables.
QImage::Format announcedFormat(QImageReader& reader) {
    const int format = int(reader.imageFormat());
    if (format <= int(QImage::Format_Invalid) || format >= int(QImage::NImageFormats)) return QImage::Format_Invalid;
    return QImage::Format(format);
}

// Room for a large decoded picture with its memory mapped at once: the decoder would otherwise fault in
// one page of it at a time, which costs more than the decoding on some machines. A null image (the
// decoder then makes its own) for small pictures, formats the decoder does not say beforehand, or when
// the memory cannot be had.
QImage preparedImage(QSize size, QImage::Format format) {
    if (!size.isValid() || format == QImage::Format_Invalid) return {};
    const qsizetype bytesPerLine = bytesPerLineOf(size, format);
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

// A reader of encoded bytes, told the format when the first bytes say it. A reader told the format still
// asks every image plugin whether it reads that format before it tries its own, loading them all, unless
// it is told not to guess: then the format's own reader, built in or plugin, is the only one asked.
void prepareReader(QImageReader& reader, const QByteArray& format) {
    if (!format.isEmpty()) {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    } else {
        reader.setDecideFormatFromContent(true);
    }
}

QImage decode(const QByteArray& encoded, const QByteArray& format, QSize size) {
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    prepareReader(reader, format);
    QImage image = preparedImage(size, announcedFormat(reader));
    if (!reader.read(&image)) return {};
    return image;
}

QImage decodedPicture(const QByteArray& encoded, const QByteArray& format, QSize size) {
    const QImage decoded = decode(encoded, format, size);
    if (decoded.size() == size) return normalised(decoded);
    QImage black(size, QImage::Format_RGB32);
    black.fill(Qt::black);
    return black;
}

}  // namespace

ui::Picture loadPictureFile(const std::string& nativePath) {
    QFile file(toQString(nativePath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray encoded = file.readAll();
    const QByteArray contentFormat = formatOfContent(encoded);
    // A JPEG's or PNG's size is read from its header here; the reader would first set up its decoder.
    const QSize headerSize = contentFormat == "jpeg"  ? jpegFrameSize(encoded)
                             : contentFormat == "png" ? pngHeaderSize(encoded)
                                                      : QSize();
    if (!headerSize.isEmpty()) {
        if (claimsTooMuch(headerSize)) return {};
        return ui::Picture(std::make_shared<QtPictureData>(std::move(encoded), contentFormat, headerSize, nativePath));
    }
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    prepareReader(reader, contentFormat);
    // Content no reader knows is no picture. Where the header tells the size, the decoding waits.
    if (!reader.canRead()) return {};
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    if (size.isValid() && claimsTooMuch(size)) return {};
    if (size.isValid() && !size.isEmpty()) {
        buffer.close();
        return ui::Picture(std::make_shared<QtPictureData>(std::move(encoded), format, size, nativePath));
    }
    QImage image = preparedImage(size, announcedFormat(reader));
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
