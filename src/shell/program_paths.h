#pragma once

#include <string>
#include <string_view>

namespace sortiva {

// The separator that ends the folder texts the program writes (FBPath.txt, the folder dialog): a
// backslash on Windows, "/" elsewhere. Path texts with either separator are read alike.
#ifdef _WIN32
inline constexpr char kFolderSeparator = '\\';
#else
inline constexpr char kFolderSeparator = '/';
#endif

// A path in the program folder: the program folder, a separator and `relative`, whose backslashes become
// the native separator ("120DPI Sup Files\\AttackAssignDPI120.jpg").
std::string ProgramPath(std::string_view relative);

// The native form of a path text, as the platform's services take it.
std::string NativePath(std::string_view pathText);

// Whether a text can stand as one name inside a folder, so that a name read from a file or typed by the
// user never leads out of the folder it is put in: no separator of either kind, no parent step "..", no
// drive colon, and no NUL or other control character (which would cut the name short or break a line).
// Every name that becomes part of a path is checked here.
bool IsPlainName(std::string_view text);

// Whether a folder text ends with a separator.
bool EndsWithSeparator(std::string_view folderText);

// Whether a folder text ends with the named folder and a separator, letter case as written
// ("E:\\Games\\Pacific Fighters\\" for "Pacific Fighters").
bool EndsWithFolder(std::string_view folderText, std::string_view folderName);

}  // namespace sortiva
