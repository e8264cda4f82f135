#pragma once

namespace sortiva {

// Loading a mission into the mission editor of the main window.

// Reads the mission file at OpenMisPath into the editor's mission lines.
void LoadMisFile();
// Reads every line of the text file at OpenPropsPath into the editor's text lines, emptied first.
void LoadPropsFile();
// Sorts the open mission's flight groups into the flyable and non-flyable lists.
void SortFlyableFlights();

}  // namespace sortiva
