// Save As... and Save As Co-op... from the main window through their title dialogs: the prefilled
// title, the golden copies, the refusals that keep the dialog open, Close, and the dialogs' design.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "editor/fmCreateCoop.h"
#include "editor/fmCreateSingle.h"
#include "editor/main_window_fixture.h"
#include "shell/language.h"

namespace sortiva {
namespace {

using testing::EditorProgram;
using testing::ExpectFileIsGolden;
using testing::FileBytes;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The single-player and co-op mission folders of the sample simulator's folder file (which end with a
// separator there).
fs::path SingleFolder() {
    // fs::path::parent_path drops the empty last element of a path that ends in a separator, so a
    // folder given as "…/Single/" becomes "…/Single" and not its parent.
    return fs::path(mainSV().SingleMisDir).parent_path();
}
// The test creates this folder's parent but not the folder, so only the save can make it.
fs::path CoopFolder() {
    return fs::path(mainSV().CoopMisDir).parent_path();
}

// The open mission with the player's choices of the golden copies stored in its lines; the hour is chosen
// but not applied, so the copies keep the time as read.
void ChooseGoldenFlight(EditorProgram& program) {
    fmSortiva& w = program.main();
    // Four planes are chosen before the position No.4, which a position list cut to fewer planes
    // would not offer.
    program.open("single.mis");
    program.choose(w.lblPlanes, w.cboPlanes, "4");
    program.choose(w.lblFlightPos, w.cboFlightPos, "No.4");
    program.choose(w.lblSkill, w.cboSkill, "Rookie");
    program.choose(w.lblFuel, w.cboFuel, "50%");
    program.choose(w.lblWeapons, w.cboWeapons, "R1-SC500");
    // The static overload sets only the combo, with no label, so the lines keep the hour read from
    // the file.
    EditorProgram::choose(w.cboHour, "03");
}

// Each dialog's Create writes a .Mis and .properties pair equal to its golden file, keeps the
// dialog open, and leaves the open mission's file, lines and path as they were.
TEST(SaveAs, SinglePlayerAndCoopCopiesThroughTheirDialogs) {
    EditorProgram program;
    fmSortiva& w = program.main();
    // The single-player folder is there; the co-op folder is made by the save, in its parent.
    fs::create_directories(SingleFolder());
    // Only the co-op folder's parent is made, and the assertion below proves the save must create
    // the folder itself.
    fs::create_directories(CoopFolder().parent_path());
    ASSERT_FALSE(fs::exists(CoopFolder()));
    ChooseGoldenFlight(program);
    // The lines and path are captured before either save, so the checks at the end can show that
    // neither save changed them.
    const Lines lines = w.editorStore.misLines.texts();
    const std::string openPath = w.editorStore.misPath;

    std::string prefill;
    // The handler runs while the dialog is modal. It must end with Cancel so that the click on
    // imgSaveSingle returns.
    program.platform().onModal("fmCreateSingle", [&](ui::Form& form) {
        auto& dialog = static_cast<fmCreateSingle&>(form);
        prefill = dialog.txtSingleName.text();
        // Saving "  Raid  " as Raid.Mis shows that the blanks around the title are trimmed and
        // ".Mis" is added.
        dialog.txtSingleName.userEditText("  Raid  ");
        dialog.imgCreate.userClick();
        EXPECT_TRUE(dialog.visible()) << "the dialog stays open after a save";
        dialog.imgCancel.userClick();
    });
    w.imgSaveSingle.userClick();
    // The prefill is the open file's name without its extension, so single.mis gives "single".
    EXPECT_EQ(prefill, "single");
    EXPECT_TRUE(program.platform().messages().empty());
    ExpectFileIsGolden(SingleFolder() / "Raid.Mis", "save_as_single.mis");
    ExpectFileIsGolden(SingleFolder() / "Raid.properties", "save_as_single.properties");

    program.platform().onModal("fmCreateCoop", [&](ui::Form& form) {
        auto& dialog = static_cast<fmCreateCoop&>(form);
        prefill = dialog.txtCoopName.text();
        // A title that already ends in ".MIS" keeps that ending as typed, with no second
        // extension. The properties file takes the name without it.
        dialog.txtCoopName.userEditText("Raid Coop.MIS");
        dialog.imgCreate.userClick();
        dialog.imgCancel.userClick();
    });
    w.imgSaveAsCoop.userClick();
    // The co-op dialog is also prefilled from the open mission, not from the title typed in the
    // single-player dialog.
    EXPECT_EQ(prefill, "single");
    EXPECT_TRUE(program.platform().messages().empty());
    ExpectFileIsGolden(CoopFolder() / "Raid Coop.MIS", "save_as_coop.mis");
    ExpectFileIsGolden(CoopFolder() / "Raid Coop.properties", "save_as_coop.properties");

    // modalForms records each dialog shown modally, in order. Exactly these two means each click
    // opened one dialog.
    EXPECT_EQ(program.platform().modalForms(), (Lines{"fmCreateSingle", "fmCreateCoop"}));
    // The open mission stays as it was: its file, its lines, its path.
    EXPECT_EQ(FileBytes(openPath), FileBytes(testing::EditorFixture("single.mis")));
    EXPECT_EQ(w.editorStore.misLines, lines);
    EXPECT_EQ(w.editorStore.misPath, openPath);
}

// Every refusal leaves the dialog shown, loaded and holding the typed text. Nothing is written,
// and the next Save As builds a fresh dialog.
TEST(SaveAs, RefusedTitlesAndADeclinedOverwriteKeepTheDialogOpenAndWriteNothing) {
    EditorProgram program;
    fmSortiva& w = program.main();
    program.open("single.mis");
    const fs::path existing = SingleFolder() / "Raid.Mis";
    fs::create_directories(SingleFolder());
    // This file makes the third title run into the overwrite question.
    std::ofstream(existing, std::ios::binary) << "old mission\r\n";
    // File names are listed before and after, so any file that a refused title might create is
    // caught.
    const auto namesBefore = [] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(SingleFolder()))
            names.insert(entry.path().filename().string());
        return names;
    };
    const std::set<std::string> before = namesBefore();

    // The answers are used in the order the boxes appear: Ok for each invalid title, then No to
    // the overwrite question.
    program.platform().answerMessages({ui::MessageAnswer::Ok, ui::MessageAnswer::Ok, ui::MessageAnswer::No});
    program.platform().onModal("fmCreateSingle", [&](ui::Form& form) {
        auto& dialog = static_cast<fmCreateSingle&>(form);
        // The titles are a blank one, one with a path separator and one that names the existing
        // file.
        for (const char* title : {"   ", "..\\Raid", "Raid"}) {
            dialog.txtSingleName.userEditText(title);
            dialog.imgCreate.userClick();
            EXPECT_TRUE(dialog.visible() && !dialog.isUnloaded()) << title;
            EXPECT_EQ(dialog.txtSingleName.text(), title);
        }
        dialog.userClose();  // the title bar's close unloads it as Close does
    });
    w.imgSaveSingle.userClick();

    Lines titles;
    for (const auto& message : program.platform().messages())
        titles.push_back(message.request.title);
    // The two refusals come before the overwrite question, one box per click on Create.
    EXPECT_EQ(titles, (Lines{"Invalid Mission Name", "Invalid Mission Name", "Mission File Exists"}));
    EXPECT_EQ(program.platform().messages()[0].request.text, "Please enter a valid mission name");
    // A declined overwrite leaves the old file's bytes as they were.
    EXPECT_EQ(FileBytes(existing), "old mission\r\n");
    EXPECT_EQ(namesBefore(), before);

    // The next Save As makes the dialog afresh: the title is prefilled again, not the one typed.
    std::string prefill;
    // The title typed into the closed dialog is not carried over, so the next dialog shows
    // "single" again.
    program.platform().onModal("fmCreateSingle", [&](ui::Form& form) {
        prefill = static_cast<fmCreateSingle&>(form).txtSingleName.text();
        static_cast<fmCreateSingle&>(form).imgCancel.userClick();
    });
    w.imgSaveSingle.userClick();
    EXPECT_EQ(prefill, "single");
}

// Each language gives both dialogs their captions and tooltip. The single-player dialog is also
// checked for its colours, text box name and fixed dialog border.
TEST(SaveAs, TheDialogsInBothLanguages) {
    const struct {
        int language;
        Lines single, coop;
    } cases[] = {
        {0,
         {"Create Single Player Mission", "Enter Mission Title", "Create Mission", "Close",
          "Apply Mission Changes"},
         {"Create Co-op Mission", "Enter Mission Title", "Create Mission", "Close", "Apply Mission Changes"}},
        {1,
         {"Créer une Mission Solo", "Entrez le Titre de la Mission", "Créer la Mission", "Fermer",
          "Appliquer les Modifications de la Mission"},
         {"Créer une Mission Co-op", "Entrez le Titre de la Mission", "Créer la Mission", "Fermer",
          "Appliquer les Modifications de la Mission"}},
    };
    for (const auto& c : cases) {
        EditorProgram program;
        // The language is set before the mission opens so that the dialogs are built in it. The
        // offset comes from the index through GetLanguageOffset.
        SetLanguageIndex(std::int16_t(c.language));
        modVar().LanguageOffset = std::int16_t(GetLanguageOffset(std::int16_t(c.language)));
        program.open("single.mis");
        // Both forms are read through MissionTitleDialog, so the same members give each dialog's
        // texts. The titleBox name then tells which text box it stands for.
        const auto texts = [](const MissionTitleDialog& d) {
            return Lines{d.caption(), d.lblCoopName.caption(), d.lblCreate.caption(), d.lblCancel.caption(),
                         d.imgCreate.toolTipText()};
        };
        Lines single, coop;
        program.platform().onModal("fmCreateSingle", [&](ui::Form& form) {
            // The static_cast relies on fmCreateSingle being a MissionTitleDialog. The co-op
            // handler casts the same way.
            auto& dialog = static_cast<MissionTitleDialog&>(form);
            single = texts(dialog);
            EXPECT_EQ(dialog.backColor(), ui::rgb(146, 55, 54));
            EXPECT_EQ(dialog.titleBox.backColor(), ui::colours::white);
            EXPECT_EQ(dialog.titleBox.name(), "txtSingleName");
            EXPECT_EQ(dialog.borderStyle(), ui::BorderStyle::FixedDialog);
            dialog.imgCancel.userClick();
        });
        program.main().imgSaveSingle.userClick();
        program.platform().onModal("fmCreateCoop", [&](ui::Form& form) {
            auto& dialog = static_cast<MissionTitleDialog&>(form);
            coop = texts(dialog);
            EXPECT_EQ(dialog.titleBox.name(), "txtCoopName");
            dialog.imgCancel.userClick();
        });
        program.main().imgSaveAsCoop.userClick();
        EXPECT_EQ(single, c.single) << c.language;
        EXPECT_EQ(coop, c.coop) << c.language;
    }
}

}  // namespace
}  // namespace sortiva
