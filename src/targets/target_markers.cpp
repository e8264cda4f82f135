// The start and finish markers of the target columns and of the target ships on the route map.
#include "targets/target_markers.h"

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/overlay_layers.h"
#include "generator/route_map/route_map.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "targets/ship_icons.h"

namespace sortiva {
namespace {

// The Axis Finish markers of Berlin and Moscow stand where those columns' roads end, their icons' centres
// on the last points of the roads.
constexpr MarkerRow columnMarkerRows[] = {
    {{203}, MarkerPoint{3900, 1380}, MarkerPoint{7666, 1137}, {300, 7080}, {2880, 8040}},  // Berlin
    {{204}, MarkerPoint{480, 1920}, MarkerPoint{2220, 3060}, {4440, 7200}, {3300, 6120}},  // Crimea
    {{208}, MarkerPoint{2820, 660}, MarkerPoint{1020, 720}, {4920, 4320}, {3360, 3420}},   // Kuban
    {{210, 211}, MarkerPoint{4285, 990}, MarkerPoint{5676, 3534}, {1020, 2000}, {1200, 5040}},  // Moscow
    {{224, 225}, MarkerPoint{7280, 850}, MarkerPoint{2410, 2370}, {8600, 5300}, {4420, 7080}},  // Ardennes
    {{213, "Normandy March (Brit Base)", "Normandy January (Brit Base)"},
     MarkerPoint{4200, 6750}, MarkerPoint{5400, 2500}, {3050, 1580}, {620, 820}},
    {{220, 221}, MarkerPoint{420, 3180}, MarkerPoint{0, 750}, {1260, 4860}, {4200, 3360}},  // Stalingrad
    {{219}, MarkerPoint{2510, 3900}, MarkerPoint{2020, 1700}, {4580, 2560}, {5500, 1380}},  // Smolensk
    {{214}, MarkerPoint{2500, 4750}, MarkerPoint{1050, 5650}, {5160, 1680}, {6650, 4800}},  // Online 3
    {{"Burma"}, MarkerPoint{1330, 1830}, MarkerPoint{-40, 1470}, {1985, 4820}, {3000, 6400}},
    {{"Italy (Fiction)"}, MarkerPoint{2680, 1150}, MarkerPoint{4020, 1370}, {150, 6800}, {840, 5700}},
    {{"Norway Winter", "Norway"}, MarkerPoint{7230, 1180}, MarkerPoint{4710, 500}, {4840, 6970}, {5580, 7560}},
    {{"Desert Online"}, MarkerPoint{8010, 1670}, MarkerPoint{5300, 5300}, {5120, 2700}, {350, 1850}},
    {{"M.T.O"}, MarkerPoint{630, 4700}, MarkerPoint{4200, 6230}, {6050, 390}, {7000, 300}},
    {{"Darwin"}, std::nullopt, std::nullopt, {7600, 6780}, {3770, 3750}},
    {{"Kiev"}, MarkerPoint{2400, 4725}, MarkerPoint{2265, 5885}, {5250, 2610}, {6570, 3950}},
    {{"Manchuria"}, MarkerPoint{6070, 9200}, MarkerPoint{5700, 7730}, {1360, 9960}, {3030, 9480}},
    {{"Murmansk Winter", "Murmansk Summer"}, MarkerPoint{7620, 3630}, MarkerPoint{8040, 7170}, {2085, 2185},
     {4670, 1780}},
    {{"Singapore"}, MarkerPoint{8480, 2480}, MarkerPoint{8400, 450}, {4690, 4870}, {2630, 3420}},
    {{"Slovakia Winter", "Slovakia"}, MarkerPoint{5060, 2180}, MarkerPoint{8170, 1930}, {1000, 6950},
     {2070, 4400}},
    {{"Sardegna"}, MarkerPoint{1500, 7100}, MarkerPoint{1750, 4550}, {3280, 500}, {1650, 1880}},
    {{"Bessarabia"}, MarkerPoint{2720, 7750}, MarkerPoint{2270, 6350}, {4470, 2800}, {6100, 3300}},
};

// Searched after the rows above.
constexpr VariableBaseMarkerRow variableBaseMarkerRows[] = {
    {{212}, {6700, 1900}, {4300, 1120}, {3400, 4950}, {1240, 4420}},  // New Guinea
    {{"Okinawa"}, {9887, 1590}, {8180, 2580}, {6750, 4400}, {7250, 5830}},
    {{"Kyushu"}, {4520, 1000}, {3720, 240}, {3510, 7350}, {2420, 4740}},
};

// Unlike the column table, every row here has both Axis points, which DrawShipStartFinish reads
// without a presence check.
constexpr MarkerRow shipMarkerRows[] = {
    {{204}, MarkerPoint{960, 660}, MarkerPoint{1680, 3060}, {5900, 7650}, {3420, 5940}},      // Crimea
    {{207}, MarkerPoint{4450, 3580}, MarkerPoint{960, 1620}, {1020, 6600}, {5040, 6360}},     // Gulf of Finland
    {{208}, MarkerPoint{1200, 2300}, MarkerPoint{0, 1140}, {3720, 4000}, {6780, 6060}},       // Kuban
    {{213}, MarkerPoint{6680, 120}, MarkerPoint{6600, 1980}, {2700, 290}, {1080, 600}},       // Normandy
    {{215}, MarkerPoint{6000, 750}, MarkerPoint{6300, 3420}, {380, 7580}, {1020, 4140}},      // Concentric Islands
    {{216, 217}, MarkerPoint{350, 1680}, MarkerPoint{4800, 2280}, {5150, 7150}, {1740, 5040}},  // Pacific
    {{205}, MarkerPoint{7000, 1700}, MarkerPoint{6800, 4800}, {10, 1950}, {1050, 200}},       // Desert
};

// Returns the first row whose group contains the map, so row order decides between overlapping
// groups; null when no row does.
template <typename Row>
const Row* RowOf(std::span<const Row> rows, std::string_view map) {
    for (const Row& row : rows)
        if (row.maps.contains(map)) return &row;
    return nullptr;
}

// Interface text entries of the two labels. DrawColumnMarker also compares a label with the Start
// text to choose its placement.
constexpr int startLabel = 976, finishLabel = 977;

// Draws one side's start and finish icons, labelled with the interface's Start and Finish texts.
void DrawColumnPair(MarkerPoint start, MarkerPoint finish, const std::string& side) {
    DrawColumnMarker(start.x, start.y, side, UIString(startLabel));
    DrawColumnMarker(finish.x, finish.y, side, UIString(finishLabel));
}

// Only these two owner texts get markers; a base with any other owner draws nothing.
bool IsSide(const std::string& side) {
    return side == "Axis" || side == "Allied";
}

}  // namespace

// The tables are exposed as spans over the constant arrays, in search order.
std::span<const MarkerRow> ColumnMarkerRows() {
    return columnMarkerRows;
}

std::span<const VariableBaseMarkerRow> VariableBaseColumnMarkerRows() {
    return variableBaseMarkerRows;
}

std::span<const MarkerRow> ShipMarkerRows() {
    return shipMarkerRows;
}

// Column rows are tried first and end the search, so a map with a column row never reaches the
// variable-base table.
void DrawColumnStartFinish(fmQuickMis&) {
    const std::string map = CurrentMap();
    if (const MarkerRow* row = RowOf(ColumnMarkerRows(), map)) {
        // Darwin's row has no Axis points, so only its Allied pair is drawn.
        if (row->axisStart && row->axisFinish) DrawColumnPair(*row->axisStart, *row->axisFinish, "Axis");
        DrawColumnPair(row->alliedStart, row->alliedFinish, "Allied");
        return;
    }
    // Example: on Okinawa with CurBase2 "Axis" and CurBase1 "Allied", the Axis markers go at
    // (9887, 1590) and (8180, 2580), and the Allied markers at (6750, 4400) and (7250, 5830).
    if (const VariableBaseMarkerRow* row = RowOf(VariableBaseColumnMarkerRows(), map)) {
        const MainSV& main = mainSV();
        if (IsSide(main.CurBase2)) DrawColumnPair(row->firstStart, row->firstFinish, main.CurBase2);
        if (IsSide(main.CurBase1)) DrawColumnPair(row->secondStart, row->secondFinish, main.CurBase1);
    }
}

// Offsets are in picture twips from (x, y). The body spans x+400 to x+1000 and y-30 to y+270, and
// the wheels are centred on its bottom edge.
void DrawColumnMarker(float x, float y, const std::string& side, const std::string& label) {
    ui::PictureBox& map = app().form<fmQuickMis>().picMap;
    const ui::Colour sideColour = side == "Allied" ? ui::colours::red : ui::colours::blue;
    const ui::Colour pen = map.foreColor();
    const double left = x, top = y;
    // Saved here and restored at the end, because the boxes below switch the fill to solid.
    const bool fillSolid = map.fillSolid();
    map.setFillColor(ui::colours::black);
    map.setFillSolid(true);
    map.setDrawMode(ui::DrawMode::CopyPen);

    map.box(left + 400, top + 120, left + 1000, top + 270, sideColour, true);  // lower body
    map.box(left + 550, top - 30, left + 1000, top + 120, sideColour, true);   // upper body
    map.box(left + 620, top + 10, left + 680, top + 90, ui::colours::black, true);   // door window
    map.box(left + 740, top + 10, left + 950, top + 120, ui::colours::black, true);  // side window
    map.setDrawWidth(1);
    map.line(left + 550, top + 10, left + 550, top + 270, pen);  // door edges and handle
    map.line(left + 680, top + 10, left + 680, top + 270, pen);
    map.line(left + 610, top + 130, left + 640, top + 130, pen);
    map.setDrawWidth(2);
    // A closed outline of the stepped body: the first and last points coincide, so its seven
    // points give six segments.
    const double outline[][2] = {{400, 270}, {1000, 270}, {1000, -30}, {550, -30}, {550, 120}, {400, 120}, {400, 270}};
    for (std::size_t k = 0; k + 1 < std::size(outline); ++k)
        map.line(left + outline[k][0], top + outline[k][1], left + outline[k + 1][0], top + outline[k + 1][1], pen);
    map.circle(left + 530, top + 270, 70, pen);  // wheels
    map.circle(left + 880, top + 270, 70, pen);

    // The font is set before textWidth so that the measurement reflects Arial 10 bold.
    ui::Font font = map.font();
    font.name = "Arial";
    font.size = 10;
    font.bold = true;
    map.setFont(font);
    // The width measured is that of the chosen interface text, not of the label passed in.
    const bool start = label == UIString(startLabel);
    const double w = map.textWidth(UIString(start ? startLabel : finishLabel));
    // A Start label stands above the icon; a Finish label's box reaches 50 beyond the text, and on Burma it
    // stands below the icon.
    const double textLeft = start ? left + 550 : left + 500;
    // Example: Burma's Axis Finish at top 1470 gets a box from 1860 to 2040 with text from 1820;
    // elsewhere the box runs from top-260 to top-80.
    const bool below = !start && CurrentMap() == "Burma";
    const double boxTop = below ? top + 390 : top - 260, boxBottom = below ? top + 570 : top - 80;
    map.box(textLeft, boxTop, left + 550 + w, boxBottom, ui::colours::white, true);
    // print draws at the picture's current point, so the point is set first: 20 above the box top
    // over the icon, 40 above it below the icon.
    map.setCurrentX(textLeft);
    map.setCurrentY(below ? top + 350 : top - 280);
    map.print(label);
    map.setFillSolid(fillSolid);
}

// With the ship attack on, the four ship markers are drawn over what is already on the picture; a
// map without a ship row draws nothing.
void DrawShipStartFinish(fmQuickMis& window) {
    if (window.optAntiShip.value()) {
        const MarkerRow* row = RowOf(ShipMarkerRows(), CurrentMap());
        if (!row) return;
        const auto draw = [&](MarkerPoint at, const char* side, const char* label) {
            DrawShipIcon(window.picMap, at.x, at.y, side, label);
        };
        draw(*row->axisStart, "Axis", "Start");
        draw(*row->axisFinish, "Axis", "Finish");
        draw(row->alliedStart, "Allied", "Start");
        draw(row->alliedFinish, "Allied", "Finish");
        return;
    }
    // cls wipes everything on the picture, so the player, AI and both naval route sets are drawn
    // again after it.
    window.picMap.cls();
    RouteMap& routes = *window.routeMap;
    routes.DrawPlyrPoints();
    routes.DrawAIPoints();
    routes.DrawNavalPlyrPoints();
    routes.DrawNavalAIPoints();
}

// With the ship attack off on a map without vehicle targets, nothing is drawn and the vehicle
// option's enabled state is left as it was.
void RefreshShipStartFinish() {
    fmQuickMis& window = app().form<fmQuickMis>();
    if (window.optAntiShip.value()) {
        DrawShipStartFinish(window);
    } else if (MapHasVehicleTargets(CurrentMap())) {
        DrawShipStartFinish(window);
        window.optGroundAttack.setEnabled(true);
    }
}

}  // namespace sortiva
