/*
 * Runs the dialog that collects the simulator's folders and writes FBPath.txt. The constructor
 * lays out and wires the controls, Form_Load starts in the compact English layout, and each
 * activation records the drive and fills the simulator entry from the folder list. Drive and
 * folder list changes fill whichever entry targetEntry picks, and the English and Other options
 * toggle the layout, moving the window so its vertical centre stays put. Apply checks the entries
 * in order, asks about a missing simulator program, writes and rereads the file, and hides the
 * dialog; Cancel closes the dialog in redirect mode and ends the program otherwise.
 */
#include "shell/fmFBDirectory.h"

#include "core/text_file.h"
#include "shell/app.h"
#include "shell/drive_choice.h"
#include "shell/fb_path_file.h"
#include "shell/fmSortiva.h"
#include "shell/folder_upkeep.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/message_texts.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

// The window's inner area: the heights of the old design less its title bar and borders (420 twips).
constexpr int compactHeight = 4965 - 420, expandedHeight = 6960 - 420;
// When expanded, the folder list narrows so it ends at 5415, short of fraDirChoice at 5520; in the
// compact layout it is as wide as the entries.
constexpr int compactListWidth = 7455, expandedListWidth = 5355;
constexpr int compactButtonTop = 3840, expandedButtonTop = 5820;
// Half the height change: (6540 - 4545) / 2 = 997, so moving the window by it keeps its vertical
// centre as it grows or shrinks.
constexpr int windowShift = 997;

// A white bold caption, sized to its text.
void designLabel(ui::Label& label, int left, int top, const std::string& tag, const std::string& caption) {
    // Forwards to the shared designLabel with the bold font and white text.
    sortiva::designLabel(label, left, top, style::boldFont, ui::colours::white, tag, caption);
}

void designEntry(ui::TextBox& entry, int top) {
    // Each entry spans the dialog's inner width of 7455, like the compact folder list.
    entry.move(60, top, 7455, 315);
    entry.setBackColor(ui::colours::black);
    entry.setForeColor(ui::colours::white);
    entry.setFont(style::comboFont);
}

}  // namespace

fmFBDirectory::fmFBDirectory(ui::Session& session) : ui::Form(session, "fmFBDirectory") {
    setTag("|100");
    setCaption("Locate IL-2 Sturmovik 1946 Directory");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setStartPosition(ui::StartPosition::CenterScreen);
    // The height set here is replaced by setLayout(false) in Form_Load.
    move(45, 435, 7590, 6390 - 420);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    setFont(ui::Font{"Tahoma", 8.25, true});

    designLabel(lblFBDrive, 60, 60, "|102", "Select IL-2 Sturmovik 1946 Drive");
    drvDriveList.move(60, 300, 3195, 330);
    designFrame(fraLanguage, 3420, 60, 4095, 555, "|101", "IL-2 Sturmovik 1946 Installation");
    designBox(optEnglish, 840, 240, 1335, 195, style::boldFont, "|103", "English");
    // English is the default kind, matching the compact layout that Form_Load applies.
    optEnglish.setValue(true);
    designBox(optOther, 2580, 240, 1215, 195, style::boldFont, "|104", "Other ");
    designLabel(lblFBDirectory, 60, 720, "|110", "Select IL-2 Sturmovik 1946 Directory");
    dirFBDirectory.move(60, 960, 5355, 2010);
    designFrame(fraDirChoice, 5520, 855, 1995, 2220, "|105", "Active Directory");
    fraDirChoice.setVisible(false);
    fraDirChoice.setEnabled(false);
    designBox(optFB, 120, 360, 1815, 195, style::boldFont, "|106", "Forgotten Battles");
    // optFB starts chosen, so the lists feed the simulator entry first when Other is picked.
    optFB.setValue(true);
    designBox(optSingleMis, 120, 660, 1695, 555, style::boldFont, "|107", "Single Missions");
    designBox(optCoopMis, 120, 1320, 1635, 195, style::boldFont, "|108", "Co-op Missions");
    designBox(optSkins, 120, 1680, 1755, 435, style::boldFont, "|109", "Skins");
    for (ui::OptionButton* option : {&optFB, &optSingleMis, &optCoopMis, &optSkins})
        option->setEnabled(false);
    designLabel(lblFBDirectoryText, 60, 3120, "|111",
                "FB Directory (example) E:\\Games\\Ubisoft\\IL-2 Sturmovik 1946\\");
    designEntry(txtDirectory, 3360);
    designLabel(lblSingleMis, 60, 3780, "|112", "Single Missions Directory");
    designEntry(txtSingleMis, 4020);
    designLabel(lblCoopMis, 120, 4440, "|113", "Co-op Missions Directory");
    designEntry(txtCoopMis, 4680);
    designLabel(lblSkins, 60, 5100, "|114", "Skins Directory");
    designEntry(txtSkins, 5340);
    for (ui::Control* control : std::initializer_list<ui::Control*>{&lblSingleMis, &txtSingleMis, &lblCoopMis,
                                                                    &txtCoopMis, &lblSkins, &txtSkins}) {
        control->setVisible(false);
        control->setEnabled(false);
    }
    for (ui::Control* list : std::initializer_list<ui::Control*>{&drvDriveList, &dirFBDirectory}) {
        list->setBackColor(ui::colours::black);
        list->setForeColor(ui::colours::white);
        list->setFont(ui::Font{"Tahoma", 8.25, true});
    }
    // setLayout replaces these button tops; each caption stands 150 below its picture's top, the
    // same offset setLayout keeps.
    imgApply.move(1815, 5760, 495, 555);
    designLabel(lblApply, 2415, 5910, "|116", "Apply");
    lblApply.setFont(ui::Font{"Tahoma", 9.75, true});
    imgExit.move(4575, 5760, 495, 555);
    designLabel(lblClose, 5145, 5910, "|115", "Cancel");
    lblClose.setFont(ui::Font{"Tahoma", 9.75, true});

    // Apply gets the normal face and Cancel the red one.
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    SetUpPictureButton(imgExit, ButtonFace::Red);
    drvDriveList.Change = [this] { drvDriveList_Change(); };
    dirFBDirectory.Change = [this] { dirFBDirectory_Change(); };
    optEnglish.Click = [this] { optEnglish_Click(); };
    optOther.Click = [this] { optOther_Click(); };
    imgApply.Click = [this] { imgApply_Click(); };
    imgExit.Click = [this] { imgExit_Click(); };
}

void fmFBDirectory::Form_Load() {
    // Collapses to the English layout before the captions are translated for
    // modVar().LanguageIndex.
    setLayout(false);
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmFBDirectory::Form_Activate() {
    // Recorded on each activation as the fallback drive for ShowChosenDrive; the simulator entry
    // is then overwritten from the folder list's current folder.
    LastGoodDrive = drvDriveList.drive();
    fillFromFolderList(txtDirectory);
}

void fmFBDirectory::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    // Only Apply and Cancel leave the dialog.
    if (mode == ui::UnloadMode::ControlMenu) cancel = 1;
}

// Enables, shows and places the controls of the Other installation, or disables and hides them.
void fmFBDirectory::setLayout(bool expanded) {
    // The frame, its options and the three extra entries with their labels are switched together,
    // so none of them is ever visible yet disabled.
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &fraDirChoice, &optFB, &optSingleMis, &optCoopMis, &optSkins, &lblSingleMis, &txtSingleMis,
             &lblCoopMis, &txtCoopMis, &lblSkins, &txtSkins}) {
        control->setEnabled(expanded);
        control->setVisible(expanded);
    }
    dirFBDirectory.setWidth(expanded ? expandedListWidth : compactListWidth);
    const int buttonTop = expanded ? expandedButtonTop : compactButtonTop;
    imgApply.setTop(buttonTop);
    imgExit.setTop(buttonTop);
    lblApply.setTop(buttonTop + 150);
    lblClose.setTop(buttonTop + 150);
    // The window is not moved here; the option handlers shift it by windowShift.
    setHeight(expanded ? expandedHeight : compactHeight);
}

ui::TextBox& fmFBDirectory::targetEntry() {
    // In English, every list change feeds the simulator entry, whatever option of fraDirChoice was
    // left chosen; in Other, the chosen option picks the entry, with the simulator entry as the
    // fallback.
    if (optEnglish.value() || optFB.value()) return txtDirectory;
    if (optSingleMis.value()) return txtSingleMis;
    if (optCoopMis.value()) return txtCoopMis;
    if (optSkins.value()) return txtSkins;
    return txtDirectory;
}

// The folder list's folder with a separator after it; a drive's root, which ends with one already,
// without it ("E:"). The file system's root ("/") stays as it is: it is a folder to choose as well.
void fmFBDirectory::fillFromFolderList(ui::TextBox& entry) {
    const std::string& path = dirFBDirectory.path();
    if (!EndsWithSeparator(path))
        entry.setText(path + kFolderSeparator);
    else
        entry.setText(path.size() > 1 ? path.substr(0, path.size() - 1) : path);
}

void fmFBDirectory::drvDriveList_Change() {
    // Only a readable drive fills the entry; on failure ShowChosenDrive sets the remembered drive,
    // and that drive's Change runs this handler again.
    if (ShowChosenDrive(drvDriveList, dirFBDirectory, LastGoodDrive)) fillFromFolderList(targetEntry());
}

void fmFBDirectory::dirFBDirectory_Change() {
    fillFromFolderList(targetEntry());
}

void fmFBDirectory::optEnglish_Click() {
    // Moving down by windowShift and collapsing undoes the move that optOther_Click makes.
    move(left(), top() + windowShift);
    setLayout(false);
}

void fmFBDirectory::optOther_Click() {
    move(left(), top() - windowShift);
    setLayout(true);
}

// Shows a warning about an entry and puts the focus there; always true (the entry is refused).
bool fmFBDirectory::refuse(const std::string& text, ui::TextBox& entry) {
    // Wraps the text in a warning box titled "Invalid Entry".
    return refuse(ui::MessageBoxRequest{"Invalid Entry", text, ui::MessageIcon::Warning}, entry);
}

bool fmFBDirectory::refuse(const ui::MessageBoxRequest& warning, ui::TextBox& entry) {
    ShowMessage(warning);
    try {
        // setFocus may throw ui::InvalidValue; it is caught so the entry still counts as refused
        // after the warning.
        entry.setFocus();
    } catch (const ui::InvalidValue&) {
    }
    return true;
}

// Refuses an entry that cannot stand as a line of FBPath.txt; false when it can.
bool fmFBDirectory::refuseFolderEntry(ui::TextBox& entry) {
    // The blanks around an entry are dropped when it is used.
    const std::string folder = TrimBlanks(entry.text());
    const std::string quoted = "\"" + folder + "\"";
    // CheckFolderEntry reports only the first fault it finds, checking control characters, then
    // the code page, then relative paths; each fault gets its own message.
    switch (CheckFolderEntry(folder)) {
        case FolderEntryFault::None:
            return false;
        case FolderEntryFault::ControlCharacter:
            return refuse("The folder entry holds a line break or another control character.\r"
                          "Please enter the folder on one line.",
                          entry);
        case FolderEntryFault::NotWindows1252:
            return refuse(CharacterNotKeptMessage("Invalid Entry", UIString(1203) + " " + quoted, folder,
                                                  UIString(1784), UIString(1785)),
                          entry);
        case FolderEntryFault::NotAbsolute:
            return refuse("The folder " + quoted +
                              " is not a full path.\rPlease enter the folder from the root of its drive.",
                          entry);
    }
    // Reached only for a value outside the enumerators, which is treated as no fault.
    return false;
}

// Asks whether to go on with a simulator folder that holds no program file of the simulator.
bool fmFBDirectory::confirmFolder(const std::string& folder, bool english) {
    // English accepts either pf.exe or il2fb.exe as proof of the simulator folder, Other only
    // il2fb.exe; folder already ends with a separator.
    if (english && (FileExists(folder + "pf.exe") || FileExists(folder + "il2fb.exe"))) return true;
    if (!english && FileExists(folder + "il2fb.exe")) return true;
    const std::string quoted = "\"" + folder + "\"";
    std::string title = "FB Location Query";
    std::string text;
    // Only the English kind has a French message; Other always asks in English.
    if (english && IsFrench()) {
        title = UIString(863);
        text = UIString(858) + " il2fb.exe " + UIString(859) + " pf.exe " + UIString(860) + "\r\r" + quoted +
               "\r\r" + UIString(861) + "\r" + UIString(862);
    } else {
        text =
            std::string(english ? "Neither the \"il2fb.exe\" file or the \"pf.exe\"" : "The \"il2fb.exe\"") +
            " file could not be found at location:\r\r" + quoted +
            "\r\rSortiva will not operate correctly if the location is incorrect.\r"
            "Do you wish to continue with the current entry?";
    }
    // Any answer but Yes stops Apply.
    return ShowMessage(title, text, ui::MessageIcon::Warning, ui::MessageButtons::YesNo, 2) ==
           ui::MessageAnswer::Yes;
}

// Writes FBPath.txt from the entries and reads the four folders back from it.
bool fmFBDirectory::writeFolders(const std::string& folder) {
    const InstallKind kind = optEnglish.value() ? InstallKind::English : InstallKind::Other;
    // In English, FBPathLines ignores the three other entries, so any text left in them is never
    // written.
    const auto lines = FBPathLines(kind, folder, txtSingleMis.text(), txtCoopMis.text(), txtSkins.text());
    std::optional<std::array<std::string, 4>> written;
    // Reading the file back makes the stored folders exactly what the file holds, and a file that
    // fails ReadFBPathFile's checks counts as not written.
    if (core::writeLines(FBPathFilePath(), lines)) written = ReadFBPathFile();
    if (!written) {
        ShowMessage("Sortiva", "Sortiva could not write the folders into the file\r" + FBPathFilePath(),
                    ui::MessageIcon::Warning);
        return false;
    }
    SetSimulatorFolders(*written);
    return true;
}

void fmFBDirectory::imgApply_Click() {
    // A simulator folder must be given: an empty entry would make every folder of the program relative.
    if (TrimBlanks(txtDirectory.text()).empty() &&
        refuse("There must be a valid entry for the IL-2 Sturmovik 1946 directory.", txtDirectory))
        return;
    // folder is the trimmed simulator entry with a separator at its end; it is used for the
    // program check and as the file's first line.
    const std::string folder = FolderText(txtDirectory.text());
    const bool english = optEnglish.value();
    if (!english) {
        // In Other, all three extra entries are required; they are checked top to bottom, so the
        // focus lands on the first empty one.
        if (TrimBlanks(txtSingleMis.text()).empty() &&
            refuse("There must be a valid entry for single mission directory.", txtSingleMis))
            return;
        if (TrimBlanks(txtCoopMis.text()).empty() &&
            refuse("There must be a valid entry for co-op mission directory.", txtCoopMis))
            return;
        if (TrimBlanks(txtSkins.text()).empty() &&
            refuse("There must be a valid entry for skins directory.", txtSkins))
            return;
    }
    // The format checks come after the emptiness checks and before the program check, so the
    // confirmation only ever sees a usable folder.
    if (refuseFolderEntry(txtDirectory)) return;
    if (!english)
        for (ui::TextBox* entry : {&txtSingleMis, &txtCoopMis, &txtSkins})
            if (refuseFolderEntry(*entry)) return;
    if (!confirmFolder(folder, english)) return;
    // On a write failure, the dialog stays open with its entries as they are.
    if (!writeFolders(folder)) return;

    // The mission folders are created only after writeFolders has stored the new folders in
    // MainSV.
    CreateSingleMisFolders();
    CreateCoopMisFolder();
    // The main window's Launch button shows the new simulator folder as its tooltip.
    app().form<fmSortiva>().imgStartFB.setToolTipText(mainSV().FBPath);
    // Cleared, so a later Cancel ends the program unless RedirectMode is set again.
    mainSV().RedirectMode = false;
    hide();
}

void fmFBDirectory::imgExit_Click() {
    // In redirect mode, Cancel only unloads the dialog; otherwise it ends the session's program.
    if (mainSV().RedirectMode) {
        unload();
        return;
    }
    session().endProgram();
}

}  // namespace sortiva
