#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace sortiva::core {

// Texts for the program's constant tables that hold no address. The program is position-independent, so
// the loader writes every pointer of a constant table at each start, which makes the table's pages
// private and resident although start-up reads few of them. A table whose texts are held in place (a
// `TableText` field) or whose lines are one character array (read through `TableLines`) needs no such
// writing and stays in the file until it is read.

// A short text held in the row itself: at most `Capacity` characters, set from a string literal and
// checked at compile time to fit. It reads as a `std::string_view`.
template <std::size_t Capacity>
class TableText {
public:
    constexpr TableText() = default;

    template <std::size_t Size>
    consteval TableText(const char (&text)[Size]) : size_(Size - 1) {
        static_assert(Size - 1 <= Capacity, "the text is longer than the table's field");
        for (std::size_t i = 0; i + 1 < Size; ++i)
            chars_[i] = text[i];
    }

    // A text known at compile time, such as a named constant; one longer than the field does not compile.
    consteval TableText(std::string_view text) : size_(text.size()) {
        if (text.size() > Capacity) throw "the text is longer than the table's field";
        for (std::size_t i = 0; i < text.size(); ++i)
            chars_[i] = text[i];
    }

    constexpr std::string_view view() const { return {chars_.data(), size_}; }
    constexpr operator std::string_view() const { return view(); }

    constexpr const char* data() const { return chars_.data(); }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const char* begin() const { return chars_.data(); }
    constexpr const char* end() const { return chars_.data() + size_; }

    friend constexpr bool operator==(const TableText& a, std::string_view b) { return a.view() == b; }
    template <class Stream>
    friend decltype(auto) operator<<(Stream& out, const TableText& text) {
        return out << text.view();
    }

private:
    std::array<char, Capacity> chars_{};
    std::conditional_t<(Capacity < 256), std::uint8_t, std::uint16_t> size_ = 0;
};

// The lines of a table held as one text, each line ended by a line feed ("line 1\nline 2\n"), read as a
// range of `std::string_view` lines without their line feeds, in order. The lines themselves hold no
// line feed; an empty text has no lines.
class TableLines {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        constexpr iterator() = default;
        constexpr explicit iterator(std::string_view rest) : rest_(rest) {}

        constexpr std::string_view operator*() const { return rest_.substr(0, rest_.find('\n')); }
        constexpr iterator& operator++() {
            const std::size_t end = rest_.find('\n');
            rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
            return *this;
        }
        constexpr iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        constexpr bool operator==(const iterator& other) const { return rest_.size() == other.rest_.size(); }

    private:
        std::string_view rest_;
    };

    constexpr TableLines() = default;
    // The text of the lines, each ended by a line feed.
    constexpr TableLines(std::string_view text) : text_(text) {}
    template <std::size_t Size>
    constexpr TableLines(const char (&text)[Size]) : text_(text, Size - 1) {}

    constexpr iterator begin() const { return iterator(text_); }
    constexpr iterator end() const { return iterator(); }
    constexpr bool empty() const { return text_.empty(); }
    constexpr std::size_t size() const {
        std::size_t count = 0;
        for (char c : text_)
            count += c == '\n';
        return count;
    }
    // Line `index` (0 first), counted from the start.
    constexpr std::string_view operator[](std::size_t index) const {
        iterator line = begin();
        std::advance(line, index);
        return *line;
    }
    constexpr std::string_view front() const { return *begin(); }
    // The text as given, line feeds included; two lists read from one array have the same data().
    constexpr std::string_view text() const { return text_; }
    constexpr const char* data() const { return text_.data(); }

private:
    std::string_view text_;
};

// The place of the list of lines `text` (the character array it is read from) in a table of lists, found
// when compiling, so that a row can name a list by a byte where a pointer would stand; a list the table
// does not hold does not compile.
template <std::size_t Count>
consteval std::uint8_t TableLinesIndex(const TableLines (&lists)[Count], const char* text) {
    static_assert(Count <= 256, "a byte cannot name every list");
    for (std::size_t i = 0; i < Count; ++i)
        if (lists[i].data() == text) return static_cast<std::uint8_t>(i);
    throw "the list is not in the table";
}

// One field of every row of a table, as an array in the rows' order, made when compiling. A table whose
// rows hold pointers keeps the field that every lookup searches (the maps of a row, say) apart in a
// table of its own that holds none, so that a lookup reads no page that the loader wrote; the table
// written as rows stays the one place where the data is written.
template <auto Field, class Row, std::size_t Count>
constexpr auto TableColumn(const Row (&rows)[Count]) {
    std::array<std::remove_cvref_t<decltype(rows[0].*Field)>, Count> column{};
    for (std::size_t i = 0; i < Count; ++i)
        column[i] = rows[i].*Field;
    return column;
}

}  // namespace sortiva::core
