// The record of the pictures the build drew, and the rule of which files of the folder it may write.
#include "tools/map_pictures/picture_record.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

namespace map_pictures {
namespace {

QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

}  // namespace

PictureRecord PictureRecord::Read(const QString& path) {
    PictureRecord record;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return record;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const qsizetype gap = line.indexOf("  ");
        if (gap != 64) continue;
        record.hashes_[QString::fromUtf8(line.mid(gap + 2))] = line.left(gap);
    }
    return record;
}

bool PictureRecord::write(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (const auto& [name, hash] : hashes_) file.write(hash + "  " + name.toUtf8() + "\n");
    return file.commit();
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

Placing PlacePicture(const QDir& folder, const QString& name, const QByteArray& bytes, const PictureRecord& before) {
    QFile file(folder.filePath(name));
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) return Placing::KeptUsers;
        const QByteArray present = file.readAll();
        file.close();
        if (present == bytes) return Placing::Unchanged;
        if (!before.holds(name, present)) return Placing::KeptUsers;
    }
    QSaveFile fresh(folder.filePath(name));
    const bool written = fresh.open(QIODevice::WriteOnly) && fresh.write(bytes) == bytes.size() && fresh.commit();
    return written ? Placing::Written : Placing::Failed;
}

}  // namespace map_pictures
