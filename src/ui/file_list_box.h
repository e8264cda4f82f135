#pragma once

#include <string>

#include "ui/list_controls.h"

namespace ui {

// A file list: the names of the files of one folder that match its pattern, in name order, shown as a
// list box. Setting a folder that cannot be read is refused with InvalidValue and the list keeps the folder
// and the entries it had.
class FileListBox : public ListBox {
public:
    FileListBox(Form& form, std::string name, Control* container = nullptr, int index = -1);

    // The folder shown, a native path; empty until one is set.
    const std::string& path() const { return path_; }
    void setPath(const std::string& path);
    // "*" followed by the ending the names must have ("*.bmp"), letter case ignored; "*.*" or "*" for all.
    const std::string& pattern() const { return pattern_; }
    void setPattern(const std::string& pattern);

private:
    std::string path_;
    std::string pattern_ = "*.*";
};

}  // namespace ui
