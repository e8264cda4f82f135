#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Plain value types shared by the forms kit and its backends.
namespace ui {

// Colours as the old toolkit stores them: red in the low byte, green in the middle, blue in the high
// byte (&HFF is red). Values with the high bit set name a system colour (see SystemColour).
using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue) {
    return Colour(red & 0xFF) | Colour(green & 0xFF) << 8 | Colour(blue & 0xFF) << 16;
}
constexpr int redOf(Colour c) {
    return int(c & 0xFF);
}
constexpr int greenOf(Colour c) {
    return int(c >> 8 & 0xFF);
}
constexpr int blueOf(Colour c) {
    return int(c >> 16 & 0xFF);
}

namespace colours {
constexpr Colour black = 0x000000;
constexpr Colour white = 0xFFFFFF;
constexpr Colour red = 0x0000FF;
constexpr Colour blue = 0xFF0000;
constexpr Colour darkGrey = 0x404040;
constexpr Colour lightGrey = 0xE0E0E0;
// System colours, resolved by the backend.
constexpr Colour buttonFace = 0x8000000F;
constexpr Colour buttonText = 0x80000012;
constexpr Colour windowBackground = 0x80000005;
constexpr Colour windowText = 0x80000008;
constexpr Colour shadow3D = 0x80000010;
constexpr Colour darkShadow3D = 0x80000015;
constexpr Colour highlight3D = 0x80000014;
constexpr Colour tooltipBackground = 0x80000018;
}  // namespace colours

constexpr bool isSystemColour(Colour c) {
    return (c & 0x80000000u) != 0;
}

struct Font {
    std::string name = "Tahoma";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // A weight of the old toolkit's scale (400 normal, 700 bold) heavier than bold; 0 where `bold` alone
    // tells the weight. The backend draws the heaviest weight it has for any weight beyond its own.
    int weight = 0;
    bool operator==(const Font&) const = default;
};

// Mouse buttons and shift state as the old toolkit reports them.
enum MouseButton : int { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState : int { NoShift = 0, ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// The pen's line style of drawings and lines; the values are the old toolkit's.
enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2 };

// Size of a text in twips.
struct TextExtent {
    int width = 0;
    int height = 0;
};

// 15 twips per pixel at 96 dots per inch; geometry is kept in twips whatever the screen does.
constexpr int twipsPerPixel = 15;

// An event of a control or window. It has the control's own handler, which the window sets with `=` (a
// second `=` replaces it), and any number of handlers added with `connect`, which shared set-ups (such as
// the pressed face of a picture button) use so that the window's handler cannot drop them. Raising the
// event runs the connected handlers in the order they were added, then the own handler; arguments passed
// by reference (key codes) reach each handler as the one before left them.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event& operator=(Handler handler) {
        if (handler || handlers_) handlers().own = std::move(handler);
        return *this;
    }
    void connect(Handler handler) { handlers().connected.push_back(std::move(handler)); }

    void operator()(Args... args) const {
        if (!handlers_) return;
        // By index: a handler may connect another, which then runs too.
        for (std::size_t i = 0; i < handlers_->connected.size(); ++i) {
            const Handler handler = handlers_->connected[i];
            handler(args...);
        }
        if (handlers_->own) {
            const Handler handler = handlers_->own;
            handler(args...);
        }
    }
    explicit operator bool() const { return handlers_ && (bool(handlers_->own) || !handlers_->connected.empty()); }

private:
    // Kept apart until a handler is set: most of a window's controls handle few of their events, and a
    // control has a dozen of them.
    struct Handlers {
        Handler own;
        std::vector<Handler> connected;
    };
    Handlers& handlers() {
        if (!handlers_) handlers_ = std::make_unique<Handlers>();
        return *handlers_;
    }
    std::unique_ptr<Handlers> handlers_;
};

}  // namespace ui
