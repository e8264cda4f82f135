#pragma once

#include "ui/control.h"

namespace ui {

// A timer: while its form is loaded, it is enabled and its interval is above 0, Timer runs every
// interval milliseconds.
class Timer : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    Timer(Form& form, std::string name, int index = -1);
    ControlKind kind() const override { return ControlKind::Timer; }

    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool timerEnabled() const { return enabled(); }
    // Whether the platform should be running it now.
    bool running() const;

    // The platform's tick.
    void fire();

    Event<> TimerEvent;

protected:
    void enabledChanged() override;

private:
    int interval_ = 0;
};

}  // namespace ui
