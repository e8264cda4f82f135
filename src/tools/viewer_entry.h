#pragma once

#include <string>
#include <string_view>

namespace sortiva {

// The texts of the viewer locator's entry and the checks of its Apply.

// A folder of the folder list as the entry shows it: ending in exactly one separator (a drive's root,
// which ends in one, as it is).
std::string ViewerFolderText(std::string_view folder);
// A file of the file list: its folder, a separator unless the folder ends in one, and the file's name.
std::string ViewerFileText(std::string_view folder, std::string_view fileName);

enum class ViewerEntryCheck {
    Fine,
    NotAProgram,      // its last three characters are not "exe" in any letter case
    NotWindows1252,   // it has a character that the settings file's single-byte Windows text cannot hold
    NotNamedKestrix,  // it holds no "Kestrix" (letter case counts): the user is asked
};
// The entry, trimmed of blanks, checked as Apply checks it.
ViewerEntryCheck CheckViewerEntry(std::string_view entry);

}  // namespace sortiva
