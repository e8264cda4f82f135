// The fleet picture: a full redraw's operations, and the transient drawing of the moves of a drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "fleet_editor_mouse.h"
#include "ui/picture_box.h"

namespace sortiva {
namespace {

using testing::FleetEditorMouse;
using testing::Left;
using testing::Right;
using Kind = ui::DrawOp::Kind;

std::vector<ui::DrawOp> OfKind(const std::vector<ui::DrawOp>& ops, Kind kind) {
    std::vector<ui::DrawOp> found;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(found), [kind](const ui::DrawOp& op) { return op.kind == kind; });
    return found;
}

// The link lines of one colour (pen width 1): their far ends.
std::vector<std::pair<double, double>> LinkEnds(const std::vector<ui::DrawOp>& ops, ui::Colour colour) {
    std::vector<std::pair<double, double>> ends;
    for (const ui::DrawOp& op : OfKind(ops, Kind::Line))
        if (op.colour == colour && op.width == 1) ends.emplace_back(op.x2, op.y2);
    return ends;
}

struct PictureSettings {
    int width;
    ui::DrawStyle style;
    bool fillSolid;
    ui::Colour fill, ink;
    double fontSize;
    static PictureSettings of(const ui::PictureBox& p) {
        return {p.drawWidth(), p.drawStyle(), p.fillSolid(), p.fillColor(), p.foreColor(), p.font().size};
    }
    bool operator==(const PictureSettings&) const = default;
};

TEST(FleetDrawing, AFullRedrawDrawsDirectionGridShipsAndLinksAndRestoresThePicture) {
    FleetEditorMouse f;
    f.show(Army::Allied, true,
           {"USSCVGeneric 8570 4880 1", "USSKiddDD661 3000 3000 1", "USSEssexCV9 12000 3000 1", "Aurora 5000 7000 0"},
           {"1000 250 0 G1", "2000 250 None G2", "3000 250 7 G3"}, {"14000 250 2 G1", "15000 250 1 G2"});
    fmNavalProperties& e = f.editor();
    ui::PictureBox& p = e.picWater;
    e.chkShowGrid.setValue(1);  // redraws
    const PictureSettings before = PictureSettings::of(p);
    e.DrawShipIcons("");
    EXPECT_EQ(PictureSettings::of(p), before);
    const std::vector<ui::DrawOp>& ops = p.drawOps();
    const double w = p.scaleWidth(), h = p.scaleHeight(), cx = w / 2, cy = h / 2;

    // The direction arrow: three lines from its tip, 3 wide.
    const std::vector<ui::DrawOp> lines = OfKind(ops, Kind::Line);
    ASSERT_GE(lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[std::size_t(i)].x1, 200);
        EXPECT_EQ(lines[std::size_t(i)].y1, h - 300);
        EXPECT_EQ(lines[std::size_t(i)].width, 3);
    }
    // Grid ticks: upward ones at 800 steps while they fit; solid at 1000 and 2000, dotted otherwise.
    std::vector<std::pair<double, ui::DrawStyle>> upward, leftward;
    for (const ui::DrawOp& op : lines) {
        if (op.x1 == cx - 1000 && op.x2 == cx + 1000 && op.y1 < cy) upward.emplace_back(op.y1, op.style);
        if (op.y1 == cy - 1000 && op.y2 == cy + 1000 && op.x1 < cx) leftward.emplace_back(op.x1, op.style);
    }
    ASSERT_EQ(upward.size(), 6u);  // 4105 down to 105
    ASSERT_EQ(leftward.size(), 10u);
    for (std::size_t i = 0; i < upward.size(); ++i) {
        EXPECT_EQ(upward[i].first, cy - 800.0 * double(i + 1));
        EXPECT_EQ(upward[i].second, i == 4 ? ui::DrawStyle::Solid : ui::DrawStyle::Dot) << "label " << 200 * (i + 1);
    }
    EXPECT_EQ(leftward[9].second, ui::DrawStyle::Solid) << "2000";
    EXPECT_EQ(leftward[8].second, ui::DrawStyle::Dot);
    // The labels of the vertical ticks read upward.
    int turned = 0;
    for (const ui::DrawOp& op : OfKind(ops, Kind::Text))
        if (op.angle == 90) {
            ++turned;
            EXPECT_NEAR(op.font.size, 8, 0.3) << "the grid's size, in whole pixels";
        }
    EXPECT_EQ(turned, 2 * 20);

    // Ships: the carriers' decks and one hull at (x - 550 + 570, y - 100 + 105); the ship being dragged
    // is left out.
    std::vector<ui::DrawOp> hulls;
    for (const ui::DrawOp& op : OfKind(ops, Kind::Circle))
        if (op.radius == 550) hulls.push_back(op);
    ASSERT_EQ(hulls.size(), 1u);
    EXPECT_EQ(hulls[0].x1, 3000 + 20);
    EXPECT_EQ(hulls[0].y1, 3000 + 5);
    // Links: the own group to 600 right of the lead carrier, none for "None" nor for a ship the fleet
    // does not hold; the attackers to 600 left of the Essex and to the destroyer's centre.
    EXPECT_EQ(LinkEnds(ops, ownLinkColour), (std::vector<std::pair<double, double>>{{9170, 4880}}));
    EXPECT_EQ(LinkEnds(ops, axisFleetColour), (std::vector<std::pair<double, double>>{{11400, 3000}, {3000, 3000}}));
    EXPECT_EQ(OfKind(ops, Kind::Picture).size(), 5u);

    // While ship 2 is dragged its groups have no link in the kept picture.
    f.press(Left, 12000, 3000);
    f.move(Left, 12100, 3100);
    EXPECT_EQ(LinkEnds(p.drawOps(), axisFleetColour), (std::vector<std::pair<double, double>>{{3000, 3000}}));
    // ... but the transient drawing links them to the moving ship.
    int attackLines = 0;
    for (const ui::DrawOp& op : OfKind(p.transientOps(), Kind::Line))
        if (op.colour == axisFleetColour) {
            ++attackLines;
            EXPECT_EQ(op.x1, 12100 - 600);
            EXPECT_EQ(op.x2, 14290);
        }
    EXPECT_EQ(attackLines, 1);
    f.release(Left, 12100, 3100);
    EXPECT_EQ(e.lstAlliedNavalProp.list(2), "USSEssexCV9 12100 3100 1");

    // Without labels no names or captions are printed; the direction's caption stays.
    e.chkShipLabels.setValue(0);
    const std::vector<ui::DrawOp> texts = OfKind(p.drawOps(), Kind::Text);
    ASSERT_EQ(texts.size(), 1u + 2 * (6 + 6) + 2 * (10 + 10)) << "the caption and the grid's labels";
    EXPECT_EQ(texts[0].text, "Fleet Direction");
}

TEST(FleetDrawing, ADragsMovesReplaceOnlyTheTransientDrawing) {
    FleetEditorMouse f;
    f.show(Army::Axis, false, {"IJNCVGeneric 8570 4880 1", "IJNAkizukiDD42 3000 3000 1"}, {"1000 250 1 G1"},
           {"3000 250 0 G2"});
    ui::PictureBox& p = f.water();
    const PictureSettings before = PictureSettings::of(p);
    f.press(Left, 3000, 3000);
    f.move(0, 3500, 3500);
    f.move(Right, 3500, 3500);
    EXPECT_TRUE(p.transientOps().empty()) << "no move without the left button alone";
    f.move(Left, 4000, 4000);
    const std::size_t kept = p.drawOps().size(), transient = p.transientOps().size();
    EXPECT_GT(transient, 0u);
    for (int i = 0; i < 10000; ++i) f.move(Left, 4000 + i % 700, 4000 + i % 300);
    EXPECT_EQ(p.drawOps().size(), kept);
    EXPECT_EQ(p.transientOps().size(), transient);
    EXPECT_EQ(PictureSettings::of(p).fillSolid, before.fillSolid);
    EXPECT_EQ(PictureSettings::of(p).fill, before.fill);
    f.release(Left, 4000, 4000);
    EXPECT_TRUE(p.transientOps().empty()) << "the release redraws the whole picture";
    EXPECT_EQ(f.editor().lstAxisNavalProp.list(1), "IJNAkizukiDD42 4000 4000 1");

    // An attacking (player) icon moved from the lead carrier onto the destroyer: its anchor moves from
    // 600 left of the carrier to the destroyer's centre.
    f.press(Left, 1100, 300);
    f.move(Left, 7980 + 100, 4880 - 290 + 50);
    EXPECT_EQ(LinkEnds(p.transientOps(), alliedFleetColour).size(), 1u);
    const auto circles = OfKind(p.transientOps(), Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].x1, 8570 - 600);
    f.move(Left, 3710 + 100, 3710 + 50);
    EXPECT_EQ(OfKind(p.transientOps(), Kind::Circle)[0].x1, 4000);
    EXPECT_EQ(PictureSettings::of(p).fill, before.fill);
    f.release(Left, 3810, 3760);
    EXPECT_EQ(f.editor().lstPlyrPlanesAINavy.items(), std::vector<std::string>{"3710 3710 1 G1"});
}

TEST(FleetDrawing, ANewShipFollowsThePointerUntilItIsPlacedAndARetypeDrawsNothing) {
    FleetEditorMouse f;
    f.show(Army::Allied, true, {"USSCVGeneric 8570 4880 1"});
    ui::PictureBox& p = f.water();
    f.rightClick(2000, 2000, "mnuUSSEssexCV9");
    f.move(0, 5000, 6000);
    const auto decks = OfKind(p.transientOps(), Kind::Box);
    ASSERT_FALSE(decks.empty());
    EXPECT_EQ(decks[0].x1, 5000 - 700) << "a carrier centred on the pointer";
    f.rightClick(2000, 2000, "mnuAurora");
    f.move(0, 5000, 6000);
    const auto hull = OfKind(p.transientOps(), Kind::Circle);
    ASSERT_FALSE(hull.empty());
    EXPECT_EQ(hull[0].x1, 5000 - 550 + 570);
    // A right press drops the type that waited for its place, and the ship that followed the pointer with it.
    f.press(Right, 8570, 4880);
    EXPECT_TRUE(p.transientOps().empty()) << "no ship shows that the fleet does not hold";
    // That press, on the lead ship, waits for a type: moves draw nothing, even with a placing armed.
    f.editor().editing.NewShipArmed = f.editor().editing.ShipMenuPicked = true;
    f.move(0, 5000, 6000);
    EXPECT_TRUE(p.transientOps().empty());
}

}  // namespace
}  // namespace sortiva
