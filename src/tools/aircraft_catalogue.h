#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_file.h"

namespace sortiva {

// The aircraft catalogue of the aircraft selector: one record per aircraft, twelve items separated by
// commas (Aircraft ID, Flyable, Year, Army, Nation, Fighter, Bomber, Naval, Recon, Transport, Seaplane,
// Jet), in a file of the program folder for each interface language, each in the words of its language.

inline constexpr int CatalogueItemsPerRecord = 12;

struct CatalogueRecord {
    std::string AircraftID;
    std::int16_t Year = 0;
    std::string Flyable;
    std::string Army;
    std::string Nation;
    std::string Fighter;
    std::string Bomber;
    std::string Naval;
    std::string Recon;
    std::string Transport;
    std::string Seaplane;
    std::string Jet;
};

// The twelve items of a record in file order, the Year as a plain whole number.
std::array<std::string, CatalogueItemsPerRecord> CatalogueFields(const CatalogueRecord& record);
// The items joined by commas: a line of the file and a text of the selector's sorted list.
std::string CatalogueLine(const CatalogueRecord& record);

// The eight yes/no properties, in the order of the selector's property boxes: Flyable, Fighter, Bomber,
// Naval, Recon, Transport, Seaplane, Jet.
inline constexpr int CatalogueProperties = 8;
const std::string& CatalogueProperty(const CatalogueRecord& record, int property);

struct CatalogueReading {
    std::vector<CatalogueRecord> records;
    // The numbers (from 1) of the lines whose items made no whole record; they are left out.
    std::vector<int> passedOverLines;
    // The text of those lines from their first item passed over (the items after the last record's
    // twelfth, where that ends within a line), as they stood, but for blanks alone: written after the
    // records' lines, they make the same items, fewer than a record, passed over again.
    std::vector<std::string> passedOverText;
};

// Reads the lines of a catalogue file. An item ends at a comma or a line end, so a record is the next
// twelve items wherever the lines break; blank lines hold no item and blanks around an item are dropped.
// Items left at the end that make no whole record are passed over. A Year that is not a whole number
// of 16 bits (an empty one among them) reads as 0.
CatalogueReading ReadCatalogueLines(const std::vector<std::string>& lines);

// Whether a text can stand as an item of a line: it holds no comma and no line break, which would end
// the item there.
bool FitsCatalogueItem(std::string_view text);

// Whether the line, written in the encoding of the catalogue file, reads back as the entry it holds: twelve
// items, none with blanks at its ends (which the reader drops), the Year a plain whole number of 16 bits,
// no line break, and every character one that the encoding holds (any in UTF-8, those of single-byte
// Windows text otherwise).
bool CatalogueLineReadsBack(const std::string& line, core::TextEncoding encoding);

// How a catalogue file without the UTF-8 mark is read: a text editor may have saved it as UTF-8 without
// the mark, which its text tells. A write reads its bytes back the same way.
inline constexpr core::UnmarkedText CatalogueUnmarkedText = core::UnmarkedText::Utf8WhereValid;

// The catalogue file of a language and its path in the program folder.
const char* CatalogueFileName(bool french);
std::string CatalogueFilePath(bool french);

// The words of a language's catalogue: the flag words the editor offers ("Yes" and "No", or "Oui" and
// "Non"), the two armies and the eight nations, as the string table gives them in that language.
struct CatalogueWords {
    std::string yes;
    std::string no;
    std::string allied;
    std::string axis;
    std::array<std::string, 8> nations;
};
CatalogueWords CatalogueWordsOf(bool french);

// Module-level stores of the catalogue in memory: every record in file order (record n at index n - 1)
// and the selector's current selection, as record numbers from 1 in the order it was built.
struct PlaneParameters {
    std::vector<CatalogueRecord> AircraftCatalogue;
    std::vector<int> SelectedCatalogueRows;
};
PlaneParameters& planeParameters();

}  // namespace sortiva
