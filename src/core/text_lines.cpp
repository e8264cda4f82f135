/*
 * Holds a text's lines in one of two ways: as a place and size in one shared buffer that never
 * changes, or, once set or added, as a string in owned_, marked by the size ownedMark. The list
 * constructors copy every line into one new buffer and then hold each line there. A place in
 * owned_ that erase frees is handed out again by own.
 */
#include "core/text_lines.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace sortiva::core {

namespace {

// One buffer holding the lines' bytes one after the other.
template <class Lines>
std::shared_ptr<char[]> BytesOf(const Lines& lines) {
    // Two passes: the first sums the sizes so that one allocation fits every line, and the second
    // copies the lines end to end; for the lines "ab" and "c" the size is 3 and the lines lie at 0
    // and 2.
    std::size_t size = 0;
    for (const std::string_view line : lines)
        size += line.size();
    std::shared_ptr<char[]> bytes(new char[size]);
    char* at = bytes.get();
    for (const std::string_view line : lines) {
        if (!line.empty()) std::memcpy(at, line.data(), line.size());
        at += line.size();
    }
    return bytes;
}

}  // namespace

template <class Lines>
void TextLines::holdCopies(const Lines& lines) {
    std::shared_ptr<char[]> bytes = BytesOf(lines);
    // The start is taken before bytes_ takes the buffer, and bytes_ must be set before addHeld,
    // which measures each line's place from bytes_.get().
    const char* at = bytes.get();
    bytes_ = std::move(bytes);
    lines_.reserve(lines.size());
    for (const std::string_view line : lines) {
        addHeld({at, line.size()});
        at += line.size();
    }
}

TextLines::TextLines(std::initializer_list<std::string_view> lines) {
    holdCopies(lines);
}

TextLines::TextLines(const std::vector<std::string>& lines) {
    holdCopies(lines);
}

void TextLines::addHeld(std::string_view line) {
    // A place past the 32-bit range, or a size of ownedMark or more, would be read as an owned
    // line if held in a Line, so such a line is copied into owned_ instead.
    const std::size_t at = std::size_t(line.data() - bytes_.get());
    if (at > std::numeric_limits<std::uint32_t>::max() || line.size() >= ownedMark)
        lines_.push_back(own(std::string(line)));
    else
        lines_.push_back({std::uint32_t(at), std::uint32_t(line.size())});
}

const std::string_view TextLines::at(std::size_t index) const {
    if (index >= size()) throw std::out_of_range("TextLines::at");
    return (*this)[index];
}

TextLines::Line TextLines::own(std::string text) {
    if (!freeOwned_.empty()) {
        const std::uint32_t place = freeOwned_.back();
        freeOwned_.pop_back();
        owned_[place] = std::move(text);
        return {place, ownedMark};
    }
    owned_.push_back(std::move(text));
    return {std::uint32_t(owned_.size() - 1), ownedMark};
}

// A held line frees nothing, since the shared buffer never changes; an owned text is emptied to
// give back its memory, and its place is kept for own to reuse.
void TextLines::release(Line line) {
    if (line.size != ownedMark) return;
    owned_[line.at] = std::string();
    freeOwned_.push_back(line.at);
}

// A held line is never written over in the buffer, which copies of the lines share; it becomes an
// owned line instead.
void TextLines::set(std::size_t index, std::string text) {
    Line& line = lines_.at(index);
    if (line.size == ownedMark)
        owned_[line.at] = std::move(text);
    else
        line = own(std::move(text));
}

void TextLines::insert(std::size_t index, std::string text) {
    if (index > size()) throw std::out_of_range("TextLines::insert");
    const Line line = own(std::move(text));
    lines_.insert(lines_.begin() + std::ptrdiff_t(index), line);
}

void TextLines::insert(std::size_t index, std::span<const std::string> texts) {
    if (index > size()) throw std::out_of_range("TextLines::insert");
    std::vector<Line> added;
    added.reserve(texts.size());
    for (const std::string& text : texts)
        added.push_back(own(text));
    lines_.insert(lines_.begin() + std::ptrdiff_t(index), added.begin(), added.end());
}

void TextLines::erase(std::size_t index) {
    release(lines_.at(index));
    lines_.erase(lines_.begin() + std::ptrdiff_t(index));
}

std::vector<std::string> TextLines::texts() const {
    return {begin(), end()};
}

// Compares texts alone, so a held line equals an owned line of the same text.
bool operator==(const TextLines& a, const TextLines& b) {
    return std::ranges::equal(a, b);
}

}  // namespace sortiva::core
