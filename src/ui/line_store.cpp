#include "ui/line_store.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/control.h"

namespace ui {

// A copy takes the lines, not the texts made of them for list(), which it makes when asked for.
LineStore::LineStore(const LineStore& other) : name_(other.name_), ends_(other.ends_) {
    copyBytes(other.crlfText());
}

LineStore& LineStore::operator=(const LineStore& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    size_ = 0;
    copyBytes(other.crlfText());
    ends_ = other.ends_;
    changedFrom(0);
    return *this;
}

const std::string& LineStore::list(int index) const {
    if (index < 0 || index >= listCount()) return noEntry();
    makeLines();
    return lines_[std::size_t(index)];
}

std::string_view LineStore::line(int index) const {
    if (index < 0 || index >= listCount()) return {};
    const std::size_t start = startOf(std::size_t(index));
    return crlfText().substr(start, ends_[std::size_t(index)] - start);
}

char* LineStore::roomFor(std::size_t more) {
    if (capacity_ - size_ < more) {
        const std::size_t capacity = std::max({size_ + more, 2 * capacity_, std::size_t(4096)});
        auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
        bytes_ = std::move(bytes);
        capacity_ = capacity;
    }
    return bytes_.get() + size_;
}

char* LineStore::endLine(char* end) {
    ends_.push_back(std::size_t(end - bytes_.get()));
    *end++ = '\r';
    *end++ = '\n';
    size_ = std::size_t(end - bytes_.get());
    return end;
}

void LineStore::copyBytes(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(roomFor(bytes.size()), bytes.data(), bytes.size());
    size_ += bytes.size();
}

void LineStore::addText(std::string_view text) {
    char* const out = roomFor(text.size() + 2);
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    endLine(out + text.size());
}

void LineStore::addJoined(std::initializer_list<std::string_view> parts) {
    std::size_t size = 2;
    for (std::string_view part : parts)
        size += part.size();
    char* out = roomFor(size);
    for (std::string_view part : parts)
        out = std::copy(part.begin(), part.end(), out);
    endLine(out);
}

void LineStore::addLines(std::string_view lines) {
    // Each line feed becomes a CR LF; a last line without one gets it too.
    char* out = roomFor(lines.size() + lines.size() / 2 + 2);
    for (std::string_view rest = lines; !rest.empty();) {
        const auto* feed = static_cast<const char*>(std::memchr(rest.data(), '\n', rest.size()));
        const std::size_t length = feed ? std::size_t(feed - rest.data()) : rest.size();
        if (std::size_t(bytes_.get() + capacity_ - out) < length + 2) out = roomFor(length + 2);
        std::memcpy(out, rest.data(), length);
        out = endLine(out + length);
        rest.remove_prefix(feed ? length + 1 : length);
    }
}

void LineStore::addItem(std::string text, int index) {
    if (index < 0 || index == listCount()) return addText(text);
    if (index > listCount())
        throw InvalidValue("Invalid procedure call: AddItem at " + std::to_string(index));
    const std::size_t at = std::size_t(index);
    const std::size_t start = startOf(at);
    const std::size_t added = text.size() + 2;
    roomFor(added);
    char* const place = bytes_.get() + start;
    std::memmove(place + added, place, size_ - start);
    std::copy(text.begin(), text.end(), place);
    std::memcpy(place + text.size(), "\r\n", 2);
    size_ += added;
    ends_.insert(ends_.begin() + index, start + text.size());
    for (std::size_t later = at + 1; later < ends_.size(); ++later)
        ends_[later] += added;
    changedFrom(at);
}

void LineStore::addItems(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        addText(text);
}

void LineStore::removeItem(int index) {
    if (index < 0 || index >= listCount()) throw InvalidValue("Invalid procedure call: RemoveItem");
    const std::size_t at = std::size_t(index);
    const std::size_t start = startOf(at);
    const std::size_t removed = ends_[at] + 2 - start;
    std::memmove(bytes_.get() + start, bytes_.get() + start + removed, size_ - start - removed);
    size_ -= removed;
    ends_.erase(ends_.begin() + index);
    for (std::size_t later = at; later < ends_.size(); ++later)
        ends_[later] -= removed;
    changedFrom(at);
}

void LineStore::clear() {
    size_ = 0;
    ends_.clear();
    changedFrom(0);
}

int LineStore::findExact(const std::string& text) const {
    for (int index = 0; index < listCount(); ++index)
        if (line(index) == text) return index;
    return -1;
}

const std::vector<std::string>& LineStore::items() const {
    makeLines();
    return lines_;
}

void LineStore::changedFrom(std::size_t index) {
    linesMade_ = std::min(linesMade_, index);
}

void LineStore::makeLines() const {
    lines_.resize(ends_.size());
    for (; linesMade_ < ends_.size(); ++linesMade_)
        lines_[linesMade_].assign(line(int(linesMade_)));
}

}  // namespace ui
