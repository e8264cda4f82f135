// The naval-support pictures that the build draws, read through the program's own water test, against what
// the program writes into its missions: every road, airbase and airbase object on land, every anchored
// ship and seaplane water point on water, and a fleet's leg across an island refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/airbase_columns/base_columns.h"
#include "data/anchored_shipping_table.h"
#include "data/static_camera_table.h"
#include "data/traffic_circuits.h"
#include "generator/airbases/airbase_icon_table.h"
#include "generator/flight_groups/flight_group_section.h"
#include "generator/flight_groups/takeoff_landing_table.h"
#include "generator/map_choice/map_picture_geometry.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/map_calibration.h"
#include "naval/default_fleet_tracks.h"
#include "naval/naval_water.h"
#include "shell/countries.h"
#include "shell/map_pictures.h"
#include "support/airbase_runs.h"
#include "map_pictures_fixture.h"
#include "support/test_app.h"
#include "targets/airbase_population_dispatch.h"
#include "targets/target_column_dispatch.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

const QDir picturesFolder(QStringLiteral(SORTIVA_MAPS_FOLDER));

// A point of the tables in metres, with what it is for the failure message.
struct Fact {
    std::string what;
    double x = 0, y = 0;
};

// The x and y of a line whose words before them are `skipped` ("  TAKEOFF x y": 1, "  x y z": 0,
// "  70_Static class army x y": 3); none for a line that has no number there (a road's header).
std::optional<std::pair<double, double>> pointAfter(std::string_view line, int skipped) {
    std::istringstream words{std::string(line)};
    std::string word;
    for (int k = 0; k < skipped; ++k) words >> word;
    double x = 0, y = 0;
    if (words >> x >> y) return std::pair{x, y};
    return std::nullopt;
}

void add(std::vector<Fact>& facts, const std::string& what, std::string_view line, int skipped) {
    if (line.starts_with('[')) return;
    if (const auto point = pointAfter(line, skipped)) facts.push_back({what + ": " + std::string(line), point->first, point->second});
}

void addLines(std::vector<Fact>& facts, const std::string& what, const ui::TextList& lines, int skipped) {
    for (int k = 0; k < lines.listCount(); ++k) add(facts, what, lines.list(k), skipped);
}

// What the program puts on land on a map: the roads of its target columns and trains and of its airbase
// vehicle columns, the take-off and landing points of its airbases and of their traffic circuits, every
// object of its populated airbases for every nation and owner, and their cameras.
std::vector<Fact> LandFacts(const std::string& map) {
    std::vector<Fact> facts;
    ui::TextList lines("lstQuickMisFile");
    if (const TargetColumnRoads* roads = TargetColumnRoadsOf(map))
        for (const auto& series : {roads->series20, roads->series30})
            if (series) {
                lines.clear();
                series->roads(lines);
                addLines(facts, "target column road", lines, 0);
            }
    for (const Army side : {Army::Axis, Army::Allied}) {
        lines.clear();
        AppendBaseColumnRoads(lines, side, {.map = map, .nation = "", .planeList = "All", .baseTakesPart = {true, true}});
        addLines(facts, "airbase column road", lines, 0);
    }
    for (const BasePairLines& row : BasePairTable())
        if (MapDisplayName(row.map) == map)
            for (std::string_view line : {row.axisTakeOff, row.alliedTakeOff, row.axisLanding, row.alliedLanding})
                add(facts, "airbase", line, 1);
    for (const TwoBaseLines& row : TwoBaseTable())
        if (MapDisplayName(row.map) == map)
            for (std::string_view line : {row.base1TakeOff, row.base1Landing, row.base2TakeOff, row.base2Landing})
                add(facts, "airbase", line, 1);
    for (const auto circuits : {AxisTrafficCircuits, AlliedTrafficCircuits})
        for (const TrafficCircuitRow& row : circuits())
            if (row.maps.contains(map))
                for (const TrafficCircuit& circuit : {row.circuit, row.base2, row.otherNations})
                    for (std::string_view line : {circuit.firstTakeOff(), circuit.firstLanding(),
                                                  circuit.secondTakeOff(), circuit.secondLanding()})
                        add(facts, "traffic circuit", line, 1);
    for (const std::string owner : {"Axis", "Allied"})
        for (const Country& country : Countries()) {
            lines.clear();
            const AirbasePopulationOptions options = testing::EveryPacificOption(owner);
            PopulateAxisAirBase(lines, map, CountryName(country), options.owners, options);
            PopulateAlliedAirBase(lines, map, CountryName(country), options.owners, options);
            addLines(facts, "airbase object", lines, 3);
        }
    for (const auto cameras : {BlueCameraTable, RedCameraTable})
        for (const AirbaseCamera& camera : cameras())
            if (MapDisplayName(camera.map) == map) add(facts, "camera", camera.line, 0);
    for (const TwoBaseCameras& cameras : TwoBaseCameraTable())
        if (MapDisplayName(cameras.map) == map)
            for (std::string_view line : {cameras.base1.view(), cameras.base2.view()}) add(facts, "camera", line, 0);
    return facts;
}

// What the program puts on water on a map: its anchored ships for every owner and the seaplanes' water
// points.
std::vector<Fact> WaterFacts(const std::string& map) {
    std::vector<Fact> facts;
    for (const AnchoredShippingRow& row : AnchoredShippingTable())
        if (MapDisplayName(row.map) == map)
            for (const core::TableLines& group : row.groups)
                for (std::string_view line : group) add(facts, "anchored ship", line, 3);
    if (SeaplaneWaterMaps.contains(map))
        for (int group = 1; group <= 4; ++group)
            for (const Army army : {Army::Allied, Army::Axis}) add(facts, "seaplane", SeaplaneWaterPoint(group, army), 1);
    return facts;
}

class FactsOnPictures : public testing::MapPicturesTest {
protected:

    // Puts the map's naval-support picture of the density into the window's hidden water picture, which
    // the water test reads.
    void loadWaterPicture(const MapPictureFiles& files, const std::string& map, MapDensity density) {
        fmQuickMis& window = test.app().form<fmQuickMis>();
        const MapPictureGeometry geometry = MapPictureGeometryFor(map);
        ASSERT_TRUE(geometry.navSupport);
        window.picNavSup.setWidth(geometry.navSupport->width);
        window.picNavSup.setHeight(geometry.navSupport->height);
        const std::string name = MapPictureFileName(files, MapPictureKind::NavalSupport, density);
        const QImage water = QImage(picturesFolder.filePath(QString::fromStdString(name))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(water.isNull()) << name;
        test.platform().addPicture(name, water.width(), water.height(), [water](int x, int y) {
            const QRgb pixel = water.pixel(x, y);
            return ui::Colour(qRed(pixel) + 256 * qGreen(pixel) + 65536 * qBlue(pixel));
        });
        window.picNavSup.setPicture(test.platform().loadPicture(name));
    }
};

// A point of the simulator's map on the picture, in twips: the inverse of the route map's conversion.
std::pair<float, float> twipsOf(const MapCalibration& c, double x, double y) {
    return {float((x - c.xOffset) / c.StXSclFact), float(c.MapYSclFact - (y - c.yOffset) / c.StYSclFact)};
}

// Every map with a naval-support picture, with the picture table's row, in both densities.
template <class Check>
void ForEveryWaterPicture(Check check) {
    for (const MapPictureFiles& files : MapPictureTable()) {
        if (!files.navalSupport) continue;
        for (const MapName& name : files.maps.names())
            for (const MapDensity density : {MapDensity::Normal, MapDensity::High}) {
                if (density == MapDensity::High && !files.high) continue;
                check(files, std::string(MapDisplayName(name)), density);
            }
    }
}

// A point of the tables beyond the picture's edges, which the water test takes for water, is not looked at;
// nor is a point of land on the same pixel as a ship, where the ship's water holds.
TEST_F(FactsOnPictures, WhatTheMissionsPutOnLandIsLandAndWhatOnWaterIsWater) {
    ForEveryWaterPicture([this](const MapPictureFiles& files, const std::string& map, MapDensity density) {
        const MapCalibration* calibration = AirCalibration(map);
        if (!calibration) return;
        SCOPED_TRACE(map + (density == MapDensity::High ? " (high density)" : ""));
        loadWaterPicture(files, map, density);
        const PictureSize size = *MapPictureGeometryFor(map).navSupport;
        const auto pixelOf = [](float x, float y) { return std::pair{int(std::floor(x / 15)), int(std::floor(y / 15))}; };
        std::set<std::pair<int, int>> shipPixels;
        for (const Fact& fact : WaterFacts(map)) {
            const auto [x, y] = twipsOf(*calibration, fact.x, fact.y);
            shipPixels.insert(pixelOf(x, y));
            EXPECT_TRUE(IsNavalWater(x, y)) << fact.what << " at " << x << "," << y << " twips";
        }
        for (const Fact& fact : LandFacts(map)) {
            const auto [x, y] = twipsOf(*calibration, fact.x, fact.y);
            if (x < 0 || y < 0 || x >= float(size.width) || y >= float(size.height) || shipPixels.contains(pixelOf(x, y)))
                continue;
            EXPECT_FALSE(IsNavalWater(x, y)) << fact.what << " at " << x << "," << y << " twips";
        }
        if (const AirbaseIconRow* icons = AirbaseIconsFor(map))
            for (const IconCorner corner : {icons->first, icons->second}) {
                if (icons->kind == AirbaseMapKind::OneBase && corner == icons->second) continue;
                const float x = corner.x + BaseIconSize / 2.0f, y = corner.y + BaseIconSize / 2.0f;
                EXPECT_FALSE(IsNavalWater(x, y)) << "the centre of the base icon at " << x << "," << y;
            }
    });
}

// From the start of a default fleet track toward each airbase of the map and on to the first water beyond
// it, a leg that the water test refuses as the route map does.
TEST_F(FactsOnPictures, AFleetsLegAcrossAnAirbasesLandIsRefused) {
    ForEveryWaterPicture([this](const MapPictureFiles& files, const std::string& map, MapDensity density) {
        const DefaultFleetTracks* tracks = DefaultFleetTracksFor(map);
        if (!tracks) return;
        SCOPED_TRACE(map + (density == MapDensity::High ? " (high density)" : ""));
        loadWaterPicture(files, map, density);
        const MapCalibration* calibration = AirCalibration(map);
        for (const Fact& airbase : LandFacts(map)) {
            if (!airbase.what.starts_with("airbase:")) continue;
            const TrackPoint start = tracks->player[0];
            ASSERT_TRUE(IsNavalWater(float(start.x), float(start.y)));
            const auto [ax, ay] = twipsOf(*calibration, airbase.x, airbase.y);
            const float dx = ax - float(start.x), dy = ay - float(start.y);
            float beyond = 1;
            while (!IsNavalWater(start.x + beyond * dx, start.y + beyond * dy)) beyond += 0.01f;
            const float x = start.x + beyond * dx, y = start.y + beyond * dy;
            ui::TextList xs{"xs"}, ys{"ys"};
            xs.addItem(std::to_string(start.x));
            ys.addItem(std::to_string(start.y));
            EXPECT_TRUE(NavalLegCrossesLand(xs, ys, 100, x, y, 0)) << "to " << x << "," << y << " over " << airbase.what;
        }
    });
}

}  // namespace
}  // namespace sortiva
