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
    if (pattern == "*" || pattern == "*.*") return true;
    return pattern.starts_with('*') && EndsWithIgnoringCase(name, pattern.substr(1));
}

}  // namespace

FileListBox::FileListBox(Form& form, std::string name, Control* container, int index)
    : ListBox(form, std::move(name), container, index) {}

void FileListBox::setPath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder(path);
    if (path.empty() || !fs::is_directory(folder, error)) throw InvalidValue("Path not found: " + path);

    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code kindError;
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(kindError) && Matches(name, pattern_)) names.push_back(name);
    }
    if (error) throw InvalidValue("Path not found: " + path);
    std::sort(names.begin(), names.end());

    path_ = path;
    clear();
    for (const std::string& name : names)
        addItem(name);
}

void FileListBox::setPattern(const std::string& pattern) {
    pattern_ = pattern;
    if (path_.empty()) return;
    try {
        setPath(path_);
    } catch (const InvalidValue&) {
        clear();  // the folder has gone since it was set
    }
}

}  // namespace ui
