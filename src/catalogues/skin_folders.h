#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/table_text.h"

namespace sortiva {

// The name of an aircraft's skin folder in the simulator's skins folder, keyed by the aircraft names of
// the plane lists (class codes, and display names for the aircraft that have one).

// The names are held in the rows (no pointer for the loader to fix up at start-up).
struct SkinFolder {
    core::TableText<23> code;
    core::TableText<23> folder;
    // When not empty: the name to use when the skins folder holds no folder named `folder`.
    core::TableText<15> folderWhenMissing = {};
};
std::span<const SkinFolder> SkinFolderTable();

// The skin folder of a class: from the built-in table (compared exactly, letter case distinguished),
// else from the mod aircraft file; the empty text when no folder is known.
std::string GetSkinFolderName(const std::string& classCode);

// The skin folder that the last entry of the mod aircraft file naming the class gives (codes compared
// without regard to letter case); the empty text when mod content is not allowed, no entry names the
// class, the entry gives none, or the name it gives would lead out of the skins folder.
std::string GetModSkinFolderName(const std::string& classCode);

}  // namespace sortiva
