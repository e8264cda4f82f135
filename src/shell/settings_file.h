#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class ComboBox;
}

namespace sortiva {

// Sortiva.ini in the program folder: six lines "key|value", in this order: IL2ListRange, IconSize,
// Language, KestrixLocation, CloseKestrix, AllowModContent. The key readers find a key anywhere (letter
// case ignored, the last occurrence wins); the quick-mission window's load reads the lines by position.
// The plane list and the icon size are stored by their English texts ("All", "Medium") whatever the
// interface language, and a stored text in either language reads back as the same entry.

std::string SettingsFilePath();

// The value of the last "Language" line, 0 when there is none or no file. A value that is no whole
// number leaves the line out.
std::int16_t ReadLanguageSetting();

// Whether the last "AllowModContent" line says true ("True"/"False" in any case, or a number, 0 being
// false); sets AllowModContent to -1 or 0 when a line was found. False, and AllowModContent left as it
// was, when no line says anything.
bool ReadAllowModContent();

// "True" / "False" in any letter case, or a number (0 false, any other true); blanks around allowed.
std::optional<bool> TruthValue(std::string_view text);

// The six settings as the file holds them.
struct SettingsValues {
    std::string planeList;
    std::string iconSize;
    int language = 0;
    std::string kestrixLocation;
    int closeKestrix = 0;
    int allowModContent = 0;
};
std::vector<std::string> SettingsLines(const SettingsValues& values);
// Replaces the file as a whole; false when it could not be written (the old file then stays whole).
bool WriteSettingsFile(const SettingsValues& values);

// Replaces Sortiva.ini with the settings of this run: the quick-mission window's plane list and icon size,
// the language, the viewer's location, the close-viewer box and the mod-content setting. Every value is
// taken before the file is written; a failed write is reported in a message box.
void WriteCurrentSettings();

// The settings step of the quick-mission window's load: reads the file by line position into the two
// lists, KestrixLocation, CloseKestrixLine and AllowModContent. A missing or empty file is replaced by
// the default file ("All", "Medium"). A file with missing or unusable lines (a plane list or icon size
// that is no entry of its list, the empty one included; a line 6 that is no truth value) keeps every
// value that could be used; the others take their defaults, and the file is written again whole. On a
// Pacific Fighters installation the plane list chooses "Pacific Fighters" and the file keeps its text.
void ReadSettingsAtLoad(ui::ComboBox& planeLists, ui::ComboBox& iconSize);

}  // namespace sortiva
