// A parameter file saved and opened again gives back every saved control of every window; the default
// state's file matches the reviewed one byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/cp1252.h"
#include "data/pacific_airbase_sv.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/parameter_file/parameter_file_writer.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/fmNavalProperties.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "skins/fmQuickMisSkins.h"
#include "support/golden_missions.h"
#include "targets/column_choice.h"
#include "targets/fmAddOptions.h"
#include "targets/target_columns.h"
#include "generator/parameter_file/parameter_file_program.h"

namespace sortiva {
namespace {

using testing::FileBytes;
using testing::FileLines;
using testing::ParameterFileProgram;

// Choices away from the start values in every window that saves, Individual Waypoints on Kiev.
void LayOutEveryWindow(ParameterFileProgram& program) {
    // Starts from the shared Kiev individual-mission layout, so a player route exists when the
    // file is saved; every setter below then moves a control away from its start value.
    testing::LayOutIndividualMissionOnKiev(program);
    fmQuickMis& w = program.window();
    w.cboPlyrPlaneNum2.setText("2");
    w.cboPlyrPlane2.setText("BF_109G6");
    w.cboAIPlaneNum3.setText("1");
    w.cboAISkill3.setText("Ace");
    w.cboPlyrSkill2.setText("Rookie");
    w.cboGrouping.setListIndex(3);
    w.cboAltAboveLead.setListIndex(2);
    w.cboIconSize.setListIndex(2);
    w.cboDrawStyle.setListIndex(1);
    w.cboPlyrAttackAlt.setListIndex(4);
    w.cboAIAttackAlt.setListIndex(2);
    w.chkAirbase.setValue(1);
    w.chkShipping.setValue(1);
    w.optPlyr2.setValue(true);
    w.lstFlyPntsTwk.addItem("15100 25100");
    w.shpTeam.setFillColor(16711680);
    // The attack point is changed on the route map object, not on a form control, so the file must
    // also carry route map state.
    w.routeMap->setAttackPoint(Side::Player, {1200, 4800, 1});

    // The other saving windows are fetched through app().form and changed the same way as the main
    // window, so every window's section holds a value that differs from its start.
    fmAdvanced& advanced = app().form<fmAdvanced>();
    advanced.lblPlyrAlt.setCaption("300 metres");
    advanced.lblAISpace.setCaption("Loose");
    advanced.imgPlyr2High.setVisible(true);
    advanced.lstPlyr1Target.setList(0, "AI3");

    fmNavalProperties& naval = app().form<fmNavalProperties>();
    naval.cboROF.setListIndex(2);
    naval.txtSpeed.setText("35");
    naval.lstAlliedNavalProp.clear();
    naval.lstAlliedNavalProp.addItem("USSCVGeneric 8570 4880 1");

    fmAddOptions& options = app().form<fmAddOptions>();
    options.chkForceGAttack.setValue(1);
    options.chkExcludeAIGrp2.setValue(1);
    options.lblCar2.setCaption("4-T34");

    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    skins.lstSkinAI1.setList(5, "desert.bmp");

    // Shared-variable stores are changed as well as controls, so the comparison at 92 also covers
    // values that no window shows.
    mainSV().PlyrTakeOff = "Base";
    mainSV().AILanding = "Carrier";
    mainSV().CurBase1 = "Allied";
    quickMisSV().MultiVarAITOffBase = "Base2";
    // This value holds pipe separators of its own, fourteen fields in all, inside a file whose
    // lines already use '|' between name, kind and value.
    pacificAirbaseSV().MVBBase1Props = "1|0|1|0|0|0|0|0|0|0|0|0|1|2";
}

TEST(ParameterFileRoundTrip, EverySavedControlOfEveryWindowComesBack) {
    std::vector<std::string> saved;
    std::string bytes;
    {
        // This program sits in its own block and is gone before the reading program is built; only
        // the saved lines and raw bytes are carried over.
        ParameterFileProgram program;
        LayOutEveryWindow(program);
        const std::string path = program.save("kiev.svt");
        // Any message box during saving stops the test, because a save that asked or failed could
        // leave a partial file behind.
        ASSERT_EQ(program.messageTitles(), std::vector<std::string>{});
        saved = FileLines(path);
        bytes = FileBytes(path);
        // ParameterFileLines() renders the windows as they stand, so this equality shows that the
        // file holds exactly the state laid out above.
        EXPECT_EQ(saved, ParameterFileLines()) << "the file holds the windows as they stand";
        EXPECT_EQ(program.window().caption(), "Sortiva - Quick Mission - " + path);
    }
    ParameterFileProgram program;
    program.chooseMap("Kiev");
    // The saved lines are written to a new path and then opened, so the caption check at 101
    // expects this second path.
    const std::string path = program.writeFile("again.svt", saved);
    program.open(path);
    EXPECT_EQ(program.messageTitles(), std::vector<std::string>{});
    // After reading, rendering the windows again must give the file back line for line; any
    // control that the reading skips shows up as a difference here.
    EXPECT_EQ(ParameterFileLines(), saved);
    EXPECT_EQ(program.window().caption(), "Sortiva - Quick Mission - " + path);
    EXPECT_FALSE(quickMisSV().QuickMisFileLoading);
    // The column name brought back is the column the mission is written from.
    const TargetColumnsSV& columns = targetColumnsSV();
    // The side's column list is chosen by whether Shp1 is filled red, and its entry 1 must be the
    // name set as lblCar2's caption.
    EXPECT_EQ((app().form<fmAddOptions>().Shp1.fillColor() == ui::colours::red ? columns.AlliedColumns
                                                                                : columns.AxisColumns)[1],
              "4-T34");
    // CR LF after every line, nothing else.
    EXPECT_EQ(bytes.size(), [&] {
        // Example: the lines "a" and "bc" give (1+2)+(2+2) = 7 bytes, so any other separator, or
        // any bytes beyond the lines, changes the count.
        std::size_t size = 0;
        for (const std::string& line : saved)
            size += line.size() + 2;
        return size;
    }());
}

// The traffic flights' aircraft and loadouts come back as they were saved, not as the defaults that the
// reading sets before them.
TEST(ParameterFileRoundTrip, TheTrafficTypesAndWeaponsComeBack) {
    struct Chosen {
        std::string blueType, blueWeapons, redType, redWeapons;
    };
    auto chosen = [] {
        const fmAddOptions& o = app().form<fmAddOptions>();
        return Chosen{o.cboBlueType.text(), o.cboBlueWeapons.text(), o.cboRedType.text(), o.cboRedWeapons.text()};
    };
    Chosen saved;
    std::vector<std::string> lines;
    {
        ParameterFileProgram program;
        testing::LayOutIndividualMissionOnKiev(program);
        program.window().chkAirbase.setValue(1);
        fmAddOptions& options = app().form<fmAddOptions>();
        // The defaults are taken after the layout but before the changes; the ASSERT_NEs below
        // make sure the round trip cannot pass by simply reading the defaults back.
        const Chosen defaults = chosen();
        ASSERT_FALSE(defaults.blueType.empty());
        options.cboBlueType.setListIndex(options.cboBlueType.findExact("BF_109G6"));
        // listCount() - 1 selects the last loadout, which the assertion at 143 requires to differ
        // from "default".
        options.cboBlueWeapons.setListIndex(options.cboBlueWeapons.listCount() - 1);
        options.cboRedType.setListIndex(options.cboRedType.findExact("P_51D20NA"));
        options.cboRedWeapons.setListIndex(options.cboRedWeapons.listCount() - 1);
        saved = chosen();
        ASSERT_NE(saved.blueType, defaults.blueType);
        ASSERT_NE(saved.redType, defaults.redType);
        ASSERT_NE(saved.blueWeapons, "default");
        lines = FileLines(program.save("traffic.svt"));
    }
    ParameterFileProgram program;
    program.chooseMap("Kiev");
    // The reading sets default traffic choices before it applies the file, so equality below shows
    // that the saved choices are applied after those defaults.
    program.open(program.writeFile("traffic.svt", lines));
    EXPECT_EQ(program.messageTitles(), std::vector<std::string>{});
    const Chosen opened = chosen();
    EXPECT_EQ(opened.blueType, saved.blueType);
    EXPECT_EQ(opened.blueWeapons, saved.blueWeapons);
    EXPECT_EQ(opened.redType, saved.redType);
    EXPECT_EQ(opened.redWeapons, saved.redWeapons);
}

TEST(ParameterFileRoundTrip, MultipleWaypointsRecordsComeBack) {
    std::vector<std::string> saved;
    {
        ParameterFileProgram program;
        program.chooseMap("Crimea");
        fmQuickMis& w = program.window();
        w.optMultiple.setValue(true);
        program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        // Each string is one record; the player gets two records, index 0 and index 1, with their
        // trailing spaces kept.
        w.routeMap->Alts(Side::Player) = {"1500 1500 1500 1500 ", "2000 2000 2000 2000 "};
        w.routeMap->Spds(Side::Player) = {"350350350350", "400400400400"};
        // AI altitudes are set although no AI route is laid, so the check at 173 shows the writer
        // drops them.
        w.routeMap->Alts(Side::AI) = {"3000 3000 3000 3000 "};
        saved = FileLines(program.save("multi.svt"));
    }
    // A player route and no AI route: the player's records alone.
    EXPECT_NE(std::find(saved.begin(), saved.end(), "PlyrAlts|1|2000 2000 2000 2000 "), saved.end());
    EXPECT_NE(std::find(saved.begin(), saved.end(), "PlyrSpds|0|350350350350"), saved.end());
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(), [](const std::string& l) { return l.starts_with("AI"); }),
              0);
    ParameterFileProgram program;
    program.chooseMap("Crimea");
    program.open(program.writeFile("multi.svt", saved));
    EXPECT_EQ(program.messageTitles(), std::vector<std::string>{});
    // The trailing space in each altitude record survives the reading as well as the writing.
    EXPECT_EQ(program.window().routeMap->Alts(Side::Player),
              (std::vector<std::string>{"1500 1500 1500 1500 ", "2000 2000 2000 2000 "}));
    EXPECT_EQ(ParameterFileLines(), saved);
}

// A file keeps its map, the ship scenario and the advanced spacing by what they stand for, so that a file
// saved in one interface language opens in the other.
TEST(ParameterFileRoundTrip, AFileSavedInOneLanguageOpensInTheOther) {
    // Builds a settings text of CRLF-ended "key|value" lines in which only the language number
    // differs from case to case.
    const auto settings = [](int language) {
        return "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|" + std::to_string(language) +
               "\r\nKestrixLocation|\r\nCloseKestrix|0\r\nAllowModContent|0\r\n";
    };
    const struct {
        int savedIn, openedIn;
        const char* map;
        const char* spacing;
    } cases[] = {{0, 1, "Crimée", "Lâche"}, {1, 0, "Crimea", "Loose"}};
    for (const auto& c : cases) {
        std::vector<std::string> saved;
        {
            ParameterFileProgram program(settings(c.savedIn).c_str());
            fmQuickMis& w = program.window();
            ui::ListBox& maps = app().form<fmMapList>().lstMaps;
            // The map is picked by its name in the saving language: "Crimea" in language 0,
            // "Crimée" in language 1.
            maps.setListIndex(maps.findExact(c.savedIn == 0 ? "Crimea" : "Crimée"));
            w.optIndividual.setValue(true);
            w.optAntiShip.setValue(true);
            app().form<fmAdvanced>().lblAISpace.setCaption(c.savedIn == 0 ? "Loose" : "Lâche");
            program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
            saved = FileLines(program.save("crimea.svt"));
        }
        // Whichever language saved the file, it holds the language-0 names, so the file does not
        // depend on the interface language.
        for (const char* line : {"Map|name|Crimea", "lblAISpace|caption|Loose", "optAntiShip|value|1"})
            EXPECT_NE(std::find(saved.begin(), saved.end(), line), saved.end()) << line << ", saved in " << c.savedIn;

        ParameterFileProgram program(settings(c.openedIn).c_str());
        program.open(program.writeFile("crimea.svt", saved));
        EXPECT_EQ(program.messageTitles(), std::vector<std::string>{}) << "opened in " << c.openedIn;
        EXPECT_EQ(CurrentMap(), c.map);
        EXPECT_EQ(app().form<fmAdvanced>().lblAISpace.caption(), c.spacing);
        EXPECT_TRUE(program.window().optAntiShip.value());
        // Saved again: the same file but for the target columns' names, which are now those of the
        // interface language, the same columns.
        std::vector<std::string> again = FileLines(program.save("again.svt"));
        // The lines are compared by position, so the second save must give the same line count and
        // order.
        ASSERT_EQ(again.size(), saved.size());
        for (std::size_t i = 0; i < saved.size(); ++i) {
            // Only the target-column lines may differ; every other line must come back identical.
            if (!saved[i].starts_with("lblCar")) {
                EXPECT_EQ(again[i], saved[i]);
                continue;
            }
            // The file's names are in its code page.
            const std::string savedName = core::cp1252ToUtf8(saved[i].substr(saved[i].rfind('|') + 1));
            const std::string name = core::cp1252ToUtf8(again[i].substr(again[i].rfind('|') + 1));
            // ColumnChoiceEntry must find the saved name, and the name saved again must be its
            // entry in the other language.
            ASSERT_TRUE(ColumnChoiceEntry(savedName)) << saved[i];
            EXPECT_EQ(name, *ColumnChoiceEntry(savedName)) << saved[i];
            EXPECT_NE(name, savedName) << "a vehicle column's name in the other language";
        }
    }
}

TEST(ParameterFileRoundTrip, TheDefaultStateMatchesTheReviewedFile) {
    ParameterFileProgram program;
    program.chooseMap("Crimea");
    program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    // A Crimea map with a three-point player route is the least that lets the save go through, so
    // every other control stays at its start value.
    const std::string written = FileBytes(program.save("default.svt"));
    const std::string expected =
        FileBytes(std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/golden/parameter_files/default.svt");
    // On a mismatch the written file is kept in the test temp folder and a failure is added, while
    // the comparisons below still run.
    if (written != expected) {
        const auto kept = std::filesystem::path(::testing::TempDir()) / "default.svt";
        std::ofstream(kept, std::ios::binary) << written;
        ADD_FAILURE() << "the file written is kept in " << kept;
    }
    // An empty reviewed file stops the test here instead of being reported as a diff.
    ASSERT_FALSE(expected.empty());
    // Comparing split lines first gives a readable per-line diff; the byte comparison after it
    // still checks the separators and any trailing bytes.
    EXPECT_EQ(core::splitLines(written), core::splitLines(expected));
    EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace sortiva
