#include "desktop/fonts.h"

#include <QFontMetrics>
#include <algorithm>

#include "desktop/units.h"

namespace desktop {

QFont toQFont(const ui::Font& font) {
    QFont qt(toQString(font.name));
    if (font.size > 0) qt.setPointSizeF(font.size);
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    return qt;
}

ui::TextExtent measureText(const std::string& text, const ui::Font& font) {
    const QFontMetrics metrics(toQFont(font));
    const QSize size = metrics.size(0, displayText(text));
    const int height = std::max(size.height(), metrics.height());
    return ui::TextExtent{int(toTwips(size.width())), int(toTwips(height))};
}

}  // namespace desktop
