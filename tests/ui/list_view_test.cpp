// The list view of the forms kit: its rows kept sorted by a column, the user's selection and the events
// the user's clicks run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_platform.h"
#include "ui/list_view.h"
#include "ui/session.h"

namespace ui::testing {
namespace {

// A form whose list view has the columns "Code" and "Folder" and logs each Click and ColumnClick
// with the column clicked.
class ListViewForm : public Form {
public:
    explicit ListViewForm(Session& session) : Form(session, "ListViewForm") {
        view.addColumn("Code", 1500);
        view.addColumn("Folder", 1500);
        view.ColumnClick = [this](int column) { log.push_back("ColumnClick " + std::to_string(column)); };
        view.Click = [this] { log.push_back("Click"); };
    }
    ListView view{*this, "view"};
    std::vector<std::string> log;
};

// Lists each row's text, with "*" when selected, each followed by a space, for example "a b* c* ".
std::string Order(const ListView& view) {
    std::string order;
    for (const ListView::Row& row : view.rows())
        order += row.text + (row.selected ? "*" : "") + " ";
    return order;
}

TEST(ListView, KeepsItsRowsSortedByTheSortColumnAndEqualTextsInTheirOrder) {
    ScriptedPlatform platform;
    Session session{platform};
    ListView& view = session.form<ListViewForm>().view;
    for (const auto& [text, folder] : std::vector<std::pair<std::string, std::string>>{
             {"b", "z"}, {"A", "y"}, {"a", "x"}, {"C", ""}})
        view.addRow({text, {folder}});
    EXPECT_EQ(Order(view), "b A a C ") << "unsorted: in the order added";
    view.setSorted(true);
    // Sorting by column 0 ignores case and keeps "A" before "a", the order they were added in.
    EXPECT_EQ(Order(view), "A a b C ");
    view.setSortKey(1);
    // Sorted by the folder: "" (C), "x" (a), "y" (A), "z" (b).
    EXPECT_EQ(Order(view), "C a A b ") << "a row without the sub-item sorts as blank";
    view.addRow({"d", {"xx"}});
    // The new row's "xx" sorts between "x" and "y", so it goes in where the order stays kept.
    EXPECT_EQ(Order(view), "C a d A b ");
    // A column past the row's sub-items reads as an empty text.
    EXPECT_EQ(ListView::columnText(view.rows()[0], 5), "");
}

TEST(ListView, TheUsersSelectionAndClicksRunOnlyTheirEvents) {
    ScriptedPlatform platform;
    Session session{platform};
    ListViewForm& form = session.form<ListViewForm>();
    ListView& view = form.view;
    for (const char* text : {"a", "b", "c"})
        view.addRow({text, {}});
    view.setSelected(0, true);
    // The user's selection replaces the earlier one, so row "a" loses its mark.
    view.userSelectRows({1, 2});
    EXPECT_EQ(Order(view), "a b* c* ");
    EXPECT_TRUE(form.log.empty()) << "selecting runs nothing";
    view.userClick();
    view.userClickColumn(1);
    view.userClickColumn(2);
    // Only two columns exist, so the click on column 2 runs no event.
    EXPECT_EQ(form.log, (std::vector<std::string>{"Click", "ColumnClick 1"})) << "no third column";
    view.removeRow(1);
    EXPECT_EQ(Order(view), "a c* ");
    EXPECT_THROW(view.removeRow(5), InvalidValue);
}

}  // namespace
}  // namespace ui::testing
