#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/aircraft_catalogue.h"

namespace ui {
class TextList;
}

namespace sortiva {

class Form_Mother;
class fmAddAircraft;

// The catalogue entry editor's work: its lists and their defaults, its two openings, the key filter of its
// Year and its Apply, which changes the selector's sorted list, writes the catalogue file and shows the
// selection again.

enum class EntryEditorMode { Add, Edit };
inline constexpr const char* AddEntryCaption = "Add Aircraft Listing";
inline constexpr const char* EditEntryCaption = "Edit Aircraft Listing";

// The twelve lists with their choices and defaults, in the words of the selector's catalogue: the
// aircraft of the plane list All, the flag words, the Years the catalogue holds, the armies and the
// selector's nations.
void SetEntryEditorDefaults(fmAddAircraft& editor);

// Opens the editor modally over the selector: for a new entry, or for the aircraft of the grid's current
// row (refused with a warning while that row holds no aircraft).
void OpenCatalogueEntryEditor(Form_Mother& selector, EntryEditorMode mode);

// The distinct Year texts of the catalogue list (its lines' third items, compared exactly), in
// alphabetical order.
std::vector<std::string> CatalogueYearChoices(const ui::TextList& lines);

// Whether a Year text is what the Year list takes, however it came in: at most four digits and nothing else
// (no digit at all stands for 0).
bool IsCatalogueYear(const std::string& text);

// Whether the Year list takes a typed key: a digit while it holds fewer than four characters, and
// backspace always.
bool YearKeyAccepted(const std::string& text, int keyAscii);

// The editor's Apply: a new entry (refused without an aircraft, or for an aircraft already in the
// catalogue, letter case ignored) takes its alphabetical place in the list; an edited entry takes the
// place of the one it replaces, or the top when there is none. An entry with a field that would break the
// file (a comma or line break in any field, a Year that is not four digits at most) is refused with a
// message that names the field, an entry that would not read back from the file (a character its encoding
// lacks) with a message that names the entry, and any entry while the catalogue file could not be read
// (the file is left unchanged). A catalogue file changed since the selector read it is not written: it is
// read again and shown, with a message, and the editor keeps its values for the next Apply. The Year is
// written as a plain whole number. Then the catalogue file is written in the encoding it was read in, with
// the lines that make no entry before and after the entries as they stood, and read again (the lines it
// wrote back are not named again) with the selector's filters applied. An edit changes the entry of the row
// chosen (then the entry its last Apply wrote), not another entry of the same aircraft.
void ApplyCatalogueEntry(fmAddAircraft& editor);

// Writes the list's lines as the catalogue file that the note tells of, in its encoding (the mark first where
// it has one), with the lines that make no entry before and after them as the file held them
// (CatalogueFileLines), through the safe replace, only when every line of the list reads back as the entry
// it holds and the file as exactly these lines (core::writeLinesReadingBack): a line read from the file keeps
// its bytes, and the file its encoding. Right before the new file takes the old one's place, the file is
// compared with the note once more: a file changed since it was read (saved by hand while the new content was
// made) is not written over. A refusal or failure is told in a message that names the file (and the line
// refused, or that the file changed), which keeps its content. True when the file was written.
bool WriteAircraftListingFile(const ui::TextList& lines, const CatalogueFileNote& file);

// The tests' way into the write: what runs right before its last look at the catalogue file, once the new
// content lies whole beside the file and only the replace is left (a hand edit saved there). Nothing runs
// there in the program.
struct CatalogueWriteSeam {
    std::function<void()> beforeLastLook;
};

}  // namespace sortiva
