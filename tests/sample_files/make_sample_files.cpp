// Lays the sample parameter files out again and saves them into a folder, the committed one unless another
// is named: run by hand when the windows or the file format change, then review the files and commit them.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "sample_files/sample_files.h"

int main(int argc, char* argv[]) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : sortiva::testing::CommittedSampleFolder();
    try {
        std::filesystem::create_directories(folder);
        for (const std::string& name : sortiva::testing::WriteSampleFiles(folder))
            std::printf("%s\n", (folder / name).string().c_str());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
