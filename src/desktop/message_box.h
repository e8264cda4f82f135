#pragma once

#include <QMessageBox>
#include <memory>

#include "ui/platform.h"

namespace desktop {

// The Qt button of an answer and the answer of a Qt button (Cancel for a button that is none of them).
QMessageBox::StandardButton buttonOf(ui::MessageAnswer answer);
ui::MessageAnswer answerOf(QMessageBox::StandardButton button);
QMessageBox::Icon iconOf(ui::MessageIcon icon);

// A message box set up as asked, not shown yet: title, text (a lone CR breaks the line), icon, the
// buttons and the default one.
std::unique_ptr<QMessageBox> makeMessageBox(const ui::MessageBoxRequest& request, QWidget* parent = nullptr);

// The answer of a message box that was shown: the button pressed, or the one Escape stands for when it
// was closed without one.
ui::MessageAnswer answerOf(const QMessageBox& box, const ui::MessageBoxRequest& request);

}  // namespace desktop
