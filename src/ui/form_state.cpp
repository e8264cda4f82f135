/*
 * Keeps a window's changeable state and puts it back. The constructor copies the form's caption,
 * colours and font, and for each control its pointer, name and index plus a list of value tuples,
 * one for each class in `Parts::Every` that the control is an instance of, in that list's order.
 * `putBack` matches the form's current controls to the kept entries and assigns each tuple back
 * through the same `std::tie` that produced it, then marks the control wholly changed. Keeping and
 * putting back walk the same class list, so the parts of a control line up by position.
 */
#include "ui/form_state.h"

#include <tuple>

#include "ui/controls.h"

namespace ui {
namespace {

// The values of the members that a tie names.
template <class Tied>
struct ValuesOf;
// Turns a tie's tuple of references into a tuple of plain values, so a kept part holds copies and
// does not refer to the live members.
template <class... Member>
struct ValuesOf<std::tuple<Member&...>> {
    using type = std::tuple<Member...>;
};

}  // namespace

// Each class of the kit names its own members that code can change; a control is kept as the parts of
// every class it belongs to (a file list: a control, a list, a list box and a file list).
struct FormState::Parts {
    // The members of each class are returned as a tie of references: reading it copies them, and
    // assigning a tuple of values to it writes every member at once.
    static auto members(Control& c) {
        return std::tie(c.left_, c.top_, c.width_, c.height_, c.fitWidth_, c.fitHeight_, c.visible_, c.enabled_,
                        c.tag_, c.toolTip_, c.mouseIcon_, c.foreColor_, c.backColor_, c.font_);
    }
    static auto members(ListControl& c) {
        return std::tie(c.items_, c.listIndex_, c.newIndex_, c.sorted_, c.reselectRunsClick_);
    }
    static auto members(ListBox& c) { return std::tie(c.topIndex_, c.checkBoxes_); }
    static auto members(ComboBox& c) { return std::tie(c.style_, c.editText_); }
    static auto members(FileListBox& c) {
        return std::tie(c.path_, c.pattern_, c.accepts_, c.listed_, c.listedChange_);
    }
    static auto members(CheckBox& c) { return std::tie(c.caption_, c.value_); }
    static auto members(OptionButton& c) { return std::tie(c.caption_, c.value_); }
    static auto members(Label& c) {
        return std::tie(c.caption_, c.alignment_, c.autoSize_, c.wordWrap_, c.transparent_, c.border_);
    }
    static auto members(Image& c) { return std::tie(c.picture_, c.stretch_, c.border_); }
    static auto members(Frame& c) { return std::tie(c.caption_, c.border_); }
    static auto members(TextBox& c) {
        return std::tie(c.text_, c.maxLength_, c.multiLine_, c.locked_, c.alignment_, c.border_);
    }
    static auto members(Menu& c) { return std::tie(c.caption_, c.checked_); }
    static auto members(Timer& c) { return std::tie(c.interval_); }
    static auto members(DriveListBox& c) { return std::tie(c.drives_, c.drive_); }
    static auto members(DirListBox& c) { return std::tie(c.path_, c.entries_); }
    static auto members(ListView& c) { return std::tie(c.columns_, c.rows_, c.sorted_, c.sortKey_); }
    static auto members(Grid& c) {
        return std::tie(c.cells_, c.colWidths_, c.colDropDowns_, c.colComboLists_, c.rowColours_, c.gridLines_,
                        c.dropDownRows_, c.cols_, c.fixedRows_, c.fixedCols_, c.rowHeight_, c.row_, c.col_, c.topRow_,
                        c.changedRow_, c.changedCol_, c.selectionMode_);
    }
    // The drawing's revision is not kept: the views draw a put-back drawing afresh under a new one.
    static auto members(PictureBox& c) {
        return std::tie(c.picture_, c.border_, c.autoRedraw_, c.ownScale_, c.scaleLeft_, c.scaleTop_, c.scaleWidth_,
                        c.scaleHeight_, c.drawMode_, c.drawWidth_, c.drawStyle_, c.fillSolid_, c.fillColor_,
                        c.currentX_, c.currentY_, c.ops_, c.transientOps_);
    }
    static auto members(Line& c) { return std::tie(c.x1_, c.y1_, c.x2_, c.y2_, c.borderWidth_, c.lineStyle_); }
    static auto members(Shape& c) { return std::tie(c.shape_, c.fillStyle_, c.fillColor_, c.borderWidth_); }

    // `dynamic_cast` adds a part only for classes the control actually is. The `const_cast` is
    // needed because `members` takes a non-const reference; here the tie is only read.
    template <class Class>
    static void keep(const Control& control, std::vector<std::any>& parts) {
        if (const auto* part = dynamic_cast<const Class*>(&control)) {
            auto tied = members(const_cast<Class&>(*part));
            // Constructing the value tuple from the tie copies each member.
            parts.emplace_back(typename ValuesOf<decltype(tied)>::type(tied));
        }
    }
    template <class Class>
    static void putBack(Control& control, const std::vector<std::any>& parts, std::size_t& next) {
        if (auto* part = dynamic_cast<Class*>(&control)) {
            auto tied = members(*part);
            // The same object passes the same `dynamic_cast` tests in the same order as when it
            // was kept, so `next` reaches the part made for this class. The `any_cast` names the
            // exact value tuple type that `keep` stored.
            tied = std::any_cast<const typename ValuesOf<decltype(tied)>::type&>(parts.at(next++));
        }
    }

    // The fold expressions run the classes left to right. Both `keep` and `putBack` must use this
    // one list, or the part positions would no longer match.
    template <class... Classes>
    struct Of {
        static std::vector<std::any> keep(const Control& control) {
            std::vector<std::any> parts;
            (Parts::keep<Classes>(control, parts), ...);
            return parts;
        }
        static void putBack(Control& control, const std::vector<std::any>& parts) {
            std::size_t next = 0;
            (Parts::putBack<Classes>(control, parts, next), ...);
        }
    };
    using Every = Of<Control, ListControl, ListBox, ComboBox, FileListBox, CheckBox, OptionButton, Label, Image,
                     Frame, TextBox, Menu, Timer, DriveListBox, DirListBox, ListView, Grid, PictureBox, Line, Shape>;

    // Raising the drawing's revision makes views redraw the put-back drawing instead of reusing
    // what they drew before. `prop::All` tells them every property may have changed.
    static void refresh(Control& control) {
        if (auto* box = dynamic_cast<PictureBox*>(&control)) ++box->drawRevision_;
        control.changed(prop::All);
        control.enabledChanged();  // a timer starts or stops with it
    }
};

// The pointer, name and index are kept only to find the same control again when the state is put
// back.
FormState::FormState(const Form& form)
    : caption_(form.caption()), backColor_(form.backColor()), foreColor_(form.foreColor()), font_(form.font()) {
    controls_.reserve(form.controls().size());
    for (const Control* control : form.controls())
        controls_.push_back({control, control->name(), control->index(), Parts::Every::keep(*control)});
}

// The colours and font are set only when they differ. The caption is always passed to
// `setCaption`.
void FormState::putBack(Form& form) const {
    form.setCaption(caption_);
    if (form.backColor() != backColor_) form.setBackColor(backColor_);
    if (form.foreColor() != foreColor_) form.setForeColor(foreColor_);
    if (!(form.font() == font_)) form.setFont(font_);
    // The controls stand in the order they were kept, less those destroyed and with those made since.
    std::size_t from = 0;
    // Each control is searched for only from just after the previous match, so kept entries are
    // used in order. An entry for a destroyed control is skipped over, and a control made since
    // finds no entry and is left as it is. For example, kept A, B, C and now A, D, C: A matches
    // entry 0, D finds nothing in 1..2, and C matches entry 2.
    for (Control* control : form.controls()) {
        for (std::size_t i = from; i < controls_.size(); ++i) {
            const KeptControl& kept = controls_[i];
            // Name and index must agree as well as the pointer, so a new control that happens to
            // get a destroyed one's address is not taken for it.
            if (kept.control != control || kept.name != control->name() || kept.index != control->index()) continue;
            Parts::Every::putBack(*control, kept.parts);
            Parts::refresh(*control);
            from = i + 1;
            break;
        }
    }
}

}  // namespace ui
