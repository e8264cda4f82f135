#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sortiva {

// The numbered interface texts of the program, English from entry 10 and French at the same number
// plus 5000. The table is compiled into the program from resources/strings.txt: one entry per line,
// the number, a tab and the text (UTF-8); empty lines and lines starting with "#" are comments.
class StringTable {
public:
    StringTable() = default;
    // Moved, never copied: a table is read once and shared.
    StringTable(StringTable&&) = default;
    StringTable& operator=(StringTable&&) = default;
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;

    static StringTable parse(std::string_view source);
    static const StringTable& builtIn();

    // The text of an entry; the empty text for a number the table does not hold. It lasts as long as the
    // table.
    const std::string& text(int number) const {
        if (number >= 0 && std::size_t(number) < byNumber_.size()) {
            if (const std::uint16_t position = byNumber_[std::size_t(number)]) return entries_[position - 1u].second;
            return none();
        }
        return textOutsideIndex(number);
    }
    bool contains(int number) const;
    // Every entry, in ascending number.
    const std::vector<std::pair<int, std::string>>& entries() const { return entries_; }

private:
    static const std::string& none();
    // text() for a number the index does not give.
    const std::string& textOutsideIndex(int number) const;

    // The entries in ascending number: one block, no node per entry, as the table is read once and
    // never changed.
    std::vector<std::pair<int, std::string>> entries_;
    // For the numbers from 0 below kIndexed, the entry's position in entries_ plus one (0: no entry), so
    // that the texts most asked for are found without a search.
    std::vector<std::uint16_t> byNumber_;
    static constexpr int kIndexed = 1 << 16;
};

}  // namespace sortiva
