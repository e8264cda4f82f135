// Saving the generated quick mission under a title of the user's.
#include "generator/mission/mission_save.h"

#include "core/cp1252.h"
#include "core/text_file.h"
#include "editor/save_as.h"
#include "shell/language.h"
#include "shell/message_texts.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

ui::MessageBoxRequest MissionExistsMessage() {
    if (IsFrench())
        return {UIString(951), UIString(912) + ".\r\r" + UIString(913) + ".", ui::MessageIcon::Warning};
    return {"Mission File File Exists",
            "A mission with that name already exists in the Sortiva folder.\r\rPlease use a different name and "
            "save again.",
            ui::MessageIcon::Warning};
}

ui::MessageBoxRequest BlankMissionNameMessage() {
    if (IsFrench()) return {UIString(950), UIString(853), ui::MessageIcon::Warning};
    return {"Mission Name Error", "Please enter a valid mission name.", ui::MessageIcon::Warning};
}

ui::MessageBoxRequest DescriptionNotWindows1252Message(const std::string& line) {
    return CharacterNotKeptMessage(UIString(1773), UIString(1774), line, UIString(1775),
                                   UIString(1776) + " " + Quoted(UIString(625)) + UIString(1777));
}

// The main section's player line, which names the player's group.
bool IsPlayerLine(const std::string& line) {
    return line.starts_with("  player ");
}

}  // namespace

std::string SavedMissionTitle(const std::string& typedTitle) {
    std::string title = TrimBlanks(typedTitle);
    if (title.ends_with('.')) title.pop_back();
    return title;
}

std::string SavedMissionPath(const std::string& folder, const std::string& typedTitle) {
    return folder + SavedMissionTitle(typedTitle) + ".mis";
}

std::vector<std::string> SavedMissionLines(SaveKind kind, const std::vector<std::string>& storeLines,
                                           const std::vector<std::string>& templateLines) {
    std::vector<std::string> lines;
    lines.reserve(storeLines.size() + templateLines.size());
    for (const std::string& line : storeLines)
        if (kind == SaveKind::SinglePlayer || !IsPlayerLine(line)) lines.push_back(line);
    lines.insert(lines.end(), templateLines.begin(), templateLines.end());
    return lines;
}

std::optional<ui::MessageBoxRequest> RefusedSave(const std::string& folder, const std::string& typedTitle) {
    // A title that would name a file elsewhere is refused before any file is looked for.
    const std::string trimmed = TrimBlanks(typedTitle);
    if (!trimmed.empty() && IsRefusedFileTitle(trimmed)) return UnsafeTitleMessage();
    if (!core::fitsCp1252(trimmed)) return TitleNotWindows1252Message(trimmed);
    // Without a simulator folder there is no mission folder: nothing goes into the working folder.
    if (folder.empty()) return NotWrittenMessage(SavedMissionPath(folder, typedTitle));
    if (FileExists(SavedMissionPath(folder, typedTitle))) return MissionExistsMessage();
    // "." alone would name the hidden file ".mis": it is as blank as no title at all.
    if (SavedMissionTitle(typedTitle).empty()) return BlankMissionNameMessage();
    return std::nullopt;
}

std::optional<ui::MessageBoxRequest> RefusedDescription(std::span<const std::string> propertiesLines) {
    for (const std::string& line : propertiesLines)
        if (!core::fitsCp1252(line)) return DescriptionNotWindows1252Message(line);
    return std::nullopt;
}

std::optional<ui::MessageBoxRequest> WriteSavedFile(const std::string& path, const std::vector<std::string>& lines) {
    if (core::writeLines(path, lines)) return std::nullopt;
    return NotWrittenMessage(path);
}

}  // namespace sortiva
