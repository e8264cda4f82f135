#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace map_pictures {

// The files of the picture build (the pictures, their record and its seal) are read and replaced only where
// a regular file or nothing is in their place. Nothing is opened in a way that can wait: a named pipe
// opened to be read waits for a writer, and a device may never end. What is in a place is looked at first,
// and what is opened is opened without waiting and looked at again, as something else may have taken the
// place in between.

// What a place held when it was read.
struct FileRead {
    enum class Place {
        File,        // a regular file, read whole into `bytes`
        Nothing,     // nothing: no such file
        Link,        // a symbolic link, whatever it leads to: not followed
        NotAFile,    // a folder, a named pipe, a socket or a device: not read
        Unreadable,  // a regular file that could not be read
    };
    Place place = Place::Nothing;
    QByteArray bytes;
    // The file's time of last change.
    QDateTime modified;
};

FileRead ReadRegularFile(const QString& path);

// Whether the place holds a regular file or nothing, looked at without opening it or following a link.
bool RegularFileOrNothing(const QString& path);

// Writes the bytes into a new file that takes the place of the regular file or of the nothing at the path,
// dated `modified` where given; false when something else is in the place (it is kept) or the file could
// not be written (the place is as it was).
bool ReplaceRegularFile(const QString& path, const QByteArray& bytes, std::optional<QDateTime> modified = {});

}  // namespace map_pictures
