#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

// A list of the machine's drives (on Linux: the file system's root and the mounted volumes) with one
// current drive. Setting the drive, by code or by the user, raises Change.
class DriveListBox : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    DriveListBox(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::DriveList; }

    // The drives the platform offers, refreshed by refresh().
    const std::vector<std::string>& drives() const { return drives_; }
    void refresh();
    const std::string& drive() const { return drive_; }
    void setDrive(const std::string& drive);
    void userChooseDrive(const std::string& drive);
    void userMouseUp(int button, int shift, double x, double y, bool overControl) override;

    Event<> Change;

private:
    std::vector<std::string> drives_;
    std::string drive_;
};

// A folder list: the path from the root down to its current folder, then the current folder's
// subfolders. Setting the path, by code or by the user (opening an entry), raises Change; a path that
// cannot be read is refused with InvalidValue and the list stays as it was.
class DirListBox : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    DirListBox(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::FolderList; }

    // The current folder, a native path without a trailing separator except for a root ("/", "E:\").
    const std::string& path() const { return path_; }
    void setPath(const std::string& path);

    // The entries shown: every folder from the root to the current one, then the current one's
    // subfolders in name order; `depth` tells how far an entry is indented.
    struct Entry {
        std::string name;
        std::string path;
        int depth;
        bool isCurrentOrAbove;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    // The user opened (double-clicked) an entry.
    void userOpen(int entryIndex);
    void userMouseUp(int button, int shift, double x, double y, bool overControl) override;

    Event<> Change;

private:
    std::string path_;
    std::vector<Entry> entries_;
};

}  // namespace ui
