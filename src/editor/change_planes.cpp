#include "editor/change_planes.h"

#include "editor/aircraft_change.h"
#include "editor/edit_values.h"
#include "editor/editor_lists.h"
#include "editor/flight_lists.h"
#include "editor/flight_messages.h"
#include "editor/flight_options_display.h"
#include "editor/fmFlightOptions.h"
#include "editor/fmFlyable.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"

namespace sortiva {
namespace {

// The kind of the aircraft list the new aircraft comes from: for a flight of the flyable list the
// flyable aircraft when that list is enabled, for one of the non-flyable list the AI-only aircraft when
// that one is; otherwise the other list when it is enabled; nothing when neither is.
std::optional<FlightListKind> NewAircraftKind(const fmFlyable& dialog, FlightListKind source) {
    const bool flyable = dialog.lstFlyable.enabled();
    const bool nonFlyable = dialog.lstNonFlyable.enabled();
    if (source == FlightListKind::Flyable) {
        if (flyable) return FlightListKind::Flyable;
        if (nonFlyable) return FlightListKind::NonFlyable;
    } else {
        if (nonFlyable) return FlightListKind::NonFlyable;
        if (flyable) return FlightListKind::Flyable;
    }
    return std::nullopt;
}

// The row of `list` that carries `itemData` and is checked; nothing when none is.
std::optional<int> CheckedRowOf(const ui::ListBox& list, int itemData) {
    for (int row = 0; row < list.listCount(); ++row)
        if (list.itemData(row) == itemData && list.checked(row)) return row;
    return std::nullopt;
}

// UpdatePlaneChange: one flight's change, then the dialogs and the main window follow it.
void UpdatePlaneChange(fmFlightOptions& flights, const AircraftChange& change) {
    EditorStore& store = OpenMissionStore();
    const AskYesNo ask = [](const ui::MessageBoxRequest& question) {
        return ShowMessage(question) == ui::MessageAnswer::Yes;
    };
    const AircraftChangeOutcome outcome = ChangeFlightAircraft(store, change, ask);
    for (const ui::MessageBoxRequest& message : outcome.messages)
        ShowMessage(message);
    if (outcome.result != AircraftChangeOutcome::Result::Changed) return;

    SyncFlightList(flights.lstAllFlightsFly, store.flights.flyableAircraft);
    SyncFlightList(flights.lstAllFlightsNonFly, store.flights.nonFlyableAircraft);
    if (change.source != change.target && (change.target == FlightListKind::Flyable || !outcome.renamed)) {
        flights.lstAllFlightsFly.setEnabled(change.target == FlightListKind::Flyable);
        flights.lstAllFlightsNonFly.setEnabled(change.target == FlightListKind::NonFlyable);
    }
    // The changed flight comes back unchecked, also when its row reads as before.
    ui::ListBox& target = FlightList(flights, change.target);
    target.setChecked(int(outcome.row), false);
    target.setListIndex(int(outcome.row));
    if (outcome.playerFlight) {
        fmSortiva& main = app().form<fmSortiva>();
        ChooseEntryIfHeld(main.cboAircraft, change.aircraft);
        ApplyPlayerChanges(flights);
    }

    // The first flyable flight is shown; the main window's weapons label shows its loadout.
    if (flights.lstAllFlightsFly.listCount() > 0) flights.lstAllFlightsFly.setListIndex(0);
    fmSortiva& main = app().form<fmSortiva>();
    main.lblWeapons.setCaption(PairCaption(20, main.cboWeapons.text()));
}

}  // namespace

void SortArmyOptionButtons(fmFlyable& dialog) {
    for (const fmFlyable::ArmyOption& army : fmFlyable::armyOptions)
        (dialog.*army.option).setEnabled(dialog.chkArmyArmy.ticked());
}

bool IsArmySelected(const fmFlyable& dialog) {
    return !GetSelectedArmy(dialog).empty();
}

std::string GetSelectedArmy(const fmFlyable& dialog) {
    for (const fmFlyable::ArmyOption& army : fmFlyable::armyOptions)
        if ((dialog.*army.option).value()) return std::string(army.nation);
    return {};
}

void LogicalArmyClicked(fmFlyable& dialog) {
    if (dialog.chkLogicalArmies.ticked()) {
        dialog.fraArmies.setEnabled(false);
        if (dialog.chkArmyArmy.ticked()) dialog.chkArmyArmy.setValue(0);
    } else {
        dialog.fraArmies.setEnabled(true);
    }
    SortArmyOptionButtons(dialog);
}

void ChooseArmyClicked(fmFlyable& dialog) {
    if (dialog.chkArmyArmy.ticked()) {
        dialog.fraArmies.setEnabled(true);
        if (dialog.chkLogicalArmies.ticked()) dialog.chkLogicalArmies.setValue(0);
    } else {
        dialog.fraArmies.setEnabled(false);
    }
    SortArmyOptionButtons(dialog);
}

void UseFlyableAircraft(fmFlyable& dialog) {
    dialog.lstFlyable.setEnabled(true);
    dialog.lstNonFlyable.setEnabled(false);
}

void UseNonFlyableAircraft(fmFlyable& dialog) {
    ui::ListBox& flyable = app().form<fmFlightOptions>().lstAllFlightsFly;
    bool playerChecked = false;
    for (int row = 0; row < flyable.listCount(); ++row) {
        if (!flyable.checked(row)) continue;
        flyable.setListIndex(row);
        if (HoldsPlayerMarker(flyable.list(row))) playerChecked = true;
    }
    dialog.lstFlyable.setEnabled(playerChecked);
    dialog.lstNonFlyable.setEnabled(!playerChecked);
}

void ApplyPlaneChange(fmFlyable& dialog) {
    if (dialog.chkArmyArmy.ticked() && !IsArmySelected(dialog)) {
        ShowMessage(ArmyNotSelectedMessage());
        return;
    }
    fmFlightOptions& flights = app().form<fmFlightOptions>();
    const bool fromNonFlyable = mainSV().ActiveFlightList == "NonFlyable";
    const FlightListKind source = fromNonFlyable ? FlightListKind::NonFlyable : FlightListKind::Flyable;
    const auto target = NewAircraftKind(dialog, source);
    if (!target) return;
    const ui::ListBox& aircraft =
        *target == FlightListKind::Flyable ? dialog.lstFlyable : dialog.lstNonFlyable;
    if (aircraft.listIndex() < 0) return;

    AircraftChange change;
    change.source = source;
    change.target = *target;
    change.aircraft = aircraft.text();
    change.army = dialog.chkLogicalArmies.ticked() ? ArmyRule::LogicalArmy
                  : dialog.chkArmyArmy.ticked()    ? ArmyRule::ChosenArmy
                                                   : ArmyRule::KeepNames;
    change.chosenNation = GetSelectedArmy(dialog);

    // Each checked flight once, in the order of the list; the rows move as flights change.
    ui::ListBox& list = FlightList(flights, source);
    std::vector<int> checked;
    for (int row = 0; row < list.listCount(); ++row)
        if (list.checked(row)) checked.push_back(int(list.itemData(row)));
    for (int itemData : checked) {
        const auto row = CheckedRowOf(list, itemData);
        if (!row) continue;
        mainSV().ActiveFlightList = fromNonFlyable ? "NonFlyable" : "Flyable";
        change.row = std::size_t(*row);
        UpdatePlaneChange(flights, change);
    }
}

}  // namespace sortiva
