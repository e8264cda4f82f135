#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/types.h"

namespace ui {

class Session;
class Timer;

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4 };
// Where a window first appears: at its own left and top, centred on its owner or on the screen, or where
// the window system places a new window.
enum class StartPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
// Why a form is being unloaded, as QueryUnload hears it.
enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3, FormOwner = 5 };

// A window: its design properties, its controls in design order and its life cycle.
//
// Life cycle: the session creates a form on its first use and runs Form_Initialize; Form_Load runs
// once, at load(), which show() and the session's form<F>() call when the form is not loaded yet;
// Form_Activate runs each time the form becomes the active window. unload() runs Form_QueryUnload and
// Form_Unload and then drops the instance: the next use creates a new one.
class Form {
public:
    Form(Session& session, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Session& session() const { return session_; }
    const std::string& name() const { return name_; }

    // Design properties. Width and height are those of the window's inner area, in twips.
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width = -1, int height = -1);
    void setWidth(int width);
    void setHeight(int height);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    bool controlBox() const { return controlBox_; }
    void setControlBox(bool shown);
    // The minimise and maximise boxes, where the border style offers them.
    bool minMaxButtons() const { return minMaxButtons_; }
    void setMinMaxButtons(bool shown);
    StartPosition startPosition() const { return startPosition_; }
    void setStartPosition(StartPosition position) { startPosition_ = position; }
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour);
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour colour);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool preview) { keyPreview_ = preview; }

    // Controls in design order, menu entries included.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* findControl(const std::string& name, int index = -1) const;
    Control* activeControl() const { return activeControl_; }

    // Life cycle.
    bool isLoaded() const { return loaded_; }
    bool isUnloaded() const { return unloaded_; }
    void load();
    void show();
    // Shows the form without blocking, owned by `owner`: it stays above its owner on the screen. The owner
    // stays for later showings.
    void show(Form& owner);
    Form* owner() const { return owner_; }
    // Shows the form modally, above `owner` (or else the active form), and returns once it is hidden or
    // unloaded.
    void showModal(Form* owner = nullptr);
    bool isModal() const { return modal_; }
    void hide();
    // Returns false when a handler cancelled the unload.
    bool unload(UnloadMode mode = UnloadMode::Code);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Starts the interactive move of the window with the mouse, as a press on a caption would.
    void startDrag();

    // Events of the window's background.
    Event<> Click;
    Event<> DblClick;
    Event<int, int, double, double> MouseDown;
    Event<int, int, double, double> MouseMove;
    Event<int, int, double, double> MouseUp;
    Event<int, int, double, double> MouseWheel;
    Event<int&, int> KeyDown;
    Event<int&, int> KeyUp;
    Event<int&> KeyPress;

    // What the user or the platform did.
    void userActivated();
    void userDeactivated();
    void userClose();  // the title bar's close button
    void userMouseDown(int button, int shift, double x, double y);
    void userMouseMove(int buttons, int shift, double x, double y);
    void userMouseUp(int button, int shift, double x, double y, bool overForm);
    void userDoubleClick(int button, int shift, double x, double y);
    void userMouseWheel(int delta, int shift, double x, double y);
    // Keys while none of the form's controls has the focus: the form's own, KeyPreview or not. Each gives
    // the key its handler left (0 when the handler took it).
    int userKeyDown(int keyCode, int shift);
    int userKeyUp(int keyCode, int shift);
    int userKeyPress(int keyAscii);
    void userMoved(int left, int top);
    // The window manager changed the window's state (the user minimised or restored it there).
    void userWindowStateChanged(WindowState state);
    void focusMoved(Control* control);  // the keyboard focus went to this control

    void attachView(ModelView* view) { view_ = view; }
    ModelView* view() const { return view_; }

    // Called by the session right after construction.
    void initialize();

protected:
    // The window's handlers, named as the old toolkit names them.
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(int& /*cancel*/, UnloadMode /*mode*/) {}
    virtual void Form_Unload(int& /*cancel*/) {}
    // For a Form_QueryUnload of a window that lasts the whole run: a close by the user (the title bar's
    // close, Alt+F4) hides the window instead of unloading it, so that its controls keep their state. A
    // window whose own close command does more than hide it passes that command, which runs instead.
    void hideOnUserClose(int& cancel, UnloadMode mode, const std::function<void()>& closeCommand = {});

private:
    friend class Control;
    void registerControl(Control* control);
    void unregisterControl(Control* control);
    void changed(unsigned props);
    void timersChanged();

    Session& session_;
    std::string name_;
    std::string caption_;
    std::string tag_;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    bool controlBox_ = true;
    bool minMaxButtons_ = true;
    StartPosition startPosition_ = StartPosition::CenterScreen;
    WindowState windowState_ = WindowState::Normal;
    Colour backColor_ = colours::buttonFace;
    Colour foreColor_ = colours::buttonText;
    Font font_;
    bool keyPreview_ = false;
    std::vector<Control*> controls_;
    Control* activeControl_ = nullptr;
    bool initialized_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloaded_ = false;
    bool visible_ = false;
    bool modal_ = false;
    Form* owner_ = nullptr;
    bool lastPressWasDouble_ = false;
    ModelView* view_ = nullptr;
};

}  // namespace ui
