// The target markers as Qt paints them on the route map of the real program: the vehicle markers of
// Berlin in their sides' colours with black windows and wheels and white label boxes, and the ship and
// carrier icons with their hulls and dotted deck lines, at the same pixels over the map picture of either
// screen density.
#include <QImage>
#include <QWidget>

#include "end_to_end_fixture.h"
#include "generator/route_map/route_map.h"
#include "shell/language.h"
#include "shell/map_pictures.h"
#include "targets/ship_icons.h"

namespace desktop::testing {
namespace {

// The pixel of a point of the map picture in twips.
QPoint Pixel(double x, double y) {
    return QPoint(int(x / 15), int(y / 15));
}

TEST_F(EndToEnd, TargetMarkersArePaintedOnTheRouteMapOverEitherMapPicture) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    chooseMap("Berlin");
    click(quickMis.optIndividual);
    click(quickMis.optGroundAttack);
    ASSERT_TRUE(quickMis.optGroundAttack.value());
    QWidget* map = platform().widgetOf(quickMis.picMap);
    ASSERT_NE(map, nullptr);

    const sortiva::MapPictureFiles* row = sortiva::MapPictureFilesFor("Berlin", sortiva::MapDensity::High);
    ASSERT_NE(row, nullptr);
    for (const sortiva::MapDensity density : {sortiva::MapDensity::Normal, sortiva::MapDensity::High}) {
        SCOPED_TRACE(density == sortiva::MapDensity::Normal ? "96 dpi picture" : "120 dpi picture");
        platform().dispatch([&] {
            const ui::Picture picture = platform().loadPicture(
                std::string(SORTIVA_MAPS_FOLDER) + "/" +
                sortiva::MapPictureFileName(*row, sortiva::MapPictureKind::Map, density));
            ASSERT_FALSE(picture.isNull());
            quickMis.picMap.setPicture(picture);
            quickMis.routeMap->SortIconDisplay();
            sortiva::DrawShipIcon(quickMis.picMap, 3000, 4500, "Allied", "Finish");
            sortiva::DrawCarrierIcon(quickMis.picMap, 5000, 6000, "Axis", "None");
        });
        QApplication::processEvents();
        const QImage image = map->grab().toImage();
        const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), black = qRgb(0, 0, 0),
                   white = qRgb(255, 255, 255);

        // Berlin's Axis Start marker at (3900, 1380) and its Allied Start marker at (300, 7080).
        EXPECT_EQ(image.pixel(Pixel(3900 + 450, 1380 + 200)), blue) << "the Axis vehicle's lower body";
        EXPECT_EQ(image.pixel(Pixel(300 + 450, 7080 + 200)), red) << "the Allied vehicle's lower body";
        EXPECT_EQ(image.pixel(Pixel(3900 + 850, 1380 + 60)), black) << "the side window";
        EXPECT_EQ(image.pixel(Pixel(3900 + 530, 1380 + 270)), black) << "a wheel";
        EXPECT_EQ(image.pixel(Pixel(3900 + 560, 1380 - 250)), white) << "the Start label's box, above the text";
        // Berlin's Axis Finish at (7666, 1137): its box reaches 50 twips past the text.
        const double finishWidth = quickMis.picMap.textWidth(sortiva::UIString(977));
        EXPECT_EQ(image.pixel(Pixel(7666 + 550 + finishWidth - 20, 1137 - 170)), white) << "the Finish box's end";

        // The ship's hull: an ellipse 1100 wide and 220 high centred on (3570, 4605).
        EXPECT_EQ(image.pixel(Pixel(3570 - 450, 4605)), red) << "inside the hull";
        EXPECT_NE(image.pixel(Pixel(3570 - 450, 4605 - 100)), red) << "above the hull's narrowing end";
        EXPECT_EQ(image.pixel(Pixel(3570, 4605 - 90)), red) << "inside the hull above the funnel";
        EXPECT_EQ(image.pixel(Pixel(3570, 4605)), black) << "the funnel";
        // The carrier's deck in blue with two dotted white lines across it.
        EXPECT_EQ(image.pixel(Pixel(5000 - 400, 6000 + 100)), blue) << "the deck";
        EXPECT_EQ(image.pixel(Pixel(5000, 6000 - 100)), black) << "the island";
        for (const int lineY : {6000 - 50, 6000 + 60}) {
            int whites = 0, span = 0;
            for (int x = Pixel(5000 - 600, 0).x(); x < Pixel(5000 + 600, 0).x(); ++x, ++span)
                whites += image.pixel(x, Pixel(0, lineY).y()) == white;
            EXPECT_GT(whites, span / 8) << "a deck line at " << lineY;
            EXPECT_LT(whites, span) << "dotted, with gaps";
        }
    }
}

}  // namespace
}  // namespace desktop::testing
