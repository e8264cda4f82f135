/*
 * Implements the full-size skin previews: a shared base places the picture box and moves it with
 * the wheel and the arrow keys, and two twins each copy one skins window's picture. At load, the
 * base takes the opener's picture, places the box home, applies the twin's colours and then
 * translates, in that order. The keys reach the box because each activation gives it the focus.
 * The twins differ in their opener, start position, window buttons and, for the editor's, the
 * background.
 */
#include "skins/full_size_previews.h"

#include "shell/app.h"
#include "shell/language.h"
#include "shell/window_style.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/fmSkins.h"
#include "ui/keys.h"

namespace sortiva {
namespace {

constexpr ui::Colour designedBackground = 0x404040;
// This is the key code that brings the box back to the window's corner.
constexpr int keypad5 = 101;

// What one arrow key does to the box, in steps: it moves by (left, top) and grows by (width, height).
struct KeyMove {
    int keyCode;
    int left, top, width, height;
};
// Up moves the top by -step and grows the height by step, and Left does the same sideways. For
// example, Shift+Up gives top -160 and height +160, while Right and Down only move the box.
constexpr KeyMove keyMoves[] = {
    {ui::keys::Left, -1, 0, 1, 0},
    {ui::keys::Up, 0, -1, 0, 1},
    {ui::keys::Right, 1, 0, 0, 0},
    {ui::keys::Down, 0, 1, 0, 0},
};

}  // namespace

FullSizePreview::FullSizePreview(ui::Session& session, std::string name, const std::string& tag)
    : ui::Form(session, std::move(name)) {
    setCaption("Skin File - Full Size Preview");
    setTag(tag);
    setBorderStyle(ui::BorderStyle::Sizable);
    move(1200, 1200, 9600, 7200);
    setBackColor(designedBackground);
    // The window opens maximised, and that resize reaches userResized, which places the box home.
    setWindowState(ui::WindowState::Maximized);
    Picture1.setBorder(false);
    Picture1.setBackColor(designedBackground);

    MouseWheel = [this](int rotation, int state, double, double) { MouseHelper1_MouseWheel(rotation, state); };
    Picture1.MouseWheel = [this](int rotation, int state, double, double) {
        MouseHelper1_MouseWheel(rotation, state);
    };
    // The pointer over the window's own background: the box no longer covers that part.
    MouseMove = [this](int, int, double, double) { HomePlacement(); };
    Picture1.DblClick = [this] { Picture1.move(0, 0); };
    Picture1.KeyDown = [this](int& keyCode, int shift) { Picture1_KeyDown(keyCode, shift); };
}

void FullSizePreview::Form_Load() {
    Picture1.setPicture(OpenerPicture());
    HomePlacement();
    LoadColours();
    TranslateForm(*this, modVar().LanguageIndex);
}

// The box is the window's only control: the keys go to it.
void FullSizePreview::Form_Activate() {
    if (Picture1.hasFocus()) return;
    try {
        // A refused focus raises ui::InvalidValue, which is ignored, leaving the focus where it
        // was.
        Picture1.setFocus();
    } catch (const ui::InvalidValue&) {
    }
}

void FullSizePreview::userResized(int width, int height) {
    shownWidth_ = width;
    shownHeight_ = height;
    HomePlacement();
}

// The box covers the whole of the window's inner area.
void FullSizePreview::HomePlacement() {
    // Until the first resize, the window's own size stands in for the inner area.
    Picture1.move(0, 0, shownWidth_ > 0 ? shownWidth_ : width(), shownHeight_ > 0 ? shownHeight_ : height());
}

void FullSizePreview::Shift(int left, int top, int width, int height) {
    Picture1.move(Picture1.left() + left, Picture1.top() + top, Picture1.width() + width,
                  Picture1.height() + height);
}

void FullSizePreview::MouseHelper1_MouseWheel(int rotation, int state) {
    constexpr int notch = 120;
    // Only a single notch in either direction moves the box; a rotation of 240, for example, is
    // ignored.
    if (rotation != notch && rotation != -notch) return;
    const int direction = rotation > 0 ? 1 : -1;
    // Only the negative direction grows the box. For example, rotation -120 with state 0 gives
    // Shift(0, -300, 0, 300).
    const int grow = direction < 0 ? wheelStep : 0;
    if (state == 0)
        Shift(0, direction * wheelStep, 0, grow);
    else
        Shift(direction * wheelStep, 0, grow, 0);
}

void FullSizePreview::Picture1_KeyDown(int keyCode, int shift) {
    // The keypad's 5 counts only without a modifier or with Shift alone, and it resets the
    // position without touching the size.
    if (keyCode == keypad5 && (shift == 0 || shift == ui::ShiftKey)) {
        Picture1.move(0, 0);
        return;
    }
    // Any combination involving Ctrl or Alt moves nothing.
    if (shift != 0 && shift != ui::ShiftKey) return;
    const int step = shift == 0 ? keyStep : shiftedKeyStep;
    for (const KeyMove& move : keyMoves)
        if (move.keyCode == keyCode) Shift(move.left * step, move.top * step, move.width * step, move.height * step);
}

fmLargeSkin::fmLargeSkin(ui::Session& session) : FullSizePreview(session, "fmLargeSkin", "|170") {
    setStartPosition(ui::StartPosition::CenterScreen);
    setMinMaxButtons(false);
}

const ui::Picture& fmLargeSkin::OpenerPicture() {
    return app().form<fmSkins>().imgSkins.picture();
}

void fmLargeSkin::LoadColours() {
    // Both the window and the box take the editor's dark background; the quick-mission twin keeps
    // the designed one.
    setBackColor(loadedBackground);
    Picture1.setBackColor(loadedBackground);
}

fmQMisLargeSkin::fmQMisLargeSkin(ui::Session& session) : FullSizePreview(session, "fmQMisLargeSkin", "|350") {
    setStartPosition(ui::StartPosition::Manual);
    setMinMaxButtons(true);
}

const ui::Picture& fmQMisLargeSkin::OpenerPicture() {
    return app().form<fmQuickMisSkins>().imgSkins.picture();
}

}  // namespace sortiva
