/*
 * Maps nation codes to squadron-name prefixes and works out new group names when a flight changes
 * nation. Names are split into a prefix and a four-character tail by length alone. The nation
 * table drives every lookup: exact nation-code search, prefix match in capitals for recognition,
 * and exact prefix match for collision checks. NewSquadronName chooses between keeping the group's
 * digits under the new prefix and a generic free name from GetUnusedSquadronId. RenameFlightGroup
 * then applies a chosen name to the mission's lines.
 */
#include "editor/squadron_ids.h"

#include <algorithm>

#include "editor/flight_messages.h"
#include "shell/language.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// Rows hold nation code, prefix, generic squadron number, string-table entry and fixed name; the
// last row has entry 0, so its country name comes from the fixed text.
constexpr SquadronNation squadronNations[] = {
    {"USA", "usa", "01", 155, ""},    {"UK", "gb", "01", 156, ""},  {"RU", "r", "01", 157, ""},
    {"FR", "fr", "01", 158, ""},      {"RZ", "RZ_", "NN", 159, ""}, {"RA", "RA_", "NN", 163, ""},
    {"JA", "ja", "01", 160, ""},      {"GER", "g", "01", 161, ""},  {"IT", "i", "01", 162, ""},
    {"RO", "ro", "01", 0, "Romania"},
};

// The endings GetUnusedSquadronId tries, in order: 33 is never tried.
constexpr std::string_view unusedEndings[] = {"00", "01", "02", "03", "10", "11", "12", "13",
                                              "20", "21", "22", "23", "30", "31", "32"};

// Whether a group name has `prefix` as its country prefix (exact) and ends with `ending`.
bool HasPrefixAndEnding(const std::string& name, std::string_view prefix, std::string_view ending) {
    // "usa0213" gives prefix "usa" and ends with "13", so it matches ("usa", "13") but not ("USA",
    // "13").
    const auto own = CountryPrefixOf(name);
    return own && *own == prefix && name.ends_with(ending);
}

// The generic identifier of a nation.
std::string GenericId(const SquadronNation& row) {
    // For the first row this yields "usa01"; for the RZ row, "RZ_NN".
    return std::string(row.countryPrefix) + std::string(row.squadronNumber);
}

// Replaces the fields after the speed of a waypoint line that equal `oldName`.
std::string RenameTargets(std::string_view line, const std::string& oldName, const std::string& newName) {
    // Tokens are split on single blanks, so runs of blanks give empty tokens that are copied back,
    // and the line's spacing survives.
    std::string renamed;
    std::size_t start = 0;
    int field = 0;
    // Leading blanks belong to no field.
    while (start < line.size() && line[start] == ' ')
        renamed += line[start++];
    // Using `<=` lets a trailing blank yield a final empty token; the loop always ends through the
    // break.
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view token = line.substr(start, end - start);
        // Field counts tokens after the leading blanks, so only the sixth token onward can be
        // renamed.
        renamed += field >= 5 && token == oldName ? newName : std::string(token);
        if (end == line.size()) break;
        renamed += ' ';
        start = end + 1;
        ++field;
    }
    return renamed;
}

}  // namespace

std::span<const SquadronNation> SquadronNations() {
    return squadronNations;
}

const SquadronNation* FindSquadronNation(std::string_view nation) {
    for (const SquadronNation& row : squadronNations)
        if (row.nation == nation) return &row;
    return nullptr;
}

std::optional<std::string> CountryPrefixOf(const std::string& name) {
    // "usa0" and shorter names have no prefix; "x0101" has prefix "x".
    if (name.size() <= 4) return std::nullopt;
    return name.substr(0, name.size() - 4);
}

bool IsKnownSquadronPrefix(const std::string& name) {
    const auto prefix = CountryPrefixOf(name);
    if (!prefix) return false;
    const std::string upper = UpperCase(*prefix);
    return std::ranges::any_of(squadronNations, [&upper](const SquadronNation& row) {
        return UpperCase(row.countryPrefix) == upper;
    });
}

std::string SquadronPrefixToCountry(const std::string& name) {
    const auto prefix = CountryPrefixOf(name);
    if (!prefix) return {};
    const std::string upper = UpperCase(*prefix);
    for (const SquadronNation& row : squadronNations) {
        if (UpperCase(row.countryPrefix) != upper) continue;
        // An entry of 0 selects the fixed name.
        return row.countryEntry ? UIString(row.countryEntry) : std::string(row.fixedCountry);
    }
    return {};
}

std::optional<std::string> GetUnusedSquadronId(std::string_view nation,
                                               const std::vector<std::string>& groups) {
    const SquadronNation* row = FindSquadronNation(nation);
    if (!row) return std::nullopt;
    // Example: with groups {"usa0100", "g0101"}, ending "00" is taken by usa0100, and "01" is free
    // for prefix usa, so the result is "usa0101".
    for (std::string_view ending : unusedEndings) {
        const bool taken = std::ranges::any_of(groups, [&](const std::string& group) {
            return HasPrefixAndEnding(group, row->countryPrefix, ending);
        });
        if (!taken) return GenericId(*row) + std::string(ending);
    }
    return std::nullopt;
}

SquadronRename NewSquadronName(std::string_view nation, const std::string& name,
                               const std::vector<std::string>& groups, const AskYesNo& ask) {
    const SquadronNation* row = FindSquadronNation(nation);
    if (!row) return {SquadronRename::Outcome::NoName, {}};
    if (IsKnownSquadronPrefix(name)) {
        // The ending takes the nation's squadron number and the name's last two characters:
        // "gb0213" changing to USA gives "0113", and then "usa0113" if free.
        const std::string ending = std::string(row->squadronNumber) + name.substr(name.size() - 2);
        const bool collides = std::ranges::any_of(groups, [&](const std::string& group) {
            return HasPrefixAndEnding(group, row->countryPrefix, ending);
        });
        // A collision falls through to the generic name without asking.
        if (!collides) return {SquadronRename::Outcome::Renamed, std::string(row->countryPrefix) + ending};
    } else if (!ask(UnsupportedSquadronQuestion())) {
        return {SquadronRename::Outcome::Declined, {}};
    }
    if (auto unused = GetUnusedSquadronId(nation, groups))
        return {SquadronRename::Outcome::Renamed, std::move(*unused)};
    return {SquadronRename::Outcome::NoName, {}};
}

void RenameFlightGroup(core::TextLines& lines, const std::string& oldName,
                       const std::string& newName) {
    // An empty name on either side, or an unchanged name, leaves the lines untouched.
    if (oldName.empty() || newName.empty() || oldName == newName) return;
    const std::string wing = "  " + oldName;
    const std::string header = "[" + oldName + "]";
    const std::string waypointHeader = "[" + oldName + "_Way]";
    bool inWaypoints = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        // The wing entry and the headers match only as whole lines.
        if (line == wing) {
            lines.set(index, "  " + newName);
        } else if (line == header) {
            lines.set(index, "[" + newName + "]");
        } else if (line == waypointHeader) {
            lines.set(index, "[" + newName + "_Way]");
        } else if (inWaypoints && !line.starts_with('[')) {
            std::string renamed = RenameTargets(line, oldName, newName);
            // A line is set only when a target actually changed, so unchanged lines are not
            // rewritten.
            if (renamed != line) lines.set(index, std::move(renamed));
        }
        // The section state is taken from the line after any rename, so it applies to the lines
        // that follow; a header ending in "_Way]" switches waypoint renaming on.
        if (lines[index].starts_with('[')) inWaypoints = lines[index].ends_with("_Way]");
    }
}

}  // namespace sortiva
