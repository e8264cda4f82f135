#include "ui/line_store.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/ascii.h"
#include "ui/control.h"

namespace ui {
namespace {

// Room for `count` entries, grown by doubling, so that room taken a run at a time costs no new
// allocation for most runs (an exact `reserve` would move the whole vector at every run).
template <typename Vector>
void RoomFor(Vector& entries, std::size_t count) {
    if (count > entries.capacity()) entries.reserve(std::max(count, 2 * entries.capacity()));
}

}  // namespace

// A copy takes the lines and the runs whose ends are not found yet (they lie at the same places in its
// bytes), not the texts made of them for list(), which it makes when asked for.
LineStore::LineStore(const LineStore& other)
    : name_(other.name_), ends_(other.ends_), unfound_(other.unfound_), unfoundCount_(other.unfoundCount_) {
    copyBytes(other.crlfText());
    plainAscii_ = other.plainAscii();
    checkedTo_ = size_;
}

LineStore& LineStore::operator=(const LineStore& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    size_ = 0;
    copyBytes(other.crlfText());
    ends_ = other.ends_;
    unfound_ = other.unfound_;
    unfoundCount_ = other.unfoundCount_;
    plainAscii_ = other.plainAscii();
    checkedTo_ = size_;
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
    findEnds();
    const std::size_t start = startOf(std::size_t(index));
    return crlfText().substr(start, ends_[std::size_t(index)] - start);
}

char* LineStore::grow(std::size_t more) {
    const std::size_t capacity = std::max({size_ + more, 2 * capacity_, std::size_t(4096)});
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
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

namespace {

// Copies n bytes, Size <= n <= 2 Size, as two moves of Size bytes: the first ones and the last ones.
template <std::size_t Size>
void copyBothEnds(char* out, const char* in, std::size_t n) {
    std::memcpy(out, in, Size);
    std::memcpy(out + n - Size, in + n - Size, Size);
}

// Copies `bytes` to `out`; the place after them. The short texts a line is joined from are copied in moves
// of a fixed size rather than by a call.
char* copyPart(char* out, std::string_view bytes) {
    const std::size_t n = bytes.size();
    const char* in = bytes.data();
    if (n > 16)
        std::memcpy(out, in, n);
    else if (n >= 8)
        copyBothEnds<8>(out, in, n);
    else if (n >= 4)
        copyBothEnds<4>(out, in, n);
    else if (n >= 2)
        copyBothEnds<2>(out, in, n);
    else if (n == 1)
        *out = *in;
    return out + n;
}

}  // namespace

void LineStore::addJoined(std::initializer_list<std::string_view> parts) {
    std::size_t size = 2;
    for (std::string_view part : parts)
        size += part.size();
    char* out = roomFor(size);
    for (std::string_view part : parts)
        out = copyPart(out, part);
    endLine(out);
}

void LineStore::addLines(std::string_view lines) {
    // Each line feed becomes a CR LF; a last line without one gets it too. The room is taken once, for the
    // most that can come of these bytes: a CR for every byte, and a CR LF after the last.
    char* out = roomFor(2 * lines.size() + 2);
    char* const start = bytes_.get();
    const char* in = lines.data();
    const char* const stop = in + lines.size();
    while (in != stop) {
        const auto* feed = static_cast<const char*>(std::memchr(in, '\n', std::size_t(stop - in)));
        const std::size_t length = std::size_t((feed ? feed : stop) - in);
        std::memcpy(out, in, length);
        out += length;
        ends_.push_back(std::size_t(out - start));
        *out++ = '\r';
        *out++ = '\n';
        in = feed ? feed + 1 : stop;
    }
    size_ = std::size_t(out - start);
}

void LineStore::addCrlfLines(const CrlfLines& lines) {
    // The room for the ends and the bytes is taken before either is added, so that a store that cannot
    // grow is left as it was. Lines whose line feeds each end a line leave their ends to be found when
    // asked for: a mission written whole never asks.
    const std::size_t first = ends_.size();
    if (lines.lineFeedsEndLines)
        RoomFor(unfound_, unfound_.size() + 1);
    else
        RoomFor(ends_, first + lines.ends.size());
    lookAtNewBytes();
    const std::size_t start = size_;
    copyBytes(lines.bytes);
    plainAscii_ = plainAscii_ && lines.plainAscii;
    checkedTo_ = size_;
    if (lines.lineFeedsEndLines) {
        unfound_.push_back({first, start, lines.bytes.size(), lines.ends.size()});
        unfoundCount_ += lines.ends.size();
        return;
    }
    ends_.resize(first + lines.ends.size());
    std::transform(lines.ends.begin(), lines.ends.end(), ends_.begin() + std::ptrdiff_t(first),
                   [start](std::size_t end) { return start + end; });
}

void LineStore::addCrlfSection(const ConstantLine& header, const CrlfText& lines) {
    // The header and the lines go in as one run of lines, each ended by CR LF, whose ends are found when
    // first asked for. The room for the run and the bytes is taken before either is added, so that a store
    // that cannot grow is left as it was.
    const std::string_view head = header.text();
    const std::string_view text = lines.text();
    RoomFor(unfound_, unfound_.size() + 1);
    lookAtNewBytes();
    const std::size_t start = size_;
    char* out = roomFor(head.size() + 2 + text.size());
    if (!head.empty()) std::memcpy(out, head.data(), head.size());
    out += head.size();
    *out++ = '\r';
    *out++ = '\n';
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    size_ = std::size_t(out - bytes_.get()) + text.size();
    checkedTo_ = size_;
    const std::size_t count = std::size_t(lines.lineCount()) + 1;
    unfound_.push_back({ends_.size(), start, size_ - start, count});
    unfoundCount_ += count;
}

void LineStore::findEnds() const {
    if (unfound_.empty()) return;
    std::size_t known = ends_.size();
    ends_.resize(known + unfoundCount_);
    // From the last run back: the known ends after a run move up to make room for the run's ends.
    std::size_t to = ends_.size();
    for (auto run = unfound_.rbegin(); run != unfound_.rend(); ++run) {
        const auto at = [this](std::size_t index) { return ends_.begin() + std::ptrdiff_t(index); };
        std::move_backward(at(run->before), at(known), at(to));
        to -= known - run->before;
        known = run->before;
        const char* const bytes = bytes_.get();
        const char* in = bytes + run->start;
        const char* const stop = in + run->size;
        for (std::size_t index = to - run->count; index < to; ++index) {
            const auto* feed = static_cast<const char*>(std::memchr(in, '\n', std::size_t(stop - in)));
            ends_[index] = std::size_t(feed - 1 - bytes);
            in = feed + 1;
        }
        to -= run->count;
    }
    unfound_.clear();
    unfoundCount_ = 0;
}

void LineStore::addItem(std::string text, int index) {
    if (index < 0 || index == listCount()) return addText(text);
    if (index > listCount())
        throw InvalidValue("Invalid procedure call: AddItem at " + std::to_string(index));
    findEnds();
    const std::size_t at = std::size_t(index);
    const std::size_t start = startOf(at);
    const std::size_t added = text.size() + 2;
    roomFor(added);
    lookAtNewBytes();
    plainAscii_ = plainAscii_ && sortiva::core::isAscii(text);
    char* const place = bytes_.get() + start;
    std::memmove(place + added, place, size_ - start);
    std::copy(text.begin(), text.end(), place);
    std::memcpy(place + text.size(), "\r\n", 2);
    size_ += added;
    checkedTo_ = size_;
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
    findEnds();
    const std::size_t at = std::size_t(index);
    const std::size_t start = startOf(at);
    const std::size_t removed = ends_[at] + 2 - start;
    lookAtNewBytes();
    std::memmove(bytes_.get() + start, bytes_.get() + start + removed, size_ - start - removed);
    size_ -= removed;
    checkedTo_ = size_;
    ends_.erase(ends_.begin() + index);
    for (std::size_t later = at; later < ends_.size(); ++later)
        ends_[later] -= removed;
    changedFrom(at);
}

void LineStore::clear() {
    size_ = 0;
    plainAscii_ = true;
    checkedTo_ = 0;
    ends_.clear();
    unfound_.clear();
    unfoundCount_ = 0;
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

bool LineStore::plainAscii() const {
    lookAtNewBytes();
    return plainAscii_;
}

void LineStore::lookAtNewBytes() const {
    if (plainAscii_ && checkedTo_ < size_) plainAscii_ = sortiva::core::isAscii(crlfText().substr(checkedTo_));
    checkedTo_ = size_;
}

void LineStore::changedFrom(std::size_t index) {
    linesMade_ = std::min(linesMade_, index);
}

void LineStore::makeLines() const {
    findEnds();
    lines_.resize(ends_.size());
    for (; linesMade_ < ends_.size(); ++linesMade_)
        lines_[linesMade_].assign(line(int(linesMade_)));
}

}  // namespace ui
