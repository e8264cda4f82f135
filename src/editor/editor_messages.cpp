/*
 * Builds the editor's message boxes as MessageBoxRequest values for callers to show. Each request
 * has a French form assembled from string-table entries when IsFrench, and an English text built
 * in otherwise; the character-loss messages use string entries for both. Every request carries the
 * warning icon from Warning. The two overwrite questions add Yes and No buttons through
 * YesNoQuestion. Lines within a text are separated by "\r", and paths, keys and titles are wrapped
 * by Quoted.
 */
#include "editor/editor_messages.h"

#include "shell/message_texts.h"
#include "shell/language.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// All requests in this file start here, so they all carry the warning icon.
ui::MessageBoxRequest Warning(std::string title, std::string text) {
    ui::MessageBoxRequest request;
    request.title = std::move(title);
    request.text = std::move(text);
    request.icon = ui::MessageIcon::Warning;
    return request;
}

// A question with Yes and No, No the default answer.
ui::MessageBoxRequest YesNoQuestion(std::string title, std::string text) {
    ui::MessageBoxRequest request = Warning(std::move(title), std::move(text));
    request.buttons = ui::MessageButtons::YesNo;
    request.defaultButton = 2;
    return request;
}

}  // namespace

ui::MessageBoxRequest ReadingErrorMessage(const std::string& path, int line) {
    const std::string where =
        line > 0 ? (IsFrench() ? UIString(1189) + " " + std::to_string(line) + " " + UIString(1190)
                             : "The reading stopped at line " + std::to_string(line) + " of the file") +
                       " " + Quoted(path) + "."
                 : (IsFrench() ? UIString(1186) + " " + Quoted(path) + " " + UIString(1191)
                             : "The file " + Quoted(path) + " could not be opened") +
                       ".";
    // The general error text comes first and the location sentence follows after "\r".
    if (IsFrench()) return Warning(UIString(952) + ".", UIString(914) + "\r" + where);
    return Warning("Error Reading Mission.", "An error has occurred while reading the mission file!\r" + where);
}

ui::MessageBoxRequest InvalidFileMessage() {
    // The doubled "\r" leaves a blank line before the request to try again.
    if (IsFrench()) return Warning(UIString(934), UIString(886) + ".\r\r" + UIString(887));
    return Warning("Invalid File Selection.", "Invalid file type selected.\r\rPlease try again.");
}

ui::MessageBoxRequest MistelMessage() {
    if (IsFrench()) return Warning(UIString(935), UIString(888));
    return Warning("Unsupported Mission File",
                   "The Sortiva editor does support missions with player plane set as Mistel");
}

ui::MessageBoxRequest LayoutRefusedMessage(const std::string& path, int line, const std::string& key) {
    // The French text places the path, the line number and the expected key between five
    // string-table pieces, in the same order as the English sentence.
    if (IsFrench())
        return Warning(UIString(1192), UIString(1193) + " " + Quoted(path) + " " + UIString(1194) + " " +
                                           std::to_string(line) + " " + UIString(1195) + " " + Quoted(key) +
                                           ".\r" + UIString(1196) + ".");
    return Warning("Unexpected Mission Layout", "The main section of the mission file " + Quoted(path) +
                                                    " is not laid out as expected: line " + std::to_string(line) +
                                                    " should begin with " + Quoted(key) +
                                                    ".\rNothing has been written.");
}

ui::MessageBoxRequest PlayerEditsRefusedMessage() {
    if (IsFrench()) return Warning(UIString(1197), UIString(1198) + ".\r" + UIString(1199) + ".");
    // This is the message StorePlayerFlight shows when UpdatePlayerGroup refuses.
    return Warning("Player Flight Not Found",
                   "No flyable flight of this mission is marked as the player's flight.\rThe changes to the "
                   "player's flight have not been applied.");
}

// This is not a box but the caption text that ApplyEditCommand puts into the rewrite label.
std::string MissionUpdatedNote() {
    return UIString(988) + ".";
}

ui::MessageBoxRequest BlankTitleMessage() {
    if (IsFrench()) return Warning(UIString(950), UIString(853));
    return Warning("Invalid Mission Name", "Please enter a valid mission name");
}

ui::MessageBoxRequest UnsafeTitleMessage() {
    // This adds the list of forbidden characters and names to the blank-title text on a second
    // line.
    if (IsFrench()) return Warning(UIString(950), UIString(853) + "\r" + UIString(1200) + ".");
    return Warning("Invalid Mission Name",
                   "Please enter a valid mission name\rA mission title cannot contain \\, /, :, \"..\", control "
                   "characters or the characters < > \" | ? *, nor be a device name such as CON, NUL, COM1 or "
                   "LPT1.");
}

ui::MessageBoxRequest TitleNotWindows1252Message(const std::string& title) {
    // There is no language branch here; only string-table entries and the title go to
    // CharacterNotKeptMessage, with the title passed twice, once quoted in the text and once as
    // is.
    return CharacterNotKeptMessage(UIString(950), UIString(1380) + " " + Quoted(title), title, UIString(1772),
                                   UIString(1382));
}

ui::MessageBoxRequest MissionExistsQuestion(SaveKind kind) {
    const bool coop = kind == SaveKind::Coop;
    // Only the first line differs between the two kinds, 920 for co-op and 922 otherwise; the
    // overwrite question 921 is shared.
    if (IsFrench()) return YesNoQuestion(UIString(954), UIString(coop ? 920 : 922) + "\r" + UIString(921));
    return YesNoQuestion("Mission File Exists", std::string(coop ? "A co-op mission" : "A mission") +
                                                    " with that name already exists!\rDo you wish to overwrite it?");
}

ui::MessageBoxRequest PropertiesExistQuestion() {
    if (IsFrench()) return YesNoQuestion(UIString(1201), UIString(1202) + "\r" + UIString(921));
    return YesNoQuestion("Properties File Exists",
                         "A properties file with that name already exists!\rDo you wish to overwrite it?");
}

ui::MessageBoxRequest MissionNotWrittenMessage(const std::string& path, const std::optional<std::string>& lineNotHeld) {
    // Without a line that could not be kept, the generic not-written message for the path is used.
    // Otherwise the line is quoted trimmed in the text, but passed untrimmed as the text to check.
    if (!lineNotHeld) return NotWrittenMessage(path);
    return CharacterNotKeptMessage(UIString(1185), UIString(1778) + " " + Quoted(TrimBlanks(*lineNotHeld)), *lineNotHeld,
                                   UIString(1780) + " " + Quoted(path), UIString(1196));
}

ui::MessageBoxRequest FolderNotCreatedMessage(const std::string& folder) {
    // The folder path is quoted between two string-table pieces.
    if (IsFrench()) return Warning(UIString(1185), UIString(1203) + " " + Quoted(folder) + " " + UIString(1204) + ".");
    return Warning("Unable To Write Mission", "The folder " + Quoted(folder) + " could not be created.");
}

}  // namespace sortiva
