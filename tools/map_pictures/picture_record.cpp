// The record of the pictures the build drew, and the rule of which files of the folder it may write.
#include "tools/map_pictures/picture_record.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

namespace map_pictures {
namespace {

constexpr qsizetype hashDigits = 64;

QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool isHash(const QByteArray& text) {
    return text.size() == hashDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

PictureRecord PictureRecord::Read(const QString& path) {
    PictureRecord record;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return record;
    for (int number = 1; !file.atEnd(); ++number) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n')) line.chop(line.endsWith("\r\n") ? 2 : 1);
        const QByteArray hash = line.left(hashDigits), name = line.mid(hashDigits + 2);
        if (!isHash(hash) || line.mid(hashDigits, 2) != "  " || name.isEmpty()) {
            std::fprintf(stderr, "sortiva_map_pictures: line %d of %s is not a picture's record; passed over\n",
                         number, qPrintable(path));
            continue;
        }
        record.hashes_[QString::fromUtf8(name)] = hash;
    }
    return record;
}

bool PictureRecord::write(const QString& path, bool complete) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (const auto& [name, hash] : hashes_) file.write(hash + "  " + name.toUtf8() + "\n");
    if (!file.commit()) return false;
    if (complete) return true;
    QFile written(path);
    return written.open(QIODevice::ReadOnly) &&
           written.setFileTime(QDateTime::fromSecsSinceEpoch(0), QFileDevice::FileModificationTime);
}

void PictureRecord::set(const QString& name, const QByteArray& bytes) {
    hashes_[name] = hashOf(bytes);
}

bool PictureRecord::holds(const QString& name, const QByteArray& bytes) const {
    const auto found = hashes_.find(name);
    return found != hashes_.end() && found->second == hashOf(bytes);
}

void PictureRecord::keep(const QString& name, const PictureRecord& other) {
    if (const auto found = other.hashes_.find(name); found != other.hashes_.end()) hashes_[name] = found->second;
}

bool InPlace(const QDir& folder, const QString& name) {
    const QFileInfo place(folder.filePath(name));
    return place.exists() || place.isSymLink();
}

Placing PlacePicture(const QDir& folder, const QString& name, const QByteArray& bytes, const PictureRecord& before) {
    const QString path = folder.filePath(name);
    const QFileInfo place(path);
    if (place.isSymLink()) return Placing::KeptUsers;
    if (place.exists()) {
        // Only a regular file is opened: opening a named pipe waits for a writer, and a device may never end.
        if (!place.isFile()) return Placing::NotAFile;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return Placing::KeptUsers;
        const QByteArray present = file.readAll();
        if (present == bytes) return Placing::Unchanged;
        if (!before.holds(name, present)) return Placing::KeptUsers;
    }
    QSaveFile fresh(path);
    const bool written = fresh.open(QIODevice::WriteOnly) && fresh.write(bytes) == bytes.size() && fresh.commit();
    return written ? Placing::Written : Placing::Failed;
}

}  // namespace map_pictures
