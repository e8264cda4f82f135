/*
 * Carries out one flight's aircraft change on the editor store in three steps: the checks and the
 * flight's new name, then its rows in the flyable and non-flyable lists, then the mission's lines.
 * The row and the group index are read before any list is touched. The group's planes, skill and
 * fuel are read under the old name before the rename, because the settings are rewritten under the
 * new name. A declined squadron question returns before anything is changed, so the store stays as
 * it was.
 */
#include "editor/aircraft_change.h"

#include <algorithm>

#include "editor/edit_values.h"
#include "editor/flight_lists.h"
#include "editor/flight_messages.h"
#include "editor/flight_skins.h"
#include "editor/group_settings.h"
#include "editor/squadron_ids.h"
#include "shell/nations.h"

namespace sortiva {
namespace {

// The names of every flight of both lists, flyable first, handed to NewSquadronName along with the
// nation and the old name.
std::vector<std::string> GroupNames(const FlightLists& lists) {
    std::vector<std::string> names;
    for (const auto* groups : {&lists.flyableGroups, &lists.nonFlyableGroups})
        for (const FlightItem& item : *groups)
            names.push_back(item.text);
    return names;
}

// The nation code of the flight's new name; nothing when the flight keeps its name.
std::optional<std::string> NewNation(const AircraftChange& change, const std::string& oldAircraft) {
    // A name of the new nation only when it differs from the old aircraft's nation, so a flight
    // changing between two aircraft of one nation keeps its name.
    if (change.army == ArmyRule::LogicalArmy) {
        const std::string nation = GetAircraftNation(change.aircraft);
        if (nation != GetAircraftNation(oldAircraft)) return nation;
        return std::nullopt;
    }
    // ChosenArmy gives the chosen nation even when it is the flight's present one; KeepNames gives
    // nothing.
    if (change.army == ArmyRule::ChosenArmy) return change.chosenNation;
    return std::nullopt;
}

// Zero-based index of the sixth line, the one apply_edit expects to begin with "  player ".
constexpr std::size_t playerLine = 5;

}  // namespace

AircraftChangeOutcome ChangeFlightAircraft(EditorStore& store, const AircraftChange& change,
                                           const AskYesNo& ask) {
    AircraftChangeOutcome outcome;
    FlightLists& lists = store.flights;
    std::vector<FlightItem>& sourceAircraft = AircraftOf(lists, change.source);
    // A row past the end, or no aircraft chosen, returns Unchanged with no message.
    if (change.row >= sourceAircraft.size() || change.aircraft.empty()) return outcome;
    const FlightItem entry = sourceAircraft[change.row];
    std::vector<FlightItem>& sourceGroups = GroupsOf(lists, change.source);
    // The group row is found by the entry's item data, not by its position: aircraft rows are kept
    // sorted and group rows are not, so the two rows need not match.
    const auto groupIndex = ItemIndex(sourceGroups, entry.itemData);
    if (!groupIndex) return outcome;
    const std::string oldName = sourceGroups[*groupIndex].text;
    outcome.itemData = entry.itemData;
    // Only an entry of the flyable list is tested for the player marker.
    outcome.playerFlight = change.source == FlightListKind::Flyable && HoldsPlayerMarker(entry.text);
    // The player flies: the flight can take only an aircraft a player can fly.
    if (outcome.playerFlight && change.target == FlightListKind::NonFlyable) {
        outcome.messages.push_back(PlayerNeedsFlyableMessage());
        return outcome;
    }
    // The bare aircraft name, without the marker, so that the nation lookup sees only the
    // aircraft.
    const std::string oldAircraft =
        change.source == FlightListKind::Flyable ? WithoutPlayerMarker(entry.text) : entry.text;

    std::string name = oldName;
    if (const auto nation = NewNation(change, oldAircraft)) {
        const SquadronRename rename = NewSquadronName(*nation, oldName, GroupNames(lists), ask);
        // Declined returns before any row or line changes; NoName keeps the old name, adds a
        // message, and the change goes ahead.
        if (rename.outcome == SquadronRename::Outcome::Declined) {
            outcome.result = AircraftChangeOutcome::Result::Declined;
            return outcome;
        }
        if (rename.outcome == SquadronRename::Outcome::NoName)
            outcome.messages.push_back(NoSquadronNameMessage(oldName));
        else
            name = rename.name;
    }
    outcome.renamed = name != oldName;

    core::TextLines& lines = store.misLines;
    // Read under the old name, because after the rename the group's lines carry the new one.
    const std::string planes = GetGroupPlanes(lines, oldName);
    const std::string skill = GetGroupSkill(lines, oldName);
    const std::string fuel = GetGroupFuel(lines, oldName);
    if (outcome.renamed) RenameFlightGroup(lines, oldName, name);

    // The flight's rows: its group row keeps its place when it stays in its kind of list and goes to the
    // end of the other kind's list when it moves; its aircraft row takes its sorted place.
    sourceAircraft.erase(sourceAircraft.begin() + std::ptrdiff_t(change.row));
    std::vector<FlightItem>& targetGroups = GroupsOf(lists, change.target);
    std::size_t targetGroupIndex = *groupIndex;
    if (change.source == change.target) {
        sourceGroups[*groupIndex].text = name;
    } else {
        // Erasing the group row shifts the later group rows of the source list up by one.
        sourceGroups.erase(sourceGroups.begin() + std::ptrdiff_t(*groupIndex));
        targetGroups.push_back({name, entry.itemData});
        targetGroupIndex = targetGroups.size() - 1;
    }
    // The flight is the current one of its new list; the other list keeps a current row while it has rows.
    (change.target == FlightListKind::Flyable ? lists.currentFlyable : lists.currentNonFlyable) =
        int(targetGroupIndex);
    // Clamps both current rows into their lists; a list left empty gets -1. Example: 3 flyable
    // groups with current row 2, and one flight moves out, so the current row becomes min(2, 1) =
    // 1.
    lists.currentFlyable = std::min(lists.currentFlyable, int(lists.flyableGroups.size()) - 1);
    lists.currentNonFlyable = std::min(lists.currentNonFlyable, int(lists.nonFlyableGroups.size()) - 1);
    const std::string shown =
        change.aircraft + (outcome.playerFlight ? std::string(playerMarker) : std::string());
    outcome.row = InsertSorted(AircraftOf(lists, change.target), {shown, entry.itemData});

    if (outcome.playerFlight && outcome.renamed) {
        store.playerGroup = name;
        // A co-op mission has no player line to rewrite; the store's playerGroup follows the
        // rename in either case.
        if (!IsCoopMis(lines)) lines.set(playerLine, "  player " + name);
    }

    const std::vector<std::string> loadouts = LoadoutsOf(change.aircraft);
    const SettingLine settings[] = {
        {planesKey, planes},
        {skillKey, skill},
        {classKey, change.aircraft},
        {fuelKey, fuel},
        {weaponsKey, loadouts.empty() ? std::string() : loadouts.front()},
    };
    RewriteGroupSettings(lines, name, settings);
    RemoveGroupSkins(lines, name);

    outcome.result = AircraftChangeOutcome::Result::Changed;
    outcome.group = name;
    return outcome;
}

}  // namespace sortiva
