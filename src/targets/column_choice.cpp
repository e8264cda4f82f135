// The choice of a target column in the additional options.
#include "targets/column_choice.h"

#include <array>
#include <string>

#include "shell/app.h"
#include "targets/fmAddOptions.h"
#include "targets/fmCarChoice.h"
#include "targets/target_columns.h"

namespace sortiva {

ColumnChoiceSV& columnChoiceSV() {
    return app().state<ColumnChoiceSV>();
}

void ChooseTargetColumn(ui::Label& label, int index) {
    fmCarChoice& choice = app().form<fmCarChoice>();
    // A name the list lacks (one of the other interface language) keeps the previous selection.
    if (const int entry = choice.lstVehicles.findExact(label.caption()); entry >= 0)
        choice.lstVehicles.setListIndex(entry);
    ColumnChoiceSV& sv = columnChoiceSV();
    sv.CurCarLabel = &label;
    sv.CurCarIndex = index;
    choice.showModal(&app().form<fmAddOptions>());
}

namespace {

bool IsColumnEntry(const std::string& entry) {
    return !entry.empty() && entry.front() != '-';
}

// The columns of the side the rows show: red shapes show the Allied columns.
std::array<std::string, 4>& ShownSideColumns() {
    TargetColumnsSV& columns = targetColumnsSV();
    return app().form<fmAddOptions>().Shp1.fillColor() == ui::colours::red ? columns.AlliedColumns
                                                                             : columns.AxisColumns;
}

}  // namespace

void TakeColumnChoice() {
    fmCarChoice& choice = app().form<fmCarChoice>();
    const std::string entry = choice.lstVehicles.text();
    if (!IsColumnEntry(entry)) return;
    const ColumnChoiceSV& sv = columnChoiceSV();
    if (sv.CurCarLabel) sv.CurCarLabel->setCaption(entry);
    ShownSideColumns()[std::size_t(sv.CurCarIndex)] = entry;
    choice.hide();
}

void TakeShownColumns() {
    const ui::ListBox& list = app().form<fmCarChoice>().lstVehicles;
    std::array<std::string, 4>& columns = ShownSideColumns();
    const std::array<ui::Label*, 4> labels = app().form<fmAddOptions>().columnLabels();
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string& name = labels[k]->caption();
        if (IsColumnEntry(name) && list.findExact(name) >= 0) columns[k] = name;
    }
}

}  // namespace sortiva
