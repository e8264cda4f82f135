#include "ui/label.h"

#include "ui/form.h"
#include "ui/session.h"

namespace ui {

Label::Label(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {}

void Label::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    // A size that stays once fitted is fitted to the caption it had.
    if (!autoSize_) settleSize();
    caption_ = caption;
    changed(prop::Caption);
    if (autoSize_) sizeToBeFitted();
}

void Label::setAlignment(Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    changed(prop::Style);
}

void Label::setAutoSize(bool autoSize) {
    // The size fitted so far stays when auto-size goes off: a fitting still to come is made, to the
    // caption and font of this moment, when the size is read or set or before either changes.
    autoSize_ = autoSize;
    if (autoSize_) sizeToBeFitted();
}

void Label::setWordWrap(bool wordWrap) {
    if (wordWrap == wordWrap_) return;
    // A wrapping label keeps the width it had: the one fitted without wrapping, if any.
    settleSize();
    wordWrap_ = wordWrap;
    changed(prop::Style);
    if (autoSize_) sizeToBeFitted();
}

void Label::setTransparent(bool transparent) {
    if (transparent == transparent_) return;
    transparent_ = transparent;
    changed(prop::Style);
}

void Label::setBorder(bool border) {
    if (border == border_) return;
    border_ = border;
    changed(prop::Style);
}

void Label::fontChanged() {
    if (autoSize_) sizeToBeFitted();
}

void Label::fitSize(int& width, int& height) {
    const TextExtent extent = form().session().platform().measureText(caption_, font());
    if (!wordWrap_) width = extent.width;
    height = extent.height;
}

Image::Image(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {}

void Image::setPicture(const Picture& picture) {
    picture_ = picture;
    if (!stretch_ && picture_) {
        setWidth(picture_.widthTwips());
        setHeight(picture_.heightTwips());
    }
    changed(prop::Picture);
}

void Image::setStretch(bool stretch) {
    if (stretch == stretch_) return;
    stretch_ = stretch;
    changed(prop::Style);
}

void Image::setBorder(bool border) {
    if (border == border_) return;
    border_ = border;
    changed(prop::Style);
}

}  // namespace ui
