// The map overlay in the real program: routes put into the picture lists are drawn on the map picture's
// Qt widget when the overlay is redrawn.
#include <QImage>
#include <QWidget>

#include "end_to_end_fixture.h"
#include "generator/route_map/route_map.h"

namespace desktop::testing {
namespace {

void Fill(ui::TextList& xs, ui::TextList& ys,
          std::initializer_list<std::pair<const char*, const char*>> points) {
    xs.clear();
    ys.clear();
    for (const auto& [x, y] : points) {
        xs.addItem(x);
        ys.addItem(y);
    }
}

TEST_F(EndToEnd, RoutesInThePictureListsAreDrawnOnTheMap) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    click(quickMis.optIndividual);
    ASSERT_TRUE(quickMis.optIndividual.value());
    QWidget* map = platform().widgetOf(quickMis.picMap);
    ASSERT_NE(map, nullptr);
    const QImage before = map->grab().toImage();

    // Points in twips; 15 twips to a pixel.
    platform().dispatch([&] {
        Fill(quickMis.lstX, quickMis.lstY, {{"1500", "1500"}, {"4500", "1500"}, {"4500", "4500"}});
        Fill(quickMis.lstXAI, quickMis.lstYAI, {{"1500", "6000"}, {"6000", "6000"}});
        Fill(quickMis.lstNavalXAI, quickMis.lstNavalYAI, {{"6000", "3000"}});
        quickMis.routeMap->SortIconDisplay();
    });
    QApplication::processEvents();
    const QImage after = map->grab().toImage();
    ASSERT_EQ(after.size(), before.size());

    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), pen = qRgb(0, 64, 0),
               white = qRgb(255, 255, 255);
    // The flag's pole rises from the first point's centre; beside it the circle's inside shows.
    EXPECT_EQ(after.pixel(103, 102), red) << "the player's first point, filled in the player's colour";
    EXPECT_EQ(after.pixel(300, 300), red);
    EXPECT_EQ(after.pixel(200, 100), pen) << "the leg between them";
    EXPECT_EQ(after.pixel(100, 400), blue) << "the AI's first point";
    EXPECT_EQ(after.pixel(250, 400), pen);
    EXPECT_EQ(after.pixel(400, 200), white) << "the centre of the AI fleet's cross";
    EXPECT_EQ(after.pixel(403, 200), blue) << "the fleet square beside its cross";
    EXPECT_EQ(after.pixel(100, 100 - 12), pen) << "the flag's pole above the first point";
    EXPECT_EQ(after.pixel(100 - 5, 100 - 15), red) << "the flag";
    // The number 1 stands right of the player's first point, its top 1.1 radii above the point; its stem
    // reaches below the leg, which runs along y 100.
    bool numbered = false;
    for (int y = 102; y < 108 && !numbered; ++y)
        for (int x = 109; x < 120 && !numbered; ++x)
            numbered = after.pixel(x, y) == pen;
    EXPECT_TRUE(numbered);
    EXPECT_EQ(after.pixel(500, 500), before.pixel(500, 500)) << "away from the routes the map is as it was";

    // Emptied lists and a redraw give back the map as it was.
    platform().dispatch([&] {
        for (ui::TextList* list : {&quickMis.lstX, &quickMis.lstY, &quickMis.lstXAI, &quickMis.lstYAI,
                                   &quickMis.lstNavalXAI, &quickMis.lstNavalYAI})
            list->clear();
        quickMis.routeMap->SortIconDisplay();
    });
    QApplication::processEvents();
    EXPECT_EQ(map->grab().toImage(), before);
}

}  // namespace
}  // namespace desktop::testing
