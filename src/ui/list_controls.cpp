/*
 * Keeps the entries of list and combo boxes in a vector held by a shared pointer, so lists filled
 * from one Entries or copied from another list share a single vector until one changes it. Every
 * change goes through ownItems(), which first copies a shared vector. Inserts and removals keep
 * the selection on the same entry, or on none once it is removed, and report what changed through
 * changed(). Selections by code or user go through setListIndex(), which fires Click. The user
 * calls do nothing while the control is not effectively enabled.
 */
#include "ui/list_controls.h"

#include <algorithm>
#include <utility>

#include "ui/collation.h"

namespace ui {

// A list that was never filled, or was cleared while its vector was shared, holds no vector and
// reads as this empty one.
const std::vector<ListControl::Item>& ListControl::items() const {
    static const std::vector<Item> none;
    return items_ ? *items_ : none;
}

// Gives a vector this list alone holds. It is made on the first change, and copied while another
// list still shares it, so a change here never shows in that list.
std::vector<ListControl::Item>& ListControl::ownItems() {
    if (!items_)
        items_ = std::make_shared<std::vector<Item>>();
    else if (items_.use_count() > 1)
        items_ = std::make_shared<std::vector<Item>>(*items_);
    return *items_;
}

const std::string& ListControl::list(int index) const {
    if (index < 0 || index >= listCount()) return noEntry();
    return items()[std::size_t(index)].text;
}

void ListControl::setList(int index, const std::string& text) {
    if (index < 0 || index >= listCount()) throw InvalidValue("Invalid property array index in " + name());
    ownItems()[std::size_t(index)].text = text;
    changed(prop::Items);
}

long ListControl::itemData(int index) const {
    if (index < 0 || index >= listCount()) throw InvalidValue("Invalid property array index in " + name());
    return items()[std::size_t(index)].data;
}

void ListControl::setItemData(int index, long data) {
    if (index < 0 || index >= listCount()) throw InvalidValue("Invalid property array index in " + name());
    ownItems()[std::size_t(index)].data = data;
}

bool ListControl::checked(int index) const {
    if (index < 0 || index >= listCount()) throw InvalidValue("Invalid property array index in " + name());
    return items()[std::size_t(index)].checked;
}

void ListControl::setChecked(int index, bool checked) {
    if (index < 0 || index >= listCount()) throw InvalidValue("Invalid property array index in " + name());
    ownItems()[std::size_t(index)].checked = checked;
    changed(prop::Value);
}

// A sorted list ignores `index` and puts the text where its order says. Otherwise a negative index
// or one equal to the count appends. New entries start with data 0.
void ListControl::addItem(std::string text, int index) {
    std::vector<Item>& items = ownItems();
    std::size_t position;
    if (sorted_) {
        position =
            sortedPosition(items, text, [](const Item& item) -> const std::string& { return item.text; });
    } else if (index < 0) {
        position = items.size();
    } else if (index > listCount()) {
        throw InvalidValue("Invalid procedure call: AddItem at " + std::to_string(index) + " in " + name());
    } else {
        position = std::size_t(index);
    }
    items.insert(items.begin() + std::ptrdiff_t(position), Item{std::move(text), 0});
    newIndex_ = int(position);
    // The selected entry stays selected: with entry 2 selected, an insert at 2 moves the selection
    // to 3.
    if (listIndex_ >= int(position)) ++listIndex_;
    changed(prop::Items | prop::Selection);
}

void ListControl::removeItem(int index) {
    if (index < 0 || index >= listCount())
        throw InvalidValue("Invalid procedure call: RemoveItem in " + name());
    std::vector<Item>& items = ownItems();
    items.erase(items.begin() + index);
    // Removing the selected entry leaves nothing selected, and a selection after it moves down by
    // one.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    changed(prop::Items | prop::Selection);
}

void ListControl::clear() {
    // Entries shared with another list stay with it; entries of this list's own keep their room.
    if (items_ && items_.use_count() > 1)
        items_.reset();
    else if (items_)
        items_->clear();
    listIndex_ = -1;
    newIndex_ = -1;
    // This hook lets a kind of list drop state tied to the entries, such as the combo box's edit
    // text.
    cleared();
    changed(prop::Items | prop::Selection | prop::Caption);
}

void ListControl::copyItemsFrom(const ListControl& other) {
    if (&other == this) return;
    takeShared(other.items_, other.sorted_);
}

// Puts the given entries in place of this list's own. The vector is shared rather than copied
// unless this list must reorder it.
void ListControl::takeShared(const std::shared_ptr<std::vector<Item>>& entries, bool entriesSorted) {
    clear();
    if (!entries || entries->empty()) return;
    // A sorted list puts the entries of an unsorted one in its own order.
    if (sorted_ && !entriesSorted) {
        for (const Item& item : *entries) {
            addItem(item.text);
            // The entry lands where the sorted order put it, at newIndex_, and takes over the
            // source's data and check mark there.
            Item& added = ownItems()[std::size_t(newIndex_)];
            added.data = item.data;
            added.checked = item.checked;
        }
        return;
    }
    items_ = entries;
    // The last entry counts as the one added last.
    newIndex_ = listCount() - 1;
    changed(prop::Items | prop::Selection);
}

ListControl::Entries::Entries(const std::vector<std::string>& texts)
    : items_(std::make_shared<std::vector<Item>>()) {
    items_->reserve(texts.size());
    for (const std::string& text : texts)
        items_->push_back(Item{text});
}

std::vector<std::string> ListControl::Entries::texts() const {
    std::vector<std::string> texts;
    texts.reserve(items_->size());
    for (const Item& item : *items_)
        texts.push_back(item.text);
    return texts;
}

// The entries are taken as unsorted, so a sorted list puts them in its own order.
void ListControl::fillWith(const Entries& entries) {
    takeShared(entries.items_, false);
}

int ListControl::findExact(const std::string& text) const {
    const std::vector<Item>& entries = items();
    for (int i = 0; i < listCount(); ++i)
        if (entries[std::size_t(i)].text == text) return i;
    return -1;
}

void ListControl::setListIndex(int index) {
    if (index < -1 || index >= listCount())
        throw InvalidValue("Invalid property value: ListIndex " + std::to_string(index) + " of " + name());
    // Choosing the entry already selected fires Click only when reselectRunsClick_ is set.
    // Choosing none (-1) never fires it.
    const bool same = index == listIndex_;
    selectWithoutEvent(index);
    if (index >= 0 && (!same || reselectRunsClick_)) Click();
}

void ListControl::userSelect(int index) {
    if (!effectivelyEnabled()) return;
    setListIndex(index);
}

void ListControl::userMouseUp(int button, int shift, double x, double y, bool) {
    if (!effectivelyEnabled()) return;
    MouseUp(button, shift, x, y);
}

void ListControl::selectWithoutEvent(int index) {
    listIndex_ = index;
    changed(prop::Selection | prop::Caption);
}

ListBox::ListBox(Form& form, std::string name, Control* container, int index)
    : ListControl(form, std::move(name), container, index) {
    setBackColor(colours::windowBackground);
    setForeColor(colours::windowText);
}

void ListBox::setCheckBoxes(bool shown) {
    checkBoxes_ = shown;
    changed(prop::Style | prop::Value);
}

void ListBox::userSetChecked(int index, bool checked) {
    if (!checkBoxes_ || !effectivelyEnabled() || index < 0 || index >= listCount()) return;
    setChecked(index, checked);
}

void ListBox::setTopIndex(int index) {
    // The top index stays within the entries: with 5 entries, 9 gives 4, and with none any index
    // gives 0.
    topIndex_ = std::clamp(index, 0, std::max(0, listCount() - 1));
    changed(prop::Selection);
}

ComboBox::ComboBox(Form& form, std::string name, Control* container, int index)
    : ListControl(form, std::move(name), container, index) {
    setBackColor(colours::windowBackground);
    setForeColor(colours::windowText);
}

void ComboBox::setStyle(Style style) {
    style_ = style;
    changed(prop::Style);
}

void ComboBox::setText(const std::string& text) {
    // A choose-only box accepts only an entry's text, and it selects that entry through
    // setListIndex, with its Click. A text equal to the one shown is let through unchanged.
    if (chooseOnly()) {
        const int found = findExact(text);
        if (found < 0) {
            if (text == this->text()) return;
            throw InvalidValue("'Text' property is read-only: \"" + text + "\" is no entry of " + name());
        }
        setListIndex(found);
        return;
    }
    if (text == editText_) return;
    editText_ = text;
    // An edited text selects the entry it matches exactly, or none, without Click, and then fires
    // Change.
    selectWithoutEvent(findExact(text));
    Change();
}

void ComboBox::setListIndex(int index) {
    // An editable box copies the chosen entry's text into its edit part before the selection
    // changes and Click runs.
    if (!chooseOnly() && index >= 0 && index < listCount()) editText_ = list(index);
    ListControl::setListIndex(index);
}

void ComboBox::userDropDown() {
    if (effectivelyEnabled()) DropDown();
}

void ComboBox::userEditText(const std::string& text) {
    if (chooseOnly() || !effectivelyEnabled()) return;
    setText(text);
}

void ComboBox::cleared() {
    editText_.clear();
}

}  // namespace ui
