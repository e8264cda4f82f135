#include "generator/parameter_file/quick_mission_snapshot.h"

#include <algorithm>

#include "generator/dialogs/fmMapList.h"
#include "generator/parameter_file/saved_controls.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/route_map.h"
#include "naval/fmNavalProperties.h"
#include "skins/fmQuickMisSkins.h"
#include "targets/fmAddOptions.h"
#include "tools/fmTemplateList.h"

namespace sortiva {
namespace {

// The hidden lists of the windows a reading changes: the saved ones of every section, and those that no
// file holds but the handlers of its lines refill (the aircraft lists of the plane list chosen, the
// bombing tweak's points, the template's lines).
std::vector<ui::TextList*> ReadingHiddenLists() {
    std::vector<ui::TextList*> lists;
    for (SavedSection section : AllSavedSections)
        for (const SavedControl& control : SavedControls(section))
            if (control.kind == SavedPart::List)
                if (auto* list = dynamic_cast<ui::TextList*>(SavedList(section, control.name))) lists.push_back(list);
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    fmAddOptions& options = app().form<fmAddOptions>();
    fmTemplateList& templates = app().form<fmTemplateList>();
    for (ui::TextList* list : {&quickMis.lstAllPlanes, &quickMis.lstAlliedFlyable, &quickMis.lstAxisFlyable,
                               &options.lstFormPnts, &options.lstTweakAdjust, &templates.lstTemplate,
                               &templates.lstTmpStore})
        lists.push_back(list);
    return lists;
}

}  // namespace

QuickMissionSnapshot::QuickMissionSnapshot() {
    for (SavedSection section : AllSavedSections)
        SectionWindow(section);
    app().form<fmMapList>();
    app().form<fmTemplateList>();
    for (ui::Form* form : app().forms())
        forms_.push_back({form, form->name(), ui::FormState(*form)});
    for (ui::TextList* list : ReadingHiddenLists())
        lists_.emplace_back(list, *list);
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    lastPlayerSide_ = quickMis.LastPlyrSide;
    const fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    skinPreviewUnreadable_ = skins.PreviewUnreadable;
    skinGroupShowingPutOff_ = skins.GroupShowingPutOff;
    fleetEditing_ = app().form<fmNavalProperties>().editing;
    routeMap_ = quickMis.routeMap->keptState();
    modules_ = app().keepStates();
}

void QuickMissionSnapshot::putBack() const {
    // Only the windows that still stand: one unloaded meanwhile is gone, and one made since keeps what it has.
    const std::vector<ui::Form*> standing = app().forms();
    for (const KeptForm& kept : forms_) {
        const auto form = std::find(standing.begin(), standing.end(), kept.form);
        if (form != standing.end() && !(*form)->isUnloaded() && (*form)->name() == kept.name)
            kept.state.putBack(**form);
    }
    for (const auto& [list, entries] : lists_)
        *list = entries;
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    quickMis.LastPlyrSide = lastPlayerSide_;
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    skins.PreviewUnreadable = skinPreviewUnreadable_;
    skins.GroupShowingPutOff = skinGroupShowingPutOff_;
    app().form<fmNavalProperties>().editing = fleetEditing_;
    quickMis.routeMap->putBackState(routeMap_);
    app().putBackStates(modules_);
}

}  // namespace sortiva
