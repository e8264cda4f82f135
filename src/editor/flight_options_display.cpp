/*
 * Keeps the All Flights dialog in step with the open mission held in the main window's editor
 * store. When a row becomes current in either list, ShowFlyableFlight or ShowNonFlyableFlight
 * runs. It points the store's current flight of that kind at the row and refills the weapons list
 * for the row's aircraft. It then sets the note, the position choice and "Fly in this group", and
 * reads the flight's planes, fuel, skill, weapons and waypoints from the mission lines. The active
 * list is simply the enabled one: UseFlyableList and UseNonFlyableList switch it and record the
 * choice in mainSV. Rows are tied to flights through their item data, not their position.
 */
#include "editor/flight_options_display.h"

#include <algorithm>

#include "catalogues/loadout_lists.h"
#include "editor/editor_lists.h"
#include "editor/flight_details.h"
#include "editor/flight_lists.h"
#include "editor/flight_options_commands.h"
#include "editor/flight_titles.h"
#include "editor/fmFlightOptions.h"
#include "editor/waypoint_editing.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"

namespace sortiva {
namespace {

// The note's colour when the shown flyable flight is the player's; every other flight gets a red
// note.
constexpr ui::Colour noteYellow = ui::rgb(255, 255, 192);

// The entry `position` of a list, or its first when it has no such entry.
void ChoosePositionOrFirst(ui::ComboBox& list, int position) {
    if (list.listCount() == 0) return;
    // An out-of-range position, such as 3 in a two-entry list or -1, picks entry 0; an empty list
    // is left alone because it has no entry 0.
    list.setListIndex(position >= 0 && position < list.listCount() ? position : 0);
}

bool PlayerRowIsCurrent(const fmFlightOptions& dialog) {
    const ui::ListBox& list = dialog.lstAllFlightsFly;
    // The player's row is recognised by the marker in its own text, not by comparing it with the
    // store's player group.
    return list.listIndex() >= 0 && HoldsPlayerMarker(list.text());
}

// Sets the current row of the main window's hidden list of a kind to the flight of the dialog's row.
void FollowInGroupList(const fmFlightOptions& dialog, FlightListKind kind) {
    FlightLists& lists = OpenMissionStore().flights;
    const ui::ListBox& list =
        kind == FlightListKind::Flyable ? dialog.lstAllFlightsFly : dialog.lstAllFlightsNonFly;
    const std::vector<FlightItem>& groups = GroupsOf(lists, kind);
    if (list.listIndex() < 0 || groups.empty()) return;
    // The row's item data identifies the entry; its index among the store's groups becomes the
    // main window's current flight of this kind.
    const int index = FindItemDataIndex(groups, int(list.itemData(list.listIndex())));
    (kind == FlightListKind::Flyable ? lists.currentFlyable : lists.currentNonFlyable) = index;
}

void ShowNote(fmFlightOptions& dialog, const std::string& text, ui::Colour colour) {
    dialog.lblShowPilotFlight.setForeColor(colour);
    dialog.lblShowPilotFlight.setCaption(text);
}

void EnableFlyInGroup(fmFlightOptions& dialog, bool enabled) {
    dialog.lblPilotThisGroup.setEnabled(enabled);
    dialog.imgFlyInGroup.setEnabled(enabled);
}

// The settings and waypoints of the shown flight (ShowFlightGroupDetails).
void ShowFlightGroupDetails(fmFlightOptions& dialog) {
    // With no active list or no current row, an empty FlightDetails is used, so every loop below
    // is skipped and the lists keep their choices.
    const std::optional<std::string> group = ShownFlightGroup(dialog);
    const FlightDetails details =
        group ? ReadFlightDetails(OpenMissionStore().misLines, *group) : FlightDetails{};
    // Each value read is offered in turn, and a value the list lacks leaves the choice unchanged,
    // so the last held value wins.
    for (const std::string& planes : details.planes)
        ChooseEntryIfHeld(dialog.cboPlanes, planes);
    for (const std::string& fuel : details.fuel)
        ChooseEntryIfHeld(dialog.cboFuel, fuel);
    // A skill is an index into the skill list; a value at or past its count is ignored.
    for (int skill : details.skill)
        if (skill < dialog.cboSkill.listCount()) dialog.cboSkill.setListIndex(skill);
    for (const std::string& weapons : details.weapons)
        ChooseEntryIfHeld(dialog.cboWeapons, weapons);
    ShowWaypoints(dialog, details.waypoints);
}

// The note, the position choice and "Fly in this group" for a flyable flight, then its details.
void SortFlightGroups(fmFlightOptions& dialog) {
    const EditorStore& store = OpenMissionStore();
    const bool coop = IsCoopMis(store.misLines);
    const bool flyableActive = dialog.lstAllFlightsFly.enabled();
    const auto group = CurrentGroup(dialog, FlightListKind::Flyable);
    // Only the player's own flight in a non-co-op mission gets the position choice; the note and
    // the disabled "Fly in this group" follow only while the flyable list is active.
    if (group && *group == store.playerGroup && !coop) {
        dialog.cboFlightPos.setEnabled(true);
        if (flyableActive) {
            PopulateFlightPosByPlanes(dialog.cboFlightPos, dialog.cboPlanes);
            EnableFlyInGroup(dialog, false);
            ShowNote(dialog, UIString(957) + ".", noteYellow);
        }
    } else if (flyableActive) {
        dialog.cboFlightPos.setEnabled(false);
        if (!coop) EnableFlyInGroup(dialog, true);
        ShowNote(dialog, UIString(975), ui::colours::red);
    }
    ShowFlightGroupDetails(dialog);
}

void SortNonFlyGroups(fmFlightOptions& dialog) {
    // A non-flyable flight can never be flown, so it gets neither a position nor "Fly in this
    // group".
    dialog.cboFlightPos.setEnabled(false);
    EnableFlyInGroup(dialog, false);
    ShowNote(dialog, UIString(975), ui::colours::red);
    ShowFlightGroupDetails(dialog);
}

// A weapons list left without a choice chooses its first loadout.
void ChooseSomeWeapons(fmFlightOptions& dialog) {
    // This runs after the details are shown, so a loadout read from the mission keeps precedence
    // over this default.
    if (dialog.cboWeapons.listIndex() < 0 && dialog.cboWeapons.listCount() > 0)
        dialog.cboWeapons.setListIndex(0);
}

}  // namespace

EditorStore& OpenMissionStore() {
    // The store belongs to the main window's form, so the dialog and the main window share one
    // mission.
    return app().form<fmSortiva>().editorStore;
}

ui::ListBox& FlightList(fmFlightOptions& dialog, FlightListKind kind) {
    return kind == FlightListKind::Flyable ? dialog.lstAllFlightsFly : dialog.lstAllFlightsNonFly;
}

std::optional<FlightListKind> ActiveFlightKind(const fmFlightOptions& dialog) {
    if (dialog.lstAllFlightsFly.enabled()) return FlightListKind::Flyable;
    if (dialog.lstAllFlightsNonFly.enabled()) return FlightListKind::NonFlyable;
    return std::nullopt;
}

std::optional<std::string> CurrentGroup(const fmFlightOptions& dialog, FlightListKind kind) {
    const ui::ListBox& list =
        kind == FlightListKind::Flyable ? dialog.lstAllFlightsFly : dialog.lstAllFlightsNonFly;
    if (list.listIndex() < 0) return std::nullopt;
    const std::vector<FlightItem>& groups = GroupsOf(OpenMissionStore().flights, kind);
    // A row whose item data no entry carries gives nothing rather than a wrong group.
    const auto index = ItemIndex(groups, int(list.itemData(list.listIndex())));
    if (!index) return std::nullopt;
    return groups[*index].text;
}

std::optional<std::string> ShownFlightGroup(const fmFlightOptions& dialog) {
    const auto kind = ActiveFlightKind(dialog);
    return kind ? CurrentGroup(dialog, *kind) : std::nullopt;
}

void SyncFlightList(ui::ListBox& list, const std::vector<FlightItem>& entries) {
    const auto rowIs = [&list](int row, const FlightItem& entry) {
        return list.list(row) == entry.text && list.itemData(row) == entry.itemData;
    };
    int row = 0;
    // The loop runs to the longer of the two sequences. For example, rows A,B,C with entries A,C:
    // row 0 matches, B matches no later entry and is removed, and C then matches at row 1. Rows
    // A,B with entries A,X,B: B matches a later entry, so X is inserted at row 1.
    while (row < list.listCount() || std::size_t(row) < entries.size()) {
        const bool inEntries = std::size_t(row) < entries.size();
        if (row < list.listCount() && inEntries && rowIs(row, entries[std::size_t(row)])) {
            ++row;
            continue;
        }
        // A row that no later entry matches has gone; otherwise the entry is new and comes before it.
        if (row < list.listCount()) {
            const bool later =
                std::any_of(entries.begin() + std::min<std::ptrdiff_t>(row, std::ptrdiff_t(entries.size())),
                            entries.end(), [&](const FlightItem& entry) { return rowIs(row, entry); });
            // Rows past the last entry always go; inEntries is false for them.
            if (!later || !inEntries) {
                list.removeItem(row);
                continue;
            }
        }
        const FlightItem& entry = entries[std::size_t(row)];
        // The item data is set after the insert because the row index only refers to the new row
        // once it exists.
        list.addItem(entry.text, row);
        list.setItemData(row, entry.itemData);
        ++row;
    }
}

void ShowOpenedMission(fmFlightOptions& dialog, const EditorStore& store) {
    for (FlightListKind kind : {FlightListKind::Flyable, FlightListKind::NonFlyable}) {
        ui::ListBox& list = FlightList(dialog, kind);
        // Clearing first makes every row new, so the two lists start unchecked.
        list.clear();
        SyncFlightList(list, AircraftOf(store.flights, kind));
    }
    if (dialog.lstAllFlightsFly.listCount() > 0) dialog.lstAllFlightsFly.setListIndex(0);
    // With no non-flyable rows, the flyable list is forced to be the active one; otherwise the
    // enabled states stay as they were.
    if (dialog.lstAllFlightsNonFly.listCount() == 0) {
        dialog.lstAllFlightsFly.setEnabled(true);
        dialog.lstAllFlightsNonFly.setEnabled(false);
    }
    if (dialog.visible()) dialog.show();
    if (IsCoopMis(store.misLines)) EnableFlyInGroup(dialog, false);
}

void ShowFlyableFlight(fmFlightOptions& dialog) {
    ui::ListBox& list = dialog.lstAllFlightsFly;
    if (list.listIndex() < 0) return;
    FollowInGroupList(dialog, FlightListKind::Flyable);
    // The weapons list offers the loadouts of the shown flight's own aircraft.
    PopulateLoadoutList(dialog.cboWeapons, WithoutPlayerMarker(list.text()));
    SortFlightGroups(dialog);
    ChooseSomeWeapons(dialog);
    // The position list is enabled only for the player's flight in a non-co-op mission, and it
    // takes the player's number from the mission lines.
    if (dialog.cboFlightPos.enabled())
        ChoosePositionOrFirst(dialog.cboFlightPos, GetPlayerNum(OpenMissionStore().misLines));
    const std::string group = CurrentGroup(dialog, FlightListKind::Flyable).value_or(std::string());
    dialog.setCaption(FlightWindowTitle(group));
    dialog.lblFlightPos.setCaption(
        FlightPositionCaption(group, dialog.cboFlightPos.listIndex(), PlayerRowIsCurrent(dialog)));
    // An open skins window follows the flight that is now shown.
    if (mainSV().SkinWindowOpen && SkinsWindowVisible()) SkinsCommand(dialog);
}

void ShowNonFlyableFlight(fmFlightOptions& dialog) {
    ui::ListBox& list = dialog.lstAllFlightsNonFly;
    if (list.listIndex() < 0) return;
    FollowInGroupList(dialog, FlightListKind::NonFlyable);
    PopulateLoadoutList(dialog.cboWeapons, list.text());
    SortNonFlyGroups(dialog);
    ChooseSomeWeapons(dialog);
    dialog.setCaption(
        FlightWindowTitle(CurrentGroup(dialog, FlightListKind::NonFlyable).value_or(std::string())));
    // A non-flyable flight has no player position, so the label gets a fixed text.
    dialog.lblFlightPos.setCaption(UIString(19));
}

void ShowPlanesChoice(fmFlightOptions& dialog) {
    // The position list is rebuilt for the new number of planes before the player's slot is chosen
    // again.
    PopulateFlightPosByPlanes(dialog.cboFlightPos, dialog.cboPlanes);
    ChoosePositionOrFirst(dialog.cboFlightPos, GetPlayerNum(OpenMissionStore().misLines));
}

void ShowPositionChoice(fmFlightOptions& dialog) {
    // Only the player's row has a slot to report.
    if (!PlayerRowIsCurrent(dialog)) return;
    const std::string group = CurrentGroup(dialog, FlightListKind::Flyable).value_or(std::string());
    dialog.lblFlightPos.setCaption(FlightPositionCaption(group, dialog.cboFlightPos.listIndex(), true));
}

void UseFlyableList(fmFlightOptions& dialog) {
    mainSV().ActiveFlightList = "Flyable";
    dialog.lstAllFlightsFly.setEnabled(true);
    dialog.lstAllFlightsNonFly.setEnabled(false);
    ui::ListBox& list = dialog.lstAllFlightsFly;
    if (list.listCount() == 0) return;
    // Without a current row, the first row is made current; a row that is already current is shown
    // again directly.
    if (list.listIndex() < 0)
        list.setListIndex(0);
    else
        ShowFlyableFlight(dialog);
}

void UseNonFlyableList(fmFlightOptions& dialog) {
    mainSV().ActiveFlightList = "NonFlyable";
    ui::ListBox& list = dialog.lstAllFlightsNonFly;
    // With no rows, the flyable list stays enabled, so the active list does not change.
    if (list.listCount() == 0) return;
    dialog.lstAllFlightsFly.setEnabled(false);
    list.setEnabled(true);
    // Switching lists always starts on the first non-flyable row.
    list.setListIndex(0);
}

void ApplyPlayerChanges(fmFlightOptions& dialog) {
    if (!PlayerRowIsCurrent(dialog)) return;
    fmSortiva& main = app().form<fmSortiva>();
    // Each pair is a main-window list and the dialog list that supplies its value.
    const std::pair<ui::ComboBox*, const ui::ComboBox*> copies[] = {
        {&main.cboWeapons, &dialog.cboWeapons},
        {&main.cboFlightPos, &dialog.cboFlightPos},
        {&main.cboFuel, &dialog.cboFuel},
        {&main.cboSkill, &dialog.cboSkill},
        {&main.cboPlanes, &dialog.cboPlanes}};
    // The marker is stripped so the row's text matches an aircraft name in the main window's list.
    ChooseEntryIfHeld(main.cboAircraft, WithoutPlayerMarker(dialog.lstAllFlightsFly.text()));
    for (const auto& [target, source] : copies)
        ChooseEntryIfHeld(*target, source->text());
}

void ShowCurrentFlight(fmFlightOptions& dialog, FlightListKind kind) {
    if (kind == FlightListKind::Flyable)
        ShowFlyableFlight(dialog);
    else
        ShowNonFlyableFlight(dialog);
}

}  // namespace sortiva
