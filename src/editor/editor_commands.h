#pragma once

#include <string>

namespace sortiva {

class fmSortiva;
struct MissionFiles;

// The mission editor's commands on the main window: opening a mission, Apply Edit, the storing of the
// player's flight, the Save As commands and which of them the window offers.

// Edit Mission...: asks for a mission file in the open dialog (Dialog1, in the simulator's single-mission
// folder) and opens it in the editor. A cancel changes nothing.
void OpenMissionFile(fmSortiva& window);

// Reads a mission whole and makes it the open mission: the lists show its values, the labels its map and
// name; Apply Edit, Edit Settings... and the Save As commands are offered as the mission allows. The
// reading's messages are shown. A reading that stops leaves the open mission and the window as they
// were, and gives false.
bool OpenInEditor(fmSortiva& window, const MissionFiles& files);

// Apply Edit: the values of the lists into the open mission's lines, written over its file; the update
// note shows for five seconds after a successful write, a message says why otherwise.
void ApplyEditCommand(fmSortiva& window);

// A list of the player's flight lost the focus: its choices go into the open mission's lines (the file is
// written by Apply Edit or a save). Nothing while a mission is being opened; a message when the player's
// flight cannot be found among the flyable flights.
void StorePlayerFlight(fmSortiva& window);

// Save As... and Save As Co-op... of the title dialogs: the open mission saved under `title` into the
// single-player or the co-op mission folder, asking before a file is replaced. True when both files were
// written; the messages of a refusal or a failure are shown.
bool SaveAsSingleMis(const std::string& title);
bool SaveAsCoopMis(const std::string& title);

// Offers Save As... and Save As Co-op... (picture buttons and labels shown and enabled) for a mission with a
// player line; hides and disables them otherwise, also while no mission is open.
void SortCoopButtonVis(fmSortiva& window);

}  // namespace sortiva
