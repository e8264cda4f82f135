#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "generator/parameter_file/base_variables.h"
#include "generator/parameter_file/saved_controls.h"

namespace sortiva {

// One line of a parameter file that changes something, checked and ready to apply.
struct ParameterLine {
    enum class Kind { Control, PointRecord, Colour, AttackVariable, BaseVariable };
    SavedSection section = SavedSection::QuickMis;
    Kind kind = Kind::Control;
    const SavedControl* control = nullptr;    // Control
    const BaseVariable* variable = nullptr;   // BaseVariable
    std::string name;                         // the control's name as the line writes it; the record list
                                              // or attack variable in lower case
    std::string value;                        // field 3
    long number = 0;                          // field 3 (or the record's index) as a whole number, where
                                              // the line holds one
    int lineNumber = 0;                       // its line in the file, counted from 1
};

// A whole parameter file, read and checked before anything is applied.
struct ParameterFile {
    int version = 0;                  // the digits of the version line's first two numbers (60 for 6.0.1)
    bool hasVersionLine = false;
    std::optional<std::string> map;   // the last map line's name
    int mapLineNumber = 0;
    std::vector<ParameterLine> lines; // in file order
    std::map<SavedSection, int> headerLines;  // the line of each section's (last) header
};

// Reads and checks the lines of a parameter file: nothing when a line is damaged (a version line without
// a version, a value that is not a number or not one the control or variable takes, a record index or
// width out of bounds, a fleet section that breaks its rules), and then the damaged line's number
// (counted from 1) in `damagedLine` when it is given.
std::optional<ParameterFile> ParseParameterFile(const std::vector<std::string>& lines,
                                                int* damagedLine = nullptr);

// Whether a file of this version stores its aircraft by list index (files of versions before 5.2).
bool IsEarlierFileVersion(const ParameterFile& file);

// Opens the parameter file at `path` into the quick-mission window and its option windows, as the open
// commands and the command line do: a file that cannot be read or does not apply whole is refused with
// the read-error message, which names the line that could not be read or applied, and leaves every
// window as it was. The fleet editor's settings go to the side of the fleet it edits once its section is
// applied, and the fleets' class lists follow the fleets. The caption names the file afterwards.
// `QuickMisFileLoading` is set while the file is applied and always cleared. Whether the file was read.
bool OpenParameterFile(const std::string& path);

}  // namespace sortiva
