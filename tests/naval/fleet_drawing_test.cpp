// The fleet editor's water picture shows the ships of the fleet shown that rest in their places: carriers
// with the carrier icon centred on their points, the other ships with the ship icon, in the fleet's colour.
#include <gtest/gtest.h>

#include "naval/fmNavalProperties.h"
#include "support/quick_mission_program.h"
#include "ui/picture_box.h"

namespace sortiva {
namespace {

TEST(FleetDrawing, TheShownFleetsRestingShipsAreDrawnWithTheirIcons) {
    testing::QuickMissionProgram program;
    fmNavalProperties& editor = program.test.app().form<fmNavalProperties>();
    editor.lstAxisNavalProp.clear();
    for (const char* ship : {"IJNCVGeneric 8570 4880 1", "IJNAkizukiDD42 3000 2000 1", "IJNArashiDD41 5000 5000 0"})
        editor.lstAxisNavalProp.addItem(ship);
    editor.lblTeam.setForeColor(axisFleetColour);
    editor.picWater.box(0, 0, 10, 10, 0, true);

    editor.DrawShipIcons("");
    EXPECT_EQ(editor.picWater.drawOps().size(), 1u) << "nothing happens while the window is hidden";

    editor.show();
    editor.DrawShipIcons("");
    const std::vector<ui::DrawOp>& ops = editor.picWater.drawOps();
    ASSERT_FALSE(ops.empty());
    // The carrier's deck first, then one hull: the ship being dragged (state 0) is left out.
    EXPECT_EQ(ops[0].kind, ui::DrawOp::Kind::Box);
    EXPECT_EQ(ops[0].x1, 8570 - 700);
    EXPECT_EQ(ops[0].y1, 4880 - 130);
    EXPECT_EQ(ops[0].fillColour, ui::colours::blue);
    std::vector<const ui::DrawOp*> hulls;
    for (const ui::DrawOp& op : ops)
        if (op.kind == ui::DrawOp::Kind::Circle) hulls.push_back(&op);
    ASSERT_EQ(hulls.size(), 1u);
    EXPECT_EQ(hulls[0]->x1, 3000 + 570);
    EXPECT_EQ(hulls[0]->y1, 2000 + 105);
    EXPECT_EQ(hulls[0]->fillColour, ui::colours::blue);
    for (const ui::DrawOp& op : ops) EXPECT_NE(op.kind, ui::DrawOp::Kind::Text) << "no label";
}

}  // namespace
}  // namespace sortiva
