#pragma once

namespace ui {
class ComboBox;
}

namespace sortiva {

class fmSortiva;

// The editing lists of the main window's mission editor.

// Shows one editing list of the open mission's player flight and hides the others. A mission without a
// player group shows the captions of the lists instead; a player aircraft the editor does not support
// leaves them as they are.
void ManageComboVis(fmSortiva& window, ui::ComboBox& shown);

// Fills the editor's aircraft list and the aircraft-change dialog's lists for the chosen plane list, puts
// its name into the plane-list caption and hides the plane-list choice.
void ShowEditorPlaneList(fmSortiva& window);

}  // namespace sortiva
