// The non-flyable notice and the flyable pick list of Create Mission.
#include "generator/dialogs/flyable_pick_list.h"

#include <string>

#include "catalogues/plane_lists.h"
#include "generator/dialogs/fmFlyableList.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/dialogs/fmWarn.h"
#include "shell/app.h"
#include "tools/fmTemplateList.h"

namespace sortiva {
namespace {

// The window's plane-list index picks which catalogue fills the list. `None` clears it, so the
// caller sees a count of zero.
void FillFlyableAircraft(ui::ListBox& list, const fmQuickMis& window) {
    switch (PlaneListCatalogue(window.cboPlaneLists.listIndex())) {
    case PlaneCatalogue::All:
        PopulateAllFlyablesCombo(list);
        break;
    case PlaneCatalogue::AceExpansion:
        PopulateAceExpansionFlyablesCombo(list);
        break;
    case PlaneCatalogue::Pacific:
        PopulatePacificFlyablesCombo(list);
        break;
    case PlaneCatalogue::None:
        list.clear();
        break;
    }
}

}  // namespace

void ShowNonFlyableNotice(fmQuickMis& window) {
    app().platform().beep();
    app().form<fmWarn>().showModal(&window);
}

// The current selection is read before refilling, because refilling replaces the items.
void ShowFlyablePickList(fmQuickMis& window) {
    fmFlyableList& pickList = app().form<fmFlyableList>();
    const std::string chosen = pickList.lstFly.text();
    FillFlyableAircraft(pickList.lstFly, window);
    const int again = pickList.lstFly.findExact(chosen);
    // If the earlier choice is gone, the first item is chosen; an empty list gets no selection at
    // all.
    if (pickList.lstFly.listCount() > 0) pickList.lstFly.setListIndex(again >= 0 ? again : 0);
    pickList.showModal(&window);
}

// Only the first group whose player option is set is considered: the loop breaks after that group
// whether or not it took the aircraft.
void ApplyFlyablePick(fmFlyableList& list) {
    // Over the template dialog the list only closes.
    if (app().formExists<fmTemplateList>() && app().form<fmTemplateList>().visible()) {
        list.hide();
        return;
    }
    fmQuickMis& window = app().form<fmQuickMis>();
    const std::string aircraft = list.lstFly.text();
    for (int group = 1; group <= 4; ++group) {
        if (!window.playerOption(group)->value()) continue;
        ui::ComboBox& plane = *window.planeCombo(Side::Player, group);
        // An empty choice, or one the group's combo does not list exactly, leaves the combo
        // unchanged.
        if (!aircraft.empty() && plane.findExact(aircraft) >= 0) plane.setText(aircraft);
        break;
    }
    list.hide();
}

}  // namespace sortiva
