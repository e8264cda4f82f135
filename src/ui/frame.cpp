/*
 * Frame setters store a new value and notify views only when it differs: the caption as
 * `prop::Caption`, the border as `prop::Style`.
 */
#include "ui/frame.h"

namespace ui {

Frame::Frame(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {}

void Frame::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    changed(prop::Caption);
}

void Frame::setBorder(bool border) {
    if (border == border_) return;
    border_ = border;
    changed(prop::Style);
}

}  // namespace ui
