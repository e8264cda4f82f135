#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "support/temp_folder.h"
#include "support/test_app.h"

namespace sortiva::testing {

// A copy of the small simulator folder of tests/fixtures/simulator in a temporary folder, under a folder
// name of the test's choice ("IL-2 1946", "Pacific Fighters").
class SampleSimulator {
public:
    explicit SampleSimulator(std::string_view folderName = "Sturmovik") {
        root_ = folder_.path() / folderName;
        std::filesystem::copy(std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/fixtures/simulator", root_,
                              std::filesystem::copy_options::recursive);
    }

    // The simulator folder as FBPath holds it, with its trailing separator.
    std::string folder() const { return root_.string() + "/"; }
    const std::filesystem::path& path() const { return root_; }
    bool exists(std::string_view relative) const { return std::filesystem::exists(root_ / relative); }
    void remove(std::string_view relative) const { std::filesystem::remove(root_ / relative); }
    std::string read(std::string_view relative) const {
        std::ifstream in(root_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(std::string_view relative, std::string_view bytes) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }

    // The four lines of FBPath.txt of an English installation in this folder, with their line ends.
    std::string fbPathFile() const {
        const std::string f = folder();
        return f + "\r\n" + f + "Missions/Single/NN/Sortiva/\r\n" + f + "Missions/Net/coop/Sortiva/\r\n" + f +
               "PaintSchemes/Skins/\r\n";
    }

private:
    TempFolder folder_;
    std::filesystem::path root_;
};

}  // namespace sortiva::testing
