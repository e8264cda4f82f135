/*
 * Lists the machine's drives and shows two drive-list models as Qt widgets: a drop-down of drives
 * and a list of folders. Each view fills its widget from its model in refresh, only for the
 * property bits it is told changed. The user's choice goes to the model through dispatch, and the
 * view then reports Items and Selection as changed, so its own refresh rebuilds the widget from
 * the model's new state.
 */
#include "desktop/drive_list_views.h"

#include <QDir>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

#include "desktop/units.h"

namespace desktop {

std::vector<std::string> machineDrives() {
    std::vector<std::string> drives;
    // Both the root and each volume path pass through toNativeSeparators, so the root compares
    // equal to its own mounted volume and is listed once.
    const QString root = QDir::toNativeSeparators(QDir::rootPath());
    drives.push_back(toUtf8(root));
    QStringList others;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Invalid volumes and volumes that are not ready are left out of the list.
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString path = QDir::toNativeSeparators(volume.rootPath());
        if (path != root && !others.contains(path)) others << path;
    }
    // Sorting makes the order of the other volumes independent of the order they were mounted in.
    others.sort();
    for (const QString& path : others)
        drives.push_back(toUtf8(path));
    return drives;
}

DriveListView::DriveListView(FormWindow& window, ui::DriveListBox& drives, QWidget* parent)
    : EntryFieldView(window, drives), combo_(new QComboBox(parent)) {
    setWidget(combo_);
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) {
        const std::string drive = toUtf8(combo_->itemText(index));
        dispatch([&drive](ui::Control& control) {
            static_cast<ui::DriveListBox&>(control).userChooseDrive(drive);
        });
        modelChanged(ui::prop::Items | ui::prop::Selection);
    });
}

void DriveListView::refresh(unsigned props) {
    const auto& drives = static_cast<const ui::DriveListBox&>(*control());
    if (props & ui::prop::Items) {
        combo_->clear();
        for (const std::string& drive : drives.drives())
            combo_->addItem(toQString(drive));
    }
    // findText gives -1 when the model's drive is not among the items, which leaves the drop-down
    // with no current item.
    if (props & (ui::prop::Items | ui::prop::Selection))
        combo_->setCurrentIndex(combo_->findText(toQString(drives.drive()), Qt::MatchExactly));
}

FolderListView::FolderListView(FormWindow& window, ui::DirListBox& folders, QWidget* parent)
    : EntryFieldView(window, folders), list_(new QListWidget(parent)) {
    setWidget(list_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list_, &QListWidget::itemActivated, list_, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        dispatch([row](ui::Control& control) { static_cast<ui::DirListBox&>(control).userOpen(row); });
        modelChanged(ui::prop::Items | ui::prop::Selection);
    });
}

void FolderListView::refresh(unsigned props) {
    if (!(props & (ui::prop::Items | ui::prop::Selection))) return;
    const auto& folders = static_cast<const ui::DirListBox&>(*control());
    const QIcon open = list_->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = list_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    list_->clear();
    int current = -1;
    for (const auto& entry : folders.entries()) {
        // Two blanks per level of depth: an entry at depth 2 is indented by four blanks.
        const QString indent(entry.depth * 2, QLatin1Char(' '));
        list_->addItem(
            new QListWidgetItem(entry.isCurrentOrAbove ? open : closed, indent + toQString(entry.name)));
        // The last entry marked current or above becomes the current row; with none marked,
        // current stays -1 and no row is selected.
        if (entry.isCurrentOrAbove) current = list_->count() - 1;
    }
    list_->setCurrentRow(current);
    // Scrolls only when a row was selected above.
    if (QListWidgetItem* item = list_->currentItem()) list_->scrollToItem(item);
}

}  // namespace desktop
