#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "desktop/control_view.h"
#include "ui/label.h"
#include "ui/picture.h"

namespace desktop {

// A picture painted on its container, stretched to the widget or at its natural size; transparent
// where it has no picture. The picture decodes when the widget first paints it or its image is asked
// for: an image that never paints (a store of pictures placed outside its window) decodes none.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent);
    const QImage& image() const;
    void setPicture(const ui::Picture& picture);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    void setBorder(bool border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ui::Picture picture_;
    mutable std::optional<QImage> image_;  // the picture's image, once asked for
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
