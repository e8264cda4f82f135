// The sample parameter files of the program folder: what the program saves today for their choices, laid
// into the program folder by the build, and each opened by Open Sortiva Sample Files... in either
// interface language and made into a mission.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "sample_files/sample_files.h"
#include "shell/main_sv.h"
#include "shell/program_paths.h"
#include "support/quick_mission_program.h"
#include "support/temp_folder.h"

namespace sortiva {
namespace {

namespace fs = std::filesystem;

// Reads the file in binary so the CR LF line ends count in the comparison; a file that cannot be
// opened gives an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps bare file names rather than paths, so that the sets of two different folders can be
// compared; directory_iterator throws if the folder is missing.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Checks three copies of each sample: freshly saved into a temporary folder, committed, and laid
// into the program folder by the build. Both folders must hold exactly the saved names, with no
// extra files.
TEST(SampleFiles, TheCommittedFilesAreWhatTheProgramSavesAndTheBuildLaysThemOut) {
    testing::TempFolder written;
    const std::vector<std::string> names = testing::WriteSampleFiles(written.path());
    const fs::path committed = testing::CommittedSampleFolder();
    const fs::path laidOut = fs::path(SORTIVA_PROGRAM_DIR) / "Sortiva Sample Files";
    EXPECT_EQ(Names(committed), std::set<std::string>(names.begin(), names.end()));
    EXPECT_EQ(Names(laidOut), std::set<std::string>(names.begin(), names.end()));
    for (const std::string& name : names) {
        // Two files that cannot be read would both give empty strings and compare equal, so an
        // empty saved file stops the test here.
        ASSERT_FALSE(Bytes(written.path() / name).empty()) << name;
        EXPECT_EQ(Bytes(committed / name), Bytes(written.path() / name))
            << name << " is not what the program saves: write it again with sortiva_sample_files and review it";
        EXPECT_EQ(Bytes(laidOut / name), Bytes(committed / name)) << name;
    }
}

TEST(SampleFiles, EachOpensInEitherLanguageAndMakesAMission) {
    for (const auto& entry : fs::directory_iterator(testing::CommittedSampleFolder()))
        for (const char* language : {"0", "1"}) {
            // The same settings that the sample writer uses, with only the interface language
            // varied, so that each file is opened in both languages.
            const std::string settings = std::string("IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|") +
                                         language + "\r\nKestrixLocation|\r\nCloseKestrix|0\r\nAllowModContent|0\r\n";
            testing::QuickMissionProgram program(settings.c_str());
            fmQuickMis& w = program.window();
            w.show();
            // Creating the mission folder first lets Create write SortivaQuick.mis there.
            fs::create_directories(mainSV().SingleMisDir);
            const std::string name = entry.path().filename().string() + " in language " + language;
            program.test.platform().answerOpenDialog(entry.path().string());
            w.mnuSampleFiles.userClick();
            EXPECT_EQ(program.test.platform().openRequests().back().initialFolder, ProgramPath("Sortiva Sample Files"));
            EXPECT_EQ(w.caption().find(entry.path().string()) != std::string::npos, true) << name;
            w.imgCreate.userClick();
            // The message is streamed only when the expectation fails, that is, when messages is
            // not empty, so front() is only reached when there is a message.
            EXPECT_TRUE(program.test.platform().messages().empty())
                << name << ": " << program.test.platform().messages().front().request.text;
            EXPECT_TRUE(fs::exists(fs::path(mainSV().SingleMisDir) / "SortivaQuick.mis")) << name;
        }
}

}  // namespace
}  // namespace sortiva
