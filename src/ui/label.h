#pragma once

#include "ui/control.h"
#include "ui/picture.h"

namespace ui {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

// A caption drawn on its container. With auto-size on, the label takes the size of its caption in its font.
class Label : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    Label(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::Label; }
    bool isGraphical() const override { return true; }

    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override;
    bool hasCaption() const override { return true; }

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    bool transparent() const { return transparent_; }  // back style: transparent or opaque
    void setTransparent(bool transparent);
    bool border() const { return border_; }
    void setBorder(bool border);

protected:
    void fontChanged() override;
    void fitSize(int& width, int& height) override;

    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool border_ = false;
};

// A picture drawn on its container, stretched to the control or at its natural size.
class Image : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    Image(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::Image; }
    bool isGraphical() const override { return true; }

    const Picture& picture() const { return picture_; }
    // Without stretch the image takes the picture's size.
    void setPicture(const Picture& picture);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    bool border() const { return border_; }
    void setBorder(bool border);

private:
    Picture picture_;
    bool stretch_ = false;
    bool border_ = false;
};

}  // namespace ui
