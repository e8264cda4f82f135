/*
 * Points a folder list at the drive list's drive; when the drive cannot be read, it warns in
 * French or English and sets the drive list back to the remembered drive.
 */
#include "shell/drive_choice.h"

#include "shell/language.h"
#include "shell/message_boxes.h"

namespace sortiva {

bool ShowChosenDrive(ui::DriveListBox& drives, ui::DirListBox& folders, const std::string& remembered) {
    const std::string drive = drives.drive();
    try {
        folders.setPath(drive);
        return true;
    } catch (const ui::InvalidValue&) {
    }
    // Chosen once, so the title and both lines of the message share one language.
    const bool french = IsFrench();
    ShowMessage(french ? UIString(857) : "Drive Error",
                (french ? UIString(871) : std::string("Error reading drive ")) + "\"" + drive + "\"\r" +
                    (french ? UIString(872) : std::string("Returning to previous drive selection.")),
                ui::MessageIcon::Warning);
    // Going back raises the drive list's Change again, whose handler comes back here.
    if (drive != remembered) drives.setDrive(remembered);
    return false;
}

}  // namespace sortiva
