#pragma once

namespace sortiva {

class Form_Mother;

// The selector's external aircraft viewer: the viewer button (and the grid's double click) shows the
// active aircraft in it, and leaving the selector ends it when the close-on-exit box asks for that.

// Starts the viewer for the active aircraft, after ending the one it started before whatever the
// close-on-exit box says; a viewer that is not where KestrixLocation says asks for its location instead.
void ShowActiveAircraftInViewer(Form_Mother& selector);

// The selector stopped being the active window (Done, or a dialog over it): a running viewer is ended
// when the close-on-exit box is ticked.
void EndViewerOnLeavingSelector(Form_Mother& selector);

}  // namespace sortiva
