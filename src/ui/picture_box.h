#pragma once

#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/picture.h"

namespace ui {

// How a drawing operation combines with what is already drawn; the values are the old toolkit's.
enum class DrawMode {
    Invert = 6,      // the destination inverted; the pen colour plays no part
    XorPen = 7,      // pen colour XOR destination
    NotXorPen = 10,  // inverse of (pen XOR destination)
    CopyPen = 13,    // the pen colour itself
};

// True for the modes that undo themselves when the same operation is drawn twice.
constexpr bool isSelfInverse(DrawMode mode) {
    return mode == DrawMode::Invert || mode == DrawMode::XorPen || mode == DrawMode::NotXorPen;
}

// One drawing operation of a picture box, in the box's scale units.
struct DrawOp {
    enum class Kind { Line, Box, Circle, Text, Picture };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, box corners, picture rectangle, text origin
    double radius = 0;                      // circles: centre at x1, y1
    double aspect = 1;                      // circles: vertical radius over horizontal radius
    Colour colour = 0;
    int width = 1;  // pen width in pixels
    DrawStyle style = DrawStyle::Solid;  // lines, boxes and circles
    DrawMode mode = DrawMode::CopyPen;
    bool filled = false;  // boxes and circles: the inside painted in fillColour
    Colour fillColour = 0;
    bool outlined = true;  // boxes and circles: the outline drawn in colour
    std::string text;
    Font font;
    double angle = 0;  // text angle in degrees, counter-clockwise
    Picture picture;
    bool operator==(const DrawOp&) const;
};

// A picture box: a container that shows a loaded picture and, over it, the drawing operations made
// on it, in order. The operations are kept, so that the backend can replay them and tests can read
// them. Coordinates are in scale units, twips unless a scale is set.
//
// Persistent drawing (on at start): what is drawn while it is on joins the box's kept image
// (drawOps()); what is drawn while it is off is transient (transientOps()) and shows over the kept
// image. A clear made while it is on clears both; one made while it is off removes only the transient
// drawing.
class PictureBox : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    PictureBox(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::PictureBox; }

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    bool border() const { return border_; }
    void setBorder(bool border);

    // Scale: the user coordinates of the box's inner area. Without a scale of its own it is twips.
    double scaleLeft() const { return scaleLeft_; }
    double scaleTop() const { return scaleTop_; }
    double scaleWidth() const;
    double scaleHeight() const;
    void setScale(double left, double top, double width, double height);
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    void resetScale();  // back to twips
    bool hasOwnScale() const { return ownScale_; }
    // Conversions between scale units and twips of the inner area.
    double toTwipsX(double x) const;
    double toTwipsY(double y) const;
    double fromTwipsX(double twipsX) const;
    double fromTwipsY(double twipsY) const;

    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool persistent) { autoRedraw_ = persistent; }

    // Pen and fill used by the drawing methods.
    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode mode) { drawMode_ = mode; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int width) { drawWidth_ = width; }
    DrawStyle drawStyle() const { return drawStyle_; }
    void setDrawStyle(DrawStyle style) { drawStyle_ = style; }
    bool fillSolid() const { return fillSolid_; }
    void setFillSolid(bool solid) { fillSolid_ = solid; }
    Colour fillColor() const { return fillColor_; }
    void setFillColor(Colour colour) { fillColor_ = colour; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // Drawing. A self-inverse operation that repeats the last operation exactly cancels it, so that
    // rubber-band drawing leaves nothing behind.
    void cls();
    void line(double x1, double y1, double x2, double y2, Colour colour);
    // A box outlined in `colour` whose inside follows the fill style (solid with the fill colour, or
    // transparent); `filled` paints the whole box in `colour` instead, without a separate outline.
    void box(double x1, double y1, double x2, double y2, Colour colour, bool filled);
    // A circle outlined in `colour` whose inside follows the fill style. With an aspect other than 1 it is
    // an ellipse: `radius` is its longer half-axis, horizontal for an aspect below 1 (the vertical one is
    // radius times aspect), vertical above 1 (the horizontal one is radius divided by aspect).
    void circle(double x, double y, double radius, Colour colour, double aspect = 1);
    // The width and the height of a text in the box's font, in its scale units.
    double textWidth(const std::string& text) const;
    double textHeight(const std::string& text) const;
    // Writes text at the current point and moves the current point below it.
    void print(const std::string& text);
    void printAt(double x, double y, const std::string& text, double angle = 0);
    void paintPicture(const Picture& picture, double x, double y, double width, double height);
    const std::vector<DrawOp>& drawOps() const { return ops_; }
    const std::vector<DrawOp>& transientOps() const { return transientOps_; }
    // Changes whenever the operations change other than by appending (cleared, one cancelled, the scale
    // changed), so that a view can replay only what was appended while it stays the same.
    unsigned long drawRevision() const { return drawRevision_; }

    // Colour of the loaded picture at a point in scale units, or -1 outside it.
    long point(double x, double y) const;

    void setWidth(int width) override;
    void setHeight(int height) override;

private:
    void draw(DrawOp op);

    Picture picture_;
    bool border_ = true;
    bool autoRedraw_ = true;
    bool ownScale_ = false;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    DrawMode drawMode_ = DrawMode::CopyPen;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    bool fillSolid_ = false;
    Colour fillColor_ = 0;
    double currentX_ = 0, currentY_ = 0;
    std::vector<DrawOp> ops_;
    std::vector<DrawOp> transientOps_;
    unsigned long drawRevision_ = 0;
};

}  // namespace ui
