/*
 * Applies the program's shared look: each helper places a control and sets its colours, font, tag
 * and caption, and the styles used come from the style namespace. Labels get either a fixed
 * one-line box or automatic sizing, and lists are choose-only. The check box and option button
 * overloads both lead into designAnyBox, so both kinds of box get the same settings.
 */
#include "shell/window_style.h"

namespace sortiva {
namespace {

// One template for CheckBox and OptionButton, which share these setters, while the two public
// overloads keep their separate signatures.
template <class Box>
void designAnyBox(Box& box, int left, int top, int width, int height, const ui::Font& font,
                  const std::string& tag, const std::string& caption) {
    box.move(left, top, width, height);
    box.setBackColor(ui::colours::darkGrey);
    box.setForeColor(ui::colours::white);
    box.setFont(font);
    box.setTag(tag);
    box.setCaption(caption);
}

// The look a designed label shares: transparent, in its font and colour, with its tag.
void styleLabel(ui::Label& label, const ui::Font& font, ui::Colour colour, const std::string& tag) {
    // Transparent, so the dark grey of the window or frame behind shows through the text.
    label.setTransparent(true);
    label.setForeColor(colour);
    label.setFont(font);
    label.setTag(tag);
}

}  // namespace

void designDialog(ui::Form& form, ui::BorderStyle border, ui::StartPosition start, const ui::Font& font,
                  int width, int height) {
    form.setBorderStyle(border);
    form.setStartPosition(start);
    form.setBackColor(ui::colours::darkGrey);
    form.setForeColor(ui::colours::white);
    form.setFont(font);
    form.move(0, 0, width, height);
}

void designFrame(ui::Frame& frame, int left, int top, int width, int height, const std::string& tag,
                 const std::string& caption) {
    frame.move(left, top, width, height);
    frame.setBackColor(ui::colours::darkGrey);
    frame.setForeColor(ui::colours::white);
    // Frames always take the bold font, whatever font the window uses.
    frame.setFont(style::boldFont);
    frame.setTag(tag);
    frame.setCaption(caption);
}

void designButtonCaption(ui::Label& caption, int left, int top, int width, ui::Alignment alignment,
                         const std::string& tag, const std::string& text) {
    // A fixed size: the caption is never measured.
    styleLabel(caption, style::boldFont, ui::colours::white, tag);
    // Automatic sizing is turned off before the caption is set, so a long text cannot widen the
    // label.
    caption.setAutoSize(false);
    caption.setCaption(text);
    caption.setAlignment(alignment);
    // 255 twips high, one line of text, the same height fmQuickMisSkins gives its captions.
    caption.move(left, top, width, 255);
}

void designLabel(ui::Label& label, int left, int top, const ui::Font& font, ui::Colour colour,
                 const std::string& tag, const std::string& caption) {
    styleLabel(label, font, colour, tag);
    // Automatic sizing is on before the caption is set, so the label grows from the corner placed
    // by the two-argument move below.
    label.setAutoSize(true);
    label.move(left, top);
    label.setCaption(caption);
}

void designWhiteOnBlack(ui::Control& control, const ui::Font& font) {
    control.setBackColor(ui::colours::black);
    control.setForeColor(ui::colours::white);
    control.setFont(font);
}

void designCombo(ui::ComboBox& combo, int left, int top, int width, const std::string& tag) {
    // DropDownList lets the user pick an entry but not type one.
    combo.setStyle(ui::ComboBox::Style::DropDownList);
    designWhiteOnBlack(combo, style::comboFont);
    // The height is always style::comboHeight (315); only the left, top and width vary.
    combo.move(left, top, width, style::comboHeight);
    combo.setTag(tag);
}

void designBox(ui::CheckBox& box, int left, int top, int width, int height, const ui::Font& font,
               const std::string& tag, const std::string& caption) {
    designAnyBox(box, left, top, width, height, font, tag, caption);
}

void designBox(ui::OptionButton& box, int left, int top, int width, int height, const ui::Font& font,
               const std::string& tag, const std::string& caption) {
    designAnyBox(box, left, top, width, height, font, tag, caption);
}

void designButton(ui::Image& button, int left, int top) {
    // Every picture button is style::buttonWidth x style::buttonHeight (495 x 555), whatever image
    // it shows.
    button.move(left, top, style::buttonWidth, style::buttonHeight);
}

}  // namespace sortiva
