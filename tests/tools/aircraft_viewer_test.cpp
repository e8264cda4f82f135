// The selector's external aircraft viewer on the scripted platform, whose started programs run until they
// are ended: the viewer button and the grid's double click, the end of the previous viewer, the end on
// leaving the selector as the close-on-exit box says, a viewer that is missing or fails to start or end.
#include <gtest/gtest.h>

#include <filesystem>

#include "selector_program.h"
#include "shell/main_sv.h"
#include "tools/fmAddAircraft.h"
#include "tools/fmKestrix.h"

namespace sortiva {
namespace {

using testing::SelectorProgram;
using Args = std::vector<std::string>;

// The small catalogue with an ace variant at row 8.
const std::string ViewerCatalogue =
    std::string(testing::SmallCatalogue) + "BF_109G6GRAF,Yes,1943,Axis,Germany,Yes,No,No,No,No,No,No\r\n";

// The selector with a viewer program where KestrixLocation says, in a folder whose name has blanks.
struct ViewerProgram : SelectorProgram {
    explicit ViewerProgram(bool french = false) : SelectorProgram(ViewerCatalogue, french) {
        viewer = test.programFolder().write("Kestrix Viewer 4_06/Kestrix Viewer.exe", "program").string();
        mainSV().KestrixLocation = viewer;
    }
    const std::vector<ui::ScriptedPlatform::StartedProgram>& started() { return platform().startedPrograms(); }
    bool running(std::size_t start) { return started().at(start).state->running; }
    // A row made active, then the viewer button.
    void view(int row) {
        clickRow(row);
        selector().imgKestrix.userClick();
    }

    std::string viewer;
};

TEST(AircraftViewer, TheButtonStartsTheViewerWithTheActiveClassAndASecondClickReplacesIt) {
    ViewerProgram program;
    program.withSelector([&](Form_Mother& s) {
        EXPECT_FALSE(s.imgKestrix.enabled());
        program.clickRow(1);
        for (const ui::Control* control : std::initializer_list<const ui::Control*>{&s.imgKestrix, &s.lblKestrix,
                                                                                     &s.chkCloseKestrix})
            EXPECT_TRUE(control->enabled()) << control->name();
        s.imgKestrix.userClick();
        ASSERT_EQ(program.started().size(), 1u);
        // The program whole, its path's blanks and all, and the class as its own argument.
        EXPECT_EQ(program.started()[0].program, program.viewer);
        EXPECT_EQ(program.started()[0].arguments, Args{"P_51D20NA"});
        EXPECT_TRUE(program.running(0));

        // Whatever the close-on-exit box says, the earlier viewer goes and the new aircraft comes.
        ASSERT_FALSE(s.chkCloseKestrix.ticked());
        program.view(2);
        ASSERT_EQ(program.started().size(), 2u);
        EXPECT_FALSE(program.running(0));
        EXPECT_EQ(program.started()[1].arguments, Args{"BF_109G6"});

        // The grid's double click shows an ace variant as its base class.
        program.clickRow(8);
        s.Grid_SelectPlanes.userDoubleClick(ui::LeftButton, 0, 100, 100);
        ASSERT_EQ(program.started().size(), 3u);
        EXPECT_FALSE(program.running(1));
        EXPECT_EQ(program.started()[2].arguments, Args{"BF_109G6"});
    });
    EXPECT_TRUE(program.platform().messages().empty());
    EXPECT_TRUE(program.running(2)) << "Done leaves the viewer running while the box is not ticked";
}

struct LeavingCase {
    const char* name;
    bool ticked;
    // What takes the selector's place: Done, or the entry editor opened over it.
    std::function<void(ViewerProgram&, Form_Mother&)> leave;
};

void PrintTo(const LeavingCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewerOnLeaving : public ::testing::TestWithParam<LeavingCase> {};

TEST_P(ViewerOnLeaving, EndsTheViewerOnlyWhenTheBoxIsTicked) {
    const LeavingCase& c = GetParam();
    ViewerProgram program;
    bool runningWhileAway = false;
    program.withSelector([&](Form_Mother& s) {
        program.view(1);
        if (c.ticked) s.chkCloseKestrix.userClick();
        ASSERT_EQ(s.chkCloseKestrix.ticked(), c.ticked);
        c.leave(program, s);
        runningWhileAway = program.running(0);
    });
    EXPECT_EQ(runningWhileAway, !c.ticked);
    EXPECT_EQ(program.running(0), !c.ticked);
    EXPECT_EQ(program.started().size(), 1u);
    EXPECT_TRUE(program.platform().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    AircraftViewer, ViewerOnLeaving,
    ::testing::Values(LeavingCase{"DoneTicked", true, [](ViewerProgram&, Form_Mother& s) { s.imgExit.userClick(); }},
                      LeavingCase{"DoneNotTicked", false,
                                  [](ViewerProgram&, Form_Mother& s) { s.imgExit.userClick(); }},
                      LeavingCase{"EntryEditorTicked", true,
                                  [](ViewerProgram& p, Form_Mother& s) {
                                      p.platform().onModal("fmAddAircraft", [](ui::Form& editor) {
                                          static_cast<fmAddAircraft&>(editor).imgClose.userClick();
                                      });
                                      s.imgAdd.userClick();
                                  }},
                      LeavingCase{"EntryEditorNotTicked", false,
                                  [](ViewerProgram& p, Form_Mother& s) {
                                      p.platform().onModal("fmAddAircraft", [](ui::Form& editor) {
                                          static_cast<fmAddAircraft&>(editor).imgClose.userClick();
                                      });
                                      s.imgAdd.userClick();
                                  }}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });

// A location of blanks, or a viewer that is gone: the location message, then the locator; nothing starts.
TEST(AircraftViewer, AMissingViewerAsksForItsLocationInTheInterfaceLanguage) {
    for (const bool french : {false, true}) {
        for (const bool blank : {true, false}) {
            ViewerProgram program(french);
            if (blank)
                mainSV().KestrixLocation = "   ";
            else
                std::filesystem::remove(program.viewer);
            program.platform().onModal("fmKestrix",
                                       [](ui::Form& locator) { static_cast<fmKestrix&>(locator).imgExit.userClick(); });
            program.withSelector([&](Form_Mother&) { program.view(1); });
            const auto& messages = program.platform().messages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].request.icon, ui::MessageIcon::Information);
            if (french) {
                EXPECT_EQ(messages[0].request.title, "Indiquez le Chemin de Kestrix's Viewer.");
                EXPECT_EQ(messages[0].request.text,
                          "Sortiva doit savoir où est situé le répertoire contenant le programme Kestrix's Aircraft "
                          "Viewer. \rIndiquez ce chemin soit avec le clavier où en utilisant le navigateur aprés "
                          "avoir fermé ce message.");
            } else {
                EXPECT_EQ(messages[0].request.title, "Need Kestrix's Viewer Location.");
                EXPECT_EQ(messages[0].request.text,
                          "Sortiva needs to know where Kestrix's Aircraft Viewer program file is located.\rPlease "
                          "either key in the program file location or browse using the directory list after "
                          "closing this message.");
            }
            EXPECT_EQ(program.platform().modalForms().back(), "fmKestrix");
            EXPECT_TRUE(program.started().empty());
        }
    }
}

// The locator's Apply starts nothing; the next click starts the viewer it named, although the selector
// was loaded while no viewer was there.
TEST(AircraftViewer, TheLocatedViewerStartsAtTheNextClick) {
    ViewerProgram program;
    const std::string located = program.viewer;
    mainSV().KestrixLocation.clear();
    program.platform().onModal("fmKestrix", [&](ui::Form& form) {
        auto& locator = static_cast<fmKestrix&>(form);
        locator.txtDirectory.userEditText(located);
        locator.imgApply.userClick();
    });
    program.withSelector([&](Form_Mother& s) {
        program.view(1);
        EXPECT_TRUE(program.started().empty());
        EXPECT_EQ(mainSV().KestrixLocation, located);
        s.imgKestrix.userClick();
    });
    ASSERT_EQ(program.started().size(), 1u);
    EXPECT_EQ(program.started()[0].program, located);
    EXPECT_NE(program.test.programFolder().read("Sortiva.ini").find("KestrixLocation|" + located + "\r\n"),
              std::string::npos);
}

TEST(AircraftViewer, AFailedStartOrEndIsReportedInFrenchAndNoSecondViewerRuns) {
    ViewerProgram program;
    program.withSelector([&](Form_Mother& s) {
        program.view(1);
        program.platform().endProgramFails = true;
        program.view(2);
        EXPECT_EQ(program.started().size(), 1u) << "no second viewer beside the one that would not end";
        EXPECT_TRUE(program.running(0));
        program.platform().endProgramFails = false;

        program.platform().startProgramFails = true;
        s.imgKestrix.userClick();
        EXPECT_FALSE(program.running(0));
    });
    const auto& messages = program.platform().messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].request.title, "Erreur");
    EXPECT_EQ(messages[0].request.text, "Pb à l'appel de TerminateProcess");
    EXPECT_EQ(messages[1].request.title, "Erreur");
    EXPECT_EQ(messages[1].request.text, "L'exécution du process :\r\n" + program.viewer + " BF_109G6 a échoué");
    for (const auto& message : messages)
        EXPECT_EQ(message.request.icon, ui::MessageIcon::Warning);
}

TEST(AircraftViewer, AViewerTheUserClosedIsStartedAgainWithoutAWord) {
    ViewerProgram program;
    program.withSelector([&](Form_Mother& s) {
        program.view(1);
        program.platform().endStartedProgramExternally(0);
        s.imgKestrix.userClick();
    });
    EXPECT_EQ(program.started().size(), 2u);
    EXPECT_TRUE(program.running(1));
    EXPECT_TRUE(program.platform().messages().empty());
}

// A viewer that ended by itself is not running: neither Done with the close-on-exit box ticked nor the next
// click asks to end it again, and both say nothing.
TEST(AircraftViewer, AViewerThatEndedByItselfIsNeverEndedAgain) {
    ViewerProgram program;
    program.withSelector([&](Form_Mother& s) {
        program.view(1);
        s.chkCloseKestrix.userClick();
        program.platform().endStartedProgramExternally(0);
        EXPECT_FALSE(s.viewerProcess.running());
    });
    program.withSelector([&](Form_Mother& s) {
        program.view(2);
        EXPECT_TRUE(program.running(1));
        EXPECT_TRUE(s.chkCloseKestrix.ticked());
    });
    ASSERT_EQ(program.started().size(), 2u);
    EXPECT_FALSE(program.started()[0].state->endedThroughHandle);
    EXPECT_TRUE(program.started()[1].state->endedThroughHandle) << "Done with the box ends the running viewer";
    EXPECT_TRUE(program.platform().messages().empty());
}

}  // namespace
}  // namespace sortiva
