/*
 * Mirrors a list box model in a QListWidget and reports the user's choices back to it. refresh
 * copies entries, check marks, the current row and the top row from the model. The widget's
 * signals turn row changes, check-box clicks and presses on the current row into dispatched model
 * calls, each followed by modelChanged so the widget shows what the model settled on.
 * beforeMousePress records the current row so that the pressed handler can tell a repeated choice
 * from a new one.
 */
#include "desktop/list_box_view.h"

#include <QSignalBlocker>

#include "desktop/units.h"

namespace desktop {

// Surplus items are removed from the end first, then only items whose text differs are rewritten
// and the rest are appended. For example, with three items shown and a model of five whose first
// entry differs, one setText and two addItem calls follow. An empty model empties the list.
void syncEntries(QListWidget& list, const ui::ListControl& model) {
    const int count = model.listCount();
    while (list.count() > count)
        delete list.takeItem(list.count() - 1);
    for (int i = 0; i < count; ++i) {
        const QString text = toQString(model.list(i));
        if (i < list.count()) {
            if (list.item(i)->text() != text) list.item(i)->setText(text);
        } else {
            list.addItem(text);
        }
    }
}

ListBoxView::ListBoxView(FormWindow& window, ui::ListBox& box, QWidget* parent)
    : EntryFieldView(window, box), list_(new QListWidget(parent)) {
    setWidget(list_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(false);
    list_->setUniformItemSizes(true);
    // A change of the current row by the user (click on another entry, arrow keys).
    QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
        // Row -1 comes when the current row is cleared, as refresh does when the model has no
        // selection; it is not a choice.
        if (row >= 0) userChose(row);
    });
    // The user ticked or cleared an entry's check box.
    QObject::connect(list_, &QListWidget::itemChanged, list_, [this](QListWidgetItem* item) {
        const auto& box = static_cast<const ui::ListBox&>(*control());
        const int row = list_->row(item);
        // Ticks are ignored when the model shows no check boxes or the row lies outside the
        // model's entries.
        if (!box.checkBoxes() || row < 0 || row >= box.listCount()) return;
        const bool ticked = item->checkState() == Qt::Checked;
        // A mark that already matches the model sends nothing.
        if (ticked == box.checked(row)) return;
        dispatch([row, ticked](ui::Control& control) {
            static_cast<ui::ListBox&>(control).userSetChecked(row, ticked);
        });
        modelChanged(ui::prop::Value);
    });
    // A press on the entry that was current already changes nothing in Qt; the model hears it all the same.
    QObject::connect(list_, &QAbstractItemView::pressed, list_, [this](const QModelIndex& index) {
        // Equal rows mean Qt emits no currentRowChanged for this press, so the choice is sent here
        // instead. userChose resets rowBeforePress_ to -1, so one press is sent at most once.
        if (index.isValid() && index.row() == rowBeforePress_) userChose(index.row());
    });
}

void ListBoxView::beforeMousePress(QPointF) {
    rowBeforePress_ = list_->currentRow();
}

void ListBoxView::syncChecks(const ui::ListBox& box) {
    // Blocking signals keeps the marks set here from coming back through itemChanged as user
    // ticks.
    const QSignalBlocker quiet(list_);
    for (int i = 0; i < list_->count() && i < box.listCount(); ++i) {
        QListWidgetItem* item = list_->item(i);
        if (box.checkBoxes()) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // An entry shows its box only once it holds a state, unchecked included.
            const Qt::CheckState state = box.checked(i) ? Qt::Checked : Qt::Unchecked;
            // An item with no stored check state shows no box yet, so a state is set even when it
            // would be Unchecked.
            if (!item->data(Qt::CheckStateRole).isValid() || item->checkState() != state) item->setCheckState(state);
        } else if (item->flags() & Qt::ItemIsUserCheckable) {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            // The stored state is cleared as well as the flag, because Qt draws a box for an item
            // that holds a check state.
            item->setData(Qt::CheckStateRole, QVariant());
        }
    }
}

void ListBoxView::userChose(int row) {
    rowBeforePress_ = -1;
    dispatch([row](ui::Control& control) { static_cast<ui::ListBox&>(control).userSelect(row); });
    // The model may have refused or chosen otherwise.
    modelChanged(ui::prop::Selection);
}

void ListBoxView::refresh(unsigned props) {
    const auto& box = static_cast<const ui::ListBox&>(*control());
    if (props & ui::prop::Items) syncEntries(*list_, box);
    // Check marks depend on the entries, their values and whether the style shows check boxes.
    if (props & (ui::prop::Items | ui::prop::Value | ui::prop::Style)) syncChecks(box);
    if (props & (ui::prop::Items | ui::prop::Selection)) {
        const int index = box.listIndex();
        if (index >= 0 && index < list_->count()) {
            list_->setCurrentRow(index);
        } else {
            list_->setCurrentRow(-1);
            list_->clearSelection();
        }
        // The view scrolls to the model's top row only when that row differs from the last one
        // applied; otherwise it just keeps the current item in view.
        if (box.topIndex() != shownTopIndex_ && box.topIndex() < list_->count()) {
            shownTopIndex_ = box.topIndex();
            list_->scrollToItem(list_->item(shownTopIndex_), QAbstractItemView::PositionAtTop);
        } else if (list_->currentItem()) {
            list_->scrollToItem(list_->currentItem());
        }
    }
}

}  // namespace desktop
