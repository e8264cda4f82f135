/*
 * Makes a uniquely named folder under the system's temporary folder when constructed and removes
 * it, with all it holds, when destroyed. Before removing, it gives the owner every right on each
 * entry, so that permissions a test changed cannot stop the removal. In between, text builds a
 * path string in the program's style. write, read and names use the standard library to make a
 * file together with its folders, read a file back whole, and list a folder's entry names.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace sortiva::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sortiva-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp replaces the six X's in place and creates the folder for the owner alone, so it
    // needs a writable, terminated copy of the pattern.
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = buffer.data();
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so every error here is dropped. Each entry's rights are added
    // before increment descends into it, so locked subfolders open in turn.
    std::error_code ignored;
    // Give back the rights a test may have taken away, so that everything can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::text(std::string_view relative) const {
    // The parts are joined as strings, not with the path operator, so `relative` stays exactly as
    // given.
    if (relative.empty()) return path_.string();
    return path_.string() + "/" + std::string(relative);
}

std::filesystem::path TempFolder::write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file;
}

std::string TempFolder::read(std::string_view relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    // A missing file leaves the stream failed, so both iterators start out equal and the result is
    // empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> TempFolder::names(std::string_view relative) const {
    std::set<std::string> result;
    // This throws when the folder does not exist; the set holds bare names, sorted.
    for (const auto& entry : std::filesystem::directory_iterator(path_ / relative))
        result.insert(entry.path().filename().string());
    return result;
}

}  // namespace sortiva::testing
