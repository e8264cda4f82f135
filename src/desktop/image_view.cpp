/*
 * ImageWidget keeps a picture and decodes it into a cached image only when that image is first
 * needed; setPicture drops the cache so the next paint decodes the new picture. paintEvent draws
 * the image over the whole widget or at its own size from the top-left corner, limited to the
 * region being repainted, then an optional frame. ImageView holds one ImageWidget for a ui::Image
 * control and copies only the properties that refresh reports as changed.
 */
#include "desktop/image_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "desktop/qt_picture.h"
#include "desktop/region_drawing.h"

namespace desktop {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {}

const QImage& ImageWidget::image() const {
    // The cache is mutable so this const accessor can fill it on the first call.
    if (!image_) image_ = imageOf(picture_);
    return *image_;
}

void ImageWidget::setPicture(const ui::Picture& picture) {
    picture_ = picture;
    image_.reset();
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
    // A null image draws nothing, leaving the widget transparent.
    if (const QImage& shown = image(); !shown.isNull())
        drawImageInRegion(painter, stretch_ ? rect() : QRect(QPoint(0, 0), shown.size()), shown,
                          event->region());
    if (border_) {
        // A one-pixel frame as four filled edges, which Qt fills through any clip faster than it strokes
        // an outline.
        const QColor colour = palette().color(QPalette::WindowText);
        const QRect r = rect();
        // QRect::bottom() and right() are the last pixel inside, so for a 10 by 10 rect at 0,0 the
        // bottom edge is row 9 and the right edge column 9.
        for (const QRect& edge : {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
                                  QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())})
            painter.fillRect(edge, colour);
    }
}

ImageView::ImageView(FormWindow& window, ui::Image& image, QWidget* parent)
    : ControlView(window, image), image_(new ImageWidget(parent)) {
    setWidget(image_);
    image_->setFocusPolicy(Qt::NoFocus);
}

void ImageView::refresh(unsigned props) {
    const auto& image = static_cast<const ui::Image&>(*control());
    // props is a bit set, so several properties can refresh in one call.
    if (props & ui::prop::Picture) image_->setPicture(image.picture());
    if (props & ui::prop::Style) {
        image_->setStretch(image.stretch());
        image_->setBorder(image.border());
    }
}

}  // namespace desktop
