#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/item_list.h"

namespace ui {

// Entries shared by list boxes and combo boxes. Selecting an entry from code runs Click at once and
// to its end, also when that entry was selected already; clearing or removing entries runs nothing.
class ListControl : public Control, public ItemList {
    friend class FormState;  // keeps what code can change and puts it back
protected:
    struct Item;

public:
    using Control::Control;

    const std::string& listName() const override { return name(); }

    int listCount() const override { return int(items().size()); }
    // Entry text; the empty text for an index outside the list.
    const std::string& list(int index) const override;
    void setList(int index, const std::string& text);
    long itemData(int index) const;
    void setItemData(int index, long data);
    // The check mark of an entry of a list with check boxes (the old toolkit's Selected); false for any
    // entry of a list without them. Setting it from code runs nothing.
    bool checked(int index) const;
    void setChecked(int index, bool checked);
    // Adds an entry at the end, or before `index`; a sorted list ignores `index` and keeps its order.
    void addItem(std::string text, int index = -1) override;
    void removeItem(int index) override;
    void clear() override;
    // Takes the entries of another list (texts, item data and check marks), as clearing this list and
    // adding them would; the two lists share one copy of them until either changes.
    void copyItemsFrom(const ListControl& other);
    // Texts made once to fill many lists with, in their order.
    class Entries {
    public:
        explicit Entries(const std::vector<std::string>& texts);
        std::vector<std::string> texts() const;

    private:
        friend class ListControl;
        std::shared_ptr<std::vector<Item>> items_;
    };
    // Takes the entries, as clearing this list and adding each would; the lists filled with them share one
    // copy until one of them changes.
    void fillWith(const Entries& entries);
    int newIndex() const { return newIndex_; }  // where the last added entry went
    bool sorted() const { return sorted_; }
    void setSorted(bool sorted) { sorted_ = sorted; }
    // Index of the first entry with exactly this text, or -1.
    int findExact(const std::string& text) const override;

    int listIndex() const { return listIndex_; }
    // Selects an entry (-1 selects none) and runs Click; an index outside the list fails.
    virtual void setListIndex(int index);
    // Whether choosing the selected entry again runs Click once more (it does, except where a window
    // says otherwise).
    bool reselectRunsClick() const { return reselectRunsClick_; }
    void setReselectRunsClick(bool runs) { reselectRunsClick_ = runs; }

    // The user chose an entry. The choice itself raises Click, so releasing the mouse over the list
    // raises MouseUp alone.
    void userSelect(int index);
    void userMouseUp(int button, int shift, double x, double y, bool overControl) override;

protected:
    struct Item {
        std::string text;
        long data = 0;
        bool checked = false;
    };
    void selectWithoutEvent(int index);
    const std::vector<Item>& items() const;
    virtual void cleared() {}

private:
    // The entries for a change: a copy of their own when they are shared.
    std::vector<Item>& ownItems();
    // Clears the list and takes `entries`, shared until either side changes; a sorted list puts entries
    // that are not sorted in its own order.
    void takeShared(const std::shared_ptr<std::vector<Item>>& entries, bool entriesSorted);

    // Null while the list has never had entries; shared with the lists that copied them.
    std::shared_ptr<std::vector<Item>> items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    bool sorted_ = false;
    bool reselectRunsClick_ = true;
};

class ListBox : public ListControl {
    friend class FormState;  // keeps what code can change and puts it back
public:
    ListBox(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::ListBox; }

    // Text of the selected entry, empty when none is selected.
    const std::string& text() const { return list(listIndex()); }
    std::string caption() const override { return text(); }
    int topIndex() const { return topIndex_; }
    void setTopIndex(int index);

    // A check box before every entry (the old toolkit's check-box style); a new entry comes unchecked.
    bool checkBoxes() const { return checkBoxes_; }
    void setCheckBoxes(bool shown);
    // The user ticked or cleared the check box of an entry. The click that does it also selects the
    // entry, which the backend reports on its own (userSelect).
    void userSetChecked(int index, bool checked);

private:
    int topIndex_ = 0;
    bool checkBoxes_ = false;
};

// A combo box. A choose-only list (the usual kind) takes as text only the text of one of its entries;
// an editable one takes any text and raises Change for it.
class ComboBox : public ListControl {
    friend class FormState;  // keeps what code can change and puts it back
public:
    enum class Style { DropDownCombo = 0, Simple = 1, DropDownList = 2 };

    ComboBox(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::ComboBox; }

    Style style() const { return style_; }
    void setStyle(Style style);
    bool chooseOnly() const { return style_ == Style::DropDownList; }

    // The chosen entry's text (choose-only) or the edited text; it lasts until the box changes.
    const std::string& text() const { return chooseOnly() ? ListControl::list(listIndex()) : editText_; }
    // Choose-only: selects the first entry with that text and runs Click; fails with InvalidValue when
    // no entry has it. Editable: sets the text, selects the matching entry if any, raises Change.
    void setText(const std::string& text);
    std::string caption() const override { return text(); }
    void setCaption(const std::string& text) override { setText(text); }
    bool hasCaption() const override { return true; }

    void setListIndex(int index) override;
    // The user edited the text of an editable combo box.
    void userEditText(const std::string& text);
    // The user opened the list of entries.
    void userDropDown();

    Event<> Change;
    Event<> DropDown;

protected:
    void cleared() override;

private:
    Style style_ = Style::DropDownList;
    std::string editText_;
};

}  // namespace ui
