/*
 * Builds paths inside the program folder and checks names and folder texts before they join a
 * path. ProgramPath joins the program folder and a relative text, and NativePath leaves resolving
 * the text to core.
 */
#include "shell/program_paths.h"

#include <algorithm>

#include "core/paths.h"
#include "shell/app.h"

namespace sortiva {

std::string ProgramPath(std::string_view relative) {
    std::string path = app().programFolder();
    path += kFolderSeparator;
    // Either separator kind becomes kFolderSeparator, so "a/b" and "a\\b" give the same path.
    for (char c : relative)
        path += c == '\\' || c == '/' ? kFolderSeparator : c;
    return path;
}

std::string NativePath(std::string_view pathText) {
    return core::pathText(core::resolvePath(pathText));
}

bool IsPlainName(std::string_view text) {
    const bool control = std::any_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7F; });
    return !control && text.find_first_of("\\/:") == std::string_view::npos &&
           text.find("..") == std::string_view::npos;
}

bool EndsWithSeparator(std::string_view folderText) {
    return !folderText.empty() && (folderText.back() == '\\' || folderText.back() == '/');
}

bool EndsWithFolder(std::string_view folderText, std::string_view folderName) {
    if (!EndsWithSeparator(folderText)) return false;
    // Only the one final separator is dropped before the name is compared: for "C:\\PF\\" and
    // "PF", "C:\\PF" is checked for ending with "PF".
    folderText.remove_suffix(1);
    return folderText.ends_with(folderName);
}

}  // namespace sortiva
