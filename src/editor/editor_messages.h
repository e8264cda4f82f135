#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/platform.h"

namespace sortiva {

// A question to the user; true for Yes.
using AskYesNo = std::function<bool(const ui::MessageBoxRequest&)>;

// The two ways of saving the open mission under a new title.
enum class SaveKind { SinglePlayer, Coop };

// The message boxes of the mission editor's reading, Apply Edit and saves, ready for the window to show:
// English texts as they stand, French ones from the string table when the interface is French.

// Reading a mission stopped at line `line` of the file (0: the file could not be opened at all).
ui::MessageBoxRequest ReadingErrorMessage(const std::string& path, int line);
// The chosen mission file holds no line.
ui::MessageBoxRequest InvalidFileMessage();
// The player's flight flies the composite aircraft.
ui::MessageBoxRequest MistelMessage();

// Apply Edit: line `line` of the main section does not begin with `key`; nothing was changed or written.
ui::MessageBoxRequest LayoutRefusedMessage(const std::string& path, int line, const std::string& key);
// The player's flight is not marked among the flyable flights; the player's edits were not applied.
ui::MessageBoxRequest PlayerEditsRefusedMessage();
// "Mission file has been updated." in the current language, the note after a successful Apply Edit.
std::string MissionUpdatedNote();

// Save As: the title is blank, or names a file outside the mission folder or one that Windows refuses.
ui::MessageBoxRequest BlankTitleMessage();
ui::MessageBoxRequest UnsafeTitleMessage();
// Save As and Save Mission: the title has a character that the single-byte Windows text of the mission's
// files cannot hold (the properties file names the mission by its title), which the message names.
ui::MessageBoxRequest TitleNotWindows1252Message(const std::string& title);
// Save As: a mission file (of a co-op save: a co-op mission file) of that name exists; Yes overwrites.
ui::MessageBoxRequest MissionExistsQuestion(SaveKind kind);
// Save As: the mission file is new but a properties file of that name exists; Yes overwrites.
ui::MessageBoxRequest PropertiesExistQuestion();
// A mission file that was not written: the line, as written, with a character that the file's encoding has
// no byte for (nothing written for it), or, without one, a write that failed.
ui::MessageBoxRequest MissionNotWrittenMessage(const std::string& path, const std::optional<std::string>& lineNotHeld);
// The target folder could not be created.
ui::MessageBoxRequest FolderNotCreatedMessage(const std::string& folder);

}  // namespace sortiva
