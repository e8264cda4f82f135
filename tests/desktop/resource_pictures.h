// The window pictures of the sources (resources/pictures), as tools/make_pictures.py draws them.
#pragma once

#include <QImage>
#include <QString>

namespace sortiva::testing {

inline QImage ResourcePicture(const char* name) {
    return QImage(QStringLiteral(SORTIVA_SOURCE_DIR "/resources/pictures/") + QString::fromUtf8(name));
}

}  // namespace sortiva::testing
