#pragma once

#include <QColor>
#include <QWidget>

#include "desktop/control_view.h"
#include "ui/shapes.h"

namespace desktop {

// A line painted on its container between two points of the widget; the mouse goes through it.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent);
    void setLine(QPoint from, QPoint to, const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine);
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    QColor colour() const { return colour_; }
    Qt::PenStyle penStyle() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;
    QColor colour_;
    int width_ = 1;
    Qt::PenStyle style_ = Qt::SolidLine;
};

class LineView : public ControlView {
public:
    LineView(FormWindow& window, ui::Line& line, QWidget* parent);
    // The widget covers the line's bounds and the pen's width around them.
    void applyGeometry() override;

protected:
    void refresh(unsigned props) override;
    bool fillsBackground() const override { return false; }

private:
    LineWidget* line_;
};

// A rectangle, square, oval, circle or rounded rectangle painted on its container; the mouse goes
// through it.
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent);
    void setShape(ui::Shape::Kind shape, const QColor& border, int borderWidth,
                  ui::Shape::FillStyle fillStyle, const QColor& fill);
    ui::Shape::Kind shape() const { return shape_; }
    bool filled() const { return fillStyle_ != ui::Shape::FillStyle::Transparent; }
    ui::Shape::FillStyle fillStyle() const { return fillStyle_; }
    QColor fillColour() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ui::Shape::Kind shape_ = ui::Shape::Kind::Rectangle;
    QColor border_;
    int borderWidth_ = 1;
    ui::Shape::FillStyle fillStyle_ = ui::Shape::FillStyle::Transparent;
    QColor fill_;
};

class ShapeView : public ControlView {
public:
    ShapeView(FormWindow& window, ui::Shape& shape, QWidget* parent);

protected:
    void refresh(unsigned props) override;
    bool fillsBackground() const override { return false; }

private:
    ShapeWidget* shape_;
};

}  // namespace desktop
