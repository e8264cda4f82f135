// Opening parameter files: the reading rules, the files of earlier versions, and damaged files, which are
// refused whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "data/pacific_airbase_sv.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/parameter_file/parameter_file_reader.h"
#include "generator/parameter_file/parameter_file_writer.h"
#include "generator/quick_mission_window/parameter_files.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "shell/main_sv.h"
#include "shell/program_paths.h"
#include "shell/quick_mission_display.h"
#include "shell/text_routines.h"
#include "skins/fmQuickMisSkins.h"
#include "generator/parameter_file/parameter_file_program.h"
#include "support/quick_mission_state.h"
#include "tools/fmTemplateList.h"

namespace sortiva {
namespace {

using testing::ParameterFileProgram;
using Lines = std::vector<std::string>;

// A file saved from a few choices on Crimea, as the tests below change it.
Lines SavedCrimeaFile(ParameterFileProgram& program) {
    ui::ListBox& maps = app().form<fmMapList>().lstMaps;
    maps.setListIndex(maps.findExact("Crimea"));
    fmQuickMis& w = program.window();
    w.cboPlyrPlane1.setText("BF_109G6");
    w.cboPlyrPlaneNum1.setText("2");
    w.cboAIPlane1.setText("P_51D20NA");
    w.cboAIWeapons1.setListIndex(1);
    w.cboHour.setText("06");
    program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    return testing::FileLines(program.save("crimea.svt"));
}

void Replace(Lines& lines, const std::string& startingWith, const std::string& by) {
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.starts_with(startingWith); });
    ASSERT_NE(line, lines.end()) << startingWith;
    *line = by;
}

TEST(ParameterFileReading, NamesHeadersAndKeysInAnyCaseAndTheControlsOwnKind) {
    ParameterFileProgram program;
    Lines lines = SavedCrimeaFile(program);
    Replace(lines, "cboHour|", "cboHour|value|5");              // the control's own kind decides
    Replace(lines, "cboAIWeapons1|", "cboAIWeapons1|index|7");  // beyond its list: the first loadout
    // Headers, control names and keys in capitals (the loadouts' names only as written are kept for the
    // end); the values as they were.
    for (std::string& line : lines) {
        const auto value = line.rfind('|');
        if (line.starts_with("["))
            line = UpperCase(line);
        else if (value != std::string::npos && !line.starts_with("Map|") && line.find("Weapons") == std::string::npos)
            line = UpperCase(line.substr(0, value)) + line.substr(value);
    }
    lines.push_back("cboNoLongerThere|index|3");
    program.window().cboHour.setText("12");
    program.open(program.writeFile("upper.svt", lines));
    EXPECT_EQ(program.messageTitles(), Lines{});
    fmQuickMis& w = program.window();
    EXPECT_EQ(w.cboHour.listIndex(), 5);
    EXPECT_EQ(w.cboAIWeapons1.listIndex(), 0);
    EXPECT_EQ(w.cboPlyrPlane1.text(), "BF_109G6");
    EXPECT_EQ(w.cboPlyrPlaneNum1.text(), "2");
}

TEST(ParameterFileReading, RecordsKeepTheLastIndexAndHeadersWithABlankAreNoHeaders) {
    ParameterFileProgram program;
    Lines lines = SavedCrimeaFile(program);
    const auto quickMis = std::find(lines.begin(), lines.end(), "[fmQuickMis]");
    lines.insert(quickMis + 1, {"PlyrAlts|0|1000 1000 1000 1000 ", "PlyrAlts|1|2000 2000 2000 2000 ",
                                "PlyrAlts|2|3000 3000 3000 3000 ", "PlyrAlts|1|2500 2500 2500 2500 "});
    // The lines after a header with a blank stay in the section before it, whose reader ignores them.
    lines.insert(lines.end(), {"[fmAdvanced] ", "cboAISpeed|index|0"});
    program.open(program.writeFile("records.svt", lines));
    EXPECT_EQ(program.messageTitles(), Lines{});
    EXPECT_EQ(program.window().routeMap->Alts(Side::Player),
              (Lines{"1000 1000 1000 1000 ", "2500 2500 2500 2500 "}));
    EXPECT_EQ(app().form<fmAdvanced>().cboAISpeed.listIndex(), 3);
}

TEST(ParameterFileReading, BaseVariablesKeepTheBarsOfAnOptionRecord) {
    ParameterFileProgram program;
    Lines lines = SavedCrimeaFile(program);
    Replace(lines, "Variable~MVBBase2Props~", "Variable~MVBBase2Props~1|1|0|0|0|0|0|0|0|0|0|0|1|2");
    Replace(lines, "Variable|MultiVariableBaseMap|", "Variable|MultiVariableBaseMap|True");
    Replace(lines, "Variable|CurBase2|", "Variable|CurBase2|Axis");
    quickMisSV().AllowResetTOffPlaneType = true;
    program.open(program.writeFile("bases.svt", lines));
    EXPECT_EQ(program.messageTitles(), Lines{});
    EXPECT_EQ(pacificAirbaseSV().MVBBase2Props, "1|1|0|0|0|0|0|0|0|0|0|0|1|2");
    EXPECT_TRUE(quickMisSV().MultiVariableBaseMap);
    EXPECT_EQ(mainSV().CurBase2, "Axis");
    EXPECT_FALSE(quickMisSV().AllowResetTOffPlaneType) << "the file's fixed False";
    // Written back: "1" for the flag, "False" whatever the flag holds.
    quickMisSV().AllowResetTOffPlaneType = true;
    const Lines again = ParameterFileLines();
    EXPECT_NE(std::find(again.begin(), again.end(), "Variable|MultiVariableBaseMap|1"), again.end());
    EXPECT_NE(std::find(again.begin(), again.end(), "Variable|AllowResetTOffPlaneType|False"), again.end());
}

TEST(ParameterFileReading, AnEarlierVersionWarnsOnceAndChoosesAircraftByIndex) {
    ParameterFileProgram program;
    Lines lines = SavedCrimeaFile(program);
    const std::string plane = program.window().cboPlyrPlane1.list(3);
    Replace(lines, "Sortiva", "Sortiva 5 (v5.1.0) =5.1.0");
    Replace(lines, "cboPlyrPlane1|", "cboPlyrPlane1|text|3");
    for (const char* other : {"cboPlyrPlane2|", "cboPlyrPlane3|", "cboPlyrPlane4|", "cboAIPlane1|", "cboAIPlane2|",
                              "cboAIPlane3|", "cboAIPlane4|"})
        Replace(lines, other, std::string(other) + "text|0");
    program.test.platform().clearMessages();
    program.open(program.writeFile("v51.svt", lines));
    ASSERT_EQ(program.messageTitles(), Lines{"Earlier File Version"});
    EXPECT_EQ(program.test.platform().messages()[0].request.text,
              "This parameter file was generated from an earlier version of Sortiva.\r"
              "Aircraft selections will most probably be incorrect!");
    EXPECT_EQ(program.window().cboPlyrPlane1.text(), plane);

    // Version 5.2 stores names.
    Lines named = SavedCrimeaFile(program);
    Replace(named, "Sortiva", "Sortiva 5 (v5.2) =5.2");
    program.test.platform().clearMessages();
    program.open(program.writeFile("v52.svt", named));
    EXPECT_EQ(program.messageTitles(), Lines{});
    EXPECT_EQ(program.window().cboPlyrPlane1.text(), "BF_109G6");
}

// A refused file leaves everything as it was; the parts that differ, when it does not.
void ExpectUnchanged(const testing::QuickMissionState& before, const std::string& what) {
    const testing::QuickMissionState after = testing::CurrentQuickMissionState();
    EXPECT_TRUE(after == before) << what;
    for (const std::string& part : after.differences(before))
        ADD_FAILURE() << what << ": changed " << part;
}

// Damaged files: each is refused with the read-error message, which names the damaged line, and changes
// nothing at all, whether the fault is found before anything is applied or only while the lines are
// applied. A loadout the file lacks, and a file cut short, have no line to name.
TEST(ParameterFileReading, ADamagedFileIsRefusedAndChangesNothing) {
    const struct {
        const char* fault;
        std::function<void(Lines&)> damage;
        bool lineNamed = true;
    } cases[] = {
        {"version line without a version", [](Lines& l) { Replace(l, "Sortiva", "Sortiva 6 (v6.0.1) "); }},
        {"index that is no number", [](Lines& l) { Replace(l, "cboMins|", "cboMins|index|ten"); }},
        {"index outside its list", [](Lines& l) { Replace(l, "cboHour|", "cboHour|index|99"); }},
        {"index below -1", [](Lines& l) { Replace(l, "cboWeather|", "cboWeather|index|-2"); }},
        {"check box value 3", [](Lines& l) { Replace(l, "chkAirbase|", "chkAirbase|value|3"); }},
        {"option value 2", [](Lines& l) { Replace(l, "optUnion|", "optUnion|value|2"); }},
        {"aircraft the plane list lacks", [](Lines& l) { Replace(l, "cboAIPlane1|", "cboAIPlane1|text|NOPE"); }},
        {"map the map list lacks", [](Lines& l) { Replace(l, "Map|name|", "Map|name|Atlantis"); }},
        {"record too wide", [](Lines& l) { Replace(l, "Shape|", "PlyrAlts|0|1000 1000 1000 1000 1000"); }},
        {"record index too high", [](Lines& l) { Replace(l, "Shape|", "PlyrSpds|100000|350350350350"); }},
        {"colour that is no number", [](Lines& l) { Replace(l, "Shape|", "Shape|color|red"); }},
        {"attack point that is no number", [](Lines& l) { Replace(l, "Variable|PlyrAttackX|", "Variable|PlyrAttackX|1e9"); }},
        {"take-off of no kind", [](Lines& l) { Replace(l, "Variable|PlyrTakeOff|", "Variable|PlyrTakeOff|Boat"); }},
        {"base owner of no side", [](Lines& l) { Replace(l, "Variable|CurBase1|", "Variable|CurBase1|Neutral"); }},
        {"flag of no truth", [](Lines& l) { Replace(l, "Variable|MultiVariableBaseMap|", "Variable|MultiVariableBaseMap|2"); }},
        {"loadout the file does not give", [](Lines& l) { Replace(l, "cboAIWeapons4|", "cboAIWeapons5|index|0"); },
         false},
        {"column name that is no column of the list",
         [](Lines& l) { Replace(l, "lblCar2|", "lblCar2|caption|Armor.4-T34"); }},
        {"speed list index of another window", [](Lines& l) { Replace(l, "cboAISpeed|", "cboAISpeed|index|40"); }},
        {"file cut after its loadouts", [](Lines& l) {
             const auto last = std::find_if(l.begin(), l.end(), [](const std::string& line) { return line.starts_with("cboPlyrWeapons1|"); });
             l.erase(last + 1, l.end());
         }, false},
        {"file without its last section", [](Lines& l) { l.erase(std::find(l.begin(), l.end(), "[MultiVarBaseVars]"), l.end()); },
         false},
    };
    for (const auto& c : cases) {
        ParameterFileProgram program;
        Lines lines = SavedCrimeaFile(program);
        // The file also holds point records, which a Multiple Waypoints file has.
        lines.insert(std::find(lines.begin(), lines.end(), "[fmQuickMis]") + 1, "AIAlts|0|3000 3000 3000 3000 ");
        const Lines sound = lines;
        c.damage(lines);
        std::string where;
        if (c.lineNamed) {
            const auto damaged = std::mismatch(lines.begin(), lines.end(), sound.begin()).first;
            ASSERT_NE(damaged, lines.end()) << c.fault;
            where = "\rThe reading stopped at line " + std::to_string(damaged - lines.begin() + 1) + " of the file:\r" +
                    *damaged;
        }
        // Other choices than the file's, which the refused file must leave as they are, with what no file
        // holds: Match Lead, a template in use, the point records of the other waypoint modes.
        fmQuickMis& w = program.window();
        w.show();
        w.cboHour.setText("09");
        w.cboPlyrPlane1.setText("YAK_3");
        w.cboAIWeapons1.setListIndex(0);
        w.optIndividual.setValue(true);
        w.optAntiShip.setValue(true);
        mainSV().PlyrTakeOff = "Carrier";
        w.chkMatchLeadFlight.setValue(1);
        w.routeMap->Alts(Side::AI) = {"1000 1000 1000 1000 "};
        quickMisSV().TemplateLines = {"", "[NStationary]", ""};
        w.chkUseTemplate.setEnabled(true);
        w.chkUseTemplate.setValue(1);
        w.mnuTemplateProps.setEnabled(true);
        app().form<fmTemplateList>().lstAllied.addItem("P_51D20NA");
        app().form<fmTemplateList>().lstTemplate.addItem("  0_Static vehicles.planes.Plane$P_51D20NA 1");
        ShowAdvancedGroupPlanes();  // as the advanced options show the groups whenever they open
        const std::string caption = w.caption();
        const testing::QuickMissionState before = testing::CurrentQuickMissionState();
        program.test.platform().clearMessages();
        program.open(program.writeFile("damaged.svt", lines));
        EXPECT_EQ(program.messageTitles(), Lines{"Unable To Read File"}) << c.fault;
        if (!program.test.platform().messages().empty()) {
            EXPECT_EQ(program.test.platform().messages()[0].request.text,
                      "An error has occurred while opening the Sortiva file." + where)
                << c.fault;
        }
        ExpectUnchanged(before, c.fault);
        EXPECT_EQ(w.caption(), caption) << c.fault;
        EXPECT_FALSE(quickMisSV().QuickMisFileLoading) << c.fault;
    }
}

// The put-back does not read the program's own lines back: choices those lines cannot hold (a skin that
// no file may name, set by hand) come back with everything else.
TEST(ParameterFileReading, ARefusedFileChangesNothingWhenTheProgramsOwnLinesWouldNotReadBack) {
    ParameterFileProgram program;
    Lines lines = SavedCrimeaFile(program);
    Replace(lines, "cboHour|", "cboHour|index|99");  // refused while it is applied, the lists emptied by then
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    skins.lstSkinPlyr1.setList(5, "notes.txt");
    skins.lstCompare.addItem("");
    ASSERT_FALSE(ParseParameterFile(ParameterFileLines()));
    const testing::QuickMissionState before = testing::CurrentQuickMissionState();
    program.open(program.writeFile("damaged.svt", lines));
    EXPECT_EQ(program.messageTitles(), Lines{"Unable To Read File"});
    ExpectUnchanged(before, "own lines unreadable");
}

// Two files, one opened after the other: the first sets a group of the skins window before any line has
// filled its list (it gives no list at all); the second, the same with a map the list lacks, is refused.
// The first leaves lines that read back, and the second changes nothing.
TEST(ParameterFileReading, AGroupSetBeforeItsListIsFilledThenARefusedFile) {
    const std::filesystem::path fixtures = std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/fixtures/parameter_files";
    ParameterFileProgram program;
    program.open((fixtures / "group_option_without_lists.svt").string());
    ASSERT_EQ(program.messageTitles(), Lines{});
    const fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    EXPECT_TRUE(skins.optPlyr2Active.value());
    EXPECT_EQ(testing::Entries(skins.lstSkinPlyr2),
              (Lines{"True", "True", "True", "True", "default", "default", "default", "default"}));
    EXPECT_EQ(testing::Entries(skins.lstCompare), Lines{}) << "the group compared once its list was whole";
    int damagedLine = 0;
    EXPECT_TRUE(ParseParameterFile(ParameterFileLines(), &damagedLine)) << "own line " << damagedLine << " refused";

    const testing::QuickMissionState before = testing::CurrentQuickMissionState();
    program.open((fixtures / "group_option_without_lists_unknown_map.svt").string());
    EXPECT_EQ(program.messageTitles(), Lines{"Unable To Read File"});
    ExpectUnchanged(before, "unknown map after the first file");
}

TEST(ParameterFileReading, TheCommandLineReadsWhatTheMenuReads) {
    Lines lines;
    Lines menuState;
    {
        ParameterFileProgram program;
        lines = SavedCrimeaFile(program);
        Replace(lines, "Variable|AITakeOff|", "Variable|AITakeOff|Carrier");
        program.window().cboHour.setText("01");
        program.open(program.writeFile("both.svt", lines));
        menuState = ParameterFileLines();
    }
    ParameterFileProgram program;
    program.chooseMap("Crimea");
    program.window().cboHour.setText("01");
    const std::string path = program.writeFile("both.svt", lines);
    OpenSortivaFromFile(path);
    EXPECT_EQ(program.messageTitles(), Lines{});
    EXPECT_EQ(ParameterFileLines(), menuState);
    EXPECT_EQ(mainSV().AITakeOff, "Carrier") << "the base variables too";
    EXPECT_EQ(program.window().caption(), "Sortiva - Quick Mission - " + path);
}

TEST(ParameterFileReading, AFileThatCannotBeOpenedIsRefusedAndCancelChangesNothing) {
    ParameterFileProgram program;
    program.window().lstX.addItem("1200");
    program.open(program.test.programFolder().text("missing.svt"));
    EXPECT_EQ(program.messageTitles(), Lines{"Unable To Read File"});
    EXPECT_EQ(program.test.platform().openRequests().back().initialFolder, ProgramPath("Saved Sortiva Files"));
    program.test.platform().clearMessages();
    program.test.platform().answerOpenDialog(std::nullopt);
    program.window().mnuSampleFiles.userClick();
    EXPECT_EQ(program.messageTitles(), Lines{});
    const ui::FileDialogRequest& sample = program.test.platform().openRequests().back();
    EXPECT_EQ(sample.initialFolder, ProgramPath("Sortiva Sample Files"));
    EXPECT_EQ(sample.title, "Open Sortiva Parameter File");
    EXPECT_EQ(sample.filter, "Sortiva (*.svt)|*.svt");
    EXPECT_EQ(testing::Entries(program.window().lstX), Lines{"1200"}) << "cancel resets nothing";
    EXPECT_FALSE(quickMisSV().SampleFileOpening);
}

}  // namespace
}  // namespace sortiva
