// What each map picture shows, from the program's own tables: the picture sizes of the map geometry, the
// calibration, and where the tables put land and water.
#include "tools/map_pictures/map_facts.h"

#include <cmath>

#include "generator/map_choice/map_picture_geometry.h"

namespace map_pictures {
namespace {

using sortiva::MapGroup;

// Each pixel is 15 twips, as in the 96 dpi set.
constexpr double twipsPerPixel = 15;

// Takes the first calibration row that names any map of the group; when there is none the result
// is null, and FactsOf then gives only the sizes.
const sortiva::MapCalibration* calibrationOf(const MapGroup& maps) {
    for (const sortiva::MapCalibration& row : sortiva::MapCalibrationTable())
        if (NamesAnyOf(row.map, maps)) return &row;
    return nullptr;
}

const sortiva::MapPictureRow& geometryOf(const MapGroup& maps) {
    const std::span<const sortiva::MapPictureRow> rows = sortiva::MapPictureRows();
    for (const sortiva::MapPictureRow& row : rows)
        if (NamesAnyOf(row.maps, maps)) return row;
    // A group that no row names takes the table's last row.
    return rows.back();
}

bool shippingOn(const MapGroup& maps) {
    for (const sortiva::MapTargets& row : sortiva::MapTargetTable())
        if (NamesAnyOf(row.map, maps) && row.shipping) return true;
    return false;
}

// A missing size takes the frame's size, rounded to whole pixels: 9000 twips / 15 = 600.
int pixels(std::optional<int> twips, int frameTwips) {
    return int(std::lround(double(twips.value_or(frameTwips)) / twipsPerPixel));
}

// Each point becomes a feature of one point, which LandMask marks on its single pixel.
void addPoints(std::vector<Feature>& features, const std::vector<Metres>& points) {
    for (const Metres& point : points) features.push_back({{point}});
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
    // Without a calibration, no roads, land or water are gathered.
    if (!facts.calibration) return facts;
    const sortiva::MapCalibration& c = *facts.calibration;
    const auto metresOf = [&c](Twips point) { return MetresAt(c, point.x / twipsPerPixel, point.y / twipsPerPixel); };

    facts.roads = Roads(row.maps);
    facts.airbases = AirbasePoints(row.maps);
    addPoints(facts.land, TrafficCircuitPoints(row.maps));
    addPoints(facts.land, AirbaseStatics(row.maps));
    for (const Twips& centre : AirbaseIconCentres(row.maps)) facts.land.push_back({{metresOf(centre)}});

    addPoints(facts.water, WaterPoints(row.maps));
    const std::vector<std::pair<Twips, Twips>> legs = FleetLegs(row.maps);
    // This is decided before the legs are added to water, so legs do not count as placed water
    // here. Shipping makes the sea open only when the tables place no water points.
    facts.openSea = !legs.empty() || (shippingOn(row.maps) && facts.water.empty());
    // Each leg becomes a two-point feature, which LandMask widens into a band of water.
    for (const auto& [from, to] : legs) facts.water.push_back({{metresOf(from), metresOf(to)}});
    return facts;
}

Metres MetresAt(const sortiva::MapCalibration& c, double xPixels, double yPixels) {
    // Pixels become twips, then metres by the start factors. y is flipped against MapYSclFact, so
    // pixel y grows downward while metres grow north.
    return {xPixels * twipsPerPixel * c.StXSclFact + c.xOffset,
            (c.MapYSclFact - yPixels * twipsPerPixel) * c.StYSclFact + c.yOffset};
}

double PixelX(const sortiva::MapCalibration& c, double xMetres) {
    return (xMetres - c.xOffset) / c.StXSclFact / twipsPerPixel;
}

double PixelY(const sortiva::MapCalibration& c, double yMetres) {
    // Inverts MetresAt's y: from (M − py·15)·S + o = y follows py = (M − (y − o) / S) / 15.
    return (c.MapYSclFact - (yMetres - c.yOffset) / c.StYSclFact) / twipsPerPixel;
}

}  // namespace map_pictures
