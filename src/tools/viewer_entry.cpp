/*
 * Builds the texts the viewer locator's entry shows and checks an entry in the order Apply needs.
 */
#include "tools/viewer_entry.h"

#include "core/cp1252.h"

#include "shell/program_paths.h"
#include "shell/text_routines.h"

namespace sortiva {

std::string ViewerFolderText(std::string_view folder) {
    std::string text(folder);
    if (!EndsWithSeparator(text)) text += kFolderSeparator;
    return text;
}

std::string ViewerFileText(std::string_view folder, std::string_view fileName) {
    return ViewerFolderText(folder) + std::string(fileName);
}

ViewerEntryCheck CheckViewerEntry(std::string_view entry) {
    // The first failing check is returned: "notes.txt" gives NotAProgram before any other check,
    // while "viewer.EXE" passes this one.
    if (entry.size() < 3 || LowerCase(entry.substr(entry.size() - 3)) != "exe") return ViewerEntryCheck::NotAProgram;
    if (!core::fitsCp1252(entry)) return ViewerEntryCheck::NotWindows1252;
    if (entry.find("Kestrix") == std::string_view::npos) return ViewerEntryCheck::NotNamedKestrix;
    return ViewerEntryCheck::Fine;
}

}  // namespace sortiva
