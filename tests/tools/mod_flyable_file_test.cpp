// The mod aircraft file SVModFlyable.txt as the two mod tools load and write it, and what the catalogue
// readers take from the lines they write.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "catalogues/plane_lists.h"
#include "catalogues/skin_folders.h"
#include "shell/mod_flyable_file.h"
#include "shell/nations.h"
#include "shell/program_paths.h"
#include "support/list_entries.h"
#include "support/unreadable_file.h"
#include "tools/mod_tools_program.h"
#include "ui/keys.h"

namespace sortiva {
namespace {

using testing::ModToolsProgram;

int Count(const std::vector<std::string>& list, const std::string& code) {
    return int(std::count(list.begin(), list.end(), code));
}

TEST(ModFlyableFile, ReadersTakeTheSideNationAndSkinFolderOfARegisteredLine) {
    struct Case {
        const char* line;
        const char* flyableEntry;
    };
    for (const Case& c : {Case{"P_NEW=Allied=USA=P-NEW", "P_NEW"},
                          Case{"  P_NEW  =  ALLIED  =  USA  =  P-NEW  ", "P_NEW"}}) {
        ModToolsProgram p;
        p.writeModFile(std::string(c.line) + "\r\n");
        fmQuickMis& q = p.window();
        PopulateAlliedFlyableList();
        PopulateAxisFlyableList();
        EXPECT_EQ(Count(q.lstAlliedFlyable.items(), c.flyableEntry), 1) << c.line;
        EXPECT_EQ(Count(q.lstAxisFlyable.items(), c.flyableEntry), 0) << c.line;
        EXPECT_EQ(GetModAircraftNation("p_new"), "USA") << c.line;
        EXPECT_EQ(GetModSkinFolderName("P_NEW"), "P-NEW") << c.line;
    }
}

TEST(ModFlyableFile, CommentsChangeNothingAndTheLaterLineOfACodeGivesItsNation) {
    ModToolsProgram p;
    p.writeModFile(";P_NEW=Allied=Japan=X\r\nB_17D=Allied\r\nTWICE=Allied=USA=A\r\nTWICE=Allied=Russia=B\r\n");
    PopulateAlliedFlyableList();
    const auto& allied = p.window().lstAlliedFlyable.items();
    EXPECT_EQ(Count(allied, ";P_NEW"), 0);
    EXPECT_EQ(Count(allied, "P_NEW"), 0);
    EXPECT_EQ(Count(allied, "B_17D"), 1);
    EXPECT_EQ(Count(allied, "TWICE"), 2);
    EXPECT_EQ(GetModAircraftNation("TWICE"), "RU");
    EXPECT_EQ(GetModSkinFolderName("TWICE"), "B");
    EXPECT_EQ(GetAircraftNation("B_17D"), "USA") << "an AI flyable line gives no nation of its own";
}

TEST(ModFlyableFile, BothToolsLoadEveryItemAndWriteItBackSortedOneLineEach) {
    ModToolsProgram p;
    p.writeModFile("Zed=Axis\r\n;note about mods\r\nA=B,C\r\nP_NEW=Allied=USA=P-NEW\r\n");
    fmAIFlyables& ai = p.aiFlyables();
    EXPECT_EQ(testing::Entries(ai.lstExisting),
              (std::vector<std::string>{";note about mods", "A=B", "C", "P_NEW=Allied=USA=P-NEW", "Zed=Axis"}));
    EXPECT_EQ(testing::Entries(ai.lstAIFlyables), (std::vector<std::string>{"A", "C", "Zed"}))
        << "registered lines and comments are not AI flyables";
    ai.imgApply.userClick();
    EXPECT_EQ(p.modFile(), ";note about mods\r\nA=B\r\nC\r\nP_NEW=Allied=USA=P-NEW\r\nZed=Axis\r\n");

    fmModPropertySetup& reg = p.openRegistration();
    EXPECT_EQ(reg.lstExistingFile.listCount(), 5);
    EXPECT_EQ(reg.grdSelectedPlanes.rows(), 2) << "the header and the one registered line";
    EXPECT_EQ(reg.grdSelectedPlanes.textMatrix(1, fmModPropertySetup::colSkin), "P-NEW");
}

TEST(ModFlyableFile, WithModContentOffNeitherToolReadsOrWritesTheFile) {
    ModToolsProgram p(false);
    const std::string before = "B_17D=Allied\r\nP_NEW=Allied=USA=P-NEW\r\n";
    p.writeModFile(before);
    fmAIFlyables& ai = p.aiFlyables();
    EXPECT_EQ(ai.lstExisting.listCount(), 0);
    EXPECT_EQ(ai.lstAIFlyables.listCount(), 0);
    ai.lstAIList.userSelect(0);
    ai.imgAdd.userClick();
    ai.imgApply.userClick();
    EXPECT_EQ(p.modFile(), before);
    EXPECT_EQ(p.window().lstAlliedFlyable.findExact("P_NEW"), -1) << "the readers see no file";

    fmModPropertySetup& reg = p.registration();
    EXPECT_FALSE(reg.grdSelectedPlanes.hasDataRows());
    EXPECT_EQ(reg.lstExistingFile.listCount(), 0);
}

// Each tool replays its own additions and deletions on the file as it stands when it writes.
TEST(ModFlyableFile, TheTwoToolsInterleavedLoseNoLine) {
    ModToolsProgram p;
    p.writeModFile("OLD_MOD=Axis=Germany=Old-Mod\r\nB_17D=Allied\r\n");
    fmModPropertySetup& reg = p.openRegistration();
    p.addToGrid({"P_NEW"});
    p.registerAs("P_NEW", "Allied", "USA");

    // The AI flyables tool opens, adds MS406, deletes B_17D and applies while registration is open.
    {
        fmAIFlyables& ai = p.aiFlyables();
        ai.lstAIList.userSelect(ai.lstAIList.findExact("MS406"));
        ai.imgAdd.userClick();
        ai.lstAIFlyables.userSelect(ai.lstAIFlyables.findExact("B_17D"));
        ai.lstAIFlyables.userKeyDown(ui::keys::Delete, 0);
        ai.imgApply.userClick();
        ai.imgClose.userClick();
    }
    EXPECT_EQ(p.modFile(), "MS406=Allied\r\nOLD_MOD=Axis=Germany=Old-Mod\r\n");

    // The registration tool changes OLD_MOD's nation and applies: the AI tool's lines stay, and so does
    // its deletion.
    p.choose(p.gridRow("OLD_MOD"), fmModPropertySetup::colNation, "Italy");
    reg.imgApply.userClick();
    EXPECT_EQ(p.modFile(), "MS406=Allied\r\nOLD_MOD=Axis=Italy=Old-Mod\r\nP_NEW=Allied=USA=P-NEW\r\n");

    // A line written after an AI flyables dialog opened stays through its Apply.
    fmAIFlyables& ai = p.aiFlyables();
    ai.lstAIFlyables.userSelect(ai.lstAIFlyables.findExact("MS406"));
    ai.lstAIFlyables.userDoubleClick(ui::LeftButton, 0, 0, 0);
    p.writeModFile(p.modFile() + "ZEKE_MOD=Axis=Japan=Zeke-Mod\r\n");
    ai.imgApply.userClick();
    EXPECT_EQ(p.modFile(),
              "OLD_MOD=Axis=Italy=Old-Mod\r\nP_NEW=Allied=USA=P-NEW\r\nZEKE_MOD=Axis=Japan=Zeke-Mod\r\n");
}

TEST(ModFlyableFile, AFileThatCannotBeReadIsReportedAndNeverRewritten) {
    ModToolsProgram p;
    const std::string before = "OLD_MOD=Axis=Germany=Old-Mod\r\nB_17D=Allied\r\n";
    p.writeModFile(before);
    const auto& messages = p.test.platform().messages();
    std::vector<std::size_t> reported;
    {
        const testing::UnreadableFile file(p.test.programFolder().path() / "SVModFlyable.txt");
        if (!file.unreadable()) GTEST_SKIP() << "this process reads a file that has no read permission";
        p.test.platform().clearMessages();

        fmAIFlyables& ai = p.aiFlyables();
        reported.push_back(messages.size());
        ai.lstAIList.userSelect(ai.lstAIList.findExact("MS406"));
        ai.imgAdd.userClick();
        ai.imgApply.userClick();
        reported.push_back(messages.size());
        ai.imgClose.userClick();

        fmModPropertySetup& reg = p.openRegistration();
        reported.push_back(messages.size());
        p.addToGrid({"P_NEW"});
        p.registerAs("P_NEW", "Allied", "USA");
        reg.imgApply.userClick();
        reported.push_back(messages.size());
    }
    EXPECT_EQ(p.modFile(), before);
    EXPECT_FALSE(std::filesystem::exists(p.test.programFolder().path() / "User Defined Loadouts/P_NEWLOut.txt"))
        << "nothing is registered while the file cannot be read";

    // Each dialog reports it as it loads, and again at Apply.
    EXPECT_EQ(reported, (std::vector<std::size_t>{1, 2, 3, 4}));
    ASSERT_EQ(messages.size(), 4u);
    for (const auto& message : messages) {
        EXPECT_EQ(message.request.title, "Unable To Read File");
        EXPECT_NE(message.request.text.find("\"" + NativePath(ModFlyableFilePath()) + "\" could not be read"),
                  std::string::npos);
    }
}

// A window that loaded while the file could not be read shows none of its lines; made readable before
// Apply, the file is read then and what the window adds is merged with it: an aircraft the file already
// registers is not registered a second time, by either tool.
TEST(ModFlyableFile, AWindowThatCouldNotReadTheFileAddsNothingItHoldsOnceItCan) {
    ModToolsProgram p;
    const std::string before = "B_17D=Allied\r\nMS406=Allied\r\nP_NEW=Allied=USA=P-NEW\r\n";
    p.writeModFile(before);
    const std::filesystem::path path = p.test.programFolder().path() / "SVModFlyable.txt";
    std::optional<testing::UnreadableFile> file(std::in_place, path);
    if (!file->unreadable()) GTEST_SKIP() << "this process reads a file that has no read permission";
    fmAIFlyables& ai = p.aiFlyables();
    EXPECT_EQ(ai.lstAIFlyables.listCount(), 0);
    file.reset();
    ai.lstAIList.userSelect(ai.lstAIList.findExact("B_17D"));
    ai.imgAdd.userClick();
    ai.imgApply.userClick();
    EXPECT_EQ(p.modFile(), before);
    EXPECT_EQ(Count(p.window().lstAlliedFlyable.items(), "B_17D"), 1);
    EXPECT_EQ(testing::Entries(ai.lstAIFlyables), (std::vector<std::string>{"B_17D", "MS406"}))
        << "the file as written";
    ai.imgClose.userClick();

    file.emplace(path);
    fmModPropertySetup& reg = p.openRegistration();
    EXPECT_FALSE(reg.grdSelectedPlanes.hasDataRows());
    file.reset();
    p.addToGrid({"P_NEW"});
    p.registerAs("P_NEW", "Axis", "Germany");
    reg.imgApply.userClick();
    EXPECT_EQ(p.modFile(), before);
    EXPECT_FALSE(std::filesystem::exists(p.test.programFolder().path() / "User Defined Loadouts/P_NEWLOut.txt"));
}

// A line that the tools do not change keeps its bytes, however the file holds its text.
TEST(ModFlyableFile, LinesLeftAsTheyWereKeepTheirBytes) {
    struct Case {
        const char* encoding;
        const char* firstLines;
    };
    for (const Case& c : {Case{"UTF-8 with its mark", "\xEF\xBB\xBF; Заметка: 日本の改造機 café\r\n"},
                          Case{"Windows-1252", "; caf\xE9 \x81\x9D\r\n"},
                          Case{"a mark before Windows-1252", "\xEF\xBB\xBF; caf\xE9\r\n"}}) {
        ModToolsProgram p;
        const std::string before = std::string(c.firstLines) + "OLD_MOD=Axis=Germany=Old-Mod\r\n";
        p.writeModFile(before);
        fmModPropertySetup& reg = p.openRegistration();
        p.addToGrid({"P_NEW"});
        p.registerAs("P_NEW", "Allied", "USA");
        reg.imgApply.userClick();
        EXPECT_EQ(p.modFile(), before + "P_NEW=Allied=USA=P-NEW\r\n") << c.encoding;
    }
}

// A write that the next reading would take otherwise than the lines written is refused: a first line that
// begins with the mark's bytes in a file without the mark (the line "\uFEFFP_NEW=Allied", which the readers
// pass over, would become an entry), or Windows-1252 text that reads as UTF-8 once the line that was no
// UTF-8 is gone. The message names the line; the file keeps its bytes, and the window its change.
TEST(ModFlyableFile, AWriteThatWouldChangeHowTheFileReadsIsRefused) {
    struct Case {
        const char* name;
        std::string before;
        const char* deleted;
        const char* named;
    };
    const Case cases[] = {
        {"Windows-1252, a line beginning with \"\u00EF\u00BB\u00BF\"", "P_OLD=Axis\r\n\xEF\xBB\xBF" "caf\xE9=Allied\r\n",
         "P_OLD", "\u00EF\u00BB\u00BF" "caf\u00E9=Allied"},
        {"UTF-8 without the mark, a line beginning with U+FEFF", "P_OLD=Axis\r\n\xEF\xBB\xBFP_NEW=Allied\r\n", "P_OLD",
         "\uFEFFP_NEW=Allied"},
        {"Windows-1252 that would read as UTF-8", "\xC3\xA9t\xC3\xA9\r\ncaf\xE9\r\n", "caf\u00E9",
         "\u00C3\u00A9t\u00C3\u00A9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModToolsProgram p;
        p.writeModFile(c.before);
        fmAIFlyables& ai = p.aiFlyables();
        ai.lstAIFlyables.userSelect(ai.lstAIFlyables.findExact(c.deleted));
        ai.lstAIFlyables.userKeyDown(ui::keys::Delete, 0);
        p.test.platform().clearMessages();
        ai.imgApply.userClick();
        EXPECT_EQ(p.modFile(), c.before);
        EXPECT_EQ(p.window().lstAlliedFlyable.findExact("P_NEW"), -1);
        EXPECT_EQ(ai.lstAIFlyables.findExact(c.deleted), -1) << "the window keeps its change";
        const auto& messages = p.test.platform().messages();
        EXPECT_EQ(messages.size(), 1u);
        if (messages.size() != 1) continue;
        EXPECT_EQ(messages[0].request.title, "Unable To Save File");
        EXPECT_EQ(messages[0].request.text,
                  "The file \"" + NativePath(ModFlyableFilePath()) +
                      "\" keeps its former content.\rThis line would not read back as it is written, in the "
                      "encoding of the file:\r" + c.named +
                      "\rThe changes made in this window are kept until it is closed: Apply again once the file "
                      "can be written.");
    }
}

}  // namespace
}  // namespace sortiva
