// The map overlay through the forms kit: routes put into the picture lists, the overlay redrawn, and the
// drawing operations the map picture recorded read back in order with their colours, widths and sizes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "generator/dialogs/fmMapList.h"
#include "generator/route_map/route_map.h"
#include "shell/countries.h"
#include "support/quick_mission_program.h"
#include "support/route_map_peer.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::QuickMissionProgram;
using Points = std::vector<std::pair<const char*, const char*>>;

// The expected strings below print these values as plain digits, because Describe streams the
// colour numbers; pen is also the fore colour a redraw must leave behind.
constexpr ui::Colour red = 255, blue = 16711680, pen = 16384, green = 65280, white = 16777215, black = 0;

// Clears both lists and then adds the X and Y texts of each pair at the same index, so the two
// lists end equal in length and empty points leave both empty. The texts are stored unparsed, so a
// test can feed items that are not numbers.
void Fill(ui::TextList& xs, ui::TextList& ys, const Points& points) {
    xs.clear();
    ys.clear();
    for (const auto& [x, y] : points) {
        xs.addItem(x);
        ys.addItem(y);
    }
}

// One operation as a line of text: what it is, where, and how it is drawn.
std::string Describe(const ui::DrawOp& op) {
    // Default stream formatting prints whole values with no decimal point and keeps a fraction
    // such as 1500.5, and the expected strings rely on this.
    std::ostringstream out;
    // Only circles and boxes end with this part, " fill <colour>" or " hollow", so a filled flag
    // and an outlined ring read differently while lines and text carry no fill.
    const auto fill = [&] {
        return op.filled ? " fill " + std::to_string(op.fillColour) : std::string(" hollow");
    };
    switch (op.kind) {
        case ui::DrawOp::Kind::Line:
            out << "line " << op.x1 << ',' << op.y1 << ' ' << op.x2 << ',' << op.y2 << " colour " << op.colour
                << " width " << op.width;
            break;
        case ui::DrawOp::Kind::Circle:
            out << "circle " << op.x1 << ',' << op.y1 << " r " << op.radius << " colour " << op.colour
                << " width " << op.width << fill();
            break;
        case ui::DrawOp::Kind::Box:
            out << "box " << op.x1 << ',' << op.y1 << ' ' << op.x2 << ',' << op.y2 << " colour " << op.colour
                << " width " << op.width << fill();
            break;
        case ui::DrawOp::Kind::Text:
            out << "text " << op.text << " at " << op.x1 << ',' << op.y1 << ' ' << op.font.name << ' '
                << op.font.size << (op.font.bold ? " bold" : "") << " colour " << op.colour;
            break;
        // A picture operation prints its kind alone, with no coordinates.
        case ui::DrawOp::Kind::Picture:
            out << "picture";
            break;
    }
    // The mode is appended only when it is not CopyPen, so ordinary strokes read bare and any
    // other stroke, such as an inverted rubber band, carries the enum's integer.
    if (op.mode != ui::DrawMode::CopyPen) out << " mode " << int(op.mode);
    return out.str();
}

// Produces one string per recorded operation in recording order, so one vector comparison checks
// the whole sequence and a failure shows the first step that differs.
std::vector<std::string> Drawn(const ui::PictureBox& map) {
    std::vector<std::string> lines;
    for (const ui::DrawOp& op : map.drawOps())
        lines.push_back(Describe(op));
    return lines;
}

class MapOverlay : public ::testing::Test {
protected:
    // Medium icons, the "Coloured" style, "Air To Air", the player Allied, every route list empty, and no
    // map chosen, so that no airbase is drawn under the routes (the airbases have tests of their own).
    MapOverlay() {
        program.test.app().form<fmMapList>().lstMaps.setListIndex(-1);
        w.cboPlyrArmy.setText("USA");
        w.optIndividual.setValue(true);
        for (ui::TextList* list : {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI})
            list->clear();
        w.routeMap->ClearAttackPoints();
        // Confirms the defaults the fixture relies on: the medium icon size gives a route-point
        // radius of 90, and the draw style index is 0.
        EXPECT_EQ(EditingState(*w.routeMap).RoutePntRadius, 90);
        EXPECT_EQ(w.cboDrawStyle.listIndex(), 0);
    }

    // Members are initialised in declaration order, so w is taken from program, map from w, and
    // state from map; putting program later would bind these references to an object not yet
    // built.
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    RouteMap& map = *w.routeMap;
    RouteMapState& state = EditingState(map);
};

// Every list is filled, both attack points are set, a route is left open and stray text is
// printed. The expected list therefore shows that the redraw starts from a cleared picture and
// draws in a fixed order: player fleet, AI fleet, AI air route, player air route, rings.
TEST_F(MapOverlay, FullRedrawStacksFleetsRoutesAndRingsInOrder) {
    ASSERT_TRUE(PlayerIsAllied());
    // At the medium size a fleet square has half side 85, so 1000 gives 915 to 1085. The white
    // cross spans ±55 (945 to 1055), and the number sits 135 right and 99 up at 1135,5901. The
    // flag pole rises 270, three radii of 90, to 5730, and the flag box is 144 wide.
    Fill(w.lstNavalX, w.lstNavalY, {{"1000", "6000"}, {"2000", "6500"}});
    Fill(w.lstNavalXAI, w.lstNavalYAI, {{"5000", "1000"}});
    Fill(w.lstXAI, w.lstYAI, {{"4000", "4000"}, {"6000", "3000"}});
    Fill(w.lstX, w.lstY, {{"1200", "1500"}, {"3000", "2500"}});
    // The attack points lie on each route's last point, so the rings of radius 122 circle
    // 3000,2500 and 6000,3000.
    map.setAttackPoint(Side::Player, {3000, 2500});
    map.setAttackPoint(Side::AI, {6000, 3000});
    state.AllowDrawIcon = true;
    state.MapClickCount = 2;
    // This text must not appear in the result, which shows the redraw clears what was on the
    // picture.
    w.picMap.printAt(10, 10, "left over");

    map.SortIconDisplay();

    const std::vector<std::string> expected{
        // The player's fleet: one-pixel legs in the side colour, squares with white crosses, numbers, flag.
        "line 1000,6000 2000,6500 colour 255 width 1",
        "box 915,5915 1085,6085 colour 16384 width 2 fill 255",
        "line 945,5945 1055,6055 colour 16777215 width 2",
        "line 945,6055 1055,5945 colour 16777215 width 2",
        "box 1915,6415 2085,6585 colour 16384 width 2 fill 255",
        "line 1945,6445 2055,6555 colour 16777215 width 2",
        "line 1945,6555 2055,6445 colour 16777215 width 2",
        "text 1 at 1135,5901 Arial 9 bold colour 16384",
        "text 2 at 2135,6401 Arial 9 bold colour 16384",
        "line 1000,6000 1000,5730 colour 16384 width 2",
        "box 856,5730 1000,5820 colour 16384 width 2 fill 255",
        // The AI's fleet, blue, without a flag.
        "box 4915,915 5085,1085 colour 16384 width 2 fill 16711680",
        "line 4945,945 5055,1055 colour 16777215 width 2",
        "line 4945,1055 5055,945 colour 16777215 width 2",
        "text 1 at 5135,901 Arial 9 bold colour 16384",
        // The AI's air route: each circle after the leg that starts at it.
        "line 4000,4000 6000,3000 colour 16384 width 2",
        "circle 4000,4000 r 90 colour 0 width 2 fill 16711680",
        "circle 6000,3000 r 90 colour 0 width 2 fill 16711680",
        "text 1 at 4135,3901 Arial 9 bold colour 16384",
        "text 2 at 6135,2901 Arial 9 bold colour 16384",
        // The player's air route and its flag.
        "line 1200,1500 3000,2500 colour 16384 width 2",
        "circle 1200,1500 r 90 colour 0 width 2 fill 255",
        "circle 3000,2500 r 90 colour 0 width 2 fill 255",
        "text 1 at 1335,1401 Arial 9 bold colour 16384",
        "text 2 at 3135,2401 Arial 9 bold colour 16384",
        "line 1200,1500 1200,1230 colour 16384 width 2",
        "box 1056,1230 1200,1320 colour 16384 width 2 fill 255",
        // The attack rings on top.
        "circle 3000,2500 r 122 colour 65280 width 3 hollow",
        "circle 6000,3000 r 122 colour 65280 width 3 hollow",
    };
    EXPECT_EQ(Drawn(w.picMap), expected);
    // The redraw ends a route being entered and leaves the standing pen and the solid fill.
    EXPECT_FALSE(state.AllowDrawIcon);
    EXPECT_EQ(state.MapClickCount, 1);
    // The fleets' one-pixel legs and the rings' width 3 must be undone: width 2, solid fill and
    // the pen colour are left standing.
    EXPECT_EQ(w.picMap.drawWidth(), 2);
    EXPECT_TRUE(w.picMap.fillSolid());
    EXPECT_EQ(w.picMap.foreColor(), pen);
}

// Each row gives one icon size's expected geometry. Numbers sit 1.5 radii right and 1.1 up, the
// flag is 1.6 radii wide, the font is a tenth of the radius, and cross is 30 inside halfSide. For
// example, index 2 gives radius 120, the number at +180,-132, a flag 192 wide and font 12.
TEST_F(MapOverlay, IconSizesSetCirclesNumbersSquaresFlagsAndRings) {
    const struct {
        int index;
        double radius, fontSize, numberDx, numberDy, flagWidth, halfSide, cross, ring;
    } sizes[] = {{0, 80, 8, 120, 88, 128, 65, 35, 108},
                 {1, 90, 9, 135, 99, 144, 85, 55, 122},
                 {2, 120, 12, 180, 132, 192, 115, 85, 162}};
    // One player fleet point and one player route point give exactly the eleven operations listed
    // below, and no AI list is filled.
    Fill(w.lstNavalX, w.lstNavalY, {{"5000", "5000"}});
    Fill(w.lstX, w.lstY, {{"2000", "3000"}});
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.index);
        // Set again on each pass so that every pass draws a ring at the route point.
        map.setAttackPoint(Side::Player, {2000, 3000});
        // No draw method is called here, so if the handler did not redraw, the checks would read
        // the previous pass's operations.
        w.cboIconSize.setListIndex(s.index);  // its handler redraws
        const std::vector<ui::DrawOp>& ops = w.picMap.drawOps();
        // Square, cross (2), number, pole, flag; circle, number, pole, flag; ring: and nothing else.
        ASSERT_EQ(ops.size(), 11u);
        // ops[0] is the fleet square, and its left and bottom edges lie halfSide from the centre.
        EXPECT_EQ(ops[0].x1, 5000 - s.halfSide);
        EXPECT_EQ(ops[0].y2, 5000 + s.halfSide);
        EXPECT_EQ(ops[1].x1, 5000 - s.cross);
        EXPECT_EQ(ops[1].x2, 5000 + s.cross);
        EXPECT_EQ(ops[3].font.size, s.fontSize) << "fleet numbers follow the route-point radius";
        EXPECT_EQ(ops[3].x1, 5000 + s.numberDx);
        EXPECT_EQ(ops[6].kind, ui::DrawOp::Kind::Circle);
        EXPECT_EQ(ops[6].radius, s.radius);
        EXPECT_EQ(ops[7].font.size, s.fontSize);
        EXPECT_EQ(ops[7].x1, 2000 + s.numberDx);
        EXPECT_EQ(ops[7].y1, 3000 - s.numberDy);
        EXPECT_EQ(ops[8].y2, 3000 - 3 * s.radius) << "the pole is three radii high";
        // ops[9] is the flag box: its left edge is flagWidth left of the point and its bottom edge
        // two radii above it. ops[10] is the ring.
        EXPECT_EQ(ops[9].x1, 2000 - s.flagWidth);
        EXPECT_EQ(ops[9].y2, 3000 - 2 * s.radius);
        EXPECT_EQ(ops[10].radius, s.ring);
    }
}

// The army sets the player's colour: with USA the player fills red and the AI blue, and with
// Germany the reverse. In the Union mode the one route's first circle takes the player's colour
// and each later circle the AI's.
TEST_F(MapOverlay, UnionRouteTurnsToTheAIColourAfterItsFirstPointWithoutNumbers) {
    const struct {
        const char* army;
        ui::Colour first, later;
    } cases[] = {{"USA", red, blue}, {"Germany", blue, red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.army);
        w.cboPlyrArmy.setText(c.army);
        w.optUnion.setValue(true);
        // Three points give three circles, which are expected as {first, later, later}.
        Fill(w.lstX, w.lstY, {{"1000", "1000"}, {"2000", "1000"}, {"3000", "1000"}});
        map.SortIconDisplay();
        std::vector<ui::Colour> circles;
        for (const ui::DrawOp& op : w.picMap.drawOps()) {
            EXPECT_NE(op.kind, ui::DrawOp::Kind::Text) << "no numbers in the Union mode";
            if (op.kind == ui::DrawOp::Kind::Circle) circles.push_back(op.fillColour);
        }
        EXPECT_EQ(circles, (std::vector<ui::Colour>{c.first, c.later, c.later}));
        // The last operation is the flag box, filled in the player's colour.
        EXPECT_EQ(w.picMap.drawOps().back().fillColour, c.first) << "the flag is the player's";
        // Restores the fixture's Individual mode before the next army is tried.
        w.optIndividual.setValue(true);
    }
}

TEST_F(MapOverlay, TransparentStyleDrawsRingsAndOutlinesButFillsTheFlag) {
    Fill(w.lstNavalXAI, w.lstNavalYAI, {{"5000", "5000"}});
    Fill(w.lstX, w.lstY, {{"2000", "3000"}});
    w.cboDrawStyle.setListIndex(1);  // its handler sets the fill style and redraws
    // In this style the AI fleet square is a blue outline with no cross, and the route circle is
    // an outline in the player's colour, while the flag box stays filled. No ring is drawn,
    // because no attack point is set.
    const std::vector<std::string> expected{
        "box 4915,4915 5085,5085 colour 16711680 width 2 hollow",
        "text 1 at 5135,4901 Arial 9 bold colour 16384",
        "circle 2000,3000 r 90 colour 255 width 2 hollow",
        "text 1 at 2135,2901 Arial 9 bold colour 16384",
        "line 2000,3000 2000,2730 colour 16384 width 2",
        "box 1856,2730 2000,2820 colour 16384 width 2 fill 255",
    };
    EXPECT_EQ(Drawn(w.picMap), expected);
    EXPECT_FALSE(w.picMap.fillSolid()) << "the flag puts the fill style back";

    // With no style chosen the redraw is the transparent one: it draws in the fill style it finds and
    // leaves it transparent, so the next redraw draws transparent icons.
    w.cboDrawStyle.setListIndex(0);
    ASSERT_TRUE(w.picMap.fillSolid());
    const std::vector<std::string> solid = Drawn(w.picMap);
    // Index -1 is no style. The first redraw finds solid fill left by style 0 and so matches
    // solid; the second finds the transparent fill that the first left and matches expected.
    w.cboDrawStyle.setListIndex(-1);
    map.SortIconDisplay();
    EXPECT_EQ(Drawn(w.picMap), solid);
    EXPECT_FALSE(w.picMap.fillSolid());
    map.SortIconDisplay();
    EXPECT_EQ(Drawn(w.picMap), expected);
}

TEST_F(MapOverlay, DrawsOnlyTheRoutesAndRingsThatHavePoints) {
    const auto circles = [&] {
        int count = 0;
        for (const ui::DrawOp& op : w.picMap.drawOps())
            count += op.kind == ui::DrawOp::Kind::Circle;
        return count;
    };
    // Nothing to draw: the picture is left clear.
    w.picMap.line(0, 0, 10, 10, black);
    map.SortIconDisplay();
    EXPECT_TRUE(w.picMap.drawOps().empty());

    // The AI's fleet without the player's, and the other way round.
    Fill(w.lstNavalXAI, w.lstNavalYAI, {{"5000", "5000"}});
    map.SortIconDisplay();
    ASSERT_FALSE(w.picMap.drawOps().empty());
    // On its own, the AI fleet's square is drawn first, filled blue.
    EXPECT_EQ(w.picMap.drawOps().front().fillColour, blue);
    // The comma operator clears both AI fleet lists in one statement.
    w.lstNavalXAI.clear(), w.lstNavalYAI.clear();
    Fill(w.lstNavalX, w.lstNavalY, {{"5000", "5000"}});
    map.SortIconDisplay();
    // With only the player's fleet, no operation uses the AI's blue.
    for (const ui::DrawOp& op : w.picMap.drawOps())
        EXPECT_NE(op.fillColour, blue);

    // Attack points: none at X 0, none for a side without route points.
    w.lstNavalX.clear(), w.lstNavalY.clear();
    // Y 700 is nonzero, so X 0 alone keeps this ring off; the AI's ring is missing because its
    // route lists are empty.
    map.setAttackPoint(Side::Player, {0, 700});
    map.setAttackPoint(Side::AI, {900, 900});
    Fill(w.lstX, w.lstY, {{"1000", "1000"}});
    map.SortIconDisplay();
    EXPECT_EQ(circles(), 1) << "the player's single point, and no ring";
    // With X 1000 the ring appears as the second circle, last in the list and green.
    map.setAttackPoint(Side::Player, {1000, 700});
    map.SortIconDisplay();
    EXPECT_EQ(circles(), 2);
    EXPECT_EQ(w.picMap.drawOps().back().colour, green);
}

TEST_F(MapOverlay, ItemsThatHoldNoNumberCountAsZero) {
    // "abc" and the empty text read as 0, "1500.5" keeps its fraction, and "  250" reads as 250
    // despite its leading spaces. The first leg joins the two points, so its line shows all four
    // values.
    Fill(w.lstXAI, w.lstYAI, {{"abc", "1500.5"}, {"  250", ""}});
    map.DrawAIPoints();
    const std::vector<ui::DrawOp>& ops = w.picMap.drawOps();
    // At least the leg and the two circles are drawn.
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(Describe(ops[0]), "line 0,1500.5 250,0 colour 16384 width 2");
}

TEST_F(MapOverlay, SingleDrawingsPaintOverWhatIsThereAndPutThePenBack) {
    Fill(w.lstX, w.lstY, {{"1000", "1000"}});
    Fill(w.lstNavalX, w.lstNavalY, {{"3000", "3000"}, {"4000", "3000"}});
    map.setAttackPoint(Side::Player, {1000, 1000});
    // Nothing clears the picture here: this line must stay first, and the Invert mode set next
    // must not carry into the route leg or the ring.
    w.picMap.line(0, 0, 10, 10, black);
    w.picMap.setDrawMode(ui::DrawMode::Invert);
    map.DrawNavalPlyrPoints();
    map.DrawAttackPntIcons();
    EXPECT_EQ(Describe(w.picMap.drawOps().front()), "line 0,0 10,10 colour 0 width 2");
    EXPECT_EQ(Describe(w.picMap.drawOps()[1]), "line 3000,3000 4000,3000 colour 255 width 1")
        << "a route is drawn with the copy pen";
    EXPECT_EQ(Describe(w.picMap.drawOps().back()), "circle 1000,1000 r 122 colour 65280 width 3 hollow");
    // After the one-pixel leg and the width-3 hollow ring, width 2 and solid fill are back.
    EXPECT_EQ(w.picMap.drawWidth(), 2);
    EXPECT_TRUE(w.picMap.fillSolid());
}

TEST_F(MapOverlay, NumbersBeforeAnyIconSizeTakeTheMediumSizes) {
    // Radius 0 stands for sizes never set. Drawing a number then installs the medium sizes, radius
    // 90 and ring 122, and places the number at +135,-99 (1135,901).
    state.RoutePntRadius = 0;
    Fill(w.lstXAI, w.lstYAI, {{"1000", "1000"}});
    map.DrawAIPoints();
    EXPECT_EQ(Describe(w.picMap.drawOps().back()), "text 1 at 1135,901 Arial 9 bold colour 16384");
    EXPECT_EQ(state.RoutePntRadius, 90);
    EXPECT_EQ(state.AttackPntRadius, 122);
}

}  // namespace
}  // namespace sortiva
