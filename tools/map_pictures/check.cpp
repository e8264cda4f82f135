// Tells the build's picture step (cmake/MapPicturesStep.cmake) what the picture program has to draw, without
// starting it:
//
//   sortiva_map_pictures_check <picture program> <folder> <record> <seal>
//
// It writes "all" when the record is missing or not a regular file, when the picture program is newer than
// the record (which the program dates at the start of time when it could not write every picture), or when
// the record is not the one the program last wrote whole, as its seal shows: a record damaged, cut short or
// emptied since may no longer name every picture. Otherwise it writes "missing" when a picture that the
// record names is missing from the folder (a symbolic link, a folder or a named pipe is not missing, even a
// link that leads nowhere: the program keeps it as the user's), and else nothing. It reads the record and its
// seal as the picture program does, never opening them in a way that can wait (regular_file.h).
#include <QFileInfo>
#include <cstdio>

#include "tools/map_pictures/picture_record.h"
#include "tools/map_pictures/regular_file.h"

namespace {

using map_pictures::FileRead;
using map_pictures::PictureRecord;

const char* toDraw(const QString& program, const QDir& folder, const QString& recordPath, const QString& sealPath) {
    const FileRead record = map_pictures::ReadRegularFile(recordPath);
    if (record.place != FileRead::Place::File) return "all";
    const QFileInfo picturesProgram(program);
    if (!picturesProgram.exists() || picturesProgram.lastModified() >= record.modified) return "all";
    const FileRead seal = map_pictures::ReadRegularFile(sealPath);
    if (seal.place != FileRead::Place::File || seal.bytes != PictureRecord::SealOf(record.bytes)) return "all";
    for (const QString& name : PictureRecord::Parse(record.bytes, recordPath).names())
        if (!map_pictures::InPlace(folder, name)) return "missing";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: sortiva_map_pictures_check <picture program> <folder> <record> <seal>\n");
        return 2;
    }
    std::printf("%s", toDraw(QString::fromLocal8Bit(argv[1]), QDir(QString::fromLocal8Bit(argv[2])),
                             QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])));
    return 0;
}
