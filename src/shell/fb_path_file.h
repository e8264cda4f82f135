#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/program_paths.h"

namespace sortiva {

// FBPath.txt in the program folder: four folder texts, each ending with a separator: the simulator
// folder, the program's single-player and co-op mission folders in it, and the simulator's skins folder.
// A file of no bytes means that no folders were chosen yet.

std::string FBPathFilePath();

// The two kinds of installation the folder dialog offers: "English" derives the other three folders from
// the simulator folder, "Other" takes all four as entered.
enum class InstallKind { English, Other };

// An entered folder: blanks removed at both ends and a separator appended unless it ends with one.
std::string FolderText(std::string_view entry, char separator = kFolderSeparator);

// The four lines of FBPath.txt for the entries of the folder dialog. Derived folders use `separator`.
std::vector<std::string> FBPathLines(InstallKind kind, std::string_view directory, std::string_view singleMis,
                                     std::string_view coopMis, std::string_view skins,
                                     char separator = kFolderSeparator);

// Why a folder entry cannot go into the file, which holds one absolute folder per line in single-byte
// Windows text: a control character (a pasted line break) would break the line, a character outside
// Windows-1252 would be lost, and a relative folder would lead wherever the program happens to run.
// The text is checked as it stands: a blank before a folder makes it relative.
enum class FolderEntryFault { None, ControlCharacter, NotWindows1252, NotAbsolute };
FolderEntryFault CheckFolderEntry(std::string_view folder);

// The four lines of the file, each as written but for its line end; nothing when the file is missing,
// cannot be read, holds fewer than four lines, or when one of them is no absolute folder or holds a
// control character (such a file holds no folders the program can use).
std::optional<std::array<std::string, 4>> ReadFBPathFile();

// Stores four lines in FBPath, SingleMisDir, CoopMisDir and SkinsDir.
void SetSimulatorFolders(const std::array<std::string, 4>& lines);

}  // namespace sortiva
