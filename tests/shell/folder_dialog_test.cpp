/*
 * Checks how the program learns where the simulator is installed. FBPathLines builds the four
 * lines of FBPath.txt for an English or an Other installation, and the folder dialog fmFBDirectory
 * checks an entry before they are written. Most tests start Main with an empty FBPath.txt, so the
 * dialog shows modally and a registered handler plays the user. A refusal shows a message and
 * keeps the dialog open with focus on the bad entry; imgExit during the first start ends the
 * program by throwing ui::ProgramEnd. Message 0 comes before the dialog, so the dialog's own
 * messages start at index 1.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/fb_path_file.h"
#include "shell/fmFBDirectory.h"
#include "shell/fmSortiva.h"
#include "shell/main_sv.h"
#include "shell/startup.h"
#include "support/sample_simulator.h"

namespace sortiva {
namespace {

using testing::SampleSimulator;
using testing::TestApp;
namespace fs = std::filesystem;

// Inputs to FBPathLines and the lines it must return, in order: simulator folder, single missions,
// coop missions, skins.
struct LinesCase {
    InstallKind kind;
    const char* directory;
    const char* single;
    const char* coop;
    const char* skins;
    char separator;
    std::vector<std::string> lines;
};

// For English the other three entries are ignored and every folder hangs below the trimmed
// simulator folder; for Other each entry is trimmed, given one trailing separator if it lacks one,
// and single gets NN and Sortiva, coop gets Sortiva. Example: "  E:  " trims to "E:", gains "\"
// and yields "E:\Missions\Single\NN\Sortiva\"; a doubled separator already there stays doubled.
TEST(FBPathFile, TheLinesOfBothInstallationKinds) {
    const LinesCase cases[] = {
        {InstallKind::English,
         "E:\\Games\\IL-2 Sturmovik 1946",
         "",
         "",
         "",
         '\\',
         {"E:\\Games\\IL-2 Sturmovik 1946\\",
          "E:\\Games\\IL-2 Sturmovik 1946\\Missions\\Single\\NN\\Sortiva\\",
          "E:\\Games\\IL-2 Sturmovik 1946\\Missions\\Net\\coop\\Sortiva\\",
          "E:\\Games\\IL-2 Sturmovik 1946\\PaintSchemes\\Skins\\"}},
        // A drive's root as the folder list gives it, blanks around the entry, a second separator kept.
        {InstallKind::English,
         "  E:  ",
         "",
         "",
         "",
         '\\',
         {"E:\\", "E:\\Missions\\Single\\NN\\Sortiva\\", "E:\\Missions\\Net\\coop\\Sortiva\\",
          "E:\\PaintSchemes\\Skins\\"}},
        {InstallKind::English,
         "E:\\IL2\\\\",
         "ignored",
         "ignored",
         "ignored",
         '\\',
         {"E:\\IL2\\\\", "E:\\IL2\\\\Missions\\Single\\NN\\Sortiva\\",
          "E:\\IL2\\\\Missions\\Net\\coop\\Sortiva\\", "E:\\IL2\\\\PaintSchemes\\Skins\\"}},
        {InstallKind::Other,
         "D:\\IL2\\",
         " D:\\My Missions ",
         "D:\\Coop\\",
         "D:\\Skins",
         '\\',
         {"D:\\IL2\\", "D:\\My Missions\\NN\\Sortiva\\", "D:\\Coop\\Sortiva\\", "D:\\Skins\\"}},
        {InstallKind::English,
         "/home/pilot/il2",
         "",
         "",
         "",
         '/',
         {"/home/pilot/il2/", "/home/pilot/il2/Missions/Single/NN/Sortiva/",
          "/home/pilot/il2/Missions/Net/coop/Sortiva/", "/home/pilot/il2/PaintSchemes/Skins/"}},
        {InstallKind::Other,
         "/il2/",
         "/missions",
         "/coop/",
         "/skins",
         '/',
         {"/il2/", "/missions/NN/Sortiva/", "/coop/Sortiva/", "/skins/"}},
    };
    // The separator argument lets the same rules run on both "\" and "/" paths.
    for (const LinesCase& c : cases)
        EXPECT_EQ(FBPathLines(c.kind, c.directory, c.single, c.coop, c.skins, c.separator), c.lines)
            << c.directory;
}

// Starts the program with an empty FBPath.txt and lets the test act in the folder dialog.
void startWithDialog(TestApp& test, std::function<void(fmFBDirectory&)> action) {
    // An empty folder file makes Main open the folder dialog; the handler runs while the dialog is
    // modal, before Main returns.
    test.programFolder().write("FBPath.txt", "");
    test.platform().onModal("fmFBDirectory",
                            [action](ui::Form& form) { action(static_cast<fmFBDirectory&>(form)); });
    Main();
}

// The blanks around the path are trimmed; Apply hides the dialog, writes the sample's four lines,
// creates both mission folders and shows the folder as the main form's start button tooltip.
TEST(FolderDialog, ApplyWritesTheFolderFileAndCreatesTheMissionFolders) {
    SampleSimulator sim;
    TestApp test;
    startWithDialog(test, [&](fmFBDirectory& dialog) {
        dialog.txtDirectory.setText("  " + sim.path().string() + "  ");
        dialog.imgApply.userClick();
        EXPECT_FALSE(dialog.visible());
    });
    EXPECT_EQ(test.programFolder().read("FBPath.txt"), sim.fbPathFile());
    EXPECT_EQ(mainSV().SkinsDir, sim.folder() + "PaintSchemes/Skins/");
    EXPECT_TRUE(sim.exists("Missions/Single/NN/Sortiva"));
    EXPECT_TRUE(sim.exists("Missions/Net/coop/Sortiva"));
    EXPECT_EQ(app().form<fmSortiva>().imgStartFB.toolTipText(), sim.folder());
    // A single message means the dialog raised no warning of its own.
    EXPECT_TRUE(test.platform().messages().size() == 1);  // the request for the folders only
}

// Runs twice: No keeps the dialog open and the file empty, so imgExit ends the program; Yes
// accepts the folder and writes the file.
TEST(FolderDialog, AFolderWithoutTheSimulatorsProgramIsQueried) {
    for (const ui::MessageAnswer answer : {ui::MessageAnswer::No, ui::MessageAnswer::Yes}) {
        SampleSimulator sim;
        sim.remove("il2fb.exe");
        TestApp test;
        test.programFolder().write("FBPath.txt", "");
        // The first Ok answers the message shown before the dialog, the second answer goes to the
        // query.
        test.platform().answerMessages({ui::MessageAnswer::Ok, answer});
        test.platform().onModal("fmFBDirectory", [&](ui::Form& form) {
            auto& dialog = static_cast<fmFBDirectory&>(form);
            dialog.txtDirectory.setText(sim.path().string());
            dialog.imgApply.userClick();
            if (answer == ui::MessageAnswer::No) {
                EXPECT_TRUE(dialog.visible());
                EXPECT_EQ(test.programFolder().read("FBPath.txt"), "");
                dialog.imgExit.userClick();
            }
        });
        if (answer == ui::MessageAnswer::No) {
            EXPECT_THROW(Main(), ui::ProgramEnd);
        } else {
            Main();
            EXPECT_EQ(test.programFolder().read("FBPath.txt"), sim.fbPathFile());
        }
        const ui::MessageBoxRequest& query = test.platform().messages().at(1).request;
        EXPECT_EQ(query.title, "FB Location Query");
        EXPECT_EQ(query.text,
                  "Neither the \"il2fb.exe\" file or the \"pf.exe\" file could not be found at location:"
                  "\r\r\"" +
                      sim.folder() +
                      "\"\r\rSortiva will not operate correctly if the location is incorrect.\rDo you "
                      "wish to continue with the current entry?");
        EXPECT_EQ(query.buttons, ui::MessageButtons::YesNo);
        EXPECT_EQ(query.defaultButton, 2);
    }
}

// Choosing Other shows the extra entries, and Apply checks them one by one, focusing the first
// empty one: single missions, then skins, as coop is already filled. Any text in the single and
// coop entries passes, since the sample's folders under those names are not required by this test.
TEST(FolderDialog, TheOtherInstallationNeedsEveryFolder) {
    SampleSimulator sim;
    sim.write("pf.exe", "program");
    sim.remove("il2fb.exe");
    TestApp test;
    // Four answers: the opening message, two refusals and Yes to the question.
    test.platform().answerMessages(
        {ui::MessageAnswer::Ok, ui::MessageAnswer::Ok, ui::MessageAnswer::Ok, ui::MessageAnswer::Yes});
    const int top = 435;
    startWithDialog(test, [&](fmFBDirectory& dialog) {
        dialog.optOther.userClick();
        EXPECT_EQ(dialog.top(), top - 997);
        EXPECT_TRUE(dialog.txtSingleMis.visible());
        EXPECT_TRUE(dialog.fraDirChoice.enabled());
        dialog.txtDirectory.setText(sim.path().string());
        dialog.imgApply.userClick();
        EXPECT_TRUE(dialog.txtSingleMis.hasFocus());
        dialog.txtSingleMis.setText(sim.folder() + "Missions/Single");
        dialog.txtCoopMis.setText(sim.folder() + "Missions/Net/coop");
        dialog.imgApply.userClick();
        EXPECT_TRUE(dialog.txtSkins.hasFocus());
        dialog.txtSkins.setText(sim.folder() + "PaintSchemes/Skins/");
        // pf.exe alone does not satisfy the Other installation: the question follows, answered Yes.
        dialog.imgApply.userClick();
    });
    const auto& messages = test.platform().messages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[1].request.text, "There must be a valid entry for single mission directory.");
    EXPECT_EQ(messages[2].request.text, "There must be a valid entry for skins directory.");
    EXPECT_EQ(messages[3].request.text.substr(0, 21), "The \"il2fb.exe\" file ");
    // Single and coop gain NN/Sortiva/ and Sortiva/; the skins entry already ends in a separator
    // and gains nothing.
    EXPECT_EQ(test.programFolder().read("FBPath.txt"),
              sim.folder() + "\r\n" + sim.folder() + "Missions/Single/NN/Sortiva/\r\n" + sim.folder() +
                  "Missions/Net/coop/Sortiva/\r\n" + sim.folder() + "PaintSchemes/Skins/\r\n");
}

// Blanks alone trim to nothing, so Apply refuses the entry and the file stays empty; imgExit then
// ends the program.
TEST(FolderDialog, AnEmptySimulatorFolderIsRefused) {
    TestApp test;
    test.programFolder().write("FBPath.txt", "");
    test.platform().onModal("fmFBDirectory", [&](ui::Form& form) {
        auto& dialog = static_cast<fmFBDirectory&>(form);
        dialog.txtDirectory.setText("   ");
        dialog.imgApply.userClick();
        EXPECT_TRUE(dialog.visible());
        EXPECT_TRUE(dialog.txtDirectory.hasFocus());
        dialog.imgExit.userClick();
    });
    EXPECT_THROW(Main(), ui::ProgramEnd);
    ASSERT_EQ(test.platform().messages().size(), 2u);
    EXPECT_EQ(test.platform().messages()[1].request.title, "Invalid Entry");
    EXPECT_EQ(test.programFolder().read("FBPath.txt"), "");
}

// Each bad entry is refused with an "Invalid Entry" warning before a good one is applied in the
// same dialog, so the file must end up as for the good entry alone. A tab is reported like a line
// break, and a character single-byte Windows text cannot hold is named with its code point.
TEST(FolderDialog, AnEntryThatCannotBeALineOfTheFolderFileIsRefused) {
    SampleSimulator sim;
    const struct {
        std::string entry;
        std::string text;  // the start of the warning
    } cases[] = {
        {sim.folder() + "\n", "The folder entry holds a line break"},  // pasted with its line end
        {sim.folder() + "\tx", "The folder entry holds a line break"},
        {sim.folder() + "\u0141\u00F3d\u017A", "The folder \"" + sim.folder() + "\u0141\u00F3d\u017A\" has the character "
                                                "\"\u0141\" (U+0141), which single-byte Windows text cannot hold: "
                                                "Sortiva cannot keep it in its folder file.\rPlease choose a folder "
                                                "whose name has no such character."},
        {"Games/IL-2", "The folder \"Games/IL-2\" is not a full path."},
    };
    for (const auto& c : cases) {
        TestApp test;
        startWithDialog(test, [&](fmFBDirectory& dialog) {
            dialog.txtDirectory.setText(c.entry);
            dialog.imgApply.userClick();
            EXPECT_TRUE(dialog.visible());
            EXPECT_TRUE(dialog.txtDirectory.hasFocus());
            dialog.txtDirectory.setText(sim.folder());
            dialog.imgApply.userClick();
        });
        const auto& messages = test.platform().messages();
        ASSERT_EQ(messages.size(), 2u) << c.entry;
        EXPECT_EQ(messages[1].request.title, "Invalid Entry");
        EXPECT_EQ(messages[1].request.text.substr(0, c.text.size()), c.text);
        EXPECT_EQ(test.programFolder().read("FBPath.txt"), sim.fbPathFile()) << c.entry;
    }
}

// Choosing a folder in the list writes its path plus a separator into the entry; the root "/"
// already ends in one and gets none added.
TEST(FolderDialog, TheFolderListFillsTheEntryWithItsFolderAndASeparator) {
    SampleSimulator sim;
    TestApp test;
    startWithDialog(test, [&](fmFBDirectory& dialog) {
        // Activation put the folder list's current folder in the entry.
        EXPECT_EQ(dialog.txtDirectory.text(), dialog.dirFBDirectory.path() + "/");
        dialog.dirFBDirectory.setPath("/");
        EXPECT_EQ(dialog.txtDirectory.text(), "/");  // the file system's root is a folder to choose
        dialog.dirFBDirectory.setPath(sim.path().string());
        EXPECT_EQ(dialog.txtDirectory.text(), sim.folder());
        dialog.imgApply.userClick();
    });
    EXPECT_EQ(mainSV().FBPath, sim.folder());
}

// An unreadable drive brings a "Drive Error" message and puts both the drive list and the folder
// list back on "/".
TEST(FolderDialog, ADriveThatCannotBeReadGoesBackToTheDriveOfTheLastActivation) {
    SampleSimulator sim;
    TestApp test;
    test.platform().driveList = {"/", "/no/such/volume"};
    startWithDialog(test, [&](fmFBDirectory& dialog) {
        dialog.drvDriveList.userChooseDrive("/no/such/volume");
        EXPECT_EQ(dialog.drvDriveList.drive(), "/");
        EXPECT_EQ(dialog.dirFBDirectory.path(), "/");
        dialog.txtDirectory.setText(sim.path().string());
        dialog.imgApply.userClick();
    });
    const ui::MessageBoxRequest& error = test.platform().messages().at(1).request;
    EXPECT_EQ(error.title, "Drive Error");
    EXPECT_EQ(error.text, "Error reading drive \"/no/such/volume\"\rReturning to previous drive selection.");
}

// Redirect reopens the dialog from the main form after a valid folder file was read. imgExit then
// leaves folder, file and RedirectMode as they were and unloads the dialog; Apply takes the new
// folder, rewrites the file, updates the tooltip, clears RedirectMode and creates the mission
// folders at once.
TEST(FolderDialog, RedirectKeepsTheFoldersOnCancelAndTakesNewOnesOnApply) {
    SampleSimulator first;
    SampleSimulator second("Second");
    TestApp test;
    test.programFolder().write("FBPath.txt", first.fbPathFile());
    // The folder file is valid, so Main returns without showing the dialog.
    Main();
    fmSortiva& main = app().form<fmSortiva>();

    test.platform().onModal("fmFBDirectory", [](ui::Form& form) {
        // The close box does not close it; Cancel does.
        form.userClose();
        EXPECT_TRUE(form.visible());
        static_cast<fmFBDirectory&>(form).imgExit.userClick();
    });
    main.imgRedirect.userClick();
    EXPECT_FALSE(app().formExists<fmFBDirectory>());  // unloaded: the next showing creates it afresh
    EXPECT_EQ(mainSV().FBPath, first.folder());
    EXPECT_EQ(test.programFolder().read("FBPath.txt"), first.fbPathFile());
    EXPECT_TRUE(mainSV().RedirectMode);

    test.platform().onModal("fmFBDirectory", [&](ui::Form& form) {
        auto& dialog = static_cast<fmFBDirectory&>(form);
        dialog.txtDirectory.setText(second.path().string());
        dialog.imgApply.userClick();
    });
    main.imgRedirect.userClick();
    EXPECT_EQ(mainSV().FBPath, second.folder());
    EXPECT_EQ(test.programFolder().read("FBPath.txt"), second.fbPathFile());
    EXPECT_EQ(main.imgStartFB.toolTipText(), second.folder());
    EXPECT_FALSE(mainSV().RedirectMode);
    EXPECT_TRUE(second.exists("Missions/Single/NN/Sortiva"));
    // Skin folders wait for the next start.
    EXPECT_FALSE(second.exists("PaintSchemes/Skins/BuffaloMkI"));
}

}  // namespace
}  // namespace sortiva
