#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "core/ascii.h"
#include "ui/control.h"
#include "ui/line_store.h"
#include "ui/text_list.h"

namespace ui {
namespace {

using Texts = std::vector<std::string>;

// The line `header`, then each line of `lines` up to its line feed (the last one may lack it), laid out
// with CR LF.
CrlfLines Laid(std::string_view header, std::string_view lines) {
    CrlfLines laid;
    AddCrlfLine(laid, {header});
    for (std::string_view rest = lines; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        AddCrlfLine(laid, {rest.substr(0, end)});
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return laid;
}

// The store's lines every way it gives them: as texts, one by one, where they lie, and as its CR LF text.
void ExpectLines(const LineStore& store, const Texts& expected) {
    EXPECT_EQ(store.items(), expected);
    ASSERT_EQ(store.listCount(), int(expected.size()));
    std::string crlf;
    for (int index = 0; index < store.listCount(); ++index) {
        EXPECT_EQ(store.list(index), expected[std::size_t(index)]) << index;
        EXPECT_EQ(store.line(index), expected[std::size_t(index)]) << index;
        crlf += expected[std::size_t(index)] + "\r\n";
    }
    EXPECT_EQ(store.crlfText(), crlf);
    // What the store knows of its bytes is never wrong.
    if (store.plainAscii()) {
        EXPECT_TRUE(sortiva::core::isAscii(crlf));
    }
    EXPECT_EQ(store.list(-1), "");
    EXPECT_EQ(store.list(store.listCount()), "");
    EXPECT_EQ(store.line(store.listCount()), "");
}

// Every way of filling a list leaves the store and an unsorted text list with the same entries, whether
// the entries were asked for between the changes or not.
TEST(LineStore, HoldsWhatATextListHoldsAfterTheSameChanges) {
    const std::string longLine(300, 'x');
    using Change = void (*)(ItemList&, const std::string&);
    const Change changes[] = {
        [](ItemList& list, const std::string&) { list.addText("[MAIN]"); },
        [](ItemList& list, const std::string& text) { list.addText(text); },
        [](ItemList& list, const std::string&) { list.addText(""); },
        [](ItemList& list, const std::string& text) {
            list.addJoined({"[", text, "_Way]"});
        },
        [](ItemList& list, const std::string&) { list.addJoined({}); },
        [](ItemList& list, const std::string&) { list.addItem("first", 0); },
        [](ItemList& list, const std::string&) { list.addItem("third", 2); },
        [](ItemList& list, const std::string&) { list.addItem("last", list.listCount()); },
        [](ItemList& list, const std::string&) { list.removeItem(1); },
        [](ItemList& list, const std::string&) { list.removeItem(list.listCount() - 1); },
        [](ItemList& list, const std::string&) { list.removeItem(0); },
        [](ItemList& list, const std::string&) { list.clear(); },
        [](ItemList& list, const std::string&) { list.addItem("  MAP Smolensk/load.ini"); },
        [](ItemList& list, const std::string& text) { list.addItem(text + "y", 1); },
        [](ItemList& list, const std::string&) { list.addLines("  1 2\n\n  3 4"); },
        [](ItemList& list, const std::string& text) { list.addLines(text + "\n" + text + "z\n"); },
        [](ItemList& list, const std::string&) { list.addLines("\n"); },
        [](ItemList& list, const std::string&) { list.addLines(""); },
    };
    for (const bool askedBetween : {false, true}) {
        LineStore store("lstQuickMisFile");
        TextList list("lstQuickMisFile");
        for (const Change& change : changes) {
            change(store, longLine);
            change(list, longLine);
            if (askedBetween) ExpectLines(store, list.items());
        }
        ExpectLines(store, list.items());
        EXPECT_EQ(store.findExact(longLine + "y"), list.findExact(longLine + "y"));
        EXPECT_EQ(store.findExact("[MAIN]"), -1);
    }
}

// Lines laid out with CR LF go in as the header added alone and the lines added after it would, into the
// store in one copy and into any other list (its default) line by line. The store finds where they end when
// first asked: for any line, or to put a line in or take one out among them; a copy finds them itself.
TEST(LineStore, TakesLaidOutLinesAsTheHeaderAndLinesAddedOneByOne) {
    const std::string longLine(300, 'x');
    const std::pair<std::string, std::string> sections[] = {
        {"[20_Chief_Road]", "  1 2\n\n  3 4"}, {"[21_Chief_Road]", longLine + "\n" + longLine + "z\n"},
        {"[22_Chief_Road]", ""},               {"", "\n"},
        {"[23_Chief_Road]", "  5 6\r\n"},      {"[24_Chief_Road]\n  7 8", "  9 10\n"},
    };
    using FirstAsk = void (*)(LineStore&, TextList&);
    const FirstAsk firstAsks[] = {
        [](LineStore&, TextList&) {},
        [](LineStore& store, TextList& list) {
            store.addItem("middle", 3);
            list.addItem("middle", 3);
        },
        [](LineStore& store, TextList& list) {
            store.removeItem(4);
            list.removeItem(4);
        },
        [](LineStore& store, TextList&) { store = LineStore(LineStore(store)); },
        [](LineStore& store, TextList& list) {
            EXPECT_EQ(store.findExact("[23_Chief_Road]"), list.findExact("[23_Chief_Road]"));
        },
    };
    for (const bool askedBetween : {false, true})
        for (const FirstAsk& firstAsk : firstAsks) {
            LineStore store("lstQuickMisFile");
            TextList laidList("lstQuickMisFile");
            TextList list("lstQuickMisFile");
            for (const bool first : {true, false}) {
                if (!first) {
                    store.addText("[Chiefs]");
                    laidList.addText("[Chiefs]");
                    list.addText("[Chiefs]");
                }
                for (const auto& [header, lines] : sections) {
                    const CrlfLines laid = Laid(header, lines);
                    store.addCrlfLines(laid);
                    laidList.addCrlfLines(laid);
                    list.addText(header);
                    list.addLines(lines);
                    EXPECT_EQ(store.listCount(), list.listCount());
                    if (askedBetween) ExpectLines(store, list.items());
                }
                store.addJoined({"  ", "11 12"});
                laidList.addText("  11 12");
                list.addText("  11 12");
            }
            EXPECT_EQ(laidList.items(), list.items());
            firstAsk(store, list);
            ExpectLines(store, list.items());
            store.removeItem(1);
            list.removeItem(1);
            ExpectLines(store, list.items());
        }
}

// Only plain ASCII lines each ended by CR LF are counted as constant lines laid out with CR LF, and only a line
// of plain ASCII without CR or line feed is a constant line.
static_assert(CrlfLineCount("") == 0u);
static_assert(CrlfLineCount("  1 2\r\n\r\n  3 4\r\n") == 3u);
static_assert(!CrlfLineCount("  1 2\n"));
static_assert(!CrlfLineCount("  1 2\r\n  3 4"));
static_assert(!CrlfLineCount("  1 2\r\n  3 4\r"));
static_assert(!CrlfLineCount("  1\r2\r\n"));
static_assert(!CrlfLineCount("\n\r\n"));
static_assert(!CrlfLineCount("  \xE9\r\n"));
static_assert(IsPlainLine("[20_Chief_Road]") && IsPlainLine(""));
static_assert(!IsPlainLine("[20_Chief_Road]\r\n") && !IsPlainLine("a\nb") && !IsPlainLine("\xE9"));

// A header and constant lines laid out with CR LF go in as the header and the lines added one by one would,
// into the store in one copy and into any other list (its default) line by line, and the store knows the
// lines to be plain ASCII. The store finds where they end when first asked: for any line, or to take one out
// among them.
TEST(LineStore, TakesAHeaderAndConstantLinesLaidOutWithCrlfAsTheLinesAddedOneByOne) {
    static constexpr char roads[] = "  1 2\r\n\r\n  3 4\r\n";
    static constexpr char none[] = "";
    static constexpr char one[] = "  5 6\r\n";
    struct Section {
        ConstantLine header;
        CrlfText text;
        Texts lines;
    };
    const Section sections[] = {{"[20_Chief_Road]", roads, {"  1 2", "", "  3 4"}},
                                {"[21_Chief_Road]", none, {}},
                                {"", one, {"  5 6"}},
                                {"[23_Chief_Road]", one, {"  5 6"}}};
    for (const bool askedBetween : {false, true}) {
        LineStore store("lstQuickMisFile");
        TextList laidList("lstQuickMisFile");
        TextList list("lstQuickMisFile");
        for (const Section& section : sections) {
            store.addCrlfSection(section.header, section.text);
            laidList.addCrlfSection(section.header, section.text);
            list.addText(section.header.text());
            for (const std::string& line : section.lines)
                list.addText(line);
            EXPECT_EQ(store.listCount(), list.listCount());
            if (askedBetween) ExpectLines(store, list.items());
            store.addJoined({"  ", "9 10"});
            laidList.addText("  9 10");
            list.addText("  9 10");
        }
        EXPECT_EQ(laidList.items(), list.items());
        EXPECT_TRUE(store.plainAscii());
        ExpectLines(store, list.items());
        store.removeItem(2);
        list.removeItem(2);
        ExpectLines(store, list.items());
    }
    // Bytes beyond ASCII that went in before are still looked at.
    LineStore store("lstQuickMisFile");
    store.addText("\u00E9");
    store.addCrlfSection("[20_Chief_Road]", one);
    EXPECT_FALSE(store.plainAscii());
    ExpectLines(store, {"\u00E9", "[20_Chief_Road]", "  5 6"});
}

// Every way a line goes in notes whether it is plain ASCII, so that the file need not be looked at again;
// the store is plain ASCII again once emptied, and a copy knows what its original knew.
TEST(LineStore, KnowsWhetherEveryLineThatWentInIsPlainAscii) {
    const std::string beyond = std::string(40, 'a') + "\u00E9";
    using Add = void (*)(LineStore&, const std::string&);
    const Add adds[] = {
        [](LineStore& store, const std::string& text) { store.addText(text); },
        [](LineStore& store, const std::string& text) { store.addJoined({"[", text, "_Way]"}); },
        [](LineStore& store, const std::string& text) { store.addItem(text, 0); },
        [](LineStore& store, const std::string& text) { store.addLines("  1 2\n" + text + "\n"); },
        [](LineStore& store, const std::string& text) { store.addCrlfLines(Laid("[20_Chief_Road]", text)); },
        [](LineStore& store, const std::string& text) { store.addCrlfLines(Laid(text, "  1 2\n")); },
        [](LineStore& store, const std::string& text) {
            CrlfLines laid;
            AddCrlfLine(laid, {"  1 2"});
            AddCrlfLine(laid, {"  ", text, " 3"});
            store.addCrlfLines(laid);
        },
    };
    for (const Add& add : adds) {
        LineStore store("lstQuickMisFile");
        add(store, "  MAP Smolensk/load.ini");
        EXPECT_TRUE(store.plainAscii());
        add(store, beyond);
        EXPECT_FALSE(store.plainAscii());
        store.addText("[MAIN]");
        EXPECT_FALSE(store.plainAscii());
        EXPECT_FALSE(LineStore(store).plainAscii());
        store.clear();
        EXPECT_TRUE(store.plainAscii());
        add(store, "[MAIN]");
        EXPECT_TRUE(store.plainAscii());
        ExpectLines(store, store.items());
    }
}

TEST(LineStore, RefusesPlacesOutsideTheStore) {
    LineStore store("lstQuickMisFile");
    store.addText("[MAIN]");
    EXPECT_THROW(store.addItem("x", 2), InvalidValue);
    EXPECT_THROW(store.removeItem(1), InvalidValue);
    EXPECT_THROW(store.removeItem(-1), InvalidValue);
    ExpectLines(store, {"[MAIN]"});
}

// A copy taken before a change gives the lines back as they were (Create Mission puts the store back
// so when the assembly fails).
TEST(LineStore, ACopyPutBackRestoresTheLines) {
    LineStore store("lstQuickMisFile");
    store.addItems({"[MAIN]", "  MAP Smolensk/load.ini"});
    ASSERT_EQ(store.list(1), "  MAP Smolensk/load.ini");
    const LineStore earlier = store;
    store.clear();
    store.addText("[Wing]");
    ExpectLines(store, {"[Wing]"});
    store = earlier;
    ExpectLines(store, {"[MAIN]", "  MAP Smolensk/load.ini"});
}

}  // namespace
}  // namespace ui
