#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/item_list.h"

namespace ui {

// A hidden list that only holds texts: the plain container a window keeps where the old program kept an
// invisible list box. It has the list box's operations without events; a sorted list keeps its entries
// in the order of collatesBefore.
class TextList : public ItemList {
public:
    explicit TextList(std::string name, bool sorted = false) : name_(std::move(name)), sorted_(sorted) {}

    const std::string& listName() const override { return name_; }

    int listCount() const override { return int(items_.size()); }
    // The entry at `index`; the empty text outside the list.
    const std::string& list(int index) const override;
    void setList(int index, const std::string& text);
    // Adds at the end, or before `index`; a sorted list puts the entry at its place in the order.
    void addItem(std::string text, int index = -1) override;
    // Adds the texts at the end, in their order; a sorted list puts each at its place in the order, as
    // adding them one by one would, but in one merge.
    void addItems(std::vector<std::string> texts);
    // Adds a copy of the text at the end, in the room of the entry the last clear() took away from that
    // place, so that a list refilled with the same texts allocates nothing for them.
    void addText(std::string_view text) override;
    void removeItem(int index) override;
    // Empties the list; the room of its texts is kept for the next addText calls.
    void clear() override;
    int newIndex() const { return newIndex_; }
    int findExact(const std::string& text) const override;
    bool sorted() const { return sorted_; }
    const std::vector<std::string>& items() const { return items_; }

private:
    std::string name_;
    std::vector<std::string> items_;
    // The entries of the last clear(), in their order: an entry added at a place reuses the room of the
    // one cleared there.
    std::vector<std::string> cleared_;
    int newIndex_ = -1;
    bool sorted_;
};

}  // namespace ui
