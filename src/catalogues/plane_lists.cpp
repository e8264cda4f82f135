// The catalogue of the plane lists "All" and "Mods".
#include "catalogues/plane_lists.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "catalogues/plane_list_ace_variants.h"
#include "catalogues/plane_list_all_data.h"
#include "editor/fmFlyable.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "shell/mod_flyable_file.h"
#include "shell/program_paths.h"
#include "shell/text_routines.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

// A side's flyable list as last built and what it was built from. Start-up and the quick-mission
// window's choices fill the whole catalogue many times over while neither input changes.
struct BuiltFlyableList {
    bool modContent = false;
    std::vector<std::string> modAircraft;
    std::vector<std::string> items;
};

// A side's sorted hidden list: its table, then the mod aircraft file's entries whose army, trimmed and in
// lower case, is `army` (the file lists nothing while mod content is not allowed). A list that still holds
// what the same table and entries built last time is left as it is.
void rebuildFlyableList(ui::TextList& list, std::span<const FlyableTableName> table, std::string_view army,
                        BuiltFlyableList& built) {
    const bool modContent = mainSV().AllowModContent != 0;
    std::vector<std::string> modAircraft;
    for (const std::string& entry : ModFlyableEntries()) {
        std::string name = TrimBlanks(ModEntryField(entry, 1));
        if (!name.empty() && LowerCase(TrimBlanks(ModEntryField(entry, 2))) == army)
            modAircraft.push_back(std::move(name));
    }
    if (built.modContent == modContent && built.modAircraft == modAircraft && !built.items.empty() &&
        list.items() == built.items)
        return;
    list.clear();
    for (const FlyableTableName& entry : table)
        if (modContent || !entry.modContentOnly) list.addItem(std::string(entry.name));
    built.modContent = modContent;
    built.modAircraft = modAircraft;
    list.addItems(std::move(modAircraft));
    built.items = list.items();
}

void rebuildFlyableLists() {
    PopulateAlliedFlyableList();
    PopulateAxisFlyableList();
}

void addAll(ui::ItemList& target, const ui::TextList& source) {
    for (const std::string& name : source.items())
        target.addItem(name);
}

// What is made from the two hidden flyable lists, kept until either list changes: start-up asks for the
// same names and catalogue several times over the same lists.
struct MadeFromFlyable {
    std::vector<std::string> alliedFlyable, axisFlyable;
    std::optional<std::vector<std::string>> aiOnly[2];  // without and with the whole catalogue's own names
    // The whole catalogue's names in the order they are added, ready to fill lists with, without and with
    // the composite aircraft.
    std::optional<ui::ListControl::Entries> entries, entriesWithComposite;
};

MadeFromFlyable& madeFromFlyable() {
    static MadeFromFlyable made;
    const fmQuickMis& quickMis = app().form<fmQuickMis>();
    if (quickMis.lstAlliedFlyable.items() != made.alliedFlyable ||
        quickMis.lstAxisFlyable.items() != made.axisFlyable) {
        made = {};
        made.alliedFlyable = quickMis.lstAlliedFlyable.items();
        made.axisFlyable = quickMis.lstAxisFlyable.items();
    }
    return made;
}

// The AI-only aircraft of both sides, each name left out when its own side's flyable list holds it
// (unless it is always added); `wholeCatalogue` adds the names only the whole catalogue offers.
const std::vector<std::string>& aiOnlyNames(bool wholeCatalogue) {
    std::optional<std::vector<std::string>>& made = madeFromFlyable().aiOnly[wholeCatalogue ? 1 : 0];
    if (made) return *made;
    const fmQuickMis& quickMis = app().form<fmQuickMis>();
    const std::pair<std::span<const AIOnlyTableName>, const ui::TextList*> sides[] = {
        {AlliedAIOnlyTable(), &quickMis.lstAlliedFlyable}, {AxisAIOnlyTable(), &quickMis.lstAxisFlyable}};
    std::vector<std::string> names;
    for (const auto& [table, flyable] : sides) {
        // The side's flyable names in lower case, looked up once each instead of the list searched anew.
        std::unordered_set<std::string> flyableNames;
        for (const std::string& name : flyable->items())
            flyableNames.insert(LowerCase(name));
        for (const AIOnlyTableName& entry : table) {
            if (entry.catalogueOnly && !wholeCatalogue) continue;
            if (entry.addedAlways || !flyableNames.contains(LowerCase(entry.name))) names.emplace_back(entry.name);
        }
    }
    return made.emplace(std::move(names));
}

std::vector<std::string> catalogueNames(const fmQuickMis& quickMis, const std::vector<std::string>& aiOnly,
                                        bool composite) {
    std::vector<std::string> names = quickMis.lstAlliedFlyable.items();
    if (composite) names.emplace_back(CompositeAircraft);
    names.insert(names.end(), quickMis.lstAxisFlyable.items().begin(), quickMis.lstAxisFlyable.items().end());
    names.insert(names.end(), aiOnly.begin(), aiOnly.end());
    names.insert(names.end(), PlaneListAceVariants.begin(), PlaneListAceVariants.end());
    return names;
}

// The whole catalogue, made again only when the flyable lists it is made from changed.
const MadeFromFlyable& wholeCatalogue() {
    MadeFromFlyable& made = madeFromFlyable();
    if (made.entries) return made;
    const fmQuickMis& quickMis = app().form<fmQuickMis>();
    const std::vector<std::string>& aiOnly = aiOnlyNames(true);
    made.entries.emplace(catalogueNames(quickMis, aiOnly, false));
    made.entriesWithComposite.emplace(catalogueNames(quickMis, aiOnly, true));
    return made;
}

}  // namespace

bool PacificFightersInstallation() {
    return EndsWithFolder(mainSV().FBPath, "Pacific Fighters");
}

PlaneCatalogue PlaneListCatalogue(int planeListIndex) {
    if (PacificFightersInstallation() || planeListIndex == 2) return PlaneCatalogue::Pacific;
    if (planeListIndex == 0 || planeListIndex == 3) return PlaneCatalogue::All;
    if (planeListIndex == 1) return PlaneCatalogue::AceExpansion;
    return PlaneCatalogue::None;
}

bool OffersCompositeAircraft(const ui::ItemList& list) {
    return list.listName() == "cboPlyrPlane1";
}

void PopulateAlliedFlyableList() {
    static BuiltFlyableList built;
    rebuildFlyableList(app().form<fmQuickMis>().lstAlliedFlyable, AlliedFlyableTable(), "allied", built);
}

void PopulateAxisFlyableList() {
    static BuiltFlyableList built;
    rebuildFlyableList(app().form<fmQuickMis>().lstAxisFlyable, AxisFlyableTable(), "axis", built);
}

void PopulateAllPlanesCombo(ui::ItemList& list) {
    rebuildFlyableLists();
    const MadeFromFlyable& catalogue = wholeCatalogue();
    const ui::ListControl::Entries& entries =
        OffersCompositeAircraft(list) ? *catalogue.entriesWithComposite : *catalogue.entries;
    if (auto* control = dynamic_cast<ui::ListControl*>(&list)) {
        control->fillWith(entries);
        return;
    }
    std::vector<std::string> names = entries.texts();
    list.clear();
    // A hidden list takes the names at once, sorted together if it sorts (lstAllPlanes), rather than each
    // put in its place as it comes.
    if (auto* texts = dynamic_cast<ui::TextList*>(&list)) {
        texts->addItems(std::move(names));
        return;
    }
    for (const std::string& name : names)
        list.addItem(name);
}

void PopulateFlyableLists(ui::ListBox& list) {
    rebuildFlyableLists();
    const fmQuickMis& quickMis = app().form<fmQuickMis>();
    ui::ListBox& nonFlyable = app().form<fmFlyable>().lstNonFlyable;
    list.clear();
    nonFlyable.clear();
    addAll(list, quickMis.lstAlliedFlyable);
    addAll(list, quickMis.lstAxisFlyable);
    for (const std::string& name : aiOnlyNames(false))
        nonFlyable.addItem(name);
    list.setListIndex(0);
    nonFlyable.setListIndex(0);
}

void PopulateAllFlyablesCombo(ui::ItemList& combo) {
    rebuildFlyableLists();
    const fmQuickMis& quickMis = app().form<fmQuickMis>();
    combo.clear();
    addAll(combo, quickMis.lstAlliedFlyable);
    addAll(combo, quickMis.lstAxisFlyable);
}

bool NotInList(const ui::ItemList& list, std::string_view classCode) {
    for (int index = 0; index < list.listCount(); ++index)
        if (SameTextIgnoringCase(list.list(index), classCode)) return false;
    return true;
}

bool IsInAllPlanes(const std::string& classCode) {
    return !NotInList(app().form<fmQuickMis>().lstAllPlanes, classCode);
}

}  // namespace sortiva
