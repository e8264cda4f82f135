// The map pictures and naval-support pictures that the build draws into the program folder's "Maps".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

#include "generator/map_choice/map_picture_geometry.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/map_calibration.h"
#include "generator/flight_groups/takeoff_landing_table.h"
#include "naval/default_fleet_tracks.h"
#include "naval/naval_water.h"
#include "shell/map_pictures.h"
#include "ui/text_list.h"
#include "support/temp_folder.h"
#include "map_pictures_fixture.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

// The pictures that the build drew; every test here reads them, and the run-to-run test compares a
// fresh run of the picture program against them byte for byte.
const QDir builtMaps(QStringLiteral(SORTIVA_MAPS_FOLDER));

// A missing or unreadable file gives a null QImage, which each test checks with isNull before it
// looks at sizes or pixels.
QImage picture(const std::string& name) {
    return QImage(builtMaps.filePath(QString::fromStdString(name)));
}

// Sizes and calibrations are in twips, at 15 to a pixel, rounded to the nearest pixel: 8350 twips
// is 556.67 pixels, so 557.
int pixels(int twips) {
    return int(std::lround(twips / 15.0));
}

// The take-off and landing points of a map in metres.
std::vector<std::pair<double, double>> airbasePoints(const std::string& map) {
    // Rows of both tables may name the map, and each matching row adds its four take-off and
    // landing lines.
    std::vector<std::string_view> lines;
    for (const BasePairLines& row : BasePairTable())
        if (MapDisplayName(row.map) == map)
            lines.insert(lines.end(), {row.axisTakeOff, row.alliedTakeOff, row.axisLanding, row.alliedLanding});
    for (const TwoBaseLines& row : TwoBaseTable())
        if (MapDisplayName(row.map) == map)
            lines.insert(lines.end(), {row.base1TakeOff, row.base1Landing, row.base2TakeOff, row.base2Landing});
    std::vector<std::pair<double, double>> points;
    for (std::string_view line : lines) {
        std::istringstream words{std::string(line)};
        std::string word;
        double x = 0, y = 0;
        // A line is read as one word followed by x and y; a line that does not read that way adds
        // no point, rather than a point at 0,0.
        if (words >> word >> x >> y) points.push_back({x, y});
    }
    return points;
}

using BuiltMapPictures = testing::MapPicturesTest;

TEST_F(BuiltMapPictures, TheGeneratorGivesTheSameFilesOnEveryRun) {
    const testing::TempFolder again;
    QProcess generator;
    // The picture program is given the fresh folder as its only argument and writes its whole set
    // of pictures there.
    generator.start(QStringLiteral(SORTIVA_MAP_PICTURES_TOOL), {QString::fromStdString(again.path().string())});
    ASSERT_TRUE(generator.waitForFinished(180000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    // The fresh folder must hold exactly the expected names, no extra and none missing, before
    // each file's bytes are compared.
    const std::set<QString> expected = testing::MapPictureFileNames();
    const QDir fresh(QString::fromStdString(again.path().string()));
    const QStringList made = fresh.entryList(QDir::Files);
    EXPECT_EQ(std::set<QString>(made.begin(), made.end()), expected);
    for (const QString& name : expected) {
        QFile first(builtMaps.filePath(name)), second(fresh.filePath(name));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly)) << name.toStdString();
        ASSERT_TRUE(second.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(first.readAll() == second.readAll()) << name.toStdString() << " differs between two runs";
    }
}

TEST_F(BuiltMapPictures, EachPictureHasTheSizeOfItsMapsGeometryAndReachesTheCalibrationsOrigin) {
    for (const MapPictureFiles& row : MapPictureTable()) {
        const std::string_view map = MapDisplayName(row.maps.names()[0]);
        SCOPED_TRACE(map);
        const MapPictureGeometry geometry = MapPictureGeometryFor(map);
        for (const MapDensity density : {MapDensity::Normal, MapDensity::High}) {
            // A row has a high-density picture only when row.high is set, so only then is the
            // second density checked.
            if (density == MapDensity::High && !row.high) continue;
            const QImage mapPicture = picture(MapPictureFileName(row, MapPictureKind::Map, density));
            ASSERT_FALSE(mapPicture.isNull());
            EXPECT_EQ(mapPicture.width(), pixels(geometry.map.width));
            EXPECT_EQ(mapPicture.height(), pixels(geometry.map.height));
            // The picture reaches down to the row of y 0 (Pacific's origin lies below its frame-sized picture).
            if (const MapCalibration* calibration = AirCalibration(map); calibration && calibration->MapYSclFact > 8350) {
                EXPECT_EQ(mapPicture.height(), pixels(int(calibration->MapYSclFact)));
            }
            // Rows without naval support have no second picture, so the density loop stops there
            // for them.
            if (!row.navalSupport) continue;
            ASSERT_TRUE(geometry.navSupport);
            const QImage water = picture(MapPictureFileName(row, MapPictureKind::NavalSupport, density));
            ASSERT_FALSE(water.isNull());
            EXPECT_EQ(water.width(), pixels(geometry.navSupport->width));
            EXPECT_EQ(water.height(), pixels(geometry.navSupport->height));
        }
    }
}

TEST_F(BuiltMapPictures, NavalSupportPicturesAreBlackWaterAndWhiteLandAroundEveryAirbase) {
    for (const MapPictureFiles& row : MapPictureTable()) {
        if (!row.navalSupport) continue;
        const std::string map(MapDisplayName(row.maps.names()[0]));
        SCOPED_TRACE(map);
        const QImage water = picture(MapPictureFileName(row, MapPictureKind::NavalSupport, MapDensity::Normal))
                                 .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(water.isNull());
        int black = 0, white = 0, other = 0;
        for (int y = 0; y < water.height(); ++y)
            for (int x = 0; x < water.width(); ++x) {
                // Alpha is masked off so that only the colour counts. Any pixel that is neither
                // pure black nor pure white, such as an antialiased grey edge, counts as other.
                const QRgb colour = water.pixel(x, y) & 0xffffff;
                colour == 0 ? ++black : colour == 0xffffff ? ++white : ++other;
            }
        EXPECT_EQ(other, 0);
        // A row of a summer and a winter map has water where either map has ships.
        bool ships = false;
        // Either map of the row having shipping targets is enough for the row to need water.
        for (const MapName& name : row.maps.names()) ships = ships || MapHasShippingTargets(MapDisplayName(name));
        const MapCalibration* calibration = AirCalibration(map);
        // Water is required only where there is a calibration, but a map without ships must have
        // none either way.
        if (calibration && ships) {
            EXPECT_GT(black, 0) << "no water on a map with ships";
        }
        if (!ships) {
            EXPECT_EQ(black, 0) << "water on a map without ships";
        }
        if (!calibration) continue;
        for (const auto& [x, y] : airbasePoints(map)) {
            // The airbase's metres are turned into pixels in the same way as in the grid test:
            // subtract the offset and divide by the scale, flip y against MapYSclFact, then divide
            // the twips by 15.
            const double px = (x - calibration->xOffset) / calibration->StXSclFact / 15;
            const double py = (calibration->MapYSclFact - (y - calibration->yOffset) / calibration->StYSclFact) / 15;
            // The int casts truncate toward zero, so the pixel taken is the one that holds the
            // point.
            ASSERT_TRUE(water.valid(int(px), int(py))) << "airbase " << x << " " << y << " off the picture";
            EXPECT_EQ(water.pixel(int(px), int(py)) & 0xffffff, 0xffffffu) << "airbase " << x << " " << y;
        }
    }
}

// The fleets' default tracks run on water: both ends, and every point that the route map's leg test walks
// from either end toward the other, in the naval-support pictures of both densities, read through the
// program's own water test.
TEST_F(BuiltMapPictures, DefaultFleetTracksRunOnWater) {
    // The form's picNavSup is the picture that IsNavalWater and NavalLegCrossesLand read, so it is
    // sized and loaded before each check.
    fmQuickMis& window = test.app().form<fmQuickMis>();
    for (const DefaultFleetTracks& tracks : DefaultFleetTrackTable()) {
        const std::string map(MapDisplayName(tracks.map));
        SCOPED_TRACE(map);
        const MapPictureFiles* files = nullptr;
        for (const MapPictureFiles& row : MapPictureTable())
            if (row.maps.contains(map)) files = &row;
        ASSERT_TRUE(files && files->navalSupport);
        const MapPictureGeometry geometry = MapPictureGeometryFor(map);
        ASSERT_TRUE(geometry.navSupport);
        // The box is sized in twips to the naval-support geometry, so that the calibration's
        // metres land on the same pixels as in the picture file.
        window.picNavSup.setWidth(geometry.navSupport->width);
        window.picNavSup.setHeight(geometry.navSupport->height);
        for (const MapDensity density : {MapDensity::Normal, MapDensity::High}) {
            if (density == MapDensity::High && !files->high) continue;
            const std::string name = MapPictureFileName(*files, MapPictureKind::NavalSupport, density);
            const QImage water = picture(name).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(water.isNull()) << name;
            // The pixel callback packs red into the low byte and blue into the high byte: white is
            // 0xffffff and black is 0.
            test.platform().addPicture(name, water.width(), water.height(), [&water](int x, int y) {
                const QRgb pixel = water.pixel(x, y);
                return ui::Colour(qRed(pixel) + 256 * qGreen(pixel) + 65536 * qBlue(pixel));
            });
            window.picNavSup.setPicture(test.platform().loadPicture(name));
            for (const auto& track : {tracks.player, tracks.ai}) {
                // The track is handed to the leg test as text lists, one point per item, the form
                // in which NavalLegCrossesLand takes it.
                ui::TextList xs{"xs"}, ys{"ys"};
                for (const TrackPoint& point : track) {
                    xs.addItem(std::to_string(point.x));
                    ys.addItem(std::to_string(point.y));
                    EXPECT_TRUE(IsNavalWater(float(point.x), float(point.y))) << name << " " << point.x << "," << point.y;
                }
                for (int start : {0, 1}) {
                    // With start 0 the leg is walked from point 0 toward point 1, and with start 1
                    // the other way, so both ends are tested against each other.
                    const TrackPoint far = track[std::size_t(1 - start)];
                    EXPECT_FALSE(NavalLegCrossesLand(xs, ys, 100, float(far.x), float(far.y), start))
                        << name << " from point " << start;
                }
            }
        }
    }
}

}  // namespace
}  // namespace sortiva
