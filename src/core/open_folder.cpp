/*
 * Opens folders by path and keeps the few written into last open, shared between writes.
 * OpenFolder holds a directory descriptor, falling back to a path-only one when reading is
 * refused, and records the folder's device and inode. openFolder always opens the folder anew and
 * keeps the result under its path. keptFolder hands back a kept folder without reopening it and
 * moves it to most recent. forgetFolder drops a folder by its identity.
 */
#include "core/open_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace sortiva::core {

OpenFolder::OpenFolder(std::string path) : path_(std::move(path)) {
    fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // When reading is refused, an O_PATH descriptor can still serve as the base of the *at calls.
    // readable_ then keeps the folder's entries unread and the folder unflushed.
    if (fd_ < 0 && errno == EACCES) {
        fd_ = ::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        readable_ = false;
    }
    // When fstat fails the inode stays 0, and openFolder then does not keep the folder.
    struct stat own {};
    if (fd_ >= 0 && ::fstat(fd_, &own) == 0) {
        device_ = own.st_dev;
        inode_ = own.st_ino;
    }
}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
}

void OpenFolder::flush() const {
    if (readable_) ::fsync(fd_);
}

bool OpenFolder::swept(std::string_view name) const {
    const std::lock_guard lock(sweeping_);
    return swept_.contains(name);
}

void OpenFolder::markSwept(std::string name) {
    const std::lock_guard lock(sweeping_);
    swept_.insert(std::move(name));
}

namespace {

// The folders written into last, the latest at the back. A write into one learns by its rename whether the
// path still leads to it.
class KeptFolders {
public:
    std::shared_ptr<OpenFolder> find(const std::string& path) {
        const std::lock_guard lock(mutex_);
        const auto found = std::find_if(folders_.begin(), folders_.end(),
                                        [&](const auto& folder) { return folder->path() == path; });
        if (found == folders_.end()) return nullptr;
        std::shared_ptr<OpenFolder> folder = *found;
        folders_.erase(found);
        folders_.push_back(folder);
        return folder;
    }
    void keep(std::shared_ptr<OpenFolder> folder) {
        const std::lock_guard lock(mutex_);
        std::erase_if(folders_, [&](const auto& kept) { return kept->path() == folder->path(); });
        // At most kMostKept folders remain: with four kept, a fifth path drops the front one, the
        // one found or kept longest ago.
        if (folders_.size() >= kMostKept) folders_.erase(folders_.begin());
        folders_.push_back(std::move(folder));
    }
    void forget(const OpenFolder& folder) {
        const std::lock_guard lock(mutex_);
        // The match is by address, so a newer folder kept for the same path stays.
        std::erase_if(folders_, [&](const auto& kept) { return kept.get() == &folder; });
    }

private:
    // Few enough that the program holds no more than a handful of folders open.
    static constexpr std::size_t kMostKept = 4;
    std::mutex mutex_;
    std::vector<std::shared_ptr<OpenFolder>> folders_;
};

KeptFolders& keptFolders() {
    static KeptFolders folders;
    return folders;
}

}  // namespace

std::shared_ptr<OpenFolder> openFolder(const std::string& path) {
    auto folder = std::make_shared<OpenFolder>(path);
    if (folder->valid() && folder->inode() != 0) keptFolders().keep(folder);
    return folder;
}

std::shared_ptr<OpenFolder> keptFolder(const std::string& path) {
    return keptFolders().find(path);
}

void forgetFolder(const OpenFolder& folder) {
    keptFolders().forget(folder);
}

}  // namespace sortiva::core
