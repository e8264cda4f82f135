/*
 * Lists the regular files of one folder that match a star-ending pattern and an optional name
 * filter, sorted by name, into the inherited list box. setPath compares the folder's modification
 * time to skip rereading an unchanged folder; when the same folder has changed it rebuilds the
 * entries and reselects the name that was selected if it is still there. Changing the pattern or
 * the filter forces the next read even without a change of time.
 */
#include "ui/file_list_box.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "ui/control.h"

namespace ui {
namespace {

bool EndsWithIgnoringCase(const std::string& name, const std::string& ending) {
    if (name.size() < ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), name.end() - std::ptrdiff_t(ending.size()),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

bool Matches(const std::string& name, const std::string& pattern) {
    // Any other pattern must start with "*": for "*.bmp" a name must end in ".bmp", so "A.BMP"
    // matches and "bmp", shorter than the ending, does not.
    if (pattern == "*" || pattern == "*.*") return true;
    return pattern.starts_with('*') && EndsWithIgnoringCase(name, pattern.substr(1));
}

}  // namespace

FileListBox::FileListBox(Form& form, std::string name, Control* container, int index)
    : ListBox(form, std::move(name), container, index) {}

std::vector<std::string> FileListBox::matchingNames(const std::string& path) const {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder(path);
    // An empty path is refused before the file system is asked.
    if (path.empty() || !fs::is_directory(folder, error)) throw InvalidValue("Path not found: " + path);

    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code kindError;
        std::string name = it->path().filename().string();
        if (it->is_regular_file(kindError) && Matches(name, pattern_) && (!accepts_ || accepts_(name)))
            names.push_back(std::move(name));
    }
    if (error) throw InvalidValue("Path not found: " + path);
    std::sort(names.begin(), names.end());
    return names;
}

void FileListBox::setPath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code timeError;
    const fs::file_time_type changed = fs::last_write_time(fs::path(path), timeError);
    // The folder shown, unchanged since it was read (a file added, removed or renamed changes its time).
    if (path == path_ && listed_ && !timeError && changed == listedChange_) return;
    std::vector<std::string> names = matchingNames(path);
    // A folder whose time cannot be read is read again on every call.
    listed_ = !timeError;
    listedChange_ = changed;
    // Same folder: the entries are rebuilt only when the names differ, and because the names are
    // sorted the old selection is found by binary search and restored through selectWithoutEvent.
    if (path == path_) {
        const bool unchanged = std::equal(names.begin(), names.end(), items().begin(), items().end(),
                                          [](const std::string& name, const Item& item) { return name == item.text; });
        if (unchanged) return;
        const std::string selected = listIndex() >= 0 ? list(listIndex()) : std::string();
        showNames(names);
        if (!selected.empty()) {
            const auto kept = std::lower_bound(names.begin(), names.end(), selected);
            if (kept != names.end() && *kept == selected) selectWithoutEvent(int(kept - names.begin()));
        }
        return;
    }
    path_ = path;
    showNames(names);
}

void FileListBox::showNames(const std::vector<std::string>& names) {
    clear();
    for (const std::string& name : names)
        addItem(name);
}

void FileListBox::setNameFilter(std::function<bool(const std::string&)> accepts) {
    accepts_ = std::move(accepts);
    // Clearing listed_ makes the next setPath read the folder even if its time is unchanged.
    listed_ = false;
}

void FileListBox::setPattern(const std::string& pattern) {
    pattern_ = pattern;
    listed_ = false;
    if (path_.empty()) return;
    try {
        setPath(path_);
    } catch (const InvalidValue&) {
        clear();  // the folder has gone since it was set
    }
}

}  // namespace ui
