#pragma once

#include <string>

#include "ui/platform.h"

namespace sortiva {

// The message boxes of the All Flights dialog and the Change Planes dialog: English texts as they stand,
// French ones from the string table when the interface is French.

// No flight of the active list is checked (Apply Changes, Change Planes).
ui::MessageBoxRequest SelectionErrorMessage();
// The flight chosen for the player is marked as AI only; Yes overrides the mark.
ui::MessageBoxRequest OnlyAIQuestion();
// The flight chosen for the player flies an aircraft that the main window's plane list does not hold.
ui::MessageBoxRequest AircraftNotInPlaneListMessage(const std::string& aircraft);
// The aircraft of the shown flight has no known skin folder.
ui::MessageBoxRequest SkinFolderMessage();
// "Aliases...": not available.
ui::MessageBoxRequest AliasesMessage();
// "Choose Army" is ticked but no army is chosen.
ui::MessageBoxRequest ArmyNotSelectedMessage();
// A flight group with a name of no known country prefix; Yes gives it a generic squadron identifier.
ui::MessageBoxRequest UnsupportedSquadronQuestion();
// No generic squadron identifier is left for the nation of `group`: it keeps its name.
ui::MessageBoxRequest NoSquadronNameMessage(const std::string& group);

// The player's flight was to be given an aircraft that only the AI flies: it keeps its aircraft.
ui::MessageBoxRequest PlayerNeedsFlyableMessage();

}  // namespace sortiva
