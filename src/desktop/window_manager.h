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

// Asks the window manager to make `window` (shown, or being shown) the active window, as the user would:
// on X11 a _NET_ACTIVE_WINDOW request, which the window manager takes in turn with what the program did
// before, a window closed just before included. Qt's own activation keeps no such order: it sets the X
// input focus itself when the window owns the focused window, and the window manager then hands the focus
// to the owner of a window closed just before; and it holds back its request for a window not yet on
// screen until the window is mapped, after requests made later. False where no window manager takes such
// requests (another platform, or none that lists them as supported): the caller asks Qt then.
bool AskWindowManagerToActivate(QWindow& window);

}  // namespace desktop
