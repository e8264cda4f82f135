#pragma once

#include <QRect>
#include <QString>
#include <cmath>
#include <string>

#include "ui/types.h"

// Conversions between the forms kit's units and Qt's.
namespace desktop {

// Twips to logical pixels, 15 twips a pixel whatever the screen's density.
inline int toPixels(double twips) {
    return int(std::lround(twips / ui::twipsPerPixel));
}
inline double toTwips(double pixels) {
    return pixels * ui::twipsPerPixel;
}

// The pixel rectangle of a rectangle in twips. Edges are rounded, not sizes, so that rectangles that
// touch in twips still touch in pixels.
inline QRect pixelRect(int left, int top, int width, int height) {
    const int x = toPixels(left);
    const int y = toPixels(top);
    return QRect(x, y, toPixels(double(left) + width) - x, toPixels(double(top) + height) - y);
}

// Texts are UTF-8 inside the program.
inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string toUtf8(const QString& text) {
    return text.toStdString();
}

// A text as shown on screen: the old toolkit breaks lines at CR LF and at a lone CR or LF.
inline QString displayText(const std::string& text) {
    QString shown = toQString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace desktop
