// The committed stationary data is what its generator writes: running it again changes no file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(StationaryDataGenerator, CommittedFilesAreItsOutput) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    const std::string command =
        std::string("python3 '") + SORTIVA_SOURCE_DIR + "/tools/make_stationary_data.py' --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "the generator would change src/data; run " << command;
}

}  // namespace
