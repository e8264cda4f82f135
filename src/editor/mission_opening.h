#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/edit_values.h"
#include "editor/editor_store.h"
#include "editor/mission_reading.h"
#include "ui/platform.h"

namespace sortiva {

// Opening a mission in the editor: the mission file read whole, its properties file, its flight lists,
// and what the main window then shows.

// The files of a mission to open.
struct MissionFiles {
    std::string misPath;
    std::string propsPath;
    // The mission file's name as the open dialog gave it, trimmed (kept as it was for a quick mission).
    std::string title;
};

// The files of a mission chosen in the open dialog: its properties file beside it (the path less its last
// four characters, followed by ".properties") and its name without the folder.
MissionFiles ChosenMissionFiles(const std::string& chosenPath);

// The quick mission's files in the single-mission folder; the open mission's title stays.
MissionFiles QuickMissionFiles(const std::string& singleMisDir, const std::string& openTitle);

struct MissionOpening {
    // The mission as opened; nothing when its reading failed, and the open mission then stays open as
    // it was, with the window as it was.
    std::optional<EditorStore> store;
    // What the edit controls show: those values the mission sets, the others as they were. No entry of
    // the player's flight is chosen when the player flies the composite aircraft.
    EditControlValues shown;
    // The map label's caption ("Map: " and the map's name); nothing leaves it as it is.
    std::optional<std::string> mapCaption;
    // The mission-name label's caption.
    std::string nameCaption;
    // The messages to show, in order.
    std::vector<ui::MessageBoxRequest> messages;
};

// Reads the mission and its properties file. `open` is the mission open until now, `shown` what the
// edit controls show now and `choices` what their lists offer.
MissionOpening OpenMission(const MissionFiles& files, const EditorStore& open, const EditControlValues& shown,
                           const ReadingChoices& choices);

// The lines of a properties file; none when it is missing or cannot be read. `encoding` takes how the file
// holds them.
std::vector<std::string> ReadPropsFile(const std::string& propsPath, core::TextEncoding& encoding);

// The mission-name caption: "Co-op Mission - " for a co-op mission in a folder named coop, otherwise
// "Mission - ", then the mission's name (its properties file's first line less its first five characters;
// the file name less its extension when that line is blank or missing), then "!".
std::string MissionNameCaption(const EditorStore& store);

// Whether Apply Edit can be chosen for the open mission: its path is longer than five characters.
bool ApplyEditEnabled(const EditorStore& store);

// Whether Edit Settings... can be chosen: a mission is open and its player does not fly the composite
// aircraft.
bool EditSettingsEnabled(const EditorStore& store);

}  // namespace sortiva
