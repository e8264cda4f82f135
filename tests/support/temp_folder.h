#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace sortiva::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end. Files
// are made and read here with the standard library alone, not with the code under test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The program's form of a path in this folder: the folder alone, or the folder, a separator and
    // `relative` (which may use backslashes, as the program writes them).
    std::string text(std::string_view relative = {}) const;
    // Writes a file below the folder with exactly these bytes (creating its folders) and returns its
    // path. `relative` uses "/".
    std::filesystem::path write(std::string_view relative, std::string_view bytes) const;
    // The bytes of a file below the folder; empty when it does not exist.
    std::string read(std::string_view relative) const;
    // The names in a folder below this one ("" for the folder itself).
    std::set<std::string> names(std::string_view relative = {}) const;

private:
    std::filesystem::path path_;
};

}  // namespace sortiva::testing
