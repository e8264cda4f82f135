/*
 * Translates between the program's message-box requests and answers and Qt's QMessageBox.
 * makeMessageBox builds a box from a request without showing it, mapping each requested answer to
 * a standard button and choosing the default. After the caller has run the box, answerOf reads
 * back which button was pressed, or decides the answer for a box closed without one. buttonOf and
 * answerOf invert each other for the seven named answers.
 */
#include "desktop/message_box.h"

#include <QAbstractButton>

#include "desktop/units.h"

namespace desktop {

QMessageBox::StandardButton buttonOf(ui::MessageAnswer answer) {
    using A = ui::MessageAnswer;
    switch (answer) {
        case A::Ok:
            return QMessageBox::Ok;
        case A::Cancel:
            return QMessageBox::Cancel;
        case A::Abort:
            return QMessageBox::Abort;
        case A::Retry:
            return QMessageBox::Retry;
        case A::Ignore:
            return QMessageBox::Ignore;
        case A::Yes:
            return QMessageBox::Yes;
        case A::No:
            return QMessageBox::No;
    }
    // Any answer value outside the switch maps to Ok.
    return QMessageBox::Ok;
}

ui::MessageAnswer answerOf(QMessageBox::StandardButton button) {
    using A = ui::MessageAnswer;
    switch (button) {
        case QMessageBox::Ok:
            return A::Ok;
        case QMessageBox::Abort:
            return A::Abort;
        case QMessageBox::Retry:
            return A::Retry;
        case QMessageBox::Ignore:
            return A::Ignore;
        case QMessageBox::Yes:
            return A::Yes;
        case QMessageBox::No:
            return A::No;
        // Any other button, Cancel and Close included, maps to Cancel.
        default:
            return A::Cancel;
    }
}

QMessageBox::Icon iconOf(ui::MessageIcon icon) {
    switch (icon) {
        case ui::MessageIcon::Critical:
            return QMessageBox::Critical;
        case ui::MessageIcon::Question:
            return QMessageBox::Question;
        case ui::MessageIcon::Warning:
            return QMessageBox::Warning;
        case ui::MessageIcon::Information:
            return QMessageBox::Information;
        case ui::MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

std::unique_ptr<QMessageBox> makeMessageBox(const ui::MessageBoxRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(toQString(request.title));
    // Plain text format shows markup characters in the message exactly as typed.
    box->setTextFormat(Qt::PlainText);
    box->setText(displayText(request.text));
    box->setIcon(iconOf(request.icon));
    const auto answers = ui::answersOf(request.buttons);
    QMessageBox::StandardButtons buttons;
    for (ui::MessageAnswer answer : answers)
        buttons |= buttonOf(answer);
    box->setStandardButtons(buttons);
    // defaultButton counts from 1. A value of 0 wraps to the largest size_t and so, like any
    // number past the last button, falls back to the first button. For example, with Yes, No,
    // Cancel and a value of 2, No becomes the default.
    const std::size_t defaultIndex = std::size_t(request.defaultButton - 1);
    box->setDefaultButton(buttonOf(defaultIndex < answers.size() ? answers[defaultIndex] : answers.front()));
    return box;
}

ui::MessageAnswer answerOf(const QMessageBox& box, const ui::MessageBoxRequest& request) {
    // clickedButton is null when the box was closed without pressing a button.
    if (QAbstractButton* pressed = box.clickedButton()) return answerOf(box.standardButton(pressed));
    // Closed without a button: Cancel where there is one, else the only button, else the last one.
    const auto answers = ui::answersOf(request.buttons);
    for (ui::MessageAnswer answer : answers)
        if (answer == ui::MessageAnswer::Cancel) return answer;
    // With no Cancel among the buttons the last one answers; for Yes and No that is No, and for a
    // lone Ok it is Ok.
    return answers.back();
}

}  // namespace desktop
