#pragma once

#include <string>
#include <vector>

#include "ui/text_list.h"

namespace sortiva {

// The edits a mod tool made to its copy of the mod aircraft file (its hidden sorted list) since it last
// wrote the file. Both tools write the whole file; each replays its own edits on the file as it stands
// just before it writes, so the lines that the other tool wrote in between stay.
class ModFlyableEdits {
public:
    // A line added to the list.
    void add(std::string line);
    // Every line whose class code (field 1) equals `code`, letter case ignored, taken out.
    void removeCode(std::string code);
    // The first line of `code` replaced, at its place, by `line`; nothing when no line has the code.
    void replaceCode(std::string code, std::string line);

    // Applies the edits, in the order they were made, to the lines of a list. An added line that the list
    // holds already (ModLinesRegisterAlike) is not added again: a tool that could not read the file when
    // its window loaded may add what the file holds.
    void replayOn(ui::TextList& list) const;
    void clear() { edits_.clear(); }

private:
    enum class Kind { Add, Remove, Replace };
    struct Edit {
        Kind kind;
        std::string code;
        std::string line;
    };
    std::vector<Edit> edits_;
};

// A line of the mod aircraft file: the class code, army, nation and key (its skin folder) joined by "=".
std::string ModFlyableLine(const std::string& code, const std::string& army, const std::string& nation,
                           const std::string& key);

// The nations that a mod aircraft of this army may take, in their order; none for another army.
const std::vector<std::string>& NationsOfArmy(const std::string& army);

// Whether a line's class code (field 1, untrimmed) equals `code`, letter case ignored.
bool ModLineHasCode(const std::string& line, const std::string& code);

// Whether two lines make the same aircraft flyable on the same side, as the file's readers take them: the
// class codes (field 1) and the sides (field 2) equal, blanks trimmed and letter case ignored.
bool ModLinesRegisterAlike(const std::string& line, const std::string& other);

// What became of a load or a write of the mod aircraft file: NotReadBack when the file, written, would read
// back otherwise than the lines written (the file is then left as it was).
enum class ModFileOutcome { Done, ModContentOff, Unreadable, NotWritten, NotReadBack };
// What became of a write, with the line that would not read back as it is written (NotReadBack).
struct ModFileWrite {
    ModFileOutcome outcome;
    std::string lineNotReadBack = {};
};

// Loads every item of the mod aircraft file into the list, which is emptied first, then replays the
// edits on it. Nothing is loaded while mod content is not allowed; when the file exists but cannot be
// read the list stays as it was (Unreadable).
ModFileOutcome ReloadModFlyableList(ui::TextList& list, const ModFlyableEdits& edits);

// Writes the list to the mod aircraft file, after reloading it from the file with the edits replayed
// (ReloadModFlyableList), in the encoding the file has: the lines left as they were keep their bytes. A
// write that would not read back as the lines written is refused (WriteModFlyableItems). The edits are
// forgotten once written; a write refused keeps them, so that the next one writes them all. A file that
// cannot be read is never written. Nothing happens while mod content is not allowed.
ModFileWrite WriteModFlyableList(ui::TextList& list, ModFlyableEdits& edits);

// The items of the mod aircraft file as a tool loads them with its window (ReadModFlyableText); none,
// after telling the user that the file cannot be read and is left unchanged, when it cannot be read.
std::vector<std::string> LoadModFlyableItems();
// Tells the user that a write of the mod aircraft file failed, the file being unreadable, not written or
// refused (naming the line that would not read back), and that the window's changes are kept; nothing for
// the other outcomes.
void WarnOfModFileWrite(const ModFileWrite& write);

}  // namespace sortiva
