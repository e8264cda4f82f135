#pragma once

#include <stdexcept>
#include <string>

#include "ui/picture.h"
#include "ui/types.h"

namespace ui {

class Form;

enum class ControlKind {
    Label,
    Image,
    PictureBox,
    ListBox,
    ComboBox,
    CheckBox,
    OptionButton,
    Frame,
    TextBox,
    Menu,
    Timer,
    Line,
    Shape,
    DriveList,
    FolderList,
    ListView,
    Grid,
};

// What changed in a model, so that a view refreshes only that.
namespace prop {
enum : unsigned {
    Geometry = 1u << 0,
    Visible = 1u << 1,
    Enabled = 1u << 2,
    Caption = 1u << 3,  // caption or text
    Items = 1u << 4,    // list entries
    Selection = 1u << 5,
    Value = 1u << 6,  // check and option values, menu ticks
    Picture = 1u << 7,
    Drawing = 1u << 8,
    Style = 1u << 9,  // colours, font, alignment, borders
    ToolTip = 1u << 10,
    WindowState = 1u << 11,
    Cell = 1u << 12,  // the one cell of a grid that it names as changed last
    All = ~0u,
};
}

// A backend's binding to one model object; the model tells it what changed.
class ModelView {
public:
    virtual ~ModelView() = default;
    virtual void modelChanged(unsigned props) = 0;
};

// A property set to a value the control cannot take (the old toolkit's run-time error), for example
// choosing a text that no entry of a choose-only list has.
class InvalidValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of every control: identity, container, geometry in twips, common properties and events.
// Code changes properties through the setters; the backend reports what the user did through the
// user...() entry points, which apply the toolkit's event rules.
class Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    // Registers the control with its form in design order. `container` is the frame or picture box
    // that holds it, or null for the form itself.
    Control(Form& form, std::string name, Control* container = nullptr, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual ControlKind kind() const = 0;
    // Graphical controls (labels, images, lines, shapes) are drawn beneath windowed controls.
    virtual bool isGraphical() const { return false; }

    const std::string& name() const { return name_; }
    int index() const { return index_; }  // position in a control array, -1 for a single control
    Form& form() const { return form_; }
    Control* container() const { return container_; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const {
        settleSize();
        return width_;
    }
    int height() const {
        settleSize();
        return height_;
    }
    virtual void setLeft(int left);
    virtual void setTop(int top);
    virtual void setWidth(int width);
    virtual void setHeight(int height);
    // Moves and sizes at once; a negative width or height keeps the present one.
    void move(int left, int top, int width = -1, int height = -1);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Visible and enabled, together with every container above it.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(std::string text);
    // The control's own mouse pointer: the picture shown, its centre on the pointer's spot, while the
    // pointer is over the control; a null picture for the platform's usual pointer.
    const Picture& mouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const Picture& icon);

    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour colour);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    void setFontSize(double size);
    void setFontBold(bool bold);

    // Caption of labels, frames, check boxes, option buttons and menu entries; text of text and combo
    // boxes. Controls without one ignore it.
    virtual std::string caption() const { return {}; }
    virtual void setCaption(const std::string&) {}
    virtual bool hasCaption() const { return false; }

    // Gives the control the keyboard focus; fails with InvalidValue when the control or its form
    // cannot take it (hidden, disabled, not shown).
    void setFocus();
    bool hasFocus() const;

    // Events.
    Event<> Click;
    Event<> DblClick;
    Event<int /*button*/, int /*shift*/, double /*x*/, double /*y*/> MouseDown;
    Event<int /*button*/, int /*shift*/, double /*x*/, double /*y*/> MouseMove;
    Event<int /*button*/, int /*shift*/, double /*x*/, double /*y*/> MouseUp;
    Event<int /*delta*/, int /*shift*/, double /*x*/, double /*y*/> MouseWheel;
    // The pointer has left the control: it is over neither the control nor anything inside it, or a window
    // came between them.
    Event<> MouseLeave;
    Event<int& /*keyCode*/, int /*shift*/> KeyDown;
    Event<int& /*keyCode*/, int /*shift*/> KeyUp;
    Event<int& /*keyAscii*/> KeyPress;
    Event<> GotFocus;
    Event<> LostFocus;

    // What the user did, as the backend (or a test) reports it. Mouse positions are in the control's
    // own coordinates (twips, or the picture box's scale). A press and its release reach the control
    // that got the press; `overControl` says whether the release happened over it. The order is the
    // old toolkit's: MouseDown, MouseUp, Click for a single click; a second press of a double click
    // gives DblClick and its release MouseUp alone. Disabled controls ignore the mouse.
    virtual void userMouseDown(int button, int shift, double x, double y);
    virtual void userMouseMove(int buttons, int shift, double x, double y);
    virtual void userMouseUp(int button, int shift, double x, double y, bool overControl);
    virtual void userDoubleClick(int button, int shift, double x, double y);
    virtual void userMouseWheel(int delta, int shift, double x, double y);
    // Reported also while the control is disabled: what its handlers keep of the pointer over it ends here.
    void userMouseLeave();
    // Key events pass through the form first when it previews keys; the returned code or character is
    // what is left after the handlers (0 when a handler cancelled the key).
    int userKeyDown(int keyCode, int shift);
    int userKeyUp(int keyCode, int shift);
    int userKeyPress(int keyAscii);
    void userGotFocus();
    // The focus went elsewhere; nothing when the control had lost it already (hidden or disabled by code).
    void userLostFocus();
    // A click made with the keyboard or by the mouse, without the mouse-up part.
    virtual void userClick();

    void attachView(ModelView* view) { view_ = view; }
    ModelView* view() const { return view_; }

protected:
    void changed(unsigned props);
    // The click semantics of the control (toggle a box, select an option); the default raises Click.
    virtual void performClick();
    virtual void enabledChanged() {}
    virtual void fontChanged() {}
    // A control that sizes itself to its content (an auto-sized label) marks its size as changed instead
    // of measuring at once: the views hear of a new geometry, and fitSize() measures when the size is
    // next read or set. A caption set several times is measured once, and a control of a window that is
    // loaded but not shown is measured only if code reads its size. A width or height set while a fitting
    // is due takes the place of that dimension's fitting: a label given both is never measured.
    void sizeToBeFitted();
    // The size the content asks for; leaves a dimension it does not fit as it is.
    virtual void fitSize(int& width, int& height) {
        (void)width;
        (void)height;
    }
    // Brings a size marked as changed up to date.
    void settleSize() const {
        if (fitWidth_ || fitHeight_) const_cast<Control*>(this)->fitPendingSize();
    }
    // Whether a release ends a click: the left button, released over the control, after a single press.
    bool completesClick(int button, bool overControl) const;

private:
    // The focus leaves the control when it holds it: LostFocus runs.
    void focusLeaves();
    void fitPendingSize();

    Form& form_;
    std::string name_;
    Control* container_;
    int index_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string tag_;
    std::string toolTip_;
    Picture mouseIcon_;
    Colour foreColor_ = colours::buttonText;
    Colour backColor_ = colours::buttonFace;
    Font font_;
    ModelView* view_ = nullptr;
    bool lastPressWasDouble_ = false;
    // The dimensions whose fitting is due.
    bool fitWidth_ = false;
    bool fitHeight_ = false;
};

}  // namespace ui
