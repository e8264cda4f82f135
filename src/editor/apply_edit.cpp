/*
 * Turns the main window's values into line replacements for the open mission. Each rewrite first
 * gathers LineEdits against the current lines and only then applies them, so edits to the player's
 * flight can be compared with Changes and refused without touching a line. Header lines are
 * addressed by fixed 1-based positions and rewritten only when they already begin with their key.
 * Section lines are matched by their leading text inside the group's section. ApplyEdit checks the
 * header layout first, then rewrites, then writes the file.
 */
#include "editor/apply_edit.h"

#include <algorithm>
#include <string_view>

#include "editor/editor_messages.h"
#include "editor/flight_lists.h"
#include "editor/mission_file.h"
#include "editor/mission_time.h"
#include "shell/language.h"
#include "shell/message_texts.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// A replacement of the line at `index`.
struct LineEdit {
    // Zero-based index into the lines.
    std::size_t index;
    std::string text;
};
using LineEdits = std::vector<LineEdit>;

// A line of the main section that Apply Edit rewrites, and the key it must begin with.
struct HeaderKey {
    // 1-based, as the layout message reports it; HoldsKey and EditHeader subtract one.
    int line;
    std::string_view key;
};
constexpr HeaderKey timeKey{3, "  TIME "};
constexpr HeaderKey cloudTypeKey{4, "  CloudType "};
constexpr HeaderKey cloudHeightKey{5, "  CloudHeight "};
constexpr HeaderKey playerKey{6, "  player "};
constexpr HeaderKey armyKey{7, "  army "};
constexpr HeaderKey playerNumKey{8, "  playerNum "};
// A co-op mission is checked and rewritten only on these three keys; the player keys count only
// for a mission with a player line.
constexpr HeaderKey environmentKeys[] = {timeKey, cloudTypeKey, cloudHeightKey};
constexpr HeaderKey playerKeys[] = {playerKey, armyKey, playerNumKey};

// Whether a section's setting lines include its aircraft line.
enum class AircraftLine { Kept, Rewritten };

bool HoldsKey(const core::TextLines& lines, const HeaderKey& header) {
    return lines.size() >= std::size_t(header.line) && lines[std::size_t(header.line - 1)].starts_with(header.key);
}

// The replacement of a header line by its key and a value; none when no value is chosen or the line does
// not hold its key.
void EditHeader(const core::TextLines& lines, const HeaderKey& header, const std::string& value,
                LineEdits& edits) {
    // An empty value means nothing was chosen: no edit is made and the line keeps its text.
    if (value.empty() || !HoldsKey(lines, header)) return;
    edits.push_back({std::size_t(header.line - 1), std::string(header.key) + value});
}

std::string PositionText(int position) {
    // A negative list position, meaning nothing chosen, becomes empty and is skipped by the edits.
    // Example: skill 2 gives "2", and -1 gives "".
    return position < 0 ? std::string() : std::to_string(position);
}

// The fuel choice without its "%".
std::string FuelValue(const std::string& fuel) {
    // Drops the final character, so "75%" gives "75"; an empty choice returns before substr, whose
    // length would otherwise wrap around.
    return fuel.empty() ? std::string() : fuel.substr(0, fuel.size() - 1);
}

LineEdits EnvironmentEdits(const core::TextLines& lines, const EditControlValues& values) {
    LineEdits edits;
    EditHeader(lines, timeKey, TimeValue(values.hour, values.minutes), edits);
    EditHeader(lines, cloudTypeKey, PositionText(values.weather), edits);
    EditHeader(lines, cloudHeightKey, values.cloudHeight, edits);
    return edits;
}

// The setting lines of a group's sections: planes, skill, the aircraft when asked for, fuel and weapons,
// the first key that a line begins with. The main section's lines 3 to 8 are never setting lines.
void AddSectionEdits(const core::TextLines& lines, const std::string& group,
                     const EditControlValues& values, AircraftLine aircraftLine, LineEdits& edits) {
    const std::string header = "[" + group + "]";
    // A line takes the first key it begins with. With Kept the Class value is empty, so a Class
    // line still matches and is left unchanged rather than being tried against later keys.
    const std::pair<std::string_view, std::string> settings[] = {
        {"  Planes ", values.planes},
        {"  Skill ", PositionText(values.skill)},
        {"  Class air.", aircraftLine == AircraftLine::Rewritten ? values.aircraft : std::string()},
        {"  Fuel ", FuelValue(values.fuel)},
        {"  weapons ", values.weapons},
    };
    bool inSection = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        // The header opens the section before the key test; the closing test below skips it
        // because it equals the header.
        if (line == header) inSection = true;
        if (inSection && (index < 2 || index > 7)) {
            for (const auto& [key, value] : settings) {
                if (!line.starts_with(key)) continue;
                if (!value.empty()) edits.push_back({index, std::string(key) + value});
                break;
            }
        }
        // Any other line beginning with "[" ends the section; a later copy of the same header
        // opens it again.
        if (inSection && line.starts_with('[') && line != header) inSection = false;
    }
}

void Apply(core::TextLines& lines, LineEdits edits) {
    for (LineEdit& edit : edits)
        lines.set(edit.index, std::move(edit.text));
}

bool Changes(const core::TextLines& lines, const LineEdits& edits) {
    // True when any edit would alter its line; an edit writing the text the line already holds
    // does not count.
    return std::ranges::any_of(edits, [&lines](const LineEdit& edit) { return lines[edit.index] != edit.text; });
}

// The group whose lines carry the player's choices: the marked player's flight. Nothing when no flight
// is marked or the player's aircraft is one the editor does not edit.
std::optional<std::string> MarkedPlayerGroup(const EditorStore& store) {
    // The marked entry's item data locates its group row among the flyable groups.
    const auto marked = PlayerMarkedItemData(store.flights);
    if (!marked) return std::nullopt;
    const auto& groups = store.flights.flyableGroups;
    return groups[std::size_t(FindItemDataIndex(groups, *marked))].text;
}

}  // namespace

std::string GetPlayerArmy(const std::string& playerGroup) {
    if (playerGroup.size() < 4) return {};
    // The prefix is the name less its last four characters, in capitals. Example: "ra_0101" gives
    // "RA_", which returns "1".
    const std::string prefix = UpperCase(std::string_view(playerGroup).substr(0, playerGroup.size() - 4));
    for (std::string_view axis : {"JA", "G", "I", "RO"})
        if (prefix == axis) return "2";
    for (const std::string& allied : {UIString(155), std::string("GB"), std::string("FR"), std::string("R"),
                                      std::string("RZ_"), std::string("RA_")})
        if (prefix == allied) return "1";
    return {};
}

ApplyEditOutcome ApplyEdit(EditorStore& store, const EditControlValues& values) {
    ApplyEditOutcome outcome;
    // A mismatch refuses everything: no line is rewritten and nothing is written.
    if (const auto mismatch = CheckHeaderLayout(store.misLines)) {
        outcome.messages.push_back(LayoutRefusedMessage(store.misPath, mismatch->line, TrimBlanks(mismatch->key)));
        return outcome;
    }
    if (IsCoopMis(store.misLines))
        ApplyCoopMisEdit(store, values);
    else if (!ApplySingleMisEdit(store, values))
        outcome.messages.push_back(PlayerEditsRefusedMessage());
    const MissionWrite write = WriteMisFile(store);
    outcome.written = write.written;
    if (outcome.written)
        outcome.note = MissionUpdatedNote();
    else
        outcome.messages.push_back(MissionNotWrittenMessage(store.misPath, write.lineNotHeld));
    return outcome;
}

bool ApplySingleMisEdit(EditorStore& store, const EditControlValues& values) {
    core::TextLines& lines = store.misLines;
    // The environment edits are applied before the player checks, so they stand even when the
    // player's edits are refused.
    Apply(lines, EnvironmentEdits(lines, values));
    // An unsupported player aircraft leaves the player's lines alone and is not reported as
    // refused.
    if (store.playerPlaneUnsupported) return true;

    LineEdits edits;
    EditHeader(lines, playerKey, store.playerGroup, edits);
    EditHeader(lines, armyKey, GetPlayerArmy(store.playerGroup), edits);
    EditHeader(lines, playerNumKey, PositionText(values.flightPos), edits);
    // Apply Edit leaves the aircraft line alone; UpdatePlayerGroup is the rewrite that changes it.
    AddSectionEdits(lines, store.playerGroup, values, AircraftLine::Kept, edits);
    // With no marked flight the edits are only compared: the result is false only when they would
    // change a line, so values that match the file pass without a message.
    if (!MarkedPlayerGroup(store)) return !Changes(lines, edits);
    Apply(lines, std::move(edits));
    return true;
}

void ApplyCoopMisEdit(EditorStore& store, const EditControlValues& values) {
    Apply(store.misLines, EnvironmentEdits(store.misLines, values));
}

std::optional<ui::MessageBoxRequest> UpdatePlayerGroup(EditorStore& store, const EditControlValues& values) {
    core::TextLines& lines = store.misLines;
    if (IsCoopMis(lines) || store.playerPlaneUnsupported) return std::nullopt;
    const std::optional<std::string> marked = MarkedPlayerGroup(store);
    LineEdits edits;
    EditHeader(lines, playerNumKey, PositionText(values.flightPos), edits);
    // The marked flight's group is used when there is one; otherwise playerGroup's lines are used,
    // only for the comparison.
    AddSectionEdits(lines, marked.value_or(store.playerGroup), values, AircraftLine::Rewritten, edits);
    if (!marked) {
        if (Changes(lines, edits)) return PlayerEditsRefusedMessage();
        return std::nullopt;
    }
    Apply(lines, std::move(edits));
    return std::nullopt;
}

void SetPlayerNum(EditorStore& store, int position) {
    // With no flyable flight the flight-position line stays as it is.
    if (store.flights.flyableGroups.empty()) return;
    LineEdits edits;
    EditHeader(store.misLines, playerNumKey, PositionText(position), edits);
    Apply(store.misLines, std::move(edits));
}

std::optional<LayoutMismatch> CheckHeaderLayout(const core::TextLines& misLines) {
    // The environment keys are checked first, then the player keys, so the mismatch reported is
    // the lowest failing line from 3 to 8.
    std::vector<HeaderKey> expected(std::begin(environmentKeys), std::end(environmentKeys));
    if (!IsCoopMis(misLines)) expected.insert(expected.end(), std::begin(playerKeys), std::end(playerKeys));
    for (const HeaderKey& header : expected)
        if (!HoldsKey(misLines, header)) return LayoutMismatch{header.line, std::string(header.key)};
    return std::nullopt;
}

}  // namespace sortiva
