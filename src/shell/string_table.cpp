#include "shell/string_table.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace sortiva {
namespace resources {
extern const std::string_view uiStringTable;
}

StringTable StringTable::parse(std::string_view source) {
    StringTable table;
    std::size_t lineNumber = 0;
    while (!source.empty()) {
        ++lineNumber;
        const std::size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab = line.find('\t');
        int number = 0;
        const auto [stop, error] =
            std::from_chars(line.data(), line.data() + (tab == std::string_view::npos ? 0 : tab), number);
        if (tab == std::string_view::npos || error != std::errc() || stop != line.data() + tab)
            throw std::runtime_error("string table line " + std::to_string(lineNumber) +
                                     " is not \"number<TAB>text\"");
        if (!table.entries_.emplace(number, std::string(line.substr(tab + 1))).second)
            throw std::runtime_error("string table entry " + std::to_string(number) + " appears twice");
    }
    const int highest = table.entries_.empty() ? -1 : table.entries_.rbegin()->first;
    table.byNumber_.assign(std::size_t(std::clamp(highest + 1, 0, kIndexed)), nullptr);
    for (const auto& [number, text] : table.entries_)
        if (number >= 0 && number < kIndexed) table.byNumber_[std::size_t(number)] = &text;
    return table;
}

const StringTable& StringTable::builtIn() {
    static const StringTable table = parse(resources::uiStringTable);
    return table;
}

const std::string& StringTable::textOutsideIndex(int number) const {
    static const std::string none;
    // The index holds every entry of its numbers: one it leaves empty is no entry.
    if (number >= 0 && std::size_t(number) < byNumber_.size()) return none;
    const auto found = entries_.find(number);
    return found == entries_.end() ? none : found->second;
}

}  // namespace sortiva
