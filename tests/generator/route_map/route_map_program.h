#pragma once

// The program with the quick-mission window on a chosen map, and the mouse on its map picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/route_map.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/map_choice_program.h"
#include "ui/picture_box.h"
#include "ui/types.h"

namespace sortiva::testing {

struct Point {
    double x, y;
};

struct RouteMapProgram : MapChoiceProgram {
    using MapChoiceProgram::MapChoiceProgram;
    ui::PictureBox& map() { return window().picMap; }
    RouteMap& routes() { return *window().routeMap; }
    void chooseMap(const std::string& name) {
        ASSERT_GE(maps().lstMaps.findExact(name), 0) << name;
        applyHidden(name);
    }
    // Normandy chosen by the user, Russia against Germany: afresh, or after a notch of the wheel over the
    // icon of New Guinea's base 2 (Buna Mission) gave it to the Allies, which leaves both bases the
    // Allies' and the pointer last seen over a base.
    void chooseNormandy(bool afterNewGuinea) {
        if (afterNewGuinea) {
            chooseInList("New Guinea");
            map().userMouseMove(ui::NoButton, 0, 5380, 410);
            map().userMouseWheel(120, 0, 5380, 410);
            ASSERT_EQ(mainSV().CurBase1, "Allied");
            ASSERT_EQ(mainSV().CurBase2, "Allied");
        }
        chooseInList("Normandy");
        ASSERT_EQ(CurrentMap(), "Normandy");
        window().cboPlyrArmy.setText("Russia");
        window().cboAIArmy.setText("Germany");
    }
    void press(int button, Point p, int shift = 0) {
        map().userMouseMove(ui::NoButton, 0, p.x, p.y);
        map().userMouseDown(button, shift, p.x, p.y);
        map().userMouseUp(button, shift, p.x, p.y, true);
    }
    // A Multiple-mode route through the points, ended by a Shift press away from them.
    void multipleRoute(int button, const std::vector<Point>& points) {
        window().optMultiple.setValue(true);
        for (const Point p : points)
            press(button, p);
        press(button, {7000, 7000}, ui::ShiftKey);
    }
    // A right press on a route point, choosing `entry` from the menu it opens; the button is let go over
    // the menu, so the map sees no release.
    void choose(Point p, const std::string& entry) {
        test.platform().choosePopupEntry(entry);
        map().userMouseMove(ui::NoButton, 0, p.x, p.y);
        map().userMouseDown(ui::RightButton, 0, p.x, p.y);
    }
    void drag(Point from, Point to) {
        map().userMouseMove(ui::NoButton, 0, from.x, from.y);
        map().userMouseDown(ui::LeftButton, 0, from.x, from.y);
        map().userMouseMove(ui::LeftButton, 0, (from.x + to.x) / 2, (from.y + to.y) / 2);
        map().userMouseMove(ui::LeftButton, 0, to.x, to.y);
        map().userMouseUp(ui::LeftButton, 0, to.x, to.y, true);
    }
};

// Whether the picture shows a route point (a circle) at `p`.
inline bool HasCircleAt(const ui::PictureBox& map, Point p) {
    for (const ui::DrawOp& op : map.drawOps())
        if (op.kind == ui::DrawOp::Kind::Circle && op.x1 == p.x && op.y1 == p.y) return true;
    return false;
}

}  // namespace sortiva::testing
