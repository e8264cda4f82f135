// What the program's tables hold of each map: where its airbases, their objects and its roads stand, and
// where its ships lie.
#include "tools/map_pictures/table_facts.h"

#include <charconv>
#include <string>

#include "data/airbase_columns/base_column_table.h"
#include "data/anchored_shipping_table.h"
#include "data/static_camera_table.h"
#include "data/traffic_circuits.h"
#include "generator/airbases/airbase_icon_table.h"
#include "generator/flight_groups/flight_group_section.h"
#include "generator/flight_groups/takeoff_landing_table.h"
#include "generator/templates/template_lines.h"
#include "naval/default_fleet_tracks.h"
#include "shell/countries.h"
#include "targets/airbase_population_dispatch.h"
#include "targets/target_column_dispatch.h"
#include "ui/text_list.h"

namespace map_pictures {
namespace {

using sortiva::MapGroup;
using sortiva::MapName;

// The whole word must be a number: "12.5x" gives nothing, as does an empty word or a leading plus
// sign or blank, which from_chars does not accept.
std::optional<double> numberOf(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

void addPoint(std::vector<Metres>& points, std::string_view line) {
    // A line that holds no point adds nothing, without a message.
    if (const std::optional<Metres> point = PointOfLine(line)) points.push_back(*point);
}

template <class Lines>
void addPoints(std::vector<Metres>& points, const Lines& lines) {
    for (std::string_view line : lines) addPoint(points, line);
}

// The roads of lines that each road's header starts ("[20_Chief_Road]"), its point lines following.
void addRoads(std::vector<std::vector<Metres>>& roads, const ui::TextList& lines) {
    for (int k = 0; k < lines.listCount(); ++k) {
        const std::string& line = lines.list(k);
        // A header opens a new, empty road. Point lines before the first header are dropped, and
        // lines inside a road that are not points are passed over.
        if (line.starts_with('['))
            roads.emplace_back();
        else if (!roads.empty())
            addPoint(roads.back(), line);
    }
}

// The options under which an airbase table writes every object it has: every defence of both sides'
// bases, the sirens of a bomb point 2, and every option of both variable bases, which `owner` holds.
sortiva::AirbasePopulationOptions everyObjectFor(const std::string& owner) {
    sortiva::AirbasePopulationOptions options;
    options.bombPoint2 = true;
    for (sortiva::AirbaseDefenceBoxes* boxes : {&options.axis, &options.allied}) {
        boxes->antiAircraft = boxes->light = boxes->heavy = boxes->searchLights = true;
        boxes->guns.fill(true);
    }
    // Both bases get the same owner, so each owner is asked for in its own pass.
    options.owners = {owner, owner};
    // Twelve options, every one turned on.
    options.base1Options = options.base2Options = "1|1|1|1|1|1|1|1|1|1|1|1";
    return options;
}

}  // namespace

std::optional<Metres> PointOfLine(std::string_view line) {
    const std::vector<std::string_view> words = sortiva::LineFields(line);
    if (words.empty()) return std::nullopt;
    // A point line starts with x; a static object's line has its class and army digit before it; a
    // waypoint line its kind.
    std::size_t x = 1;
    // A first word that is a number is x itself; one ending in "_Static" puts x fourth; any other
    // first word is taken as a kind, with x second.
    if (numberOf(words[0]))
        x = 0;
    else if (words[0].ends_with("_Static"))
        x = 3;
    // Both x and the word after it must be there: a static object's line needs at least five
    // words.
    if (words.size() < x + 2) return std::nullopt;
    const std::optional<double> east = numberOf(words[x]), north = numberOf(words[x + 1]);
    if (!east || !north) return std::nullopt;
    return Metres{*east, *north};
}

// Maps match when any of their names agree in both entry and fixed name.
bool NamesAnyOf(const MapGroup& group, const MapGroup& maps) {
    for (const MapName& a : group.names())
        for (const MapName& b : maps.names())
            if (a.entry == b.entry && a.fixedName == b.fixedName) return true;
    return false;
}

std::vector<Metres> AirbasePoints(const MapGroup& maps) {
    std::vector<Metres> points;
    for (const sortiva::BasePairLines& row : sortiva::BasePairTable())
        if (NamesAnyOf(row.map, maps))
            for (std::string_view line : {row.axisTakeOff, row.alliedTakeOff, row.axisLanding, row.alliedLanding})
                addPoint(points, line);
    for (const sortiva::TwoBaseLines& row : sortiva::TwoBaseTable())
        if (NamesAnyOf(row.map, maps))
            for (std::string_view line : {row.base1TakeOff, row.base1Landing, row.base2TakeOff, row.base2Landing})
                addPoint(points, line);
    return points;
}

std::vector<Metres> TrafficCircuitPoints(const MapGroup& maps) {
    std::vector<Metres> points;
    // For each side, each matching row gives three circuits of four lines, up to twelve points.
    for (const auto circuits : {sortiva::AxisTrafficCircuits, sortiva::AlliedTrafficCircuits})
        for (const sortiva::TrafficCircuitRow& row : circuits())
            if (NamesAnyOf(row.maps, maps))
                for (const sortiva::TrafficCircuit& circuit : {row.circuit, row.base2, row.otherNations})
                    for (std::string_view line : {circuit.firstTakeOff(), circuit.firstLanding(),
                                                  circuit.secondTakeOff(), circuit.secondLanding()})
                        addPoint(points, line);
    return points;
}

std::vector<Twips> AirbaseIconCentres(const MapGroup& maps) {
    std::vector<Twips> centres;
    const auto centreOf = [](sortiva::IconCorner corner) {
        // The icon's corner plus half the icon's size on each axis, in twips.
        return Twips{corner.x + sortiva::BaseIconSize / 2.0, corner.y + sortiva::BaseIconSize / 2.0};
    };
    for (const sortiva::AirbaseIconRow& row : sortiva::AirbaseIconTable()) {
        if (!NamesAnyOf(row.maps, maps)) continue;
        centres.push_back(centreOf(row.first));
        // A one-base row has a single icon; any other kind has two.
        if (row.kind != sortiva::AirbaseMapKind::OneBase) centres.push_back(centreOf(row.second));
    }
    return centres;
}

std::vector<Metres> AirbaseStatics(const MapGroup& maps) {
    std::vector<Metres> points;
    ui::TextList lines("statics");
    // Each of both tables is run for both owners and every country; the points are not merged
    // across these passes.
    for (const sortiva::AirbaseDispatchRow& row : sortiva::AirbaseDispatchTable()) {
        if (!NamesAnyOf(row.map, maps)) continue;
        for (const sortiva::NamedAirbaseTable& table : {row.first, row.second})
            for (const std::string owner : {"Axis", "Allied"})
                for (const sortiva::Country& country : sortiva::Countries()) {
                    // The one list is reused, so it is cleared before each table writes into it.
                    lines.clear();
                    table.table(lines, sortiva::CountryName(country), everyObjectFor(owner));
                    for (int k = 0; k < lines.listCount(); ++k) addPoint(points, lines.list(k));
                }
    }
    for (const auto cameras : {sortiva::BlueCameraTable, sortiva::RedCameraTable})
        for (const sortiva::AirbaseCamera& camera : cameras())
            if (NamesAnyOf(camera.map, maps)) addPoint(points, camera.line);
    for (const sortiva::TwoBaseCameras& cameras : sortiva::TwoBaseCameraTable())
        if (NamesAnyOf(cameras.map, maps))
            for (std::string_view line : {cameras.base1.view(), cameras.base2.view()}) addPoint(points, line);
    return points;
}

std::vector<std::vector<Metres>> Roads(const MapGroup& maps) {
    std::vector<std::vector<Metres>> roads;
    for (const MapGroup& group : sortiva::TargetColumnRoadMaps()) {
        if (!NamesAnyOf(group, maps)) continue;
        // The roads are looked up by the display name of the matching group's first name.
        const sortiva::TargetColumnRoads* series = sortiva::TargetColumnRoadsOf(MapDisplayName(group.names()[0]));
        for (const auto& one : {series->series20, series->series30}) {
            // Either series may be absent for a map.
            if (!one) continue;
            ui::TextList lines("roads");
            one->roads(lines);
            addRoads(roads, lines);
        }
    }
    for (const auto blocks : {sortiva::AxisColumnBlocks, sortiva::AlliedColumnBlocks}) {
        const sortiva::ColumnBlockTable table = blocks();
        for (std::size_t block = 0; block < table.maps.size(); ++block) {
            if (!NamesAnyOf(table.maps[block], maps)) continue;
            const sortiva::ColumnBlockBases& bases = table.bases[block];
            for (const sortiva::BaseColumnSet* base : {&bases.base1, &bases.base2}) {
                // The second base counts only where the block has two bases, and a base without
                // roads is passed over.
                if (!base->roads || (base == &bases.base2 && !bases.twoBases)) continue;
                ui::TextList lines("roads");
                sortiva::AppendRoadTable(lines, base->roads());
                addRoads(roads, lines);
            }
        }
    }
    return roads;
}

std::vector<Metres> WaterPoints(const MapGroup& maps) {
    std::vector<Metres> points;
    for (const sortiva::AnchoredShippingRow& row : sortiva::AnchoredShippingTable())
        if (NamesAnyOf(row.map, maps))
            for (const sortiva::core::TableLines& group : row.groups) addPoints(points, group);
    // Four seaplane groups for each of two armies: eight points when the maps are named.
    if (NamesAnyOf(sortiva::SeaplaneWaterMaps, maps))
        for (int group = 1; group <= 4; ++group)
            for (const sortiva::Army army : {sortiva::Army::Allied, sortiva::Army::Axis})
                addPoint(points, sortiva::SeaplaneWaterPoint(group, army));
    return points;
}

std::vector<std::pair<Twips, Twips>> FleetLegs(const MapGroup& maps) {
    std::vector<std::pair<Twips, Twips>> legs;
    const auto twipsOf = [](sortiva::TrackPoint point) { return Twips{double(point.x), double(point.y)}; };
    for (const sortiva::DefaultFleetTracks& row : sortiva::DefaultFleetTrackTable())
        if (NamesAnyOf(row.map, maps))
            for (const auto& track : {row.player, row.ai})
                for (std::size_t k = 0; k + 1 < track.size(); ++k)
                    legs.push_back({twipsOf(track[k]), twipsOf(track[k + 1])});
    return legs;
}

}  // namespace map_pictures
