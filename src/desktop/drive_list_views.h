#pragma once

#include <QComboBox>
#include <QListWidget>
#include <string>
#include <vector>

#include "desktop/control_view.h"
#include "ui/drive_lists.h"

namespace desktop {

// The machine's drives: the file system's root first, then the other mounted volumes, as native paths.
std::vector<std::string> machineDrives();

// A drive list: a drop-down of the model's drives; the one the user chooses goes to the model.
class DriveListView : public EntryFieldView {
public:
    DriveListView(FormWindow& window, ui::DriveListBox& drives, QWidget* parent);
    bool swallowsMouse() const override { return false; }

protected:
    void refresh(unsigned props) override;

private:
    QComboBox* combo_;
};

// A folder list: the folders from the root down to the current one, indented, then its subfolders. A
// single click only marks an entry; opening one (double click, Return) goes to the model.
class FolderListView : public EntryFieldView {
public:
    FolderListView(FormWindow& window, ui::DirListBox& folders, QWidget* parent);
    bool swallowsMouse() const override { return false; }

protected:
    void refresh(unsigned props) override;

private:
    QListWidget* list_;
};

}  // namespace desktop
