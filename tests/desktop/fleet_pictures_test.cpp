// The fleet editor's pictures as tools/make_pictures.py draws them: the pale water at its two sizes and
// the four group icons, red or blue on a transparent background, nose left for the fleet's own groups.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <tuple>

#include "resource_pictures.h"

namespace {

using sortiva::testing::ResourcePicture;

// The water's darkest grey (its ships); the fleet is drawn over it in darker inks.
constexpr int darkestWater = 150;

TEST(FleetPictures, TheWaterIsAPaleGreyPictureAtBothSizes) {
    for (const auto& [name, width, height] : {std::tuple{"NavalWater.png", 950, 545},
                                              {"120DPI Sup Files/NavalPropBkGndDPI120.jpg", 1188, 681}}) {
        const QImage water = ResourcePicture(name);
        ASSERT_FALSE(water.isNull()) << name;
        EXPECT_EQ(water.size(), QSize(width, height)) << name;
        int darkest = 255, spread = 0;
        for (int y = 0; y < water.height(); ++y)
            for (int x = 0; x < water.width(); ++x) {
                const QColor c = water.pixelColor(x, y);
                darkest = std::min({darkest, c.red(), c.green(), c.blue()});
                spread = std::max(spread, std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}));
            }
        EXPECT_GE(darkest, darkestWater) << name;
        EXPECT_LE(spread, 6) << name << " is grey";
    }
}

TEST(FleetPictures, TheGroupIconsAreRedOrBlueAircraftFacingTheirSide) {
    const struct {
        const char* name;
        QRgb body;
        bool noseLeft;
    } icons[] = {{"PlyrRed.png", qRgb(255, 0, 0), true},
                 {"PlyrBlue.png", qRgb(0, 0, 255), true},
                 {"AIRed.png", qRgb(255, 0, 0), false},
                 {"AIBlue.png", qRgb(0, 0, 255), false}};
    for (const auto& icon : icons) {
        const QImage image = ResourcePicture(icon.name).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(32, 32)) << icon.name;
        int body = 0, outline = 0, other = 0;
        int columns[32] = {};
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 0) continue;
                if (qAlpha(p) == 255 && (p & 0xFFFFFF) == (icon.body & 0xFFFFFF)) {
                    ++body;
                    ++columns[x];
                } else if (qAlpha(p) == 255 && (p & 0xFFFFFF) == 0) {
                    ++outline;
                } else {
                    ++other;
                }
            }
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << icon.name << ": transparent background";
        EXPECT_GT(body, 150) << icon.name;
        EXPECT_GT(outline, 60) << icon.name;
        EXPECT_EQ(other, 0) << icon.name << ": only the body colour and black";
        // The wings, the body's widest part, sit on the nose's half.
        const int wings = int(std::max_element(columns, columns + 32) - columns);
        EXPECT_EQ(wings < 16, icon.noseLeft) << icon.name;
    }
}

}  // namespace
