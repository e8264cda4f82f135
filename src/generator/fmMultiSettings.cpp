/*
 * Sets up the point-settings window alone: its translation tag, caption, size, tool-window border
 * without a control box, and grey background.
 */
#include "generator/fmMultiSettings.h"

namespace sortiva {

fmMultiSettings::fmMultiSettings(ui::Session& session) : ui::Form(session, "fmMultiSettings") {
    setTag("|317");
    setCaption("Edit Point Settings");
    move(0, 0, 5070, 2115);
    setBorderStyle(ui::BorderStyle::FixedToolWindow);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
}

}  // namespace sortiva
