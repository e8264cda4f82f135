#pragma once

#include <filesystem>

namespace sortiva::testing {

// Makes a file unreadable, though still writable, while the object lives: its permissions keep the
// owner's write alone, and a process that reads any file through its privileges (root, as tests run on a
// build machine) sets aside, for the calling thread, the two privileges that override permissions. Both
// come back at the end. Only the calling thread is affected: read the file from it.
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // Whether opening the file for reading fails now; a test that needs it skips when it does not.
    bool unreadable() const;

private:
    std::filesystem::path path_;
    std::filesystem::perms permissions_;
    bool privilegesSetAside_ = false;
};

}  // namespace sortiva::testing
