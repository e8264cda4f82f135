#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_lines.h"
#include "editor/editor_messages.h"

namespace sortiva {

// Squadron identifiers: a flight group's name is its country prefix, a squadron number of two
// characters and its two trailing digits (usa0213: prefix "usa", squadron "02", digits "13"). The editor
// gives a flight that changes its nation a generic identifier of the new nation: the nation's prefix
// followed by "01" (or "NN" for the two prefixes that end in an underscore).

struct SquadronNation {
    // The nation code of the aircraft and army catalogues.
    std::string_view nation;
    // The country prefix of its groups, searched exactly.
    std::string_view countryPrefix;
    // The squadron number of its generic identifier.
    std::string_view squadronNumber;
    // The country's name: a string-table entry, or a fixed name where it has none.
    int countryEntry;
    std::string_view fixedCountry;
};
// The ten nations, one row each.
std::span<const SquadronNation> SquadronNations();

// The row of a nation code (exact); null for any other text.
const SquadronNation* FindSquadronNation(std::string_view nation);

// The country prefix of a group name: the name less its last four characters; nothing for a name of four
// characters or fewer.
std::optional<std::string> CountryPrefixOf(const std::string& name);

// Whether a name carries one of the ten country prefixes, compared in capitals (USA0101 counts).
bool IsKnownSquadronPrefix(const std::string& name);

// The country of a group name, by its country prefix in capitals; empty for an unknown prefix or a name
// of four characters or fewer.
std::string SquadronPrefixToCountry(const std::string& name);

// The generic name of a nation that no group of the mission (`groups`) uses: its generic identifier
// followed by the first free ending of 00, 01, 02, 03, 10 ... 32 (an ending is taken by any group of the
// nation's prefix, whatever its squadron number); nothing when all fifteen are taken or the nation code is
// none of the ten.
std::optional<std::string> GetUnusedSquadronId(std::string_view nation,
                                               const std::vector<std::string>& groups);

// What becomes of a group's name when it changes to `nation`.
struct SquadronRename {
    enum class Outcome {
        // `name` is the new name.
        Renamed,
        // The user declined the generic identifier: the flight is left as it is.
        Declined,
        // No generic name could be made (all endings taken, or an unknown nation): the flight keeps its name.
        NoName,
    };
    Outcome outcome;
    std::string name;
};

// The new name of a group: its own squadron number and digits under the nation's prefix when its prefix
// is a known one and no group already has that name (the group itself included), otherwise a free generic
// name. A group with an unknown prefix asks first (`ask`, UnsupportedSquadronQuestion of
// flight_messages.h).
SquadronRename NewSquadronName(std::string_view nation, const std::string& name,
                               const std::vector<std::string>& groups, const AskYesNo& ask);

// Renames a group in the mission's lines: its wing entry ("  " and the name), its section header and its
// waypoint section header, every line that equals one of them; and every waypoint target that names the
// group (a field after the speed equal to the name) in the waypoint sections. Nothing else changes.
void RenameFlightGroup(core::TextLines& lines, const std::string& oldName,
                       const std::string& newName);

}  // namespace sortiva
