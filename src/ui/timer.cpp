#include "ui/timer.h"

#include "ui/form.h"
#include "ui/session.h"

namespace ui {

// Tells the platform whenever a timer's interval or enabled state changes. On a tick, TimerEvent
// runs only while the timer is enabled, has a positive interval and its form is loaded.
Timer::Timer(Form& form, std::string name, int index) : Control(form, std::move(name), nullptr, index) {}

void Timer::setInterval(int milliseconds) {
    if (milliseconds < 0) throw InvalidValue("Invalid property value: timer interval");
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    form().session().platform().timerChanged(*this);
}

bool Timer::running() const {
    return enabled() && interval_ > 0 && form().isLoaded();
}

void Timer::fire() {
    if (running()) TimerEvent();
}

void Timer::enabledChanged() {
    form().session().platform().timerChanged(*this);
}

}  // namespace ui
