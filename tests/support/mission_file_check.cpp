#include "support/mission_file_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "catalogues/loadout_lists.h"
#include "support/list_entries.h"
#include "support/mission_road_check.h"
#include "ui/text_list.h"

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

bool IsWholeNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A name that a line refers to, with the line that names it: a group, a chief or a static object.
struct NamedTarget {
    int line;
    std::string name;
};

// The number of a name "<number><suffix>" ("20_Chief", "310_Static"), or -1 for a name of another form.
int NumberedName(const std::string& name, std::string_view suffix) {
    if (!name.ends_with(suffix)) return -1;
    const std::string number = name.substr(0, name.size() - suffix.size());
    if (!IsWholeNumber(number) || number.size() > 6) return -1;
    return std::stoi(number);
}

constexpr std::string_view ChiefSuffix = "_Chief";
constexpr std::string_view StaticSuffix = "_Static";
constexpr std::string_view RoadSuffix = "_Chief_Road";

void CheckWaypointLine(int number, const std::string& line, std::vector<std::string>& faults,
                       std::vector<NamedTarget>& targets) {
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
    // A target after the speed: a chief (a column, a ship, the carrier of a take-off or landing) with the
    // index of its unit, a static object or another group followed by "0", the composite aircraft's carried
    // group alone, or a "0" alone where a group has no target ship. Every name must be in the mission.
    if (fields.size() == 5 || (fields.size() == 6 && fields[5] == "0")) return;
    // The "&0" field of the Burma traffic circuit's lines.
    if (fields.size() == 6 && fields[5] == "&0" && fields[0] == "NORMFLY") return;
    if (fields.size() == 6 && fields[5] == "g0120") {
        targets.push_back({number, fields[5]});
        return;
    }
    const bool chief = fields.size() == 7 && NumberedName(fields[5], ChiefSuffix) >= 0;
    if (fields.size() != 7 || (chief ? !IsWholeNumber(fields[6]) : fields[6] != "0")) {
        faults.push_back(At(number) + "waypoint line whose target is not a name and 0: \"" + line + "\"");
        return;
    }
    targets.push_back({number, fields[5]});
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

// A skin or markings line ("skinN file", "numberOnN 0"): its kind and its plane N, -1 when N is not a plane
// from 0 to 3; nothing for any other line.
struct SkinLine {
    std::string kind;  // "skin" or "numberOn"
    int plane = -1;
};
std::optional<SkinLine> SkinLineOf(const std::string& line) {
    static const std::regex skinKey(R"(\s*(skin|numberOn)(\d*)(\s.*)?)");
    std::smatch match;
    if (!std::regex_match(line, match, skinKey)) return std::nullopt;
    const std::string digits = match[2];
    return SkinLine{match[1], digits.size() == 1 && digits[0] <= '3' ? digits[0] - '0' : -1};
}

// The skin and markings lines stand in the groups' own sections, between the Skill and the Class lines, at
// most one of each kind per plane: a skin line names a file, a markings line turns the markings off.
void CheckSkinLines(const Section& section, bool group, std::vector<std::string>& faults) {
    int skill = 0, classLine = 0;
    for (const auto& [number, line] : section.lines) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.empty()) continue;
        if (fields[0] == "Skill" && !skill) skill = number;
        if (fields[0] == "Class" && !classLine) classLine = number;
    }
    std::set<std::pair<std::string, int>> seen;
    for (const auto& [number, line] : section.lines) {
        const std::optional<SkinLine> skin = SkinLineOf(line);
        if (!skin) continue;
        const std::string where = At(number) + skin->kind + " line \"" + line + "\" ";
        if (!group) {
            faults.push_back(where + "outside a group, in [" + section.name + "]");
            continue;
        }
        if (skin->plane < 0) {
            faults.push_back(where + "names no plane 0 to 3");
            continue;
        }
        if (!skill || number < skill || !classLine || number > classLine)
            faults.push_back(where + "not between the Skill and Class lines of " + section.name);
        if (!seen.insert({skin->kind, skin->plane}).second)
            faults.push_back(where + "repeats plane " + std::to_string(skin->plane) + " of " + section.name);
        const std::vector<std::string> fields = Fields(line);
        if (skin->kind == "skin" ? fields.size() < 2 : (fields.size() != 2 || fields[1] != "0"))
            faults.push_back(where + (skin->kind == "skin" ? "names no file" : "is not \"0\""));
    }
}

// A static object: "id_Static", its class path, its army (1 or 2), x, y and heading, then what its kind
// adds (most lines go on with "0.0"; some airbase tables and templates end them at the heading). Ids are
// the objects' own, but for the defences of the attack points (0 to 8), which each side places once.
void CheckStationarySection(const Section& section, std::vector<std::string>& faults, std::set<int>& placed) {
    static const std::regex name(R"((\d+)_Static)");
    std::map<int, int> times;
    for (const auto& [number, line] : section.lines) {
        const std::vector<std::string> fields = Fields(line);
        std::smatch id;
        if (fields.size() < 6 || !std::regex_match(fields[0], id, name) ||
            fields[1].find('.') == std::string::npos || (fields[2] != "1" && fields[2] != "2") ||
            !std::all_of(fields.begin() + 3, fields.begin() + 6, IsNumber)) {
            faults.push_back(At(number) + "static object without its id, class, army, place and heading: \"" +
                             line + "\"");
            continue;
        }
        const int object = std::stoi(id[1]);
        placed.insert(object);
        if (++times[object] > (object <= 8 ? 2 : 1))
            faults.push_back(At(number) + "static object " + std::to_string(object) + " placed again");
    }
}

// A chief: two blanks, "id_Chief", a class of its kind ("Vehicles.", "Armor.", "Trains." or "Ships.") and its
// army (1 or 2), a fleet's ship also "0 1" and its rate of fire. Each chief stands once; `trains` keeps
// those of the "Trains." kind.
void CheckChiefsSection(const Section& section, std::vector<std::string>& faults, std::set<int>& chiefs,
                        std::set<int>& trains) {
    static const std::regex chiefLine(
        R"(  (0|[1-9][0-9]*)_Chief (Vehicles|Armor|Trains|Ships)\.[^ ]+ [12]( 0 1 (0|[1-9][0-9]*))?)");
    for (const auto& [number, line] : section.lines) {
        std::smatch match;
        if (!std::regex_match(line, match, chiefLine) || match[1].length() > 6) {
            faults.push_back(At(number) + "chief without its id, class and army: \"" + line + "\"");
            continue;
        }
        const int chief = std::stoi(match[1]);
        if (!chiefs.insert(chief).second)
            faults.push_back(At(number) + "chief " + std::to_string(chief) + " stands twice");
        if (match[2] == "Trains") trains.insert(chief);
    }
}

// The target ships of a shipping strike (50 to 57 Axis, 60 to 67 Allied) lie where they are: they are the
// only chiefs without a road.
bool ChiefHasRoad(int chief) {
    return !(chief >= 50 && chief <= 57) && !(chief >= 60 && chief <= 67);
}

// Every chief that drives or sails has its road, and every road its chief; the roads stand after the chiefs
// and before the stationary objects, and each is laid as `RoadFaults` checks it (a train's road: chiefs 24
// and 34, or a chief of the "Trains." kind).
void CheckRoads(const std::map<std::string, Section>& sections, const std::set<int>& chiefs,
                const std::set<int>& trains, std::vector<std::string>& faults) {
    const auto headerOf = [&sections](const char* name) {
        const auto section = sections.find(name);
        return section == sections.end() ? 0 : section->second.headerLine;
    };
    const int chiefsHeader = headerOf("Chiefs"), stationaryHeader = headerOf("NStationary");
    for (const int chief : chiefs)
        if (ChiefHasRoad(chief) && !sections.contains(std::to_string(chief) + std::string(RoadSuffix)))
            faults.push_back("chief " + std::to_string(chief) + " has no road section");
    for (const auto& [name, section] : sections) {
        if (!name.ends_with(RoadSuffix)) continue;
        const int chief = NumberedName(name, RoadSuffix);
        if (chief < 0) {
            faults.push_back(At(section.headerLine) + "road section of no chief number: \"[" + name + "]\"");
            continue;
        }
        if (!chiefs.contains(chief)) faults.push_back("section [" + name + "] belongs to no chief of [Chiefs]");
        if (chiefsHeader == 0 || section.headerLine < chiefsHeader ||
            (stationaryHeader != 0 && section.headerLine > stationaryHeader))
            faults.push_back(At(section.headerLine) + "road section [" + name + "] outside the chiefs' roads");
        const bool train = chief == 24 || chief == 34 || trains.contains(chief);
        for (std::string& fault : RoadFaults({chief, section.headerLine, section.lines}, train))
            faults.push_back(std::move(fault));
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

std::vector<std::string> CatalogueLoadouts(std::string_view classCode) {
    ui::TextList list{"loadouts"};
    PopulateLoadoutList(list, std::string(classCode));
    return Entries(list);
}

std::vector<std::string> MissionFileFaults(const std::vector<std::string>& lines,
                                           const LoadoutsOfClass& loadoutsOf) {
    static const std::regex header(R"(\[([^\[\]\s]+)\])");
    std::vector<std::string> faults;
    std::map<std::string, Section> sections;
    std::vector<NamedTarget> targets;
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
        if (IsWaypointSection(current->name)) CheckWaypointLine(number, line, faults, targets);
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
    std::set<int> statics, chiefs, trains;
    if (const auto stationary = sections.find("NStationary"); stationary != sections.end())
        CheckStationarySection(stationary->second, faults, statics);
    if (const auto chiefList = sections.find("Chiefs"); chiefList != sections.end())
        CheckChiefsSection(chiefList->second, faults, chiefs, trains);
    for (const NamedTarget& target : targets) {
        if (const int chief = NumberedName(target.name, ChiefSuffix); chief >= 0) {
            if (!chiefs.contains(chief))
                faults.push_back(At(target.line) + "target chief " + target.name + " is not in [Chiefs]");
        } else if (const int object = NumberedName(target.name, StaticSuffix); object >= 0) {
            if (!statics.contains(object))
                faults.push_back(At(target.line) + "target static " + target.name +
                                 " is not in [NStationary]");
        } else if (target.name.starts_with("Bridge") && target.name.size() > 6 &&
                   IsWholeNumber(target.name.substr(6))) {
            // A bridge of the map itself ("Bridge150"): the simulator names it, not the mission.
        } else if (!wing.contains(target.name)) {
            faults.push_back(At(target.line) + "target group " + target.name + " is not in the wing list");
        }
    }
    CheckRoads(sections, chiefs, trains, faults);
    for (const auto& [name, section] : sections)
        CheckSkinLines(section, wing.contains(name), faults);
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
    return faults;
}

}  // namespace sortiva::testing
