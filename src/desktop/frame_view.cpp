/*
 * Shows a frame control as a group box, either titled with a border or a plain area with neither,
 * and brings the widget in line with the model on each caption or style change.
 */
#include "desktop/frame_view.h"

#include "desktop/units.h"

namespace desktop {

FrameWidget::FrameWidget(QWidget* parent) : QGroupBox(parent) {}

void FrameWidget::setPlain(bool plain) {
    plain_ = plain;
    update();
}

void FrameWidget::paintEvent(QPaintEvent* event) {
    // The background is Qt's (auto-fill); a plain frame draws nothing more.
    if (!plain_) QGroupBox::paintEvent(event);
}

FrameView::FrameView(FormWindow& window, ui::Frame& frame, QWidget* parent)
    : ControlView(window, frame), frame_(new FrameWidget(parent)) {
    setWidget(frame_);
    frame_->setFocusPolicy(Qt::NoFocus);
}

void FrameView::refresh(unsigned props) {
    const auto& frame = static_cast<const ui::Frame&>(*control());
    if (props & (ui::prop::Caption | ui::prop::Style)) {
        // A title shows only with a border, so a caption change and a style change both redo the
        // plain state and the title together.
        frame_->setPlain(!frame.border());
        frame_->setTitle(frame.border() ? toQString(frame.caption()) : QString());
    }
}

}  // namespace desktop
