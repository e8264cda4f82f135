#include "shell/fb_path_file.h"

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
    if (kind == InstallKind::English)
        return {simulator, simulator + "Missions" + sep + "Single" + sep + "NN" + sep + "Sortiva" + sep,
                simulator + "Missions" + sep + "Net" + sep + "coop" + sep + "Sortiva" + sep,
                simulator + "PaintSchemes" + sep + "Skins" + sep};
    return {simulator, FolderText(singleMis, separator) + "NN" + sep + "Sortiva" + sep,
            FolderText(coopMis, separator) + "Sortiva" + sep, FolderText(skins, separator)};
}

std::optional<std::array<std::string, 4>> ReadFBPathFile() {
    const auto lines = core::readLines(FBPathFilePath());
    if (!lines || lines->size() < 4) return std::nullopt;
    return std::array<std::string, 4>{(*lines)[0], (*lines)[1], (*lines)[2], (*lines)[3]};
}

void SetSimulatorFolders(const std::array<std::string, 4>& lines) {
    MainSV& sv = mainSV();
    sv.FBPath = lines[0];
    sv.SingleMisDir = lines[1];
    sv.CoopMisDir = lines[2];
    sv.SkinsDir = lines[3];
}

}  // namespace sortiva
