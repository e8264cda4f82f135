#pragma once

#include <string>
#include <vector>

#include "generator/parameter_file/saved_controls.h"

namespace sortiva {

// "CAUTION: Editing this file manually may produce errors!"
extern const char* const ParameterFileCaution;

// The version line: the description of the release whose files we write, "=" and its version.
std::string ParameterFileVersionLine();

// Every line of a parameter file for the choices as they stand: the caution, version and map lines, the
// section of each window and the base variables.
std::vector<std::string> ParameterFileLines();

// The lines of one section: its header, then its lines (the quick-mission window's section has its attack
// points, colour and point records before its controls).
std::vector<std::string> SectionLines(SavedSection section);

// The line or lines of one saved control of a section's window.
void AppendControlLines(SavedSection section, const SavedControl& control, std::vector<std::string>& lines);

}  // namespace sortiva
