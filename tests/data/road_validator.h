#pragma once

// The road validator: checks the lines that a road table appends against the statements of its rules
// file and names every rule they break. It shares nothing with the generator in tools/roads/.

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/road_rules.h"

namespace sortiva::testing::roads {

struct Fault {
    std::string rule;
    std::string text;
};

// A coordinate in whole centimetres; a third decimal (written only where a line is quoted) is dropped.
std::int64_t centimetres(const std::string& text);

struct XY {
    std::int64_t x = 0, y = 0;
    auto operator<=>(const XY&) const = default;
};

XY pointOf(const std::string& text);

double metresBetween(XY a, XY b);

// The centres of the 200 m road grid: both coordinates odd multiples of 100 m.
bool onGrid(XY p);

struct RoadLine {
    int pos = 0;
    std::vector<std::string> fields;
    XY xy;
    bool key() const { return fields.size() == 6; }
    const std::string& z() const { return fields[2]; }
    bool negative() const { return z().starts_with('-'); }
};

using Sections = std::map<int, std::vector<RoadLine>>;

// A point line with z 120.00 before the last line of its section that is no key line: no plain point.
inline bool insideAt120(const RoadLine& line, const std::vector<RoadLine>& section) {
    return !line.key() && line.pos < int(section.size()) && line.z() == "120.00";
}

// The picture area of a map in map metres.
struct MapArea {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// Every point of every section inside the map's picture area.
std::vector<Fault> checkInsideMapArea(const Sections& sections, const MapArea& area);

// The area of the map that its picture shows, in metres; none for a map without a calibration. Needs the
// application for the map names.
std::optional<MapArea> mapPictureArea(const std::string& map);

// Where the icon of a start or finish marker of the route map stands on the map: the centre of the icon
// drawn from the marker's point, converted as the route map converts a picture point; none for a map
// without a calibration.
std::optional<XY> markerCentre(const std::string& map, const Marker& marker);

// Metres from a point to the nearest point of a road.
double metresToRoad(XY p, const std::vector<RoadLine>& road);

// How many times the legs of one road cross or touch the legs of another.
int crossingsBetween(const std::vector<RoadLine>& a, const std::vector<RoadLine>& b);

// The markers of the route map lie within this many metres of the nearest start or end of the columns.
inline constexpr double MarkerReach = 3000;

class RoadValidator {
public:
    RoadValidator(const RoadRules& rules, const std::vector<std::string>& lines) : r_(rules), lines_(lines) {}

    // `others`: the sections of other tables by table name, for sections shared between tables.
    std::vector<Fault> check(const std::map<std::string, Sections>& others = {});

    const Sections& sections() const { return sections_; }

private:
    const RoadRules& r_;
    const std::vector<std::string>& lines_;
    Sections sections_;
    std::vector<int> order_;
    std::vector<Fault> faults_;

    void fault(const std::string& rule, const std::string& text) { faults_.push_back({rule, text}); }

    static std::vector<std::vector<std::string>> fieldsOf(const std::vector<RoadLine>& lines);

    static std::string at(int chief, int pos);

    bool split();

    // The rules every road section keeps: key line first, plain line last, n, z classes, pairs.
    void formatRules();

    // Per section: key lines with their n, w and speed; pairs; plain 120.00 lines; quoted lines.
    void statements();

    std::size_t lineIndex(int chief, int pos) const;

    void gridAndLegs();

    // The negative runs on straight stretches and the grid legs within the stated step range.
    void runsAndSteps();

    // Where each column reaches the shared road, and how far apart the columns end.
    void approachesAndEnds();

    std::vector<int> columnChiefs() const;

    std::set<XY> commonPoints() const;

    // The columns drive one road: the same common points in the same order, and points of their own only
    // after a start, before an end, where the rules allow one, or on a stated detour.
    void sharedRoad();

    static double route(const std::vector<RoadLine>& lines, std::size_t through);

    static int decimalsOf(const std::string& text);

    static double roundedKm(double metres, int decimals);

    void geometry();

    void places();

    // The grid point a key line stands for, where the rules let key lines stand for grid points.
    std::optional<XY> standInPoint(const RoadLine& line) const;

    // The markers, the train's crossings and clearances, the distances between sections and along them.
    void relations();

    // The other table of the same map: never met, its nearest points as far away as stated.
    void otherTables(const std::map<std::string, Sections>& others);

    // A road laid through lattice corners (road_corner_rules.cpp): the turns beside key lines, the key lines
    // and steps of each corner, the copies of the shared key lines, and the road's clearance from itself.
    void latticeCorners();
    void turnsBesideKeys();
    void keyCopies();
    void selfClearance();
};

// The names of the rules that `lines` break, each once.
std::set<std::string> brokenRules(const RoadRules& rules, const std::vector<std::string>& lines);

}  // namespace sortiva::testing::roads
