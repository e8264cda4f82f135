/*
 * Holds the main window's editor commands. Each command calls a window-free routine (OpenMission,
 * ApplyEdit, UpdatePlayerGroup, SaveAsMission), shows the messages it returns, and applies its
 * result to the controls. Opening moves the read store into the window and then shows its values
 * while mainSV().MisFileOpening is set. That flag makes StorePlayerFlight ignore the focus losses
 * this causes. The Save As commands take the store from the app's fmSortiva form rather than from
 * a window argument.
 */
#include "editor/editor_commands.h"

#include "editor/apply_edit.h"
#include "editor/edit_controls.h"
#include "editor/editing_lists.h"
#include "editor/flight_lists.h"
#include "editor/flight_options_link.h"
#include "editor/mission_opening.h"
#include "editor/save_as.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/program_paths.h"

namespace sortiva {
namespace {

// Set while the window shows a mission being opened (MisFileOpening).
class MisFileOpeningFlag {
public:
    // The flag is set for the object's lifetime and cleared by the destructor, also when the scope
    // is left by an exception. A second flag ending early would clear it for both.
    MisFileOpeningFlag() { mainSV().MisFileOpening = true; }
    ~MisFileOpeningFlag() { mainSV().MisFileOpening = false; }
    MisFileOpeningFlag(const MisFileOpeningFlag&) = delete;
    MisFileOpeningFlag& operator=(const MisFileOpeningFlag&) = delete;
};

// The messages are shown one box at a time in order, and their answers are ignored.
void ShowMessages(const std::vector<ui::MessageBoxRequest>& messages) {
    for (const ui::MessageBoxRequest& message : messages)
        ShowMessage(message);
}

void EnableCommand(ui::Control& button, ui::Control& label, bool enabled) {
    button.setEnabled(enabled);
    label.setEnabled(enabled);
}

bool SaveOpenMission(SaveKind kind, const std::string& title) {
    const MainSV& sv = mainSV();
    const std::string& folder = kind == SaveKind::Coop ? sv.CoopMisDir : sv.SingleMisDir;
    // Only a Yes answer counts as consent; a No or any other answer declines.
    const AskYesNo ask = [](const ui::MessageBoxRequest& question) {
        return ShowMessage(question) == ui::MessageAnswer::Yes;
    };
    // The store comes from the app's main form, which must exist when a title dialog calls this.
    const SaveOutcome outcome = SaveAsMission(kind, title, folder, app().form<fmSortiva>().editorStore, ask);
    ShowMessages(outcome.messages);
    return outcome.saved;
}

}  // namespace

void OpenMissionFile(fmSortiva& window) {
    ui::FileDialogRequest& dialog = window.Dialog1;
    // The folder is set only while the dialog has none, and only when the simulator path is known;
    // later calls keep whatever folder the dialog already holds.
    if (dialog.initialFolder.empty() && !mainSV().FBPath.empty())
        dialog.initialFolder = NativePath(mainSV().FBPath + "Missions\\Single\\");
    const auto chosen = app().platform().openFileDialog(dialog);
    // A cancelled dialog returns nothing, and the editor is not touched.
    if (!chosen) return;
    OpenInEditor(window, ChosenMissionFiles(*chosen));
}

bool OpenInEditor(fmSortiva& window, const MissionFiles& files) {
    MissionOpening opening =
        OpenMission(files, window.editorStore, ShownEditValues(window), OfferedChoices(window));
    ShowMessages(opening.messages);
    // Without a store the window and its open mission stay as they were; only the messages were
    // shown.
    if (!opening.store) return false;

    // The lists' handlers that run while the window shows the mission leave its lines as they were read.
    const MisFileOpeningFlag showing;
    // The store is replaced before the lists are shown, so handlers that run during ShowEditValues
    // see the new mission.
    window.editorStore = std::move(*opening.store);
    ShowEditValues(window, opening.shown);
    if (opening.mapCaption) window.lblMap.setCaption(*opening.mapCaption);
    window.lblMisName.setCaption(opening.nameCaption);

    const EditorStore& store = window.editorStore;
    const bool editSettings = EditSettingsEnabled(store);
    mainSV().EditSettingsEnabled = editSettings;
    EnableCommand(window.imgEdSettings, window.lblOtherFlights, editSettings);
    EnableCommand(window.imgApply, window.lblApply, ApplyEditEnabled(store));
    // The weapons label is set from the list's final text after all values are shown.
    window.lblWeapons.setCaption(PairCaption(20, window.cboWeapons.text()));
    ManageComboVis(window, window.cboFlightPos);
    ShowOpenedMissionInFlightOptions(store);
    SortCoopButtonVis(window);
    return true;
}

void ApplyEditCommand(fmSortiva& window) {
    const ApplyEditOutcome outcome = ApplyEdit(window.editorStore, ShownEditValues(window));
    ShowMessages(outcome.messages);
    if (!outcome.written) return;
    // The note shows for the timer's whole interval after the latest write.
    window.Timer1.setEnabled(false);
    window.Timer1.setEnabled(true);
    window.lblMisRewrite.setCaption(outcome.note);
}

void StorePlayerFlight(fmSortiva& window) {
    // While a mission is being shown, the lists' focus losses must not write their values into the
    // lines just read.
    if (mainSV().MisFileOpening) return;
    // A refusal is given only when the player's flight cannot be matched; the message is then
    // shown once.
    if (const auto refusal = UpdatePlayerGroup(window.editorStore, ShownEditValues(window)))
        ShowMessage(*refusal);
}

bool SaveAsSingleMis(const std::string& title) {
    return SaveOpenMission(SaveKind::SinglePlayer, title);
}

bool SaveAsCoopMis(const std::string& title) {
    return SaveOpenMission(SaveKind::Coop, title);
}

void SortCoopButtonVis(fmSortiva& window) {
    const bool offered = SaveCommandsShown(window.editorStore);
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &window.imgSaveAsCoop, &window.lblSaveAsCoop, &window.imgSaveSingle, &window.lblSaveSingle}) {
        // Visibility and enabled state always move together for all four controls.
        control->setVisible(offered);
        control->setEnabled(offered);
    }
}

}  // namespace sortiva
