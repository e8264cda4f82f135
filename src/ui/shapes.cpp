/*
 * Lines and shapes pass every mouse event to their container, with the point shifted by the
 * shape's left and top. A Line keeps its two end points and derives its bounds from them. Every
 * Line setter goes through setPoints, and each style setter reports a Style change.
 */
#include "ui/shapes.h"

#include <algorithm>
#include <cstdlib>

#include "ui/form.h"

namespace ui {
namespace {

// Runs `report` on the container of a shape (its window when it has none) with a point of the shape moved
// into the container's coordinates.
template <class Report>
void passToContainer(const Control& shape, double x, double y, Report report) {
    // For example, a shape at left 300, top 120 hit at (15, 30) reports (315, 150) to its
    // container.
    const double atX = shape.left() + x, atY = shape.top() + y;
    if (Control* container = shape.container())
        report(*container, atX, atY);
    else
        report(shape.form(), atX, atY);
}

}  // namespace

void PassesMouse::userMouseDown(int button, int shift, double x, double y) {
    passToContainer(*this, x, y,
                    [&](auto& to, double atX, double atY) { to.userMouseDown(button, shift, atX, atY); });
}

void PassesMouse::userMouseMove(int buttons, int shift, double x, double y) {
    passToContainer(*this, x, y,
                    [&](auto& to, double atX, double atY) { to.userMouseMove(buttons, shift, atX, atY); });
}

void PassesMouse::userMouseUp(int button, int shift, double x, double y, bool overControl) {
    passToContainer(*this, x, y, [&](auto& to, double atX, double atY) {
        to.userMouseUp(button, shift, atX, atY, overControl);
    });
}

void PassesMouse::userDoubleClick(int button, int shift, double x, double y) {
    passToContainer(*this, x, y,
                    [&](auto& to, double atX, double atY) { to.userDoubleClick(button, shift, atX, atY); });
}

void PassesMouse::userMouseWheel(int delta, int shift, double x, double y) {
    passToContainer(*this, x, y,
                    [&](auto& to, double atX, double atY) { to.userMouseWheel(delta, shift, atX, atY); });
}

Line::Line(Form& form, std::string name, Control* container, int index)
    : PassesMouse(form, std::move(name), container, index) {}

void Line::setX1(int x) {
    // Each single-coordinate setter goes through setPoints, so the bounds and the Geometry notice
    // follow every edit.
    setPoints(x, y1_, x2_, y2_);
}
void Line::setY1(int y) {
    setPoints(x1_, y, x2_, y2_);
}
void Line::setX2(int x) {
    setPoints(x1_, y1_, x, y2_);
}
void Line::setY2(int y) {
    setPoints(x1_, y1_, x2_, y);
}

void Line::setPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    // The bounds are moved before the change is reported, so whatever reacts to Geometry sees the
    // new box.
    updateBounds();
    changed(prop::Geometry);
}

void Line::setBorderWidth(int width) {
    // Widths below 1 are raised to 1, so a zero or negative width still draws a one-pixel line.
    borderWidth_ = std::max(1, width);
    changed(prop::Style);
}

void Line::setLineStyle(DrawStyle style) {
    lineStyle_ = style;
    changed(prop::Style);
}

void Line::updateBounds() {
    // The bounds span both points whichever end comes first: (500, 200) to (100, 800) gives left
    // 100, top 200, width 400, height 600. A horizontal or vertical line gets a height or width of
    // 0.
    move(std::min(x1_, x2_), std::min(y1_, y2_), std::abs(x2_ - x1_), std::abs(y2_ - y1_));
}

Shape::Shape(Form& form, std::string name, Control* container, int index)
    : PassesMouse(form, std::move(name), container, index) {
    setForeColor(colours::black);
}

void Shape::setShape(Kind shape) {
    shape_ = shape;
    changed(prop::Style);
}

void Shape::setFilled(bool filled) {
    // Only Solid or Transparent is set here, but filled() also reads DiagonalCross as filled.
    setFillStyle(filled ? FillStyle::Solid : FillStyle::Transparent);
}

void Shape::setFillStyle(FillStyle style) {
    fillStyle_ = style;
    changed(prop::Style);
}

void Shape::setFillColor(Colour colour) {
    fillColor_ = colour;
    changed(prop::Style);
}

void Shape::setBorderWidth(int width) {
    borderWidth_ = std::max(1, width);
    changed(prop::Style);
}

}  // namespace ui
