// A picture file (a map picture, a skin, the front page): its header read for the size, then its pixels
// decoded when the picture is used.
#include <QCoreApplication>

#include <cstdint>
#include <string>

#include "desktop/qt_picture.h"
#include "fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    // The image readers that are plugins are found through the application's library paths.
    static int argc = 1;
    static char name[] = "picture_file_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    fuzz::writeProgramFile("picture.bmp", data, size);
    const ui::Picture picture = desktop::loadPictureFile(fuzz::program().programFolder() + "/picture.bmp");
    if (!picture) return 0;
    const qint64 pixels = qint64(picture.widthPixels()) * picture.heightPixels();
    fuzz::require(picture.widthPixels() > 0 && picture.heightPixels() > 0, "a picture has pixels");
    fuzz::require(pixels <= 64LL * 1024 * 1024, "a picture claiming a huge size is refused");
    const QImage image = desktop::imageOf(picture);
    fuzz::require(image.width() == picture.widthPixels() && image.height() == picture.heightPixels(),
                  "the decoded picture has the size its header gave");
    return 0;
}
