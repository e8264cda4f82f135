#include "core/replace_file.h"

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
    return std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) + "-" +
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

bool syncFolder(const fs::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.valid() && ::fsync(dir.get()) == 0;
}

// Removes the temporary files of ours beside `target` whose writer is gone: a live writer holds the
// lock of its file, so a file whose lock can be taken belongs to a write that died.
void removeStaleTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + std::string(kTemporaryMark);
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path candidate = it->path();
        if (!candidate.filename().string().starts_with(prefix)) continue;
        Descriptor file(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file.valid()) continue;
        struct stat info {};
        if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;  // its writer is at work
        // Remove it only when the name still leads to the file that was locked.
        struct stat now {};
        if (::lstat(candidate.c_str(), &now) == 0 && now.st_dev == info.st_dev && now.st_ino == info.st_ino)
            ::unlink(candidate.c_str());
    }
}

// Our temporary file beside the target, created exclusively with `mode` and locked. Another write's
// clean-up may remove a file between its creation and its lock; such a file is left and another made.
struct Temporary {
    int fd = -1;
    fs::path path;
};
bool createTemporary(const fs::path& target, mode_t mode, bool exactMode, Temporary& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += std::string(kTemporaryMark) + uniquePart();
        Descriptor file(
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file.valid()) {
            if (errno == EEXIST || errno == EINTR) continue;
            return false;
        }
        // The creation mask may have taken bits of the replaced file's permissions away.
        if (exactMode && ::fchmod(file.get(), mode) != 0) {
            ::unlink(candidate.c_str());
            return false;
        }
        struct stat own {}, named {};
        if (::flock(file.get(), LOCK_EX) != 0 || ::fstat(file.get(), &own) != 0) {
            ::unlink(candidate.c_str());
            return false;
        }
        if (::lstat(candidate.c_str(), &named) != 0 || named.st_dev != own.st_dev || named.st_ino != own.st_ino)
            continue;  // removed by another write's clean-up before the lock: not ours any more
        temporary.path = std::move(candidate);
        temporary.fd = file.release();
        return true;
    }
    return false;
}

}  // namespace

bool replaceFile(std::string_view path, std::string_view content) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::path target = resolvePath(path);
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::canonical(target, ec);  // replace the file that the link points to
        if (ec) return false;
    }

    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0)) return false;
    if (!replacing && errno != ENOENT) return false;
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;

    removeStaleTemporaries(target);
    Temporary temporary;
    if (!createTemporary(target, mode, replacing, temporary)) return false;
    Descriptor file(temporary.fd);
    const bool written = writeAll(file.get(), content) && ::fsync(file.get()) == 0;
    // The rename happens while the file is still locked, so no clean-up can take it first.
    if (!written || ::rename(temporary.path.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.path.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

bool replaceFile(std::string_view path, const ContentWriter& write) {
    std::ostringstream buffer(std::ios::binary);
    if (!write(buffer) || !buffer) return false;
    return replaceFile(path, std::string_view(buffer.view()));
}

}  // namespace sortiva::core
