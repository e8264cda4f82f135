/*
 * The viewer locator, built from a chain of drive, folder and .exe file lists. A drive change
 * moves the folder list. A folder change refills the file list, rewrites txtDirectory and selects
 * the first file. A file click puts the full entry into txtDirectory, which the user may also
 * edit. Apply trims that text and checks it with CheckViewerEntry. It refuses bad entries, asks
 * before taking a file that fails the name check, then stores the entry and writes the settings
 * through fmSortiva.
 */
#include "tools/fmKestrix.h"

#include "shell/app.h"
#include "shell/drive_choice.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/message_texts.h"
#include "shell/text_routines.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"
#include "tools/viewer_entry.h"

namespace sortiva {

fmKestrix::fmKestrix(ui::Session& session) : ui::Form(session, "fmKestrix") {
    setUpDesign();
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    SetUpPictureButton(imgExit, ButtonFace::Red);
    drvDriveList.Change = [this] { drvDriveList_Change(); };
    dirKXDirectory.Change = [this] { dirKXDirectory_Change(); };
    FilKXExeFile.Click = [this] { FilKXExeFile_Click(); };
    imgApply.Click = [this] { imgApply_Click(); };
    imgExit.Click = [this] { imgExit_Click(); };
}

void fmKestrix::setUpDesign() {
    setCaption("Locate \"Kestrix's Aircraft Viewer\"");
    // The dialog uses its own bold Arial instead of the shared style fonts.
    const ui::Font font{"Arial", 8.25, true};
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::CenterScreen, font, 8760, 5700);
    // With no control box, and with Form_QueryUnload cancelling control-menu closes, Apply and
    // Cancel are the ways out.
    setControlBox(false);

    designLabel(lblFBDrive, 60, 60, font, ui::colours::white, "", "Select  Drive");
    drvDriveList.move(60, 300, 3195, 330);
    designLabel(lblFBDirectory, 60, 720, font, ui::colours::white, "",
                "Select Kestrix's Viewer Directory (Double Click)");
    dirKXDirectory.move(60, 960, 4800, 2850);
    designLabel(Label1, 5040, 720, font, ui::colours::white, "", "Select Kestrix's Viewer Program File");
    FilKXExeFile.move(5040, 960, 3660, 2850);
    FilKXExeFile.setPattern("*.exe");
    for (ui::Control* list : std::initializer_list<ui::Control*>{&drvDriveList, &dirKXDirectory, &FilKXExeFile}) {
        designWhiteOnBlack(*list, font);
    }
    designLabel(lblFBDirectoryText, 60, 3960, font, ui::colours::white, "",
                "FB Directory (example)  C:\\Program Files\\Kestrix's Aircraft Viewer 4_06\\");
    txtDirectory.move(60, 4200, 8640, 315);
    designWhiteOnBlack(txtDirectory, style::comboFont);

    designButton(imgApply, 2400, 4740);
    designButtonCaption(lblApply, 2955, 4890, 1200, ui::Alignment::Left, "", "Apply");
    designButton(imgExit, 5160, 4740);
    designButtonCaption(lblClose, 5715, 4890, 1200, ui::Alignment::Left, "", "Cancel");
}

void fmKestrix::Form_Load() {
    // The drive shown at load is passed to ShowChosenDrive on every drive change.
    RememberedDrive = drvDriveList.drive();
    // A folder that the file list rejects leaves the file list as it was instead of stopping the
    // load, and the folder text is still shown.
    try {
        FilKXExeFile.setPath(dirKXDirectory.path());
    } catch (const ui::InvalidValue&) {
    }
    showFolderText();
}

void fmKestrix::Form_Activate() {
    // Each activation selects the first program file, if the folder holds any.
    selectFirstFile();
}

void fmKestrix::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    // Only Apply and Cancel leave the dialog.
    if (mode == ui::UnloadMode::ControlMenu) cancel = 1;
}

void fmKestrix::showFolderText() {
    txtDirectory.setText(ViewerFolderText(dirKXDirectory.path()));
}

void fmKestrix::selectFirstFile() {
    if (FilKXExeFile.listCount() > 0) FilKXExeFile.setListIndex(0);
}

void fmKestrix::drvDriveList_Change() {
    ShowChosenDrive(drvDriveList, dirKXDirectory, RememberedDrive);
}

void fmKestrix::dirKXDirectory_Change() {
    try {
        FilKXExeFile.setPath(dirKXDirectory.path());
    } catch (const ui::InvalidValue&) {
    }
    showFolderText();
    selectFirstFile();
}

void fmKestrix::FilKXExeFile_Click() {
    // Without a chosen file, the typed text is left alone.
    if (FilKXExeFile.listIndex() < 0) return;
    txtDirectory.setText(ViewerFileText(dirKXDirectory.path(), FilKXExeFile.text()));
}

void fmKestrix::imgApply_Click() {
    // The trimmed text is both checked and stored, so KestrixLocation never keeps the surrounding
    // blanks.
    const std::string entry = TrimBlanks(txtDirectory.text());
    // NotAProgram and NotWindows1252 refuse the entry and keep the dialog open. NotNamedKestrix
    // goes on only on a Yes answer.
    switch (CheckViewerEntry(entry)) {
        case ViewerEntryCheck::NotAProgram:
            ShowMessage("Invalid Entry", "Invalid entry for the program file!", ui::MessageIcon::Warning);
            return;
        case ViewerEntryCheck::NotWindows1252:
            ShowMessage(CharacterNotKeptMessage("Invalid Entry", UIString(1781) + " " + Quoted(entry), entry,
                                                UIString(1782), UIString(1783)));
            return;
        case ViewerEntryCheck::NotNamedKestrix:
            if (ShowMessage("Are You Sure You Have The Correct Location?",
                            "The file location appears to be incorrect, do you wish to continue?",
                            ui::MessageIcon::Warning, ui::MessageButtons::YesNo, 2) != ui::MessageAnswer::Yes)
                return;
            break;
        case ViewerEntryCheck::Fine:
            break;
    }
    // The settings file is written before the unload, so the new location is saved even if nothing
    // else is.
    mainSV().KestrixLocation = entry;
    app().form<fmSortiva>().Writeini();
    unload();
}

void fmKestrix::imgExit_Click() {
    unload();
}

}  // namespace sortiva
