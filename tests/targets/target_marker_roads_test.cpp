// The start and finish markers stand where the target columns drive: each marker's icon, converted to
// metres as a route point is, lies within 3 km of the first or last point of one of its side's column
// roads.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "generator/route_map/map_calibration.h"
#include "generator/route_map/point_conversion.h"
#include "shell/maps.h"
#include "support/test_app.h"
#include "targets/target_column_dispatch.h"
#include "targets/target_markers.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

// The first and last points of the column roads (chiefs 20 to 23 or 30 to 33; the trains are left out)
// of one series.
std::vector<MetrePoint> ColumnRoadEnds(RoadTableProcedure roads, int firstChief) {
    ui::TextList store("lstQuickMisFile");
    roads(store);
    std::vector<MetrePoint> ends;
    bool column = false;
    std::vector<MetrePoint> section;
    const auto close = [&] {
        if (column && !section.empty()) {
            ends.push_back(section.front());
            ends.push_back(section.back());
        }
        section.clear();
    };
    for (const std::string& line : store.items()) {
        if (line.starts_with('[')) {
            close();
            const int chief = std::stoi(line.substr(1));
            column = chief >= firstChief && chief <= firstChief + 3;
            continue;
        }
        float x = 0, y = 0;
        if (std::sscanf(line.c_str(), "%f %f", &x, &y) == 2) section.push_back({x, y});
    }
    close();
    return ends;
}

double DistanceToNearest(MetrePoint at, const std::vector<MetrePoint>& ends) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const MetrePoint& end : ends)
        nearest = std::min(nearest, std::hypot(double(at.x) - end.x, double(at.y) - end.y));
    return nearest;
}

// The markers that stand far from their columns' stored first or last lines: the tables of these maps place
// those lines themselves (the plain points between cannot move them), so the route map shows the markers
// where the map's own row draws them and the roads start and end where their stored lines lie.
struct FarMarker {
    const char* map;
    const char* what;
    double leastMetres;  // the stored lines' nearest end lies at least this far from the marker's icon
};
constexpr FarMarker farMarkers[] = {
    {"Desert Online", "Allied Finish", 4000},
    {"M.T.O", "Axis Start", 30000},
    {"M.T.O", "Axis Finish", 30000},
    {"M.T.O", "Allied Start", 40000},
    {"M.T.O", "Allied Finish", 30000},
    {"Manchuria", "Axis Finish", 6000},
};

const FarMarker* FarMarkerOf(const std::string& map, const std::string& what) {
    for (const FarMarker& far : farMarkers)
        if (map == far.map && what == far.what) return &far;
    return nullptr;
}

struct Check {
    std::string map;
    MarkerPoint marker;
    int firstChief;
    const char* what;
};

TEST(TargetMarkers, EveryColumnMarkerStandsWithinThreeKilometresOfItsRoadsEnds) {
    testing::TestApp test;
    std::vector<Check> checks;
    for (const MarkerRow& row : ColumnMarkerRows())
        for (const MapName& name : row.maps.names()) {
            const std::string map(MapDisplayName(name));
            if (row.axisStart) checks.push_back({map, *row.axisStart, 20, "Axis Start"});
            if (row.axisFinish) checks.push_back({map, *row.axisFinish, 20, "Axis Finish"});
            checks.push_back({map, row.alliedStart, 30, "Allied Start"});
            checks.push_back({map, row.alliedFinish, 30, "Allied Finish"});
        }
    // On the two-base maps the first pair is the columns of base 2's owner, whose roads are the 20-series.
    for (const VariableBaseMarkerRow& row : VariableBaseColumnMarkerRows()) {
        const std::string map(MapDisplayName(row.maps.names()[0]));
        checks.push_back({map, row.firstStart, 20, "first Start"});
        checks.push_back({map, row.firstFinish, 20, "first Finish"});
        checks.push_back({map, row.secondStart, 30, "second Start"});
        checks.push_back({map, row.secondFinish, 30, "second Finish"});
    }
    int measured = 0;
    for (const Check& check : checks) {
        SCOPED_TRACE(check.map + " " + check.what);
        const MapCalibration* calibration = AirCalibration(check.map);
        const TargetColumnRoads* roads = TargetColumnRoadsOf(check.map);
        ASSERT_TRUE(calibration && roads);
        const std::optional<ColumnSeries>& series = check.firstChief == 20 ? roads->series20 : roads->series30;
        // The Brit Base maps' Allied columns have no roads of their own.
        if (!series) continue;
        // The centre of the vehicle icon, which covers x+400 to x+1000 and y-30 to y+340.
        const ConvertedPoint at = ConvertPicturePoint(*calibration, ScaleFactors::Start,
                                                      PictureItemText(check.marker.x + 700),
                                                      PictureItemText(check.marker.y + 155));
        ASSERT_TRUE(at);
        const double distance = DistanceToNearest(at.metres, ColumnRoadEnds(series->roads, check.firstChief));
        if (const FarMarker* far = FarMarkerOf(check.map, check.what))
            EXPECT_GE(distance, far->leastMetres);
        else
            EXPECT_LE(distance, 3000);
        ++measured;
    }
    EXPECT_GT(measured, 60) << "the earlier maps and the two-base maps";
}

}  // namespace
}  // namespace sortiva
