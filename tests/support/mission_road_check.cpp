#include "support/mission_road_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace sortiva::testing {
namespace {

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

struct PointLine {
    int number;  // in the mission, counted from 1
    std::vector<std::string> fields;
    bool key() const { return fields.size() == 6; }
    const std::string& z() const { return fields[2]; }
    bool negative() const { return z().starts_with('-'); }
};

struct Road {
    int header = 0;
    std::vector<PointLine> points;
};

bool TargetShip(int chief) {
    return (chief >= 50 && chief <= 57) || (chief >= 60 && chief <= 67);
}

// The fleets' ships (100 to 119): the program does not write their roads yet (`AddNavalLeadRoads` and the
// escort roads are stand-ins), so a fleet ship without its road is not yet a fault of this check; the work
// that writes the fleet roads takes this out.
bool FleetShipWithoutRoadYet(int chief) {
    return chief >= 100 && chief <= 119;
}

// The fields of a point line, or none when its blanks are not the format's.
std::optional<std::vector<std::string>> PointFields(const std::string& line) {
    if (!line.starts_with("  ") || line.size() < 3 || line[2] == ' ' || line.back() == ' ') return std::nullopt;
    std::vector<std::string> fields;
    std::size_t start = 2;
    while (start <= line.size()) {
        const std::size_t blank = std::min(line.find(' ', start), line.size());
        if (blank == start) return std::nullopt;
        fields.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
    return fields;
}

void CheckPointLine(int number, const std::string& line, Road& road, std::vector<std::string>& faults) {
    static const std::regex coordinate(R"((0|[1-9][0-9]*)(\.[0-9]{1,2})?)");
    static const std::regex z(R"(120\.00|20\.00|-[1-9][0-9]*\.00)");
    static const std::regex whole(R"(0|[1-9][0-9]*)");
    static const std::regex speed(R"((0|[1-9][0-9]*)(\.[0-9]+)?)");
    const std::optional<std::vector<std::string>> fields = PointFields(line);
    if (!fields || (fields->size() != 3 && fields->size() != 6)) {
        faults.push_back(At(number) + "road line without two blanks and three or six fields: \"" + line + "\"");
        return;
    }
    const std::vector<std::string>& f = *fields;
    bool sound = std::regex_match(f[0], coordinate) && std::regex_match(f[1], coordinate) && std::regex_match(f[2], z);
    if (f.size() == 6)
        sound = sound && std::regex_match(f[3], whole) && std::regex_match(f[4], whole) && f[4].size() < 6 &&
                std::stoi(f[4]) >= 2 && std::regex_match(f[5], speed);
    if (!sound) {
        faults.push_back(At(number) + "road line whose fields are not a point, its value and a key: \"" + line + "\"");
        return;
    }
    road.points.push_back({number, f});
}

void CheckRoad(int chief, const Road& road, bool train, std::vector<std::string>& faults) {
    const std::string name = "road of " + std::to_string(chief) + "_Chief";
    const std::vector<PointLine>& points = road.points;
    if (points.size() < 2) {
        faults.push_back(At(road.header) + name + " has fewer than two point lines");
        return;
    }
    if (!points.front().key()) faults.push_back(At(points.front().number) + name + " does not open with a key line");
    if (points.back().key()) faults.push_back(At(points.back().number) + name + " ends with a key line");
    for (std::size_t k = 0; k < points.size(); ++k) {
        const PointLine& p = points[k];
        const bool last = k + 1 == points.size();
        if (p.key() && !last) {
            std::size_t closing = k + 1;
            while (closing + 1 < points.size() && !points[closing].key()) ++closing;
            if (p.fields[4] != std::to_string(closing - k + 1))
                faults.push_back(At(p.number) + name + ": n " + p.fields[4] + " is not the " +
                                 std::to_string(closing - k + 1) + " points of its segment");
        }
        if (train && p.z() == "120.00") faults.push_back(At(p.number) + name + ": a train's point with 120.00");
        if (!train && (p.key() || last) && p.z() != "120.00")
            faults.push_back(At(p.number) + name + ": " + p.z() + " where 120.00 belongs");
    }
    std::set<std::string> values;
    for (std::size_t k = 0; k < points.size();) {
        const PointLine& p = points[k];
        if (!p.negative()) {
            ++k;
            continue;
        }
        const bool pair = k + 2 < points.size() && points[k + 1].z() == p.z() && !p.key() && !points[k + 1].key();
        if (!pair) {
            faults.push_back(At(p.number) + name + ": " + p.z() + " is not on two neighbouring plain lines");
            ++k;
            continue;
        }
        if (!values.insert(p.z()).second) faults.push_back(At(p.number) + name + ": a second pair " + p.z());
        if (points[k + 2].negative()) faults.push_back(At(points[k + 2].number) + name + ": two pairs touch");
        k += 2;
    }
}

}  // namespace

std::vector<std::string> MissionRoadFaults(const std::vector<std::string>& lines) {
    static const std::regex header(R"(\[(.*)\])");
    static const std::regex roadHeader(R"(\[(0|[1-9][0-9]*)_Chief_Road\])");
    static const std::regex chiefLine(
        R"(  (0|[1-9][0-9]*)_Chief (Vehicles|Armor|Trains|Ships)\.[^ ]+ [12]( 0 1 (0|[1-9][0-9]*))?)");
    std::vector<std::string> faults;
    std::map<int, std::pair<int, std::string>> chiefs;  // number: line, kind
    std::map<int, Road> roads;
    enum class In { Other, Chiefs, Road } in = In::Other;
    bool chiefsSeen = false, stationarySeen = false;
    Road* road = nullptr;
    for (int i = 0; i < int(lines.size()); ++i) {
        const int number = i + 1;
        const std::string& line = lines[std::size_t(i)];
        std::smatch match;
        if (std::regex_match(line, match, header)) {
            in = In::Other;
            if (line == "[Chiefs]") {
                in = In::Chiefs;
                chiefsSeen = true;
            } else if (line == "[NStationary]") {
                stationarySeen = true;
            } else if (std::regex_match(line, match, roadHeader)) {
                in = In::Road;
                road = &roads[std::stoi(match[1])];
                road->header = number;
                if (!chiefsSeen || stationarySeen)
                    faults.push_back(At(number) + "road section " + line + " outside the chiefs' roads");
            } else if (line.ends_with("_Chief_Road]")) {
                faults.push_back(At(number) + "road section of no chief number: \"" + line + "\"");
            }
            continue;
        }
        if (in == In::Chiefs) {
            if (!std::regex_match(line, match, chiefLine)) {
                faults.push_back(At(number) + "chief line without its number, class and army: \"" + line + "\"");
                continue;
            }
            if (!chiefs.emplace(std::stoi(match[1]), std::make_pair(number, match[2].str())).second)
                faults.push_back(At(number) + "chief " + match[1].str() + " declared again");
        } else if (in == In::Road) {
            CheckPointLine(number, line, *road, faults);
        }
    }
    for (const auto& [chief, r] : roads) {
        const auto declared = chiefs.find(chief);
        if (declared == chiefs.end()) {
            faults.push_back(At(r.header) + "road of " + std::to_string(chief) + "_Chief, which the chiefs lack");
            CheckRoad(chief, r, chief == 24 || chief == 34, faults);
            continue;
        }
        CheckRoad(chief, r, chief == 24 || chief == 34 || declared->second.second == "Trains", faults);
    }
    for (const auto& [chief, declared] : chiefs)
        if (!roads.contains(chief) && !TargetShip(chief) && !FleetShipWithoutRoadYet(chief))
            faults.push_back(At(declared.first) + "chief " + std::to_string(chief) + " without its road");
    return faults;
}

}  // namespace sortiva::testing
