// "User Defined MOD Aircraft Setup": mod aircraft of the simulator's list registered with an army, a
// nation, a loadout file and a skin folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogues/plane_lists.h"
#include "shell/fmSortiva.h"
#include "support/list_entries.h"
#include "tools/mod_tools_program.h"
#include "ui/keys.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::ModToolsProgram;
// Tests of the registration dialog, driven through ModToolsProgram: its list of unknown aircraft,
// the grid of rows being set up, and Apply, which writes each complete row to the mod flyable file
// and creates its loadout file and skin folder. Each test opens the dialog, adds aircraft to the
// grid with addToGrid, sets army and nation through choose or registerAs, then clicks Apply. The
// results are read back through the program's file and folder helpers and the main window's lists.
// These constants alias the dialog's column numbers so that grid cells are addressed by their
// meaning.
constexpr int colArmy = fmModPropertySetup::colArmy;
constexpr int colNation = fmModPropertySetup::colNation;

// Collects the code, the first-column text, of each row in displayed order, so that sort orders
// can be compared.
std::vector<std::string> Codes(const ui::ListView& list) {
    std::vector<std::string> codes;
    for (const auto& row : list.rows())
        codes.push_back(row.text);
    return codes;
}

TEST(ModRegistration, TheDialogListsTheUnknownAircraftSortedAndSortsByAClickedColumn) {
    ModToolsProgram p;
    fmModPropertySetup& reg = p.openRegistration();
    EXPECT_TRUE(reg.visible());
    EXPECT_EQ(reg.caption(), "User Defined MOD Aircraft Setup");
    // On opening, the list is sorted by code.
    EXPECT_EQ(Codes(reg.lsvModPlanes),
              (std::vector<std::string>{"COLON_MOD", "EQ_MOD", "HAWK_MOD", "P_NEW", "ZEKE_MOD"}));
    // Column 1 holds the key; sorted by it, "A6M-Zeke" puts ZEKE_MOD first.
    reg.lsvModPlanes.userClickColumn(1);
    EXPECT_EQ(Codes(reg.lsvModPlanes),
              (std::vector<std::string>{"ZEKE_MOD", "COLON_MOD", "EQ_MOD", "HAWK_MOD", "P_NEW"}))
        << "A6M-Zeke, C:Key, Eq=Key, Mods/Hawk, P-NEW";
    // A row added after the click is placed by its key, so the chosen sort stays in force.
    reg.lsvModPlanes.addRow({"AAA_MOD", {"Zz-Last"}});
    EXPECT_EQ(Codes(reg.lsvModPlanes).back(), "AAA_MOD") << "still sorted by the skin folder";
    // Add stays disabled until a row of the list is clicked.
    EXPECT_FALSE(reg.imgAdd.enabled());
    reg.lsvModPlanes.userClick();
    EXPECT_TRUE(reg.imgAdd.enabled() && reg.lblAdd.enabled());
}

TEST(ModRegistration, AddCopiesSelectedAircraftOnceAndRefusesNamesThatLeaveTheirFolders) {
    ModToolsProgram p;
    fmModPropertySetup& reg = p.openRegistration();
    p.test.platform().clearMessages();
    p.addToGrid({"P_NEW", "HAWK_MOD"});
    // Adding P_NEW a second time makes no new row: three rows are the header, HAWK_MOD and P_NEW,
    // which the grid shows by code although P_NEW was added first.
    p.addToGrid({"P_NEW"});
    const ui::Grid& grid = reg.grdSelectedPlanes;
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(1, 1), "HAWK_MOD");
    EXPECT_EQ(grid.textMatrix(1, 4), "Mods/Hawk");
    EXPECT_EQ(grid.textMatrix(2, 1), "P_NEW");
    // Army and nation start empty; column 4 holds the key.
    EXPECT_EQ(grid.textMatrix(2, 2), "");
    EXPECT_EQ(grid.textMatrix(2, 3), "");
    EXPECT_EQ(reg.lsvModPlanes.rows().size(), 5u) << "the list keeps its aircraft";

    // EQ_MOD's key holds "=" and COLON_MOD's a drive colon; neither is added, and each gets its
    // own message, COLON_MOD first.
    p.addToGrid({"EQ_MOD", "COLON_MOD"});
    EXPECT_EQ(grid.rows(), 3);
    ASSERT_EQ(p.test.platform().messages().size(), 2u);
    EXPECT_NE(p.test.platform().messages()[0].request.text.find("\"COLON_MOD\""), std::string::npos);
    EXPECT_NE(p.test.platform().messages()[1].request.text.find("\"EQ_MOD\""), std::string::npos);

    // A code holding "/" would name a folder for its loadout file, as its key may for its skin folder.
    reg.lsvModPlanes.addRow({"SLASH/MOD", {"Slash-Key"}});
    // A code holding "/" is refused under the title "Invalid Aircraft Name".
    p.addToGrid({"SLASH/MOD"});
    EXPECT_EQ(grid.rows(), 3);
    ASSERT_EQ(p.test.platform().messages().size(), 3u);
    EXPECT_EQ(p.test.platform().messages()[2].request.title, "Invalid Aircraft Name");
    EXPECT_NE(p.test.platform().messages()[2].request.text.find("\"SLASH/MOD\""), std::string::npos);
}

TEST(ModRegistration, NationDropDownFollowsTheArmyAndAnArmyChangeClearsANationOfTheOtherSide) {
    ModToolsProgram p;
    fmModPropertySetup& reg = p.openRegistration();
    p.addToGrid({"P_NEW"});
    ui::Grid& grid = reg.grdSelectedPlanes;
    // choose returns false when the cell cannot be edited: before an army is set the nation list
    // is empty, while the army list offers Allied and Axis.
    EXPECT_FALSE(p.choose(1, colNation, "USA")) << "no nation without an army";
    EXPECT_TRUE(grid.colComboList(colNation).empty());
    EXPECT_EQ(grid.colComboList(colArmy), (std::vector<std::string>{"Allied", "Axis"}));

    ASSERT_TRUE(p.choose(1, colArmy, "Allied"));
    ASSERT_TRUE(grid.userBeginEdit(1, colNation));
    EXPECT_EQ(grid.colComboList(colNation),
              (std::vector<std::string>{"Great Britain", "RAAF", "RNZAF", "Russia", "USA"}));
    grid.userChooseText(1, colNation, "RAAF");
    // Switching the army to Axis clears a nation of the other side, and the nation list then
    // offers only the Axis nations.
    ASSERT_TRUE(p.choose(1, colArmy, "Axis"));
    EXPECT_EQ(grid.textMatrix(1, colNation), "") << "RAAF is no Axis nation";
    ASSERT_TRUE(grid.userBeginEdit(1, colNation));
    EXPECT_EQ(grid.colComboList(colNation), (std::vector<std::string>{"Germany", "Italy", "Japan", "Romania"}));
    EXPECT_EQ(grid.rowBackColor(1), ui::colours::black);
}

TEST(ModRegistration, ApplyRegistersCompleteRowsWithLoadoutFileAndSkinFolderAndOffersThem) {
    ModToolsProgram p;
    fmModPropertySetup& reg = p.openRegistration();
    std::vector<std::string> progress;
    // The repaint hook records each progress caption shown while Apply runs, so its steps can be
    // counted.
    p.test.platform().onRepaint = [&](ui::Form& form) {
        if (&form == &reg && reg.lblProgress.visible()) progress.push_back(reg.lblProgress.caption());
    };
    p.addToGrid({"P_NEW", "HAWK_MOD", "ZEKE_MOD"});
    p.registerAs("P_NEW", "Allied", "RAAF");
    p.registerAs("HAWK_MOD", "Allied", "USA");
    // ZEKE_MOD gets an army but no nation, so Apply leaves it out.
    p.choose(p.gridRow("ZEKE_MOD"), colArmy, "Axis");
    reg.imgApply.userClick();

    // Lines are written sorted by code, with the key as the last field; each loadout file lists
    // default first, then the names found in the weapons text.
    EXPECT_EQ(p.modFile(), "HAWK_MOD=Allied=USA=Mods/Hawk\r\nP_NEW=Allied=RAAF=P-NEW\r\n");
    EXPECT_EQ(p.loadoutFile("P_NEW"), "default\r\n2x250kg\r\nSC250\r\n");
    EXPECT_EQ(p.loadoutFile("HAWK_MOD"), "default\r\n4xHVAR\r\n");
    EXPECT_TRUE(std::filesystem::is_directory(p.sim.path() / "PaintSchemes/Skins/Mods_Hawk"));
    EXPECT_TRUE(std::filesystem::is_directory(p.sim.path() / "PaintSchemes/Skins/P-NEW"));
    EXPECT_EQ(p.sim.path().string().find("Mods/Hawk"), std::string::npos);
    // Nine captions, from examining the properties file to sorting the entries, and the label is
    // hidden once Apply ends.
    EXPECT_EQ(progress.size(), 9u) << "three steps for each of the two aircraft, three for the lists";
    EXPECT_EQ(progress.front(), "Examining ru_properties file...");
    EXPECT_EQ(progress.back(), "Sorting new MOD aircraft entries...");
    EXPECT_FALSE(reg.lblProgress.visible());

    // Offered at once; the incomplete row stays in the grid and in the list.
    fmQuickMis& q = p.window();
    EXPECT_GE(q.cboPlyrPlane1.findExact("P_NEW"), 0);
    EXPECT_GE(q.cboAIPlane3.findExact("HAWK_MOD"), 0);
    EXPECT_GE(p.test.app().form<fmSortiva>().cboAircraft.findExact("P_NEW"), 0);
    // Registered aircraft leave the list, while ZEKE_MOD stays in the list and the grid: four rows
    // are the header and three aircraft.
    EXPECT_EQ(Codes(reg.lsvModPlanes), (std::vector<std::string>{"COLON_MOD", "EQ_MOD", "ZEKE_MOD"}));
    EXPECT_EQ(reg.grdSelectedPlanes.rows(), 4);
    // Choosing P_NEW in the player's combo fills the weapons combo from its new loadout file.
    q.cboPlyrPlane1.setListIndex(q.cboPlyrPlane1.findExact("P_NEW"));
    EXPECT_EQ(Entries(q.cboPlyrWeapons1), (std::vector<std::string>{"default", "2x250kg", "SC250"}));
}

TEST(ModRegistration, TheWeaponsTextIsCleanedOncePerLoadAndALoadoutFileIsNeverOverwritten) {
    ModToolsProgram p;
    // A loadout file present beforehand keeps its content through Apply.
    p.test.programFolder().write("User Defined Loadouts/P_NEWLOut.txt", "mine\r\n");
    fmModPropertySetup& reg = p.openRegistration();
    p.addToGrid({"P_NEW", "HAWK_MOD"});
    p.registerAs("P_NEW", "Axis", "Germany");
    reg.imgApply.userClick();
    EXPECT_EQ(p.loadoutFile("P_NEW"), "mine\r\n");
    // Before the first cleaning the weapons text is copied to the backup folder byte for byte; the
    // live text then holds no 0x1A byte.
    const std::string backup = p.test.programFolder().read("IL-2 Backup Files/weapons_ru.properties");
    EXPECT_EQ(backup, testing::FixtureBytes("weapons_ru.properties")) << "the backup keeps the marks";
    EXPECT_EQ(p.sim.read("Files/i18n/weapons_ru.properties").find('\x1a'), std::string::npos);

    // A mark written again is not cleaned by a second Apply of the same opening.
    p.sim.write("Files/i18n/weapons_ru.properties", "Mods/Hawk.default Default\r\n\x1a");
    p.registerAs("HAWK_MOD", "Allied", "USA");
    reg.imgApply.userClick();
    // The loadout file holds only default, the one name in the rewritten text.
    EXPECT_EQ(p.loadoutFile("HAWK_MOD"), "default\r\n");
    EXPECT_NE(p.sim.read("Files/i18n/weapons_ru.properties").find('\x1a'), std::string::npos);

    // Deleted and registered again: the first loadout file stays, though the text now has more loadouts.
    p.test.platform().answerMessages({ui::MessageAnswer::Yes});
    reg.grdSelectedPlanes.userSelectCell(p.gridRow("HAWK_MOD"), 1);
    reg.grdSelectedPlanes.userKeyDown(ui::keys::Delete, 0);
    EXPECT_EQ(p.modFile().find("HAWK_MOD"), std::string::npos);
    p.sim.write("Files/i18n/weapons_ru.properties", testing::FixtureBytes("weapons_ru.properties"));
    p.addToGrid({"HAWK_MOD"});
    p.registerAs("HAWK_MOD", "Allied", "USA");
    reg.imgApply.userClick();
    EXPECT_NE(p.modFile().find("HAWK_MOD=Allied=USA=Mods/Hawk"), std::string::npos);
    // Registered again with the full text restored, the line returns but the loadout file keeps
    // its single default, since it is never overwritten.
    EXPECT_EQ(p.loadoutFile("HAWK_MOD"), "default\r\n");

    // A new opening cleans the text again.
    reg.imgClose.userClick();
    // Close and a fresh opening clean the text again; ZEKE_MOD gets the default-and-none file kept
    // for aircraft with no names found.
    p.openRegistration();
    p.addToGrid({"ZEKE_MOD"});
    p.registerAs("ZEKE_MOD", "Axis", "Japan");
    p.registration().imgApply.userClick();
    EXPECT_EQ(p.loadoutFile("ZEKE_MOD"), "default\r\nnone\r\n");
    EXPECT_EQ(p.sim.read("Files/i18n/weapons_ru.properties").find('\x1a'), std::string::npos);
}

TEST(ModRegistration, DeleteAsksAndRewritesTheFileAndGivesTheAircraftBackToTheList) {
    ModToolsProgram p;
    p.writeModFile("P_NEW=Allied=USA=P-NEW\r\nB_17D=Allied\r\n");
    PopulateAllPlanesCombo(p.window().lstAllPlanes);
    fmModPropertySetup& reg = p.openRegistration();
    ui::Grid& grid = reg.grdSelectedPlanes;
    // P_NEW is already registered, so only four of the five aircraft are listed; the grid holds
    // P_NEW alone in row 1.
    EXPECT_EQ(Codes(reg.lsvModPlanes).size(), 4u) << "P_NEW is registered";
    ASSERT_EQ(p.gridRow("P_NEW"), 1);
    p.test.platform().clearMessages();
    // Answered No, the confirmation leaves the row and the file as they are.
    p.test.platform().answerMessages({ui::MessageAnswer::No});
    grid.userKeyDown(ui::keys::Delete, 0);
    ASSERT_EQ(p.test.platform().messages().size(), 1u);
    const ui::MessageBoxRequest& ask = p.test.platform().messages()[0].request;
    EXPECT_EQ(ask.title, "Confirm Action");
    EXPECT_EQ(ask.text, "Are you sure you want to remove the entry for aircraft \"P_NEW\" ?");
    EXPECT_EQ(ask.buttons, ui::MessageButtons::YesNo);
    // The second button, No, is the default.
    EXPECT_EQ(ask.defaultButton, 2);
    EXPECT_EQ(grid.rows(), 2);

    p.test.platform().answerMessages({ui::MessageAnswer::Yes});
    grid.userKeyDown(ui::keys::Delete, 0);
    // Answered Yes, the row and its line go at once, other lines stay, and P_NEW returns to the
    // list exactly once.
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(p.modFile(), "B_17D=Allied\r\n");
    const std::vector<std::string> listed = Codes(reg.lsvModPlanes);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "P_NEW"), 1);

    // A row added but never applied goes without changing a line.
    p.addToGrid({"ZEKE_MOD"});
    // A row never applied is deleted after confirmation and leaves the file unchanged.
    p.test.platform().answerMessages({ui::MessageAnswer::Yes});
    grid.userSelectCell(p.gridRow("ZEKE_MOD"), 1);
    grid.userKeyDown(ui::keys::Delete, 0);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(p.modFile(), "B_17D=Allied\r\n");
}

TEST(ModRegistration, UpdateRewritesARegisteredLineOnlyAtTheNextApply) {
    ModToolsProgram p;
    p.writeModFile("P_NEW=Allied=USA=P-NEW\r\n");
    fmModPropertySetup& reg = p.openRegistration();
    p.addToGrid({"ZEKE_MOD"});
    // Row 1 is P_NEW, which sorts before ZEKE_MOD; the change shows at once in the loaded lines,
    // with an empty nation, but not in the file.
    p.choose(1, colArmy, "Axis");
    EXPECT_EQ(p.modFile(), "P_NEW=Allied=USA=P-NEW\r\n");
    EXPECT_EQ(Entries(reg.lstExistingFile), std::vector<std::string>{"P_NEW=Axis==P-NEW"});
    p.choose(1, colNation, "Japan");
    p.registerAs("ZEKE_MOD", "Axis", "Japan");
    reg.imgApply.userClick();
    // At Apply both lines are written sorted, and P_NEW is now offered among the Axis flyables.
    EXPECT_EQ(p.modFile(), "P_NEW=Axis=Japan=P-NEW\r\nZEKE_MOD=Axis=Japan=A6M-Zeke\r\n");
    EXPECT_GE(p.window().lstAxisFlyable.findExact("P_NEW"), 0);
}

TEST(ModRegistration, ApplyWithoutACompleteRowDoesNothing) {
    ModToolsProgram p;
    fmModPropertySetup& reg = p.openRegistration();
    // Apply with an empty grid, then with a row lacking its nation, creates neither the mod file
    // nor a loadout file.
    reg.imgApply.userClick();
    p.addToGrid({"P_NEW"});
    p.choose(1, colArmy, "Allied");
    reg.imgApply.userClick();
    EXPECT_FALSE(p.modFileExists());
    EXPECT_FALSE(std::filesystem::exists(p.test.programFolder().path() / "User Defined Loadouts/P_NEWLOut.txt"));
}

TEST(ModRegistration, AFolderThatCannotBeCreatedIsNamed) {
    ModToolsProgram p;
    // A file where the loadout folder should be.
    p.test.programFolder().write("User Defined Loadouts", "not a folder");
    fmModPropertySetup& reg = p.openRegistration();
    p.addToGrid({"P_NEW"});
    p.registerAs("P_NEW", "Allied", "USA");
    p.test.platform().clearMessages();
    // The loadout folder cannot be created; the first message names it, yet the line is still
    // written to the mod file.
    reg.imgApply.userClick();
    ASSERT_FALSE(p.test.platform().messages().empty());
    EXPECT_NE(p.test.platform().messages()[0].request.text.find("User Defined Loadouts"), std::string::npos);
    EXPECT_EQ(p.modFile(), "P_NEW=Allied=USA=P-NEW\r\n");
}

TEST(ModRegistration, CloseUnloadsAndShowsTheQuickMissionWindow) {
    ModToolsProgram p;
    fmModPropertySetup& reg = p.openRegistration();
    p.addToGrid({"P_NEW"});
    // The main window is hidden first, so the test can see Close show it again.
    p.window().hide();
    reg.imgClose.userClick();
    EXPECT_TRUE(p.window().visible());
    // Once closed, no dialog is left holding the added row.
    EXPECT_FALSE(p.test.app().formExists<fmModPropertySetup>() && p.registration().grdSelectedPlanes.rows() > 1);
}

}  // namespace
}  // namespace sortiva
