#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "desktop/control_view.h"
#include "ui/picture_box.h"

namespace desktop {

class PictureBoxView;

// A picture box: a 2-pixel sunken border when it has one, and inside it an off-screen image holding the
// back colour, the loaded picture at its natural size at the top left, and the box's kept drawing
// operations replayed over it in order; its transient drawing is painted over that image at each paint.
class PictureBoxWidget : public QWidget {
public:
    PictureBoxWidget(QWidget* parent, PictureBoxView& view);
    // The inner area as drawn, brought up to date with the model's operations first.
    const QImage& canvas();
    // The inner area as it shows: the kept image with the transient drawing over it.
    QImage composed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureBoxView& view_;
};

class PictureBoxView : public ControlView {
public:
    PictureBoxView(FormWindow& window, ui::PictureBox& box, QWidget* parent);

    QPoint childOrigin() const override;
    QPointF toControlUnits(QPointF pixels) const override;
    // Replays what the model drew since the last time: only the appended operations while the model's
    // drawing revision stays the same, everything again otherwise. Reads the model, never changes it.
    const QImage& syncCanvas();
    // Paints the box's transient drawing on a painter whose device is the inner area.
    void paintTransient(QPainter& painter) const;
    int borderPixels() const;

protected:
    void refresh(unsigned props) override;
    bool fillsBackground() const override { return false; }

private:
    PictureBoxWidget* box_;
    QImage canvas_;
    std::size_t replayed_ = 0;
    unsigned long revision_ = 0;
    bool redrawAll_ = true;
};

}  // namespace desktop
