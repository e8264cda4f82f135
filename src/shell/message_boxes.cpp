/*
 * Builds a message box request from its parts and hands it to the running program's platform,
 * which shows the box and returns the user's answer; Warn is the shortest path, a warning with the
 * default OK button.
 */
#include "shell/message_boxes.h"

#include "shell/app.h"

namespace sortiva {

ui::MessageAnswer ShowMessage(const std::string& title, const std::string& text, ui::MessageIcon icon,
                              ui::MessageButtons buttons, int defaultButton) {
    ui::MessageBoxRequest request;
    request.title = title;
    request.text = text;
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    // Both overloads end in the request form, so the platform call stays in one place.
    return ShowMessage(request);
}

ui::MessageAnswer ShowMessage(const ui::MessageBoxRequest& request) {
    return app().platform().messageBox(request);
}

void Warn(const std::string& title, const std::string& text) {
    ShowMessage(title, text, ui::MessageIcon::Warning);
}

}  // namespace sortiva
