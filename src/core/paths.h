#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sortiva::core {

// Paths travel through the program as UTF-8 texts in the old Windows form: a folder text that ends in a
// separator, followed by a backslash-separated relative path ("...\\Missions\\Single\\", the program
// folder followed by "\\FBPath.txt"). Both "\\" and "/" separate components; repeated separators count
// as one.
//
// resolvePath turns such a text into a native path. Where a component does not exist with exactly the
// letter case written, the directory entry that matches it without regard to ASCII letter case is used
// (the simulator's files are addressed as a Windows program writes them, whatever their case on disk);
// when several entries match, the one that sorts first by bytes is used. A component that does not exist
// in any case is kept as written, and so is everything after it, so that the path can be created.
// "." and ".." are kept as written. A trailing separator is dropped. The empty text gives the empty path.
// `found`, when given, receives what the resolved path names, a final link not followed (not_found when
// nothing is there), as the look-up found it.
std::filesystem::path resolvePath(std::string_view text, std::filesystem::file_status* found = nullptr);

// Whether two names are the same without regard to ASCII letter case, as resolvePath compares them.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

// The UTF-8 text of a native path, with native separators.
std::string pathText(const std::filesystem::path& path);

// The queries below take path texts as above and resolve them through resolvePath.

// True when a file (not a folder) exists at the path; false for the empty path.
bool fileExists(std::string_view path);

// True when a folder exists at the path; false for the empty path.
bool folderExists(std::string_view path);

// Creates the one folder that the path names; its parent must exist. False when the folder could not be
// created: its parent is missing, something of that name exists already (a folder included), or the
// system refused.
[[nodiscard]] bool createFolder(std::string_view path);

// Copies a file to a path, replacing a file that is there (the replacement is safe: see replaceFile).
// False when the source is not a readable file or the target cannot be written; the target is then as
// it was.
[[nodiscard]] bool copyFile(std::string_view from, std::string_view to);

// The size in bytes of the file at the path; nothing when no file is there.
std::optional<std::uintmax_t> fileSize(std::string_view path);

}  // namespace sortiva::core
