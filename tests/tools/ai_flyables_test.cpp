// "Apply AI Flyables": AI-only aircraft declared flyable for their side.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogues/plane_lists.h"
#include "editor/fmFlyable.h"
#include "shell/language.h"
#include "shell/mod_flyable_file.h"
#include "shell/program_paths.h"
#include "support/list_entries.h"
#include "tools/ai_flyable_candidates.h"
#include "tools/mod_tools_program.h"
#include "ui/keys.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::ModToolsProgram;

// Finds the code by exact text in the offered list, selects it and clicks Add, which moves it into
// the user's list. A failed ASSERT here returns only from this helper, so the calling test goes on
// and fails at its own later checks.
void AddCandidate(fmAIFlyables& dialog, const std::string& code) {
    const int index = dialog.lstAIList.findExact(code);
    ASSERT_GE(index, 0) << code << " is offered";
    dialog.lstAIList.userSelect(index);
    dialog.imgAdd.userClick();
}

// Pins the table's size, the number of entries offered on the Allied side, its first and last
// entries, and the two entries at indices 45 and 46.
TEST(AIFlyables, TheCandidateTableHoldsEachSidesClassesOnce) {
    const auto candidates = AIFlyableCandidates();
    ASSERT_EQ(candidates.size(), 83u);
    EXPECT_EQ(std::count_if(candidates.begin(), candidates.end(), [](const auto& c) { return c.offeredAllied; }), 46);
    EXPECT_EQ(candidates.front().classCode, "B_17D");
    EXPECT_EQ(candidates[45].classCode, "U_2VS");
    EXPECT_EQ(candidates[46].classCode, "A5M4");
    EXPECT_EQ(candidates.back().classCode, "RE_2000");
}

// B_17D is written to the mod file and the Allied flyable list is filled before the menu opens, so
// B_17D already counts as flyable when the dialog reads its lists.
TEST(AIFlyables, MenuOpensTheDialogModallyWithTheCandidatesNotYetFlyable) {
    ModToolsProgram p;
    p.writeModFile("B_17D=Allied\r\n");
    PopulateAlliedFlyableList();
    std::vector<std::string> offered, userList;
    // The script runs while the dialog is modal. It copies both lists, checks that Add stays
    // disabled until a candidate is selected, then closes the dialog.
    p.test.platform().onModal("fmAIFlyables", [&](ui::Form& form) {
        auto& dialog = static_cast<fmAIFlyables&>(form);
        offered = Entries(dialog.lstAIList);
        userList = Entries(dialog.lstAIFlyables);
        EXPECT_FALSE(dialog.imgAdd.enabled());
        dialog.lstAIList.userSelect(0);
        EXPECT_TRUE(dialog.imgAdd.enabled() && dialog.lblAdd.enabled());
        dialog.imgClose.userClick();
    });
    p.window().mnuAIFlyable.userClick();
    // Exactly one modal form is shown: the menu opens the dialog and nothing else.
    EXPECT_EQ(p.test.platform().modalForms(), std::vector<std::string>{"fmAIFlyables"});
    EXPECT_EQ(userList, std::vector<std::string>{"B_17D"});
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "B_17D"), 0) << "flyable already";
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "B_17E"), 1);
    // B_17D, the table's first entry, is left out, so the next candidate heads the offered list.
    EXPECT_EQ(offered.front(), "B_17E");
}

TEST(AIFlyables, AddWritesTheSideOfTheNationOrTheSideItWasOfferedUnder) {
    struct Case {
        const char* code;
        const char* line;
    };
    // MXY_7 is offered on the Allied side but is Japanese; A5M4's nation nobody knows, so it keeps the
    // Axis side it was offered under.
    for (const Case& c : {Case{"MXY_7", "MXY_7=Axis"}, Case{"A5M4", "A5M4=Axis"}, Case{"MS406", "MS406=Allied"}}) {
        // Each case gets a fresh program, so no mod file carries over from the case before.
        ModToolsProgram p;
        fmAIFlyables& dialog = p.aiFlyables();
        AddCandidate(dialog, c.code);
        EXPECT_EQ(Entries(dialog.lstExisting), std::vector<std::string>{c.line}) << c.code;
        EXPECT_FALSE(p.modFileExists()) << "nothing is written before Apply";
        dialog.imgApply.userClick();
        // Apply writes exactly the one line, ended by CRLF.
        EXPECT_EQ(p.modFile(), std::string(c.line) + "\r\n");
    }
}

TEST(AIFlyables, AddMovesTheSelectionToTheNextCandidateAndCloseDropsWhatWasNotApplied) {
    ModToolsProgram p;
    fmAIFlyables& dialog = p.aiFlyables();
    const std::vector<std::string> before = Entries(dialog.lstAIList);
    // Adding before[1] leaves the selection on before[2], the candidate that followed it.
    AddCandidate(dialog, before[1]);
    EXPECT_EQ(dialog.lstAIList.text(), before[2]);
    // Adding the last candidate moves the selection back to the new last entry instead of off the
    // end.
    AddCandidate(dialog, before.back());
    EXPECT_EQ(dialog.lstAIList.text(), before[before.size() - 2]) << "the new last candidate";
    // The double click adds the candidate now selected, which makes three added in all.
    dialog.lstAIList.userDoubleClick(ui::LeftButton, 0, 0, 0);
    EXPECT_EQ(dialog.lstAIFlyables.listCount(), 3) << "a double click adds too";
    dialog.imgClose.userClick();
    // Close without Apply drops every addition, so the mod file is never created.
    EXPECT_FALSE(p.modFileExists());
}

TEST(AIFlyables, DeleteTakesOutEveryLineOfTheCodeAndOffersItFirst) {
    ModToolsProgram p;
    // The file holds a lower-case code, a commented line starting with ';', the same code in upper
    // case, and a four-field line. Only the first and third appear in the user's list.
    p.writeModFile("b_17d=Allied\r\n;B_17D=Axis\r\nB_17D=Allied\r\nXYZ=Axis=Germany=Xyz\r\n");
    fmAIFlyables& dialog = p.aiFlyables();
    EXPECT_EQ(Entries(dialog.lstAIFlyables), (std::vector<std::string>{"b_17d", "B_17D"}));
    dialog.lstAIFlyables.userSelect(1);
    // Return is ignored and both entries stay; Delete below removes the selected B_17D.
    dialog.lstAIFlyables.userKeyDown(ui::keys::Return, 0);
    EXPECT_EQ(dialog.lstAIFlyables.listCount(), 2) << "only the Delete key deletes";
    dialog.lstAIFlyables.userKeyDown(ui::keys::Delete, 0);
    EXPECT_EQ(dialog.lstAIList.list(0), "B_17D");
    EXPECT_EQ(Entries(dialog.lstAIFlyables), std::vector<std::string>{"b_17d"});
    dialog.imgApply.userClick();
    // After Apply, both the B_17D and the b_17d lines are gone from the file. The commented line
    // and the four-field line stay.
    EXPECT_EQ(p.modFile(), ";B_17D=Axis\r\nXYZ=Axis=Germany=Xyz\r\n") << "the comment line is no code";
}

TEST(AIFlyables, ApplyRefillsTheEightPlaneListsAndTheEditorsFlyableList) {
    ModToolsProgram p;
    fmAIFlyables& dialog = p.aiFlyables();
    AddCandidate(dialog, "B_29");
    dialog.imgApply.userClick();
    fmQuickMis& q = p.window();
    EXPECT_GE(q.lstAlliedFlyable.findExact("B_29"), 0);
    // The player list holds CompositeAircraft once and the AI list never. Each of the other three
    // combos of either kind must match its first combo entry for entry.
    const std::vector<std::string> player = Entries(q.cboPlyrPlane1);
    const std::vector<std::string> ai = Entries(q.cboAIPlane1);
    EXPECT_EQ(std::count(player.begin(), player.end(), std::string(CompositeAircraft)), 1);
    EXPECT_EQ(std::count(ai.begin(), ai.end(), std::string(CompositeAircraft)), 0);
    for (ui::ComboBox* combo : {&q.cboPlyrPlane2, &q.cboPlyrPlane3, &q.cboPlyrPlane4})
        EXPECT_EQ(Entries(*combo), player) << combo->name();
    for (ui::ComboBox* combo : {&q.cboAIPlane2, &q.cboAIPlane3, &q.cboAIPlane4})
        EXPECT_EQ(Entries(*combo), ai) << combo->name();
    // After the refill the fourth AI combo's selection is back on its first entry.
    EXPECT_EQ(q.cboAIPlane4.listIndex(), 0);
    EXPECT_GE(p.test.app().form<fmFlyable>().lstFlyable.findExact("B_29"), 0);

    // Opened again, the flyable B_29 is no longer offered.
    dialog.imgClose.userClick();
    // Reopening reads the file Apply wrote, so B_29 is no longer a candidate.
    EXPECT_EQ(p.aiFlyables().lstAIList.findExact("B_29"), -1);
}

TEST(AIFlyables, AWriteRefusedIsReportedAndKeepsTheAdditionsForTheNextApply) {
    namespace fs = std::filesystem;
    ModToolsProgram p;
    p.writeModFile("OLD_MOD=Axis=Germany=Old-Mod\r\n");
    const fs::path file = p.test.programFolder().path() / "SVModFlyable.txt";
    // Read-only for every class of user, so each Apply below is refused until write access comes
    // back.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fmAIFlyables& dialog = p.aiFlyables();
    AddCandidate(dialog, "MS406");
    // Cleared so that the count below covers only the reports from these Apply clicks.
    p.test.platform().clearMessages();
    dialog.imgApply.userClick();
    EXPECT_EQ(p.modFile(), "OLD_MOD=Axis=Germany=Old-Mod\r\n");
    // Refused again, in French.
    SetLanguageIndex(1);
    modVar().LanguageOffset = std::int16_t(GetLanguageOffset(1));
    dialog.imgApply.userClick();

    // With owner write restored, the third Apply succeeds. Its output includes MS406, kept in the
    // dialog through both refusals.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    AddCandidate(dialog, "B_29");
    dialog.imgApply.userClick();
    // The file holds both additions and the old line, in this order, each ended by CRLF.
    EXPECT_EQ(p.modFile(), "B_29=Allied\r\nMS406=Allied\r\nOLD_MOD=Axis=Germany=Old-Mod\r\n");
    EXPECT_EQ(Entries(dialog.lstAIFlyables), (std::vector<std::string>{"B_29", "MS406"}));

    // Each refused write was reported; the one that succeeded was not.
    const auto& messages = p.test.platform().messages();
    // Two reports, one for each refused Apply; the successful one adds none.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].request.title, "Unable To Save File");
    // The report quotes the file's native path and tells the user, after a CR, that the window's
    // changes are kept.
    EXPECT_NE(messages[0].request.text.find("\"" + NativePath(ModFlyableFilePath()) + "\" could not be written"),
              std::string::npos);
    EXPECT_NE(messages[0].request.text.find("\rThe changes made in this window are kept"), std::string::npos);
    EXPECT_NE(messages[1].request.text.find("\rLes modifications faites dans cette fenêtre sont gardées"),
              std::string::npos);
}

}  // namespace
}  // namespace sortiva
