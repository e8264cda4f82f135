/*
 * Builds, checks, reads and stores the four folder lines of FBPath.txt. FBPathLines turns the
 * dialog's entries into lines and CheckFolderEntry judges one line. ReadFBPathFile accepts the
 * file only when its first four lines all pass, and SetSimulatorFolders copies them into the
 * shared MainSV state.
 */
#include "shell/fb_path_file.h"

#include <algorithm>

#include "core/cp1252.h"
#include "core/paths.h"
#include "core/text_file.h"
#include "shell/main_sv.h"
#include "shell/text_routines.h"

namespace sortiva {

std::string FBPathFilePath() {
    return ProgramPath("FBPath.txt");
}

std::string FolderText(std::string_view entry, char separator) {
    std::string folder = TrimBlanks(entry);
    if (!EndsWithSeparator(folder)) folder += separator;
    return folder;
}

std::vector<std::string> FBPathLines(InstallKind kind, std::string_view directory, std::string_view singleMis,
                                     std::string_view coopMis, std::string_view skins, char separator) {
    const std::string sep(1, separator);
    const std::string simulator = FolderText(directory, separator);
    // With a backslash as separator, " C:\IL2 " gives "C:\IL2\" and the single-mission line
    // "C:\IL2\Missions\Single\NN\Sortiva\"; the other three entries are ignored.
    if (kind == InstallKind::English)
        return {simulator, simulator + "Missions" + sep + "Single" + sep + "NN" + sep + "Sortiva" + sep,
                simulator + "Missions" + sep + "Net" + sep + "coop" + sep + "Sortiva" + sep,
                simulator + "PaintSchemes" + sep + "Skins" + sep};
    return {simulator, FolderText(singleMis, separator) + "NN" + sep + "Sortiva" + sep,
            FolderText(coopMis, separator) + "Sortiva" + sep, FolderText(skins, separator)};
}

FolderEntryFault CheckFolderEntry(std::string_view folder) {
    // The cast makes bytes above 0x7F non-negative, so Windows-1252 letters are not taken for
    // control characters.
    if (std::any_of(folder.begin(), folder.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7F; }))
        return FolderEntryFault::ControlCharacter;
    if (!core::fitsCp1252(folder)) return FolderEntryFault::NotWindows1252;
    // Checked last, so resolvePath only sees text that passed both character checks.
    if (!core::resolvePath(folder).is_absolute()) return FolderEntryFault::NotAbsolute;
    return FolderEntryFault::None;
}

std::optional<std::array<std::string, 4>> ReadFBPathFile() {
    const auto lines = core::readLines(FBPathFilePath());
    if (!lines || lines->size() < 4) return std::nullopt;
    // Lines after the fourth are ignored.
    std::array<std::string, 4> folders{(*lines)[0], (*lines)[1], (*lines)[2], (*lines)[3]};
    for (const std::string& folder : folders)
        if (CheckFolderEntry(folder) != FolderEntryFault::None) return std::nullopt;
    return folders;
}

void SetSimulatorFolders(const std::array<std::string, 4>& lines) {
    MainSV& sv = mainSV();
    sv.FBPath = lines[0];
    sv.SingleMisDir = lines[1];
    sv.CoopMisDir = lines[2];
    sv.SkinsDir = lines[3];
}

}  // namespace sortiva
