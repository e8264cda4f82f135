// The viewer locator fmKestrix through the forms kit over a temporary folder tree: the folder and file
// texts, Apply's checks, the drive that cannot be read, Cancel.
#include <gtest/gtest.h>

#include "shell/app.h"
#include "shell/main_sv.h"
#include "support/quick_mission_program.h"
#include "support/temp_folder.h"
#include "tools/fmKestrix.h"
#include "tools/viewer_entry.h"

namespace sortiva {
namespace {

using testing::QuickMissionProgram;

// A typed entry and the result CheckViewerEntry must give for it.
struct EntryCase {
    const char* entry;
    ViewerEntryCheck check;
};

TEST(ViewerLocator, ApplyChecksTheEntrysEndingAndName) {
    // The ending ".exe" is matched in any case, while the name "Kestrix" is matched with its case.
    // An empty entry or one too short to hold the ending is not a program. The last case has
    // neither the name check passed nor a character Windows-1252 can hold, and it gets
    // NotWindows1252.
    const EntryCase cases[] = {
        {"C:\\Program Files\\Kestrix's Aircraft Viewer 4_06\\viewer.exe", ViewerEntryCheck::Fine},
        {"/opt/Kestrix/VIEWER.EXE", ViewerEntryCheck::Fine},              // the ending in any case
        {"/opt/kestrix/viewer.exe", ViewerEntryCheck::NotNamedKestrix},   // the name with case
        {"/opt/Kestrix/readme.txt", ViewerEntryCheck::NotAProgram},
        {"/opt/Kestrix/", ViewerEntryCheck::NotAProgram},
        {"xe", ViewerEntryCheck::NotAProgram},
        {"", ViewerEntryCheck::NotAProgram},
        // The settings file keeps the entry in single-byte Windows text: "\u00E9" fits, "\u0142" does not.
        {"C:\\Users\\Ren\u00E9\\Kestrix\\viewer.exe", ViewerEntryCheck::Fine},
        {"C:\\Users\\Micha\u0142\\Kestrix\\viewer.exe", ViewerEntryCheck::NotWindows1252},
        {"C:\\Users\\Micha\u0142\\viewer.exe", ViewerEntryCheck::NotWindows1252},  // refused before asked
    };
    // Each failure reports its entry.
    for (const EntryCase& c : cases)
        EXPECT_EQ(CheckViewerEntry(c.entry), c.check) << c.entry;
}

// A folder's text gets one separator added unless it already ends in one, as a root does. A file's
// text joins folder and file without doubling that separator.
TEST(ViewerLocator, TheEntryShowsAFolderWithOneSeparatorAndAFileAfterIt) {
    EXPECT_EQ(ViewerFolderText("/opt/viewer"), "/opt/viewer/");
    EXPECT_EQ(ViewerFolderText("/"), "/");
    EXPECT_EQ(ViewerFolderText("E:\\"), "E:\\");
    EXPECT_EQ(ViewerFileText("/opt/viewer", "v.exe"), "/opt/viewer/v.exe");
    EXPECT_EQ(ViewerFileText("/", "v.exe"), "/v.exe");
    EXPECT_EQ(ViewerFileText("E:\\", "v.exe"), "E:\\v.exe");
}

// A temporary tree: the viewer folder holds a program with "EXE" in capitals and a text file, and
// "other" holds two programs whose names lack Kestrix, with tool.exe before zzz.exe.
struct LocatorProgram : QuickMissionProgram {
    LocatorProgram() {
        tree.write("Kestrix Viewer 4_06/KestrixViewer.EXE", "program");
        tree.write("Kestrix Viewer 4_06/readme.txt", "text");
        tree.write("other/tool.exe", "program");
        tree.write("other/zzz.exe", "program");
    }
    fmKestrix& locator() { return test.app().form<fmKestrix>(); }
    // Setting the folder list's path refills the file list and the entry text.
    void openFolder(const std::string& relative) { locator().dirKXDirectory.setPath((tree.path() / relative).string()); }
    ui::ScriptedPlatform& platform() { return test.platform(); }

    testing::TempFolder tree;
};

TEST(ViewerLocator, AFolderShowsItsFirstProgramFileAndApplyStoresIt) {
    LocatorProgram program;
    fmKestrix& k = program.locator();
    EXPECT_EQ(k.caption(), "Locate \"Kestrix's Aircraft Viewer\"");
    program.openFolder("Kestrix Viewer 4_06");
    EXPECT_EQ(k.FilKXExeFile.listCount(), 1) << "\"EXE\" in capitals is a program file too";
    const std::string viewer = (program.tree.path() / "Kestrix Viewer 4_06/KestrixViewer.EXE").string();
    EXPECT_EQ(k.txtDirectory.text(), viewer);

    // A click on another file shows that one.
    program.openFolder("other");
    // A newly opened folder shows its first program file, tool.exe, ahead of zzz.exe.
    EXPECT_EQ(k.txtDirectory.text(), (program.tree.path() / "other/tool.exe").string());
    k.FilKXExeFile.userSelect(1);
    EXPECT_EQ(k.txtDirectory.text(), (program.tree.path() / "other/zzz.exe").string());

    program.openFolder("Kestrix Viewer 4_06");
    // Apply stores the entry in mainSV, writes it to Sortiva.ini as "KestrixLocation|" + path +
    // "\r\n", and unloads the dialog.
    k.imgApply.userClick();
    EXPECT_TRUE(program.platform().messages().empty());
    EXPECT_EQ(mainSV().KestrixLocation, viewer);
    EXPECT_NE(program.test.programFolder().read("Sortiva.ini").find("KestrixLocation|" + viewer + "\r\n"),
              std::string::npos);
    EXPECT_FALSE(app().formExists<fmKestrix>()) << "Apply unloads the dialog";
}

TEST(ViewerLocator, AnEntryThatIsNoProgramOrLacksTheViewersNameIsHeldBack) {
    LocatorProgram program;
    fmKestrix& k = program.locator();
    const std::string before = mainSV().KestrixLocation;
    // readme.txt fails the ending check, so the warning is shown, nothing is stored and the dialog
    // stays.
    k.txtDirectory.userEditText((program.tree.path() / "Kestrix Viewer 4_06/readme.txt").string());
    k.imgApply.userClick();
    const auto& messages = program.platform().messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].request.title, "Invalid Entry");
    EXPECT_EQ(messages[0].request.text, "Invalid entry for the program file!");
    EXPECT_EQ(messages[0].request.icon, ui::MessageIcon::Warning);

    // No by default keeps the dialog; Yes stores the entry.
    program.openFolder("other");
    const std::string tool = (program.tree.path() / "other/tool.exe").string();
    // tool.exe has the program ending but lacks the name, so Apply asks. The second button, No, is
    // the default, and with no answer queued the scripted platform answers No.
    k.imgApply.userClick();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].request.title, "Are You Sure You Have The Correct Location?");
    EXPECT_EQ(messages[1].request.text, "The file location appears to be incorrect, do you wish to continue?");
    EXPECT_EQ(messages[1].request.buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(messages[1].request.defaultButton, 2);
    EXPECT_EQ(messages[1].answer, ui::MessageAnswer::No);
    EXPECT_TRUE(app().formExists<fmKestrix>());
    EXPECT_EQ(mainSV().KestrixLocation, before);

    // The queued Yes answers the next question, so Apply stores tool.exe and unloads the dialog.
    program.platform().answerMessages({ui::MessageAnswer::Yes});
    k.imgApply.userClick();
    EXPECT_EQ(mainSV().KestrixLocation, tool);
    EXPECT_FALSE(app().formExists<fmKestrix>());
}

// A typed or pasted path that the settings file's single-byte Windows text cannot hold is refused with the
// character named; nothing is stored or written.
TEST(ViewerLocator, AnEntryTheSettingsFileCannotHoldIsRefused) {
    LocatorProgram program;
    fmKestrix& k = program.locator();
    const std::string before = mainSV().KestrixLocation;
    const std::string settings = program.test.programFolder().read("Sortiva.ini");
    // The character U+0142 is outside Windows-1252, so the message names it and the settings file
    // keeps the same bytes it had before.
    const std::string entry = (program.tree.path() / "Micha\u0142/Kestrix.exe").string();
    k.txtDirectory.userEditText(entry);
    k.imgApply.userClick();
    const auto& messages = program.platform().messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].request.title, "Invalid Entry");
    EXPECT_EQ(messages[0].request.text,
              "The program file \"" + entry + "\" has the character \"\u0142\" (U+0142), which single-byte Windows "
              "text cannot hold: Sortiva cannot keep it in its settings file.\rPlease choose a program file whose "
              "path has no such character.");
    EXPECT_EQ(mainSV().KestrixLocation, before);
    EXPECT_EQ(program.test.programFolder().read("Sortiva.ini"), settings);
    EXPECT_TRUE(app().formExists<fmKestrix>());
}

TEST(ViewerLocator, ADriveThatCannotBeReadGoesBackToTheRememberedOne) {
    LocatorProgram program;
    // The second drive cannot be read; choosing it shows Drive Error and puts the drive, folder
    // and entry back on "/".
    program.platform().driveList = {"/", "/no-such-drive-of-sortiva"};
    fmKestrix& k = program.locator();
    ASSERT_EQ(k.drvDriveList.drive(), "/");
    k.drvDriveList.userChooseDrive("/no-such-drive-of-sortiva");
    const auto& messages = program.platform().messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].request.title, "Drive Error");
    EXPECT_EQ(messages[0].request.text,
              "Error reading drive \"/no-such-drive-of-sortiva\"\rReturning to previous drive selection.");
    EXPECT_EQ(k.drvDriveList.drive(), "/");
    EXPECT_EQ(k.dirKXDirectory.path(), "/");
    EXPECT_EQ(k.txtDirectory.text(), "/") << "a root's text already ends in its separator";
}

TEST(ViewerLocator, CancelStoresNothing) {
    LocatorProgram program;
    const std::string before = mainSV().KestrixLocation;
    fmKestrix& k = program.locator();
    program.openFolder("Kestrix Viewer 4_06");
    // Cancel leaves mainSV's location as it was and unloads the dialog.
    k.imgExit.userClick();
    EXPECT_EQ(mainSV().KestrixLocation, before);
    EXPECT_FALSE(app().formExists<fmKestrix>());
    // The folder that was opened must not have reached the settings file.
    EXPECT_FALSE(program.test.programFolder().read("Sortiva.ini").find("Kestrix Viewer 4_06") != std::string::npos);
}

}  // namespace
}  // namespace sortiva
