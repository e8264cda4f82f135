// The advanced options' section of the parameter file: its default lines, and a file saved with groups up,
// assignments changed and the captions moved, read back.
#include <gtest/gtest.h>

#include <algorithm>

#include "generator/dialogs/fmAdvanced.h"
#include "generator/parameter_file/parameter_file_program.h"
#include "generator/parameter_file/parameter_file_writer.h"
#include "shell/language.h"

namespace sortiva {
namespace {

using testing::ParameterFileProgram;
using Lines = std::vector<std::string>;

// The lines of one section of a file, its header included.
Lines Section(const Lines& file, const std::string& header) {
    // The search for the end starts one line after the header, because the header itself begins
    // with "[" and would otherwise end the section at once; the section runs to the next header or
    // to the end of the file.
    auto begin = std::find(file.begin(), file.end(), header);
    auto end = std::find_if(begin + 1, file.end(), [](const std::string& line) { return line.starts_with("["); });
    return {begin, end};
}

// A map and a player route, without which nothing is saved.
void LayOutCrimea(ParameterFileProgram& program) {
    program.chooseMap("Crimea");
    program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
}

TEST(AdvancedSection, TheDefaultSectionLineByLine) {
    ParameterFileProgram program;
    const Lines expected = {
        "[fmAdvanced]",
        "imgAI2Low|visible|1",
        "imgAI2High|visible|0",
        "imgAI3Low|visible|1",
        "imgAI3High|visible|0",
        "imgPlyr2High|visible|0",
        "imgPlyr2Low|visible|1",
        "imgPlyr3High|visible|0",
        "imgPlyr3Low|visible|1",
        "cboAISpeed|index|3",
        "cboPlyrSpeed|index|3",
        "lblAISpace|caption|Tight",
        "lblAIAlt|caption|50 metres",
        "lblPlyrSpace|caption|Tight",
        "lblPlyrAlt|caption|50 metres",
        "lstPlyr4Target|listval|AI4",
        "lstPlyr3Target|listval|AI3",
        "lstPlyr2Target|listval|AI2",
        "lstPlyr1Target|listval|AI1",
        "lstAI4Target|listval|Plyr4",
        "lstAI3Target|listval|Plyr3",
        "lstAI2Target|listval|Plyr2",
        "lstAI1Target|listval|Plyr1",
    };
    // The section is checked twice against the same list, in the same order: once as SectionLines
    // builds it from the state before any route is laid, and once as it appears in the file saved
    // after LayOutCrimea.
    EXPECT_EQ(SectionLines(SavedSection::Advanced), expected);
    LayOutCrimea(program);
    EXPECT_EQ(Section(testing::FileLines(program.save("default.svt")), "[fmAdvanced]"), expected);
}

TEST(AdvancedSection, GroupsUpAssignmentsAndCaptionsComeBack) {
    // saved outlives the block, so the reading below starts in a fresh program that knows nothing
    // of these clicks.
    Lines saved;
    {
        ParameterFileProgram program;
        LayOutCrimea(program);
        fmAdvanced& advanced = app().form<fmAdvanced>();
        // A click on a Low picture raises its group, so the checks below expect imgPlyr2High shown
        // and imgPlyr2Low hidden.
        advanced.imgPlyr2Low.userClick();
        advanced.imgAI2Low.userClick();
        advanced.imgAI3Low.userClick();
        // Each caption click moves the caption one step: the altitude from 50 to 100 metres, the
        // spacing from Tight to Moderate.
        advanced.lblPlyrAlt.userClick();
        advanced.lblAISpace.userClick();
        advanced.cboPlyrSpeed.setListIndex(6);
        // A plain click on lblPlyr1 and then on lblAI3 pairs them, and the section records this as
        // lstPlyr1Target|listval|AI3.
        for (ui::Label* area : {&advanced.lblPlyr1, &advanced.lblAI3}) {
            area->userMouseDown(1, 0, 10, 10);
            area->userMouseUp(1, 0, 10, 10, true);
        }
        // With Shift held, lblAI4 is left without an assignment, so no lstAI4Target line is
        // written and the reading leaves that list empty.
        advanced.lblAI4.userMouseDown(1, ui::ShiftKey, 10, 10);
        advanced.lblAI4.userMouseUp(1, ui::ShiftKey, 10, 10, true);
        saved = testing::FileLines(program.save("advanced.svt"));
    }
    const Lines section = Section(saved, "[fmAdvanced]");
    for (const char* line : {"imgPlyr2High|visible|1", "imgPlyr2Low|visible|0", "imgAI3High|visible|1",
                             "lblPlyrAlt|caption|100 metres", "lblAISpace|caption|Moderate", "cboPlyrSpeed|index|6",
                             "lstPlyr1Target|listval|AI3"})
        EXPECT_NE(std::find(section.begin(), section.end(), line), section.end()) << line;
    EXPECT_EQ(std::count_if(section.begin(), section.end(),
                            [](const std::string& line) { return line.starts_with("lstAI4Target|"); }),
              0)
        << "a list without an assignment writes no line";

    ParameterFileProgram program;
    LayOutCrimea(program);
    // The saved lines are written back and opened in a new program. No message box may appear, and
    // the rebuilt section must equal the saved one line for line.
    program.open(program.writeFile("again.svt", saved));
    EXPECT_EQ(program.messageTitles(), Lines{});
    EXPECT_EQ(SectionLines(SavedSection::Advanced), section);
    fmAdvanced& advanced = app().form<fmAdvanced>();
    // Each group label stands beside its visible picture.
    EXPECT_TRUE(advanced.lblPlyrGrp2High.visible());
    EXPECT_FALSE(advanced.lblPlyrGrp2Low.visible());
    EXPECT_TRUE(advanced.lblAIGrp2High.visible());
    EXPECT_FALSE(advanced.lblAIGrp2Low.visible());
    EXPECT_FALSE(advanced.lblPlyrGrp3High.visible());
    EXPECT_TRUE(advanced.lblPlyrGrp3Low.visible());
    EXPECT_EQ(advanced.lstAI4Target.listCount(), 0);
}

// Spacing captions saved from the French interface are stored by their English texts, so that the file
// reads back in either language, where the caption's click goes on cycling.
TEST(AdvancedSection, FrenchSpacingCaptionsAreStoredInEnglishAndComeBackInEitherLanguage) {
    Lines saved, section;
    {
        ParameterFileProgram program;
        LayOutCrimea(program);
        // Both the language index and the form's translation are set, so the spacing caption
        // cycles in French: one click on Tight gives Modéré.
        modVar().LanguageIndex = 1;
        fmAdvanced& advanced = app().form<fmAdvanced>();
        TranslateForm(advanced, 1);
        advanced.lblPlyrSpace.userClick();
        ASSERT_EQ(advanced.lblPlyrSpace.caption(), "Modéré");
        // The section is taken while the French captions are still shown, yet it must hold the
        // English texts Moderate and Tight.
        section = SectionLines(SavedSection::Advanced);
        saved = testing::FileLines(program.save("french.svt"));
    }
    EXPECT_NE(std::find(section.begin(), section.end(), "lblPlyrSpace|caption|Moderate"), section.end());
    EXPECT_NE(std::find(section.begin(), section.end(), "lblAISpace|caption|Tight"), section.end());

    // Each language opens the same file in a fresh program. The stored English texts come out in
    // that language, and a further click goes on from Moderate to Loose, or Lâche in French.
    for (const int language : {0, 1}) {
        ParameterFileProgram program;
        LayOutCrimea(program);
        modVar().LanguageIndex = language;
        fmAdvanced& advanced = app().form<fmAdvanced>();
        TranslateForm(advanced, language);
        program.open(program.writeFile("french.svt", saved));
        EXPECT_EQ(advanced.lblPlyrSpace.caption(), language == 1 ? "Modéré" : "Moderate");
        EXPECT_EQ(advanced.lblAISpace.caption(), language == 1 ? "Serré" : "Tight");
        advanced.lblPlyrSpace.userClick();
        EXPECT_EQ(advanced.lblPlyrSpace.caption(), language == 1 ? "Lâche" : "Loose");
    }
}

}  // namespace
}  // namespace sortiva
