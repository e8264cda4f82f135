/*
 * Drive and folder lists, filled from the platform and the file system, whose setters store the
 * new value, tell the attached view what changed and raise Change. User entry points act only
 * while the control is effectively enabled, and a user release raises MouseUp alone, never Click.
 */
#include "ui/drive_lists.h"

#include <algorithm>
#include <filesystem>

#include "ui/form.h"
#include "ui/session.h"

namespace ui {

DriveListBox::DriveListBox(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {
    setBackColor(colours::windowBackground);
    setForeColor(colours::windowText);
    // Reading the drives first lets the first one become the current drive; with no drives it
    // stays empty.
    refresh();
    if (!drives_.empty()) drive_ = drives_.front();
}

void DriveListBox::refresh() {
    drives_ = form().session().platform().drives();
    changed(prop::Items);
}

void DriveListBox::setDrive(const std::string& drive) {
    drive_ = drive;
    // A drive missing from the list triggers a re-read, but it is stored and reported even if
    // still missing.
    if (std::find(drives_.begin(), drives_.end(), drive) == drives_.end()) refresh();
    changed(prop::Selection);
    Change();
}

void DriveListBox::userChooseDrive(const std::string& drive) {
    if (!effectivelyEnabled()) return;
    setDrive(drive);
}

void DriveListBox::userMouseUp(int button, int shift, double x, double y, bool) {
    if (effectivelyEnabled()) MouseUp(button, shift, x, y);
}

DirListBox::DirListBox(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {
    setBackColor(colours::windowBackground);
    setForeColor(colours::windowText);
    std::error_code error;
    const auto current = std::filesystem::current_path(error);
    if (!error) {
        // A working folder that cannot be read leaves the list empty instead of failing
        // construction.
        try {
            setPath(current.string());
        } catch (const InvalidValue&) {
        }
    }
}

void DirListBox::setPath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::absolute(fs::path(path), error).lexically_normal();
    // Nothing is stored until the folder and its listing are read, so a refused path leaves path_
    // and entries_ unchanged.
    if (error || !fs::is_directory(folder, error)) throw InvalidValue("Path not found: " + path);

    std::vector<fs::path> subfolders;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code kindError;
        if (it->is_directory(kindError)) subfolders.push_back(it->path());
    }
    if (error) throw InvalidValue("Path not found: " + path);
    std::sort(subfolders.begin(), subfolders.end());

    std::vector<Entry> entries;
    fs::path walked;
    int depth = 0;
    for (const fs::path& part : folder) {
        if (part.empty()) continue;
        walked /= part;
        // Only the root entry keeps its full text, such as "/"; deeper entries show their own
        // name, one level deeper each.
        const std::string name = walked == folder.root_path() ? walked.string() : part.string();
        entries.push_back(Entry{name, walked.string(), depth++, true});
    }
    for (const fs::path& sub : subfolders)
        entries.push_back(Entry{sub.filename().string(), sub.string(), depth, false});

    std::string text = folder.string();
    // A trailing separator left after normalising is dropped unless the text is the root itself.
    if (text.size() > folder.root_path().string().size() && (text.back() == '/' || text.back() == '\\'))
        text.pop_back();
    path_ = text;
    entries_ = std::move(entries);
    changed(prop::Items | prop::Selection);
    Change();
}

void DirListBox::userMouseUp(int button, int shift, double x, double y, bool) {
    if (effectivelyEnabled()) MouseUp(button, shift, x, y);
}

void DirListBox::userOpen(int entryIndex) {
    if (!effectivelyEnabled() || entryIndex < 0 || entryIndex >= int(entries_.size())) return;
    setPath(entries_[std::size_t(entryIndex)].path);
}

}  // namespace ui
