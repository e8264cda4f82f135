#pragma once

#include <QGroupBox>

#include "desktop/control_view.h"
#include "ui/frame.h"

namespace desktop {

// A titled group box, or a plain area without border and title.
class FrameWidget : public QGroupBox {
public:
    explicit FrameWidget(QWidget* parent);
    bool plain() const { return plain_; }
    void setPlain(bool plain);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool plain_ = false;
};

class FrameView : public ControlView {
public:
    FrameView(FormWindow& window, ui::Frame& frame, QWidget* parent);

protected:
    void refresh(unsigned props) override;

private:
    FrameWidget* frame_;
};

}  // namespace desktop
