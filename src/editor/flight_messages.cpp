/*
 * Builds the message box requests of the All Flights and Change Planes dialogs; nothing is shown
 * here. Each public function asks IsFrench, then takes its title and text from numbered string
 * table entries or uses fixed English text. The private Message, Warning and Question helpers fill
 * in the icon, the buttons and the default button. Callers pass the request on to be shown and
 * read the answer from there.
 */
#include "editor/flight_messages.h"

#include "shell/language.h"
#include "shell/message_texts.h"

namespace sortiva {
namespace {

// Buttons and default button keep the values MessageBoxRequest starts with.
ui::MessageBoxRequest Message(std::string title, std::string text, ui::MessageIcon icon) {
    ui::MessageBoxRequest request;
    request.title = std::move(title);
    request.text = std::move(text);
    request.icon = icon;
    return request;
}

ui::MessageBoxRequest Warning(std::string title, std::string text) {
    return Message(std::move(title), std::move(text), ui::MessageIcon::Warning);
}

// A warning with Yes and No; `defaultButton` 1 is Yes.
ui::MessageBoxRequest Question(std::string title, std::string text, int defaultButton) {
    // A question keeps the warning icon and only adds the Yes and No buttons.
    ui::MessageBoxRequest request = Warning(std::move(title), std::move(text));
    request.buttons = ui::MessageButtons::YesNo;
    request.defaultButton = defaultButton;
    return request;
}

}  // namespace

ui::MessageBoxRequest SelectionErrorMessage() {
    // Title and text are separate string table entries in French.
    if (IsFrench()) return Warning(UIString(929), UIString(873));
    return Warning("Selection Error",
                   "There must be at least one aircraft checked from the currently active list.");
}

ui::MessageBoxRequest OnlyAIQuestion() {
    // Default button 1 makes Yes the default in both languages.
    if (IsFrench()) return Question(UIString(930), UIString(874), 1);
    return Question("AI Only Flight Group Selected",
                    "The flight group you have selected is marked as AI only. Do you wish to override this?",
                    1);
}

ui::MessageBoxRequest AircraftNotInPlaneListMessage(const std::string& aircraft) {
    if (IsFrench())
        return Warning(UIString(1350), UIString(1351) + " " + Quoted(aircraft) + " " + UIString(1352) + ".");
    return Warning("Aircraft Not In Plane List",
                   "The aircraft " + Quoted(aircraft) +
                       " is not in the plane list chosen in the main window; choose a "
                       "plane list that holds it.");
}

ui::MessageBoxRequest SkinFolderMessage() {
    if (IsFrench()) return Warning(UIString(1031), UIString(1035));
    return Warning(
        "Unable To Locate Skin Directory",
        "Sorry, Sortiva is unable to interpret skin directory from currently selected aircraft code.");
}

// The same English text in both languages: there is no IsFrench check, and the icon is
// information, not warning.
ui::MessageBoxRequest AliasesMessage() {
    return Message("Feature Not Available", "This feature is not yet available!",
                   ui::MessageIcon::Information);
}

ui::MessageBoxRequest ArmyNotSelectedMessage() {
    // In French, entry 875 serves as both title and text.
    if (IsFrench()) return Warning(UIString(875), UIString(875));
    return Warning("Army Not Selected", "Please select your desired army.");
}

ui::MessageBoxRequest UnsupportedSquadronQuestion() {
    if (IsFrench())
        return Question(
            UIString(955),
            UIString(923) + ".\r\r" + UIString(924) + "\r" + UIString(917) + "\r\r" + UIString(925), 1);
    return Question(
        "Unsupported Squadron Identifier",
        "A selected flight group has a specific squadron ID or an unsupported country of origin "
        "associated to it.\r\rSortiva does not support specific squadron identifiers and only "
        "supports aircraft of origin from the following nations:\rFrance, Germany, Great Britain, "
        "Italy, Japan, Romania, Russia and the United States of America.\r\rDo you wish to proceed "
        "with a generic squadron identifier?",
        1);
}

ui::MessageBoxRequest NoSquadronNameMessage(const std::string& group) {
    if (IsFrench())
        return Warning(UIString(1353), UIString(1354) + " " + Quoted(group) + " " + UIString(1355) + ".\r" +
                                           UIString(1356) + ".");
    return Warning(
        "No Squadron Identifier",
        "Sortiva cannot give the flight group " + Quoted(group) +
            " a generic squadron identifier of its new nation: all of them are in use, or the nation is "
            "not supported.\rThe flight group keeps its name.");
}

ui::MessageBoxRequest PlayerNeedsFlyableMessage() {
    // A full stop is appended to entry 1358.
    if (IsFrench()) return Warning(UIString(1357), UIString(1358) + ".");
    return Warning(
        "Player Flight Not Changed",
        "The player's flight can only be given an aircraft that a player can fly; it keeps its aircraft.");
}

}  // namespace sortiva
