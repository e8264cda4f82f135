// The advanced options in the real program: opened from the quick-mission window, an assignment made with
// two real clicks on the icons, a caption cycled, a height picture flipped, the arrows painted, Apply.
#include <QImage>

#include "end_to_end_fixture.h"

namespace desktop::testing {
namespace {

// Whether some pixel of the widget's painted image within `radius` of a point has the colour.
bool paintedNear(QWidget& widget, QPoint at, int radius, QRgb colour) {
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x)
            if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

// A point of the picture in twips, as a pixel of its widget (inside its two-pixel border).
QPoint pixelOf(double x, double y) {
    return QPoint(int(x / 15) + 2, int(y / 15) + 2);
}

TEST_F(EndToEnd, AdvancedOptionsAssignATargetWithTwoClicksAndApply) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    platform().dispatch([&] {
        for (sortiva::Side side : sortiva::BothSides)
            for (int group = 1; group <= 4; ++group)
                quickMis.planeNumCombo(side, group)->setListIndex(2);
    });
    EXPECT_FALSE(quickMis.imgAdvanced.enabled());
    click(quickMis.chkUseAdvanced);
    ASSERT_TRUE(quickMis.chkUseAdvanced.ticked());
    ASSERT_TRUE(quickMis.imgAdvanced.enabled());

    sortiva::fmAdvanced& advanced = app().form<sortiva::fmAdvanced>();
    bool seen = false;
    whenShown([&] { return platform().windowOf(advanced); },
              [&](QWidget&) {
                  seen = true;
                  QWidget* picture = platform().widgetOf(advanced.picAttackAssign);
                  ASSERT_NE(picture, nullptr);
                  // The default arrows: player group 2's red heads along the row y = 1200.
                  EXPECT_TRUE(paintedNear(*picture, pixelOf(4495 + 200, 1200 - 80), 2, qRgb(255, 0, 0)));

                  click(advanced.lblPlyr2);
                  click(advanced.lblAI3);
                  EXPECT_EQ(advanced.lstPlyr2Target.list(0), "AI3");
                  // The new path from (5660, 1200) to (3330, 4200) with its heads; the old row is empty.
                  EXPECT_TRUE(paintedNear(*picture, pixelOf(4495, 2700), 3, qRgb(255, 0, 0)));
                  EXPECT_TRUE(paintedNear(*picture, pixelOf(5077.5, 1950), 3, qRgb(255, 255, 255)));
                  EXPECT_FALSE(paintedNear(*picture, pixelOf(4495 + 200, 1200 - 80), 2, qRgb(255, 0, 0)));

                  click(advanced.lblPlyrAlt);
                  EXPECT_EQ(advanced.lblPlyrAlt.caption(), "100 metres");
                  click(advanced.imgPlyr2Low);
                  EXPECT_TRUE(advanced.imgPlyr2High.visible());
                  EXPECT_TRUE(advanced.lblPlyrGrp2High.visible());
                  EXPECT_FALSE(advanced.imgPlyr2Low.visible());
                  click(advanced.imgExit);
              });
    click(quickMis.imgAdvanced);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !advanced.visible(); }));
    EXPECT_EQ(advanced.lstPlyr2Target.list(0), "AI3");
    EXPECT_EQ(advanced.lblPlyrAlt.caption(), "100 metres");
}

}  // namespace
}  // namespace desktop::testing
