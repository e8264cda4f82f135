// Writes the map pictures and naval-support pictures of every row of the map picture table into a folder,
// the folder "Maps" of the program folder. Both density sets hold the same pictures: the program measures
// its windows in logical pixels at 15 twips each on every screen, so a picture has the same size in both.
// The same tables always give the same files.
//
//   sortiva_map_pictures <folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "shell/app.h"
#include "tools/map_pictures/jpeg_coding.h"
#include "tools/map_pictures/painting.h"
#include "tools/map_pictures/quiet_platform.h"

namespace {

using sortiva::MapDensity;
using sortiva::MapPictureKind;

// Writes the file only when its bytes change, so that an unchanged picture keeps its time stamp.
bool writeFile(const QDir& folder, const std::string& name, const QByteArray& bytes) {
    QFile file(folder.filePath(QString::fromStdString(name)));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) return true;
    file.close();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

bool writePictures(const QDir& folder, const sortiva::MapPictureFiles& row, MapPictureKind kind,
                   const QByteArray& bytes) {
    if (bytes.isEmpty()) return false;
    bool written = writeFile(folder, sortiva::MapPictureFileName(row, kind, MapDensity::Normal), bytes);
    if (row.high) written = written && writeFile(folder, sortiva::MapPictureFileName(row, kind, MapDensity::High), bytes);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sortiva_map_pictures <folder>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The program's tables run as in an English program that shows nothing.
    sortiva::App program(std::make_unique<map_pictures::QuietPlatform>(), {});
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "sortiva_map_pictures: cannot make the folder %s\n", argv[1]);
        return 1;
    }
    for (const sortiva::MapPictureFiles& row : sortiva::MapPictureTable()) {
        const map_pictures::MapFacts facts = map_pictures::FactsOf(row);
        bool written = writePictures(folder, row, MapPictureKind::Map, map_pictures::JpegBytes(map_pictures::MapPicture(facts), 90));
        // At quality 100 the mask decodes to pure black and white (jpeg_coding.h).
        if (facts.navalSupport)
            written = written && writePictures(folder, row, MapPictureKind::NavalSupport,
                                               map_pictures::JpegBytes(map_pictures::NavalSupportPicture(facts), 100));
        if (!written) {
            std::fprintf(stderr, "sortiva_map_pictures: cannot write the pictures of %s\n", facts.title.c_str());
            return 1;
        }
    }
    return 0;
}
