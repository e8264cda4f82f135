/*
 * Writes the chosen settings into every checked flight of one flight list. Each checked row is
 * matched to its group through its itemData. Rows whose aircraft equals the first checked row's
 * aircraft also get the loadout. The result records whether the player's row was touched and
 * whether it got the loadout.
 */
#include "editor/selected_flights.h"

#include <algorithm>

#include "editor/flight_lists.h"

namespace sortiva {

SettingsApplied ApplyFlightSettings(EditorStore& store, FlightListKind kind,
                                    const std::vector<FlightRow>& rows, const FlightSettingChoices& choices) {
    SettingsApplied applied;
    const auto first = std::ranges::find_if(rows, [](const FlightRow& row) { return row.checked; });
    // With no checked row or an empty mission, both flags of the result stay false.
    if (first == rows.end() || store.misLines.empty()) return applied;
    const std::string firstAircraft =
        kind == FlightListKind::Flyable ? WithoutPlayerMarker(first->text) : first->text;
    const std::vector<FlightItem>& groups = GroupsOf(store.flights, kind);
    for (const FlightRow& row : rows) {
        if (!row.checked) continue;
        const auto index = ItemIndex(groups, row.itemData);
        // A row whose number is in no group entry is skipped, and it sets no flag.
        if (!index) continue;
        const bool player = kind == FlightListKind::Flyable && HoldsPlayerMarker(row.text);
        // A player row "X - Player" matches a first checked row showing "X".
        const bool sameAircraft = (player ? WithoutPlayerMarker(row.text) : row.text) == firstAircraft;
        if (player) {
            applied.playerChecked = true;
            applied.playerWeapons = sameAircraft;
        }
        ApplyGroupSettings(store.misLines, groups[*index].text, choices,
                           sameAircraft ? WithWeapons::Yes : WithWeapons::No);
    }
    return applied;
}

}  // namespace sortiva
