#include "desktop/image_view.h"

#include <qdrawutil.h>
#include <QPaintEvent>
#include <QPainter>

#include "desktop/qt_picture.h"
#include "desktop/region_drawing.h"

namespace desktop {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {}

void ImageWidget::setImage(const QImage& image) {
    image_ = image;
    update();
}

void ImageWidget::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void ImageWidget::setBorder(bool border) {
    border_ = border;
    update();
}

void ImageWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!image_.isNull())
        drawImageInRegion(painter, stretch_ ? rect() : QRect(QPoint(0, 0), image_.size()), image_,
                          event->region());
    if (border_) qDrawPlainRect(&painter, rect(), palette().color(QPalette::WindowText), 1);
}

ImageView::ImageView(FormWindow& window, ui::Image& image, QWidget* parent)
    : ControlView(window, image), image_(new ImageWidget(parent)) {
    setWidget(image_);
    image_->setFocusPolicy(Qt::NoFocus);
}

void ImageView::refresh(unsigned props) {
    const auto& image = static_cast<const ui::Image&>(*control());
    if (props & ui::prop::Picture) image_->setImage(imageOf(image.picture()));
    if (props & ui::prop::Style) {
        image_->setStretch(image.stretch());
        image_->setBorder(image.border());
    }
}

}  // namespace desktop
