#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <memory>

namespace sortiva::testing {

// An X server of the test program's own (Xvfb) with openbox as its window manager, and Qt's application on
// it (Qt's X11 platform), for the whole test program. Without Xvfb, openbox, xdotool or xprop on the
// machine the application runs on Qt's offscreen platform instead and `available` is false, so that the
// tests that need the window manager skip.
class WindowManagerDisplay : public ::testing::Environment {
public:
    static bool available() { return available_; }

    void SetUp() override;
    void TearDown() override;

private:
    static inline bool available_ = false;
    QProcess server_, windowManager_;
    std::unique_ptr<QApplication> application_;
};

}  // namespace sortiva::testing
