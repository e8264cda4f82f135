// The fleet editor's section of the parameter file: its default lines, a changed fleet saved and read
// back, the lines a reader takes by the control's own kind, and the damaged sections that are refused
// whole, naming their line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "generator/parameter_file/parameter_file_program.h"
#include "generator/parameter_file/parameter_file_writer.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/main_sv.h"
#include "support/route_map_peer.h"

namespace sortiva {
namespace {

using testing::ParameterFileProgram;
using Lines = std::vector<std::string>;

const Lines defaultSection = {
    "[fmNavalProperties]",
    "optAirbaseLand|value|1",
    "optCarrierLand|value|0",
    "optCarrierTakeOff|value|0",
    "optAirbaseTakeOff|value|1",
    "chkShipLabels|value|1",
    "chkShowGrid|value|0",
    "chkPlaneIcons|value|1",
    "cboROF|index|1",
    "txtSpeed|text|31",
    "lstAIPlanesAINavy|listval|10600 250 None G1",
    "lstPlyrPlanesAINavy|listval|5800 250 None G1",
    "lstPlyrPlanes|listval|10600 250 None G1",
    "lstAIPlanes|listval|5800 250 None G1",
    "lstAxisNavalProp|listval|IJNCVGeneric 8570 4880 1",
    "lstAlliedNavalProp|listval|USSCVGeneric 8570 4880 1",
};

Lines SavedCrimeaFile(ParameterFileProgram& program, const std::string& name = "crimea.svt") {
    program.chooseMap("Crimea");
    program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    return testing::FileLines(program.save(name));
}

Lines::iterator LineStarting(Lines& lines, const std::string& start) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

void Fill(ui::TextList& list, const Lines& entries) {
    list.clear();
    for (const std::string& entry : entries) list.addItem(entry);
}

// A map chosen gives both fleets and the group icons their defaults; the editor's own settings are those
// of its start.
TEST(FleetSection, TheDefaultSectionByteForByte) {
    ParameterFileProgram program;
    program.chooseMap("Crimea");
    EXPECT_EQ(SectionLines(SavedSection::NavalProperties), defaultSection);
    SavedCrimeaFile(program);
    std::string bytes;
    for (const std::string& line : defaultSection) bytes += line + "\r\n";
    const std::string file = testing::FileBytes(program.test.programFolder().text("crimea.svt"));
    EXPECT_NE(file.find("\r\n" + bytes + "[fmAddOptions]\r\n"), std::string::npos);
}

// Ten ships, groups on ships and off them, both Carrier options, the display boxes turned over, speed 45 and
// "Very Slow": the section comes back line for line, and the speed and rate of fire go to the fleet the
// editor works on.
TEST(FleetSection, AChangedFleetComesBack) {
    Lines section, file;
    {
        ParameterFileProgram program;
        program.chooseMap("Crimea");
        program.window().cboPlyrPlaneNum2.setText("1");
        fmNavalProperties& editor = app().form<fmNavalProperties>();
        Lines allied = {"USSCVGeneric 8570 4880 1"};
        for (int ship = 1; ship < 10; ++ship)
            allied.push_back("Aurora " + std::to_string(700 * ship) + ".12 " + std::to_string(300 + ship) + " 1");
        Fill(editor.lstAlliedNavalProp, allied);
        Fill(editor.lstAxisNavalProp, {"IJNCVGeneric 8570 4880 1", "Tirpitz 9000.5 6000 1"});
        Fill(editor.lstPlyrPlanes, {"10600 250 9 G1", "12100 250 None G2"});
        Fill(editor.lstAIPlanes, {"5800 250 4 G1"});
        Fill(editor.lstAIPlanesAINavy, {"10600 250 1 G1"});
        Fill(editor.lstPlyrPlanesAINavy, {"4300 250 0 G2", "5800 250 None G1"});
        editor.optCarrierLand.setValue(true);
        editor.optCarrierTakeOff.setValue(true);
        editor.chkShowGrid.setValue(1);
        editor.chkShipLabels.setValue(0);
        editor.chkPlaneIcons.setValue(0);
        editor.txtSpeed.setText("45");
        editor.cboROF.setListIndex(2);
        section = SectionLines(SavedSection::NavalProperties);
        program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        file = testing::FileLines(program.save("fleet.svt"));
    }
    ASSERT_EQ(section.size(), 28u);
    EXPECT_EQ(section[1], "optAirbaseLand|value|0");
    EXPECT_EQ(section[6], "chkShowGrid|value|1");
    EXPECT_EQ(section[8], "cboROF|index|2");

    ParameterFileProgram program;
    testing::EditingState(*program.window().routeMap).PlyrFleetSelected = true;
    program.open(program.writeFile("fleet.svt", file));
    EXPECT_EQ(program.messageTitles(), Lines{});
    EXPECT_EQ(SectionLines(SavedSection::NavalProperties), section);
    fmNavalProperties& editor = app().form<fmNavalProperties>();
    EXPECT_EQ(editor.cboROF.text(), "Very Slow");
    EXPECT_EQ(mainSV().PlyrFleetSpeed, 45);
    EXPECT_EQ(mainSV().PlyrFleetROF, 66);
    EXPECT_EQ(mainSV().AIFleetSpeed, 31);
    EXPECT_EQ(mainSV().AIFleetROF, 33);
    EXPECT_EQ(fleetClasses().AlliedFleetClasses[9], "Aurora");
    EXPECT_EQ(fleetClasses().AxisFleetClasses[1], "Tirpitz");
    EXPECT_EQ(fleetClasses().AxisFleetClasses[2], "");
}

// A speed pasted into the fleet editor's box (`leaves`, the whole text the paste would leave): the file
// saved after it holds what the box kept, and opens again, the speed going to the fleet the editor works on.
TEST(FleetSection, AFileSavedAfterAPastedSpeedOpensAgain) {
    const struct {
        const char *leaves, *saved;
        int speed;
    } cases[] = {
        {"4a", "31", 31}, {"3 1", "31", 31}, {"-5", "31", 31}, {"4\u0142", "31", 31},
        {"45", "45", 45}, {"99", "63", 63},  {"", "", 0},
    };
    for (const auto& c : cases) {
        ParameterFileProgram program;
        testing::EditingState(*program.window().routeMap).PlyrFleetSelected = true;
        fmNavalProperties& editor = app().form<fmNavalProperties>();
        editor.txtSpeed.userEditText(c.leaves);
        Lines file = SavedCrimeaFile(program);
        const auto saved = LineStarting(file, "txtSpeed|");
        ASSERT_NE(saved, file.end()) << c.leaves;
        EXPECT_EQ(*saved, std::string("txtSpeed|text|") + c.saved) << c.leaves;
        editor.txtSpeed.setText("12");
        program.test.platform().clearMessages();
        program.open(program.test.programFolder().text("crimea.svt"));
        EXPECT_EQ(program.messageTitles(), Lines{}) << c.leaves;
        EXPECT_EQ(editor.txtSpeed.text(), c.saved) << c.leaves;
        EXPECT_EQ(mainSV().PlyrFleetSpeed, c.speed) << c.leaves;
    }
}

// A line is taken by the control it names, in any letter case, and applied by that control's own kind:
// the word between the bars is not read.
TEST(FleetSection, TheControlsKindDecidesNotTheLinesWord) {
    ParameterFileProgram program;
    Lines lines = SavedCrimeaFile(program);
    *LineStarting(lines, "txtSpeed|") = "TXTSPEED|anything|45";
    *LineStarting(lines, "cboROF|") = "cboROF|text|2";
    program.open(program.writeFile("kinds.svt", lines));
    EXPECT_EQ(program.messageTitles(), Lines{});
    fmNavalProperties& editor = app().form<fmNavalProperties>();
    EXPECT_EQ(editor.txtSpeed.text(), "45");
    EXPECT_EQ(editor.cboROF.listIndex(), 2);
    EXPECT_EQ(editor.cboROF.text(), "Very Slow");
}

// The icons beside the player's fleet name its ships: which fleet that is follows the army the file
// chooses for the player (index 0 of the list is Germany, index 8 the USA).
TEST(FleetSection, TheFilesArmyTellsWhoseShipsTheIconsName) {
    for (const char* army : {"0", "8"}) {
        ParameterFileProgram program;
        Lines lines = SavedCrimeaFile(program);
        *LineStarting(lines, "cboPlyrArmy|") = std::string("cboPlyrArmy|index|") + army;
        *LineStarting(lines, "lstPlyrPlanes|") = "lstPlyrPlanes|listval|10600 250 2 G1";
        lines.insert(LineStarting(lines, "lstAlliedNavalProp|"),
                     {"lstAxisNavalProp|listval|Tirpitz 9000 6000 1", "lstAxisNavalProp|listval|Tral 9000 7000 1"});
        program.open(program.writeFile("army.svt", lines));
        const bool german = std::string(army) == "0";
        EXPECT_EQ(program.messageTitles(), german ? Lines{} : Lines{"Unable To Read File"}) << army;
    }
}

// Each damaged section is refused before anything is applied: nothing changes, and the message names the
// damaged line.
TEST(FleetSection, ADamagedSectionIsRefusedAndNamesItsLine) {
    const auto replace = [](const char* start, const char* by) {
        return [start, by](Lines& l) {
            const auto line = LineStarting(l, start);
            *line = by;
            return line - l.begin();
        };
    };
    const struct {
        const char* fault;
        std::function<std::ptrdiff_t(Lines&)> damage;  // gives the index of the line the message names
    } cases[] = {
        {"eleventh ship",
         [](Lines& l) {
             const auto lead = LineStarting(l, "lstAlliedNavalProp|");
             l.insert(lead + 1, 10, "lstAlliedNavalProp|listval|Aurora 1000 1000 1");
             return LineStarting(l, "lstAlliedNavalProp|") - l.begin() + 10;
         }},
        {"class of no ship type", replace("lstAxisNavalProp|", "lstAxisNavalProp|listval|Yamato 8570 4880 1")},
        {"class of the other army", replace("lstAxisNavalProp|", "lstAxisNavalProp|listval|USSCVGeneric 8570 4880 1")},
        {"position of no number", replace("lstAlliedNavalProp|", "lstAlliedNavalProp|listval|USSCVGeneric 85x70 4880 1")},
        {"ship state of no kind", replace("lstAlliedNavalProp|", "lstAlliedNavalProp|listval|USSCVGeneric 8570 4880 2")},
        {"ship without its state", replace("lstAlliedNavalProp|", "lstAlliedNavalProp|listval|USSCVGeneric 8570 4880")},
        {"group G5", replace("lstPlyrPlanes|", "lstPlyrPlanes|listval|10600 250 None G5")},
        {"group twice",
         [](Lines& l) {
             return l.insert(LineStarting(l, "lstAIPlanes|") + 1, "lstAIPlanes|listval|1300 250 None G1") -
                    l.begin();
         }},
        {"ship the fleet lacks", replace("lstPlyrPlanes|", "lstPlyrPlanes|listval|10600 250 1 G1")},
        {"ship of no number", replace("lstAIPlanesAINavy|", "lstAIPlanesAINavy|listval|10600 250 one G1")},
        {"icon place of no number", replace("lstPlyrPlanesAINavy|", "lstPlyrPlanesAINavy|listval|58e0 250 None G1")},
        {"rate of fire 4", replace("cboROF|", "cboROF|index|4")},
        {"speed of three digits", replace("txtSpeed|", "txtSpeed|text|100")},
        {"speed of no digits", replace("txtSpeed|", "txtSpeed|text|4a")},
        {"fleet without its lead ship",
         [](Lines& l) {
             l.erase(LineStarting(l, "lstAxisNavalProp|"));
             return std::find(l.begin(), l.end(), "[fmNavalProperties]") - l.begin();
         }},
    };
    for (const auto& c : cases) {
        ParameterFileProgram program;
        Lines lines = SavedCrimeaFile(program);
        const std::ptrdiff_t named = c.damage(lines);
        const std::string where = "The reading stopped at line " + std::to_string(named + 1) + " of the file:\r" +
                                  lines[std::size_t(named)];
        // Other fleets than the file's, which the refused file must leave as they are.
        fmNavalProperties& editor = app().form<fmNavalProperties>();
        Fill(editor.lstAlliedNavalProp, {"USSCVGeneric 8570 4880 1", "Aurora 100 100 1"});
        editor.txtSpeed.setText("12");
        const Lines before = ParameterFileLines();
        program.test.platform().clearMessages();
        program.open(program.writeFile("damaged.svt", lines));
        ASSERT_EQ(program.messageTitles(), Lines{"Unable To Read File"}) << c.fault;
        EXPECT_EQ(program.test.platform().messages()[0].request.text,
                  "An error has occurred while opening the Sortiva file.\r" + where)
            << c.fault;
        EXPECT_EQ(ParameterFileLines(), before) << c.fault;
    }
}

}  // namespace
}  // namespace sortiva
