#include "catalogues/plane_lists.h"

#include <algorithm>
#include <cctype>

#include "generator/fmQuickMis.h"
#include "shell/app.h"

// Stand-ins: the catalogues of the plane lists are still to be built. Until then every list is filled
// empty, which the windows that use them survive.
namespace sortiva {
namespace {
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}
}  // namespace

void PopulateAlliedFlyableList() { app().form<fmQuickMis>().lstAlliedFlyable.clear(); }

void PopulateAxisFlyableList() { app().form<fmQuickMis>().lstAxisFlyable.clear(); }

void PopulateAllPlanesCombo(ui::ItemList& list) {
    PopulateAlliedFlyableList();
    PopulateAxisFlyableList();
    list.clear();
}

bool IsInAllPlanes(const std::string& classCode) {
    const ui::TextList& all = app().form<fmQuickMis>().lstAllPlanes;
    const std::string wanted = lowerCase(classCode);
    return std::any_of(all.items().begin(), all.items().end(),
                       [&](const std::string& item) { return lowerCase(item) == wanted; });
}

void PopulateFlyableLists(ui::ListBox& list) {
    PopulateAlliedFlyableList();
    PopulateAxisFlyableList();
    list.clear();
}

void PopulatePacificFlyableLists(ui::ListBox& list) { list.clear(); }

void PopulateAceExpansionFlyableLists(ui::ListBox& list) { list.clear(); }

void PopulateAllFlyablesCombo(ui::ComboBox& combo) { combo.clear(); }

void PopulateAceExpansionFlyablesCombo(ui::ComboBox& combo) { combo.clear(); }

void PopulatePacificFlyablesCombo(ui::ComboBox& combo) { combo.clear(); }

void PopulateAceExpansionPlanesCombo(ui::ItemList& list) { list.clear(); }

void PopulatePacificPlanesCombo(ui::ItemList& list) { list.clear(); }

}  // namespace sortiva
