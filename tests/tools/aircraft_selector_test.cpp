// The aircraft selector: its start, the filters joined by AND, the sort, the active aircraft chosen with
// the mouse, the keys and the wheel, and the state it keeps while hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "selector_program.h"

namespace sortiva::testing {
namespace {

using Ids = std::vector<std::string>;

TEST(AircraftSelector, StartsWithTheWholeCatalogueInFileOrderAndItsListsSetUp) {
    SelectorProgram program;
    // The lambda runs while the selector is shown; the checks inside read its controls directly.
    program.withSelector([&](Form_Mother& s) {
        EXPECT_EQ(s.caption(), "Aircraft Selector Tool");
        // Seven records, then blank rows up to ten rows with the header.
        EXPECT_EQ(program.shownIDs(), (Ids{"P_51D20NA", "BF_109G6", "ME_262A1A", "HE_111H2", "YAK_3", "B_17D", "A6M2", "", ""}));
        EXPECT_EQ(s.Grid_SelectPlanes.textMatrix(0, 0), "Aircraft ID");
        EXPECT_EQ(s.Grid_SelectPlanes.textMatrix(0, 2), "Year");
        EXPECT_EQ(s.Grid_SelectPlanes.colWidth(4), 1830);
        // Nine visible data rows: seven records and two blank rows, plus the header row, make ten.
        EXPECT_EQ(s.Grid_SelectPlanes.visibleRows(), 9);
        // Row 1 is the current row, yet the active aircraft reads "Null" until a row is chosen.
        EXPECT_EQ(s.Grid_SelectPlanes.row(), 1);
        EXPECT_EQ(s.cboIndexBy.listCount(), 12);
        EXPECT_EQ(s.cboIndexBy.list(8), "Recon");
        EXPECT_EQ(s.cboNation.list(2), "Great Britain");
        EXPECT_EQ(s.Comb_Before.text(), "1946");
        EXPECT_EQ(s.Comb_After.text(), "1933");
        // The year and nation controls stay disabled until their own box or option turns them on.
        EXPECT_FALSE(s.Comb_Before.enabled());
        EXPECT_FALSE(s.cboNation.enabled());
        EXPECT_TRUE(s.Opt_Army[2].value());
        EXPECT_FALSE(s.imgEdit.enabled());
        EXPECT_FALSE(s.imgApply.enabled());
        EXPECT_FALSE(s.imgKestrix.enabled());
        EXPECT_EQ(program.active(), "Null");

        // Ticking the year box enables its year list, and the option at index 3 enables the nation
        // list. Undoing both disables them again.
        s.Chk_YearBefore.userClick();
        s.Opt_Army[3].userClick();
        EXPECT_TRUE(s.Comb_Before.enabled());
        EXPECT_TRUE(s.cboNation.enabled());
        s.Chk_YearBefore.userClick();
        s.Opt_Army[0].userClick();
        EXPECT_FALSE(s.Comb_Before.enabled());
        EXPECT_FALSE(s.cboNation.enabled());
    });
}

// One filter case: a name for the trace, the clicks that set the filters, and the IDs expected in
// the grid after Apply, in the grid's order.
struct FilterCase {
    const char* name;
    std::function<void(Form_Mother&)> choose;
    Ids kept;
};

// The grid shows the records kept sorted by the sort list's column, the Aircraft ID at first.
TEST(AircraftSelector, FiltersJoinedByAndKeepTheirRecords) {
    const FilterCase cases[] = {
        {"nothing chosen keeps all, without blank rows", [](Form_Mother&) {},
         {"A6M2", "B_17D", "BF_109G6", "HE_111H2", "ME_262A1A", "P_51D20NA", "YAK_3"}},
        {"before 1934 and after 1945 keep nothing",
         [](Form_Mother& s) {
             s.Chk_YearBefore.userClick();
             s.Comb_Before.userSelect(0);
             s.Chk_YearAfter.userClick();
             s.Comb_After.userSelect(12);
         },
         {}},
        {"before 1941 leaves 1941 out",
         [](Form_Mother& s) {
             // Typed text, not a list choice, sets the bound. The bound itself is excluded, so the
             // 1941 records are dropped.
             s.Chk_YearBefore.userClick();
             s.Comb_Before.setText("1941");
         },
         {"A6M2"}},
        {"after 1941 leaves 1941 out",
         [](Form_Mother& s) {
             s.Chk_YearAfter.userClick();
             s.Comb_After.setText("1941");
         },
         {"BF_109G6", "ME_262A1A", "P_51D20NA"}},
        {"Axis", [](Form_Mother& s) { s.Opt_Army[1].userClick(); }, {"A6M2", "BF_109G6", "HE_111H2", "ME_262A1A"}},
        {"Specific Germany matches the nation exactly",
         [](Form_Mother& s) {
             s.Opt_Army[3].userClick();
             s.cboNation.userSelect(1);
         },
         {"BF_109G6", "ME_262A1A"}},
        {"Fighter and Jet take Yes in any case, not Y",
         [](Form_Mother& s) {
             // Two property boxes ticked together keep only records that match both.
             s.Chk_Property[1].userClick();
             s.Chk_Property[7].userClick();
         },
         {"ME_262A1A"}},
        {"the catalogue's Flyable field", [](Form_Mother& s) { s.Chk_Property[0].userClick(); },
         {"A6M2", "BF_109G6", "HE_111H2", "ME_262A1A", "P_51D20NA", "YAK_3"}},
        {"a filter that keeps nothing empties the grid whatever the others keep",
         [](Form_Mother& s) {
             // One army option plus one property box that no record matches leaves nothing,
             // whatever the others would keep.
             s.Opt_Army[0].userClick();
             s.Chk_Property[3].userClick();
         },
         {}},
    };
    // A fresh program for each case, so one case's filters never leak into the next.
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        SelectorProgram program;
        program.withSelector([&](Form_Mother& s) {
            c.choose(s);
            // Filters take effect only on Apply.
            s.imgApplySelections.userClick();
            EXPECT_EQ(program.shownIDs(), c.kept);
            // The selection holds one catalogue row per kept record, in ascending catalogue order,
            // although the grid shows them sorted by ID.
            const std::vector<int>& selected = planeParameters().SelectedCatalogueRows;
            EXPECT_EQ(selected.size(), c.kept.size());
            EXPECT_TRUE(std::is_sorted(selected.begin(), selected.end())) << "the selection in catalogue order";
            EXPECT_EQ(program.active(), c.kept.empty() ? "Null" : c.kept.front()) << "the first row is active";
            if (!c.kept.empty()) { EXPECT_EQ(s.Grid_SelectPlanes.row(), 1); }
        });
    }
}

TEST(AircraftSelector, SortsTheShownRecordsByAColumnsText) {
    SelectorProgram program;
    program.withSelector([&](Form_Mother& s) {
        // The blank rows under a short catalogue stay at the bottom.
        s.cboIndexBy.userSelect(0);
        EXPECT_EQ(program.shownIDs(), (Ids{"A6M2", "B_17D", "BF_109G6", "HE_111H2", "ME_262A1A", "P_51D20NA", "YAK_3", "", ""}));

        // Column 2 sorted descending: records with equal year text stay next to each other.
        s.cboIndexBy.userSelect(2);
        s.optDescending.userClick();
        Ids years;
        for (int row = 1; row < s.Grid_SelectPlanes.rows(); ++row)
            years.push_back(s.Grid_SelectPlanes.textMatrix(row, 2));
        EXPECT_EQ(years, (Ids{"1944", "1944", "1943", "1941", "1941", "1941", "1940", "", ""}))
            << "latest years first, a year's records together";
        EXPECT_EQ(s.Grid_SelectPlanes.row(), 1) << "the current row stays";

        // Apply under the descending year sort keeps that order for the filtered set, and makes
        // its first row active.
        s.Opt_Army[1].userClick();
        s.imgApplySelections.userClick();
        EXPECT_EQ(program.shownIDs(), (Ids{"ME_262A1A", "BF_109G6", "HE_111H2", "A6M2"})) << "Apply sorts too";
        EXPECT_EQ(program.active(), "ME_262A1A");
    });
}

TEST(AircraftSelector, TheActiveAircraftFollowsClicksSelectionMovesAndTheWheel) {
    // Fifteen records: more than the nine rows the grid shows.
    std::string catalogue;
    // Fifteen records AC101 to AC115 with identical other fields, so the ID sort matches file
    // order and row n is AC(100+n).
    for (int i = 1; i <= 15; ++i)
        catalogue += "AC" + std::to_string(100 + i) + ",Yes,1941,Allied,USA,Yes,No,No,No,No,No,No\r\n";
    SelectorProgram program(catalogue);
    program.withSelector([&](Form_Mother& s) {
        ui::Grid& grid = s.Grid_SelectPlanes;
        program.clickRow(3);
        EXPECT_EQ(program.active(), "AC103");
        EXPECT_TRUE(s.imgEdit.enabled());
        EXPECT_TRUE(s.lblEdit.enabled());
        // A cell selection made by the keys moves the active aircraft to row 5 just as a click
        // would.
        grid.userSelectCell(5, 4);
        EXPECT_EQ(program.active(), "AC105") << "a selection move by the keys";

        struct Turn {
            int delta;
            int row;
            int topRow;
        };
        // Each -120 notch moves one row down. Once row 10 is reached, the top row follows so the
        // current row stays among the nine visible rows, e.g. row 10 needs top 2. A turn of 60 or
        // -240 leaves row and top unchanged, and +120 moves up one row without scrolling.
        const Turn turns[] = {{-120, 6, 1},  {-120, 7, 1},  {-120, 8, 1},  {-120, 9, 1}, {-120, 10, 2},
                              {-120, 11, 3}, {60, 11, 3},   {120, 10, 3},  {-240, 10, 3}};
        for (const Turn& turn : turns) {
            grid.userMouseWheel(turn.delta, 0, 100, 100);
            EXPECT_EQ(grid.row(), turn.row) << turn.delta;
            EXPECT_EQ(grid.topRow(), turn.topRow) << turn.delta;
            EXPECT_EQ(program.active(), "AC" + std::to_string(100 + grid.row()));
        }
        // The wheel over the window itself does the same; at the ends the row stays.
        for (int i = 0; i < 10; ++i)
            s.userMouseWheel(-120, 0, 10, 10);
        EXPECT_EQ(grid.row(), 15);
        EXPECT_EQ(grid.topRow(), 7);
        // The user scrolled away from the current row: the next notch brings it back.
        grid.setRow(3);
        grid.userScrolled(7);
        s.userMouseWheel(120, 0, 10, 10);
        EXPECT_EQ(grid.row(), 2);
        EXPECT_EQ(grid.topRow(), 2) << "a current row above the top row becomes the top row";
    });
}

TEST(AircraftSelector, ABlankRowNeverBecomesTheActiveAircraft) {
    SelectorProgram program;
    program.withSelector([&](Form_Mother& s) {
        program.clickRow(2);
        EXPECT_EQ(program.active(), "BF_109G6");
        // With seven records, row 9 is blank: the active aircraft returns to "Null".
        program.clickRow(9);
        EXPECT_EQ(program.active(), "Null");
        EXPECT_FALSE(s.ActiveAircraft());
        // Apply with no active aircraft puts up a single "Invalid Selection" message.
        s.chkAI1.userClick();
        s.imgApply.userClick();
        ASSERT_EQ(program.platform().messages().size(), 1u);
        EXPECT_EQ(program.platform().messages()[0].request.title, "Invalid Selection");
    });
}

TEST(AircraftSelector, DoneHidesItAndTheNextOpeningShowsWhatItHeld) {
    SelectorProgram program;
    program.withSelector([&](Form_Mother& s) {
        s.Opt_Army[1].userClick();
        s.imgApplySelections.userClick();
        // Under the Axis filter, row 3 is HE_111H2.
        program.clickRow(3);
        s.chkPlyr2.userClick();
        // Done hides the window; it is not unloaded, so the second opening below finds the filter,
        // active row and box as they were left.
        s.imgExit.userClick();
        EXPECT_FALSE(s.visible());
    });
    program.withSelector([&](Form_Mother& s) {
        EXPECT_EQ(program.shownIDs(), (Ids{"A6M2", "BF_109G6", "HE_111H2", "ME_262A1A"}));
        EXPECT_EQ(program.active(), "HE_111H2");
        EXPECT_TRUE(s.Opt_Army[1].value());
        EXPECT_TRUE(s.chkPlyr2.ticked());
        EXPECT_TRUE(s.imgApply.enabled());
    });
}

TEST(AircraftSelector, TheFrenchInterfaceReadsTheFrenchFileInItsWords) {
    // Each French line uses Oui, oui or Non. The second argument selects the French interface, and
    // the file is read in those words.
    SelectorProgram program("P_51D20NA,Oui,1944,Alli\xE9s,USA,Oui,Non,Non,Non,Non,Non,Non\r\n"
                            "BF_109G6,oui,1943,Axe,Allemagne,Oui,Non,Non,Non,Non,Non,Non\r\n"
                            "B_17D,Non,1941,Alli\xE9s,USA,Non,Oui,Non,Non,Non,Non,Non\r\n",
                            true);
    program.withSelector([&](Form_Mother& s) {
        EXPECT_EQ(s.caption(), "Critères de Sélection des Appareils");
        EXPECT_EQ(s.Grid_SelectPlanes.textMatrix(0, 0), "Nom des Avions");
        EXPECT_EQ(s.Grid_SelectPlanes.colWidth(0), 2100);
        EXPECT_EQ(program.active(), "Aucun");
        // An army option with the flyable box keeps P_51D20NA only.
        s.Opt_Army[0].userClick();
        s.Chk_Property[0].userClick();
        s.imgApplySelections.userClick();
        EXPECT_EQ(program.shownIDs(), Ids{"P_51D20NA"});
        s.Opt_Army[3].userClick();
        s.cboNation.setText("Allemagne");
        // The second click unticks the flyable box, so only the typed nation filters and BF_109G6
        // is kept.
        s.Chk_Property[0].userClick();
        s.imgApplySelections.userClick();
        EXPECT_EQ(program.shownIDs(), Ids{"BF_109G6"});
    });
}

TEST(AircraftSelector, AWindowLoadedBeforeTheFileWasThereReadsItWhenOpened) {
    SelectorProgram program;
    // Made while the program folder had no catalogue: the settings file reads its close-viewer box.
    EXPECT_TRUE(program.selector().isLoaded());
    // Opening the selector reads the catalogue that is there now.
    program.withSelector([&](Form_Mother&) { EXPECT_EQ(program.shownIDs().front(), "P_51D20NA"); });
}

}  // namespace
}  // namespace sortiva::testing
