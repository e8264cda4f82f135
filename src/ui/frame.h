#pragma once

#include "ui/control.h"

namespace ui {

// A frame: a container with a caption and, usually, a border. Option buttons inside it form a group.
class Frame : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    Frame(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::Frame; }

    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override;
    bool hasCaption() const override { return true; }
    bool border() const { return border_; }
    void setBorder(bool border);

private:
    std::string caption_;
    bool border_ = true;
};

}  // namespace ui
