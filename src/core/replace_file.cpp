#include "core/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

#include "core/paths.h"

namespace sortiva::core {
namespace fs = std::filesystem;

namespace {

// Our temporary files are named after their target: "<target name>.sortiva-tmp-<unique part>".
constexpr std::string_view kTemporaryMark = ".sortiva-tmp-";

// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Hands the descriptor over; this one then holds none.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// A name part that no other write, in this process or another, is using: the process, a counter and
// random digits.
std::string uniquePart() {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
    // A forked copy of the process shares it; the exclusive creation tells their files apart.
    static const pid_t process = ::getpid();
    return std::to_string(process) + "-" + std::to_string(counter.fetch_add(1)) + "-" +
           std::to_string(digits(generator));
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// The folder of the target, open for the whole replacement: the temporary file is made and renamed
// relative to it, and its entries are read and it is flushed through it. A folder that may be
// written but not read is still written: its entries are then not looked at and it is not flushed.
class Folder {
public:
    explicit Folder(const fs::path& path) {
        const char* name = path.empty() ? "." : path.c_str();
        entries_ = ::opendir(name);
        if (!entries_ && errno == EACCES) pathOnly_ = ::open(name, O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    ~Folder() {
        if (entries_) ::closedir(entries_);
        if (pathOnly_ >= 0) ::close(pathOnly_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    bool valid() const { return entries_ || pathOnly_ >= 0; }
    int fd() const { return entries_ ? ::dirfd(entries_) : pathOnly_; }
    // Null when the folder may not be read.
    DIR* entries() const { return entries_; }
    void flush() const {
        if (entries_) ::fsync(fd());
    }

private:
    DIR* entries_ = nullptr;
    int pathOnly_ = -1;
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary files of ours beside the target whose writer is gone: a live writer holds the
// lock of its file, so a file whose lock can be taken belongs to a write that died.
void removeStaleTemporaries(const Folder& folder, const std::string& targetName) {
    if (!folder.entries()) return;
    const std::string prefix = targetName + std::string(kTemporaryMark);
    while (const dirent* entry = ::readdir(folder.entries())) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        Descriptor file(::openat(folder.fd(), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file.valid()) continue;
        struct stat info {};
        if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;  // its writer is at work
        // Remove it only when the name still leads to the file that was locked.
        struct stat now {};
        if (::fstatat(folder.fd(), entry->d_name, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, info))
            ::unlinkat(folder.fd(), entry->d_name, 0);
    }
}

// Our temporary file beside the target, created exclusively with `mode` and locked.
struct Temporary {
    int fd = -1;
    std::string name;
};
bool createTemporary(const Folder& folder, const std::string& targetName, mode_t mode, bool exactMode,
                     Temporary& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = targetName + std::string(kTemporaryMark) + uniquePart();
        Descriptor file(::openat(folder.fd(), candidate.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file.valid()) {
            if (errno == EEXIST || errno == EINTR) continue;
            return false;
        }
        // The creation mask may have taken bits of the replaced file's permissions away.
        struct stat own {};
        const bool modeKept =
            !exactMode || (::fstat(file.get(), &own) == 0 &&
                           ((own.st_mode & 07777) == mode || ::fchmod(file.get(), mode) == 0));
        if (!modeKept || ::flock(file.get(), LOCK_EX) != 0) {
            ::unlinkat(folder.fd(), candidate.c_str(), 0);
            return false;
        }
        temporary.name = std::move(candidate);
        temporary.fd = file.release();
        return true;
    }
    return false;
}

}  // namespace

bool replaceFile(std::string_view path, std::string_view content) {
    if (path.empty()) return false;
    fs::file_status status;
    fs::path target = resolvePath(path, &status);
    if (fs::is_symlink(status)) {
        std::error_code ec;
        target = fs::canonical(target, ec);  // replace the file that the link points to
        if (ec) return false;
        status = fs::status(target, ec);
    }
    // The look-up tells whether there is a file to replace; a status it could not read means no write.
    if (status.type() == fs::file_type::none) return false;
    const bool replacing = fs::exists(status);
    if (replacing &&
        (!fs::is_regular_file(status) || (status.permissions() & fs::perms::owner_write) == fs::perms::none))
        return false;
    const mode_t mode = replacing ? mode_t(status.permissions() & fs::perms::mask) : 0666;

    Folder folder(target.parent_path());
    if (!folder.valid()) return false;
    const std::string targetName = target.filename().string();
    removeStaleTemporaries(folder, targetName);
    // Another write's clean-up may take a temporary file between its creation and its lock; its rename
    // then finds nothing, and the content is written into a new one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        Temporary temporary;
        if (!createTemporary(folder, targetName, mode, replacing, temporary)) return false;
        Descriptor file(temporary.fd);
        const bool written = writeAll(file.get(), content) && ::fsync(file.get()) == 0;
        // The rename happens while the file is still locked, so no clean-up can take it from then on.
        if (written &&
            ::renameat(folder.fd(), temporary.name.c_str(), folder.fd(), targetName.c_str()) == 0) {
            folder.flush();
            return true;
        }
        const bool taken = written && errno == ENOENT;
        ::unlinkat(folder.fd(), temporary.name.c_str(), 0);
        if (!taken) return false;
    }
    return false;
}

bool replaceFile(std::string_view path, const ContentWriter& write) {
    std::ostringstream buffer(std::ios::binary);
    if (!write(buffer) || !buffer) return false;
    return replaceFile(path, std::string_view(buffer.view()));
}

}  // namespace sortiva::core
