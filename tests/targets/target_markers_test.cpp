// The start and finish markers of the target columns and target ships on the route map: the vehicle icon
// step by step, the markers of every map in both languages, the two-base maps by owner, and the refresh
// after the ship options.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/overlay_layers.h"
#include "generator/route_map/route_map.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "support/map_choice_program.h"
#include "targets/target_markers.h"
#include "ui/picture_box.h"

namespace sortiva {
namespace {

using ui::DrawOp;
// The side colours the markers are checked against. The icon test expects Allied to draw red, and
// both Axis and an empty side to draw blue.
constexpr ui::Colour red = ui::colours::red, blue = ui::colours::blue, black = ui::colours::black,
                     white = ui::colours::white;

// One drawing step of a table: kind, pen width, corners or ends relative to the marker point, colour,
// and for boxes whether they are painted whole.
struct Step {
    DrawOp::Kind kind;
    int width;
    // For a circle, x1 and y1 are its centre and x2 and y2 stay zero. The icon test checks the
    // radius instead of these.
    double x1, y1, x2, y2;
    ui::Colour colour;
};

// The vehicle icon's steps; `side` stands for the side colour and `pen` for the picture's pen colour.
constexpr ui::Colour side = 0x7FFFFFF0, pen = 0x7FFFFFF1;
// The order matters because the icon test compares the k-th drawing operation with the k-th step.
// The first box's corner at x+400, y+120 is also how VehicleMarkers recovers a marker's point.
const Step vehicleSteps[] = {
    {DrawOp::Kind::Box, 2, 400, 120, 1000, 270, side},   {DrawOp::Kind::Box, 2, 550, -30, 1000, 120, side},
    {DrawOp::Kind::Box, 2, 620, 10, 680, 90, black},     {DrawOp::Kind::Box, 2, 740, 10, 950, 120, black},
    {DrawOp::Kind::Line, 1, 550, 10, 550, 270, pen},     {DrawOp::Kind::Line, 1, 680, 10, 680, 270, pen},
    {DrawOp::Kind::Line, 1, 610, 130, 640, 130, pen},    {DrawOp::Kind::Line, 2, 400, 270, 1000, 270, pen},
    {DrawOp::Kind::Line, 2, 1000, 270, 1000, -30, pen},  {DrawOp::Kind::Line, 2, 1000, -30, 550, -30, pen},
    {DrawOp::Kind::Line, 2, 550, -30, 550, 120, pen},    {DrawOp::Kind::Line, 2, 550, 120, 400, 120, pen},
    {DrawOp::Kind::Line, 2, 400, 120, 400, 270, pen},    {DrawOp::Kind::Circle, 2, 530, 270, 0, 0, pen},
    {DrawOp::Kind::Circle, 2, 880, 270, 0, 0, pen},
};
// There are 15 steps, so each vehicle marker is 17 operations: the icon, the label's white box and
// the label's text.
constexpr std::size_t vehicleOps = std::size(vehicleSteps) + 2;  // and the label's box and text

// A marker as drawn: its point, side colour, label and where the label's box and text stand.
struct Marker {
    double x, y;
    ui::Colour colour;
    std::string label;
    // These are picture coordinates, not offsets, so the label tests compare them against the
    // marker point plus a fixed offset.
    double boxLeft, boxTop, boxRight, boxBottom, textX, textY;
};

// Cuts the picture's operations into runs of vehicleOps and reads one marker from each run. The
// point comes from the first box minus 400 and 120, the side colour from that box, and the label
// from the run's last two operations. For example, 34 operations give two markers, read from
// indices 0 and 17.
std::vector<Marker> VehicleMarkers(const ui::PictureBox& map) {
    const std::vector<DrawOp>& ops = map.drawOps();
    // Anything else drawn on the picture, or a run cut short, leaves a remainder and fails here.
    EXPECT_EQ(ops.size() % vehicleOps, 0u);
    std::vector<Marker> markers;
    // The bound stops a trailing partial run from being read past the end of the operations.
    for (std::size_t at = 0; at + vehicleOps <= ops.size(); at += vehicleOps) {
        const DrawOp& box = ops[at + vehicleOps - 2];
        const DrawOp& text = ops[at + vehicleOps - 1];
        markers.push_back({ops[at].x1 - 400, ops[at].y1 - 120, ops[at].colour, text.text, box.x1, box.y1, box.x2,
                           box.y2, text.x1, text.y1});
    }
    return markers;
}

// The program in English or in French, and the markers it draws.
struct MarkerProgram {
    explicit MarkerProgram(bool french = false) : program(french) {}
    testing::MapChoiceProgram program;
    // Members are set up in declaration order, so program exists before w and map bind to its
    // window.
    fmQuickMis& w = program.window();
    ui::PictureBox& map = w.picMap;

    // The map is applied before the picture is cleared, so only the column markers are left for
    // VehicleMarkers to parse.
    std::vector<Marker> columnMarkers(const std::string& mapName) {
        program.applyHidden(mapName);
        map.cls();
        DrawColumnStartFinish(w);
        return VehicleMarkers(map);
    }
    // The text's width as the picture measures it in its current font; the label tests expect the
    // Start box to be exactly this wide.
    double width(int entry) { return map.textWidth(UIString(entry)); }
};

// Joins the gtest fixture with an English MarkerProgram, so TEST_F bodies reach program, w and map
// directly.
struct MarkerDrawing : ::testing::Test, MarkerProgram {};

TEST_F(MarkerDrawing, AVehicleIconOfEachSideFollowsItsStepsAndLeavesOnlyTheFillStyleAsItWas) {
    program.applyHidden("Berlin");
    // The empty side is included to show that it falls back to blue, like Axis.
    for (const auto& [sideText, sideColour] : {std::pair{"Allied", red}, {"Axis", blue}, {"", blue}}) {
        SCOPED_TRACE(sideText);
        map.cls();
        // Puts the picture into a known fill style and pen width, so the checks after the icon can
        // tell what the drawing routine leaves behind.
        map.setFillSolid(false);
        map.setDrawWidth(2);
        // Every step is an offset from this point. For example, the first box should run from
        // 1400, 2120 to 2000, 2270.
        DrawColumnMarker(1000, 2000, sideText, UIString(976));
        const std::vector<DrawOp>& ops = map.drawOps();
        ASSERT_EQ(ops.size(), vehicleOps);
        for (std::size_t k = 0; k < std::size(vehicleSteps); ++k) {
            SCOPED_TRACE(k + 1);
            const Step& step = vehicleSteps[k];
            const DrawOp& op = ops[k];
            EXPECT_EQ(op.kind, step.kind);
            EXPECT_EQ(op.width, step.width);
            EXPECT_EQ(op.mode, ui::DrawMode::CopyPen);
            EXPECT_EQ(op.x1, 1000 + step.x1);
            EXPECT_EQ(op.y1, 2000 + step.y1);
            // Resolves the placeholders: side becomes the side's colour, pen becomes the picture's
            // current pen colour, and any other value is taken literally.
            const ui::Colour colour = step.colour == side ? sideColour : step.colour == pen ? map.foreColor() : step.colour;
            EXPECT_EQ(op.colour, colour);
            if (step.kind == DrawOp::Kind::Box) {
                EXPECT_EQ(op.x2, 1000 + step.x2);
                EXPECT_EQ(op.y2, 2000 + step.y2);
                EXPECT_TRUE(op.filled && !op.outlined) << "painted whole in its colour";
                EXPECT_EQ(op.fillColour, colour);
            } else if (step.kind == DrawOp::Kind::Line) {
                EXPECT_EQ(op.x2, 1000 + step.x2);
                EXPECT_EQ(op.y2, 2000 + step.y2);
            } else {
                // Both wheels have radius 70 and are filled black whatever the pen colour is.
                EXPECT_EQ(op.radius, 70);
                EXPECT_TRUE(op.filled);
                EXPECT_EQ(op.fillColour, black) << "black wheels";
            }
        }
        const DrawOp& box = ops[vehicleOps - 2];
        const DrawOp& text = ops[vehicleOps - 1];
        EXPECT_EQ(box.colour, white);
        EXPECT_EQ(text.text, "Start");
        EXPECT_EQ(text.colour, map.foreColor());
        EXPECT_EQ(text.font, (ui::Font{"Arial", 10, true}));
        // Only the fill style is expected to be restored. The fill colour ends black and the width
        // stays 2.
        EXPECT_FALSE(map.fillSolid()) << "the fill style is put back";
        EXPECT_EQ(map.fillColor(), black);
        EXPECT_EQ(map.drawWidth(), 2);
    }
}

// Runs in both languages, because the label boxes are sized from the translated text widths.
TEST(Markers, LabelsStandAboveTheIconAFinishBoxReachingFiftyFurtherAndBelowItOnBurma) {
    for (const bool french : {false, true}) {
        MarkerProgram in(french);
        const auto columnMarkers = [&](const std::string& map) { return in.columnMarkers(map); };
        const auto width = [&](int entry) { return in.width(entry); };
        SCOPED_TRACE(french ? "French" : "English");
        const std::string start = french ? "Début" : "Start", finish = french ? "Fin" : "Finish";
        // Asserting the two entries first lets the labels below be compared as plain strings.
        ASSERT_EQ(UIString(976), start);
        ASSERT_EQ(UIString(977), finish);
        for (const char* mapName : {"Berlin", "Burma"}) {
            SCOPED_TRACE(mapName);
            const std::vector<Marker> markers = columnMarkers(mapName);
            ASSERT_EQ(markers.size(), 4u);
            const bool burma = std::string(mapName) == "Burma";
            for (const Marker& m : markers) {
                SCOPED_TRACE(m.label);
                // A Start label sits above the icon, whose top is y-30. Its box runs from y-260 to
                // y-80, and its text is drawn 20 higher at y-280.
                if (m.label == start) {
                    EXPECT_EQ(m.boxLeft, m.x + 550);
                    EXPECT_EQ(m.boxRight, m.x + 550 + width(976)) << "exactly as wide as the text";
                    EXPECT_EQ(m.boxTop, m.y - 260);
                    EXPECT_EQ(m.boxBottom, m.y - 80);
                    EXPECT_EQ(m.textX, m.x + 550);
                    EXPECT_EQ(m.textY, m.y - 280);
                } else {
                    ASSERT_EQ(m.label, finish);
                    EXPECT_EQ(m.boxLeft, m.x + 500);
                    // A Finish box starts at x+500 but ends where a Start box would, so it is 50
                    // wider than its text.
                    EXPECT_EQ(m.boxRight, m.x + 550 + width(977));
                    // On Burma the Finish label goes below the icon. The icon's lowest point is
                    // the wheels' bottom at y+270+70 = y+340, and the box starts 50 lower at
                    // y+390.
                    EXPECT_EQ(m.boxTop, burma ? m.y + 390 : m.y - 260);
                    EXPECT_EQ(m.boxBottom, burma ? m.y + 570 : m.y - 80);
                    EXPECT_EQ(m.textX, m.x + 500);
                    EXPECT_EQ(m.textY, burma ? m.y + 350 : m.y - 280);
                }
            }
        }
    }
}

TEST(Markers, EveryMapOfTheTableShowsItsColumnsInBothLanguages) {
    // A few points as the table gives them, the edges among them.
    struct Point {
        const char* map;
        // The index into the markers in drawn order: Axis Start, Axis Finish, Allied Start, Allied
        // Finish.
        std::size_t marker;
        double x, y;
    };
    const Point points[] = {{"Berlin", 0, 3900, 1380},   {"Burma", 1, -40, 1470},
                            {"Stalingrad Winter", 1, 0, 750}, {"Darwin", 1, 3770, 3750},
                            {"Normandy January (Brit Base)", 3, 620, 820}, {"Bessarabia", 2, 4470, 2800}};
    for (const bool french : {false, true}) {
        MarkerProgram in(french);
        for (const MarkerRow& row : ColumnMarkerRows())
            for (const MapName& name : row.maps.names()) {
                const std::string mapName(MapDisplayName(name));
                SCOPED_TRACE(mapName);
                const std::vector<Marker> markers = in.columnMarkers(mapName);
                const bool darwin = mapName == "Darwin";
                // Darwin draws only one pair, so its two markers are both red.
                ASSERT_EQ(markers.size(), darwin ? 2u : 4u);
                for (std::size_t k = 0; k < markers.size(); ++k) {
                    const bool axis = !darwin && k < 2;
                    EXPECT_EQ(markers[k].colour, axis ? blue : red) << k;
                    // Markers alternate, with even indices labelled Start and odd ones labelled
                    // Finish.
                    EXPECT_EQ(markers[k].label, UIString(k % 2 == 0 ? 976 : 977)) << k;
                }
                for (const Point& p : points)
                    if (mapName == p.map) {
                        EXPECT_EQ(markers[p.marker].x, p.x);
                        EXPECT_EQ(markers[p.marker].y, p.y);
                    }
            }
        // Maps with no column row, and an empty name, must leave the picture with no operations at
        // all, not just no whole icons.
        for (const char* none : {"Gulf of Finland", "Malta", ""}) {
            SCOPED_TRACE(none);
            EXPECT_TRUE(in.columnMarkers(none).empty());
            EXPECT_TRUE(in.map.drawOps().empty());
        }
    }
}

TEST(Markers, TheTwoBaseMapsDrawEachPairInItsOwnersColour) {
    struct Case {
        const char* base2;
        const char* base1;
        std::vector<ui::Colour> colours;  // first pair, then second
    };
    // Each case names the owners of base 2 and base 1. The first pair takes base 2's owner's
    // colour and the second pair takes base 1's. An owner of "" or "none" leaves its pair out, so
    // only a side name draws a pair.
    const Case cases[] = {
        {"Allied", "Axis", {red, red, blue, blue}}, {"Axis", "Allied", {blue, blue, red, red}},
        {"Axis", "Axis", {blue, blue, blue, blue}}, {"", "Axis", {blue, blue}},
        {"Allied", "none", {red, red}},             {"", "", {}},
    };
    for (const bool french : {false, true}) {
        MarkerProgram in(french);
        for (const VariableBaseMarkerRow& row : VariableBaseColumnMarkerRows()) {
            const std::string mapName(MapDisplayName(row.maps.names()[0]));
            for (const Case& c : cases) {
                SCOPED_TRACE(mapName + " base 2 " + c.base2 + ", base 1 " + c.base1);
                // The owners are set after the map is applied and before the drawing reads them.
                in.program.applyHidden(mapName);
                mainSV().CurBase2 = c.base2;
                mainSV().CurBase1 = c.base1;
                in.map.cls();
                DrawColumnStartFinish(in.w);
                const std::vector<Marker> markers = VehicleMarkers(in.map);
                ASSERT_EQ(markers.size(), c.colours.size());
                for (std::size_t k = 0; k < markers.size(); ++k) {
                    EXPECT_EQ(markers[k].colour, c.colours[k]);
                    EXPECT_EQ(markers[k].label, UIString(k % 2 == 0 ? 976 : 977));
                }
                // Only the second pair drawn: it stands at the second pair's points.
                if (!markers.empty()) {
                    // When base 2 has a side, the first pair is drawn and comes first. Otherwise
                    // only the second pair was drawn.
                    const bool first = std::string(c.base2) == "Axis" || std::string(c.base2) == "Allied";
                    const MarkerPoint start = first ? row.firstStart : row.secondStart;
                    EXPECT_EQ(markers[0].x, start.x);
                    EXPECT_EQ(markers[0].y, start.y);
                }
            }
        }
    }
}

// The ship markers: the hull's first operation is its ellipse, centred 570 and 105 from the point.
struct ShipMarker {
    double x, y;
    ui::Colour colour;
    std::string label;
};

// A hull is found as a circle operation whose aspect is not 1. Its label is the last text before
// the next circle of any kind. The point is the ellipse's centre minus 570 and 105, and the colour
// is the ellipse's fill.
std::vector<ShipMarker> ShipMarkers(const ui::PictureBox& map) {
    std::vector<ShipMarker> markers;
    const std::vector<DrawOp>& ops = map.drawOps();
    for (std::size_t k = 0; k < ops.size(); ++k)
        if (ops[k].kind == DrawOp::Kind::Circle && ops[k].aspect != 1) {
            std::string label;
            for (std::size_t t = k + 1; t < ops.size() && !(ops[t].kind == DrawOp::Kind::Circle); ++t)
                if (ops[t].kind == DrawOp::Kind::Text) label = ops[t].text;
            markers.push_back({ops[k].x1 - 570, ops[k].y1 - 105, ops[k].fillColour, label});
        }
    return markers;
}

TEST(Markers, ShipMarkersWhileTheShipAttackIsChosenWithEnglishLabelsInEveryLanguage) {
    for (const bool french : {false, true}) {
        MarkerProgram in(french);
        // The ship markers are checked with these two options chosen.
        in.w.optIndividual.setValue(true);
        in.w.optAntiShip.setValue(true);
        for (const MarkerRow& row : ShipMarkerRows())
            for (const MapName& name : row.maps.names()) {
                const std::string mapName(MapDisplayName(name));
                SCOPED_TRACE(mapName);
                in.program.applyHidden(mapName);
                in.map.cls();
                DrawShipStartFinish(in.w);
                const std::vector<ShipMarker> markers = ShipMarkers(in.map);
                ASSERT_EQ(markers.size(), 4u);
                // The labels are literal English strings even in the French run, unlike the column
                // labels, which come from UIString.
                const std::vector<std::string> labels{"Start", "Finish", "Start", "Finish"};
                // The Axis pair comes first in blue, then the Allied pair in red.
                const std::vector<ui::Colour> colours{blue, blue, red, red};
                for (std::size_t k = 0; k < 4; ++k) {
                    EXPECT_EQ(markers[k].label, labels[k]);
                    EXPECT_EQ(markers[k].colour, colours[k]);
                }
                EXPECT_EQ(markers[0].x, row.axisStart->x);
                EXPECT_EQ(markers[3].y, row.alliedFinish.y);
            }
    }
    MarkerProgram in;
    fmQuickMis& w = in.w;
    ui::PictureBox& map = in.map;
    w.optIndividual.setValue(true);
    w.optAntiShip.setValue(true);
    in.program.applyHidden("Kuban");
    map.cls();
    DrawShipStartFinish(w);
    // Kuban's Axis Finish stands at x 0, on the picture's left edge.
    EXPECT_EQ(ShipMarkers(map)[1].x, 0) << "Kuban's Axis Finish";
    // Maps without a ship row draw nothing, even with the ship attack chosen.
    for (const char* none : {"Berlin", "Normandy March (Brit Base)"}) {
        SCOPED_TRACE(none);
        in.program.applyHidden(none);
        map.cls();
        DrawShipStartFinish(w);
        EXPECT_TRUE(map.drawOps().empty());
    }
}

// The Shipping and Carrier Fleet options are hidden in the window; these tests set them as a window that
// offered them would.
TEST_F(MarkerDrawing, TheRefreshAfterTheShipOptionsTakesOneOfThreeBranches) {
    w.optIndividual.setValue(true);
    // The lambda reads drawOps afresh on each call, because the operations change as the test
    // draws and clears.
    const auto ops = [&]() -> const std::vector<DrawOp>& { return map.drawOps(); };

    // Shipping on Crimea: the four ship icons are drawn again after the routes, on top of them.
    program.applyHidden("Crimea");
    // Two points are added to each list before the ship attack is chosen and the icons are sorted.
    for (const char* at : {"1000", "4000"}) {
        w.lstX.addItem(at);
        w.lstY.addItem(at);
    }
    w.optAntiShip.setValue(true);
    // The snapshot taken after this redraw is what the refresh must leave untouched at the front.
    w.routeMap->SortIconDisplay();
    const std::vector<DrawOp> redraw = ops();
    ASSERT_EQ(ShipMarkers(map).size(), 4u);
    RefreshShipStartFinish();
    ASSERT_GT(ops().size(), redraw.size());
    EXPECT_TRUE(std::equal(redraw.begin(), redraw.end(), ops().begin())) << "drawn over the redraw";
    // The long cast lets the size be added to the iterator, picking out only the operations the
    // refresh appended.
    const std::vector<DrawOp> added(ops().begin() + long(redraw.size()), ops().end());
    map.cls();
    // Drawing the ship icons alone on a clear picture gives the sequence the appended part must
    // equal.
    DrawShipStartFinish(w);
    EXPECT_EQ(added, ops()) << "what the refresh added is the four ship icons";

    // Carrier Fleet on Berlin: the picture keeps only the routes, and Vehicles is enabled.
    program.applyHidden("Berlin");
    w.optCarrier.setValue(true);
    // Vehicles is disabled first, so the check after the refresh shows that the refresh enabled
    // it.
    w.optGroundAttack.setEnabled(false);
    w.routeMap->SortIconDisplay();
    // Picture operations here are taken as the airbase icons. They must be present before the
    // refresh so their absence afterwards means something.
    ASSERT_TRUE(std::any_of(ops().begin(), ops().end(), [](const DrawOp& op) { return op.kind == DrawOp::Kind::Picture; }))
        << "the airbase icons";
    RefreshShipStartFinish();
    ASSERT_FALSE(ops().empty()) << "the player's route";
    for (const DrawOp& op : ops())
        EXPECT_NE(op.kind, DrawOp::Kind::Picture) << "no airbase icon is left";
    EXPECT_TRUE(w.optGroundAttack.enabled());

    // Carrier Fleet on Desert, which has no target columns: nothing changes.
    program.applyHidden("Desert");
    w.optCarrier.setValue(true);
    w.optGroundAttack.setEnabled(false);
    // Desert has no target columns, so the refresh must leave both the operations and the disabled
    // option exactly as they were.
    w.routeMap->SortIconDisplay();
    const std::vector<DrawOp> before = ops();
    RefreshShipStartFinish();
    EXPECT_EQ(ops(), before);
    EXPECT_FALSE(w.optGroundAttack.enabled());
}

}  // namespace
}  // namespace sortiva
