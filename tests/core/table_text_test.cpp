/*
 * Tests for compile-time table helpers: TableLines splits a text into line views at each line
 * feed, TableLinesIndex finds a list's position in an array of lists, TableText<N> holds a literal
 * in a fixed field, and TableColumn gathers one member from every row of an array. Most values are
 * constexpr, so they are evaluated at compile time.
 */
#include "core/table_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace sortiva::core {
namespace {

// The views point into the text the lines came from, so they stay valid only as long as that text
// does.
std::vector<std::string_view> LinesOf(TableLines lines) {
    return {lines.begin(), lines.end()};
}

constexpr char threeLines[] =
    "  NORMFLY 1.00 2.00\n"
    "\n"
    "  LANDING 3.00 4.00\n";
constexpr char oneLine[] = "default\n";
// The empty first entry shows that an index of 0 can belong to a list with no lines.
constexpr TableLines lists[] = {{}, threeLines, oneLine};

TEST(TableLines, SplitsAtEachLineFeedAndKeepsEmptyLines) {
    const TableLines lines(threeLines);
    EXPECT_EQ(LinesOf(lines),
              (std::vector<std::string_view>{"  NORMFLY 1.00 2.00", "", "  LANDING 3.00 4.00"}));
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "  LANDING 3.00 4.00");
    EXPECT_EQ(lines.front(), "  NORMFLY 1.00 2.00");
    // Built from an array, the text stops before the closing zero: sizeof(threeLines) counts that
    // zero, so the text is one byte shorter.
    EXPECT_EQ(lines.text().size(), sizeof(threeLines) - 1) << "the array's closing zero is not a line";
}

TEST(TableLines, AnEmptyTextHasNoLines) {
    const TableLines none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.size(), 0u);
    EXPECT_TRUE(LinesOf(none).empty());
    // front() on no lines gives an empty view rather than failing.
    EXPECT_TRUE(none.front().empty());
    EXPECT_TRUE(LinesOf(TableLines("")).empty());
}

TEST(TableLines, ALastLineWithoutLineFeedIsStillALine) {
    EXPECT_EQ(LinesOf(TableLines(std::string_view("a\nb"))), (std::vector<std::string_view>{"a", "b"}));
}

// Declaring the results constexpr forces the search to run while compiling. Each array is found at
// the position of the list built from it: threeLines at 1, oneLine at 2.
TEST(TableLinesIndex, FindsTheListByItsArrayWhenCompiling) {
    constexpr std::uint8_t three = TableLinesIndex(lists, threeLines);
    constexpr std::uint8_t one = TableLinesIndex(lists, oneLine);
    EXPECT_EQ(three, 1);
    EXPECT_EQ(one, 2);
    EXPECT_EQ(LinesOf(lists[one]), std::vector<std::string_view>{"default"});
}

struct Row {
    int entry;
    TableText<8> name;
};
// "12345678" takes all eight places of TableText<8>, leaving no room for a closing zero, and must
// still read back whole.
constexpr Row rows[] = {{1, "Malta"}, {2, ""}, {3, "12345678"}};

TEST(TableText, ReadsAsTheLiteralItWasSetFrom) {
    EXPECT_EQ(rows[0].name.view(), "Malta");
    EXPECT_EQ(rows[0].name, std::string("Malta"));
    // Comparison covers the whole text, so "Malt" does not match "Malta".
    EXPECT_FALSE(rows[0].name == std::string_view("Malt")) << "compared whole";
    EXPECT_TRUE(rows[1].name.empty());
    EXPECT_EQ(rows[2].name.size(), 8u) << "a text that fills the field exactly";
    EXPECT_EQ(std::string(rows[2].name), "12345678");
}

TEST(TableColumn, TakesOneFieldOfEveryRowInOrder) {
    // Both columns keep the rows' order, so entry 3 and name "12345678" sit at index 2.
    constexpr auto entries = TableColumn<&Row::entry>(rows);
    constexpr auto names = TableColumn<&Row::name>(rows);
    EXPECT_EQ(entries, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(names[2].view(), "12345678");
}

}  // namespace
}  // namespace sortiva::core
