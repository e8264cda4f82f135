#pragma once

// What the road validator knows of one road table: the statements of its rules file (tools/roads/, the
// format in its README.md). Lines that begin with "layout", "seed" or "family" are the generator's own
// choices and are skipped here.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sortiva::testing::roads {

struct KeyRule {
    int n = 0;
    double kmh = 0;
    std::string kmhText;
    int w = 0;
};

struct SectionRule {
    int chief = 0;
    int points = 0;
    bool train = false;
};

struct Box {
    int chief = 0;
    int pos = 0;
    std::optional<double> xmin, xmax, ymin, ymax;
};

struct Gap {
    int chief = 0, from = 0, to = 0;
    double min = 0, max = 0;
};

struct Near {
    int chief = 0, pos = 0;
    double x = 0, y = 0, within = 0;
};

struct Distance {
    int a = 0, b = 0;
    double min = 0, max = 0;
};

struct LengthRule {
    std::vector<int> chiefs;
    std::string lo, hi;
};

struct SharedSection {
    int chief = 0;
    std::string table;
    int otherChief = 0;
};

struct Anchor {
    int chief = 0;
    int pos = 0;  // 0: the last point line
    double x = 0, y = 0, min = 0, max = 0;
};

// A start or finish marker of the route map: the point of its cell in twips of the map picture.
struct Marker {
    bool start = true;
    double x = 0, y = 0;
};

// Another table of the same map whose roads this one never meets, its nearest points MIN to MAX km away.
struct Apart {
    std::string table;
    std::string lo;
    std::optional<std::string> hi;
    std::optional<std::vector<int>> chiefs, otherChiefs;  // none: every section
};

struct Crossing {
    int chief = 0, other = 0, count = 0;
};

// Point lines FROM to TO of a section at MIN to MAX metres from the road of another section.
struct Clearance {
    int chief = 0, other = 0, from = 0, to = 0;
    double min = 0;
    std::optional<double> max;
};

// Two point lines of two sections MIN to MAX metres apart; a position 0 is the last point line.
struct Between {
    int chief = 0, pos = 0, chief2 = 0, pos2 = 0;
    double min = 0, max = 0;
};

// A point line MIN to MAX km along its section's road from the first line, or from the last.
struct Along {
    int chief = 0, pos = 0;
    double min = 0, max = 0;
    bool fromEnd = false;
};

// The first point line of a section that every column section holds, reached after METRES of route from
// the section's first line, give or take WITHIN.
struct Approach {
    int chief = 0, pos = 0;
    double metres = 0, within = 0.5;
};

// A lattice corner where the road changes direction at its key lines: the corner in metres, the key lines
// that stand for it (numbered in their section), and the steps (metres along x and y) from the lattice
// point before it and to the lattice point after it. Two key lines: a right angle; one: 45 degrees.
struct Corner {
    std::int64_t x = 0, y = 0;
    std::vector<int> keys;
    std::pair<int, int> before, after;
};

// Where the key lines of a corner lie: the first of a pair FIRST_MIN to FIRST_MAX metres before the corner
// on its incoming leg, the second SECOND_MIN to SECOND_MAX after it on its outgoing leg (both rounded to
// the decimetre), each at most OFF_LEG from its leg's line; a single key line at most SINGLE_WITHIN from
// the corner.
struct CornerKeys {
    double firstMin = 0, firstMax = 0, secondMin = 0, secondMax = 0, offLeg = 0, singleWithin = 0;
};

// Key lines FIRST to LAST of every section: the same n at the same line counted from the shared road's
// first point, the copies at most METRES apart.
struct KeyCopies {
    int first = 0, last = 0;
    double metres = 0;
};

// A section's road never meets itself but at the line two legs share, and every point line lies at least
// METRES from every leg whose both ends are more than LINES lines away from it.
struct SelfClearance {
    int lines = 0;
    double metres = 0;
};

using Position = std::pair<int, int>;  // chief, point line counted from 1

struct RoadRules {
    std::string table;
    std::string map;
    int lines = 0;
    int indent = 2;
    bool grid = false;
    bool legs45 = false;
    bool turns45 = false;
    bool runsStraight = false;                             // the steps into and out of a negative run keep its direction
    bool turnsBesideKeys = false;  // beside a key or 120.00 line a plain point: straight on or 45 degrees
    std::optional<std::pair<double, double>> steps;        // metres a grid leg moves along each axis it moves on
    std::vector<Approach> approaches;
    std::optional<std::pair<int, int>> endsApart;          // least and most metres between two columns' last lines
    std::vector<std::pair<std::string, std::string>> legFree;
    std::vector<SectionRule> sections;
    std::map<Position, KeyRule> keys;
    std::map<Position, std::string> pairs;  // first line of the pair -> z text
    std::set<Position> interior;
    std::map<Position, std::string> quotes;
    std::set<Position> offGrid;
    std::optional<std::pair<int, int>> sharedRoad;  // own points after a start, before an end
    std::vector<std::pair<int, std::string>> own;
    std::vector<std::pair<std::string, std::string>> detours;
    std::optional<int> common;
    std::optional<std::vector<std::string>> bounds;  // xmin xmax ymin ymax texts
    std::vector<LengthRule> lengths;
    std::optional<std::string> longestLeg;
    std::optional<std::pair<double, double>> pairSpacing;
    std::vector<int> staggered;
    std::vector<Distance> startDistances, endDistances;
    std::optional<double> startsWithin, endsWithin;
    std::vector<Box> boxes;
    std::vector<Gap> gaps;
    std::vector<Near> nears;
    std::vector<SharedSection> sharedSections;
    std::vector<Anchor> anchors;
    std::vector<Marker> markers;
    std::optional<double> keysStandIn;  // metres within which a key line stands for a grid point
    std::vector<Apart> aparts;
    std::vector<Crossing> crossings;
    std::vector<Clearance> clearances;
    std::vector<Between> betweens;
    std::vector<Along> alongs;
    std::vector<Corner> corners;
    std::optional<CornerKeys> cornerKeys;
    std::optional<KeyCopies> keyCopies;
    std::optional<SelfClearance> selfClearance;

    const SectionRule* section(int chief) const {
        for (const SectionRule& s : sections)
            if (s.chief == chief) return &s;
        return nullptr;
    }
};

// The words of a rules line: blank-separated, a double-quoted text one word.
std::vector<std::string> ruleWords(const std::string& line);

// A number, or none for "-".
std::optional<double> numberOrOpen(const std::string& word);

// Chief numbers separated by commas ("30,31").
std::vector<int> chiefList(const std::string& list);

// Adds one statement (its words) to `r`; an unknown or incomplete statement throws.
void readStatement(RoadRules& r, const std::vector<std::string>& w);

// Reads a rules file; a line it cannot read throws, naming the file and the line.
RoadRules readRoadRules(const std::string& path);

}  // namespace sortiva::testing::roads
