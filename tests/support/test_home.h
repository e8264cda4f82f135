#pragma once

#include <filesystem>

namespace sortiva::testing {

// The test program's own home folder (test_home.cpp): made empty as the program starts, shared with no other
// program, and removed with everything in it when the program ends.
const std::filesystem::path& TestHomeFolder();

}  // namespace sortiva::testing
