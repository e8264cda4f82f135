#pragma once

// A watch over the windows that can hold a test up: a modal window or a pop-up that no step of the test
// waits for (a message box that Qt's file dialog opens over itself, a warning of the program, a pop-up
// menu) runs a modal loop that nothing answers. The watchdog fails the test at once, naming the window and
// its text, and closes it, so that the command that opened it returns and the test goes on to its end.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "desktop/form_window.h"
#include "desktop/qt_platform.h"
#include "ui/control.h"

namespace desktop::testing {

// A window as a failure names it: its class (a form's window: the form), its title and what it says.
inline std::string DescribeWindow(QWidget& window) {
    QString kind = QString::fromLatin1(window.metaObject()->className());
    QStringList texts;
    if (auto* form = dynamic_cast<FormWindow*>(&window); form && form->form()) {
        kind = QString::fromStdString(form->form()->name());
        for (const ui::Control* control : form->form()->controls())
            if (control->kind() == ui::ControlKind::Label && control->visible() && !control->caption().empty())
                texts << QString::fromStdString(control->caption());
    } else if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        texts << box->text() << box->informativeText();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(&window)) {
        texts << dialog->directory().path() << dialog->selectedFiles();
    } else if (auto* menu = qobject_cast<QMenu*>(&window)) {
        for (const QAction* action : menu->actions()) texts << action->text();
    } else {
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisible()) texts << label->text();
    }
    texts.removeAll(QString());
    return QStringLiteral("%1 \"%2\": %3").arg(kind, window.windowTitle(), texts.join(" | ")).toStdString();
}

// Closes a window whatever it is: a dialog or a message box as its Cancel or Esc would, a form's window by
// hiding the form (which ends its modal loop even where the form refuses a close), anything else (a
// pop-up) by a close.
inline void CloseWindow(QtPlatform& platform, QWidget& window) {
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    else if (auto* form = dynamic_cast<FormWindow*>(&window); form && form->form())
        platform.dispatch([shown = form->form()] { shown->hide(); });
    else
        window.close();
}

class ModalWatchdog {
public:
    // Whether a modal window or pop-up is one a step of the test waits for.
    using Expected = std::function<bool(QWidget&)>;
    // A window expected for as long as the expectation lives.
    using Expectation = std::shared_ptr<void>;

    explicit ModalWatchdog(QtPlatform& platform) : platform_(platform) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(lookInterval);
    }

    [[nodiscard]] Expectation expect(Expected expected) {
        auto entry = expected_->insert(expected_->end(), std::move(expected));
        return std::shared_ptr<void>(nullptr, [list = std::weak_ptr(expected_), entry](void*) {
            if (const auto held = list.lock()) held->erase(entry);
        });
    }

    // A window up and unexpected at this many looks in a row is unexpected: a window that a step has just
    // answered may still be closing at one look.
    static constexpr int lookInterval = 50;
    static constexpr int looksBeforeFailing = 10;

private:
    void look() {
        QWidget* suspect = nullptr;
        for (QWidget* window : {QApplication::activePopupWidget(), QApplication::activeModalWidget()})
            if (window && window->isVisible() && !isExpected(*window)) {
                suspect = window;
                break;
            }
        if (!suspect || suspect != suspect_) {
            suspect_ = suspect;
            looks_ = suspect ? 1 : 0;
            return;
        }
        if (++looks_ < looksBeforeFailing) return;
        suspect_ = nullptr;
        looks_ = 0;
        ADD_FAILURE() << "a window that no step of the test waits for is up, and is closed: "
                      << DescribeWindow(*suspect);
        CloseWindow(platform_, *suspect);
    }

    bool isExpected(QWidget& window) {
        for (const Expected& expected : *expected_)
            if (expected(window)) return true;
        return false;
    }

    QtPlatform& platform_;
    QTimer timer_;
    std::shared_ptr<std::list<Expected>> expected_ = std::make_shared<std::list<Expected>>();
    QPointer<QWidget> suspect_;
    int looks_ = 0;
};

}  // namespace desktop::testing
