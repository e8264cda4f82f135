#pragma once

#include <string>

#include "ui/platform.h"

namespace sortiva {

// Shows a message box of the program and gives the button the user pressed. A lone carriage return in
// the text breaks a line; `defaultButton` counts from the left, from 1.
ui::MessageAnswer ShowMessage(const std::string& title, const std::string& text, ui::MessageIcon icon,
                              ui::MessageButtons buttons = ui::MessageButtons::Ok, int defaultButton = 1);

// Shows a message box as the request describes it and gives the button the user pressed.
ui::MessageAnswer ShowMessage(const ui::MessageBoxRequest& request);

// A warning with its OK button.
void Warn(const std::string& title, const std::string& text);

}  // namespace sortiva
