/*
 * Reads and replaces files only where lstat shows a regular file or nothing, never following a
 * symbolic link or opening anything that could block. ReadRegularFile looks first, opens with
 * O_NONBLOCK and O_NOFOLLOW, and then asks fstat what was actually opened, so whatever took the
 * place in between is classed by that. ReplaceRegularFile makes the same look and writes through
 * QSaveFile, which puts the new file in the place only on commit.
 */
#include "tools/map_pictures/regular_file.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace map_pictures {
namespace {

using Place = FileRead::Place;

Place placeOf(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return Place::File;
    return S_ISLNK(status.st_mode) ? Place::Link : Place::NotAFile;
}

// What is in the place, looked at without opening it.
Place lookAt(const QByteArray& path) {
    struct stat status {};
    if (lstat(path.constData(), &status) == 0) return placeOf(status);
    // ENOTDIR: a part of the path is not a folder, so nothing can stand there.
    return errno == ENOENT || errno == ENOTDIR ? Place::Nothing : Place::Unreadable;
}

}  // namespace

FileRead ReadRegularFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    FileRead read;
    read.place = lookAt(native);
    if (read.place != Place::File) return read;
    const int opened = open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0) {
        // ELOOP comes from O_NOFOLLOW meeting a link. Otherwise the place is looked at again, and
        // a regular file still there that could not be opened, as for want of permission, is
        // unreadable.
        read.place = errno == ENOENT ? Place::Nothing : errno == ELOOP ? Place::Link : lookAt(native);
        if (read.place == Place::File) read.place = Place::Unreadable;
        return read;
    }
    struct stat status {};
    read.place = fstat(opened, &status) == 0 ? placeOf(status) : Place::Unreadable;
    if (read.place == Place::File) {
        // Seconds and nanoseconds to milliseconds: 1 s and 500000000 ns give 1500.
        read.modified = QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 +
                                                       status.st_mtim.tv_nsec / 1000000);
        QFile file;
        // The handle stays open for the single close below.
        if (file.open(opened, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) read.bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) read.place = Place::Unreadable;
    }
    close(opened);
    return read;
}

bool RegularFileOrNothing(const QString& path) {
    const Place place = lookAt(QFile::encodeName(path));
    return place == Place::File || place == Place::Nothing;
}

bool ReplaceRegularFile(const QString& path, const QByteArray& bytes, std::optional<QDateTime> modified) {
    if (!RegularFileOrNothing(path)) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) return false;
    // The date is set before commit, so the file takes the place already dated.
    if (modified && !file.setFileTime(*modified, QFileDevice::FileModificationTime)) return false;
    return file.commit();
}

}  // namespace map_pictures
