#pragma once

#include <gtest/gtest.h>

// Mouse events from QTest go through the window system, as a user's do: the press's widget gets the
// release, double clicks are made from two presses (a test program may set it for all its files).
#ifndef QTEST_QPA_MOUSE_HANDLING
#define QTEST_QPA_MOUSE_HANDLING
#endif
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "desktop/form_window.h"
#include "desktop/qt_platform.h"
#include "modal_watchdog.h"
#include "test_form.h"
#include "ui/session.h"

namespace desktop::testing {

// A fresh platform and session per test, with the test window shown and active. A modal window or pop-up
// that a test leaves up fails it and is closed (modal_watchdog.h).
class DesktopTest : public ::testing::Test {
public:
    DesktopTest() { platform.attach(session); }

    TestForm& showForm() {
        TestForm& form = session.form<TestForm>();
        session.dispatch([&] { form.show(); });
        QWidget* window = platform.windowOf(form);
        EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window));
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        form.log.clear();
        return form;
    }

    template <class W = QWidget>
    W* widget(const ui::Control& control) {
        return dynamic_cast<W*>(platform.widgetOf(control));
    }

    // The centre of a control's widget, in the widget's coordinates.
    static QPoint centre(QWidget* w) { return w->rect().center(); }

    QtPlatform platform{*static_cast<QApplication*>(QCoreApplication::instance())};
    ui::Session session{platform};
    ModalWatchdog watchdog{platform};
};

using Log = std::vector<std::string>;

}  // namespace desktop::testing
