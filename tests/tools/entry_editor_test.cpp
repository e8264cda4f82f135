// The catalogue entry editor: its lists, its two openings, the Year's key filter, and Apply, which
// changes the catalogue list, writes the file of the catalogue's own language and shows the selection
// again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/text_file.h"
#include "mod_tools_program.h"
#include "selector_program.h"
#include "shell/fmSortiva.h"
#include "support/test_app.h"
#include "support/unreadable_file.h"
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

// A catalogue file that could not be read when the selector loaded it is never written over: the catalogue
// in memory lacks its entries. Once the file can be read, an Apply reads it again and writes nothing; the
// next Apply writes the entry beside every entry of the file.
TEST(CatalogueEntryEditor, NeverWritesOverACatalogueFileThatCouldNotBeRead) {
    EditorProgram program(Unsorted);
    std::optional<UnreadableFile> file(std::in_place,
                                       program.test.programFolder().path() / CatalogueFileName(false));
    if (!file->unreadable()) GTEST_SKIP() << "this process reads a file that has no read permission";
    program.withSelector([&](Form_Mother& s) {
        EXPECT_EQ(s.lstAll.listCount(), 0);
        program.platform().clearMessages();
        program.withEditor(s.imgAdd, [&](fmAddAircraft& e) {
            e.cboPlaneID.setText("FW_190A4");
            e.imgApply.userClick();
            file.reset();
            e.imgApply.userClick();
            EXPECT_EQ(program.catalogueFile(), Unsorted);
            EXPECT_EQ(s.lstAll.listCount(), 3) << "the file is read again";
            e.imgApply.userClick();
        });
    });
    EXPECT_EQ(program.catalogueFile(), "A6M2,Yes,0,Axis,Japan,Yes,No,Yes,No,No,No,No\r\n"
                                      "BF_109G6,Yes,1943,Axis,Germany,Yes,No,No,No,No,No,No\r\n"
                                      "FW_190A4,Yes,0,Allied,France,Yes,No,No,No,No,No,No\r\n"
                                      "YAK_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No\r\n");
    const auto& messages = program.platform().messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].request.title, "Unable To Read File");
    EXPECT_NE(messages[0].request.text.find(CatalogueFileName(false)), std::string::npos);
    EXPECT_EQ(messages[1].request.title, "Aircraft Catalogue") << "read again";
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

// A catalogue edited by hand may hold two entries of one aircraft (its ID in the same or in other capital
// letters). An edit changes the entry of the row chosen, at each Apply, and the other entry keeps its twelve
// items byte for byte. The edited entry's Year moves it past the other one in the sorted list, so that an
// Apply that took the first line of the aircraft would change the other one.
TEST(CatalogueEntryEditor, EditChangesTheEntryOfTheRowChosenAndNoOtherOfItsAircraft) {
    const std::string flags = ",yES,no,No,No,No,No,No";
    for (const std::string second : {"A", "a"}) {
        const std::string entries[] = {"A,Yes,1941,Allied,usa" + flags, second + ",Yes,1943,Allied,usa" + flags};
        for (const int row : {1, 2}) {
            SCOPED_TRACE("A/" + second + ", the row of " + entries[row - 1]);
            EditorProgram program(entries[0] + "\r\n" + entries[1] + "\r\n");
            program.withSelector([&](Form_Mother& s) {
                program.clickRow(row);
                program.withEditor(s.imgEdit, [&](fmAddAircraft& e) {
                    EXPECT_EQ(e.cboYear.text(), row == 1 ? "1941" : "1943");
                    e.cboYear.userEditText(row == 1 ? "1944" : "1940");
                    e.cboBomber.setText("Yes");
                    e.imgApply.userClick();
                    e.cboJet.setText("Yes");
                    e.imgApply.userClick();
                });
            });
            const std::string other = entries[2 - row];
            const std::string edited = (row == 1 ? "A,Yes,1944" : second + ",Yes,1940") +
                                       ",Allied,USA,Yes,Yes,No,No,No,No,Yes";
            EXPECT_EQ(program.catalogueFile(), row == 1 ? other + "\r\n" + edited + "\r\n" : edited + "\r\n" + other + "\r\n");
            EXPECT_TRUE(program.platform().messages().empty());
        }
    }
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

// A catalogue that a text editor saved as UTF-8, with or without the mark, holding a character that
// single-byte Windows text lacks: the selector shows its entries as they read, and an Apply of another entry
// writes every line it does not change with its bytes and the new entry in UTF-8.
TEST(CatalogueEntryEditor, KeepsTheEncodingOfACatalogueSavedAsUtf8) {
    struct Case {
        const char* name;
        bool french;
        std::string mark;
    };
    const std::string nation = "\xD0\x93\xD0\xB5\xD1\x80";  // "Гер" in UTF-8
    for (const Case& c : {Case{"with the mark", false, "\xEF\xBB\xBF"}, Case{"without the mark", false, ""},
                          Case{"French, without the mark", true, ""}}) {
        SCOPED_TRACE(c.name);
        const std::string yes = c.french ? "Oui" : "Yes";
        const std::string no = c.french ? "Non" : "No";
        const std::string allied = c.french ? "Alli\xC3\xA9s" : "Allied";
        const std::string flags = "," + yes + "," + no + "," + no + "," + no + "," + no + "," + no + "," + no + "\r\n";
        const std::string foreign = "BF_109G6," + yes + ",1943,Axis," + nation + flags;
        const std::string kept = "YAK_3," + yes + ",1941," + allied + ",Russia" + flags;
        EditorProgram program(c.mark + foreign + kept, c.french);
        program.withSelector([&](Form_Mother& s) {
            EXPECT_EQ(s.Grid_SelectPlanes.textMatrix(1, 4), "Гер");
            program.withEditor(s.imgAdd, [&](fmAddAircraft& e) {
                e.cboPlaneID.setText("FW_190A4");
                e.imgApply.userClick();
            });
        });
        EXPECT_TRUE(program.platform().messages().empty());
        EXPECT_EQ(program.catalogueFile(c.french),
                  c.mark + foreign + "FW_190A4," + yes + ",1941," + allied + ",France" + flags + kept);
    }
}

// An Apply whose catalogue file the next reading would take otherwise than the lines written is refused:
// Windows-1252 text that reads as UTF-8 once the entry that was no UTF-8 has changed. The message names the
// line; the file keeps its bytes, and the selector shows it as it stands.
TEST(CatalogueEntryEditor, RefusesAnApplyThatWouldChangeHowTheFileReads) {
    const std::string flags = ",Yes,No,No,No,No,No,No";
    const std::string before =
        "BF_109G6,Yes,1943,Axis,\xC3\xA9t\xC3\xA9" + flags + "\r\nYAK_3,Yes,1941,Allied,caf\xE9" + flags + "\r\n";
    const std::string named = "BF_109G6,Yes,1943,Axis,\u00C3\u00A9t\u00C3\u00A9" + flags;
    EditorProgram program(before);
    program.withSelector([&](Form_Mother& s) {
        program.clickRow(2);
        program.withEditor(s.imgEdit, [&](fmAddAircraft& e) {
            e.cboNation.setText("Russia");
            e.imgApply.userClick();
        });
        const auto& shown = s.lstAll.items();
        EXPECT_NE(std::find(shown.begin(), shown.end(), named), shown.end()) << "the catalogue is the file's";
    });
    EXPECT_EQ(program.catalogueFile(), before);
    const auto& messages = program.platform().messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].request.title, "Aircraft Catalogue");
    EXPECT_EQ(messages[0].request.text,
              "The catalogue file could not be written; it keeps its former content:\r" + CatalogueFilePath(false) +
                  "\rThis line would not read back as it is written, in the encoding of the file:\r" + named);
}

// A file without the mark whose first line, once written, would begin with the mark's bytes (U+FEFF in UTF-8,
// "\u00EF\u00BB\u00BF" in Windows-1252), which a reading takes for the mark: after a blank first line, which a
// write drops, or an entry that the sort puts first. The write begins such a file with a blank line, so that it
// reads back as written; a second Apply writes the same bytes.
TEST(CatalogueEntryEditor, AppliesAFileWhoseFirstLineWouldBeginWithTheMarksBytes) {
    const std::string flags = ",Yes,No,No,No,No,No,No\r\n";
    const std::string note = "\xEF\xBB\xBF; my note\r\n";
    const std::string yak = "YAK_3,Yes,1941,Allied,Russia" + flags;
    const std::string yakEdited = "YAK_3,Yes,1941,Allied,Germany" + flags;
    const std::string added = "FW_190A4,Yes,1941,Allied,France" + flags;
    const std::string marked = "\xEF\xBB\xBF" "caf\xE9,Yes,1941,Allied,France" + flags;
    struct Case {
        const char* name;
        std::string before;
        std::string afterEdit;  // of the first row, its Nation set to Germany
        std::string afterAdd;
        bool noteNamed;
    };
    const auto utf8 = [&](const std::string& nation) { return "BF_109G6,Yes,1943,Axis," + nation + flags; };
    const Case cases[] = {
        {"UTF-8 without the mark, a blank first line, then a note beginning with U+FEFF",
         "\r\n" + note + yak + utf8("Germany"), "\r\n" + note + utf8("Germany") + yakEdited,
         "\r\n" + note + utf8("Germany") + added + yak, true},
        {"Windows-1252, blank lines, then a note beginning with \"\u00EF\u00BB\u00BF\"",
         " \r\n\r\n" + note + yak + utf8("caf\xE9"), "\r\n" + note + utf8("caf\xE9") + yakEdited,
         "\r\n" + note + utf8("caf\xE9") + added + yak, true},
        {"Windows-1252, an entry beginning with \"\u00EF\u00BB\u00BF\" that the sort puts first",
         "\xFFX_MOD,Yes,1941,Allied,France" + flags + marked,
         "\r\n" + marked + "\xFFX_MOD,Yes,1941,Allied,Germany" + flags,
         added + marked + "\xFFX_MOD,Yes,1941,Allied,France" + flags, false},
    };
    for (const Case& c : cases) {
        for (const bool editing : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (editing ? ", edit" : ", add"));
            EditorProgram program(c.before);
            std::string once;
            program.withSelector([&](Form_Mother& s) {
                if (editing) program.clickRow(1);
                program.withEditor(editing ? s.imgEdit : s.imgAdd, [&](fmAddAircraft& e) {
                    if (editing)
                        e.cboNation.setText("Germany");
                    else
                        e.cboPlaneID.setText("FW_190A4");
                    e.imgApply.userClick();
                });
                once = program.catalogueFile();
                program.clickRow(1);
                program.withEditor(s.imgEdit, [&](fmAddAircraft& e) { e.imgApply.userClick(); });
            });
            EXPECT_EQ(once, editing ? c.afterEdit : c.afterAdd);
            EXPECT_EQ(program.catalogueFile(), once) << "a second Apply writes the same bytes";
            // The note, named as the selector showed, and nothing else.
            EXPECT_EQ(program.platform().messages().size(), c.noteNamed ? 1u : 0u);
        }
    }
}

// Lines of a hand-edited catalogue that make no entry (a note, a line of eleven or thirteen items, a Year
// that is no number) are named by their own numbers as the selector shows, move no entry around them, and
// are written back as they stood by every Apply: those before the first entry before the entries, the others
// after them. Every other entry keeps its twelve items, and a second Apply writes the same bytes as the first.
TEST(CatalogueEntryEditor, KeepsEveryLineThatMakesNoEntryAndMovesNoEntry) {
    // Entries in file order, not alphabetical; a line that makes none goes before the entry of its index.
    const std::vector<std::string> entries = {"YAK_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No",
                                              "BF_109G6,Yes,1943,Axis,Germany,Yes,No,No,No,No,No,Yes",
                                              "A6M2,Yes,1940,Axis,Japan,Yes,No,Yes,No,No,No,No",
                                              "HE_111H2,Yes,1941,Axis,Germany,No,Yes,No,No,No,No,No"};
    const std::string elevenItems = "ZZ_TEST,Yes,1941,Allied,USA,Yes,No,No,No,No,No";
    struct OddLine {
        std::size_t before;
        std::string text;
    };
    struct Case {
        const char* name;
        std::vector<OddLine> odd;
    };
    const Case cases[] = {
        {"a note first", {{0, "; my note"}}},
        {"a note in the middle", {{2, "; the Axis"}}},
        {"a note last", {{4, "; end"}}},
        {"eleven items", {{2, "P_51D20NA,Yes,1944,Allied,USA,Yes,No,No,No,No,No"}}},
        {"thirteen items", {{2, "P_51D20NA,Yes,1944,Allied,USA,Yes,No,No,No,No,No,No,Yes"}}},
        {"a note, then a last line of eleven items", {{4, "; my note"}, {4, elevenItems}}},
        {"a Year that is no number", {{1, "P_51D20NA,Yes,19x1,Allied,USA,Yes,No,No,No,No,No,No"}}},
    };
    for (const bool editing : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (editing ? ", edit" : ", add"));
            std::string file;
            std::vector<std::string> before, after;
            std::string named;
            int number = 0;
            for (std::size_t index = 0; index <= entries.size(); ++index) {
                for (const OddLine& odd : c.odd) {
                    if (odd.before != index) continue;
                    file += odd.text + "\r\n";
                    (index == 0 ? before : after).push_back(odd.text + "\r\n");
                    named += (named.empty() ? "" : ", ") + std::to_string(++number);
                }
                if (index == entries.size()) break;
                file += entries[index] + "\r\n";
                ++number;
            }
            EditorProgram program(file);
            std::string once;
            program.withSelector([&](Form_Mother& s) {
                EXPECT_EQ(program.shownIDs().front(), "YAK_3") << "no entry moved";
                ASSERT_EQ(program.platform().messages().size(), 1u);
                EXPECT_NE(program.platform().messages()[0].request.text.find(": " + named + "."), std::string::npos)
                    << program.platform().messages()[0].request.text;
                if (editing) program.clickRow(2);
                program.withEditor(editing ? s.imgEdit : s.imgAdd, [&](fmAddAircraft& e) {
                    if (editing) {
                        EXPECT_EQ(e.cboPlaneID.text(), "BF_109G6");
                        e.cboBomber.setText("Yes");
                    } else {
                        e.cboPlaneID.setText("FW_190A4");
                        e.cboYear.userEditText("1942");
                    }
                    e.imgApply.userClick();
                });
                once = program.catalogueFile();
                // An Apply that changes nothing: the first row's entry as it stands.
                program.clickRow(1);
                program.withEditor(s.imgEdit, [&](fmAddAircraft& e) { e.imgApply.userClick(); });
            });
            EXPECT_EQ(program.catalogueFile(), once) << "a second Apply writes the same bytes";
            std::vector<std::string> expected = entries;
            if (editing)
                expected[1] = "BF_109G6,Yes,1943,Axis,Germany,Yes,Yes,No,No,No,No,Yes";
            else
                expected.push_back("FW_190A4,Yes,1942,Allied,France,Yes,No,No,No,No,No,No");
            std::sort(expected.begin(), expected.end());
            std::string written;
            for (const std::string& line : before)
                written += line;
            for (const std::string& line : expected)
                written += line + "\r\n";
            for (const std::string& line : after)
                written += line;
            EXPECT_EQ(once, written);
            EXPECT_EQ(program.platform().messages().size(), 1u) << "named once, as the selector showed";
        }
    }
}

// A catalogue file edited by hand while the program runs: the selector shows it as it stands when it is
// shown, though it was loaded before (as Exit or the first run's settings load it), and an Apply over a file
// changed since the selector read it writes nothing: the file is read again, the message says so, and the
// editor keeps its values for the next Apply, which writes the entry beside the line added by hand. The
// note that makes no entry is named once, when the selector shows.
TEST(CatalogueEntryEditor, NeverWritesOverAFileChangedSinceTheSelectorReadIt) {
    const std::string note = "; my note\r\n";
    const std::string byHand = "ZZ_HAND,Yes,1945,Allied,USA,No,No,No,No,No,No,No\r\n";
    const std::string written = note +
                                "A6M2,Yes,0,Axis,Japan,Yes,No,Yes,No,No,No,No\r\n"
                                "BF_109G6,Yes,1943,Axis,Germany,Yes,No,No,No,No,No,No\r\n"
                                "FW_190A4,Yes,1941,Allied,France,Yes,No,No,No,No,No,No\r\n"
                                "YAK_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No\r\n" +
                                byHand;
    for (const bool whileEditing : {false, true}) {
        SCOPED_TRACE(whileEditing ? "changed while the editor is open" : "changed before the selector is shown");
        EditorProgram program(note + std::string(Unsorted), false, kNoModContentSettings);
        program.selector();
        const std::string changed = note + std::string(Unsorted) + byHand;
        if (!whileEditing) program.writeCatalogue(changed);
        program.withSelector([&](Form_Mother& s) {
            const auto shownFirst = program.shownIDs();
            EXPECT_EQ(std::count(shownFirst.begin(), shownFirst.end(), "ZZ_HAND"), whileEditing ? 0 : 1);
            program.withEditor(s.imgAdd, [&](fmAddAircraft& e) {
                e.cboPlaneID.setText("FW_190A4");
                e.cboYear.setText("1941");
                if (whileEditing) {
                    program.writeCatalogue(changed);
                    e.imgApply.userClick();
                    EXPECT_EQ(program.catalogueFile(), changed) << "nothing is written";
                    const auto shown = program.shownIDs();
                    EXPECT_NE(std::find(shown.begin(), shown.end(), "ZZ_HAND"), shown.end()) << "the file is read again";
                    EXPECT_EQ(e.cboPlaneID.text(), "FW_190A4") << "the editor keeps its values";
                }
                e.imgApply.userClick();
            });
        });
        EXPECT_EQ(program.catalogueFile(), written);
        std::vector<std::string> texts;
        for (const auto& message : program.platform().messages())
            texts.push_back(message.request.text);
        std::vector<std::string> expected = {CatalogueFilePath(false) +
                                             "\rThese lines of the catalogue file make no entry of twelve items (the "
                                             "third a year) and show in no row; every change of the catalogue keeps "
                                             "them as they stand: 1."};
        if (whileEditing)
            expected.push_back("The catalogue file changed after the selector read it. It has been read again and "
                               "nothing has been written:\r" +
                               CatalogueFilePath(false) +
                               "\rThe selector now shows the file as it stands: Apply again to write the entry.");
        EXPECT_EQ(texts, expected);
    }
}

// A hand edit saved while an Apply makes the new file (after its first look at the file, before the
// replace) is not written over: the write looks at the file once more right before it replaces it. Nothing
// is written, the message says so, the file is read again and the editor keeps its values; the next Apply
// writes the entry beside what was changed by hand. An edit whose entry was itself changed by hand changes
// the one entry of its aircraft.
TEST(CatalogueEntryEditor, NeverWritesOverAHandEditSavedWhileApplyWrites) {
    const std::string byHand = "ZZ_HAND,Yes,1945,Allied,USA,No,No,No,No,No,No,No\r\n";
    const std::string a6m2 = "A6M2,Yes,0,Axis,Japan,Yes,No,Yes,No,No,No,No\r\n";
    const std::string bf109 = "BF_109G6,Yes,1943,Axis,Germany,Yes,No,No,No,No,No,No\r\n";
    struct Case {
        const char* name;
        bool editing;
        std::string changed;  // the file saved by hand
        std::string written;  // by the next Apply
    };
    const Case cases[] = {
        {"add, a line added by hand", false, std::string(Unsorted) + byHand,
         a6m2 + bf109 + "FW_190A4,Yes,1942,Allied,France,Yes,No,No,No,No,No,No\r\n" +
             "YAK_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No\r\n" + byHand},
        {"edit, a line added by hand", true, std::string(Unsorted) + byHand,
         a6m2 + bf109 + "YAK_3,Yes,1942,Allied,Russia,Yes,No,No,No,No,No,No\r\n" + byHand},
        {"edit, the entry edited changed by hand", true,
         "YAK_3,Yes,1941,Allied,USA,Yes,No,No,No,No,No,No\r\n" + bf109 + a6m2,
         a6m2 + bf109 + "YAK_3,Yes,1942,Allied,Russia,Yes,No,No,No,No,No,No\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorProgram program(Unsorted);
        int looks = 0;
        program.test.app().state<CatalogueWriteSeam>().beforeLastLook = [&] {
            if (looks++ == 0) program.writeCatalogue(c.changed);
        };
        program.withSelector([&](Form_Mother& s) {
            if (c.editing) program.clickRow(1);
            program.withEditor(c.editing ? s.imgEdit : s.imgAdd, [&](fmAddAircraft& e) {
                if (!c.editing) e.cboPlaneID.setText("FW_190A4");
                e.cboYear.userEditText("1942");
                e.imgApply.userClick();
                EXPECT_EQ(program.catalogueFile(), c.changed) << "nothing is written";
                EXPECT_EQ(s.lstAll.listCount(), int(std::count(c.changed.begin(), c.changed.end(), '\n')))
                    << "the file is read again";
                EXPECT_EQ(e.cboYear.text(), "1942") << "the editor keeps its values";
                e.imgApply.userClick();
            });
        });
        EXPECT_EQ(looks, 2);
        EXPECT_EQ(program.catalogueFile(), c.written);
        std::vector<std::string> texts;
        for (const auto& message : program.platform().messages())
            texts.push_back(message.request.text);
        EXPECT_EQ(texts, std::vector<std::string>{"The catalogue file changed after the selector read it. It has been read "
                                                  "again and nothing has been written:\r" +
                                                  CatalogueFilePath(false) +
                                                  "\rThe selector now shows the file as it stands: Apply again to write "
                                                  "the entry."});
    }
}

// What the catalogue's reading has to tell waits for the selector to show: Exit, which loads the selector to
// keep its settings, shows nothing on a run in which it was never opened.
TEST(CatalogueSelector, TellsOfTheCatalogueOnlyOnceShown) {
    EditorProgram program("; my note\r\n" + std::string(Unsorted), false, kNoModContentSettings);
    EXPECT_THROW(program.test.app().form<fmSortiva>().imgExit.userClick(), ui::ProgramEnd);
    EXPECT_TRUE(program.selector().isLoaded()) << "Exit loaded the selector";
    EXPECT_TRUE(program.platform().messages().empty());
}

// Whatever reaches a field without a key press (a paste, a drop) is checked at Apply: a text that would split
// the entry in the file, or a Year that is not the digits typing takes, is refused with a message that names
// the field, and the catalogue in memory and on file stays as it was.
TEST(CatalogueEntryEditor, RefusesAFieldThatWouldBreakTheFileWhateverWayItCameIn) {
    struct FieldCase {
        const char* name;
        bool editing;
        std::function<void(fmAddAircraft&)> enter;
        std::string field;
        bool splits;
        bool french = false;
    };
    // A value no key press made: put into a fixed list as a drop would.
    const auto dropped = [](ui::ComboBox& list, const std::string& value) {
        list.addItem(value);
        list.setText(value);
    };
    const FieldCase cases[] = {
        {"a comma pasted in Year", true, [](fmAddAircraft& e) { e.cboYear.userEditText("1941,Yes"); }, "Year", true},
        {"a line break pasted in Year", false, [](fmAddAircraft& e) { e.cboYear.userEditText("1941\r\nYes"); },
         "Year", true},
        {"letters in Year", false, [](fmAddAircraft& e) { e.cboYear.userEditText("19a1"); }, "Year", false},
        {"a fifth digit in Year", true, [](fmAddAircraft& e) { e.cboYear.userEditText("19411"); }, "Year", false},
        {"a blank in Year", false, [](fmAddAircraft& e) { e.cboYear.userEditText(" 1941"); }, "Year", false},
        {"a line break in Nation", false, [&](fmAddAircraft& e) { dropped(e.cboNation, "Germany\nItaly"); },
         "Nation", true},
        {"a comma in Transport", true, [&](fmAddAircraft& e) { dropped(e.cboTransport, "No,Yes"); }, "TrnsPort",
         true},
        {"a comma in Year, French", true, [](fmAddAircraft& e) { e.cboYear.userEditText("1941,Oui"); }, "Year", true,
         true},
        {"letters in Year, French", false, [](fmAddAircraft& e) { e.cboYear.userEditText("MCMXLI"); }, "Year", false,
         true},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string catalogue = c.french ? "BF_109G6,Oui,1943,Axe,Allemagne,Oui,Non,Non,Non,Non,Non,Non\r\n"
                                                 "A6M2,Oui,,Axe,Japon,Oui,Non,Oui,Non,Non,Non,Non\r\n"
                                               : std::string(Unsorted);
        EditorProgram program(catalogue, c.french);
        program.withSelector([&](Form_Mother& s) {
            if (c.editing) program.clickRow(1);
            program.withEditor(c.editing ? s.imgEdit : s.imgAdd, [&](fmAddAircraft& e) {
                if (!c.editing) e.cboPlaneID.setText("FW_190A4");
                c.enter(e);
                e.imgApply.userClick();
                EXPECT_TRUE(e.visible());
            });
            EXPECT_EQ(s.lstAll.listCount(), c.french ? 2 : 3);
        });
        EXPECT_EQ(program.catalogueFile(c.french), catalogue) << "the file stays as it was";
        const auto& messages = program.platform().messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].request.icon, ui::MessageIcon::Warning);
        // The message in the interface language: its title, the field's words, the two faults, the close.
        struct Words {
            const char* title;
            const char* field;
            const char* splits;
            const char* notAYear;
            const char* close;
        };
        const Words words =
            c.french ? Words{"Entrée de Catalogue Invalide", "Le champ",
                             " ne peut contenir ni virgule ni saut de ligne : le fichier catalogue sépare ses éléments "
                             "par des virgules et ses entrées par des sauts de ligne.",
                             " doit être une année d'au plus quatre chiffres, sans rien d'autre.", "Rien n'a été écrit."}
                     : Words{"Invalid Aircraft Listing", "The field",
                             " cannot hold a comma or a line break: the catalogue file separates its items with commas "
                             "and its entries with line breaks.",
                             " must be a year of at most four digits, with nothing else.", "Nothing has been written."};
        EXPECT_EQ(messages[0].request.title, words.title);
        EXPECT_EQ(messages[0].request.text, std::string(words.field) + " \"" + c.field + "\"" +
                                                (c.splits ? words.splits : words.notAYear) + "\r" + words.close);
    }
}

// A Year of fewer digits is taken as it is typed, and written as the plain number the file reads back.
TEST(CatalogueEntryEditor, WritesTheYearAsThePlainNumberItReadsBackAs) {
    for (const auto& [typed, written] : {std::pair{"", "0"}, {"0194", "194"}, {"0000", "0"}, {"7", "7"}}) {
        SCOPED_TRACE(typed);
        EditorProgram program("YAK_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No\r\n");
        program.withSelector([&](Form_Mother& s) {
            program.withEditor(s.imgAdd, [&](fmAddAircraft& e) {
                e.cboPlaneID.setText("A6M2");
                e.cboYear.userEditText(typed);
                e.imgApply.userClick();
            });
        });
        EXPECT_TRUE(program.platform().messages().empty());
        EXPECT_EQ(program.catalogueFile(), "A6M2,Yes," + std::string(written) +
                                               ",Allied,France,Yes,No,No,No,No,No,No\r\n"
                                               "YAK_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No\r\n");
    }
}

// The writer's own guarantee, whoever filled the list: a line that would not read back as the same entry is
// never written; the file keeps its former content and the message names the line. What reads back depends
// on the file's encoding only for a character that single-byte Windows text lacks.
TEST(CatalogueWriter, WritesNoLineThatWouldNotReadBackAsTheSameEntry) {
    const std::string kept = "B_17D,No,1941,Allied,USA,No,Yes,No,No,No,No,No";
    struct LineCase {
        std::string line;
        bool readsBack;
        core::TextEncoding encoding = {};
    };
    const LineCase cases[] = {
        {"A6M2,Yes,1940,Axis,Japan,Yes,No,Yes,No,No,No,No", true},
        {"P_51D20NA,Oui,-5,Alliés,USA,Oui,Non,Non,Non,Non,Non,Non", true},
        {",,0,,,,,,,,,", true},
        {"YAK_3,Yes,1941,Yes,Allied,Russia,Yes,No,No,No,No,No,No", false},
        {"YAK_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No", false},
        {"YAK_3,Yes,01941,Allied,Russia,Yes,No,No,No,No,No,No", false},
        {"YAK_3,Yes,,Allied,Russia,Yes,No,No,No,No,No,No", false},
        {"YAK_3,Yes,40000,Allied,Russia,Yes,No,No,No,No,No,No", false},
        {"YAK_3 ,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No", false},
        {"YAK_3,Yes,1941,Allied,Russia\r\nYes,No,No,No,No,No,No", false},
        {"YAK_3,Yes,1941,Allied,Russia\nYes,No,No,No,No,No,No", false},
        {"ЯК_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No", false},
        {"ЯК_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No", false, {true, false}},
        {"ЯК_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No", true, {true, true}},
        {"ЯК_3,Yes,1941,Allied,Russia,Yes,No,No,No,No,No,No", true, {false, true}},
        {"YAK_3,Yes,1941,Allied,Russia\nYes,No,No,No,No,No,No", false, {true, true}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        TestApp test;
        const std::string before = kept + "\r\n";
        test.programFolder().write(CatalogueFileName(false), before);
        ui::TextList lines{"lstAll"};
        lines.addItem(kept);
        lines.addItem(c.line);
        EXPECT_EQ(WriteAircraftListingFile(lines, CatalogueFileNote{false, before, c.encoding, {}, {}}), c.readsBack);
        const std::string file = test.programFolder().read(CatalogueFileName(false));
        if (c.readsBack) {
            const auto written = core::readFileLines(CatalogueFilePath(false), core::UnmarkedText::Utf8WhereValid);
            ASSERT_TRUE(written);
            EXPECT_EQ(written->encoding, c.encoding);
            const CatalogueReading reading = ReadCatalogueLines(written->lines);
            ASSERT_EQ(reading.records.size(), 2u);
            EXPECT_EQ(CatalogueLine(reading.records[0]), kept);
            EXPECT_EQ(CatalogueLine(reading.records[1]), c.line);
            EXPECT_TRUE(test.platform().messages().empty());
        } else {
            EXPECT_EQ(file, before);
            ASSERT_EQ(test.platform().messages().size(), 1u);
            EXPECT_EQ(test.platform().messages()[0].request.text,
                      "The catalogue file could not be written; it keeps its former content:\r" +
                          CatalogueFilePath(false) + "\rThis entry would not read back as it is written:\r" + c.line);
        }
    }
}

}  // namespace
}  // namespace sortiva::testing
