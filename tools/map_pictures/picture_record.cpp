// The record of the pictures the build drew, and the rule of which files of the folder it may write.
#include "tools/map_pictures/picture_record.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "tools/map_pictures/regular_file.h"

namespace map_pictures {
namespace {

// A SHA-256 digest is 32 bytes, 64 hexadecimal digits.
constexpr qsizetype hashDigits = 64;

QByteArray hashOf(const QByteArray& bytes) {
    // toHex writes lowercase digits, the only ones isHash accepts, so a line with uppercase digits
    // is passed over.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool isHash(const QByteArray& text) {
    return text.size() == hashDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

PictureRecord PictureRecord::Read(const QString& path) {
    const FileRead file = ReadRegularFile(path);
    // Anything but a regular file read whole gives an empty record, as if the build had drawn
    // nothing.
    return file.place == FileRead::Place::File ? Parse(file.bytes, path) : PictureRecord();
}

PictureRecord PictureRecord::Parse(const QByteArray& lines, const QString& path) {
    PictureRecord record;
    QList<QByteArray> all = lines.split('\n');
    // Splitting "a\nb\n" gives "a", "b" and an empty last piece, dropped here; empty input leaves
    // no lines at all.
    if (all.last().isEmpty()) all.removeLast();  // nothing after the last line end
    int number = 0;
    for (QByteArray line : all) {
        ++number;
        // Lines ended by a carriage return and a line end are read as well.
        if (line.endsWith('\r')) line.chop(1);
        // The name starts after the 64 digits and two blanks, at byte 66; a shorter line has an
        // empty name and is passed over.
        const QByteArray hash = line.left(hashDigits), name = line.mid(hashDigits + 2);
        if (!isHash(hash) || line.mid(hashDigits, 2) != "  " || name.isEmpty()) {
            std::fprintf(stderr, "sortiva_map_pictures: line %d of %s is not a picture's record; passed over\n",
                         number, qPrintable(path));
            continue;
        }
        // Of two lines with the same name, the later one stands.
        record.hashes_[QString::fromUtf8(name)] = hash;
    }
    return record;
}

bool PictureRecord::write(const QString& path, bool complete) const {
    // A complete record takes the time of writing, as a new file does.
    return ReplaceRegularFile(path, lines(),
                              complete ? std::nullopt : std::optional(QDateTime::fromSecsSinceEpoch(0)));
}

QByteArray PictureRecord::lines() const {
    QByteArray lines;
    // std::map keeps the names in order, so the same record always gives the same bytes and so the
    // same seal.
    for (const auto& [name, hash] : hashes_) lines += hash + "  " + name.toUtf8() + "\n";
    return lines;
}

QStringList PictureRecord::names() const {
    QStringList names;
    for (const auto& entry : hashes_) names.append(entry.first);
    return names;
}

QByteArray PictureRecord::SealOf(const QByteArray& lines) {
    return hashOf(lines) + "\n";
}

void PictureRecord::set(const QString& name, const QByteArray& bytes) {
    hashes_[name] = hashOf(bytes);
}

bool PictureRecord::holds(const QString& name, const QByteArray& bytes) const {
    const auto found = hashes_.find(name);
    return found != hashes_.end() && found->second == hashOf(bytes);
}

void PictureRecord::keep(const QString& name, const PictureRecord& other) {
    // Nothing changes when the other record lacks the name; this record's own line of it, if any,
    // stays.
    if (const auto found = other.hashes_.find(name); found != other.hashes_.end()) hashes_[name] = found->second;
}

bool InPlace(const QDir& folder, const QString& name) {
    const QFileInfo place(folder.filePath(name));
    // exists() follows a link, so a link that leads nowhere is found only by isSymLink().
    return place.exists() || place.isSymLink();
}

Placing PlacePicture(const QDir& folder, const QString& name, const QByteArray& bytes, const PictureRecord& before) {
    const QString path = folder.filePath(name);
    const FileRead present = ReadRegularFile(path);
    switch (present.place) {
    case FileRead::Place::Nothing:
        break;
    case FileRead::Place::Link:
    case FileRead::Place::Unreadable:
        return Placing::KeptUsers;
    case FileRead::Place::NotAFile:
        return Placing::NotAFile;
    case FileRead::Place::File:
        // An identical file is left alone, its time unchanged; a differing one is replaced only
        // when the record shows it holds what the build drew before.
        if (present.bytes == bytes) return Placing::Unchanged;
        if (!before.holds(name, present.bytes)) return Placing::KeptUsers;
        break;
    }
    // ReplaceRegularFile looks at the place again, so something that took it since the read is
    // kept.
    return ReplaceRegularFile(path, bytes) ? Placing::Written : Placing::Failed;
}

}  // namespace map_pictures
