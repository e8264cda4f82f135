#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

#include "desktop/image_view.h"
#include "desktop/picture_box_view.h"
#include "desktop/qt_picture.h"
#include "desktop/fonts.h"
#include "desktop/region_drawing.h"
#include "desktop_fixture.h"
#include "naval/rotated_text.h"

namespace desktop::testing {
namespace {

class PictureBoxDrawing : public DesktopTest {
protected:
    QImage canvas(TestForm& form) { return widget<PictureBoxWidget>(form.picMap)->canvas(); }

    // A picture whose pixels all differ from their neighbours, loaded through the platform.
    ui::Picture gradient() {
        QImage image(120, 90, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 2, y * 2, (x * 7 + y * 3) % 256));
        const QString path = folder.filePath(QStringLiteral("gradient.png"));
        image.save(path);
        return platform.loadPicture(path.toStdString());
    }

    QTemporaryDir folder;
};

TEST_F(PictureBoxDrawing, APictureShowsWhatItsFileHeldWhenItWasLoaded) {
    // Pictures are decoded when first painted or read, which may be long after their loading.
    const ui::Picture picture = gradient();
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(folder.filePath(QStringLiteral("gradient.png"))));
    TestForm& form = showForm();
    form.picMap.setBorder(false);
    form.picMap.setPicture(picture);
    EXPECT_EQ(picture.widthPixels(), 120);
    EXPECT_EQ(canvas(form).pixel(30, 40), qRgb(60, 80, (30 * 7 + 40 * 3) % 256));
}

TEST_F(PictureBoxDrawing, XorLineDrawnTwiceLeavesTheOriginalPixels) {
    TestForm& form = showForm();
    const ui::Picture picture = gradient();
    ASSERT_FALSE(picture.isNull());
    form.picMap.setPicture(picture);
    const QImage original = canvas(form);
    ASSERT_EQ(original.pixel(50, 30), qRgb(100, 60, (50 * 7 + 30 * 3) % 256));

    form.picMap.setDrawMode(ui::DrawMode::XorPen);
    form.picMap.setDrawWidth(3);
    const int y = 30 * 15;
    form.picMap.line(10 * 15, y, 100 * 15, y, ui::rgb(255, 255, 0));
    const QImage once = canvas(form);
    EXPECT_EQ(qRed(once.pixel(50, 30)), qRed(original.pixel(50, 30)) ^ 255);
    EXPECT_EQ(qGreen(once.pixel(50, 30)), qGreen(original.pixel(50, 30)) ^ 255);
    EXPECT_EQ(qBlue(once.pixel(50, 30)), qBlue(original.pixel(50, 30)));

    // Another line in between, so that the model keeps both drawings of the first: the view replays the
    // appended operations only, and the second drawing undoes the first.
    form.picMap.line(10 * 15, 80 * 15, 100 * 15, 80 * 15, ui::rgb(0, 0, 255));
    form.picMap.line(10 * 15, y, 100 * 15, y, ui::rgb(255, 255, 0));
    ASSERT_EQ(form.picMap.drawOps().size(), 3u);
    const QImage twice = canvas(form);
    for (int py = 26; py <= 34; ++py)
        for (int px = 0; px < twice.width(); ++px)
            ASSERT_EQ(twice.pixel(px, py), original.pixel(px, py)) << "at " << px << ", " << py;
    EXPECT_NE(twice.pixel(50, 80), original.pixel(50, 80));

    // Replaying everything from the start gives the same picture.
    form.picMap.resetScale();
    EXPECT_EQ(canvas(form), twice);

    // The model cancels an operation repeated at once; the view then redraws what is left.
    form.picMap.line(0, 0, 150 * 15, 140 * 15, ui::rgb(0, 255, 0));
    form.picMap.line(0, 0, 150 * 15, 140 * 15, ui::rgb(0, 255, 0));
    EXPECT_EQ(canvas(form), twice);
}

struct ModeCase {
    ui::DrawMode mode;
    QRgb expected;
};

TEST_F(PictureBoxDrawing, PenModesAreRasterOperations) {
    TestForm& form = showForm();
    const ui::Colour background = ui::rgb(0x12, 0x34, 0x56);
    const ui::Colour pen = ui::rgb(0xF0, 0x0F, 0xFF);
    const ModeCase cases[] = {
        {ui::DrawMode::CopyPen, qRgb(0xF0, 0x0F, 0xFF)},
        {ui::DrawMode::XorPen, qRgb(0x12 ^ 0xF0, 0x34 ^ 0x0F, 0x56 ^ 0xFF)},
        {ui::DrawMode::NotXorPen, qRgb(0xFF & ~(0x12 ^ 0xF0), 0xFF & ~(0x34 ^ 0x0F), 0xFF & ~(0x56 ^ 0xFF))},
        {ui::DrawMode::Invert, qRgb(0xFF - 0x12, 0xFF - 0x34, 0xFF - 0x56)},
    };
    form.picMap.setBackColor(background);
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        form.picMap.cls();
        form.picMap.setDrawMode(c.mode);
        form.picMap.line(0, 20 * 15, 100 * 15, 20 * 15, pen);
        const QImage image = canvas(form);
        EXPECT_EQ(image.pixel(40, 20), c.expected);
        EXPECT_EQ(image.pixel(40, 22), qRgb(0x12, 0x34, 0x56));
    }
}

TEST_F(PictureBoxDrawing, ADottedLineLeavesGapsAndASolidOneNone) {
    TestForm& form = showForm();
    form.picMap.setBackColor(ui::colours::black);
    form.picMap.setDrawStyle(ui::DrawStyle::Dot);
    form.picMap.line(0, 10 * 15, 100 * 15, 10 * 15, ui::colours::white);
    form.picMap.setDrawStyle(ui::DrawStyle::Solid);
    form.picMap.line(0, 20 * 15, 100 * 15, 20 * 15, ui::colours::white);
    const QImage image = canvas(form);
    int dotted = 0, solid = 0;
    for (int x = 10; x < 90; ++x) {
        dotted += image.pixel(x, 10) == qRgb(255, 255, 255);
        solid += image.pixel(x, 20) == qRgb(255, 255, 255);
    }
    EXPECT_EQ(solid, 80);
    EXPECT_GT(dotted, 20);
    EXPECT_LT(dotted, 60);
}

TEST_F(PictureBoxDrawing, OperationsLandWhereTheScalePutsThem) {
    TestForm& form = showForm();
    form.picMap.setBackColor(ui::colours::white);
    // The inner area is 196 x 146 pixels; 100 x 100 units make 1.96 and 1.46 pixels a unit.
    form.picMap.setScale(0, 0, 100, 100);
    form.picMap.box(50, 50, 60, 60, ui::colours::red, true);
    form.picMap.setFillSolid(true);
    form.picMap.setFillColor(ui::colours::blue);
    form.picMap.circle(20, 20, 5, ui::colours::blue);
    form.picMap.printAt(70, 5, "WW");
    const QImage image = canvas(form);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(image.pixel(107, 80), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(95, 80), white);
    EXPECT_EQ(image.pixel(39, 29), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(39 + 12, 29), white);
    bool textDrawn = false;
    for (int y = 7; y < 30 && !textDrawn; ++y)
        for (int x = 137; x < 190 && !textDrawn; ++x)
            textDrawn = image.pixel(x, y) != white;
    EXPECT_TRUE(textDrawn);
}

TEST_F(PictureBoxDrawing, AnOutlinedBoxIsFilledAfterTheFillStyle) {
    TestForm& form = showForm();
    form.picMap.setBackColor(ui::colours::white);
    form.picMap.setDrawWidth(2);
    form.picMap.setFillColor(ui::colours::blue);
    form.picMap.setFillSolid(true);
    form.picMap.box(10 * 15, 10 * 15, 40 * 15, 40 * 15, ui::colours::red, false);
    form.picMap.setFillSolid(false);
    form.picMap.box(60 * 15, 10 * 15, 90 * 15, 40 * 15, ui::colours::red, false);
    const QImage image = canvas(form);
    EXPECT_EQ(image.pixel(10, 25), qRgb(255, 0, 0)) << "outline";
    EXPECT_EQ(image.pixel(25, 25), qRgb(0, 0, 255)) << "solid inside";
    EXPECT_EQ(image.pixel(60, 25), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(75, 25), qRgb(255, 255, 255)) << "transparent inside";
}

TEST_F(PictureBoxDrawing, PictureSitsAtTheTopLeftAtItsNaturalSize) {
    TestForm& form = showForm();
    form.picMap.setBackColor(ui::colours::white);
    const ui::Picture picture = gradient();
    form.picMap.setPicture(picture);
    const QImage image = canvas(form);
    EXPECT_EQ(image.size(), QSize(196, 146));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(119, 89), imageOf(picture).pixel(119, 89));
    EXPECT_EQ(image.pixel(150, 100), qRgb(255, 255, 255));

    // An image control shows it stretched to the control, or takes its size.
    EXPECT_TRUE(widget<ImageWidget>(form.imgLogo)->image().isNull());
    form.imgLogo.setPicture(picture);
    EXPECT_EQ(widget<ImageWidget>(form.imgLogo)->image().size(), QSize(120, 90));
    EXPECT_EQ(widget(form.imgLogo)->size(), QSize(40, 40));
    form.imgLogo.setStretch(false);
    form.imgLogo.setPicture(picture);
    EXPECT_EQ(widget(form.imgLogo)->size(), QSize(120, 90));
}

// A label turned by 90 degrees reads from bottom to top: its ink rises from the starting point and lies
// right of it, one text height wide, its first letter at the bottom; the font is the heaviest the backend
// has, and the box keeps its own font.
TEST_F(PictureBoxDrawing, ALabelTurnedByNinetyDegreesReadsUpwards) {
    TestForm& form = showForm();
    form.picMap.setBorder(false);
    form.picMap.setBackColor(ui::colours::white);
    form.picMap.setForeColor(ui::colours::black);
    const ui::Font boxFont = form.picMap.font();
    // Three heavy letters first, light dots after them.
    sortiva::DrawRotatedText(form.picMap, "WWW.....", 90, 90 * 15, 140 * 15);
    EXPECT_EQ(form.picMap.font(), boxFont);
    EXPECT_EQ(form.picMap.currentX(), 90 * 15);
    EXPECT_EQ(form.picMap.currentY(), 140 * 15);
    ASSERT_FALSE(form.picMap.drawOps().empty());
    EXPECT_EQ(toQFont(form.picMap.drawOps().back().font).weight(), QFont::Black);

    const QImage image = canvas(form);
    const QRgb white = qRgb(255, 255, 255);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    std::vector<int> inkOfRow(std::size_t(image.height()), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != white) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                ++inkOfRow[std::size_t(y)];
            }
    ASSERT_GE(right, 0) << "nothing drawn";
    EXPECT_GE(left, 90);
    EXPECT_LE(right, 90 + 16);
    EXPECT_LE(bottom, 140);
    EXPECT_GT(bottom - top, 2 * (right - left)) << "the text runs up the picture";
    // The letters at the start lie at the bottom: the lower half of the ink outweighs the upper (by how
    // much depends on the fonts the system has).
    const int middle = (top + bottom) / 2;
    int lower = 0, upper = 0;
    for (int y = top; y <= bottom; ++y) (y > middle ? lower : upper) += inkOfRow[std::size_t(y)];
    EXPECT_GT(lower, upper + upper / 4);
}

// A picture whose neighbouring pixels differ.
QImage patterned(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return image;
}

struct FormatCase {
    const char* format;
    bool lossless;
};

TEST(PictureFiles, LoadByContentWithColoursInTheToolkitsOrder) {
    QTemporaryDir folder;
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    for (const FormatCase& c : {FormatCase{"PNG", true}, FormatCase{"BMP", true}, FormatCase{"JPEG", false},
                                FormatCase{"PPM", true}}) {
        SCOPED_TRACE(c.format);
        // The name says nothing of the format.
        const QString path = folder.filePath(QStringLiteral("picture_%1.dat").arg(c.format));
        ASSERT_TRUE(image.save(path, c.format));
        const ui::Picture picture = loadPictureFile(path.toStdString());
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.widthPixels(), 32);
        EXPECT_EQ(picture.heightPixels(), 16);
        EXPECT_EQ(picture.source(), path.toStdString());
        const long red = picture.pixel(4, 8);
        const long blue = picture.pixel(28, 8);
        if (c.lossless) {
            EXPECT_EQ(red, long(ui::colours::red));
            EXPECT_EQ(blue, long(ui::colours::blue));
        } else {
            EXPECT_GT(ui::redOf(ui::Colour(red)), 230);
            EXPECT_LT(ui::blueOf(ui::Colour(red)), 25);
            EXPECT_GT(ui::blueOf(ui::Colour(blue)), 230);
            EXPECT_LT(ui::redOf(ui::Colour(blue)), 25);
        }
        EXPECT_EQ(picture.pixel(32, 0), -1);
    }
    QFile text(folder.filePath(QStringLiteral("notes.bmp")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_TRUE(loadPictureFile(text.fileName().toStdString()).isNull());
    EXPECT_TRUE(loadPictureFile(folder.filePath(QStringLiteral("missing.png")).toStdString()).isNull());
}

TEST(PictureFiles, ALargePictureReadsBackWhateverItsKind) {
    // Large pictures are decoded into memory of their own; every kind must come out as Qt reads it.
    QTemporaryDir folder;
    const QImage opaque = patterned(400, 300);
    QImage translucent = opaque.convertToFormat(QImage::Format_ARGB32);
    translucent.setPixel(7, 9, qRgba(10, 20, 30, 0));
    const struct {
        const char* name;
        QImage image;
        const char* format;
    } cases[] = {
        {"opaque.png", opaque, "PNG"},
        {"translucent.png", translucent, "PNG"},
        {"grey.png", opaque.convertToFormat(QImage::Format_Grayscale8), "PNG"},
        {"palette.png", opaque.convertToFormat(QImage::Format_Indexed8), "PNG"},
        {"opaque.bmp", opaque, "BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QLatin1String(c.name));
        ASSERT_TRUE(c.image.save(path, c.format));
        const QImage expected(path);
        ui::Picture picture = loadPictureFile(path.toStdString());
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.widthPixels(), 400);
        EXPECT_EQ(picture.heightPixels(), 300);
        const QImage read = imageOf(picture);
        for (const QPoint at : {QPoint(0, 0), QPoint(7, 9), QPoint(255, 128), QPoint(399, 299)})
            EXPECT_EQ(read.pixel(at), expected.pixel(at)) << at.x() << "," << at.y();
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32));
        picture = ui::Picture();  // its memory goes with its last holder
    }
}

// A header may claim any size: one that claims more pixels than any picture could sensibly hold is no
// picture, refused before its pixels are allocated (30000 x 30000 would be 3.4 GB). A large real picture
// still loads.
TEST(PictureFiles, AHeaderClaimingAHugeSizeIsNoPicture) {
    QTemporaryDir folder;
    const auto written = [&](const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    };
    // Start of image, a baseline frame of 30000 x 30000 with three components, end of image: 23 bytes.
    const QByteArray jpeg("\xff\xd8\xff\xc0\x00\x11\x08\x75\x30\x75\x30\x03"
                          "\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xd9",
                          23);
    // A Windows bitmap's headers for 20000 x 20000 at 24 bits, without its pixels.
    QByteArray bmp(54, '\0');
    const auto put32 = [&bmp](int at, quint32 value) {
        for (int i = 0; i < 4; ++i) bmp[at + i] = char(value >> (8 * i) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 20000);
    put32(22, 20000);
    bmp[26] = 1;
    bmp[28] = 24;
    // A PNG's signature and header chunk for 30000 x 30000 at 8 bits of RGB, its checksum right: 33 bytes.
    const QByteArray png("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x75\x30"
                         "\x00\x00\x75\x30\x08\x02\x00\x00\x00\xe9\x45\x6f\xed",
                         33);
    for (const std::string& path : {written("huge.jpg", jpeg), written("huge.bmp", bmp), written("huge.png", png)}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(loadPictureFile(path).isNull());
    }
    // The same header claiming 300 x 300 gives a picture of that size (black: it has no scan data).
    QByteArray small = jpeg;
    small[7] = small[9] = char(0x01);
    small[8] = small[10] = char(0x2C);
    const ui::Picture picture = loadPictureFile(written("small.jpg", small));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.widthPixels(), 300);
}

// A PNG's size is read from its header chunk; a header the PNG reader would refuse (its checksum, depth or
// methods wrong) leaves the decision to the reader, as before: no picture. A header it takes, with the
// pixels cut off, gives a black picture of the header's size.
TEST(PictureFiles, APngHeaderTheReaderRefusesIsNoPicture) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(patterned(40, 30).save(path, "PNG"));
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray good = original.readAll();
    original.close();
    const auto loaded = [&](const QByteArray& bytes) {
        const QString changed = folder.filePath(QStringLiteral("changed.png"));
        QFile file(changed);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        return loadPictureFile(changed.toStdString());
    };
    const struct {
        const char* what;
        int at;
        char value;
    } damages[] = {{"checksum", 29, 0x5A}, {"bit depth", 24, 3}, {"interlace method", 28, 2}};
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        QByteArray bytes = good;
        bytes[damage.at] = damage.value;
        EXPECT_TRUE(loaded(bytes).isNull());
    }
    const ui::Picture cut = loaded(good.left(40));
    ASSERT_FALSE(cut.isNull());
    EXPECT_EQ(QSize(cut.widthPixels(), cut.heightPixels()), QSize(40, 30));
    EXPECT_EQ(imageOf(cut).pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(imageOf(loaded(good)), patterned(40, 30));
}

// A JPEG cut short in its frame header: the header gives a size (63961 x 41), the JPEG reader then cannot
// say what format it would decode to (it answers with a value that is no format), and the picture is black.
TEST(PictureFiles, AJpegCutShortInItsFrameHeaderIsBlackOfItsHeadersSize) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xff\xd8\xff\xc0\x00\x11\x08\x00\x29\xf9\xd9", 11));
    file.close();
    const ui::Picture picture = loadPictureFile(path.toStdString());
    ASSERT_FALSE(picture.isNull());
    const QImage image = imageOf(picture);
    EXPECT_EQ(image.size(), QSize(63961, 41));
    EXPECT_EQ(image.pixel(31980, 20), qRgb(0, 0, 0));
}

TEST(PictureFiles, AJpegHasTheSizeAndPixelsTheJpegReaderGives) {
    QTemporaryDir folder;
    const QImage image = patterned(300, 200);
    const auto written = [&](const char* name, const std::function<void(QImageWriter&)>& setUp) {
        const QString path = folder.filePath(QLatin1String(name));
        QImageWriter writer(path, "JPEG");
        setUp(writer);
        EXPECT_TRUE(writer.write(image));
        return path;
    };
    const QString baseline = written("baseline.jpg", [](QImageWriter&) {});
    const QString progressive =
        written("progressive.jpg", [](QImageWriter& w) { w.setProgressiveScanWrite(true); });
    // Segments before the frame header: a comment.
    const QString commented = written("commented.jpg", [](QImageWriter& w) {
        w.setText(QStringLiteral("Description"), QStringLiteral("map"));
    });
    for (const QString& path : {baseline, progressive, commented}) {
        SCOPED_TRACE(path.toStdString());
        const ui::Picture picture = loadPictureFile(path.toStdString());
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(QSize(picture.widthPixels(), picture.heightPixels()), QImageReader(path).size());
        EXPECT_EQ(imageOf(picture), QImage(path).convertToFormat(QImage::Format_RGB32));
    }

    // A frame of a kind the reader does not decode (lossless) is no picture, as the reader says.
    QFile file(baseline);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray lossless = file.readAll();
    file.close();
    const qsizetype frame = lossless.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(frame, 0);
    lossless[frame + 1] = char(0xC3);
    const QString losslessPath = folder.filePath(QStringLiteral("lossless.jpg"));
    QFile out(losslessPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lossless);
    out.close();
    EXPECT_TRUE(loadPictureFile(losslessPath.toStdString()).isNull());

    // Cut short after its header, it still loads at its header's size.
    lossless[frame + 1] = char(0xC0);
    lossless.truncate(lossless.indexOf(QByteArray("\xff\xda", 2)) + 20);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lossless);
    out.close();
    const ui::Picture cut = loadPictureFile(losslessPath.toStdString());
    ASSERT_FALSE(cut.isNull());
    EXPECT_EQ(QSize(cut.widthPixels(), cut.heightPixels()), QSize(300, 200));
    EXPECT_EQ(imageOf(cut).size(), QSize(300, 200));
}

TEST(PictureFiles, APictureDecodedAheadShowsWhatItsFileHeld) {
    // A large picture asked to decode ahead decodes beside the caller; a small one at its first use.
    QTemporaryDir folder;
    const QImage large = patterned(400, 300);
    const QImage small = patterned(20, 10);
    for (const QImage& image : {large, small}) {
        SCOPED_TRACE(image.width());
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        ASSERT_TRUE(image.save(path));
        const ui::Picture picture = loadPictureFile(path.toStdString());
        ASSERT_FALSE(picture.isNull());
        picture.decodeAhead();
        picture.decodeAhead();
        // The file changes after the loading: what shows is what the file held when it was loaded.
        ASSERT_TRUE(QFile::remove(path));
        EXPECT_EQ(imageOf(picture), image);
        picture.decodeAhead();
        EXPECT_EQ(picture.pixel(13, 7), long(ui::rgb(13, 7, 91)));
    }
}

TEST(PictureFiles, PicturesDecodedAheadTogetherEachShowTheirOwnFile) {
    // One thread decodes them one after another; each first use waits for its own.
    QTemporaryDir folder;
    std::vector<QImage> images;
    std::vector<ui::Picture> pictures;
    for (int i = 0; i < 5; ++i) {
        images.push_back(patterned(30 + 90 * i, 20 + 7 * i));
        const QString path = folder.filePath(QStringLiteral("picture%1.png").arg(i));
        ASSERT_TRUE(images.back().save(path));
        pictures.push_back(loadPictureFile(path.toStdString()));
        ASSERT_FALSE(pictures.back().isNull());
    }
    for (const ui::Picture& picture : pictures)
        picture.decodeAhead();
    for (int i = 4; i >= 0; --i)
        EXPECT_EQ(imageOf(pictures[std::size_t(i)]), images[std::size_t(i)]) << i;
    // Asked again once the first ones are done, the thread starts anew.
    const QString later = folder.filePath(QStringLiteral("later.png"));
    ASSERT_TRUE(images[2].save(later));
    const ui::Picture again = loadPictureFile(later.toStdString());
    again.decodeAhead();
    EXPECT_EQ(imageOf(again), images[2]);
}

TEST(PictureFiles, APictureWhoseBodyIsDamagedIsBlackWhenDecodedAhead) {
    QTemporaryDir folder;
    const QImage image = patterned(400, 300);
    const QString path = folder.filePath(QStringLiteral("damaged.png"));
    ASSERT_TRUE(image.save(path, "PNG"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    const ui::Picture picture = loadPictureFile(path.toStdString());
    ASSERT_FALSE(picture.isNull());
    picture.decodeAhead();
    const QImage shown = imageOf(picture);
    EXPECT_EQ(shown.size(), QSize(400, 300));
    EXPECT_EQ(shown.pixel(10, 290), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(399, 1), qRgb(0, 0, 0));
}

TEST(RegionDrawing, PaintsWhatOneClippedDrawingWouldPaint) {
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) % 2 ? 200 : 40));
    // An L-shaped region, as a picture partly covered by another control leaves it, and a part outside it.
    const QRegion region = QRegion(0, 0, 100, 20) + QRegion(30, 20, 20, 60) + QRegion(90, 70, 30, 30);
    for (const QRect target : {QRect(5, 5, 40, 30), QRect(0, 0, 80, 60), QRect(-10, 10, 40, 30)}) {
        SCOPED_TRACE(target.x() * 1000 + target.width());
        QImage drawn(100, 80, QImage::Format_RGB32), expected(drawn.size(), drawn.format());
        drawn.fill(Qt::black);
        expected.fill(Qt::black);
        QPainter painter(&drawn);
        drawImageInRegion(painter, target, picture, region);
        EXPECT_FALSE(painter.hasClipping());
        painter.end();
        QPainter reference(&expected);
        reference.setClipRegion(region);
        reference.drawImage(target, picture);
        reference.end();
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
}  // namespace desktop::testing

namespace desktop::testing {
namespace {

// Drawing made with persistent drawing off shows over the kept image and goes with a clear made while it
// is off; the kept image stays. The box's own mouse pointer is its widget's cursor.
TEST_F(PictureBoxDrawing, TransientDrawingShowsOverTheKeptImageAndClearsAlone) {
    TestForm& form = showForm();
    ui::PictureBox& box = form.picMap;
    box.setBorder(false);
    box.setBackColor(ui::colours::white);
    box.box(0, 0, 300, 300, ui::colours::blue, true);
    box.setAutoRedraw(false);
    box.box(600, 0, 900, 300, ui::colours::red, true);
    auto* widget = this->widget<PictureBoxWidget>(box);
    EXPECT_EQ(widget->canvas().pixel(50, 10), qRgb(255, 255, 255)) << "not in the kept image";
    EXPECT_EQ(widget->composed().pixel(50, 10), qRgb(255, 0, 0));
    EXPECT_EQ(widget->composed().pixel(10, 10), qRgb(0, 0, 255));
    box.cls();
    EXPECT_EQ(widget->composed().pixel(50, 10), qRgb(255, 255, 255));
    EXPECT_EQ(widget->composed().pixel(10, 10), qRgb(0, 0, 255)) << "a clear while off keeps the kept image";
    box.box(600, 0, 900, 300, ui::colours::red, true);
    box.setAutoRedraw(true);
    box.cls();
    EXPECT_TRUE(box.transientOps().empty());
    EXPECT_EQ(widget->composed().pixel(10, 10), qRgb(255, 255, 255));

    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
    QImage cross(32, 32, QImage::Format_ARGB32);
    cross.fill(Qt::black);
    const QString path = folder.filePath(QStringLiteral("pointer.png"));
    ASSERT_TRUE(cross.save(path));
    box.setMouseIcon(platform.loadPicture(path.toStdString()));
    EXPECT_EQ(widget->cursor().shape(), Qt::BitmapCursor);
}

}  // namespace
}  // namespace desktop::testing
