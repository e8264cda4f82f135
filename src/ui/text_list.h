#pragma once

#include <string>
#include <vector>

namespace ui {

// A hidden list that only holds texts: the plain container a window keeps where the old program kept an
// invisible list box. It has the list box's operations without events; a sorted list keeps its entries
// in the order of collatesBefore.
class TextList {
  public:
    explicit TextList(bool sorted = false) : sorted_(sorted) {}

    int listCount() const { return int(items_.size()); }
    // The entry at `index`; the empty text outside the list.
    std::string list(int index) const;
    void setList(int index, const std::string& text);
    // Adds at the end, or before `index`; a sorted list puts the entry at its place in the order.
    void addItem(const std::string& text, int index = -1);
    void removeItem(int index);
    void clear();
    int newIndex() const { return newIndex_; }
    int findExact(const std::string& text) const;
    bool sorted() const { return sorted_; }
    const std::vector<std::string>& items() const { return items_; }

  private:
    std::vector<std::string> items_;
    int newIndex_ = -1;
    bool sorted_;
};

}  // namespace ui
