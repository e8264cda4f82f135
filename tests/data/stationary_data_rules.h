#pragma once

// The rules that the airbase tables of the earlier maps and the anchored-shipping table must keep, checked
// on the lines the program's own procedures append. Each rule has a name; a check returns the rules a set
// of lines breaks, so that a broken fixture shows which rule caught it.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sortiva::rules {

struct Violation {
    std::string rule;
    std::string detail;
};
using Violations = std::vector<Violation>;

bool Breaks(const Violations& found, const std::string& rule);

std::string Describe(const Violations& found);

// ---- One line ----

struct StaticLine {
    std::string text;
    int id = -1;
    // The class path with its class code ("vehicles.planes.Plane$KI_84_IA").
    std::string classPath;
    std::string army;
    std::string x, y, heading;
    // Everything after the closing "0.0".
    std::string rest;
    double fx() const { return std::stod(x); }
    double fy() const { return std::stod(y); }
    double fh() const { return std::stod(heading); }
};

std::optional<StaticLine> ParseLine(const std::string& text);

std::vector<StaticLine> ParseAll(const std::vector<std::string>& texts, Violations& found);

// The values written with three digits after the point; every other number has two.
const std::set<std::string>& ThreeDecimalValues();

bool TwoDecimals(const std::string& number);

double Distance(const StaticLine& a, const StaticLine& b);

// ---- Airbase tables ----

enum class Side { Axis, Allied };

// A run of planes: its group and its ids in the order written.
struct PlaneRun {
    char group;
    std::vector<int> ids;
};

std::vector<int> Ids(int first, int last);

std::vector<PlaneRun> PlaneLayout(const std::string& name);

// The truck classes of a set by id, from runs of (first id, last id, class).
struct TruckRun {
    int first, last;
    const char* code;
};
using TruckClasses = std::map<int, std::string>;
TruckClasses Classes(std::initializer_list<TruckRun> runs);

enum class TruckPlaces { Same, Reordered };

struct TruckLayout {
    TruckClasses nationSet;  // Japan or Russia
    TruckClasses otherSet;
    std::vector<int> order;
    TruckPlaces places;
    // Reordered sets: how far the one moved place may lie from its twin, and whether it moves along x only
    // by exactly that much.
    double moved = 0;
    bool movedAlongXExactly = false;
};

TruckLayout TruckLayoutNamed(const std::string& name);

// What the lines of one table must be, as far as this table differs from the others of its side.
struct AirbaseRules {
    std::string name;
    Side side;
    std::string planeLayout;
    std::string truckLayout;
    // x min, x max, y min, y max as the table writes them.
    std::array<std::string, 4> area;
    // The side's take-off point of the map.
    double takeOffX, takeOffY;
    // The planes stand one by one with headings of their own instead of in rows.
    bool scattered = false;
    // The classes of groups A, B and C for the nation the plane check runs with (Japan on the Axis side,
    // France on the Allied side).
    std::array<std::string, 3> groupClasses;
};

// One table's lines, by block, from two runs: one with the truck nation (Japan, Russia), the light guns and
// every other box ticked, one with another nation and the heavy guns.
struct AirbaseOutput {
    std::vector<std::string> planes;  // of the run with the nation of `groupClasses`
    std::vector<std::string> nationTrucks;
    std::vector<std::string> otherTrucks;
    std::vector<std::string> lightGuns;
    std::vector<std::string> heavyGuns;
    std::vector<std::string> sirens;
    std::vector<std::string> searchLights;
    // The planes of the Allied table of the map, for an Axis table's siren 320.
    std::vector<std::string> alliedPlanesOfMap;
};

bool HasPrefix(const std::string& text, const std::string& prefix);

Violations CheckAirbase(const AirbaseRules& rules, const AirbaseOutput& output);

// ---- Anchored shipping ----

// A map's ship lines as the program writes them for one pair of base owners.
struct ShippingCase {
    std::string map;
    std::string base1Owner, base2Owner;
    std::vector<std::string> lines;
};

// One group as the rules want it: its ids (70 or 310 first), army and suffix.
struct WantedGroup {
    int firstId;
    std::string army;
    std::string suffix;
};

Violations CheckShipLines(const ShippingCase& shipping, const std::vector<WantedGroup>& wanted);

// The places of a group of ships: x, y and heading of each ship in order.
std::vector<std::string> Places(const std::vector<std::string>& lines, std::size_t firstLine);

// Groups of different anchorages stand apart: no ship of one within 100 m of a ship of another.
Violations CheckAnchoragesApart(const std::map<std::string, std::vector<std::string>>& anchorages);

// ---- Rules over several tables ----

// Every line the tables quote stands in what they write, as quoted.
Violations CheckQuotedLines(const std::vector<std::string>& written,
                            const std::vector<std::string>& quoted, const std::string& where);

// The three-decimal values each stand somewhere, and the headings reach both ends of their range.
Violations CheckNumberSpread(const std::vector<std::string>& written);

// The ids the flight groups bomb stand among the lines a table writes before its Union stop.
Violations CheckTargetIds(const std::vector<std::string>& unionLines, const std::vector<int>& targets,
                          const std::string& where);

// Rows that share an anchorage place their ships at exactly the same places; the first row that names an
// anchorage sets them.
Violations CheckSharedAnchorage(std::map<std::string, std::vector<std::string>>& anchorages,
                                const std::string& anchorage, const std::vector<std::string>& places,
                                const std::string& where);

}  // namespace sortiva::rules
