#include "support/mission_file_check.h"

#include "support/mission_road_check.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace sortiva::testing {
namespace {

struct Section {
    std::string name;
    int headerLine = 0;  // counted from 1
    std::vector<std::pair<int, std::string>> lines;
};

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;)
        fields.push_back(field);
    return fields;
}

bool IsBlankLine(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

bool IsNumber(const std::string& text) {
    static const std::regex number(R"(-?(\d+\.?\d*|\.\d+))");
    return std::regex_match(text, number);
}

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

constexpr std::string_view WaySuffix = "_Way";

bool IsWaypointSection(const std::string& name) {
    return name.size() > WaySuffix.size() && name.ends_with(WaySuffix);
}

// A group that a waypoint line names as its target in the air, with the line that names it.
struct AirTarget {
    int line;
    std::string group;
};

void CheckWaypointLine(int number, const std::string& line, std::vector<std::string>& faults,
                       std::vector<AirTarget>& airTargets) {
    static const std::set<std::string> kinds{"NORMFLY", "TAKEOFF", "LANDING", "GATTACK"};
    const std::vector<std::string> fields = Fields(line);
    if (fields.empty() || !kinds.contains(fields[0])) {
        faults.push_back(At(number) + "waypoint line without a known kind: \"" + line + "\"");
        return;
    }
    if (fields.size() < 5 || !std::all_of(fields.begin() + 1, fields.begin() + 5, IsNumber)) {
        faults.push_back(At(number) + "waypoint line without two coordinates, altitude and speed: \"" + line +
                         "\"");
        return;
    }
    // A target after the speed: a chief or a static object followed by "0", another group followed by "0",
    // the composite aircraft's carried group alone, or a "0" alone where a group has no target ship.
    const bool alone = fields.size() == 6 && (fields[5] == "g0120" || fields[5] == "0");
    if (fields.size() == 5 || alone) return;
    if (fields.size() != 7 || fields[6] != "0") {
        faults.push_back(At(number) + "waypoint line whose target is not a name and 0: \"" + line + "\"");
        return;
    }
    if (!fields[5].ends_with("_Chief") && !fields[5].ends_with("_Static"))
        airTargets.push_back({number, fields[5]});
}

// The value of a "key value" line of a section, or nullptr.
const std::string* ValueOf(const Section& section, std::string_view key, std::string& value) {
    for (const auto& [number, line] : section.lines) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() >= 2 && fields[0] == key) {
            value = fields[1];
            return &value;
        }
    }
    return nullptr;
}

void CheckGroup(const std::string& group, const std::map<std::string, Section>& sections,
                const LoadoutsOfClass& loadoutsOf, std::vector<std::string>& faults) {
    const auto wing = sections.find(group);
    if (wing == sections.end()) faults.push_back("group " + group + " of the wing list has no section");
    if (!sections.contains(group + std::string(WaySuffix)))
        faults.push_back("group " + group + " of the wing list has no waypoint section");
    if (wing == sections.end()) return;

    std::string classValue, weapons;
    if (!ValueOf(wing->second, "Class", classValue) || !classValue.starts_with("air.")) {
        faults.push_back("group " + group + " names no aircraft class");
        return;
    }
    if (!ValueOf(wing->second, "weapons", weapons)) {
        faults.push_back("group " + group + " names no loadout");
        return;
    }
    const std::string classCode = classValue.substr(4);
    const std::vector<std::string> loadouts = loadoutsOf(classCode);
    if (std::find(loadouts.begin(), loadouts.end(), weapons) == loadouts.end())
        faults.push_back("group " + group + ": loadout \"" + weapons + "\" is not one of " + classCode + "'s");
}

// A static object: "id_Static", its class path, its army (1 or 2), x, y and heading, then "0.0" (or "0")
// and what its kind adds. Ids are the objects' own, but for the defences of the attack points (0 to 8),
// which each side places once.
void CheckStationarySection(const Section& section, std::vector<std::string>& faults) {
    static const std::regex name(R"((\d+)_Static)");
    std::map<int, int> placed;
    for (const auto& [number, line] : section.lines) {
        const std::vector<std::string> fields = Fields(line);
        std::smatch id;
        if (fields.size() < 7 || !std::regex_match(fields[0], id, name) ||
            fields[1].find('.') == std::string::npos || (fields[2] != "1" && fields[2] != "2") ||
            !std::all_of(fields.begin() + 3, fields.begin() + 7, IsNumber)) {
            faults.push_back(At(number) + "static object without its id, class, army, place and heading: \"" +
                             line + "\"");
            continue;
        }
        const int object = std::stoi(id[1]);
        if (++placed[object] > (object <= 8 ? 2 : 1))
            faults.push_back(At(number) + "static object " + std::to_string(object) + " placed again");
    }
}

// A camera: x, y and height, whole numbers.
void CheckCameraSection(const Section& section, std::vector<std::string>& faults) {
    static const std::regex camera(R"(  \d+ \d+ \d+)");
    for (const auto& [number, line] : section.lines)
        if (!std::regex_match(line, camera))
            faults.push_back(At(number) + "camera line without its place and height: \"" + line + "\"");
}

}  // namespace

std::vector<std::string> MissionFileFaults(const std::vector<std::string>& lines,
                                           const LoadoutsOfClass& loadoutsOf) {
    static const std::regex header(R"(\[([^\[\]\s]+)\])");
    std::vector<std::string> faults;
    std::map<std::string, Section> sections;
    std::vector<AirTarget> airTargets;
    Section* current = nullptr;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const int number = i + 1;
        const std::string& line = lines[i];
        std::smatch match;
        if (std::regex_match(line, match, header)) {
            const std::string name = match[1];
            if (sections.contains(name)) faults.push_back(At(number) + "section [" + name + "] repeated");
            current = &sections[name];
            current->name = name;
            current->headerLine = number;
            continue;
        }
        if (line.starts_with("[")) {
            faults.push_back(At(number) + "malformed section header \"" + line + "\"");
            current = nullptr;
            continue;
        }
        if (IsBlankLine(line)) {
            faults.push_back(At(number) + "empty line" +
                             (current ? " in section [" + current->name + "]" : std::string()));
            continue;
        }
        if (!current) {
            faults.push_back(At(number) + "line outside any section: \"" + line + "\"");
            continue;
        }
        current->lines.emplace_back(number, line);
        if (IsWaypointSection(current->name)) CheckWaypointLine(number, line, faults, airTargets);
    }

    std::set<std::string> wing;
    if (const auto list = sections.find("Wing"); list != sections.end())
        for (const auto& [number, line] : list->second.lines) {
            const std::vector<std::string> fields = Fields(line);
            if (fields.size() != 1) {
                faults.push_back(At(number) + "wing list entry is not one group: \"" + line + "\"");
                continue;
            }
            if (!wing.insert(fields[0]).second)
                faults.push_back(At(number) + "group " + fields[0] + " listed twice");
        }
    for (const std::string& group : wing)
        CheckGroup(group, sections, loadoutsOf, faults);
    for (const AirTarget& target : airTargets)
        if (!wing.contains(target.group))
            faults.push_back(At(target.line) + "target group " + target.group + " is not in the wing list");
    if (const auto stationary = sections.find("NStationary"); stationary != sections.end())
        CheckStationarySection(stationary->second, faults);
    if (const auto cameras = sections.find("StaticCamera"); cameras != sections.end())
        CheckCameraSection(cameras->second, faults);
    for (const auto& [name, section] : sections) {
        std::string classValue;
        const std::string group =
            IsWaypointSection(name) ? name.substr(0, name.size() - WaySuffix.size())
            : ValueOf(section, "Class", classValue) && classValue.starts_with("air.") ? name
                                                                                   : std::string();
        if (!group.empty() && !wing.contains(group))
            faults.push_back("section [" + name + "] belongs to no group of the wing list");
    }
    for (std::string& fault : MissionRoadFaults(lines)) faults.push_back(std::move(fault));
    return faults;
}

}  // namespace sortiva::testing
