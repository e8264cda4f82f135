// The main window's front picture as tools/make_pictures.py draws it, at both densities: it shows in
// every interface language, so it carries no words but the program's name. The window's translated
// captions tell what its parts are.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <vector>

#include "resource_pictures.h"

namespace {

using sortiva::testing::ResourcePicture;

// How many pixels of an area stand out from its middle brightness as lettering would (the block letters
// are drawn some hundred levels lighter than what lies under them); a star of the sky is a pixel or two.
int StandingOutPixels(const QImage& picture, const QRect& area) {
    std::vector<int> brightness;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            brightness.push_back(std::max({c.red(), c.green(), c.blue()}));
        }
    std::vector<int> sorted = brightness;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    const int middle = sorted[sorted.size() / 2];
    return int(std::count_if(brightness.begin(), brightness.end(), [middle](int b) { return b > middle + 40; }));
}

TEST(FrontPicture, ShowsNoEnglishWordsAtEitherDensity) {
    // Where the picture once carried English words, in pixels at 96 dpi: the subtitle beside the name in
    // the title bar and under the large name on the right, and the heading of the player's flight.
    const struct {
        const char* words;
        QRect area;
    } places[] = {{"MISSION BUILDER (title bar)", QRect(130, 19, 90, 7)},
                  {"MISSION BUILDER (under the name)", QRect(374, 128, 232, 18)},
                  {"PLAYER FLIGHT", QRect(12, 357, 78, 7)}};
    const struct {
        const char* name;
        double scale;
    } pictures[] = {{"FrontPage.png", 1.0}, {"120DPI Sup Files/SortivaFrontPage120DPI.jpg", 1.25}};
    for (const auto& picture : pictures) {
        const QImage image = ResourcePicture(picture.name);
        ASSERT_FALSE(image.isNull()) << picture.name;
        for (const auto& place : places) {
            const QRect area(int(place.area.x() * picture.scale), int(place.area.y() * picture.scale),
                             int(place.area.width() * picture.scale), int(place.area.height() * picture.scale));
            // Lettering lights a third of its box; a few stars light far less than 2 in 100.
            EXPECT_LT(StandingOutPixels(image, area), area.width() * area.height() / 50)
                << place.words << " in " << picture.name;
        }
    }
}

}  // namespace
