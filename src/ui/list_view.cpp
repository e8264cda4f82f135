#include "ui/list_view.h"

namespace ui {

ListView::ListView(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {}

void ListView::addColumn(const std::string& header, int width) {
    columns_.push_back({header, width});
    changed(prop::Style);
}

void ListView::addRow(Row row) {
    rows_.push_back(std::move(row));
    changed(prop::Items);
}

void ListView::clear() {
    if (rows_.empty()) return;
    rows_.clear();
    changed(prop::Items);
}

}  // namespace ui
