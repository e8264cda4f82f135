// What each map picture shows, from the program's own tables: the picture sizes of the map geometry, the
// calibration, the maps with shipping, the airbases' take-off and landing points and the column roads.
#include "tools/map_pictures/map_facts.h"

#include <cmath>
#include <sstream>

#include "data/target_column_roads.h"
#include "generator/map_choice/map_picture_geometry.h"
#include "generator/flight_groups/takeoff_landing_table.h"
#include "naval/default_fleet_tracks.h"
#include "ui/text_list.h"

namespace map_pictures {
namespace {

using sortiva::MapGroup;
using sortiva::MapName;

constexpr double twipsPerPixel = 15;
// How far the land reaches around an airbase's point and on each side of a road, in metres.
constexpr double airbaseReach = 4000;
constexpr double roadReach = 1500;

// Map names compared as the tables write them, without the string table: the same entry or the same
// fixed text.
bool sameMap(const MapName& a, const MapName& b) {
    return a.entry == b.entry && a.fixedName == b.fixedName;
}
bool names(const MapGroup& group, const MapName& map) {
    for (const MapName& name : group.names())
        if (sameMap(name, map)) return true;
    return false;
}

using RoadTable = void (*)(ui::ItemList&);
struct RoadRow {
    MapName map;
    RoadTable roads;
};
constexpr RoadRow roadTables[] = {
    {224, sortiva::AddChiefRoads20Ardennes}, {203, sortiva::AddChiefRoads20Berlin},
    {204, sortiva::AddChiefRoads20Crimea},   {"Kyushu", sortiva::AddChiefRoads20Kyushu},
    {210, sortiva::AddChiefRoads20Moscow},   {212, sortiva::AddChiefRoads20NewGuinea},
    {"Okinawa", sortiva::AddChiefRoads20Okinawa}, {214, sortiva::AddChiefRoads20Online3},
};

// The x and y of a line "  x y ..." or "  TAKEOFF x y 0 0".
std::optional<Metres> pointOfLine(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string first;
    words >> first;
    Metres point;
    if (first == "TAKEOFF" || first == "LANDING") {
        if (words >> point.x >> point.y) return point;
        return std::nullopt;
    }
    std::istringstream again{std::string(line)};
    if (again >> point.x >> point.y) return point;
    return std::nullopt;
}

void addAirbase(std::vector<LandFeature>& land, std::string_view line) {
    if (const std::optional<Metres> point = pointOfLine(line)) land.push_back({{*point}, airbaseReach});
}

std::vector<LandFeature> landOf(const MapGroup& maps) {
    std::vector<LandFeature> land;
    for (const sortiva::BasePairLines& row : sortiva::BasePairTable())
        if (names(maps, row.map))
            for (std::string_view line : {row.axisTakeOff, row.alliedTakeOff, row.axisLanding, row.alliedLanding})
                addAirbase(land, line);
    for (const sortiva::TwoBaseLines& row : sortiva::TwoBaseTable())
        if (names(maps, row.map))
            for (std::string_view line : {row.base1TakeOff, row.base1Landing, row.base2TakeOff, row.base2Landing})
                addAirbase(land, line);
    for (const RoadRow& row : roadTables) {
        if (!names(maps, row.map)) continue;
        ui::TextList lines("roads");
        row.roads(lines);
        for (int k = 0; k < lines.listCount(); ++k) {
            const std::string& line = lines.list(k);
            if (line.starts_with('[')) {
                land.push_back({{}, roadReach});
            } else if (const std::optional<Metres> point = pointOfLine(line); point && !land.empty()) {
                land.back().points.push_back(*point);
            }
        }
    }
    return land;
}

std::vector<std::pair<Pixels, Pixels>> fleetLegsOf(const MapGroup& maps) {
    std::vector<std::pair<Pixels, Pixels>> legs;
    const auto pixelsOf = [](sortiva::TrackPoint point) {
        return Pixels{point.x / twipsPerPixel, point.y / twipsPerPixel};
    };
    for (const sortiva::DefaultFleetTracks& row : sortiva::DefaultFleetTrackTable()) {
        if (!names(maps, row.map)) continue;
        for (const auto& track : {row.player, row.ai})
            legs.push_back({pixelsOf(track[0]), pixelsOf(track[1])});
    }
    return legs;
}

const sortiva::MapCalibration* calibrationOf(const MapGroup& maps) {
    for (const sortiva::MapCalibration& row : sortiva::MapCalibrationTable())
        if (names(maps, row.map)) return &row;
    return nullptr;
}

bool shippingOn(const MapGroup& maps) {
    for (const sortiva::MapTargets& row : sortiva::MapTargetTable())
        if (names(maps, row.map) && row.shipping) return true;
    return false;
}

const sortiva::MapPictureRow& geometryOf(const MapGroup& maps) {
    const std::span<const sortiva::MapPictureRow> rows = sortiva::MapPictureRows();
    for (const sortiva::MapPictureRow& row : rows)
        for (const MapName& name : row.maps.names())
            if (names(maps, name)) return row;
    return rows.back();
}

int pixels(std::optional<int> twips, int frameTwips) {
    return int(std::lround(double(twips.value_or(frameTwips)) / twipsPerPixel));
}

}  // namespace

MapFacts FactsOf(const sortiva::MapPictureFiles& row) {
    MapFacts facts;
    facts.title = std::string(
        row.normal.name.view().substr(0, row.normal.name.size() - std::string_view(" Map").size()));
    const sortiva::MapPictureRow& geometry = geometryOf(row.maps);
    facts.map = {pixels(geometry.mapWidth, sortiva::MapFrameWidth), pixels(geometry.mapHeight, sortiva::MapFrameHeight)};
    if (row.navalSupport)
        facts.navalSupport = PixelSize{pixels(geometry.navSupWidth, sortiva::MapFrameWidth),
                                       pixels(geometry.navSupHeight, sortiva::MapFrameHeight)};
    facts.calibration = calibrationOf(row.maps);
    facts.shipping = shippingOn(row.maps);
    facts.land = landOf(row.maps);
    facts.fleetLegs = fleetLegsOf(row.maps);
    return facts;
}

Metres MetresAt(const sortiva::MapCalibration& c, double xPixels, double yPixels) {
    return {xPixels * twipsPerPixel * c.StXSclFact + c.xOffset,
            (c.MapYSclFact - yPixels * twipsPerPixel) * c.StYSclFact + c.yOffset};
}

double PixelX(const sortiva::MapCalibration& c, double xMetres) {
    return (xMetres - c.xOffset) / c.StXSclFact / twipsPerPixel;
}

double PixelY(const sortiva::MapCalibration& c, double yMetres) {
    return (c.MapYSclFact - (yMetres - c.yOffset) / c.StYSclFact) / twipsPerPixel;
}

}  // namespace map_pictures
