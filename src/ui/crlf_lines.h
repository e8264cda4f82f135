#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Lines laid out as a file holds them, one after the other, each followed by CR LF, with where each ends
// (its CR LF follows), so that a list that keeps its lines the same way takes them in one copy.
struct CrlfLines {
    std::string bytes;
    std::vector<std::size_t> ends;
    // Whether every byte is plain ASCII.
    bool plainAscii = true;
    // Whether no line holds a line feed of its own, so that each line feed ends a line.
    bool lineFeedsEndLines = true;
};

// Adds the line made of `parts` written one after the other.
void AddCrlfLine(CrlfLines& lines, std::initializer_list<std::string_view> parts);

}  // namespace ui
