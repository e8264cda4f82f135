/*
 * Covers a picture box that records drawing operations in call order. The current fill settings
 * and draw mode decide how a new operation is stored, and a second XOR drawing cancels the first.
 * The scale maps user units onto the inner area inside the border, both for drawing and for text
 * widths. The same file checks the collation used by sorted lists and text lists, which place an
 * added text after the equal ones already there and find that place by binary search.
 */
#include <gtest/gtest.h>

#include "recording_form.h"
#include "support/scripted_platform.h"
#include "ui/collation.h"
#include "ui/text_list.h"

namespace ui::testing {
namespace {

class PictureBoxTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session session{platform};
    PictureBox& box = session.form<RecordingForm>().picture;
};

TEST_F(PictureBoxTest, KeepsDrawingOperationsInOrder) {
    box.move(0, 0, 1560, 1560);
    box.line(0, 0, 100, 100, colours::red);
    box.setFillSolid(true);
    box.setFillColor(colours::blue);
    // The fill state set before the circle is stored on its operation; the white is the outline
    // colour.
    box.circle(50, 60, 20, colours::white);
    ASSERT_EQ(box.drawOps().size(), 2u);
    EXPECT_EQ(box.drawOps()[0].kind, DrawOp::Kind::Line);
    EXPECT_EQ(box.drawOps()[1].kind, DrawOp::Kind::Circle);
    EXPECT_TRUE(box.drawOps()[1].filled);
    EXPECT_EQ(box.drawOps()[1].fillColour, colours::blue);
    box.cls();
    EXPECT_TRUE(box.drawOps().empty());
}

// A box follows the fill style unless its last argument is true. Then it is filled in its line
// colour, red, with no outline, whatever the fill style says.
TEST_F(PictureBoxTest, BoxesFillAfterTheFillStyleUnlessPaintedWhole) {
    box.setFillColor(colours::blue);
    box.setFillSolid(true);
    box.box(0, 0, 10, 10, colours::red, false);
    box.setFillSolid(false);
    box.box(0, 0, 10, 10, colours::red, false);
    box.box(0, 0, 10, 10, colours::red, true);
    const struct {
        bool filled;
        Colour fill;
        bool outlined;
    } expected[] = {{true, colours::blue, true}, {false, colours::blue, true}, {true, colours::red, false}};
    ASSERT_EQ(box.drawOps().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const DrawOp& op = box.drawOps()[i];
        EXPECT_EQ(op.colour, colours::red);
        EXPECT_EQ(op.filled, expected[i].filled);
        if (op.filled) {
            EXPECT_EQ(op.fillColour, expected[i].fill);
        }
        EXPECT_EQ(op.outlined, expected[i].outlined);
    }
}

// A second identical XOR line removes the first one, leaving only the black line. Appending keeps
// the revision, while the removal changes it.
TEST_F(PictureBoxTest, XorDrawingTwiceLeavesNothing) {
    box.line(0, 0, 10, 10, colours::black);
    const auto revision = box.drawRevision();
    box.setDrawMode(DrawMode::XorPen);
    box.line(5, 5, 50, 50, colours::white);
    EXPECT_EQ(box.drawRevision(), revision) << "appending keeps the revision";
    box.line(5, 5, 50, 50, colours::white);
    ASSERT_EQ(box.drawOps().size(), 1u);
    EXPECT_NE(box.drawRevision(), revision);
    box.setDrawMode(DrawMode::CopyPen);
    box.line(0, 0, 10, 10, colours::black);
    EXPECT_EQ(box.drawOps().size(), 2u) << "copy-pen drawing never cancels";
}

TEST_F(PictureBoxTest, ScaleMapsUserUnitsOntoTheInnerArea) {
    box.setBorder(false);
    box.move(0, 0, 3000, 1500);
    EXPECT_DOUBLE_EQ(box.scaleWidth(), 3000);
    box.setScale(0, 0, 100, 50);
    // 3000 twips over 100 units is 30 twips per unit, so 50 units is 1500 twips. Vertically 1500
    // over 50 is also 30, so 750 twips is 25 units.
    EXPECT_DOUBLE_EQ(box.toTwipsX(50), 1500);
    EXPECT_DOUBLE_EQ(box.fromTwipsY(750), 25);
    box.setBorder(true);
    box.resetScale();
    // The border takes 60 twips in all, 30 on each side.
    EXPECT_DOUBLE_EQ(box.scaleWidth(), 3000 - 60) << "a border takes two pixels on each side";
}

TEST_F(PictureBoxTest, TextWidthIsMeasuredInTheBoxFontAndScale) {
    box.setBorder(false);
    box.move(0, 0, 3000, 1500);
    box.setFont({"Arial", 10, true});
    const double twips = platform.measureText("Finish", box.font()).width;
    ASSERT_GT(twips, 0);
    EXPECT_DOUBLE_EQ(box.textWidth("Finish"), twips);
    box.setFont({"Arial", 20, true});
    // The scripted platform doubles the width when the font size doubles.
    EXPECT_DOUBLE_EQ(box.textWidth("Finish"), 2 * twips) << "the box's own font counts";
    box.setScale(-50, 0, 300, 150);
    // 3000 twips over 300 units is 10 twips per unit. Only the width of the scale counts, not its
    // left edge of -50.
    EXPECT_DOUBLE_EQ(box.textWidth("Finish"), 2 * twips / 10) << "in scale units, whatever the scale's left";
}

TEST_F(PictureBoxTest, EllipsesKeepTheirAspect) {
    box.circle(100, 100, 550, colours::red, 0.2);
    box.circle(100, 100, 550, colours::red);
    ASSERT_EQ(box.drawOps().size(), 2u);
    EXPECT_DOUBLE_EQ(box.drawOps()[0].aspect, 0.2);
    // A circle drawn without an aspect is stored with aspect 1.
    EXPECT_DOUBLE_EQ(box.drawOps()[1].aspect, 1);
    EXPECT_FALSE(box.drawOps()[0] == box.drawOps()[1]) << "the aspect tells two operations apart";
}

TEST_F(PictureBoxTest, PointReadsThePixelsOfTheLoadedPicture) {
    // A 4 by 2 picture whose pixel at (x, y) is rgb(x*10, y*10, 0).
    platform.addPicture("/maps/water.jpg", 4, 2, [](int x, int y) { return rgb(x * 10, y * 10, 0); });
    box.setBorder(false);
    box.move(0, 0, 60, 30);
    box.setPicture(platform.loadPicture("/maps/water.jpg"));
    // 60 by 30 twips over 4 by 2 pixels is 15 twips per pixel, so (45, 15) is pixel (3, 1), giving
    // rgb(30, 10, 0). x = 60 falls on pixel 4, outside the picture, giving -1.
    EXPECT_EQ(box.point(45, 15), long(rgb(30, 10, 0)));
    EXPECT_EQ(box.point(60, 0), -1) << "outside the picture";
}

TEST(SortedList, KeepsEntriesInCollationOrderAndReportsWhereEachWent) {
    ScriptedPlatform platform;
    Session session(platform);
    ListBox& list = session.form<RecordingForm>().list;
    list.clear();
    list.setSorted(true);
    for (const char* item : {"Yak_9", "bf_109", "A20", "A_20", "BF_109G6", "P-40"})
        list.addItem(item);
    list.addItem("BF_109");
    // "BF_109" is equal to "bf_109" apart from case, so it goes in right after it at index 3,
    // which newIndex reports.
    EXPECT_EQ(list.newIndex(), 3) << "equal texts keep the order they were added in";
    std::vector<std::string> order;
    for (int i = 0; i < list.listCount(); ++i)
        order.push_back(list.list(i));
    EXPECT_EQ(order,
              (std::vector<std::string>{"A_20", "A20", "bf_109", "BF_109", "BF_109G6", "P-40", "Yak_9"}));
    EXPECT_TRUE(collatesBefore("a", "B"));
    EXPECT_FALSE(collatesBefore("b", "B"));
}

TEST(SortedList, CollationGoesByClassThenLetterIgnoringCaseThenLength) {
    const struct {
        const char* before;
        const char* after;
    } ordered[] = {
        {"", "a"},
        {" ", "!"},
        {"~", "0"},       // punctuation before digits
        {"9", "A"},       // digits before letters
        {"z", "\xc3\xa9"},  // ASCII before anything else
        {"a", "B"},
        {"Bf-109G-6 early", "BF-109G-6 Late"},  // case differs before the letter that decides
        {"P-40E", "p-40e2"},
        {"Yak_9", "Yak9"},  // punctuation before digits deep inside
    };
    for (const auto& c : ordered) {
        SCOPED_TRACE(std::string(c.before) + " | " + c.after);
        EXPECT_TRUE(collatesBefore(c.before, c.after));
        EXPECT_FALSE(collatesBefore(c.after, c.before));
    }
    // Texts that differ only in case, and two empty texts, collate as equal: neither comes before
    // the other.
    for (const auto& [one, other] : {std::pair{"Spitfire Mk.IX", "SPITFIRE mk.ix"}, std::pair{"", ""}}) {
        EXPECT_FALSE(collatesBefore(one, other)) << one;
        EXPECT_FALSE(collatesBefore(other, one)) << one;
    }
}

TEST(SortedList, TextsAddedAtOnceStandAsTheyWouldAddedOneByOne) {
    const std::vector<std::string> first{"Yak_9", "bf_109", "A20", "P-40"};
    const std::vector<std::string> more{"BF_109", "a20", "Zero", "A_20", "bf_109", "10"};
    TextList oneByOne("one", true), atOnce("once", true);
    for (const auto* texts : {&first, &more})
        for (const std::string& text : *texts)
            oneByOne.addItem(text);
    // Adding a batch gives the same order as adding each text in turn, with equal texts kept in
    // the order they came.
    atOnce.addItems(first);
    atOnce.addItems(more);
    EXPECT_EQ(atOnce.items(), oneByOne.items());
    EXPECT_EQ(atOnce.items(), (std::vector<std::string>{"10", "A_20", "A20", "a20", "bf_109", "BF_109", "bf_109",
                                                        "P-40", "Yak_9", "Zero"}));
}

TEST(SortedList, FindsTheInsertionPlaceByBinarySearch) {
    // 4,096 entries in order, with runs of equal texts; each probe of the search reads one entry.
    std::vector<std::string> entries;
    // Each text appears four times in a row: "P_1000" fills indices 0 to 3, "P_1500" fills 2000 to
    // 2003.
    for (int i = 0; i < 4096; ++i)
        entries.push_back("P_" + std::to_string(1000 + i / 4));
    const struct {
        std::string text;
        std::size_t place;
    } cases[] = {{"A", 0}, {"P_1000", 4}, {"p_1500", 2004}, {"P_1999", 4000}, {"Z", 4096}};
    for (const auto& [text, place] : cases) {
        int probes = 0;
        // The accessor counts each entry read. A binary search over 4096 entries needs 12
        // halvings, so 13 reads is the bound.
        const std::size_t found = sortedPosition(entries, text, [&](const std::string& entry) -> const std::string& {
            ++probes;
            return entry;
        });
        EXPECT_EQ(found, place) << text;
        EXPECT_LE(probes, 13) << text;
    }
}

}  // namespace
}  // namespace ui::testing
