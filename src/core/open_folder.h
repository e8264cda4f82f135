#pragma once

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace sortiva::core {

// A folder held open so that files are looked for, made, renamed and flushed relative to it. A folder
// that may be written but not read is held too: its entries are then not read and it is not flushed.
class OpenFolder {
public:
    // Opens the folder at `path`; on failure it is not valid() and errno says why.
    explicit OpenFolder(std::string path);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    bool valid() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    bool readable() const { return readable_; }
    const std::string& path() const { return path_; }
    // The folder's identity on its file system, that of the folder opened (0 where it could not be read).
    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }
    void flush() const;

    // Held while the folder's entries are read: the descriptor's reading position is shared.
    std::mutex& readingLock() const { return reading_; }
    // The names beside which the stale temporaries of ours were swept while this folder was held open.
    bool swept(std::string_view name) const;
    void markSwept(std::string name);

private:
    std::string path_;
    int fd_ = -1;
    bool readable_ = true;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    mutable std::mutex reading_;
    mutable std::mutex sweeping_;
    std::set<std::string, std::less<>> swept_;
};

// The folder at `path`, opened now. The few folders written into last stay open.
std::shared_ptr<OpenFolder> openFolder(const std::string& path);
// The folder kept open for `path` since an earlier write, without a look at the path: the path may lead
// to another folder by now. Nothing when none is kept.
std::shared_ptr<OpenFolder> keptFolder(const std::string& path);
// The folder is no longer kept for its path.
void forgetFolder(const OpenFolder& folder);

}  // namespace sortiva::core
