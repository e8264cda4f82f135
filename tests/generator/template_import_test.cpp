// Tools > Mission Templates: the import of a template mission through the quick-mission window, its
// dialog, and the template merged into a created mission.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/text_file.h"
#include "generator/dialogs/flyable_pick_list.h"
#include "generator/dialogs/fmFlyableList.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/templates/template_armies.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/golden_missions.h"
#include "support/mission_program.h"
#include "support/quick_mission_program.h"
#include "tools/fmTemplateList.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::QuickMissionProgram;
using Lines = std::vector<std::string>;

// Runs the quick-mission window through a scripted platform to test the import of a template
// mission. Import sets the answer to the open-file dialog first, has the fmTemplateList modal hide
// itself as soon as it is shown, and then clicks the menu item, so an import needs no user input.
// TemplateState records the template lines and flag in quickMisSV(), the dialog's two lists, the
// window's template controls and the current map, so one equality can show that a refused import
// changed nothing. The last test merges the template into a created mission and compares the
// result with a golden file.
const std::filesystem::path crimeaTemplate =
    std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/fixtures/templates/crimea_airfield.mis";

// Reads in binary mode, so line endings count in comparisons; a file that cannot be opened yields
// an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Imports a template file as the user does: Import..., the file chosen, the dialog closed.
void Import(QuickMissionProgram& program, const std::optional<std::string>& path) {
    ui::ScriptedPlatform& platform = program.test.platform();
    // Must be set before the click, because the click is what asks for the file; a nullopt answer
    // is a cancelled dialog.
    platform.answerOpenDialog(path);
    // Plays the user closing the dialog the import shows, so that the click returns with the
    // dialog hidden.
    platform.onModal("fmTemplateList", [](ui::Form& dialog) { dialog.hide(); });
    program.window().mnuImpTmplate.userClick();
}

// What an import may change.
struct TemplateState {
    // The template's kept lines as quickMisSV() holds them after the import.
    Lines lines;
    bool frontMarkers;
    Lines allied, axis;
    bool propertiesEnabled, useEnabled;
    // chkUseTemplate's value, 0 or 1 in these tests.
    int useTicked;
    std::string map;

    // Reads the dialog through app() and the lines through quickMisSV(), so the snapshot holds
    // program-wide state and not just w; the braced values follow the field order.
    static TemplateState of(fmQuickMis& w) {
        const fmTemplateList& dialog = app().form<fmTemplateList>();
        return {quickMisSV().TemplateLines, quickMisSV().TemplateHasFrontMarkers, Entries(dialog.lstAllied),
                Entries(dialog.lstAxis), w.mnuTemplateProps.enabled(), w.chkUseTemplate.enabled(),
                w.chkUseTemplate.value(), CurrentMap()};
    }
    // Compares every field, so one check covers them all, though a failure does not say which
    // field differed.
    bool operator==(const TemplateState&) const = default;
};

TEST(TemplateImport, ImportsTheTemplateOnItsMapAndShowsItsDialog) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    ui::ScriptedPlatform& platform = program.test.platform();
    // A Russian plane makes the player's army Russia, which decides the markings codes that the
    // template's planes receive.
    w.cboPlyrPlane1.setText("YAK_3");
    ASSERT_EQ(w.cboPlyrArmy.text(), "Russia");
    // The import has to change the map, so the test must start on another one.
    ASSERT_NE(CurrentMap(), "Crimea");

    Import(program, crimeaTemplate.string());

    ASSERT_EQ(platform.openRequests().size(), 1u);
    const ui::FileDialogRequest& request = platform.openRequests().back();
    EXPECT_EQ(request.title, "Open IL-2 Mission (Template) File");
    EXPECT_EQ(request.fileName, "*.mis");
    EXPECT_EQ(request.filter, "IL-2 Mission File|*.mis");
    // The file dialog opens in Missions/Single under the simulator folder.
    EXPECT_EQ(std::filesystem::path(request.initialFolder), program.sim.path() / "Missions" / "Single");
    EXPECT_TRUE(platform.messages().empty());

    EXPECT_EQ(CurrentMap(), "Crimea");
    const Lines& lines = quickMisSV().TemplateLines;
    // The stationary section and the sections after it, with a blank line added at each end.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines.front(), "");
    EXPECT_EQ(lines[1], "[NStationary]");
    // Object numbers are moved on from 500, and the army 1 plane takes the Allied code, which is
    // null for a Russian player.
    EXPECT_EQ(lines[2], "  500_Static vehicles.planes.Plane$YAK_3 1 36200.00 46300.00 90.00 0.0 null");
    EXPECT_EQ(lines[5], "  503_Static vehicles.planes.Plane$BF_109G6 2 52100.00 60250.00 270.00 0.0 " +
                            TemplateMarkingsCode(w, Army::Axis));
    EXPECT_EQ(lines[9], "[Buildings]");
    EXPECT_EQ(lines[10], "  27_bld House$Tent_Allied 1 36450.00 46550.00 0.00");
    EXPECT_EQ(lines[15], "[House]");
    EXPECT_EQ(lines.back(), "");
    EXPECT_TRUE(quickMisSV().TemplateHasFrontMarkers);

    const fmTemplateList& dialog = app().form<fmTemplateList>();
    EXPECT_EQ(Entries(dialog.lstAllied), (Lines{"YAK_3", "LA_5FN"}));
    EXPECT_EQ(Entries(dialog.lstAxis), (Lines{"BF_109G6", "JU_87D5"}));
    EXPECT_EQ(dialog.lblTemplatePath.caption(), "Imported File: crimea_airfield.mis");
    EXPECT_EQ(dialog.lblTemplatePath.toolTipText(), crimeaTemplate.string());
    // One modal showing, already closed by the handler that Import set.
    EXPECT_EQ(platform.modalForms(), Lines{"fmTemplateList"});
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(w.lblLoading.visible());
    // The map line chose the map, which took "Use Template" away; the import gives it back unticked.
    EXPECT_TRUE(w.chkUseTemplate.enabled());
    EXPECT_EQ(w.chkUseTemplate.value(), 0);
    EXPECT_TRUE(w.mnuTemplateProps.enabled());

    // Properties... shows the dialog again, with its lists.
    platform.onModal("fmTemplateList", [](ui::Form& form) { form.hide(); });
    w.mnuTemplateProps.userClick();
    EXPECT_EQ(platform.modalForms(), (Lines{"fmTemplateList", "fmTemplateList"}));
    EXPECT_EQ(dialog.lstAllied.listCount(), 2);

    // Another map chosen by the user in the shown window ends the template's use and empties the dialog's
    // lists.
    w.show();
    // Ticked first, so that the check below shows the tick cleared, not merely left at 0.
    w.chkUseTemplate.setValue(1);
    fmMapList& maps = app().form<fmMapList>();
    maps.show();
    // Choosing Kuban in the shown map list is the only change made here; every check below follows
    // from it.
    maps.lstMaps.setListIndex(maps.lstMaps.findExact("Kuban"));
    EXPECT_FALSE(w.chkUseTemplate.enabled());
    EXPECT_EQ(w.chkUseTemplate.value(), 0);
    EXPECT_FALSE(w.mnuTemplateProps.enabled());
    EXPECT_EQ(dialog.lstAllied.listCount() + dialog.lstAxis.listCount(), 0);
}

// A template brings no routes: the routes laid on the map it replaces go, in picture units and in metres;
// on the map they were laid on they stay.
TEST(TemplateImport, ATemplateOnAnotherMapStartsTheRoutesAfresh) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // All six route lists, for the player and the AI, in both units.
    const std::vector<ui::TextList*> routes{&w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI, &w.lstFlyPnts, &w.lstFlyPntsAI};
    const auto layRoutes = [&] {
        for (ui::TextList* route : routes)
            route->addItem("100");
    };
    const auto routeEntries = [&] {
        std::vector<Lines> entries;
        for (const ui::TextList* route : routes)
            entries.push_back(Entries(*route));
        return entries;
    };
    ASSERT_NE(CurrentMap(), "Crimea");
    layRoutes();
    Import(program, crimeaTemplate.string());
    ASSERT_EQ(CurrentMap(), "Crimea");
    // Six empty lists: the map change cleared every route.
    EXPECT_EQ(routeEntries(), std::vector<Lines>(routes.size())) << "the previous map's routes are gone";

    // The second import is onto the map that is already current, so these routes must survive it.
    layRoutes();
    Import(program, crimeaTemplate.string());
    EXPECT_EQ(routeEntries(), std::vector<Lines>(routes.size(), Lines{"100"})) << "routes laid on Crimea stay";
}

TEST(TemplateImport, ATemplateWithoutAMapLineStaysOnTheCurrentMapAndKeepsTheTick) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    Import(program, crimeaTemplate.string());
    w.chkUseTemplate.setValue(1);

    // CRLF endings, a lowercase header, no MAP line, and a plane of army 3, which is neither
    // Allied nor Axis.
    const std::filesystem::path plain = program.test.programFolder().write(
        "plain.mis", "[MAIN]\r\n[nstationary]\r\n  0_Static vehicles.planes.Plane$A6M2 3 1 2 3 4\r\n");
    Import(program, plain.string());
    EXPECT_EQ(CurrentMap(), "Crimea");
    // Object 0 becomes 500, the header keeps its case, and [MAIN] is dropped.
    EXPECT_EQ(quickMisSV().TemplateLines,
              (Lines{"", "[nstationary]", "  500_Static vehicles.planes.Plane$A6M2 3 1 2 3 4", ""}));
    EXPECT_FALSE(quickMisSV().TemplateHasFrontMarkers);
    EXPECT_TRUE(w.chkUseTemplate.enabled());
    // The tick survives because the map never changed.
    EXPECT_EQ(w.chkUseTemplate.value(), 1);
    // An aircraft of neither army is not listed.
    EXPECT_EQ(app().form<fmTemplateList>().lstAllied.listCount() + app().form<fmTemplateList>().lstAxis.listCount(), 0);
}

TEST(TemplateImport, ARefusedTemplateLeavesThePreviousOneInUse) {
    const struct {
        const char* name;
        const char* file;  // null: the file does not exist
        const char* warningTitle;
        const char* warningText;
    } cases[] = {
        {"unsupported map", "[MAIN]\r\n  MAP Nowhere/load.ini\r\n[NStationary]\r\n", "Map Not Supported",
         "Sorry, the map specified in this mission template, is not currently supported by Sortiva."},
        // A map of the Mods list, which the All list offers only with mod content allowed.
        {"map of another plane list", "[MAIN]\r\nMap NTL_Darwin_Small/NTL_Darwin_Small_load.ini\r\n[NStationary]\r\n",
         "Map Not In Current List", "Sorry, that map is not in the current map list."},
        {"object without a number", "[NStationary]\r\n  x_Static vehicles.planes.Plane$YAK_3 1 1 2 3 4\r\n", nullptr,
         nullptr},
        {"missing file", nullptr, nullptr, nullptr},
        {"cancelled", "", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        QuickMissionProgram program;
        fmQuickMis& w = program.window();
        ui::ScriptedPlatform& platform = program.test.platform();
        Import(program, crimeaTemplate.string());
        w.chkUseTemplate.setValue(1);
        // Taken after the tick, so the check below also covers the ticked state.
        const TemplateState before = TemplateState::of(w);
        // Cleared so that only the refused import's messages are counted.
        platform.clearMessages();

        // Each case answers with the same path; the file is written only when the case has
        // contents, so the missing-file case leaves it absent.
        std::optional<std::string> chosen = (program.test.programFolder().path() / "refused.mis").string();
        // An empty string marks the cancelled case, whose dialog returns no file.
        if (c.file && !*c.file)
            chosen.reset();
        else if (c.file)
            program.test.programFolder().write("refused.mis", c.file);
        platform.answerOpenDialog(chosen);
        // Clicked directly instead of through Import, since a refused import must not show the
        // dialog again; modalForms checks this below.
        w.mnuImpTmplate.userClick();

        EXPECT_TRUE(TemplateState::of(w) == before) << c.name;
        // Only the showing from the first import.
        EXPECT_EQ(platform.modalForms(), Lines{"fmTemplateList"}) << c.name;
        EXPECT_FALSE(w.lblLoading.visible()) << c.name;
        if (!c.warningTitle) {
            EXPECT_TRUE(platform.messages().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(platform.messages().size(), 1u) << c.name;
        EXPECT_EQ(platform.messages()[0].request.title, c.warningTitle);
        EXPECT_EQ(platform.messages()[0].request.text, c.warningText);
        EXPECT_EQ(platform.messages()[0].request.icon, ui::MessageIcon::Warning);
    }
}

TEST(TemplateArmies, TheMarkingsCodeOfASideIsTheCountryOfTheArmyThatFliesForIt) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    const struct {
        const char* playerPlane;
        const char* aiPlane;
        const char* allied;
        const char* axis;
    } cases[] = {
        {"YAK_3", "BF_109G6", "null", "de"},   // an Allied player: the player's army is the Allied one
        {"BF_109G6", "P_51D20NA", "us", "de"},  // an Axis player: the AI's army is the Allied one
        {"A6M2_21", "SPITFIRE9C", "gb", "ja"},
        {"MC_202_3", "P_40M", "us", "it"},
    };
    for (const auto& c : cases) {
        // The two planes decide the two army boxes, and these decide which army flies for each
        // side.
        w.cboPlyrPlane1.setText(c.playerPlane);
        w.cboAIPlane1.setText(c.aiPlane);
        EXPECT_EQ(TemplateMarkingsCode(w, Army::Allied), c.allied) << c.playerPlane << " " << w.cboAIArmy.text();
        EXPECT_EQ(TemplateMarkingsCode(w, Army::Axis), c.axis) << c.playerPlane << " " << w.cboPlyrArmy.text();
    }
}

TEST(TemplateImport, TheFlyablePickListOnlyClosesOverTheTemplateDialog) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // One plane is filled in by hand and selected, so the pick is known.
    fmFlyableList& pickList = app().form<fmFlyableList>();
    pickList.lstFly.clear();
    pickList.lstFly.addItem("LA_5FN");
    pickList.lstFly.setListIndex(0);
    const std::string chosenBefore = w.cboPlyrPlane1.text();
    ASSERT_NE(chosenBefore, "LA_5FN");

    app().form<fmTemplateList>().show();
    pickList.show();
    // While the template dialog is visible, the pick only closes the list and leaves the player's
    // plane as it was.
    ApplyFlyablePick(pickList);
    EXPECT_EQ(w.cboPlyrPlane1.text(), chosenBefore);
    EXPECT_FALSE(pickList.visible());

    app().form<fmTemplateList>().hide();
    // With the template dialog hidden, the same call sets the player's plane from the pick.
    ApplyFlyablePick(pickList);
    EXPECT_EQ(w.cboPlyrPlane1.text(), "LA_5FN");
}

// A template imported onto a Union Waypoints mission on Crimea and merged into it at Create Mission: the
// mission's stationary section continues with the template's objects, renumbered and with the markings of
// the mission's armies (Germany and the USA), and the template's own closing sections end it.
TEST(TemplateImport, ATemplateMergedIntoACreatedMission) {
    testing::MissionProgram program;
    // The mission is laid out on Crimea, the template's own map, so the import keeps its routes.
    testing::LayOutUnionMissionOnCrimea(program);
    Import(program, crimeaTemplate.string());
    fmQuickMis& w = program.window();
    ASSERT_TRUE(program.test.platform().messages().empty());
    // Ticking Use Template is what makes Create Mission merge the template.
    w.chkUseTemplate.setValue(1);
    w.imgCreate.userClick();
    // Any message box shown by Create Mission fails the test, with its title and text.
    for (const auto& message : program.test.platform().messages())
        ADD_FAILURE() << message.request.title << " / " << message.request.text;

    const std::string written = FileBytes(program.missionFile());
    const std::string expected = FileBytes(std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/golden/template_crimea.mis");
    // On a mismatch the written mission is kept in the test's temporary folder so that it can be
    // examined.
    if (written != expected) {
        const auto kept = std::filesystem::path(::testing::TempDir()) / "template_crimea.mis";
        std::ofstream(kept, std::ios::binary) << written;
        ADD_FAILURE() << "the mission written is kept in " << kept;
    }
    // A golden file that cannot be read comes back empty, and would otherwise fail only as a
    // difference.
    ASSERT_FALSE(expected.empty());
    // Split lines give a line-by-line difference; the byte comparison after it still catches
    // differences in line endings.
    EXPECT_EQ(core::splitLines(written), core::splitLines(expected));
    EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace sortiva
