#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_messages.h"
#include "editor/editor_store.h"
#include "ui/platform.h"

namespace sortiva {

// Save As... and Save As Co-op...: the open mission written under a new title into the single-player or
// the co-op mission folder, with its properties file. Both are offered only for a mission with a player
// line. The open mission, its file and its lines stay as they are.

// The title box's text when a title dialog opens: the open mission's file name less its last four
// characters (the whole name when it is shorter); empty when it is blank.
std::string SaveTitlePrefill(const std::string& openTitle);

// Why a title cannot be saved under: nothing when it can. A blank title, and one that would name a file
// outside the mission folder or one that Windows refuses: a path separator, "..", a colon, a control
// character, one of < > " | ? *, or a device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any
// letter case, with or without an extension).
std::optional<ui::MessageBoxRequest> CheckSaveTitle(const std::string& title);
// Whether a title without blanks around it is one of those that CheckSaveTitle refuses as unsafe.
bool IsRefusedTitle(const std::string& trimmedTitle);
// The same without refusing two dots inside a title ("Dawn.."): what a file title must not be to stay a
// file of its own folder that Windows accepts.
bool IsRefusedFileTitle(const std::string& trimmedTitle);

// The mission file's name: the title without leading and trailing blanks, followed by ".Mis" unless it
// ends with ".MIS" in any letter case.
std::string SaveFileName(const std::string& title);

// The properties file of a mission file: its path less the last four characters, then ".properties".
std::string PropsPathOf(const std::string& misPath);

// The properties file's lines: " Name " and the title exactly as typed, then the open mission's
// properties lines from the second on.
std::vector<std::string> SavedPropsLines(const std::string& title, const std::vector<std::string>& propsLines);

struct SaveOutcome {
    // Both files were written.
    bool saved = false;
    // Messages to show, in order; none after a save or an answer of No.
    std::vector<ui::MessageBoxRequest> messages;
};

// Saves the open mission under `title` into `folder` (the single-player or co-op mission folder, ending
// with a separator; created when missing): the mission file, every line of a co-op copy but the player's,
// then the properties file. Asks before replacing a mission file, and before replacing a properties file
// beside a new mission file; No writes nothing. The properties file keeps the encoding of the open one's and
// must read back as its lines: where one of them would read otherwise, nothing is written, neither file, and
// the message names that line. Every file is replaced safely. The first flyable flight becomes the current
// one.
SaveOutcome SaveAsMission(SaveKind kind, const std::string& title, const std::string& folder, EditorStore& store,
                          const AskYesNo& ask);

}  // namespace sortiva
