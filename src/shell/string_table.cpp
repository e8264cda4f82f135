/*
 * Builds the interface string table from the text compiled into the program. parse splits the
 * source into lines, checks each for "number<TAB>text", sorts by number, rejects duplicates, then
 * fills entries_ and the direct index byNumber_. builtIn parses once on first use and keeps the
 * table for the rest of the run. text and contains read the index for numbers from 0 below
 * kIndexed and fall back to a binary search of entries_ for the rest.
 */
#include "shell/string_table.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace sortiva {
namespace resources {
extern const std::string_view uiStringTable;
}

StringTable StringTable::parse(std::string_view source) {
    StringTable table;
    // The texts are gathered as views of the source, sorted, and only then copied, each once, into
    // entries that take exactly the room they need.
    std::vector<std::pair<int, std::string_view>> found;
    std::size_t lineNumber = 0;
    while (!source.empty()) {
        ++lineNumber;
        const std::size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        // A last line without a newline is taken whole, and the empty source then ends the loop.
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        // Lines ending in CR LF lose the CR, so no text carries it.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab = line.find('\t');
        int number = 0;
        const auto [stop, error] =
            std::from_chars(line.data(), line.data() + (tab == std::string_view::npos ? 0 : tab), number);
        if (tab == std::string_view::npos || error != std::errc() || stop != line.data() + tab)
            throw std::runtime_error("string table line " + std::to_string(lineNumber) +
                                     " is not \"number<TAB>text\"");
        found.emplace_back(number, line.substr(tab + 1));
    }
    // Sorting puts equal numbers side by side, which lets adjacent_find spot duplicates: 10, 5010,
    // 10 sorts to 10, 10, 5010.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto twice = std::adjacent_find(found.begin(), found.end(),
                                          [](const auto& a, const auto& b) { return a.first == b.first; });
    if (twice != found.end())
        throw std::runtime_error("string table entry " + std::to_string(twice->first) + " appears twice");
    // Positions go into byNumber_ as uint16 plus one, so at most 65534 entries keep position + 1
    // within the type, with 0 still free for "no entry".
    if (found.size() >= std::numeric_limits<std::uint16_t>::max())
        throw std::runtime_error("string table holds too many entries");
    table.entries_.reserve(found.size());
    for (const auto& [number, text] : found) table.entries_.emplace_back(number, std::string(text));
    const int highest = table.entries_.empty() ? -1 : table.entries_.back().first;
    // One slot per number up to the highest, capped at kIndexed: highest 5123 gives 5124 slots; an
    // empty table or only negative numbers give none.
    table.byNumber_.assign(std::size_t(std::clamp(highest + 1, 0, kIndexed)), 0);
    for (std::size_t position = 0; position < table.entries_.size(); ++position) {
        const int number = table.entries_[position].first;
        // Negative numbers and numbers from kIndexed up stay out of the index and are found by
        // textOutsideIndex.
        if (number >= 0 && number < kIndexed) table.byNumber_[std::size_t(number)] = std::uint16_t(position + 1);
    }
    return table;
}

const StringTable& StringTable::builtIn() {
    // A function-local static: parsed on the first call only; if parse throws, the exception
    // reaches the caller and the next call tries again.
    static const StringTable table = parse(resources::uiStringTable);
    return table;
}

const std::string& StringTable::none() {
    // One shared empty string gives every missing entry a reference that stays valid, and its
    // address marks "not found" for contains.
    static const std::string empty;
    return empty;
}

const std::string& StringTable::textOutsideIndex(int number) const {
    // entries_ is sorted by number, so lower_bound finds the entry or the place it would have.
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), number,
                                        [](const auto& entry, int wanted) { return entry.first < wanted; });
    return found != entries_.end() && found->first == number ? found->second : none();
}

bool StringTable::contains(int number) const {
    if (number >= 0 && std::size_t(number) < byNumber_.size()) return byNumber_[std::size_t(number)] != 0;
    // Comparing addresses tells a missing entry from an entry whose text is empty.
    return &textOutsideIndex(number) != &none();
}

}  // namespace sortiva
