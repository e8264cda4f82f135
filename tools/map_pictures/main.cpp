// Draws the map pictures and naval-support pictures of every row of the map picture table into a folder,
// the folder "Maps" of the program folder. Both density sets hold the same pictures: the program measures
// its windows in logical pixels at 15 twips each on every screen, so a picture has the same size in both.
// The same tables always give the same files.
//
//   sortiva_map_pictures <folder> [<record> <seal> [--missing]]
//
// A picture is written where the folder has none, or where its file holds what the build drew before, as
// the record (picture_record.h) shows; anything else in its place is the user's and is kept. Without a
// record, only a file that already holds what is drawn is the build's own. The record is written anew for
// what was drawn, and keeps its line of a picture that could not be written, which stays as it was. With
// --missing only the rows with a missing picture are drawn, the record's lines of the others kept. The
// record's seal is taken away as the program starts and written again only once every picture and the
// record are written. Something other than a regular file in place of the record or of its seal is kept and
// named, and the program then fails, as it cannot keep its record.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "shell/app.h"
#include "tools/map_pictures/jpeg_coding.h"
#include "tools/map_pictures/painting.h"
#include "tools/map_pictures/picture_record.h"
#include "tools/map_pictures/quiet_platform.h"
#include "tools/map_pictures/regular_file.h"

namespace {

using sortiva::MapDensity;
using sortiva::MapPictureKind;
using map_pictures::PictureRecord;

// The names of a row's pictures of a kind, in the density sets that the row has.
QStringList namesOf(const sortiva::MapPictureFiles& row, MapPictureKind kind) {
    QStringList names{QString::fromStdString(sortiva::MapPictureFileName(row, kind, MapDensity::Normal))};
    if (row.high) names.append(QString::fromStdString(sortiva::MapPictureFileName(row, kind, MapDensity::High)));
    return names;
}

class Drawing {
public:
    Drawing(const QDir& folder, const PictureRecord& before) : folder_(folder), before_(before) {}

    // Draws the row's pictures into the folder; false when one could not be written.
    bool draw(const sortiva::MapPictureFiles& row) {
        const map_pictures::MapFacts facts = map_pictures::FactsOf(row);
        bool placed = place(namesOf(row, MapPictureKind::Map), map_pictures::JpegBytes(map_pictures::MapPicture(facts), 90));
        // At quality 100 the mask decodes to pure black and white (jpeg_coding.h).
        if (facts.navalSupport)
            placed = place(namesOf(row, MapPictureKind::NavalSupport),
                           map_pictures::JpegBytes(map_pictures::NavalSupportPicture(facts), 100)) &&
                     placed;
        if (!placed) std::fprintf(stderr, "sortiva_map_pictures: cannot write the pictures of %s\n", facts.title.c_str());
        return placed;
    }

    // Takes over the record's lines of the row's pictures.
    void keep(const sortiva::MapPictureFiles& row) {
        for (const MapPictureKind kind : {MapPictureKind::Map, MapPictureKind::NavalSupport})
            for (const QString& name : namesOf(row, kind)) drawn_.keep(name, before_);
    }

    const PictureRecord& drawn() const { return drawn_; }

private:
    bool place(const QStringList& names, const QByteArray& bytes) {
        if (bytes.isEmpty()) return false;
        bool placed = true;
        for (const QString& name : names) {
            const map_pictures::Placing placing = map_pictures::PlacePicture(folder_, name, bytes, before_);
            if (placing == map_pictures::Placing::KeptUsers)
                std::printf("Keeping the user's %s in %s\n", qPrintable(name), qPrintable(folder_.path()));
            if (placing == map_pictures::Placing::NotAFile)
                std::printf("Keeping %s in %s, which is not a file: the picture is not drawn there\n",
                            qPrintable(name), qPrintable(folder_.path()));
            if (placing == map_pictures::Placing::Failed) {
                placed = false;
                drawn_.keep(name, before_);
            } else {
                drawn_.set(name, bytes);
            }
        }
        return placed;
    }

    const QDir& folder_;
    const PictureRecord& before_;
    PictureRecord drawn_;
};

bool missingAny(const QDir& folder, const sortiva::MapPictureFiles& row) {
    QStringList names = namesOf(row, MapPictureKind::Map);
    if (row.navalSupport) names.append(namesOf(row, MapPictureKind::NavalSupport));
    return std::any_of(names.begin(), names.end(),
                       [&folder](const QString& name) { return !map_pictures::InPlace(folder, name); });
}

// Whether a file of the build's own may be in the place: a regular file or nothing. Anything else is named.
bool buildFilePlace(const QString& path) {
    if (map_pictures::RegularFileOrNothing(path)) return true;
    std::printf("Keeping %s, which is not a file: the build cannot keep its record of the pictures there\n",
                qPrintable(path));
    std::fflush(stdout);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool onlyMissing = argc == 5 && std::string_view(argv[4]) == "--missing";
    if ((argc != 2 && argc != 4 && argc != 5) || (argc == 5 && !onlyMissing)) {
        std::fprintf(stderr, "usage: sortiva_map_pictures <folder> [<record> <seal> [--missing]]\n");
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
    const QString recordPath = argc >= 4 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString sealPath = argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    bool recordable = true;
    if (!recordPath.isEmpty()) {
        // A record left by a run that failed is never taken as whole.
        const bool sealPlace = buildFilePlace(sealPath);
        if (sealPlace) QFile::remove(sealPath);
        recordable = buildFilePlace(recordPath) && sealPlace;
    }
    const PictureRecord before = recordPath.isEmpty() ? PictureRecord() : PictureRecord::Read(recordPath);
    Drawing drawing(folder, before);
    bool written = true;
    for (const sortiva::MapPictureFiles& row : sortiva::MapPictureTable()) {
        if (onlyMissing && !missingAny(folder, row))
            drawing.keep(row);
        else
            written = drawing.draw(row) && written;
    }
    if (recordPath.isEmpty()) return written ? 0 : 1;
    if (!recordable) return 1;  // as said above
    if (!drawing.drawn().write(recordPath, written) ||
        (written && !map_pictures::ReplaceRegularFile(sealPath, PictureRecord::SealOf(drawing.drawn().lines())))) {
        std::fprintf(stderr, "sortiva_map_pictures: cannot write the record %s or its seal %s\n",
                     qPrintable(recordPath), qPrintable(sealPath));
        return 1;
    }
    return written ? 0 : 1;
}
