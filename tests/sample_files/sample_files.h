#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sortiva::testing {

// The sample parameter files that the program folder's "Sortiva Sample Files" holds: quick missions laid
// out in the quick-mission window as a user lays them out (the map chosen in the map list, the routes
// clicked on the map), each in the interface language of its name, and saved by Save Sortiva File As....
// The files are committed in resources/sample_files and laid into the program folder by the build.

// The folder of the committed files.
std::filesystem::path CommittedSampleFolder();

// Lays out and saves every sample file into `folder`; the names of the files, in order. Each is made by a
// program started afresh against the sample simulator, which must have no message to show.
std::vector<std::string> WriteSampleFiles(const std::filesystem::path& folder);

}  // namespace sortiva::testing
