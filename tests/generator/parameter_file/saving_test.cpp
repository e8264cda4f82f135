// Save Sortiva File As...: the extension, the overwrite question, the route check and a failed write.
#include <gtest/gtest.h>

#include <filesystem>

#include "generator/quick_mission_window/parameter_files.h"
#include "generator/parameter_file/parameter_file_program.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/program_paths.h"

namespace sortiva {
namespace {

using testing::FileBytes;
using testing::ParameterFileProgram;
using Lines = std::vector<std::string>;

TEST(ParameterFileSaving, TheExtensionIsAddedUnlessItIsThereInAnyCase) {
    const struct {
        const char* typed;
        const char* used;
    } cases[] = {{"mission", "mission.svt"}, {"mission.SvT", "mission.SvT"}, {"mission.svt", "mission.svt"},
                 {"mission.sv", "mission.sv.svt"}};
    for (const auto& c : cases)
        EXPECT_EQ(WithSvtExtension(c.typed), c.used) << c.typed;

    ParameterFileProgram program;
    program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    program.save("typed");
    EXPECT_FALSE(FileBytes(program.test.programFolder().path() / "typed.svt").empty());
    const ui::FileDialogRequest& dialog = program.test.platform().saveRequests().back();
    EXPECT_EQ(dialog.title, "Save Sortiva Parameter File");
    EXPECT_EQ(dialog.initialFolder, ProgramPath("Saved Sortiva Files"));
}

TEST(ParameterFileSaving, AnExistingFileIsReplacedOnlyAfterYes) {
    for (const ui::MessageAnswer answer : {ui::MessageAnswer::No, ui::MessageAnswer::Yes}) {
        ParameterFileProgram program;
        program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        const auto old = program.test.programFolder().write("old.svt", "old content\r\n");
        const std::string caption = program.window().caption();
        program.test.platform().answerMessages({answer});
        const std::string path = program.save("old.svt");
        ASSERT_EQ(program.messageTitles(), Lines{"File Exists"});
        const auto& question = program.test.platform().messages()[0].request;
        EXPECT_EQ(question.text, "That file already exists. Do you wish to overwrite it?");
        EXPECT_EQ(question.buttons, ui::MessageButtons::YesNo);
        EXPECT_EQ(question.defaultButton, 2);
        if (answer == ui::MessageAnswer::No) {
            EXPECT_EQ(FileBytes(old), "old content\r\n");
            EXPECT_EQ(program.window().caption(), caption);
        } else {
            EXPECT_TRUE(FileBytes(old).starts_with("CAUTION: Editing this file manually may produce errors!\r\n"));
            EXPECT_EQ(program.window().caption(), "Sortiva - Quick Mission - " + path);
        }
    }
}

TEST(ParameterFileSaving, WithoutPlayerWaypointsNothingIsWritten) {
    ParameterFileProgram program;
    const auto old = program.test.programFolder().write("kept.svt", "kept\r\n");
    program.test.platform().answerMessages({ui::MessageAnswer::Yes});
    program.save("kept.svt");
    ASSERT_EQ(program.messageTitles(), (Lines{"File Exists", "Save Failed"}));
    EXPECT_EQ(program.test.platform().messages()[1].request.text,
              "There must be player waypoints added to the map to save the file!");
    EXPECT_EQ(FileBytes(old), "kept\r\n");
}

TEST(ParameterFileSaving, AFileThatCannotBeWrittenIsReportedAndTheWindowKeepsItsCaption) {
    ParameterFileProgram program;
    program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    // A folder stands where the file would go: the replacement fails and the folder stays.
    std::filesystem::create_directories(program.test.programFolder().path() / "taken.svt" / "inside");
    const std::string caption = program.window().caption();
    program.save("taken.svt");
    ASSERT_EQ(program.messageTitles(), (Lines{"Unable To Save File"}));
    EXPECT_EQ(program.test.platform().messages()[0].request.text,
              "An error has occurred while saving the Sortiva file.");
    EXPECT_TRUE(std::filesystem::is_directory(program.test.programFolder().path() / "taken.svt" / "inside"));
    EXPECT_EQ(program.window().caption(), caption);
}

// A saved text with a character that the file's single-byte Windows text cannot hold: the save is refused
// with the line and the character named, and the file stands as it was. No edit of the user's puts such a
// text in the fleet editor's speed box (it keeps to digits); the box is set from code here, as the line
// that the check must catch.
TEST(ParameterFileSaving, ALineTheFileCannotHoldIsRefusedAndNothingWritten) {
    ParameterFileProgram program;
    program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    app().form<fmNavalProperties>().txtSpeed.setText("\u0142");
    const auto old = program.test.programFolder().write("fleet.svt", "old content\r\n");
    program.test.platform().answerMessages({ui::MessageAnswer::Yes});
    const std::string path = program.save("fleet.svt");
    ASSERT_EQ(program.messageTitles(), (Lines{"File Exists", "Unable To Save File"}));
    EXPECT_EQ(program.test.platform().messages()[1].request.text,
              "The line \"txtSpeed|text|\u0142\" has the character \"\u0142\" (U+0142), which single-byte Windows "
              "text cannot hold: Sortiva cannot keep it in the parameter file \"" + path + "\".\rNothing has been "
              "written.");
    EXPECT_EQ(FileBytes(old), "old content\r\n");

    // "\u20AC" has its byte: the file is written.
    app().form<fmNavalProperties>().txtSpeed.setText("\u20AC");
    program.test.platform().answerMessages({ui::MessageAnswer::Yes});
    program.save("fleet.svt");
    EXPECT_NE(FileBytes(old).find("\r\ntxtSpeed|text|\x80\r\n"), std::string::npos);
}

}  // namespace
}  // namespace sortiva
