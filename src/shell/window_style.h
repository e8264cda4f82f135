#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The look the program's windows share: fonts, the dark grey of frames and boxes, choose-only lists in
// white bold Arial on black, and picture buttons of one size. Each helper sets a control's design
// properties only; none runs a handler.
namespace style {
inline const ui::Font windowFont{"Tahoma", 8.25};
inline const ui::Font boldFont{"Tahoma", 8.25, true};
inline const ui::Font comboFont{"Arial", 8.25, true};
constexpr int comboHeight = 315;
constexpr int boxHeight = 240;
constexpr int buttonWidth = 495;
constexpr int buttonHeight = 555;
}  // namespace style

// A fixed window of the program: white text in `font` on dark grey, `width` x `height` twips, placed by
// `start`. Whether it has a control box or minimise and maximise boxes is the window's own choice.
void designDialog(ui::Form& form, ui::BorderStyle border, ui::StartPosition start, const ui::Font& font,
                  int width, int height);

// A frame: its caption in white bold Tahoma on dark grey.
void designFrame(ui::Frame& frame, int left, int top, int width, int height, const std::string& tag,
                 const std::string& caption);

// A caption over or beside a control: transparent, sized to its text.
void designLabel(ui::Label& label, int left, int top, const ui::Font& font, ui::Colour colour,
                 const std::string& tag, const std::string& caption);

// The caption beside a picture button: white bold Tahoma in a box of fixed width, one line high.
void designButtonCaption(ui::Label& caption, int left, int top, int width, ui::Alignment alignment,
                         const std::string& tag, const std::string& text);

// A list or an entry box: white text in `font` on black.
void designWhiteOnBlack(ui::Control& control, const ui::Font& font);

// A choose-only list: white bold Arial on black, one line high.
void designCombo(ui::ComboBox& combo, int left, int top, int width, const std::string& tag = {});

// A check box or an option button: white on dark grey.
void designBox(ui::CheckBox& box, int left, int top, int width, int height, const ui::Font& font,
               const std::string& tag, const std::string& caption);
void designBox(ui::OptionButton& box, int left, int top, int width, int height, const ui::Font& font,
               const std::string& tag, const std::string& caption);

// A picture button in its place, at the buttons' size.
void designButton(ui::Image& button, int left, int top);

}  // namespace sortiva
