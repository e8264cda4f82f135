// A list view of the forms kit shown by the Qt backend: its column headers and widths, its rows with
// their sub-items, and rows added and cleared after it is shown.
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include "desktop_fixture.h"
#include "ui/list_view.h"

namespace desktop::testing {
namespace {

class ListViewForm : public ui::Form {
public:
    explicit ListViewForm(ui::Session& session) : Form(session, "ListViewForm") {
        setCaption("List view");
        move(0, 0, 6000, 3000);
        lsvRows.move(150, 150, 4500, 2250);
        lsvRows.addColumn("Code", 1500);
        lsvRows.addColumn("Folder", 2250);
        // The first text fills the first column and the braced texts fill the columns after it.
        lsvRows.addRow({"ALPHA", {"Alpha-1"}});
    }
    ui::ListView lsvRows{*this, "lsvRows"};
};

// Joins each row's first two column texts with "|", for example "ALPHA|Alpha-1", so a single
// comparison checks both the row order and the sub-items. Any third column would be ignored.
QStringList RowTexts(const QTreeWidget& tree) {
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0) + "|" + tree.topLevelItem(i)->text(1);
    return texts;
}

TEST_F(DesktopTest, ListViewShowsItsColumnsAndRows) {
    ListViewForm& form = session.form<ListViewForm>();
    session.dispatch([&] { form.show(); });
    auto* tree = widget<QTreeWidget>(form.lsvRows);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->columnCount(), 2);
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Code"));
    EXPECT_EQ(tree->headerItem()->text(1), QStringLiteral("Folder"));
    // The 1500-unit column is expected at 100 pixels, which is fifteen units a pixel.
    EXPECT_EQ(tree->columnWidth(0), 100);
    EXPECT_EQ(RowTexts(*tree), QStringList{"ALPHA|Alpha-1"});

    // The row added and the clear made after the form is shown are checked on the tree right away,
    // with no dispatch in between.
    form.lsvRows.addRow({"BRAVO", {"Bravo-2"}});
    EXPECT_EQ(RowTexts(*tree), (QStringList{"ALPHA|Alpha-1", "BRAVO|Bravo-2"}));
    form.lsvRows.clear();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
}

TEST_F(DesktopTest, ListViewTellsTheModelTheUsersSelectionAndHeaderClicksAndShowsItsOrder) {
    ListViewForm& form = session.form<ListViewForm>();
    std::vector<int> clicked;
    // Sorting by the clicked column puts "Able-2" before "Alpha-1", so BRAVO comes to the top.
    form.lsvRows.ColumnClick = [&](int column) {
        clicked.push_back(column);
        form.lsvRows.setSortKey(column);
        form.lsvRows.setSorted(true);
    };
    // This row is added before the form is shown, so the tree starts as ALPHA, BRAVO.
    form.lsvRows.addRow({"BRAVO", {"Able-2"}});
    session.dispatch([&] { form.show(); });
    auto* tree = widget<QTreeWidget>(form.lsvRows);
    ASSERT_NE(tree, nullptr);
    QHeaderView* header = tree->header();
    // The click lands 10 pixels inside the second header section, halfway down the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(RowTexts(*tree), (QStringList{"BRAVO|Able-2", "ALPHA|Alpha-1"}));

    // A plain click selects the second row, and the Ctrl-click adds the first row, so the model
    // must report both rows as selected.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(1)).center());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      tree->visualItemRect(tree->topLevelItem(0)).center());
    EXPECT_TRUE(form.lsvRows.selected(0) && form.lsvRows.selected(1));
    // A selection changed on the model's side must show in the tree.
    session.dispatch([&] { form.lsvRows.setSelected(0, false); });
    EXPECT_FALSE(tree->topLevelItem(0)->isSelected());
}

}  // namespace
}  // namespace desktop::testing
