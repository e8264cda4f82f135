#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

// A list view in report style: column headers, and rows of a text with sub-items in the further columns.
class ListView : public Control {
public:
    struct Column {
        std::string header;
        int width = 0;  // twips
    };
    struct Row {
        std::string text;
        std::vector<std::string> subItems;
    };

    ListView(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::ListView; }

    const std::vector<Column>& columns() const { return columns_; }
    void addColumn(const std::string& header, int width);
    const std::vector<Row>& rows() const { return rows_; }
    void addRow(Row row);
    void clear();

private:
    std::vector<Column> columns_;
    std::vector<Row> rows_;
};

}  // namespace ui
