#pragma once

// The sections of a target column road table as its procedure appends them to the Mission Line Store.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/text_list.h"

namespace sortiva::testing::roads {

using TableAppend = void (*)(ui::ItemList&);

// A run of negative heights in a section's data: the z it holds on two point lines.
struct NegativeRun {
    const char* z;
    int first;  // the run stands on this point line and the next
};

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

// A section's header with its point lines.
using HeadedSection = std::pair<std::string, std::vector<std::string>>;

// The sections in the order appended, each with its header as written; lines before the first header
// belong to no section.
inline std::vector<HeadedSection> SectionsByHeader(const std::vector<std::string>& lines) {
    std::vector<HeadedSection> sections;
    for (const std::string& line : lines) {
        if (line.starts_with('[')) {
            sections.push_back({line, {}});
        } else if (!sections.empty()) {
            sections.back().second.push_back(line);
        } else {
            ADD_FAILURE() << "a line before the first section: " << line;
        }
    }
    return sections;
}

inline std::vector<HeadedSection> SectionsByHeader(TableAppend append) {
    return SectionsByHeader(AppendedLines(append));
}

}  // namespace sortiva::testing::roads
