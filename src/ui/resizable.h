#pragma once

namespace ui {

// A window that follows its own size: the backend tells it each new size of its inner area (twips) that
// the user or the window manager gives it, when it has a sizable border. The window's design size stays
// as it was; the window keeps what it needs of the new one.
class Resizable {
public:
    virtual ~Resizable() = default;
    virtual void userResized(int width, int height) = 0;
};

}  // namespace ui
