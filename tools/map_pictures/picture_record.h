#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <map>

namespace map_pictures {

// The pictures that the build drew into a folder, as a file of the build beside it: a line for each, the
// SHA-256 of the bytes drawn in hexadecimal, two blanks and the file's name (as `sha256sum` writes it).
// A regular file of the folder that holds what the record names is the build's own; anything else in a
// picture's place is the user's.
class PictureRecord {
public:
    // The record in the file; empty when there is none, it cannot be read or something other than a
    // regular file is in its place (regular_file.h). A line of another form is passed over with a message.
    static PictureRecord Read(const QString& path);
    // The record in the lines of the file `path`.
    static PictureRecord Parse(const QByteArray& lines, const QString& path);
    // Writes the record where a regular file or nothing is. One that is not `complete`, because a picture
    // could not be written, is dated at the start of time, so that the build finds it older than the
    // picture program and draws again.
    bool write(const QString& path, bool complete) const;
    // The record's lines, as written.
    QByteArray lines() const;
    // The names of the pictures recorded.
    QStringList names() const;

    // The seal of a record's lines, which the build keeps beside a record written whole by a run that
    // ended well: the SHA-256 of the lines in hexadecimal, and a line end.
    static QByteArray SealOf(const QByteArray& lines);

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
    // Something that is not a file is in its place, a folder, a named pipe, a socket or a device: the
    // user's, never opened, kept as it is.
    NotAFile,
    // It could not be written: the file is as it was.
    Failed,
};

// Whether the folder has something in the picture's place: a file, a folder or a symbolic link, even one
// that leads nowhere.
bool InPlace(const QDir& folder, const QString& name);

// Puts a picture that the build drew into the folder unless what is in its place is the user's: anything but
// a regular file that holds what the build drew before, as the record shows. A symbolic link is the user's
// whatever it leads to, so that nothing is written outside the folder; only a regular file is ever read, and
// nothing is opened in a way that can wait (regular_file.h).
Placing PlacePicture(const QDir& folder, const QString& name, const QByteArray& bytes, const PictureRecord& before);

}  // namespace map_pictures
