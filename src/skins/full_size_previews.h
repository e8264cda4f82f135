#pragma once

#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/resizable.h"

namespace sortiva {

// The full-size previews of a skin picture: the skins windows show a skin shrunk into a square, a double
// click on it opens the picture at its own size in one of these twins, modally. The picture box is moved
// about by the wheel (a notch of 120 moves it 300 twips; a non-zero state moves it sideways) and by the
// arrow keys (80 twips, 160 with Shift alone); moving up or left grows the box by the same step so that it
// still reaches the window's far edge. Its home placement (the window's top-left corner and the window's
// size) comes back on a resize and when the pointer moves over the bared background; a double click or the
// keypad's 5 bring it back to the corner alone.
class FullSizePreview : public ui::Form, public ui::Resizable {
public:
    // The picture box and its moves, in twips.
    ui::PictureBox Picture1{*this, "Picture1"};

    static constexpr int wheelStep = 300;
    static constexpr int keyStep = 80;
    static constexpr int shiftedKeyStep = 160;

    void HomePlacement();
    // One wheel event: a rotation of +120 or -120 moves; any other rotation does nothing.
    void MouseHelper1_MouseWheel(int rotation, int state);
    void Picture1_KeyDown(int keyCode, int shift);
    // The window was given a new size (maximised at its opening, restored, resized): the picture goes home.
    void userResized(int width, int height) override;

protected:
    // `tag` carries the caption's string-table entry.
    FullSizePreview(ui::Session& session, std::string name, const std::string& tag);
    void Form_Load() override;
    void Form_Activate() override;
    // The picture that the opener's preview holds now.
    virtual const ui::Picture& OpenerPicture() = 0;
    // What the window does at load beyond taking the picture and its home placement.
    virtual void LoadColours() {}

private:
    // Moves the box by (left, top) and grows it by (width, height).
    void Shift(int left, int top, int width, int height);

    // The size of the window's inner area as shown (its design size until the first resize).
    int shownWidth_ = 0;
    int shownHeight_ = 0;
};

// The mission editor's preview, of fmSkins' picture: its own dark background, no minimise button,
// centred on the screen.
class fmLargeSkin : public FullSizePreview {
public:
    explicit fmLargeSkin(ui::Session& session);
    static constexpr ui::Colour loadedBackground = 0x1E1923;

protected:
    const ui::Picture& OpenerPicture() override;
    void LoadColours() override;
};

// The quick mission's preview, of fmQuickMisSkins' picture: the designed background, minimise and
// maximise buttons, placed where it was designed.
class fmQMisLargeSkin : public FullSizePreview {
public:
    explicit fmQMisLargeSkin(ui::Session& session);

protected:
    const ui::Picture& OpenerPicture() override;
};

}  // namespace sortiva
