#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <map>

namespace map_pictures {

// The pictures that the build drew into a folder, as a file of the build beside it: a line for each, the
// SHA-256 of the bytes drawn in hexadecimal, two blanks and the file's name (as `sha256sum` writes it).
// A file of the folder that holds what the build drew last is the build's own; any other is the user's.
class PictureRecord {
public:
    // The record in the file; empty when there is none or it cannot be read.
    static PictureRecord Read(const QString& path);
    bool write(const QString& path) const;

    void set(const QString& name, const QByteArray& bytes);
    // Whether the record holds these bytes as the picture of the name.
    bool holds(const QString& name, const QByteArray& bytes) const;
    // The record's line of a picture taken over from another record unchanged.
    void keep(const QString& name, const PictureRecord& other);

private:
    std::map<QString, QByteArray> hashes_;
};

// What became of a picture drawn for a folder.
enum class Placing {
    // Written: the folder had no such file, or the file holds what the build drew before.
    Written,
    // The file already holds the bytes drawn.
    Unchanged,
    // The file is the user's, or could not be read: kept as it is.
    KeptUsers,
    // It could not be written.
    Failed,
};

// Puts a picture that the build drew into the folder unless the file there is the user's (the record holds
// what the build drew before).
Placing PlacePicture(const QDir& folder, const QString& name, const QByteArray& bytes, const PictureRecord& before);

}  // namespace map_pictures
