#pragma once

// What the road validator knows of one road table: the statements of its rules file (tools/roads/, the
// format in its README.md). Lines that begin with "layout", "seed" or "family" are the generator's own
// choices and are skipped here.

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

using Position = std::pair<int, int>;  // chief, point line counted from 1

struct RoadRules {
    std::string table;
    std::string map;
    int lines = 0;
    int indent = 2;
    bool grid = false;
    bool legs45 = false;
    bool turns45 = false;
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
