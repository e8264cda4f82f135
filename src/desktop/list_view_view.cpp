/*
 * Mirrors a report-style list view model in a flat QTreeWidget and forwards selection changes and
 * header clicks to the model. refresh rebuilds headers and widths on style changes, recreates
 * every row on item changes, and reapplies the model's selection. syncing_ stays set for the whole
 * refresh, so the selection handler ignores changes that refresh itself causes. Sorting stays off
 * in Qt, so a widget row's index matches the model row's index.
 */
#include "desktop/list_view_view.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include "desktop/units.h"

namespace desktop {

ListViewView::ListViewView(FormWindow& window, ui::ListView& view, QWidget* parent)
    : EntryFieldView(window, view), tree_(new QTreeWidget(parent)) {
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model keeps the order; the header only reports the click.
    tree_->setSortingEnabled(false);
    tree_->header()->setSectionsClickable(true);
    tree_->header()->setStretchLastSection(true);
    setWidget(tree_);
    QObject::connect(tree_, &QTreeWidget::itemSelectionChanged, tree_, [this] {
        if (syncing_) return;
        std::vector<int> rows;
        for (QTreeWidgetItem* item : tree_->selectedItems())
            rows.push_back(tree_->indexOfTopLevelItem(item));
        // The lambda captures rows by reference, so it relies on dispatch running it before this
        // handler returns.
        dispatch([&rows](ui::Control& control) { static_cast<ui::ListView&>(control).userSelectRows(rows); });
    });
    QObject::connect(tree_->header(), &QHeaderView::sectionClicked, tree_, [this](int column) {
        dispatch([column](ui::Control& control) { static_cast<ui::ListView&>(control).userClickColumn(column); });
    });
}

void ListViewView::refresh(unsigned props) {
    const auto& view = static_cast<const ui::ListView&>(*control());
    // clear() and addTopLevelItems can emit itemSelectionChanged. Without this flag, those signals
    // would report an empty or partial selection to the model as the user's choice.
    syncing_ = true;
    if (props & ui::prop::Style) {
        QStringList headers;
        for (const ui::ListView::Column& column : view.columns())
            headers << toQString(column.header);
        // The column count follows the model's headers, so columns the model drops disappear from
        // the widget.
        tree_->setColumnCount(int(headers.size()));
        tree_->setHeaderLabels(headers);
        for (int i = 0; i < int(view.columns().size()); ++i)
            tree_->setColumnWidth(i, toPixels(view.columns()[std::size_t(i)].width));
    }
    if (props & ui::prop::Items) {
        tree_->clear();
        QList<QTreeWidgetItem*> items;
        for (const ui::ListView::Row& row : view.rows()) {
            // The row's own text fills the first column and each sub-item fills the next column in
            // turn.
            QStringList texts{toQString(row.text)};
            for (const std::string& sub : row.subItems)
                texts << toQString(sub);
            items << new QTreeWidgetItem(texts);
        }
        tree_->addTopLevelItems(items);
    }
    if (props & (ui::prop::Items | ui::prop::Selection)) {
        // Signals are blocked as well, so setting each row's selection emits nothing.
        const QSignalBlocker quiet(tree_);
        // The loop stops at the shorter of the widget's and the model's row counts.
        for (int i = 0; i < tree_->topLevelItemCount() && i < int(view.rows().size()); ++i)
            tree_->topLevelItem(i)->setSelected(view.selected(i));
    }
    syncing_ = false;
}

}  // namespace desktop
