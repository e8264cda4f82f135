// The catalogue entry editor: its lists, its two openings, the Year's key filter, and Apply, which
// changes the catalogue list, writes the file of the catalogue's own language and shows the selection
// again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "selector_program.h"
#include "tools/catalogue_entry_editor.h"
#include "tools/fmAddAircraft.h"

namespace sortiva::testing {
namespace {

// A catalogue whose file order is not alphabetical, with an empty Year and a Year with a leading zero.
constexpr std::string_view Unsorted = "YAK_3,Yes,01941,Allied,Russia,Yes,No,No,No,No,No,No\r\n"
                                      "BF_109G6,Yes,1943,Axis,Germany,Yes,No,No,No,No,No,No\r\n"
                                      "A6M2,Yes,,Axis,Japan,Yes,No,Yes,No,No,No,No\r\n";

struct EditorProgram : SelectorProgram {
    using SelectorProgram::SelectorProgram;

    fmAddAircraft& editor() { return test.app().form<fmAddAircraft>(); }

    // Opens the editor from the selector's button and runs `inside` while it is shown; Close ends it.
    void withEditor(ui::Image& button, const std::function<void(fmAddAircraft&)>& inside) {
        platform().onModal("fmAddAircraft", [&](ui::Form& form) {
            auto& shown = static_cast<fmAddAircraft&>(form);
            inside(shown);
            shown.imgClose.userClick();
        });
        button.userClick();
    }
};

TEST(CatalogueEntryEditor, OffersItsListsWithTheirDefaults) {
    EditorProgram program("A,Yes,1941,Allied,USA,Yes,No,No,No,No,No,No\r\n"
                          "B,Yes,1939,Allied,USA,Yes,No,No,No,No,No,No\r\n"
                          "C,Yes,1939,Allied,USA,Yes,No,No,No,No,No,No\r\n");
    program.withSelector([&](Form_Mother& s) {
        program.withEditor(s.imgAdd, [&](fmAddAircraft& e) {
            EXPECT_EQ(e.caption(), "Add Aircraft Listing");
            EXPECT_TRUE(e.cboPlaneID.enabled());
            EXPECT_EQ(e.cboPlaneID.listIndex(), -1);
            EXPECT_EQ(Entries(e.cboPlaneID), program.window().lstAllPlanes.items());
            EXPECT_EQ(Entries(e.cboYear), (std::vector<std::string>{"1939", "1941"}));
            EXPECT_EQ(e.cboYear.text(), "1939");
            EXPECT_EQ(Entries(e.cboFlyable), (std::vector<std::string>{"Yes", "No"}));
            EXPECT_EQ(e.cboFlyable.text(), "Yes");
            EXPECT_EQ(Entries(e.cboArmy), (std::vector<std::string>{"Allied", "Axis"}));
            EXPECT_EQ(e.cboNation.listCount(), 8);
            EXPECT_EQ(e.cboNation.text(), "France");
            EXPECT_EQ(Entries(e.cboFighter), (std::vector<std::string>{"No", "Yes"}));
            EXPECT_EQ(e.cboFighter.text(), "Yes");
            for (ui::ComboBox* flag : {&e.cboBomber, &e.cboNaval, &e.cboRecon, &e.cboTransport, &e.cboSeaplane, &e.cboJet})
                EXPECT_EQ(flag->text(), "No") << flag->name();
        });
    });
}

TEST(CatalogueEntryEditor, TheYearTakesFourDigitsAndBackspace) {
    struct KeyCase {
        std::string text;
        char key;
        bool taken;
    };
    const KeyCase cases[] = {{"", '1', true},     {"194", '5', true}, {"1945", '6', false}, {"1945", '\b', true},
                             {"", '\b', true},    {"19", 'a', false}, {"", '-', false},     {"1", ' ', false}};
    for (const KeyCase& c : cases)
        EXPECT_EQ(YearKeyAccepted(c.text, c.key), c.taken) << '"' << c.text << "\" + " << int(c.key);

    EditorProgram program;
    program.withSelector([&](Form_Mother& s) {
        program.withEditor(s.imgAdd, [&](fmAddAircraft& e) {
            e.cboYear.setText("194");
            EXPECT_EQ(e.cboYear.userKeyPress('2'), '2');
            e.cboYear.setText("1942");
            EXPECT_EQ(e.cboYear.userKeyPress('2'), 0) << "a fifth digit is refused";
            EXPECT_EQ(e.cboYear.userKeyPress('x'), 0);
        });
    });
}

TEST(CatalogueEntryEditor, AddsANewEntryAtItsAlphabeticalPlaceAndShowsTheFilteredCatalogue) {
    EditorProgram program(Unsorted);
    program.withSelector([&](Form_Mother& s) {
        s.Opt_Army[1].userClick();
        program.withEditor(s.imgAdd, [&](fmAddAircraft& e) {
            e.cboPlaneID.setText("FW_190A4");
            e.cboArmy.setText("Axis");
            e.cboNation.setText("Germany");
            e.cboYear.setText("1942");
            e.imgApply.userClick();
            EXPECT_TRUE(e.visible()) << "the editor stays open";
            EXPECT_EQ(e.caption(), "Add Aircraft Listing");
        });
        // The file is rewritten in alphabetical order, each Year as a plain whole number.
        EXPECT_EQ(program.catalogueFile(), "A6M2,Yes,0,Axis,Japan,Yes,No,Yes,No,No,No,No\r\n"
                                          "BF_109G6,Yes,1943,Axis,Germany,Yes,No,No,No,No,No,No\r\n"
                                          "FW_190A4,Yes,1942,Axis,Germany,Yes,No,No,No,No,No,No\r\n"
                                          "YAK_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No\r\n");
        EXPECT_EQ(program.shownIDs(), (std::vector<std::string>{"A6M2", "BF_109G6", "FW_190A4"})) << "Axis only";
        EXPECT_EQ(program.active(), "A6M2");
    });
}

TEST(CatalogueEntryEditor, RefusesAnAddWithoutAnAircraftOrOfOneAlreadyThere) {
    EditorProgram program(Unsorted);
    program.withSelector([&](Form_Mother& s) {
        program.withEditor(s.imgAdd, [&](fmAddAircraft& e) {
            e.imgApply.userClick();
            e.cboPlaneID.setText("BF_109G6");
            // The catalogue holds the aircraft in other capital letters.
            s.lstAll.setList(1, "bf_109g6,Yes,1943,Axis,Germany,Yes,No,No,No,No,No,No");
            e.imgApply.userClick();
        });
        EXPECT_EQ(s.lstAll.listCount(), 3);
    });
    const auto& messages = program.platform().messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].request.title, "No Aircraft ID");
    EXPECT_EQ(messages[1].request.title, "Entry Exists");
    EXPECT_EQ(messages[1].request.text, "That aircraft entry already exists!");
    EXPECT_EQ(messages[1].request.icon, ui::MessageIcon::Warning);
    EXPECT_EQ(program.catalogueFile(), Unsorted) << "the file stays as it was";
}

TEST(CatalogueEntryEditor, EditsTheEntryOfTheCurrentRowInPlaceAsOftenAsApplied) {
    EditorProgram program(Unsorted);
    program.withSelector([&](Form_Mother& s) {
        program.clickRow(2);
        program.withEditor(s.imgEdit, [&](fmAddAircraft& e) {
            EXPECT_EQ(e.caption(), "Edit Aircraft Listing");
            EXPECT_FALSE(e.cboPlaneID.enabled()) << "the aircraft is locked";
            EXPECT_EQ(e.cboPlaneID.text(), "BF_109G6");
            EXPECT_EQ(e.cboYear.text(), "1943");
            EXPECT_EQ(e.cboNation.text(), "Germany");
            e.cboBomber.setText("Yes");
            e.imgApply.userClick();
            e.cboYear.setText("1944");
            e.imgApply.userClick();
        });
    });
    // Edited in its place in the list, which the first write put in alphabetical order.
    EXPECT_EQ(program.catalogueFile(), "A6M2,Yes,0,Axis,Japan,Yes,No,Yes,No,No,No,No\r\n"
                                      "BF_109G6,Yes,1944,Axis,Germany,Yes,Yes,No,No,No,No,No\r\n"
                                      "YAK_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No\r\n");
}

TEST(CatalogueEntryEditor, KeepsValuesItsListsDoNotOffer) {
    EditorProgram program("HE_111H2,Y,1941,Axis,germany,no,YES,No,No,No,No,No\r\n"
                          "MYMOD,Yes,1945,Allied,RAAF,Yes,No,No,No,No,No,No\r\n");
    program.withSelector([&](Form_Mother& s) {
        for (int row : {1, 2}) {
            program.clickRow(row);
            program.withEditor(s.imgEdit, [&](fmAddAircraft& e) {
                EXPECT_EQ(e.cboPlaneID.text(), row == 1 ? "HE_111H2" : "MYMOD");
                e.imgApply.userClick();
            });
        }
    });
    // A value in other capitals takes the list's own spelling; one the list lacks is written as it stood.
    EXPECT_EQ(program.catalogueFile(), "HE_111H2,Y,1941,Axis,Germany,No,Yes,No,No,No,No,No\r\n"
                                      "MYMOD,Yes,1945,Allied,RAAF,Yes,No,No,No,No,No,No\r\n");
}

TEST(CatalogueEntryEditor, EditOpensOnlyOverARowWithAnAircraft) {
    EditorProgram program;
    program.withSelector([&](Form_Mother& s) {
        program.clickRow(9);
        ASSERT_TRUE(s.imgEdit.enabled());
        s.imgEdit.userClick();
        s.Opt_Army[0].userClick();
        s.Chk_Property[3].userClick();
        s.imgApplySelections.userClick();
        program.clickRow(1);
        s.imgEdit.userClick();
    });
    EXPECT_EQ(program.platform().modalForms(), std::vector<std::string>{"Form_Mother"});
    ASSERT_EQ(program.platform().messages().size(), 2u);
    EXPECT_EQ(program.platform().messages()[1].request.title, "Invalid Selection");
}

TEST(CatalogueEntryEditor, TheFrenchInterfaceEditsTheFrenchFileInItsWords) {
    const std::string english = "P_51D20NA,Yes,1944,Allied,USA,Yes,No,No,No,No,No,No\r\n";
    EditorProgram program("P_51D20NA,Oui,1944,Alli\xE9s,USA,Oui,Non,Non,Non,Non,Non,Non\r\n", true);
    program.writeCatalogue(english);
    program.withSelector([&](Form_Mother& s) {
        program.withEditor(s.imgAdd, [&](fmAddAircraft& e) {
            EXPECT_EQ(e.caption(), "Add Aircraft Listing") << "the editor's texts are English";
            EXPECT_EQ(Entries(e.cboFlyable), (std::vector<std::string>{"Oui", "Non"}));
            EXPECT_EQ(Entries(e.cboArmy), (std::vector<std::string>{"Alliés", "Axe"}));
            e.cboPlaneID.setText("A6M2");
            e.cboArmy.setText("Axe");
            e.cboNation.setText("Japon");
            e.imgApply.userClick();
        });
    });
    EXPECT_EQ(program.catalogueFile(true), "A6M2,Oui,1944,Axe,Japon,Oui,Non,Non,Non,Non,Non,Non\r\n"
                                           "P_51D20NA,Oui,1944,Alli\xE9s,USA,Oui,Non,Non,Non,Non,Non,Non\r\n")
        << "single-byte Windows text";
    EXPECT_EQ(program.catalogueFile(false), english) << "the English file never takes the French catalogue";
}

TEST(CatalogueEntryEditor, AFailedWriteNamesTheFileAndKeepsIt) {
    EditorProgram program(Unsorted);
    const std::filesystem::path file = program.test.programFolder().path() / CatalogueFileName(false);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    program.withSelector([&](Form_Mother& s) {
        program.withEditor(s.imgAdd, [&](fmAddAircraft& e) {
            e.cboPlaneID.setText("FW_190A4");
            e.imgApply.userClick();
        });
        EXPECT_EQ(s.lstAll.listCount(), 3) << "the catalogue in memory is the file's";
    });
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    EXPECT_EQ(program.catalogueFile(), Unsorted);
    ASSERT_EQ(program.platform().messages().size(), 1u);
    EXPECT_EQ(program.platform().messages()[0].request.text,
              "The catalogue file could not be written; it keeps its former content:\r" + CatalogueFilePath(false));
}

}  // namespace
}  // namespace sortiva::testing
