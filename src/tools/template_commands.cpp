/*
 * The template dialog's commands change quickMisSV().TemplateLines and then refill lstAllied and
 * lstAxis from those lines through ShowTemplatePlaneClasses. Replace takes two steps:
 * StartTemplateReplace stores the side list in TemplateReplaceList and shows fmAllPlanes modally
 * over the dialog, and ApplyTemplateReplace later reads that pointer back to learn the side and
 * the class to replace.
 */
#include "tools/template_commands.h"

#include "catalogues/plane_lists.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/templates/template_armies.h"
#include "generator/templates/template_assignments.h"
#include "shell/app.h"
#include "shell/message_boxes.h"
#include "tools/fmAllPlanes.h"
#include "tools/fmTemplateList.h"

namespace sortiva {
namespace {

// Keeps the selected position, not the text: index 4 stays selected only when the new list has at
// least 5 entries; otherwise none is.
void Fill(ui::ListBox& list, const std::vector<std::string>& classes) {
    const int selected = list.listIndex();
    list.clear();
    for (const std::string& aircraft : classes)
        list.addItem(aircraft);
    if (selected >= 0 && selected < list.listCount()) list.setListIndex(selected);
}

}  // namespace

void ShowTemplatePlaneClasses(fmTemplateList& dialog) {
    const std::vector<std::string>& lines = quickMisSV().TemplateLines;
    Fill(dialog.lstAllied, TemplatePlaneClasses(lines, Army::Allied));
    Fill(dialog.lstAxis, TemplatePlaneClasses(lines, Army::Axis));
}

void SwapSelectedTemplatePlanes(fmTemplateList& dialog) {
    if (dialog.lstAllied.listIndex() < 0 || dialog.lstAxis.listIndex() < 0) {
        ShowMessage("Selection Required", "There must be selections made from both the Allied and Axis aircraft lists!",
                    ui::MessageIcon::Warning);
        return;
    }
    // The selected texts name the two classes to exchange.
    SwapTemplatePlanes(quickMisSV().TemplateLines, dialog.lstAllied.text(), dialog.lstAxis.text());
    ShowTemplatePlaneClasses(dialog);
}

void StartTemplateReplace(fmTemplateList& dialog, Army side) {
    ui::ListBox& list = side == Army::Allied ? dialog.lstAllied : dialog.lstAxis;
    if (list.listIndex() < 0) {
        const std::string name = side == Army::Allied ? "Allied" : "Axis";
        ShowMessage("Select " + name + " Aircraft", "There must be an aircraft selected from the " + name + " list!",
                    ui::MessageIcon::Warning);
        return;
    }
    // The pick list's Ok reaches ApplyTemplateReplace with nothing but the aircraft, so the side
    // list is remembered here.
    dialog.TemplateReplaceList = &list;
    fmAllPlanes& planes = app().form<fmAllPlanes>();
    PopulateAllPlanesCombo(planes.lstAllPlanes);
    if (planes.lstAllPlanes.listCount() > 0) planes.lstAllPlanes.setListIndex(0);
    planes.showModal(&dialog);
}

void ApplyTemplateReplace(const std::string& aircraft) {
    fmTemplateList& dialog = app().form<fmTemplateList>();
    ui::ListBox* list = dialog.TemplateReplaceList;
    // Nothing happens when Replace never started or its list lost its selection.
    if (!list || list->listIndex() < 0) return;
    // The side follows from which of the two lists the pointer names.
    const Army side = list == &dialog.lstAllied ? Army::Allied : Army::Axis;
    ReplaceTemplatePlanes(quickMisSV().TemplateLines, side, list->text(), aircraft);
    ShowTemplatePlaneClasses(dialog);
}

void ReverseTemplateTeams(fmTemplateList& dialog) {
    QuickMisSV& sv = quickMisSV();
    ReverseTemplateArmies(sv.TemplateLines, sv.TemplateHasFrontMarkers, TemplateMarkingsOf(app().form<fmQuickMis>()));
    ShowTemplatePlaneClasses(dialog);
}

}  // namespace sortiva
