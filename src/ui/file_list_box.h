#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ui/list_controls.h"

namespace ui {

// A file list: the names of the files of one folder that match its pattern, in name order, shown as a
// list box. Setting a folder that cannot be read is refused with InvalidValue and the list keeps the folder
// and the entries it had. Setting another folder lists it with nothing selected; setting the folder shown
// again keeps the entries and the selection and runs nothing (files come and gone since are taken in, the
// selected one kept where it is still there).
class FileListBox : public ListBox {
    friend class FormState;  // keeps what code can change and puts it back
public:
    FileListBox(Form& form, std::string name, Control* container = nullptr, int index = -1);

    // The folder shown, a native path; empty until one is set.
    const std::string& path() const { return path_; }
    void setPath(const std::string& path);
    // "*" followed by the ending the names must have ("*.bmp"), letter case ignored; "*.*" or "*" for all.
    const std::string& pattern() const { return pattern_; }
    void setPattern(const std::string& pattern);
    // Which names may be listed besides the pattern; every name when none is set.
    void setNameFilter(std::function<bool(const std::string&)> accepts);

private:
    std::vector<std::string> matchingNames(const std::string& path) const;
    void showNames(const std::vector<std::string>& names);

    std::string path_;
    std::string pattern_ = "*.*";
    std::function<bool(const std::string&)> accepts_;
    // The modification time of the folder when it was last read, so that an unchanged folder is not read
    // again.
    bool listed_ = false;
    std::filesystem::file_time_type listedChange_{};
};

}  // namespace ui
