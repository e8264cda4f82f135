#pragma once

#include <string>

namespace sortiva {

class fmQuickMis;

// Writes the window's Mission Line Store (and, with a template, the template's lines) as
// "SortivaQuick.mis", and its text file "SortivaQuick.properties", into the single-mission folder; false
// when a file could not be written (an earlier file is then whole).
bool WriteQuickMisFileData(fmQuickMis& window);
bool WriteQuickMisProperties();

// Opens the generated mission in the main window's mission editor.
void OpenQuickMisEdit();

// Whether a line of the imported template is written after the store (as WriteQuickMisFileData does).
bool IsWrittenTemplateLine(const std::string& line);

}  // namespace sortiva
