// The additional options' section of a parameter file: its lines in order, the reading rules of its lines,
// and the target columns' names, which come back as the columns of the side under attack in either
// interface language.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "generator/dialogs/fmMapList.h"
#include "generator/parameter_file/parameter_file_program.h"
#include "generator/parameter_file/saved_controls.h"
#include "support/map_choice_program.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "targets/army_side.h"
#include "targets/column_choice.h"
#include "targets/fmAddOptions.h"
#include "targets/fmCarChoice.h"
#include "targets/target_columns.h"
#include "targets/target_ships.h"
#include "shell/shared_routines.h"

namespace sortiva {
namespace {

using testing::FileLines;
using testing::ParameterFileProgram;
using Lines = std::vector<std::string>;
using Four = std::array<std::string, 4>;

// Returns the lines from the [fmAddOptions] header up to the next line starting with "[", not
// including it, or to the end of the file.
Lines Section(const Lines& file) {
    const auto header = std::find(file.begin(), file.end(), "[fmAddOptions]");
    const auto next = std::find_if(header + 1, file.end(), [](const std::string& l) { return l.starts_with("["); });
    return {header, next};
}

// The reviewed file's section: the header, 53 value lines, 10 index lines and the 4 columns' names, each
// control where the dialog's control order puts it.
TEST(AddOptionsSection, TheReviewedFileHoldsItsSixtyEightLinesInOrder) {
    // The section comes from the golden default parameter file under the source directory.
    const Lines section =
        Section(FileLines((std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/golden/parameter_files/default.svt").string()));
    ASSERT_EQ(section.size(), 68u);
    EXPECT_EQ(section[0], "[fmAddOptions]");
    // Fields are counted from 1 with "|" as the separator, so field 2 of
    // "chkAISearchLights|value|0" is "value".
    const auto kindOf = [](const std::string& line) { return GetField(line, "|", 2); };
    for (std::size_t i = 1; i < 68; ++i)
        EXPECT_EQ(kindOf(section[i]), i <= 53 ? "value" : i <= 63 ? "index" : "caption") << section[i];
    const std::pair<std::size_t, const char*> landmarks[] = {
        {1, "chkAISearchLights|value|0"},  {8, "chkPlyrLightAA|value|0"},     {9, "chkAALightBlue|value|0"},
        {34, "chkCameraBlue|value|0"},      {35, "chkExcludePlyrGrp1|value|0"}, {38, "chkExcludePlyrGrp2|value|0"},
        {42, "chkExcludeAIGrp2|value|0"},   {43, "opt500|value|1"},             {44, "opt1000|value|0"},
        {45, "chkForceGAttack|value|0"},    {53, "chkPlyrAssign1|value|0"},     {54, "cboBlueGrpQty|index|0"},
        {62, "cboAITarget|index|0"},        {63, "cboPlyrTarget|index|0"},
    };
    for (const auto& [at, line] : landmarks) EXPECT_EQ(section[at], line);
    // Each of the 67 saved controls names, in order, the line at its own place after the header,
    // with field 1 as the name.
    const auto saved = SavedControls(SavedSection::AddOptions);
    ASSERT_EQ(saved.size(), 67u);
    for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(GetField(section[i + 1], "|", 1), saved[i].name);
    EXPECT_EQ(section[64], "lblCar1|caption|German Supply Column Type 1");
}

// The side that attacks, by clicks on "Attacking Army".
void LetAttack(fmQuickMis& w, Army army) {
    // One click on the label changes the attacking side, so it is clicked only when the colour is
    // not yet that side's. The assert stops the caller when one click was not enough.
    if (w.shpTeam.fillColor() != ArmyColour(army)) w.lblAttackTeam.userClick();
    ASSERT_EQ(w.shpTeam.fillColor(), ArmyColour(army));
}

// Vehicles on Crimea, for the player USA against Germany, with `attacking` attacking: the rows show the
// other side's columns.
void VehiclesOnCrimea(ParameterFileProgram& program, Army attacking = Army::Allied) {
    ui::ListBox& maps = app().form<fmMapList>().lstMaps;
    // The map is found by the exact text of UIString(204) in the map list, so the search follows
    // the interface language.
    maps.setListIndex(maps.findExact(UIString(204)));
    fmQuickMis& w = program.window();
    w.optIndividual.setValue(true);
    w.optGroundAttack.setValue(true);
    LetAttack(w, attacking);
    // A three-point player route, so the saved file has a mission to hold.
    program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
}

Lines SavedCrimea(ParameterFileProgram& program) {
    VehiclesOnCrimea(program);
    return FileLines(program.save("crimea.svt"));
}

// Replaces the first line starting with startingWith by the lines of by. erase returns the
// position of the following line, and insert puts the new lines there. Replacing one line by two,
// as in the later-of-two case, grows the file by one line.
void Put(Lines& file, const std::string& startingWith, Lines by) {
    const auto at = std::find_if(file.begin(), file.end(), [&](const std::string& l) { return l.starts_with(startingWith); });
    ASSERT_NE(at, file.end()) << startingWith;
    file.insert(file.erase(at), by.begin(), by.end());
}

TEST(AddOptionsSection, ItsLinesAreReadByTheControlsNameAndOwnKind) {
    struct Case {
        const char* what;
        const char* replaced;
        Lines by;
        std::function<void(fmAddOptions&)> check;
    };
    // Each case changes one line of a saved Crimea file and checks what opening it gives. The kind
    // word is not read, and the name matches in any letter case. The later of two lines wins, and
    // a caption ends at the next bar. Unknown names are skipped with no message, and a ship
    // label's line leaves its default caption.
    const Case cases[] = {
        {"kind word ignored", "chkAABlue|", {"chkAABlue|index|1"},
         [](fmAddOptions& o) { EXPECT_TRUE(o.chkAABlue.ticked()); }},
        {"name in capitals", "chkAABlue|", {"CHKAABLUE|value|1"},
         [](fmAddOptions& o) { EXPECT_TRUE(o.chkAABlue.ticked()); }},
        {"index -1", "cboAITarget|", {"cboAITarget|index|-1"},
         [](fmAddOptions& o) { EXPECT_EQ(o.cboAITarget.listIndex(), -1); }},
        {"the later of two lines", "chkForceGAttack|", {"chkForceGAttack|value|1", "chkForceGAttack|value|0"},
         [](fmAddOptions& o) { EXPECT_FALSE(o.chkForceGAttack.ticked()); }},
        {"a caption cut at its bar", "lblCar2|", {"lblCar2|caption|4-T34|and more"},
         [](fmAddOptions& o) {
             EXPECT_EQ(o.lblCar2.caption(), "4-T34");
             // The caption also sets Axis column 2 (index 1), because Crimea is opened here with
             // the Allied side attacking.
             EXPECT_EQ(targetColumnsSV().AxisColumns[1], "4-T34");
         }},
        {"the 1000 m range", "opt1000|", {"opt1000|value|1"},
         [](fmAddOptions& o) {
             EXPECT_TRUE(o.opt1000.value());
             EXPECT_EQ(o.lstFormPnts.listCount(), 0) << "no tweak in force";
         }},
        {"unknown names", "chkCameraBlue|", {"chkCameraBlue|value|0", "chkNoSuchBox|value|1", "lblShip1|caption|x"},
         [](fmAddOptions& o) { EXPECT_EQ(o.lblShip1.caption(), DefaultAxisShips()[0]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case saves and opens its own file on a new program.
        ParameterFileProgram program;
        Lines file = SavedCrimea(program);
        Put(file, c.replaced, c.by);
        program.open(program.writeFile("changed.svt", file));
        // Opening shows no message box for any of these lines.
        EXPECT_EQ(program.messageTitles(), Lines{});
        c.check(app().form<fmAddOptions>());
    }
}

// The columns' names: each becomes the column of the side under attack, named in the interface language;
// a name that is no column of the list refuses the file before anything is applied.
TEST(AddOptionsSection, TheColumnsNamesComeBackAsTheColumnsInEitherLanguage) {
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "opened in French" : "opened in English");
        // The same lines are opened with the interface in English and in French.
        ParameterFileProgram program(testing::ModSettings(french));
        Lines file = SavedCrimea(program);
        // Column 1 is given in French, column 2 in English, column 3 by its short name, and column
        // 4 is left empty.
        Put(file, "lblCar1|", {"lblCar1|caption|Colonne de Motocyclettes Allemande"});
        Put(file, "lblCar2|", {"lblCar2|caption|German Fuel Supply Column"});
        Put(file, "lblCar3|", {"lblCar3|caption|3-Jagdpanther"});
        Put(file, "lblCar4|", {"lblCar4|caption|"});
        const Four before = targetColumnsSV().AxisColumns;
        program.open(program.writeFile("columns.svt", file));
        EXPECT_EQ(program.messageTitles(), Lines{});
        // The first two come back as the interface language's texts UIString(968) and
        // UIString(967), whichever language they were written in. The short name comes back as
        // written, and the empty name keeps the column it had.
        const Four expected{UIString(968), UIString(967), "3-Jagdpanther", before[3]};
        EXPECT_EQ(targetColumnsSV().AxisColumns, expected);
        const fmAddOptions& options = app().form<fmAddOptions>();
        // The fourth element is left empty on both sides, so only the first three labels are
        // compared.
        EXPECT_EQ((Four{options.lblCar1.caption(), options.lblCar2.caption(), options.lblCar3.caption()}),
                  (Four{expected[0], expected[1], expected[2]}));
    }
    // None of these names is a column of the list, and each one makes the whole file refused.
    for (const char* refused : {"Panzer Column", "4-Tiger", "------------------------------------------", "armor.4-T34"}) {
        ParameterFileProgram program;
        Lines file = SavedCrimea(program);
        Put(file, "lblCar2|", {std::string("lblCar2|caption|") + refused});
        const Four before = targetColumnsSV().AxisColumns;
        // Set before opening, so a refused file can be seen to leave the hour as it was.
        program.window().cboHour.setText("09");
        program.open(program.writeFile("refused.svt", file));
        EXPECT_EQ(program.messageTitles(), Lines{"Unable To Read File"}) << refused;
        EXPECT_EQ(targetColumnsSV().AxisColumns, before) << refused;
        EXPECT_EQ(program.window().cboHour.text(), "09") << "nothing of the file is applied";
    }
}

// Column 3 of the rows becomes a tank column, picked in the list that a click on its name opens.
void PickTankColumn3(ParameterFileProgram& program) {
    // The handler runs when the vehicle choice opens modally. It selects 4-T34 and releases the
    // mouse on the list, and the assert after the click checks that this takes the pick.
    program.test.platform().onModal("fmCarChoice", [](ui::Form&) {
        ui::ListBox& list = app().form<fmCarChoice>().lstVehicles;
        list.userSelect(list.findExact("4-T34"));
        list.userMouseUp(ui::LeftButton, 0, 100, 100, true);
    });
    app().form<fmAddOptions>().lblCar3.userClick();
    ASSERT_EQ(app().form<fmAddOptions>().lblCar3.caption(), "4-T34");
}

// Whichever side attacks when the file is opened, the file's attacking side comes back with the column
// picked for the side it attacked: in the rows and their colour, in that side's columns (the other side's
// keeps its default) and in the mission's chiefs.
TEST(AddOptionsSection, APickedColumnComesBackToTheSideItWasPickedFor) {
    // Runs each pair of saving and opening attacking sides, four in all, each on a new program.
    for (const Army saved : {Army::Allied, Army::Axis})
        for (const Army opening : {Army::Allied, Army::Axis}) {
            SCOPED_TRACE(std::string("saved with the ") + std::string(SideName(saved)) + " side attacking, opened with the " +
                         std::string(SideName(opening)) + " side attacking");
            ParameterFileProgram program;
            VehiclesOnCrimea(program, saved);
            PickTankColumn3(program);
            const Army attacked = OtherArmy(saved);
            // A copy of the columns right after the pick, the reference for both sides once the
            // file is reopened.
            const TargetColumnsSV picked = targetColumnsSV();
            ASSERT_EQ(picked.of(attacked)[2], "4-T34");
            const Lines file = FileLines(program.save("crimea.svt"));
            fmQuickMis& w = program.window();
            // The attacking side is switched before opening, so the file itself must bring the
            // saved side back.
            LetAttack(w, opening);

            program.open(program.writeFile("again.svt", file));
            EXPECT_EQ(program.messageTitles(), Lines{});
            EXPECT_EQ(w.shpTeam.fillColor(), ArmyColour(saved));
            fmAddOptions& options = app().form<fmAddOptions>();
            for (const ui::Shape* shape : options.columnShapes()) EXPECT_EQ(shape->fillColor(), ArmyColour(attacked));
            const TargetColumnsSV& columns = targetColumnsSV();
            EXPECT_EQ(columns.of(attacked), picked.of(attacked));
            // The saving side's own column 3 stays as it was before the pick.
            EXPECT_EQ(columns.of(saved)[2], picked.of(saved)[2]);
            for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(options.columnLabels()[k]->caption(), columns.of(attacked)[k]);
            // The parameter lines the windows give now equal the file's lines.
            EXPECT_EQ(ParameterFileLines(), file) << "the windows as they were saved";

            const Lines mission = program.assemble();
            std::vector<std::string> tanks;
            std::copy_if(mission.begin(), mission.end(), std::back_inserter(tanks),
                         [](const std::string& line) { return line.find("Armor.4-T34") != std::string::npos; });
            // Exactly one mission line names the picked tank, and its text depends on the side
            // that attacked.
            EXPECT_EQ(tanks, Lines{saved == Army::Allied ? "  22_Chief Armor.4-T34 2" : "  32_Chief Armor.4-T34 1"});
        }
}

// A colour that names neither side, which the program never saves, opens as the Axis side attacking.
TEST(AddOptionsSection, AColourOfNeitherSideOpensAsTheAxisAttacking) {
    ParameterFileProgram program;
    Lines file = SavedCrimea(program);
    // Replaces the team shape's colour with 65280, a value of neither side.
    Put(file, "Shape|", {"Shape|color|65280"});
    program.open(program.writeFile("green.svt", file));
    EXPECT_EQ(program.messageTitles(), Lines{});
    // The window's team shape opens blue, the Axis colour. The options' first column shape turns
    // red, and the first label shows the first Allied column, the side under attack.
    EXPECT_EQ(program.window().shpTeam.fillColor(), ui::colours::blue);
    const fmAddOptions& options = app().form<fmAddOptions>();
    EXPECT_EQ(options.Shp1.fillColor(), ui::colours::red);
    EXPECT_EQ(options.lblCar1.caption(), targetColumnsSV().AlliedColumns[0]);
}

}  // namespace
}  // namespace sortiva
