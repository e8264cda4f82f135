#pragma once

#include <QFont>
#include <QString>
#include <atomic>
#include <string>
#include <thread>

#include "ui/types.h"

namespace desktop {

// Prepares the system's font list beside the program's start: the first look-up of a family loads the
// system's font configuration and lists its fonts, the largest part of the first measure of a caption.
// The system loads its configuration on first use in whichever thread asks, and two threads that ask at
// once each load all of it; so the program's own first use of fonts (toQFont, measureText) waits for
// this preparation's font list instead. Then, where the system has a design family under no file of its
// own (Arial), the preparation works out what its bold weight resolves to, which the first window's
// captions and lists are drawn in, so that the program's thread loads no font for that question. Made once
// the Qt application exists; done with before it goes.
class FontPreparation {
public:
    FontPreparation();
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

    // Waits until the running program's preparation has the font list, if there is one and it is not over.
    static void awaitFontList();
    // Waits for the preparation of the running program to end, if there is one and it is not over.
    static void awaitRunning();

private:
    std::atomic<bool> listed_{false};
    std::jthread worker_;
};

// The font of a design font. The windows are designed in Tahoma and Arial, and their captions only fit
// their controls in fonts of those widths. Each family is asked for by name; Tahoma, which Debian's
// systems lack, is taken from the Tahoma-metric font that the package fonts-wine installs (in a folder
// the system's font list does not cover), registered with the font database the first time it is asked
// for. Where the font that answers to a name is wider than the design font on a sample caption (a stand-
// in of other metrics), it is condensed to the design font's width. Each family and weight is resolved
// once per run.
QFont toQFont(const ui::Font& font);

// What toQFont resolved a design family and weight to: the family used and its stretch (100: as drawn).
struct ResolvedFamily {
    QString family;
    int stretch = 100;
};
ResolvedFamily resolvedFamily(const std::string& designFamily, bool bold);

// The width check: `family` as it stands for a design family, condensed to the design family's width of
// the sample caption when it is wider. A family that is no design family is taken as it is.
ResolvedFamily fitToDesignWidth(const QString& family, bool bold, const std::string& designFamily);

// Size of a text in twips, as it is drawn in that font; lines break at CR LF, CR or LF. An empty text
// is one line high.
ui::TextExtent measureText(const std::string& text, const ui::Font& font);

}  // namespace desktop
