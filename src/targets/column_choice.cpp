// The choice of a target column in the additional options.
#include "targets/column_choice.h"

#include <array>
#include <string>
#include <variant>

#include "shell/app.h"
#include "shell/language.h"
#include "shell/list_entry_texts.h"
#include "targets/attacking_army.h"
#include "targets/fmAddOptions.h"
#include "targets/fmCarChoice.h"
#include "targets/target_columns.h"

namespace sortiva {
namespace {

// An entry by its string-table number, or a fixed text: the tank columns and the Japanese columns have no
// translation.
using ColumnEntry = std::variant<int, const char*>;
// Starts with a hyphen, so IsColumnEntry rejects it.
constexpr const char* separator = "------------------------------------------";
// The list's display order. Numbers are string-table entries and texts are shown as they stand.
constexpr ColumnEntry columnEntries[] = {
    961, 962, 963, "4-M4A2_76W_US", "4-M5A1Stuart", "4-MatildaMkII_UK", separator,
    964, 965, 966, 967, 968, "4-PzVIE", "3-Jagdpanther", separator,
    969, 970, 973, 971, 972, "4-T34", "4-LT_35Ro", separator,
    "Japanese Command Staff Column", "Japanese Transport Column I", "Japanese Transport Column II",
    "4-ChiHa_alt", "4-HaGoRadio",
};

// Tank entries start with a digit, so only separators and empty text fail here.
bool IsColumnEntry(const std::string& entry) {
    return !entry.empty() && entry.front() != '-';
}

}  // namespace

std::vector<std::string> ColumnChoiceEntries() {
    std::vector<std::string> entries;
    for (const ColumnEntry& entry : columnEntries)
        entries.push_back(std::holds_alternative<int>(entry) ? UIString(std::get<int>(entry))
                                                             : std::string(std::get<const char*>(entry)));
    return entries;
}

std::optional<std::string> ColumnChoiceEntry(std::string_view name) {
    for (const ColumnEntry& entry : columnEntries) {
        if (std::holds_alternative<int>(entry)) {
            // A match returns the text in the interface language, whichever text matched.
            if (IsEntryText(name, std::get<int>(entry))) return UIString(std::get<int>(entry));
        } else if (const std::string fixed = std::get<const char*>(entry); IsColumnEntry(fixed) && name == fixed) {
            return fixed;
        }
    }
    return std::nullopt;
}

ColumnChoiceSV& columnChoiceSV() {
    return app().state<ColumnChoiceSV>();
}

void ChooseTargetColumn(ui::Label& label, int index) {
    fmCarChoice& choice = app().form<fmCarChoice>();
    // A name the list lacks (one of the other interface language) keeps the previous selection.
    if (const int entry = choice.lstVehicles.findExact(label.caption()); entry >= 0)
        choice.lstVehicles.setListIndex(entry);
    ColumnChoiceSV& sv = columnChoiceSV();
    // TakeColumnChoice writes through this pointer, so the label must outlive the modal choice.
    sv.CurCarLabel = &label;
    sv.CurCarIndex = index;
    choice.showModal(&app().form<fmAddOptions>());
}

void TakeColumnChoice() {
    fmCarChoice& choice = app().form<fmCarChoice>();
    const std::string entry = choice.lstVehicles.text();
    // The list stays open on a separator or an empty selection.
    if (!IsColumnEntry(entry)) return;
    const ColumnChoiceSV& sv = columnChoiceSV();
    if (sv.CurCarLabel) sv.CurCarLabel->setCaption(entry);
    // CurCarIndex indexes the side's four columns, so it must be 0 to 3.
    targetColumnsSV().of(AttackedArmy())[std::size_t(sv.CurCarIndex)] = entry;
    choice.hide();
}

void TakeShownColumns() {
    std::array<std::string, 4>& columns = targetColumnsSV().of(AttackedArmy());
    const std::array<ui::Label*, 4> labels = app().form<fmAddOptions>().columnLabels();
    // A caption with no matching entry leaves that column unchanged.
    for (std::size_t k = 0; k < 4; ++k)
        if (const std::optional<std::string> entry = ColumnChoiceEntry(labels[k]->caption())) columns[k] = *entry;
}

}  // namespace sortiva
