#pragma once

#include "ui/control.h"

namespace ui {

// Lines and shapes are drawn on their container and take no mouse input of their own: a press, move,
// release, double click or wheel turn over one reaches the container that holds it (the window, a frame
// or a picture box), at the container's coordinates, as if the shape were not there.
class PassesMouse : public Control {
public:
    using Control::Control;
    bool isGraphical() const override { return true; }

    void userMouseDown(int button, int shift, double x, double y) override;
    void userMouseMove(int buttons, int shift, double x, double y) override;
    void userMouseUp(int button, int shift, double x, double y, bool overControl) override;
    void userDoubleClick(int button, int shift, double x, double y) override;
    void userMouseWheel(int delta, int shift, double x, double y) override;
};

// A straight line between two points of its container, in twips.
class Line : public PassesMouse {
    friend class FormState;  // keeps what code can change and puts it back
public:
    Line(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::Line; }

    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setX1(int x);
    void setY1(int y);
    void setX2(int x);
    void setY2(int y);
    void setPoints(int x1, int y1, int x2, int y2);
    Colour borderColor() const { return foreColor(); }
    void setBorderColor(Colour colour) { setForeColor(colour); }
    int borderWidth() const { return borderWidth_; }  // pixels
    void setBorderWidth(int width);
    // Solid, dashed or dotted.
    DrawStyle lineStyle() const { return lineStyle_; }
    void setLineStyle(DrawStyle style);

private:
    void updateBounds();

    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderWidth_ = 1;
    DrawStyle lineStyle_ = DrawStyle::Solid;
};

// A rectangle, square, oval, circle or rounded rectangle drawn on its container.
class Shape : public PassesMouse {
    friend class FormState;  // keeps what code can change and puts it back
public:
    enum class Kind {
        Rectangle = 0,
        Square = 1,
        Oval = 2,
        Circle = 3,
        RoundedRectangle = 4,
        RoundedSquare = 5
    };
    // How the inside is painted in the fill colour; the values are the old toolkit's.
    enum class FillStyle { Solid = 0, Transparent = 1, DiagonalCross = 7 };

    Shape(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::Shape; }

    Kind shape() const { return shape_; }
    void setShape(Kind shape);
    bool filled() const { return fillStyle_ != FillStyle::Transparent; }
    void setFilled(bool filled);  // solid or transparent
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style);
    Colour fillColor() const { return fillColor_; }
    void setFillColor(Colour colour);
    Colour borderColor() const { return foreColor(); }
    void setBorderColor(Colour colour) { setForeColor(colour); }
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);

private:
    Kind shape_ = Kind::Rectangle;
    FillStyle fillStyle_ = FillStyle::Transparent;
    Colour fillColor_ = 0;
    int borderWidth_ = 1;
};

}  // namespace ui
