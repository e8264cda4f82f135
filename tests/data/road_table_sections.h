#pragma once

// The sections of a target column road table as its procedure appends them to the Mission Line Store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/text_list.h"

namespace sortiva::testing::roads {

using TableAppend = void (*)(ui::ItemList&);

// Every line the procedure appends, headers included.
inline std::vector<std::string> AppendedLines(TableAppend append) {
    ui::TextList store("lstQuickMisFile");
    append(store);
    return store.items();
}

// The point lines of each section in chief order, the first section that of `firstChief`; each header is
// checked where it is read, and lines before the first header belong to no section.
inline std::vector<std::vector<std::string>> ChiefRoadSections(const std::vector<std::string>& lines,
                                                               int firstChief) {
    std::vector<std::vector<std::string>> sections;
    for (const std::string& line : lines) {
        if (line.starts_with('[')) {
            EXPECT_EQ(line, "[" + std::to_string(firstChief + int(sections.size())) + "_Chief_Road]");
            sections.emplace_back();
        } else if (!sections.empty()) {
            sections.back().push_back(line);
        } else {
            ADD_FAILURE() << "a line before the first section: " << line;
        }
    }
    return sections;
}

inline std::vector<std::vector<std::string>> ChiefRoadSections(TableAppend append, int firstChief) {
    return ChiefRoadSections(AppendedLines(append), firstChief);
}

}  // namespace sortiva::testing::roads
