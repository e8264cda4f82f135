/*
 * Holds a form's state, forwards property changes to its attached view, and drives its lifecycle:
 * load runs Form_Load once, show and showModal load first and then hand the window to the
 * platform, and unload asks Form_QueryUnload and Form_Unload before marking the form gone for
 * good. User entry points raise the form's events, with Click held back after a double click.
 * Controls register themselves, so that timers can be told when the form loads or unloads.
 */
#include "ui/form.h"

#include <algorithm>
#include <stdexcept>

#include "ui/session.h"
#include "ui/timer.h"

namespace ui {

Form::Form(Session& session, std::string name) : session_(session), name_(std::move(name)) {}

Form::~Form() = default;

void Form::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    changed(prop::Caption);
}

// A negative width or height keeps the current value; one Geometry change is reported either way.
void Form::move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    changed(prop::Geometry);
}

void Form::setWidth(int width) {
    move(left_, top_, width, -1);
}

void Form::setHeight(int height) {
    move(left_, top_, -1, height);
}

void Form::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    changed(prop::Style);
}

void Form::setControlBox(bool shown) {
    controlBox_ = shown;
    changed(prop::Style);
}

void Form::setMinMaxButtons(bool shown) {
    minMaxButtons_ = shown;
    changed(prop::Style);
}

void Form::setWindowState(WindowState state) {
    if (state == windowState_) return;
    windowState_ = state;
    changed(prop::WindowState);
}

void Form::setBackColor(Colour colour) {
    backColor_ = colour;
    changed(prop::Style);
}

void Form::setForeColor(Colour colour) {
    foreColor_ = colour;
    changed(prop::Style);
}

void Form::setFont(const Font& font) {
    font_ = font;
    changed(prop::Style);
}

Control* Form::findControl(const std::string& name, int index) const {
    for (Control* control : controls_)
        if (control->name() == name && control->index() == index) return control;
    return nullptr;
}

void Form::initialize() {
    if (initialized_) return;
    initialized_ = true;
    Form_Initialize();
}

void Form::load() {
    // loading_ stops a re-entrant load from inside Form_Load; loaded_ is set beforehand so that
    // code there sees the form as loaded.
    if (loaded_ || loading_) return;
    if (unloaded_) throw std::logic_error("form " + name_ + " used after it was unloaded");
    loading_ = true;
    loaded_ = true;
    try {
        Form_Load();
    } catch (...) {
        loading_ = false;
        throw;
    }
    loading_ = false;
    // Timers are told only after Form_Load has finished.
    timersChanged();
}

void Form::show() {
    load();
    // Form_Load may unload the form, in which case nothing is shown.
    if (unloaded_) return;  // the load unloaded it again
    visible_ = true;
    modal_ = false;
    session_.platform().showForm(*this);
}

void Form::show(Form& owner) {
    owner_ = &owner;
    show();
}

void Form::showModal(Form* owner) {
    load();
    if (unloaded_) return;
    visible_ = true;
    modal_ = true;
    session_.platform().runModal(*this, owner);
    modal_ = false;
    // A session ending during the modal loop reaches the caller as ProgramEnd.
    if (session_.ending()) throw ProgramEnd();
}

void Form::hide() {
    load();
    if (!visible_) return;
    visible_ = false;
    session_.platform().hideForm(*this);
}

void Form::setVisible(bool visible) {
    if (visible)
        show();
    else
        hide();
}

bool Form::unload(UnloadMode mode) {
    if (unloaded_) return true;
    if (loaded_) {
        // Either handler can set cancel to nonzero to keep the form loaded; a form never loaded
        // skips both and is simply marked unloaded.
        int cancel = 0;
        Form_QueryUnload(cancel, mode);
        if (cancel != 0) return false;
        Form_Unload(cancel);
        if (cancel != 0) return false;
    }
    const bool wasLoaded = loaded_;
    visible_ = false;
    loaded_ = false;
    unloaded_ = true;
    // Timers and the platform hear of it only if the form had been loaded; the session always
    // does.
    if (wasLoaded) {
        timersChanged();
        session_.platform().formUnloaded(*this);
    }
    session_.formUnloaded(*this);
    return true;
}

void Form::startDrag() {
    session_.platform().startWindowDrag(*this);
}

void Form::userActivated() {
    if (!loaded_) return;
    if (session_.activeForm() == this) return;
    session_.formActivated(*this);
    Form_Activate();
}

void Form::userDeactivated() {
    if (session_.activeForm() != this) return;
    session_.formDeactivated(*this);
    Form_Deactivate();
}

void Form::hideOnUserClose(int& cancel, UnloadMode mode, const std::function<void()>& closeCommand) {
    // Only a close from the control menu becomes a hide or the given command; other unload modes
    // go ahead.
    if (mode != UnloadMode::ControlMenu) return;
    cancel = 1;
    if (closeCommand)
        closeCommand();
    else
        hide();
}

void Form::userClose() {
    unload(UnloadMode::ControlMenu);
}

void Form::userMouseDown(int button, int shift, double x, double y) {
    lastPressWasDouble_ = false;
    MouseDown(button, shift, x, y);
}

void Form::userMouseMove(int buttons, int shift, double x, double y) {
    MouseMove(buttons, shift, x, y);
}

void Form::userMouseUp(int button, int shift, double x, double y, bool overForm) {
    MouseUp(button, shift, x, y);
    // The release that follows the second press of a double click raises only MouseUp.
    if (overForm && button == LeftButton && !lastPressWasDouble_) Click();
}

void Form::userDoubleClick(int button, int, double, double) {
    lastPressWasDouble_ = true;
    if (button == LeftButton) DblClick();
}

void Form::userMouseWheel(int delta, int shift, double x, double y) {
    MouseWheel(delta, shift, x, y);
}

int Form::userKeyDown(int keyCode, int shift) {
    KeyDown(keyCode, shift);
    // Handlers receive keyCode by reference, so the returned value is whatever they left in it.
    return keyCode;
}

int Form::userKeyUp(int keyCode, int shift) {
    KeyUp(keyCode, shift);
    return keyCode;
}

int Form::userKeyPress(int keyAscii) {
    KeyPress(keyAscii);
    return keyAscii;
}

void Form::userMoved(int left, int top) {
    left_ = left;
    top_ = top;
}

void Form::userWindowStateChanged(WindowState state) {
    windowState_ = state;
}

void Form::focusMoved(Control* control) {
    activeControl_ = control;
}

void Form::registerControl(Control* control) {
    controls_.push_back(control);
}

void Form::unregisterControl(Control* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    // Clearing the active control keeps the form from pointing at a control it no longer holds.
    if (activeControl_ == control) activeControl_ = nullptr;
}

void Form::changed(unsigned props) {
    if (view_) view_->modelChanged(props);
}

void Form::timersChanged() {
    for (Control* control : controls_)
        if (control->kind() == ControlKind::Timer)
            session_.platform().timerChanged(static_cast<Timer&>(*control));
}

}  // namespace ui
