#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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
    // The lines that make no entry (a note, a line of more or fewer than twelve items, a Year that is no
    // whole number of 16 bits), as they stand: those before the first entry, and the others. Written before
    // and after the entries, they read back as the same lines, which make no entry again.
    std::vector<std::string> linesBeforeEntries;
    std::vector<std::string> linesAfterEntries;
    // Their numbers in the file, from 1, in order.
    std::vector<int> passedOverLines;
};

// Reads the lines of a catalogue file. A line is an entry when it holds twelve items separated by commas,
// the third a whole number of 16 bits or nothing (which reads as 0); blanks around an item are dropped.
// Any other line makes no entry and changes none around it; a blank line holds nothing and is dropped.
CatalogueReading ReadCatalogueLines(const std::vector<std::string>& lines);

// Whether a text can stand as an item of a line: it holds no comma and no line break, which would end
// the item there.
bool FitsCatalogueItem(std::string_view text);

// Whether the line, written in the encoding of the catalogue file, reads back as the entry it holds: twelve
// items, none with blanks at its ends (which the reader drops), the Year a plain whole number of 16 bits,
// no line break, and every character one that the encoding holds (any in UTF-8, those of single-byte
// Windows text otherwise).
bool CatalogueLineReadsBack(const std::string& line, core::TextEncoding encoding);

// The lines of a catalogue file as a write lays them out: the lines that make no entry and stood before the
// first entry, the entries' lines, the other lines that make no entry. A file without the mark whose first
// line would begin with the mark's bytes (U+FEFF in UTF-8, "ï»¿" in Windows-1252), which a reading takes for
// the mark, begins with a blank line, which the reader drops.
std::vector<std::string> CatalogueFileLines(std::span<const std::string> linesBeforeEntries,
                                            std::span<const std::string> entries,
                                            std::span<const std::string> linesAfterEntries, core::TextEncoding encoding);

// How a catalogue file without the UTF-8 mark is read: a text editor may have saved it as UTF-8 without
// the mark, which its text tells. A write reads its bytes back the same way.
inline constexpr core::UnmarkedText CatalogueUnmarkedText = core::UnmarkedText::Utf8WhereValid;

// The catalogue file of a language and its path in the program folder.
const char* CatalogueFileName(bool french);
std::string CatalogueFilePath(bool french);

// What the selector keeps of the catalogue file it read, for a write to keep it: the file's language, its
// bytes (nothing when it could not be read: a catalogue whose file could not be read holds none of its
// entries, and is never written), how they hold their text, and the lines that make no entry.
struct CatalogueFileNote {
    bool french = false;
    std::optional<std::string> bytes;
    core::TextEncoding encoding;
    std::vector<std::string> linesBeforeEntries;
    std::vector<std::string> linesAfterEntries;
    bool read() const { return bytes.has_value(); }
};
// Whether the file is no longer as it was read (edited by hand while the program runs, say): other bytes,
// or readable now where it was not then, or the reverse.
bool CatalogueFileChanged(const CatalogueFileNote& note);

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
