#pragma once

#include <string>

namespace sortiva {

// Reads a quick-mission parameter file into the quick-mission window and its option windows.
void OpenSortivaFromFile(const std::string& path);

}  // namespace sortiva
