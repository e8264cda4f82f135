#pragma once

#include <string>

namespace sortiva {

class fmQuickMis;

// Reads a quick-mission parameter file named on the command line, as the open commands read one.
void OpenSortivaFromFile(const std::string& path);

// The open commands: the open dialog of saved files, or of the sample files while SampleFileOpening is
// set, then the file chosen. Cancel changes nothing.
void OpenSortivaFile(fmQuickMis& window);

// Save Sortiva File As...: the save dialog, the overwrite question, the route check, then the file,
// written whole or not at all.
void SaveSortivaFile(fmQuickMis& window);

// The path with ".svt" appended unless it ends in ".svt" in any letter case.
std::string WithSvtExtension(const std::string& path);

}  // namespace sortiva
