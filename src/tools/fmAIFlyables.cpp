/*
 * The AI flyables dialog. lstExisting holds every line of the mod aircraft file. lstAIFlyables
 * shows the class codes of the lines whose fourth field is blank and that do not start with ';'.
 * lstAIList offers the candidates that are not yet in the quick-mission window's flyable list for
 * their side. Add and Delete move a code between the two lists and keep lstExisting and edits_ in
 * step with them. Apply writes the file through edits_, then refills the quick-mission plane
 * combos and the flyable editor's list.
 */
#include "tools/fmAIFlyables.h"

#include <algorithm>

#include "catalogues/plane_lists.h"
#include "editor/fmFlyable.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/side.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "shell/mod_flyable_file.h"
#include "shell/text_routines.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"
#include "tools/ai_flyable_candidates.h"
#include "ui/keys.h"

namespace sortiva {

fmAIFlyables::fmAIFlyables(ui::Session& session) : ui::Form(session, "fmAIFlyables") {
    setUpDesign();
    SetUpPictureButton(imgAdd, ButtonFace::Normal);
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    SetUpPictureButton(imgClose, ButtonFace::Red);
    imgAdd.Click = [this] { Add(); };
    lstAIList.DblClick = [this] { Add(); };
    lstAIList.Click = [this] { lstAIList_Click(); };
    lstAIFlyables.KeyDown = [this](int& keyCode, int) { lstAIFlyables_KeyDown(keyCode); };
    lstAIFlyables.DblClick = [this] {
        if (lstAIFlyables.listIndex() >= 0) Delete();
    };
    imgApply.Click = [this] { Apply(); };
    imgClose.Click = [this] { unload(); };
}

void fmAIFlyables::setUpDesign() {
    setCaption("Apply AI Flyables");
    designDialog(*this, ui::BorderStyle::FixedToolWindow, ui::StartPosition::CenterScreen, style::boldFont, 5760,
                 5280);
    designLabel(lblAIList, 120, 120, style::boldFont, ui::colours::white, "", "Select AI Aircraft");
    for (ui::ListBox* list : {&lstAIList, &lstAIFlyables}) {
        designWhiteOnBlack(*list, style::comboFont);
    }
    lstAIList.move(120, 360, 2640, 4080);
    designLabel(lblAIFlyables, 2940, 120, style::boldFont, ui::colours::white, "", "User Defined AI Flyable Aircraft");
    lstAIFlyables.move(2940, 360, 2640, 4080);
    lstAIFlyables.setSorted(true);
    designButton(imgAdd, 120, 4605);
    designButtonCaption(lblAdd, 675, 4755, 900, ui::Alignment::Left, "", "Add");
    designButton(imgApply, 1800, 4605);
    designButtonCaption(lblApply, 2355, 4755, 900, ui::Alignment::Left, "", "Apply");
    designButton(imgClose, 5145, 4605);
    designButtonCaption(lblClose, 3960, 4755, 1125, ui::Alignment::Right, "", "Close");
    // Add stays disabled until lstAIList_Click sees a chosen candidate.
    imgAdd.setEnabled(false);
    lblAdd.setEnabled(false);
}

void fmAIFlyables::Form_Load() {
    PoplateModFlyableList();
    PopulateAIList();
}

void fmAIFlyables::PoplateModFlyableList() {
    // With mod content off, lstExisting stays empty and the user list shows nothing.
    if (mainSV().AllowModContent == 0) return;
    lstExisting.addItems(LoadModFlyableItems());
    ShowUserFlyables();
}

void fmAIFlyables::ShowUserFlyables() {
    lstAIFlyables.clear();
    for (const std::string& item : lstExisting.items())
        if (IsBlank(ModEntryField(item, 4)) && !item.starts_with(';')) lstAIFlyables.addItem(ModEntryField(item, 1));
}

void fmAIFlyables::PopulateAIList() {
    lstAIList.clear();
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    // Each candidate is checked against the flyable list of the side that offeredAllied picks. It
    // is offered only when its class code is not already in that list.
    for (const AIFlyableCandidate& candidate : AIFlyableCandidates()) {
        const ui::TextList& flyable = candidate.offeredAllied ? quickMis.lstAlliedFlyable : quickMis.lstAxisFlyable;
        if (NotInList(flyable, candidate.classCode)) lstAIList.addItem(std::string(candidate.classCode));
    }
}

void fmAIFlyables::WriteModFlyableList() {
    // edits_ carries this dialog's own changes into the write, and WarnOfModFileWrite reports its
    // outcome. The user list is rebuilt only when the file was written.
    const ModFileWrite write = sortiva::WriteModFlyableList(lstExisting, edits_);
    WarnOfModFileWrite(write);
    // The file as written, which holds what another window wrote or what this one could not read as it
    // loaded.
    if (write.outcome == ModFileOutcome::Done) ShowUserFlyables();
}

void fmAIFlyables::lstAIList_Click() {
    if (lstAIList.listIndex() < 0) return;
    imgAdd.setEnabled(true);
    lblAdd.setEnabled(true);
}

void fmAIFlyables::lstAIFlyables_KeyDown(int keyCode) {
    if (keyCode == ui::keys::Delete) Delete();
}

// Add records the code in three places: the user list, a new line in lstExisting, and edits_. It
// then takes the code out of the candidates. For example, removing index 2 of five leaves index 2
// selected, and removing index 2 of three selects index 1.
void fmAIFlyables::Add() {
    const int index = lstAIList.listIndex();
    if (index < 0) return;
    // The code is read before removeItem, which changes the list's current text.
    const std::string code = lstAIList.text();
    lstAIFlyables.addItem(code);
    const std::string line = AIFlyableLine(code);
    lstExisting.addItem(line);
    edits_.add(line);
    lstAIList.removeItem(index);
    // The entry that took its place, or the new last one; none when the list is empty.
    if (lstAIList.listCount() > 0) lstAIList.setListIndex(std::min(index, lstAIList.listCount() - 1));
}

void fmAIFlyables::Delete() {
    const int index = lstAIFlyables.listIndex();
    if (index < 0) return;
    const std::string code = lstAIFlyables.text();
    lstAIFlyables.removeItem(index);
    // The walk runs backward so that a removal never shifts a line still to be visited. Every line
    // holding the code goes.
    for (int i = lstExisting.listCount() - 1; i >= 0; --i)
        if (ModLineHasCode(lstExisting.list(i), code)) lstExisting.removeItem(i);
    edits_.removeCode(code);
    // The code goes back to the top of the candidates, not to its sorted place.
    lstAIList.addItem(code, 0);
}

void fmAIFlyables::Apply() {
    WriteModFlyableList();
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    // The combos of both sides are refilled even when the write reported a failure. In groups 1 to
    // 4, the first plane is selected wherever the combo has any.
    for (Side side : BothSides) {
        quickMis.FillAllPlanesCombos(side);
        for (int group = 1; group <= 4; ++group)
            if (quickMis.planeCombo(side, group)->listCount() > 0) quickMis.planeCombo(side, group)->setListIndex(0);
    }
    PopulateFlyableLists(app().form<fmFlyable>().lstFlyable);
}

}  // namespace sortiva
