#include "desktop/colours.h"

#include <QApplication>

namespace desktop {

QPalette::ColorRole systemColourRole(int index) {
    // Indexes as the old toolkit numbers its system colours.
    switch (index) {
        case 0:
            return QPalette::Button;  // scroll bars
        case 1:
            return QPalette::Window;  // desktop
        case 2:
            return QPalette::Highlight;  // active title bar
        case 3:
            return QPalette::Mid;  // inactive title bar
        case 4:
            return QPalette::Window;  // menu bar
        case 5:
            return QPalette::Base;  // window background
        case 6:
            return QPalette::WindowText;  // window frame
        case 7:
            return QPalette::WindowText;  // menu text
        case 8:
            return QPalette::Text;  // window text
        case 9:
            return QPalette::HighlightedText;  // active title bar text
        case 10:
            return QPalette::Mid;  // active border
        case 11:
            return QPalette::Mid;  // inactive border
        case 12:
            return QPalette::Dark;  // application workspace
        case 13:
            return QPalette::Highlight;  // highlight
        case 14:
            return QPalette::HighlightedText;  // highlighted text
        case 15:
            return QPalette::Button;  // button face
        case 16:
            return QPalette::Dark;  // button shadow
        case 17:
            return QPalette::PlaceholderText;  // grey text
        case 18:
            return QPalette::ButtonText;  // button text
        case 19:
            return QPalette::WindowText;  // inactive title bar text
        case 20:
            return QPalette::Light;  // 3D highlight
        case 21:
            return QPalette::Shadow;  // 3D dark shadow
        case 22:
            return QPalette::Midlight;  // 3D light
        case 23:
            return QPalette::ToolTipText;  // tooltip text
        case 24:
            return QPalette::ToolTipBase;  // tooltip background
        default:
            return QPalette::Window;
    }
}

QColor toQColor(ui::Colour colour) {
    if (ui::isSystemColour(colour))
        return QApplication::palette().color(systemColourRole(int(colour & 0xFF)));
    return QColor(ui::redOf(colour), ui::greenOf(colour), ui::blueOf(colour));
}

void setPaletteColour(QPalette& palette, QPalette::ColorRole role, ui::Colour colour, bool alsoWhenDisabled) {
    const QColor qt = toQColor(colour);
    palette.setColor(QPalette::Active, role, qt);
    palette.setColor(QPalette::Inactive, role, qt);
    if (alsoWhenDisabled) palette.setColor(QPalette::Disabled, role, qt);
}

Qt::PenStyle toPenStyle(ui::DrawStyle style) {
    switch (style) {
        case ui::DrawStyle::Dash:
            return Qt::DashLine;
        case ui::DrawStyle::Dot:
            return Qt::DotLine;
        case ui::DrawStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

}  // namespace desktop
