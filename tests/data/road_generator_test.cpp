// The road generator: laid from its rules files it writes exactly the committed data, which an earlier run
// of it wrote, so a run gives the same files every time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace sortiva::testing {
namespace {

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

int runGenerator(const std::filesystem::path& out) {
    const std::string command = "python3 '" SORTIVA_SOURCE_DIR "/tools/roads/make_roads.py' --out '" +
                                out.string() + "' 2>/dev/null";
    return std::system(command.c_str());
}

TEST(RoadGenerator, WritesTheCommittedDataOnEveryRun) {
    TempFolder first;
    ASSERT_EQ(runGenerator(first.path()), 0);
    const std::filesystem::path committed = SORTIVA_SOURCE_DIR "/src/data";
    std::set<std::string> written, generatedBefore;
    for (const auto& entry : std::filesystem::directory_iterator(first.path())) {
        const std::string name = entry.path().filename().string();
        written.insert(name);
        EXPECT_EQ(bytesOf(entry.path()), bytesOf(committed / name)) << name << " differs from the committed file";
    }
    for (const auto& entry : std::filesystem::directory_iterator(committed)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("column_roads_") || name == "target_column_roads.h") generatedBefore.insert(name);
    }
    EXPECT_EQ(written, generatedBefore);
}

}  // namespace
}  // namespace sortiva::testing
