// The warship and carrier icons, step by step, on any picture box.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "naval/fmNavalProperties.h"
#include "support/test_app.h"
#include "targets/ship_icons.h"
#include "ui/picture_box.h"

namespace sortiva {
namespace {

using ui::DrawOp;
// Fixed colours the icons use whatever the side or the pen.
constexpr ui::Colour black = ui::colours::black, white = ui::colours::white;
// ExpectSteps maps these two values to the side colour and pen colour of each case.
constexpr ui::Colour side = 0x7FFFFFF0, pen = 0x7FFFFFF1;  // stand for the side's and the picture's colours

// A step relative to the hull's centre (ship) or the deck's centre (carrier).
struct Step {
    DrawOp::Kind kind;
    int width;
    ui::DrawStyle style;
    // Offsets from the centre passed to ExpectSteps; for a circle x2 and y2 are not checked.
    double x1, y1, x2, y2;
    ui::Colour colour;
    // Such a box must be filled with `colour` and drawn without an outline.
    bool whole;  // a box painted whole in its colour
    // The fill colour of outlined boxes and of the circle.
    ui::Colour inside;  // boxes that are not painted whole, and the hull
};
constexpr auto Solid = ui::DrawStyle::Solid, Dot = ui::DrawStyle::Dot;
constexpr auto Box = DrawOp::Kind::Box, Line = DrawOp::Kind::Line;

// Eleven steps in drawing order: the hull ellipse, then black boxes and pen lines; the order
// matters because op k is compared with step k.
const Step shipSteps[] = {
    {DrawOp::Kind::Circle, 1, Solid, 0, 0, 0, 0, pen, false, side},
    {Box, 2, Solid, -200, -35, -300, 35, black, true, 0},   {Line, 2, Solid, -200, -70, -200, 55, pen, false, 0},
    {Box, 2, Solid, 200, -35, 300, 35, black, true, 0},     {Line, 2, Solid, 200, -70, 200, 55, pen, false, 0},
    {Line, 1, Solid, -300, -20, -420, -20, pen, false, 0},  {Line, 1, Solid, -300, 10, -420, 10, pen, false, 0},
    {Line, 1, Solid, 300, -20, 420, -20, pen, false, 0},    {Line, 1, Solid, 300, 10, 420, 10, pen, false, 0},
    {Box, 2, Solid, -100, -40, 100, 40, black, true, 0},    {Box, 2, Solid, -20, -65, 20, 65, black, true, 0},
};

// The carrier drawn over a dashed pattern, which its deck and island keep.
const Step carrierSteps[] = {
    {Box, 2, ui::DrawStyle::Dash, -700, -130, 700, 130, pen, false, side},
    {Line, 1, Dot, -700, -50, 700, -50, white, false, 0},
    {Line, 1, Dot, -700, 60, 700, 60, white, false, 0},
    {Box, 1, ui::DrawStyle::Dash, -180, -130, 180, -60, pen, false, black},
};

// Checks the first steps.size() operations against the steps, moved to the centre (cx, cy); any
// later operations, such as a label, are left to the caller.
void ExpectSteps(const std::vector<DrawOp>& ops, std::span<const Step> steps, double cx, double cy,
                 ui::Colour sideColour, ui::Colour penColour) {
    // Guards the indexing of ops below.
    ASSERT_GE(ops.size(), steps.size());
    // Any colour other than the two markers is compared as it stands.
    const auto actual = [&](ui::Colour c) { return c == side ? sideColour : c == pen ? penColour : c; };
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // One-based, so a failure names the step as counted in the table.
        SCOPED_TRACE(k + 1);
        const Step& step = steps[k];
        const DrawOp& op = ops[k];
        EXPECT_EQ(op.kind, step.kind);
        EXPECT_EQ(op.width, step.width);
        EXPECT_EQ(op.style, step.style);
        // Every step must use the copy-pen mode, so a drawing is not undone by drawing it again.
        EXPECT_EQ(op.mode, ui::DrawMode::CopyPen);
        EXPECT_EQ(op.x1, cx + step.x1);
        EXPECT_EQ(op.y1, cy + step.y1);
        EXPECT_EQ(op.colour, actual(step.colour));
        // A circle is checked by its radius and aspect instead of a second corner.
        if (step.kind == DrawOp::Kind::Circle) {
            EXPECT_EQ(op.radius, 550);
            EXPECT_DOUBLE_EQ(op.aspect, 0.2) << "half-axes 550 and 110";
        } else {
            EXPECT_EQ(op.x2, cx + step.x2);
            EXPECT_EQ(op.y2, cy + step.y2);
        }
        // Lines have no fill; every box and the circle must be filled, and outlined only when not
        // painted whole.
        if (step.kind != Line) {
            EXPECT_TRUE(op.filled);
            EXPECT_EQ(op.outlined, !step.whole);
            EXPECT_EQ(op.fillColour, step.whole ? actual(step.colour) : actual(step.inside));
        }
    }
}

// `test` is declared before `picture`, so the application exists when the reference to its form's
// picture box is bound.
struct Icons : ::testing::Test {
    testing::TestApp test;
    ui::PictureBox& picture = test.app().form<fmNavalProperties>().picWater;
};

TEST_F(Icons, AShipIconWithEachLabel) {
    // This fore colour is the pen colour every case expects, and also the label text's colour.
    picture.setForeColor(4210688);
    struct Case {
        const char* side;
        ui::Colour colour;
        const char* label;
        // The box width depends on the label: "Start" spans -240 to 230, "Finish" and "Arrive"
        // -270 to 300.
        double boxLeft, boxRight;  // from the hull's centre; no box for "None"
    };
    // An empty side is filled with 14737632, the value the Neutral carrier deck gets below.
    const Case cases[] = {
        {"Allied", ui::colours::red, "Start", -240, 230},  {"Axis", ui::colours::blue, "Finish", -270, 300},
        {"", 14737632, "Arrive", -270, 300},               {"Axis", ui::colours::blue, "None", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " " + c.label);
        // The fill style and font are set before drawing so the test can see what the icon
        // restores or leaves alone.
        picture.cls();
        picture.setFillSolid(false);
        picture.setFont({"Tahoma", 8.25, false});
        DrawShipIcon(picture, 1000, 2000, c.side, c.label);
        // The hull's centre lies 570 right of and 105 below the point passed in (1000, 2000).
        const double cx = 1570, cy = 2105;
        const std::vector<DrawOp>& ops = picture.drawOps();
        ExpectSteps(ops, shipSteps, cx, cy, c.colour, 4210688);
        const bool labelled = std::string(c.label) != "None";
        // A label adds exactly two operations after the hull: a white box, then the text.
        ASSERT_EQ(ops.size(), std::size(shipSteps) + (labelled ? 2 : 0));
        if (labelled) {
            const DrawOp& box = ops[ops.size() - 2];
            EXPECT_EQ(box.kind, Box);
            EXPECT_EQ(box.colour, white);
            EXPECT_EQ(box.x1, cx + c.boxLeft);
            EXPECT_EQ(box.x2, cx + c.boxRight);
            // The box stands from 290 to 130 above the centre, and the text 330 above it, level
            // with the box's left edge.
            EXPECT_EQ(box.y1, cy - 290);
            EXPECT_EQ(box.y2, cy - 130);
            const DrawOp& text = ops.back();
            EXPECT_EQ(text.text, c.label);
            EXPECT_EQ(text.x1, cx + c.boxLeft);
            EXPECT_EQ(text.y1, cy - 330);
            EXPECT_EQ(text.colour, 4210688);
            EXPECT_EQ(text.font, (ui::Font{"Arial", 10, true}));
        } else {
            EXPECT_EQ(picture.font(), (ui::Font{"Tahoma", 8.25, false})) << "the font stays";
        }
        // The fill style is put back, but the fill colour stays the side's colour and the draw
        // width stays 2.
        EXPECT_FALSE(picture.fillSolid()) << "the fill style is put back";
        EXPECT_EQ(picture.fillColor(), c.colour);
        EXPECT_EQ(picture.drawWidth(), 2);
    }
}

// The carrier is drawn at the point given, with no offset, and writes no label for any label text,
// empty included.
TEST_F(Icons, ACarrierIconWhateverItsLabel) {
    picture.setForeColor(16384);
    for (const char* label : {"None", "Start", ""}) {
        SCOPED_TRACE(label);
        picture.cls();
        picture.setFillSolid(false);
        // A dash style set before the call must be in place again afterwards.
        picture.setDrawStyle(ui::DrawStyle::Dash);
        DrawCarrierIcon(picture, 4000, 3000, "Allied", label);
        ASSERT_EQ(picture.drawOps().size(), std::size(carrierSteps)) << "no label";
        ExpectSteps(picture.drawOps(), carrierSteps, 4000, 3000, ui::colours::red, 16384);
        EXPECT_FALSE(picture.fillSolid());
        EXPECT_EQ(picture.drawStyle(), ui::DrawStyle::Dash) << "the line pattern is put back";
        EXPECT_EQ(picture.fillColor(), ui::colours::red);
        EXPECT_EQ(picture.drawWidth(), 1);
    }
    picture.cls();
    DrawCarrierIcon(picture, 0, 0, "Neutral", "None");
    // A Neutral side changes only the deck's fill; its outline keeps the pen colour.
    EXPECT_EQ(picture.drawOps()[0].fillColour, 14737632u) << "grey deck";
    EXPECT_EQ(picture.drawOps()[0].colour, 16384u) << "outlined in the pen colour still";
}

// No cls between the calls, so the second drawing's operations are appended to the first's.
TEST_F(Icons, AnIconDrawnTwiceAtOnePlaceDrawsTheSameOperations) {
    DrawShipIcon(picture, 100, 100, "Axis", "Start");
    const std::vector<DrawOp> once = picture.drawOps();
    DrawShipIcon(picture, 100, 100, "Axis", "Start");
    ASSERT_EQ(picture.drawOps().size(), 2 * once.size()) << "copy pen: nothing cancels";
    // The second drawing must repeat the first operation for operation, so the first call left no
    // state that changes the second.
    EXPECT_TRUE(std::equal(once.begin(), once.end(), picture.drawOps().begin() + long(once.size())));
}

}  // namespace
}  // namespace sortiva
