#include "desktop/list_view_view.h"

#include <QHeaderView>

#include "desktop/units.h"

namespace desktop {

ListViewView::ListViewView(FormWindow& window, ui::ListView& view, QWidget* parent)
    : EntryFieldView(window, view), tree_(new QTreeWidget(parent)) {
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_->header()->setStretchLastSection(true);
    setWidget(tree_);
}

void ListViewView::refresh(unsigned props) {
    const auto& view = static_cast<const ui::ListView&>(*control());
    if (props & ui::prop::Style) {
        QStringList headers;
        for (const ui::ListView::Column& column : view.columns())
            headers << toQString(column.header);
        tree_->setColumnCount(int(headers.size()));
        tree_->setHeaderLabels(headers);
        for (int i = 0; i < int(view.columns().size()); ++i)
            tree_->setColumnWidth(i, toPixels(view.columns()[std::size_t(i)].width));
    }
    if (props & ui::prop::Items) {
        tree_->clear();
        QList<QTreeWidgetItem*> items;
        for (const ui::ListView::Row& row : view.rows()) {
            QStringList texts{toQString(row.text)};
            for (const std::string& sub : row.subItems)
                texts << toQString(sub);
            items << new QTreeWidgetItem(texts);
        }
        tree_->addTopLevelItems(items);
    }
}

}  // namespace desktop
