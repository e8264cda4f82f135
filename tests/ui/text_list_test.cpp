#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/text_list.h"

namespace ui {
namespace {

using Texts = std::vector<std::string>;

// A list refilled after clear() holds exactly the new texts, whatever the earlier entries were: longer,
// shorter, fewer or more, added by copy, joined from parts or moved in.
TEST(TextList, ARefillAfterClearHoldsOnlyTheNewTexts) {
    TextList list("lstLines");
    const std::string longLine(300, 'x');
    for (std::string_view text : {std::string_view("[MAIN]"), std::string_view(longLine), std::string_view("a")})
        list.addText(text);
    list.clear();
    EXPECT_EQ(list.listCount(), 0);
    EXPECT_EQ(list.list(0), "");

    list.addText("  MAP Smolensk/load.ini");
    list.addItem("moved in");
    list.addText("");
    list.addText(longLine + "y");
    list.addJoined({"fou", "", "rth"});
    list.addJoined({"[", longLine, "_Way]"});
    EXPECT_EQ(list.items(),
              (Texts{"  MAP Smolensk/load.ini", "moved in", "", longLine + "y", "fourth", "[" + longLine + "_Way]"}));
    EXPECT_EQ(list.newIndex(), 5);

    list.clear();
    list.addJoined({"on", "ly"});
    list.addJoined({});
    EXPECT_EQ(list.items(), (Texts{"only", ""}));
}

TEST(TextList, AddedAndJoinedTextsKeepTheOrderOfASortedList) {
    TextList list("lstSorted", true);
    list.addText("b");
    list.addText("c");
    list.clear();
    list.addText("c");
    list.addText("a");
    list.addText("b");
    EXPECT_EQ(list.items(), (Texts{"a", "b", "c"}));
    EXPECT_EQ(list.newIndex(), 1);
    list.addJoined({"a", "b"});
    EXPECT_EQ(list.items(), (Texts{"a", "ab", "b", "c"}));
    EXPECT_EQ(list.newIndex(), 1);
}

}  // namespace
}  // namespace ui
