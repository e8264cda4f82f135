#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/editor_messages.h"
#include "ui/platform.h"

namespace sortiva {

// Saving the generated quick mission under the user's title: the mission file and its properties file in
// the single-player or co-op mission folder.

// The title the files are named after: the typed title without blanks around it, and without one final
// "." ("Dawn." saves as "Dawn").
std::string SavedMissionTitle(const std::string& typedTitle);

// The mission file's path: the folder (ending with a separator), the saved title and ".mis".
std::string SavedMissionPath(const std::string& folder, const std::string& typedTitle);

// The lines a saved mission holds: the store's lines, without the player's line in a co-op mission (a
// co-op mission of the simulator has none), then the template's lines as the quick-mission file has them.
std::vector<std::string> SavedMissionLines(SaveKind kind, const std::vector<std::string>& storeLines,
                                           const std::vector<std::string>& templateLines);

// Why a title cannot be saved into `folder` (ending with a separator): it would leave the folder or name
// a file that Windows refuses, a mission file of that title is there already, or it is blank. Nothing
// when it can.
std::optional<ui::MessageBoxRequest> RefusedSave(const std::string& folder, const std::string& typedTitle);

// Why the properties file's lines cannot be written: a character that its single-byte Windows text cannot
// hold, which the user typed or pasted into the description (the title is refused before, by RefusedSave).
// Nothing when they can.
std::optional<ui::MessageBoxRequest> RefusedDescription(std::span<const std::string> propertiesLines);

// Writes one of the saved files through the safe replace; the warning to show when it could not be
// written (a file that stood there is then whole).
std::optional<ui::MessageBoxRequest> WriteSavedFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace sortiva
