#pragma once

class QWindow;

namespace desktop {

// Tells the window system that `window` belongs above `owner`, as a window manager keeps a window above
// the window that owns it: Qt's transient parent and, on X11, the window's WM_TRANSIENT_FOR, written at
// once. Qt writes that property only when it maps a window, and only for a dialog or a tool window; a
// window manager lets the tie go when the owner leaves the screen and does not take it up again when the
// owner comes back, unless the property is written anew. So it is named again each time either window is
// put on screen.
void NameOwnerWindow(QWindow& window, QWindow& owner);

}  // namespace desktop
