/*
 * Records a picture box's drawing as DrawOp values. Each drawing method fills one from the current
 * pen and fill settings and hands it to draw, which files it as kept or transient by the
 * persistent-drawing flag. Scale units map linearly onto twips of the inner area, the box less its
 * border. Clearing or cancelling kept drawing, and changing the scale or size, bump drawRevision_.
 */
#include "ui/picture_box.h"

#include <cmath>

#include "ui/form.h"
#include "ui/session.h"

namespace ui {
namespace {
// Inner border of a picture box with a border, in twips on each side (two pixels).
constexpr int borderTwips = 2 * twipsPerPixel;
}  // namespace

// Every field counts, the picture by handle identity, so the same image loaded twice gives unequal
// operations; draw relies on this to cancel only an exact repeat.
bool DrawOp::operator==(const DrawOp& o) const {
    return kind == o.kind && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && radius == o.radius && aspect == o.aspect &&
           colour == o.colour && width == o.width && style == o.style && mode == o.mode && filled == o.filled &&
           fillColour == o.fillColour && outlined == o.outlined && text == o.text && font == o.font &&
           angle == o.angle && picture == o.picture;
}

PictureBox::PictureBox(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {}

void PictureBox::setPicture(const Picture& picture) {
    picture_ = picture;
    changed(prop::Picture);
}

void PictureBox::setBorder(bool border) {
    if (border == border_) return;
    border_ = border;
    changed(prop::Style);
}

double PictureBox::scaleWidth() const {
    // Without a scale of its own, the width is the inner twips: two pixels come off each side when
    // the box has a border, and the result never goes below 0.
    return ownScale_ ? scaleWidth_ : double(std::max(0, width() - (border_ ? 2 * borderTwips : 0)));
}

double PictureBox::scaleHeight() const {
    return ownScale_ ? scaleHeight_ : double(std::max(0, height() - (border_ ? 2 * borderTwips : 0)));
}

void PictureBox::setScale(double left, double top, double width, double height) {
    ownScale_ = true;
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
    ++drawRevision_;
    changed(prop::Drawing);
}

void PictureBox::setScaleWidth(double width) {
    // The current height, derived from the size when there is no own scale, is frozen into the new
    // scale.
    setScale(scaleLeft_, scaleTop_, width, scaleHeight());
}

void PictureBox::setScaleHeight(double height) {
    setScale(scaleLeft_, scaleTop_, scaleWidth(), height);
}

void PictureBox::resetScale() {
    ownScale_ = false;
    // The stored scale sizes stay but are ignored while ownScale_ is false.
    scaleLeft_ = scaleTop_ = 0;
    ++drawRevision_;
    changed(prop::Drawing);
}

namespace {
double innerTwips(int outer, bool border) {
    return double(std::max(0, outer - (border ? 2 * borderTwips : 0)));
}
}  // namespace

double PictureBox::toTwipsX(double x) const {
    const double sw = scaleWidth();
    // A zero scale width maps to 0 instead of dividing by it; with scale left 0, scale width 100
    // and an inner width of 2000 twips, x 25 gives 500.
    return sw == 0 ? 0 : (x - scaleLeft_) * innerTwips(width(), border_) / sw;
}

double PictureBox::toTwipsY(double y) const {
    const double sh = scaleHeight();
    return sh == 0 ? 0 : (y - scaleTop_) * innerTwips(height(), border_) / sh;
}

double PictureBox::fromTwipsX(double twipsX) const {
    const double inner = innerTwips(width(), border_);
    // A box with no inner width maps every point to the scale origin.
    return inner == 0 ? scaleLeft_ : scaleLeft_ + twipsX * scaleWidth() / inner;
}

double PictureBox::fromTwipsY(double twipsY) const {
    const double inner = innerTwips(height(), border_);
    return inner == 0 ? scaleTop_ : scaleTop_ + twipsY * scaleHeight() / inner;
}

void PictureBox::setWidth(int width) {
    Control::setWidth(width);
    // A new size changes the unit mapping, so views must replay the drawing from the start.
    ++drawRevision_;
    changed(prop::Drawing);
}

void PictureBox::setHeight(int height) {
    Control::setHeight(height);
    ++drawRevision_;
    changed(prop::Drawing);
}

void PictureBox::cls() {
    transientOps_.clear();
    // Transient drawing always goes; kept drawing goes only while drawing is persistent, and the
    // current point returns to the scale origin either way.
    if (autoRedraw_) {
        ops_.clear();
        ++drawRevision_;
    }
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
    changed(prop::Drawing);
}

void PictureBox::draw(DrawOp op) {
    if (!autoRedraw_) {
        // Transient drawing neither cancels nor bumps the revision.
        transientOps_.push_back(std::move(op));
        changed(prop::Drawing);
        return;
    }
    // Drawing an XorPen line twice removes both: the second pops the first, and the revision moves
    // because this is not an append.
    if (isSelfInverse(op.mode) && !ops_.empty() && ops_.back() == op) {
        ops_.pop_back();
        ++drawRevision_;
    } else
        ops_.push_back(std::move(op));
    changed(prop::Drawing);
}

void PictureBox::line(double x1, double y1, double x2, double y2, Colour colour) {
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.colour = colour;
    op.width = drawWidth_;
    op.style = drawStyle_;
    op.mode = drawMode_;
    currentX_ = x2;
    currentY_ = y2;
    draw(std::move(op));
}

void PictureBox::box(double x1, double y1, double x2, double y2, Colour colour, bool filled) {
    DrawOp op;
    op.kind = DrawOp::Kind::Box;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.colour = colour;
    op.width = drawWidth_;
    op.style = drawStyle_;
    op.mode = drawMode_;
    // With filled, the whole box takes colour and has no outline; otherwise the fill settings
    // decide the inside.
    op.filled = filled || fillSolid_;
    op.fillColour = filled ? colour : fillColor_;
    op.outlined = !filled;
    currentX_ = x2;
    currentY_ = y2;
    draw(std::move(op));
}

void PictureBox::circle(double x, double y, double radius, Colour colour, double aspect) {
    DrawOp op;
    op.kind = DrawOp::Kind::Circle;
    op.x1 = x, op.y1 = y;
    op.radius = radius;
    op.aspect = aspect;
    op.colour = colour;
    op.width = drawWidth_;
    op.style = drawStyle_;
    op.mode = drawMode_;
    op.filled = fillSolid_;
    op.fillColour = fillColor_;
    currentX_ = x;
    currentY_ = y;
    draw(std::move(op));
}

void PictureBox::print(const std::string& text) {
    printAt(currentX_, currentY_, text);
    const TextExtent extent = form().session().platform().measureText(text, font());
    currentX_ = scaleLeft_;
    // Y moves down one text height, measured in twips and turned back into scale units, so it
    // works in any scale.
    currentY_ = fromTwipsY(toTwipsY(currentY_) + extent.height);
}

double PictureBox::textWidth(const std::string& text) const {
    const TextExtent extent = form().session().platform().measureText(text, font());
    // Subtracting fromTwipsX(0) drops the scale-left offset and leaves a length.
    return fromTwipsX(double(extent.width)) - fromTwipsX(0);
}

double PictureBox::textHeight(const std::string& text) const {
    const TextExtent extent = form().session().platform().measureText(text, font());
    return fromTwipsY(double(extent.height)) - fromTwipsY(0);
}

void PictureBox::printAt(double x, double y, const std::string& text, double angle) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x1 = x, op.y1 = y;
    op.text = text;
    op.font = font();
    op.colour = foreColor();
    op.mode = drawMode_;
    op.angle = angle;
    draw(std::move(op));
}

void PictureBox::paintPicture(const Picture& picture, double x, double y, double width, double height) {
    DrawOp op;
    op.kind = DrawOp::Kind::Picture;
    op.x1 = x, op.y1 = y, op.x2 = x + width, op.y2 = y + height;
    op.picture = picture;
    // Pictures always copy, whatever the draw mode, so they never cancel.
    op.mode = DrawMode::CopyPen;
    draw(std::move(op));
}

long PictureBox::point(double x, double y) const {
    // Floor sends a point just left of the inner area to pixel -1, which reads as -1; only the
    // loaded picture is read, not the drawing.
    const double px = std::floor(toTwipsX(x) / twipsPerPixel);
    const double py = std::floor(toTwipsY(y) / twipsPerPixel);
    return picture_.pixel(int(px), int(py));
}

}  // namespace ui
