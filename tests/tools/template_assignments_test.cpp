// The template dialog's commands over a template of our own (tests/fixtures/templates/assignments.mis):
// static planes of both sides, one class on both sides and one whose name holds another, other statics
// with doubled blanks, a buildings header and front markers after it. Swap, Replace through the pick
// list and Reverse Team Assignments change the template's lines and both side lists; a mission created
// with Use Template after each command is compared with its reviewed golden mission.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/text_file.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/templates/template_lines.h"
#include "support/golden_missions.h"
#include "support/list_entries.h"
#include "support/mission_file_check.h"
#include "support/mission_program.h"
#include "tools/fmAllPlanes.h"
#include "tools/fmTemplateList.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::MissionProgram;
using Lines = std::vector<std::string>;

const std::filesystem::path assignmentsTemplate =
    std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/fixtures/templates/assignments.mis";

// Reads the whole file in binary mode, so the comparison with a golden mission sees every byte,
// line ends included; a file that cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Imports the fixture template and runs `inDialog` in the template dialog that the import opens; the
// dialog is then closed with its Close button.
void ImportRunning(MissionProgram& program, const std::function<void(fmTemplateList&)>& inDialog) {
    ui::ScriptedPlatform& platform = program.test.platform();
    // Both the open-dialog answer and the modal script are registered before the menu click at the
    // end, because that click runs the import and shows the dialog.
    platform.answerOpenDialog(assignmentsTemplate.string());
    platform.onModal("fmTemplateList", [&](ui::Form& form) {
        auto& dialog = static_cast<fmTemplateList&>(form);
        // The command runs while the dialog is still shown; the Close click after it ends the
        // modal so the menu click can return.
        inDialog(dialog);
        dialog.imgClose.userClick();
    });
    program.window().mnuImpTmplate.userClick();
}

// The pick list's script for the next Replace: the class `aircraft` chosen and Ok, or Cancel.
void PickInAllPlanes(MissionProgram& program, const std::string& aircraft, bool ok = true) {
    // Captures by value because the script runs later, during the Replace click or double-click in
    // the caller's command, after PickInAllPlanes has already returned.
    program.test.platform().onModal("fmAllPlanes", [aircraft, ok](ui::Form& form) {
        auto& planes = static_cast<fmAllPlanes&>(form);
        EXPECT_EQ(planes.lstAllPlanes.listIndex(), 0) << "the first aircraft is chosen when it opens";
        const Lines all = Entries(planes.lstAllPlanes);
        const auto found = std::find(all.begin(), all.end(), aircraft);
        // A failed ASSERT returns only from this script, before any button is clicked, and the
        // test is marked failed.
        ASSERT_NE(found, all.end()) << aircraft;
        // The index is the entry's distance from the start: the third entry gives 2.
        planes.lstAllPlanes.setListIndex(int(found - all.begin()));
        (ok ? planes.imgApply : planes.imgClose).userClick();
    });
}

// Selects an entry by its text; a missing entry fails the test, but the failed ASSERT returns only
// from Select, so the caller's command still goes on.
void Select(ui::ListBox& list, const std::string& aircraft) {
    const Lines entries = Entries(list);
    const auto found = std::find(entries.begin(), entries.end(), aircraft);
    ASSERT_NE(found, entries.end()) << aircraft;
    list.setListIndex(int(found - entries.begin()));
}

// The template's stationary objects before its buildings as "class army", static planes and others.
Lines ObjectsAndArmies() {
    Lines objects;
    for (const std::string& line : quickMisSV().TemplateLines) {
        if (IsBuildingsHeader(line)) break;
        if (!IsStaticLine(line)) continue;
        const std::vector<std::string_view> fields = LineFields(line);
        const std::string_view path = fields[1];
        objects.push_back(std::string(path.substr(path.find('$') + 1)) + " " + std::string(fields[2]));
    }
    return objects;
}

// The lines from the first buildings header to the end; with no header, find_if gives end and the
// result is empty.
Lines FromBuildingsOn() {
    const Lines& lines = quickMisSV().TemplateLines;
    const auto header = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return IsBuildingsHeader(l); });
    return {header, lines.end()};
}

// The eight statics of the fixture in template order. BF_109G6 has an army 1 line and an army 2
// line, and BF_109G6Late holds its name.
const Lines importedObjects{"YAK_3 1",          "BF_109G6 1",      "LA_5FN 1",        "BF_109G6 2",
                            "BF_109G6Late 2",   "JU_87D5 2",       "Flak18_37mm 2",   "GAZ67 1"};

// Only static planes reach the side lists: Flak18_37mm and GAZ67 are among the objects but in
// neither list. BF_109G6 stands in both lists because it has a line on each side.
TEST(TemplateAssignments, TheImportListsEachSidesClassesOnce) {
    MissionProgram program;
    ImportRunning(program, [](fmTemplateList& dialog) {
        EXPECT_EQ(Entries(dialog.lstAllied), (Lines{"YAK_3", "BF_109G6", "LA_5FN"}));
        EXPECT_EQ(Entries(dialog.lstAxis), (Lines{"BF_109G6", "BF_109G6Late", "JU_87D5"}));
    });
    EXPECT_EQ(ObjectsAndArmies(), importedObjects);
    // After the Close click in ImportRunning, the dialog is no longer shown.
    EXPECT_FALSE(app().form<fmTemplateList>().visible());
}

// One command with what it must leave behind: the statics as ObjectsAndArmies gives them, and each
// side list in order.
struct CommandCase {
    const char* name;
    std::function<void(MissionProgram&, fmTemplateList&)> command;
    Lines objects;
    Lines allied, axis;
    // The warning the command gives instead, if any.
    const char* warning = "";
};

// Names the case in gtest's output instead of printing the std::function.
void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

class TemplateCommand : public ::testing::TestWithParam<CommandCase> {};

// The buildings are captured inside the dialog before the command. The lists are checked while the
// dialog is still open, and the statics are checked after it closes.
TEST_P(TemplateCommand, ChangesTheLinesAndBothListsTogether) {
    const CommandCase& c = GetParam();
    MissionProgram program;
    Lines buildingsBefore;
    ImportRunning(program, [&](fmTemplateList& dialog) {
        buildingsBefore = FromBuildingsOn();
        c.command(program, dialog);
        EXPECT_EQ(Entries(dialog.lstAllied), c.allied);
        EXPECT_EQ(Entries(dialog.lstAxis), c.axis);
        // Every command, including a warning or a cancelled pick, leaves the hidden store list
        // empty.
        EXPECT_TRUE(dialog.lstTmpStore.listCount() == 0);
    });
    EXPECT_EQ(ObjectsAndArmies(), c.objects);
    const auto& messages = program.test.platform().messages();
    // An empty warning string means no message may appear; a non-empty one means exactly one
    // warning box with that title.
    if (*c.warning) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].request.title, c.warning);
        EXPECT_EQ(messages[0].request.icon, ui::MessageIcon::Warning);
    } else {
        EXPECT_TRUE(messages.empty());
    }
    // Swap and Replace stop at the buildings; Reverse goes on only to flip the front markers.
    Lines buildingsAfter = FromBuildingsOn();
    // For Reverse cases, the expected buildings are the captured ones with each front marker's
    // last character flipped between 1 and 2. For example, "  FrontMarker0 40000.00 50000.00 1" is
    // expected as "... 2".
    if (std::string(c.name).starts_with("Reverse")) {
        for (std::string& line : buildingsBefore)
            if (IsFrontMarker(line)) line.back() = line.back() == '1' ? '2' : '1';
    }
    EXPECT_EQ(buildingsAfter, buildingsBefore);
}

// Selects one class in each list, then clicks Swap; a name missing from a list fails in Select,
// but the click still happens.
void Swap(fmTemplateList& dialog, const std::string& allied, const std::string& axis) {
    Select(dialog.lstAllied, allied);
    Select(dialog.lstAxis, axis);
    dialog.imgSwap.userClick();
}

INSTANTIATE_TEST_SUITE_P(
    TemplateAssignments, TemplateCommand,
    ::testing::Values(
        // A class that holds the other's name is matched whole: BF_109G6Late stays.
        CommandCase{"SwapMatchesWholeClasses",
                    [](MissionProgram&, fmTemplateList& d) { Swap(d, "BF_109G6", "JU_87D5"); },
                    {"YAK_3 1", "JU_87D5 1", "LA_5FN 1", "JU_87D5 2", "BF_109G6Late 2", "BF_109G6 2",
                     "Flak18_37mm 2", "GAZ67 1"},
                    {"YAK_3", "JU_87D5", "LA_5FN"},
                    {"JU_87D5", "BF_109G6Late", "BF_109G6"}},
        CommandCase{"SwapExchangesTheTwoClassesOnBothSides",
                    [](MissionProgram&, fmTemplateList& d) { Swap(d, "YAK_3", "BF_109G6Late"); },
                    {"BF_109G6Late 1", "BF_109G6 1", "LA_5FN 1", "BF_109G6 2", "YAK_3 2", "JU_87D5 2",
                     "Flak18_37mm 2", "GAZ67 1"},
                    {"BF_109G6Late", "BF_109G6", "LA_5FN"},
                    {"BF_109G6", "YAK_3", "JU_87D5"}},
        CommandCase{"SwapWithoutBothSelectionsWarns",
                    [](MissionProgram&, fmTemplateList& d) {
                        // Only the Allied list has a selection, so Swap warns and nothing changes.
                        Select(d.lstAllied, "YAK_3");
                        d.imgSwap.userClick();
                    },
                    importedObjects,
                    {"YAK_3", "BF_109G6", "LA_5FN"},
                    {"BF_109G6", "BF_109G6Late", "JU_87D5"},
                    "Selection Required"},
        // Only the side the list stands for: the Axis BF_109G6 keeps its class.
        CommandCase{"ReplaceChangesOnlyItsSide",
                    [](MissionProgram& p, fmTemplateList& d) {
                        // The Allied BF_109G6 line becomes P_39N; the Axis BF_109G6 line keeps its
                        // class.
                        Select(d.lstAllied, "BF_109G6");
                        PickInAllPlanes(p, "P_39N");
                        d.imgReplaceAllied.userClick();
                    },
                    {"YAK_3 1", "P_39N 1", "LA_5FN 1", "BF_109G6 2", "BF_109G6Late 2", "JU_87D5 2",
                     "Flak18_37mm 2", "GAZ67 1"},
                    {"YAK_3", "P_39N", "LA_5FN"},
                    {"BF_109G6", "BF_109G6Late", "JU_87D5"}},
        // A class the list holds already stands in it once.
        CommandCase{"ReplaceByAClassOfTheListByDoubleClick",
                    [](MissionProgram& p, fmTemplateList& d) {
                        Select(d.lstAxis, "JU_87D5");
                        PickInAllPlanes(p, "BF_109G6");
                        // The double-click on the Axis list starts the Replace, with JU_87D5
                        // selected and BF_109G6 chosen in the pick list.
                        d.lstAxis.userDoubleClick(ui::LeftButton, 0, 10, 10);
                    },
                    {"YAK_3 1", "BF_109G6 1", "LA_5FN 1", "BF_109G6 2", "BF_109G6Late 2", "BF_109G6 2",
                     "Flak18_37mm 2", "GAZ67 1"},
                    {"YAK_3", "BF_109G6", "LA_5FN"},
                    {"BF_109G6", "BF_109G6Late"}},
        CommandCase{"ReplaceCancelledChangesNothing",
                    [](MissionProgram& p, fmTemplateList& d) {
                        Select(d.lstAxis, "JU_87D5");
                        // The pick list is left with its Close button, so the Replace must change
                        // no line and no list.
                        PickInAllPlanes(p, "P_39N", false);
                        d.imgReplaceAxis.userClick();
                    },
                    importedObjects,
                    {"YAK_3", "BF_109G6", "LA_5FN"},
                    {"BF_109G6", "BF_109G6Late", "JU_87D5"}},
        CommandCase{"ReplaceWithoutASelectionWarns",
                    [](MissionProgram&, fmTemplateList& d) { d.imgReplaceAxis.userClick(); },
                    importedObjects,
                    {"YAK_3", "BF_109G6", "LA_5FN"},
                    {"BF_109G6", "BF_109G6Late", "JU_87D5"},
                    "Select Axis Aircraft"},
        CommandCase{"ReverseExchangesEveryObjectsArmy",
                    [](MissionProgram&, fmTemplateList& d) { d.imgReverse.userClick(); },
                    {"YAK_3 2", "BF_109G6 2", "LA_5FN 2", "BF_109G6 1", "BF_109G6Late 1", "JU_87D5 1",
                     "Flak18_37mm 1", "GAZ67 2"},
                    {"BF_109G6", "BF_109G6Late", "JU_87D5"},
                    {"YAK_3", "BF_109G6", "LA_5FN"}}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// Reverse twice gives the armies and lists back, each line rebuilt from its fields: the doubled blanks
// of the other statics are gone and no old army digit is left behind.
TEST(TemplateAssignments, ReverseTwiceGivesTheArmiesBackWithLinesRebuiltFromTheirFields) {
    MissionProgram program;
    Lines imported;
    ImportRunning(program, [&](fmTemplateList& dialog) {
        // A copy of the lines as imported, taken before the first Reverse, for the line-by-line
        // check afterwards.
        imported = quickMisSV().TemplateLines;
        dialog.imgReverse.userClick();
        const Lines once = quickMisSV().TemplateLines;
        // After one Reverse, the GAZ67 static has army 2 instead of 1, and the front marker's side
        // 1 has become 2.
        EXPECT_NE(std::find(once.begin(), once.end(), "  507_Static vehicles.stationary.Stationary$GAZ67 2 36400.00  46500.00 0.00"),
                  once.end());
        EXPECT_NE(std::find(once.begin(), once.end(), "  FrontMarker0 40000.00 50000.00 2"), once.end());
        dialog.imgReverse.userClick();
        EXPECT_EQ(Entries(dialog.lstAllied), (Lines{"YAK_3", "BF_109G6", "LA_5FN"}));
        EXPECT_EQ(Entries(dialog.lstAxis), (Lines{"BF_109G6", "BF_109G6Late", "JU_87D5"}));
    });
    EXPECT_EQ(ObjectsAndArmies(), importedObjects);
    const Lines& twice = quickMisSV().TemplateLines;
    ASSERT_EQ(twice.size(), imported.size());
    for (std::size_t line = 0; line < twice.size(); ++line) {
        // Only static plane lines must come back byte for byte. The other statics are checked
        // through their fields by ObjectsAndArmies and through the Flak18_37mm line below.
        if (IsStaticPlane(imported[line])) {
            EXPECT_EQ(twice[line], imported[line]) << "the plane's markings come back";
        }
    }
    // The Allied-side artillery from the fixture is back on army 2 after two Reverses.
    EXPECT_NE(std::find(twice.begin(), twice.end(), "  506_Static vehicles.artillery.Artillery$Flak18_37mm 2 52200.00 60400.00 360.00 0.0"),
              twice.end());
}

// Missions created with Use Template after each command, reviewed line by line.
struct GoldenCommand {
    // A file name under tests/golden, also used to build the test's name.
    const char* golden;
    std::function<void(MissionProgram&, fmTemplateList&)> command;
};

void PrintTo(const GoldenCommand& c, std::ostream* out) {
    *out << c.golden;
}

class TemplateGolden : public ::testing::TestWithParam<GoldenCommand> {};

TEST_P(TemplateGolden, TheCreatedMissionCarriesTheChangedTemplate) {
    const GoldenCommand& c = GetParam();
    MissionProgram program;
    // Each golden case starts from the same laid-out mission, so only the template command differs
    // between cases.
    testing::LayOutUnionMissionOnCrimea(program);
    ImportRunning(program, [&](fmTemplateList& dialog) { c.command(program, dialog); });
    fmQuickMis& w = program.window();
    w.chkUseTemplate.userClick();
    // A click that left the box unticked would create a mission without the template, so the test
    // stops here.
    ASSERT_TRUE(w.chkUseTemplate.ticked());
    w.imgCreate.userClick();
    // Creating the mission must show no message box; each one shown is reported with its title and
    // text.
    for (const auto& message : program.test.platform().messages())
        ADD_FAILURE() << message.request.title << " / " << message.request.text;

    const std::string written = FileBytes(program.missionFile());
    const std::string expected = FileBytes(std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/golden" / c.golden);
    // On a mismatch, the written mission is saved under gtest's TempDir with the golden name, so
    // it can be compared or reviewed.
    if (written != expected) {
        const auto kept = std::filesystem::path(::testing::TempDir()) / c.golden;
        std::ofstream(kept, std::ios::binary) << written;
        ADD_FAILURE() << "the mission written is kept in " << kept;
    }
    // A missing or empty golden file stops the test here rather than passing by comparing nothing.
    ASSERT_FALSE(expected.empty());
    // The line-by-line comparison is run first for a readable difference; the byte comparison
    // after it must agree as well.
    EXPECT_EQ(core::splitLines(written), core::splitLines(expected));
    EXPECT_EQ(written, expected);
    // The written mission is checked against CatalogueLoadouts and must give no fault.
    EXPECT_EQ(testing::MissionFileFaults(core::splitLines(written), testing::CatalogueLoadouts), Lines{});
}

// Two cases share template_assignments.mis: no command, and Reverse twice, which must give back
// the mission of the template as imported.
INSTANTIATE_TEST_SUITE_P(
    TemplateAssignments, TemplateGolden,
    ::testing::Values(GoldenCommand{"template_assignments.mis", [](MissionProgram&, fmTemplateList&) {}},
                      GoldenCommand{"template_assignments_swap.mis",
                                    [](MissionProgram&, fmTemplateList& d) { Swap(d, "YAK_3", "BF_109G6Late"); }},
                      GoldenCommand{"template_assignments_replace.mis",
                                    [](MissionProgram& p, fmTemplateList& d) {
                                        Select(d.lstAxis, "BF_109G6");
                                        PickInAllPlanes(p, "HE_111H2");
                                        d.imgReplaceAxis.userClick();
                                    }},
                      GoldenCommand{"template_assignments_reverse.mis",
                                    [](MissionProgram&, fmTemplateList& d) { d.imgReverse.userClick(); }},
                      // Twice: the mission of the template as imported.
                      GoldenCommand{"template_assignments.mis",
                                    [](MissionProgram&, fmTemplateList& d) {
                                        d.imgReverse.userClick();
                                        d.imgReverse.userClick();
                                    }}),
    [](const ::testing::TestParamInfo<GoldenCommand>& info) {
        // The index prefix keeps test names unique, because a golden file repeats.
        // "template_assignments.mis" gives "0_template_assignments" at index 0 and
        // "4_template_assignments" at index 4.
        return std::to_string(info.index) + "_" + std::string(info.param.golden).substr(0, std::string(info.param.golden).find('.'));
    });

}  // namespace
}  // namespace sortiva
