#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/item_list.h"

namespace ui {

// A hidden list of the lines of a file being put together, kept one after the other in one buffer with a
// CR LF after each: the file's bytes are there as they are, and a store refilled after clear() allocates
// nothing for its lines. Each line is also given as a text of its own, made when first asked for.
class LineStore : public ItemList {
public:
    explicit LineStore(std::string name) : name_(std::move(name)) {}
    LineStore(const LineStore& other);
    LineStore& operator=(const LineStore& other);

    const std::string& listName() const override { return name_; }
    int listCount() const override { return int(ends_.size() + unfoundCount_); }
    // The line at `index`; the empty text outside the store.
    const std::string& list(int index) const override;
    // The line at `index` where it lies in the store's buffer; the empty text outside the store.
    std::string_view line(int index) const;
    // Adds at the end, or before `index`.
    void addItem(std::string text, int index = -1) override;
    void addItems(const std::vector<std::string>& texts);
    void addText(std::string_view text) override;
    void addJoined(std::initializer_list<std::string_view> parts) override;
    void addLines(std::string_view lines) override;
    // Takes the lines in one copy of their bytes; where each ends is found when first asked for.
    void addCrlfLines(const CrlfLines& lines) override;
    // Takes the header and the lines in one copy; where each line ends is found when first asked for. Both
    // are constant plain ASCII and need no look.
    void addCrlfSection(const ConstantLine& header, const CrlfText& lines) override;
    void removeItem(int index) override;
    // Empties the store; the room of its buffer is kept for the next lines.
    void clear() override;
    int findExact(const std::string& text) const override;
    // Every line, in its order.
    const std::vector<std::string>& items() const;
    // The lines one after the other, each followed by CR LF.
    std::string_view crlfText() const { return {bytes_.get(), size_}; }
    // Whether every line is plain ASCII. The store looks at the bytes it does not know of yet, a run at a
    // time: laid-out lines that are known to be plain ASCII go in without a look, so that a file of them
    // need not be looked at whole. False once a line that was not went in, until the next clear().
    bool plainAscii() const;

private:
    // Where the line at `index` starts; the ends must be found.
    std::size_t startOf(std::size_t index) const { return index == 0 ? 0 : ends_[index - 1] + 2; }
    // Finds the ends of the lines taken laid out whose ends are not known yet.
    void findEnds() const;
    // Room for `more` bytes after the last line; the place where they go.
    char* roomFor(std::size_t more) { return capacity_ - size_ >= more ? bytes_.get() + size_ : grow(more); }
    // Makes the room when the buffer has too little.
    char* grow(std::size_t more);
    // Adds the bytes after the last line.
    void copyBytes(std::string_view bytes);
    // Looks at the bytes added since the last look; all are known of then.
    void lookAtNewBytes() const;
    // Ends the line that ends at `end` with CR LF; the place after it.
    char* endLine(char* end);
    // The lines from `index` on are no longer those made for list().
    void changedFrom(std::size_t index);
    void makeLines() const;

    std::string name_;
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    // Whether the bytes before checkedTo_ are plain ASCII; those after it are not looked at yet.
    mutable bool plainAscii_ = true;
    mutable std::size_t checkedTo_ = 0;
    // Where each line ends in the buffer (its CR LF follows), but for those of the unfound runs.
    mutable std::vector<std::size_t> ends_;
    // Lines taken laid out whose ends are not found yet: `count` lines of `size` bytes from `start` on,
    // which come before ends_[before], each ended by the first line feed after its start.
    struct UnfoundRun {
        std::size_t before;
        std::size_t start;
        std::size_t size;
        std::size_t count;
    };
    mutable std::vector<UnfoundRun> unfound_;
    mutable std::size_t unfoundCount_ = 0;
    // The first linesMade_ lines as texts of their own.
    mutable std::vector<std::string> lines_;
    mutable std::size_t linesMade_ = 0;
};

}  // namespace ui
