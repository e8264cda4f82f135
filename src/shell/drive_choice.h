#pragma once

#include <string>

#include "ui/controls.h"

namespace sortiva {

// Points a folder list at the drive its drive list now shows. A drive that cannot be read is named in the
// "Drive Error" warning (in the interface language) and the drive list goes back to `remembered`, which
// is tried only once. True when the folder list shows the chosen drive.
bool ShowChosenDrive(ui::DriveListBox& drives, ui::DirListBox& folders, const std::string& remembered);

}  // namespace sortiva
