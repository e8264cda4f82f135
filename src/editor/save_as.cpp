#include "editor/save_as.h"

#include <algorithm>
#include <string_view>

#include "core/cp1252.h"
#include "core/text_file.h"
#include "editor/mission_file.h"
#include "shell/language.h"
#include "shell/message_texts.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Whether a file name is a device of Windows: its part before the first ".", blanks at its end left out.
bool IsDeviceName(std::string_view fileName) {
    std::string base = LowerCase(fileName.substr(0, fileName.find('.')));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    if (base == "con" || base == "prn" || base == "aux" || base == "nul") return true;
    return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) && base[3] >= '1' && base[3] <= '9';
}

// A properties file without the mark is read as Windows-1252 (ReadPropsFile).
constexpr core::UnmarkedText PropsUnmarkedText = core::UnmarkedText::Windows1252;

// Names the properties line that would read otherwise, and says that the save stopped before writing.
ui::MessageBoxRequest PropsNotReadBackMessage(const std::string& propsPath, const std::string& line) {
    ui::MessageBoxRequest message = LineNotReadBackMessage(propsPath, line);
    message.text += "\r" + UIString(1762) + ".";
    return message;
}

}  // namespace

std::string SaveTitlePrefill(const std::string& openTitle) {
    if (IsBlank(openTitle)) return {};
    return openTitle.size() < 4 ? openTitle : openTitle.substr(0, openTitle.size() - 4);
}

std::optional<ui::MessageBoxRequest> CheckSaveTitle(const std::string& title) {
    const std::string trimmed = TrimBlanks(title);
    if (trimmed.empty()) return BlankTitleMessage();
    if (IsRefusedTitle(trimmed)) return UnsafeTitleMessage();
    if (!core::fitsCp1252(trimmed)) return TitleNotWindows1252Message(trimmed);
    return std::nullopt;
}

bool IsRefusedTitle(const std::string& trimmedTitle) {
    return IsRefusedFileTitle(trimmedTitle) || trimmedTitle.find("..") != std::string::npos;
}

bool IsRefusedFileTitle(const std::string& trimmedTitle) {
    return trimmedTitle.find_first_of("\\/:<>\"|?*") != std::string::npos || trimmedTitle == ".." ||
           HasControlCharacter(trimmedTitle) || IsDeviceName(trimmedTitle);
}

std::string SaveFileName(const std::string& title) {
    const std::string trimmed = TrimBlanks(title);
    const bool hasExtension = trimmed.size() >= 4 && UpperCase(trimmed.substr(trimmed.size() - 4)) == ".MIS";
    return hasExtension ? trimmed : trimmed + ".Mis";
}

std::string PropsPathOf(const std::string& misPath) {
    return misPath.substr(0, misPath.size() >= 4 ? misPath.size() - 4 : 0) + ".properties";
}

std::vector<std::string> SavedPropsLines(const std::string& title, const std::vector<std::string>& propsLines) {
    std::vector<std::string> lines{" Name " + title};
    if (propsLines.size() > 1) lines.insert(lines.end(), propsLines.begin() + 1, propsLines.end());
    return lines;
}

SaveOutcome SaveAsMission(SaveKind kind, const std::string& title, const std::string& folder, EditorStore& store,
                          const AskYesNo& ask) {
    SaveOutcome outcome;
    if (auto refusal = CheckSaveTitle(title)) {
        outcome.messages.push_back(std::move(*refusal));
        return outcome;
    }
    if (!store.flights.flyableGroups.empty()) store.flights.currentFlyable = 0;
    const std::string misPath = folder + SaveFileName(title);
    const std::string propsPath = PropsPathOf(misPath);
    // The properties file keeps the open one's encoding, in which its lines must read back as they are:
    // known before anything is written, so that a refusal leaves no mission without its properties.
    const std::vector<std::string> propsLines = SavedPropsLines(title, store.propsLines);
    if (const auto line = core::lineNotReadingBack(propsLines, store.propsEncoding, PropsUnmarkedText)) {
        outcome.messages.push_back(PropsNotReadBackMessage(propsPath, propsLines[*line]));
        return outcome;
    }
    if (!FolderExists(folder) && !CreateFolder(folder)) {
        outcome.messages.push_back(FolderNotCreatedMessage(folder));
        return outcome;
    }
    if (FileExists(misPath)) {
        if (!ask(MissionExistsQuestion(kind))) return outcome;
    } else if (FileExists(propsPath)) {
        if (!ask(PropertiesExistQuestion())) return outcome;
    }

    const MissionCopy copy = kind == SaveKind::Coop ? MissionCopy::Coop : MissionCopy::Whole;
    if (const MissionWrite write = WriteMissionLines(misPath, store.misLines, copy, store.misEncoding); !write.written) {
        outcome.messages.push_back(MissionNotWrittenMessage(misPath, write.lineNotHeld));
        return outcome;
    }
    // Its lines are known to read back: written as they were checked.
    if (!core::writeLines(propsPath, propsLines, store.propsEncoding)) {
        outcome.messages.push_back(NotWrittenMessage(propsPath));
        return outcome;
    }
    outcome.saved = true;
    return outcome;
}

}  // namespace sortiva
