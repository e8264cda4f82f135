#include "shell/settings_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/numbers.h"
#include "core/paths.h"
#include "core/text_file.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/list_entry_texts.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "tools/Form_Mother.h"
#include "ui/list_controls.h"

namespace sortiva {
namespace {

// A decimal number with blanks around it allowed ("12", " -3 ", "1.5"); nothing for any other text.
std::optional<double> decimalNumber(std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    if (trimmed.empty()) return std::nullopt;
    std::size_t i = 0;
    if (trimmed[i] == '+' || trimmed[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    return core::valueOf(trimmed);
}

// The 16-bit whole number a text stands for, rounded half to even; nothing when it is no number or
// does not fit.
std::optional<std::int16_t> wholeNumber(std::string_view text) {
    const auto number = decimalNumber(text);
    if (!number) return std::nullopt;
    return core::wholeNumberOf<std::int16_t>(*number);
}

// The lines of the settings file whose key (field 1, lower-cased, nothing trimmed) is `key`.
std::vector<std::string> valuesOfKey(std::string_view key) {
    std::vector<std::string> values;
    const std::string path = SettingsFilePath();
    if (!FileExists(path)) return values;
    const auto lines = core::readLines(path);
    if (!lines) return values;
    for (const std::string& line : *lines)
        if (LowerCase(GetField(line, "|", 1)) == key) values.push_back(GetField(line, "|", 2));
    return values;
}

// Selects an entry of a list; false when a handler it runs fails.
bool select(ui::ComboBox& combo, int index) {
    try {
        combo.setListIndex(index);
        return true;
    } catch (const ui::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// Chooses the entry of a choose-only list that stands for a stored text, whichever language either is
// in; false when no entry does (the empty text and a text of no entry included) or its handler fails.
bool chooseStored(ui::ComboBox& combo, std::string_view stored, std::span<const int> entries) {
    const std::string wanted = EnglishEntryText(stored, entries);
    for (int index = 0; index < combo.listCount(); ++index)
        if (EnglishEntryText(combo.list(index), entries) == wanted) return select(combo, index);
    return false;
}

// The value of the aircraft selector's close-viewer box. Reading it creates the selector when it does not
// exist yet; its load can set the box, which writes the settings file on its own.
int closeKestrixValue() {
    return app().form<Form_Mother>().chkCloseKestrix.value();
}

}  // namespace

std::string SettingsFilePath() {
    return ProgramPath("Sortiva.ini");
}

std::int16_t ReadLanguageSetting() {
    std::int16_t language = 0;
    for (const std::string& value : valuesOfKey("language"))
        if (const auto number = wholeNumber(value)) language = *number;
    return language;
}

bool ReadAllowModContent() {
    std::optional<bool> allowed;
    for (const std::string& value : valuesOfKey("allowmodcontent"))
        if (const auto truth = TruthValue(value)) allowed = truth;
    if (!allowed) return false;
    mainSV().AllowModContent = *allowed ? -1 : 0;
    return *allowed;
}

std::optional<bool> TruthValue(std::string_view text) {
    const std::string word = LowerCase(TrimBlanks(text));
    if (word == "true") return true;
    if (word == "false") return false;
    if (const auto number = decimalNumber(word)) return *number != 0;
    return std::nullopt;
}

std::vector<std::string> SettingsLines(const SettingsValues& values) {
    return {
        "IL2ListRange|" + EnglishEntryText(values.planeList, kPlaneListEntries),
        "IconSize|" + EnglishEntryText(values.iconSize, kIconSizeEntries),
        "Language|" + std::to_string(values.language),
        "KestrixLocation|" + values.kestrixLocation,
        "CloseKestrix|" + std::to_string(values.closeKestrix),
        "AllowModContent|" + std::to_string(std::abs(values.allowModContent)),
    };
}

bool WriteSettingsFile(const SettingsValues& values) {
    return core::writeLines(SettingsFilePath(), SettingsLines(values));
}

void ReadSettingsAtLoad(ui::ComboBox& planeLists, ui::ComboBox& iconSize) {
    MainSV& sv = mainSV();
    // The default plane list is "All", also on a Pacific Fighters installation, whose list holds only
    // "Pacific Fighters" and so chooses that.
    const std::string defaultPlaneList = app().strings().text(482);
    const std::string defaultIconSize = app().strings().text(527);
    auto chooseDefaultPlaneList = [&] {
        if (!chooseStored(planeLists, defaultPlaneList, kPlaneListEntries)) select(planeLists, 0);
    };

    const std::string path = SettingsFilePath();
    const auto size = core::fileSize(path);
    std::optional<std::vector<std::string>> lines;
    if (size && *size > 0) {
        lines = core::readLines(path);
        // A file that is there but cannot be read is left alone: the defaults serve this run.
        if (!lines) {
            chooseDefaultPlaneList();
            chooseStored(iconSize, defaultIconSize, kIconSizeEntries);
            return;
        }
    }

    if (!lines) {
        const int closeKestrix = closeKestrixValue();
        WriteSettingsFile(SettingsValues{defaultPlaneList, defaultIconSize, modVar().LanguageIndex,
                                         sv.KestrixLocation, closeKestrix, sv.AllowModContent});
        chooseDefaultPlaneList();
        chooseStored(iconSize, defaultIconSize, kIconSizeEntries);
        return;
    }

    auto line = [&](std::size_t number) -> const std::string* {
        return number <= lines->size() ? &(*lines)[number - 1] : nullptr;
    };
    bool repaired = lines->size() < 6;

    // On a Pacific Fighters installation the list chooses "Pacific Fighters" whatever the file says, and
    // the file keeps what it says.
    std::string storedPlaneList = line(1) ? GetField(*line(1), "|", 2) : std::string();
    const bool pacific = EndsWithFolder(sv.FBPath, "Pacific Fighters");
    if (!line(1) || !chooseStored(planeLists, pacific ? "Pacific Fighters" : storedPlaneList, kPlaneListEntries)) {
        repaired = true;
        storedPlaneList = defaultPlaneList;
        chooseDefaultPlaneList();
    }
    std::string storedIconSize = line(2) ? GetField(*line(2), "|", 2) : std::string();
    if (!line(2) || !chooseStored(iconSize, storedIconSize, kIconSizeEntries)) {
        repaired = true;
        storedIconSize = defaultIconSize;
        chooseStored(iconSize, defaultIconSize, kIconSizeEntries);
    }
    if (line(4)) sv.KestrixLocation = GetField(*line(4), "|", 2);
    if (line(5)) sv.CloseKestrixLine = *line(5);
    if (line(6)) {
        if (const auto allowed = TruthValue(GetField(*line(6), "|", 2)))
            sv.AllowModContent = *allowed ? -1 : 0;
        else
            repaired = true;
    }

    if (repaired) {
        const int closeKestrix = closeKestrixValue();
        WriteSettingsFile(SettingsValues{storedPlaneList, storedIconSize, modVar().LanguageIndex,
                                         sv.KestrixLocation, closeKestrix, sv.AllowModContent});
    }
}

void WriteCurrentSettings() {
    // Reading the close-viewer box can create the aircraft selector, whose load may ask for this write
    // itself.
    const int closeKestrix = app().form<Form_Mother>().chkCloseKestrix.value();
    const fmQuickMis& quickMission = app().form<fmQuickMis>();
    const MainSV& sv = mainSV();
    const SettingsValues values{quickMission.cboPlaneLists.text(),
                                quickMission.cboIconSize.text(),
                                modVar().LanguageIndex,
                                sv.KestrixLocation,
                                closeKestrix,
                                std::abs(sv.AllowModContent)};
    if (!WriteSettingsFile(values))
        Warn("Sortiva", "Sortiva could not save its settings in the file\r" + SettingsFilePath());
}

}  // namespace sortiva
