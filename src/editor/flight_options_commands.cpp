/*
 * Carries out the All Flights dialog's commands against the open mission and the main window.
 * Opening the dialog hides and disables the main window's player-flight combos; CloseFlightOptions
 * enables them again. In between, the dialog's list boxes mirror store.flights, and rows are
 * matched to entries by itemData. Every edit first passes MayEdit, then changes the store's lines
 * through ApplyFlightSettings, SetPlayerNum, MovePlayerMarker or ApplySingleMisEdit. When the
 * player's flight is touched, the main window's combos are set from the dialog. The commands read
 * mainSV for a mission being opened and set its ActiveFlightList and SkinWindowOpen.
 */
#include "editor/flight_options_commands.h"

#include <algorithm>

#include "catalogues/skin_folders.h"
#include "editor/apply_edit.h"
#include "editor/edit_controls.h"
#include "editor/edit_values.h"
#include "editor/editor_commands.h"
#include "editor/editor_lists.h"
#include "editor/flight_lists.h"
#include "editor/flight_messages.h"
#include "editor/flight_options_display.h"
#include "editor/fmFlightOptions.h"
#include "editor/fmFlyable.h"
#include "editor/player_flight.h"
#include "editor/selected_flights.h"
#include "editor/skins_window_link.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"

namespace sortiva {
namespace {

// The main window's lists of the player's flight, in the order the dialog hides and enables them.
std::array<ui::ComboBox*, 6> PlayerFlightLists(fmSortiva& main) {
    return {&main.cboFlightPos, &main.cboWeapons, &main.cboAircraft,
            &main.cboPlanes,    &main.cboSkill,   &main.cboFuel};
}

bool AnyChecked(const ui::ListBox& list) {
    for (int row = 0; row < list.listCount(); ++row)
        if (list.checked(row)) return true;
    return false;
}

// Makes the row that carries `itemData` current (its Click shows the flight); nothing when none does.
void SelectRowOf(ui::ListBox& list, int itemData) {
    // Searches from the last row, so when several rows carry itemData the last one is chosen, as
    // FindItemDataIndex does.
    for (int row = list.listCount() - 1; row >= 0; --row) {
        if (list.itemData(row) != itemData) continue;
        list.setListIndex(row);
        return;
    }
}

// ShowFlightGroups: no flyable flight checked, and the player's row names the main window's aircraft.
void ShowFlightGroups(fmSortiva& main, fmFlightOptions& dialog) {
    EditorStore& store = main.editorStore;
    ui::ListBox& flyable = dialog.lstAllFlightsFly;
    if (flyable.listCount() > 0) {
        // Every check mark is cleared each time the dialog is shown.
        for (int row = 0; row < flyable.listCount(); ++row)
            flyable.setChecked(row, false);
        FlightLists& lists = store.flights;
        std::optional<int> player;
        // If several groups bear the player's name, the last one's itemData is used.
        for (const FlightItem& group : lists.flyableGroups)
            if (group.text == store.playerGroup) player = group.itemData;
        // The last row is made current first; the player's row, when found below, replaces it, and
        // otherwise the last flight stays shown.
        lists.currentFlyable = int(lists.flyableGroups.size()) - 1;
        flyable.setListIndex(flyable.listCount() - 1);
        const std::string aircraft = main.cboAircraft.text();
        if (player && !IsCoopMis(store.misLines)) {
            // An empty aircraft combo leaves the player's entry as it is. Otherwise the old entry
            // goes, and a new one is inserted in sorted order: main aircraft "A" with player 1000
            // gives "A - Player" carrying 1000. The list box is then rebuilt from it.
            if (!aircraft.empty()) {
                RemoveItemData(lists.flyableAircraft, *player);
                InsertSorted(lists.flyableAircraft, {aircraft + std::string(playerMarker), *player});
                SyncFlightList(flyable, lists.flyableAircraft);
            }
            SelectRowOf(flyable, *player);
        }
    } else if (ActiveFlightKind(dialog) == FlightListKind::Flyable) {
        ShowCurrentFlight(dialog, FlightListKind::Flyable);
    }
    // Opened afresh beside the main window; one already open stays where it is. It stays above its owner.
    if (!dialog.visible()) dialog.move(main.left() + 60, main.top() + 60);
    dialog.show(main);
}

// Whether the dialog's edits may change the open mission's lines: a mission is open, none is being opened,
// and the main window lists a flyable flight (without one, the group and waypoint rewrites change nothing).
bool MayEdit(const EditorStore& store) {
    return !store.misLines.empty() && !store.flights.flyableGroups.empty() && !mainSV().MisFileOpening;
}

std::vector<FlightRow> RowsOf(const ui::ListBox& list) {
    std::vector<FlightRow> rows;
    for (int row = 0; row < list.listCount(); ++row)
        rows.push_back({list.list(row), int(list.itemData(row)), list.checked(row)});
    return rows;
}

// TuneFlightSettings: the dialog's settings into the checked flights of the active list, the main window
// following the player's flight; then the active list's current row is shown again.
void TuneFlightSettings(fmFlightOptions& dialog, FlightListKind kind) {
    EditorStore& store = OpenMissionStore();
    ui::ListBox& list = FlightList(dialog, kind);
    // The current row is taken before the edit and set again after it, if the list still has that
    // row.
    const int current = list.listIndex();
    if (MayEdit(store)) {
        // Skill is passed as its list position, and the other settings as their text.
        const FlightSettingChoices choices{dialog.cboPlanes.text(), dialog.cboSkill.listIndex(),
                                           dialog.cboFuel.text(), dialog.cboWeapons.text()};
        const SettingsApplied applied = ApplyFlightSettings(store, kind, RowsOf(list), choices);
        // The main window follows only when the player's flight was among the checked rows.
        // Weapons follow only when ApplyFlightSettings reports them applied to the player.
        if (applied.playerChecked) {
            fmSortiva& main = app().form<fmSortiva>();
            ChooseEntryIfHeld(main.cboFlightPos, dialog.cboFlightPos.text());
            ChooseEntryIfHeld(main.cboFuel, dialog.cboFuel.text());
            ChooseEntryIfHeld(main.cboSkill, dialog.cboSkill.text());
            ChooseEntryIfHeld(main.cboPlanes, dialog.cboPlanes.text());
            if (applied.playerWeapons) ChooseEntryIfHeld(main.cboWeapons, dialog.cboWeapons.text());
        }
    }
    if (current >= 0 && current < list.listCount()) list.setListIndex(current);
}

void ApplyChanges(fmFlightOptions& dialog, FlightListKind kind) {
    EditorStore& store = OpenMissionStore();
    // The flight position is written only when its list is enabled, and the combo's index is
    // passed as the number.
    if (dialog.cboFlightPos.enabled() && MayEdit(store)) SetPlayerNum(store, dialog.cboFlightPos.listIndex());
    TuneFlightSettings(dialog, kind);
}

}  // namespace

void EditFlightSettings(fmSortiva& main) {
    // All six combos are hidden first, then all six are disabled.
    for (ui::ComboBox* list : PlayerFlightLists(main))
        list->setVisible(false);
    for (ui::ComboBox* list : PlayerFlightLists(main))
        list->setEnabled(false);
    ShowFlightGroups(main, app().form<fmFlightOptions>());
}

void CloseFlightOptions(fmFlightOptions& dialog) {
    fmSortiva& main = app().form<fmSortiva>();
    dialog.hide();
    // The main window is shown again only if it is already visible.
    if (main.visible()) main.show();
    for (ui::ComboBox* list : PlayerFlightLists(main))
        list->setEnabled(true);
}

bool IsPlaneSelected(const fmFlightOptions& dialog) {
    // Only an enabled list counts; when both lists are enabled, the flyable one decides.
    if (dialog.lstAllFlightsFly.enabled()) return AnyChecked(dialog.lstAllFlightsFly);
    if (dialog.lstAllFlightsNonFly.enabled()) return AnyChecked(dialog.lstAllFlightsNonFly);
    return false;
}

bool IsFlyableSelected(const fmFlightOptions& dialog) {
    return dialog.lstAllFlightsFly.enabled() && AnyChecked(dialog.lstAllFlightsFly);
}

bool IsNonFlyableSelected(const fmFlightOptions& dialog) {
    return dialog.lstAllFlightsNonFly.enabled() && AnyChecked(dialog.lstAllFlightsNonFly);
}

void ApplyChangesCommand(fmFlightOptions& dialog) {
    // When the flyable list is enabled but has nothing checked, the non-flyable list is not tried
    // and the selection error shows.
    if (dialog.lstAllFlightsFly.enabled()) {
        if (IsFlyableSelected(dialog)) {
            ApplyChanges(dialog, FlightListKind::Flyable);
            return;
        }
    } else if (IsNonFlyableSelected(dialog)) {
        ApplyChanges(dialog, FlightListKind::NonFlyable);
        // After an apply on the non-flyable list, the flight position label takes string 19.
        dialog.lblFlightPos.setCaption(UIString(19));
        return;
    }
    ShowMessage(SelectionErrorMessage());
}

void ChangePlanesCommand(fmFlightOptions& dialog) {
    if (!IsPlaneSelected(dialog)) {
        ShowMessage(SelectionErrorMessage());
        return;
    }
    const bool fromFlyable = dialog.lstAllFlightsFly.enabled();
    // Records, as text, which kind of list started the change.
    mainSV().ActiveFlightList = fromFlyable ? "Flyable" : "NonFlyable";
    fmFlyable& planes = app().form<fmFlyable>();
    // Its left edge at this window's right edge.
    planes.move(dialog.left() + dialog.width(), dialog.top());
    ui::ListBox& offered = fromFlyable ? planes.lstFlyable : planes.lstNonFlyable;
    if (offered.listCount() > 0) offered.setListIndex(0);
    (fromFlyable ? planes.lstNonFlyable : planes.lstFlyable).setEnabled(false);
    // Modal over this dialog, so the dialog waits until Change Planes closes.
    planes.showModal(&dialog);
}

void FlyInThisGroup(fmFlightOptions& dialog) {
    EditorStore& store = OpenMissionStore();
    ui::ListBox& flyable = dialog.lstAllFlightsFly;
    const auto group = CurrentGroup(dialog, FlightListKind::Flyable);
    if (!group || !MayEdit(store)) return;
    fmSortiva& main = app().form<fmSortiva>();
    // The row text may end with the player marker, so it is stripped before the aircraft is looked
    // up.
    const std::string aircraft = WithoutPlayerMarker(flyable.text());
    const int aircraftEntry = main.cboAircraft.findExact(aircraft);
    // Without an exact match in the main window's aircraft combo, nothing is changed.
    if (aircraftEntry < 0) {
        ShowMessage(AircraftNotInPlaneListMessage(aircraft));
        return;
    }
    // An AI-only group needs a Yes before its mark is removed from the lines; No leaves everything
    // unchanged.
    if (GroupIsOnlyAI(store.misLines, *group)) {
        if (ShowMessage(OnlyAIQuestion()) != ui::MessageAnswer::Yes) return;
        RemoveOnlyAI(store.misLines, *group);
    }
    main.cboAircraft.setListIndex(aircraftEntry);

    // ChangePlayerFlightGroup: the marker moves, and the flight shows as the player's.
    const int itemData = int(flyable.itemData(flyable.listIndex()));
    MovePlayerMarker(store, itemData);
    // The list box is rebuilt from flyableAircraft, and the flight is selected again by itemData,
    // since the rebuild can move its row.
    SyncFlightList(flyable, store.flights.flyableAircraft);
    SelectRowOf(flyable, itemData);
    main.lblWeapons.setCaption(PairCaption(20, main.cboWeapons.text()));

    // Each main window combo takes the dialog's text when it holds it. This comes before
    // ApplySingleMisEdit, which writes the values the main window then shows.
    for (const auto& [target, source] :
         {std::pair{&main.cboWeapons, &dialog.cboWeapons}, std::pair{&main.cboPlanes, &dialog.cboPlanes},
          std::pair{&main.cboSkill, &dialog.cboSkill}, std::pair{&main.cboFuel, &dialog.cboFuel}})
        ChooseEntryIfHeld(*target, source->text());
    ApplySingleMisEdit(store, ShownEditValues(main));
}

void SkinsCommand(fmFlightOptions& dialog) {
    const bool flyable = dialog.lstAllFlightsFly.enabled();
    const std::string aircraft =
        flyable ? WithoutPlayerMarker(dialog.lstAllFlightsFly.text()) : dialog.lstAllFlightsNonFly.text();
    // SkinWindowOpen is set before the folder lookup, so it stays set when the message shows
    // instead.
    mainSV().SkinWindowOpen = true;
    const std::string folder = GetSkinFolderName(aircraft);
    if (folder.empty()) {
        ShowMessage(SkinFolderMessage());
        return;
    }
    // The group passed on is empty when the dialog shows none.
    const auto group = ShownFlightGroup(dialog);
    ShowSkinsWindow(dialog, aircraft, group.value_or(std::string()));
}

bool SkinsWindowVisible() {
    // Forwards to the skins window's own test.
    return SkinsWindowShown();
}

void UpdateMissionCommand() {
    // Runs the main window's Apply Edit on the open mission.
    ApplyEditCommand(app().form<fmSortiva>());
}

void AliasesCommand() {
    // Only shows the not-available notice.
    ShowMessage(AliasesMessage());
}

}  // namespace sortiva
