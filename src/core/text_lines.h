#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortiva::core {

// A text's lines, held compactly: the lines as read lie in one buffer of the text's bytes and each is held
// as where it lies there (eight bytes a line, nothing allocated for it); a line set or added later is a
// text of its own. The buffer never changes, so copies of the lines share it. A line is given as a view,
// valid while the lines live and that line is not set or removed.
class TextLines {
public:
    class Iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;
    using iterator = Iterator;
    using const_iterator = Iterator;

    TextLines() = default;
    TextLines(std::initializer_list<std::string_view> lines);
    // Lines given as texts of their own; a list of them stands wherever lines are asked for.
    TextLines(const std::vector<std::string>& lines);
    // Lines to be taken from `bytes` (addHeld), which nothing changes afterwards.
    explicit TextLines(std::shared_ptr<const char[]> bytes) : bytes_(std::move(bytes)) {}

    // Adds the line that lies at `line` in the buffer the lines were made with.
    void addHeld(std::string_view line);
    void reserve(std::size_t count) { lines_.reserve(count); }
    // Views the held lines in `copy` from now on: a copy of the buffer, which may be longer.
    void moveBytes(std::shared_ptr<const char[]> copy) { bytes_ = std::move(copy); }

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    // A line (const, so that a line is never thought set by assigning to it: set() sets it).
    const std::string_view operator[](std::size_t index) const;
    // The same, checked: std::out_of_range past the last line.
    const std::string_view at(std::size_t index) const;
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    Iterator begin() const;
    Iterator end() const;

    // Replaces the line at `index`.
    void set(std::size_t index, std::string text);
    // Adds a line before `index` (at the end for size()), or several in their order.
    void insert(std::size_t index, std::string text);
    void insert(std::size_t index, std::span<const std::string> texts);
    void push_back(std::string text) { insert(size(), std::move(text)); }
    void erase(std::size_t index);

    // Every line as a text of its own.
    std::vector<std::string> texts() const;

    friend bool operator==(const TextLines& a, const TextLines& b);

private:
    // Where a line is: for a held line, where it starts in the buffer and its size; for a line of its own,
    // its place in owned_ and `size` ownedMark. A held line that does not fit the two numbers becomes a line
    // of its own.
    struct Line {
        std::uint32_t at;
        std::uint32_t size;
    };
    static constexpr std::uint32_t ownedMark = 0x80000000u;

    // Holds copies of the lines in a buffer of their own.
    template <class Lines>
    void holdCopies(const Lines& lines);
    Line own(std::string text);
    void release(Line line);

    std::shared_ptr<const char[]> bytes_;
    std::vector<Line> lines_;
    // A deque, so that adding a line moves none of the others.
    std::deque<std::string> owned_;
    // Places of owned_ that no line uses any more.
    std::vector<std::uint32_t> freeOwned_;
};

// Runs over the lines, each given as a view.
class TextLines::Iterator {
public:
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using reference = std::string_view;
    using pointer = void;

    Iterator() = default;
    Iterator(const TextLines* lines, std::size_t index) : lines_(lines), index_(index) {}

    std::string_view operator*() const { return (*lines_)[index_]; }
    std::string_view operator[](difference_type n) const { return (*lines_)[index_ + std::size_t(n)]; }
    Iterator& operator++() { ++index_; return *this; }
    Iterator operator++(int) { Iterator was = *this; ++index_; return was; }
    Iterator& operator--() { --index_; return *this; }
    Iterator operator--(int) { Iterator was = *this; --index_; return was; }
    Iterator& operator+=(difference_type n) { index_ += std::size_t(n); return *this; }
    Iterator& operator-=(difference_type n) { index_ -= std::size_t(n); return *this; }
    friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
    friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
    friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) {
        return difference_type(a.index_) - difference_type(b.index_);
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }
    friend std::strong_ordering operator<=>(const Iterator& a, const Iterator& b) { return a.index_ <=> b.index_; }

private:
    const TextLines* lines_ = nullptr;
    std::size_t index_ = 0;
};

inline TextLines::Iterator TextLines::begin() const {
    return {this, 0};
}

inline TextLines::Iterator TextLines::end() const {
    return {this, size()};
}

inline const std::string_view TextLines::operator[](std::size_t index) const {
    const Line line = lines_[index];
    if (line.size == ownedMark) return owned_[line.at];
    return {bytes_.get() + line.at, line.size};
}

}  // namespace sortiva::core
