#include "ui/text_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ui/collation.h"
#include "ui/control.h"

namespace ui {

const std::string& TextList::list(int index) const {
    if (index < 0 || index >= listCount()) return noEntry();
    return items_[std::size_t(index)];
}

void TextList::setList(int index, const std::string& text) {
    if (index < 0 || index >= listCount()) throw InvalidValue("Invalid property array index");
    items_[std::size_t(index)] = text;
}

void TextList::addItem(std::string text, int index) {
    std::size_t position;
    if (sorted_) {
        position =
            sortedPosition(items_, text, [](const std::string& item) -> const std::string& { return item; });
    } else if (index < 0) {
        position = items_.size();
    } else if (index > listCount()) {
        throw InvalidValue("Invalid procedure call: AddItem at " + std::to_string(index));
    } else {
        position = std::size_t(index);
    }
    items_.insert(items_.begin() + std::ptrdiff_t(position), std::move(text));
    newIndex_ = int(position);
}

void TextList::addItems(std::vector<std::string> texts) {
    if (texts.empty()) return;
    const auto added = items_.insert(items_.end(), std::make_move_iterator(texts.begin()),
                                     std::make_move_iterator(texts.end()));
    if (sorted_) {
        // Equal texts keep the order they were added in: the earlier entries first, the new ones among
        // themselves in their order.
        std::stable_sort(added, items_.end(), collatesBefore);
        std::inplace_merge(items_.begin(), added, items_.end(), collatesBefore);
    }
    newIndex_ = -1;
}

void TextList::addText(std::string_view text) {
    // The entry cleared at the same place most likely held the same text, or one of its size.
    if (sorted_ || items_.size() >= cleared_.size()) return addItem(std::string(text));
    items_.push_back(std::move(cleared_[items_.size()]));
    items_.back().assign(text);
    newIndex_ = listCount() - 1;
}

void TextList::removeItem(int index) {
    if (index < 0 || index >= listCount()) throw InvalidValue("Invalid procedure call: RemoveItem");
    items_.erase(items_.begin() + index);
}

void TextList::clear() {
    // The entries move aside whole; the list keeps the room of the entries cleared before them.
    cleared_.swap(items_);
    items_.clear();
    newIndex_ = -1;
}

int TextList::findExact(const std::string& text) const {
    const auto found = std::find(items_.begin(), items_.end(), text);
    return found == items_.end() ? -1 : int(found - items_.begin());
}

}  // namespace ui
