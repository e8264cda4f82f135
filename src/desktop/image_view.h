#pragma once

#include <QImage>
#include <QWidget>

#include "desktop/control_view.h"
#include "ui/label.h"

namespace desktop {

// A picture painted on its container, stretched to the widget or at its natural size; transparent
// where it has no picture.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent);
    const QImage& image() const { return image_; }
    void setImage(const QImage& image);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    void setBorder(bool border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    bool stretch_ = false;
    bool border_ = false;
};

class ImageView : public ControlView {
public:
    ImageView(FormWindow& window, ui::Image& image, QWidget* parent);

protected:
    void refresh(unsigned props) override;
    bool fillsBackground() const override { return false; }

private:
    ImageWidget* image_;
};

}  // namespace desktop
