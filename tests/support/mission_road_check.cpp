/*
 * Checks one road section of a mission line by line. PointFields splits each line, and
 * CheckPointLine keeps the sound lines as PointLine records with their mission line numbers and
 * adds a fault text for the others. RoadFaults then checks the kept points as a whole: the indent
 * the section shares, the key lines and their point counts, where 120.00 stands, and the pairs of
 * negative z values. Every fault starts with At's prefix, so a report points at the line it
 * concerns.
 */
#include "support/mission_road_check.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <set>

namespace sortiva::testing {
namespace {

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

// A point line that passed CheckPointLine, so fields always holds three or six entries and z
// always exists; six fields make it a key line.
struct PointLine {
    int number;  // in the mission, counted from 1
    std::vector<std::string> fields;
    bool key() const { return fields.size() == 6; }
    const std::string& z() const { return fields[2]; }
    bool negative() const { return z().starts_with('-'); }
};

// The fields of a point line, or none when its blanks are not the format's: up to two leading blanks (the
// stored roads of some maps keep one or none), one between fields, none at the end.
std::optional<std::vector<std::string>> PointFields(const std::string& line) {
    // find_first_not_of gives npos for a line of blanks only, so the min caps the indent at the
    // line's length, and the next check then rejects the line as empty.
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    if (indent > 2 || line.size() == indent || line.back() == ' ') return std::nullopt;
    std::vector<std::string> fields;
    std::size_t start = indent;
    // Each pass takes the text up to the next blank or the line's end, and after the last field
    // start passes the length and the loop ends. Two blanks in a row give blank == start and
    // reject the line. Example: "  12.5 300 120.00" has indent 2 and gives 12.5, 300 and 120.00.
    while (start <= line.size()) {
        const std::size_t blank = std::min(line.find(' ', start), line.size());
        if (blank == start) return std::nullopt;
        fields.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
    return fields;
}

void CheckPointLine(int number, const std::string& line, bool fleet, std::vector<PointLine>& points,
                    std::vector<std::string>& faults) {
    // Up to two decimals, or the three decimals ".100" that some fixed road tables keep as stored.
    static const std::regex coordinate(R"((0|[1-9][0-9]*)(\.[0-9]{1,2}|\.100)?)");
    // A fleet's track may run off the map's edge, and its speed has no 0 before the decimal point.
    static const std::regex fleetCoordinate(R"(-?(0|[1-9][0-9]*)(\.[0-9]{1,2})?|-?\.[0-9]{1,2})");
    // z is 120.00, 20.00 or a negative whole number with .00, such as -3.00; RoadFaults later
    // sorts key lines, last lines and negative pairs by this value.
    static const std::regex z(R"(120\.00|20\.00|-[1-9][0-9]*\.00)");
    static const std::regex whole(R"(0|[1-9][0-9]*)");
    static const std::regex speed(R"((0|[1-9][0-9]*)(\.[0-9]+)?)");
    static const std::regex fleetSpeed(R"((0|[1-9][0-9]*)(\.[0-9]+)?|\.[0-9]+)");
    const std::regex& point = fleet ? fleetCoordinate : coordinate;
    const std::optional<std::vector<std::string>> fields = PointFields(line);
    if (!fields || (fields->size() != 3 && fields->size() != 6)) {
        faults.push_back(At(number) + "road line without its blanks and three or six fields: \"" + line + "\"");
        return;
    }
    const std::vector<std::string>& f = *fields;
    bool sound = std::regex_match(f[0], point) && std::regex_match(f[1], point) && std::regex_match(f[2], z);
    // The size limit keeps std::stoi within int for n, which must be at least 2 because a segment
    // counts its key line and at least the line that closes it.
    if (f.size() == 6)
        sound = sound && std::regex_match(f[3], whole) && std::regex_match(f[4], whole) && f[4].size() < 6 &&
                std::stoi(f[4]) >= 2 && std::regex_match(f[5], fleet ? fleetSpeed : speed);
    if (!sound) {
        faults.push_back(At(number) + "road line whose fields are not a point, its value and a key: \"" + line + "\"");
        return;
    }
    // Only sound lines reach the later checks; a faulty line is reported above and then left out
    // of every count.
    points.push_back({number, f});
}

}  // namespace

std::vector<std::string> RoadFaults(const RoadSection& road, bool train) {
    std::vector<std::string> faults;
    std::vector<PointLine> points;
    // Chiefs 100 to 119 are fleets, whose coordinates and speeds follow the looser patterns.
    const bool fleet = road.chief >= 100 && road.chief <= 119;
    for (const auto& [number, line] : road.lines) CheckPointLine(number, line, fleet, points, faults);
    // The name every section-wide fault carries, such as "road of 7_Chief".
    const std::string name = "road of " + std::to_string(road.chief) + "_Chief";
    // One section's point lines share their indent.
    for (const auto& [number, line] : road.lines)
        if (line.starts_with(' ') != road.lines.front().second.starts_with(' '))
            faults.push_back(At(number) + name + " mixes lines with and without leading blanks");
    // Fewer than two sound points leave no segment to check, so the other checks are skipped and
    // the fault points at the section's header.
    if (points.size() < 2) {
        faults.push_back(At(road.header) + name + " has fewer than two point lines");
        return faults;
    }
    if (!points.front().key()) faults.push_back(At(points.front().number) + name + " does not open with a key line");
    if (points.back().key()) faults.push_back(At(points.back().number) + name + " ends with a key line");
    for (std::size_t k = 0; k < points.size(); ++k) {
        const PointLine& p = points[k];
        const bool last = k + 1 == points.size();
        if (p.key() && !last) {
            // closing runs to the next key line or to the last point, and the segment counts both
            // ends. Example: six points with keys at 0 and 3 give n 4 for the key at 0 (points 0
            // to 3) and n 3 for the key at 3 (points 3 to 5).
            std::size_t closing = k + 1;
            while (closing + 1 < points.size() && !points[closing].key()) ++closing;
            if (p.fields[4] != std::to_string(closing - k + 1))
                faults.push_back(At(p.number) + name + ": n " + p.fields[4] + " is not the " +
                                 std::to_string(closing - k + 1) + " points of its segment");
        }
        if (train && p.z() == "120.00") faults.push_back(At(p.number) + name + ": a train's point with 120.00");
        // Every road but a train's needs 120.00 on each key line and on the last line; the plain
        // lines between may carry any allowed z.
        if (!train && (p.key() || last) && p.z() != "120.00")
            faults.push_back(At(p.number) + name + ": " + p.z() + " where 120.00 belongs");
    }
    std::set<std::string> values;
    // Walks the negative z values: a pair moves k on by two, so the pair's second line is never
    // taken as the start of another pair.
    for (std::size_t k = 0; k < points.size();) {
        const PointLine& p = points[k];
        if (!p.negative()) {
            ++k;
            continue;
        }
        // A pair is two neighbouring plain lines with the same negative z, and point k + 2 must
        // exist so that the pair's second line is not the last point.
        const bool pair = k + 2 < points.size() && points[k + 1].z() == p.z() && !p.key() && !points[k + 1].key();
        if (!pair) {
            faults.push_back(At(p.number) + name + ": " + p.z() + " is not on two neighbouring plain lines");
            ++k;
            continue;
        }
        // values holds each negative z already met in a pair, so an insert that finds it reports a
        // repeat within the road.
        if (!values.insert(p.z()).second) faults.push_back(At(p.number) + name + ": a second pair " + p.z());
        if (points[k + 2].negative()) faults.push_back(At(points[k + 2].number) + name + ": two pairs touch");
        k += 2;
    }
    return faults;
}

}  // namespace sortiva::testing
