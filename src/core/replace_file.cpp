#include "core/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/open_folder.h"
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

// What one reading of the folder's entries found about the target.
struct FolderEntries {
    bool exact = false;                    // an entry has the target's name as written
    std::optional<std::string> caseless;   // else the entry that matches it without regard to letter case
    std::vector<std::string> temporaries;  // temporary files of ours beside it
};

// Reads the folder's entries once, straight from the system into one buffer; nothing when they cannot be
// read from the first.
std::optional<FolderEntries> readEntries(const OpenFolder& folder, std::string_view targetName) {
    FolderEntries found;
    if (!folder.readable()) return found;
    const std::string prefix = std::string(targetName) + std::string(kTemporaryMark);
    alignas(8) char buffer[32 * 1024];
    // A folder held open since an earlier write is read again from its first entry.
    const std::lock_guard reading(folder.readingLock());
    if (::lseek(folder.fd(), 0, SEEK_SET) != 0) return std::nullopt;
    for (;;) {
        const ssize_t size = ::getdents64(folder.fd(), buffer, sizeof buffer);
        if (size <= 0) break;
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            at += entry->d_reclen;
            const std::string_view name = entry->d_name;
            if (name == targetName)
                found.exact = true;
            else if (name.starts_with(prefix))
                found.temporaries.emplace_back(name);
            else if (equalIgnoringAsciiCase(name, targetName) && (!found.caseless || name < *found.caseless))
                found.caseless = name;
        }
    }
    return found;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary files of ours beside the target whose writer is gone: a live writer holds the
// lock of its file, so a file whose lock can be taken belongs to a write that died.
void removeStaleTemporaries(const OpenFolder& folder, const std::vector<std::string>& temporaries) {
    for (const std::string& name : temporaries) {
        Descriptor file(::openat(folder.fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file.valid()) continue;
        struct stat info {};
        if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;  // its writer is at work
        // Remove it only when the name still leads to the file that was locked.
        struct stat now {};
        if (::fstatat(folder.fd(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, info))
            ::unlinkat(folder.fd(), name.c_str(), 0);
    }
}

// Our temporary file beside the target, created exclusively with `mode` and locked.
struct Temporary {
    int fd = -1;
    std::string name;
};
bool createTemporary(const OpenFolder& folder, const std::string& targetName, mode_t mode, bool exactMode,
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

// The new content, and the check right before it takes the target's place.
struct NewContent {
    const ContentPieces& pieces;
    const ReplaceCheck& lastCheck;
};

bool replaceResolved(const fs::path& target, const NewContent& content, int linksLeft);

// One try at replacing a file in a folder. A folder kept open since an earlier write is used without a
// look at its path first: the rename of the new file goes by the path, and only when it finds the file
// there is the path known to lead to that folder still. Any other failure of such a try, save one of the
// content itself, may come of a folder that is not the path's any more, and the write is tried again
// in the folder opened anew.
struct Attempt {
    bool renameByPath = false;
    bool contentFailed = false;
};

std::string pathIn(const OpenFolder& folder, const std::string& name) {
    const std::string& path = folder.path();
    return path.ends_with('/') ? path + name : path + "/" + name;
}

// Renames the temporary file over the target: within the folder held, or by the folder's path.
bool renameOver(const OpenFolder& folder, const std::string& temporaryName, const std::string& targetName,
                const Attempt& attempt) {
    if (!attempt.renameByPath)
        return ::renameat(folder.fd(), temporaryName.c_str(), folder.fd(), targetName.c_str()) == 0;
    return ::rename(pathIn(folder, temporaryName).c_str(), pathIn(folder, targetName).c_str()) == 0;
}

// Whether the file is still in the folder held.
bool stillThere(const OpenFolder& folder, const std::string& name) {
    struct stat status {};
    return ::fstatat(folder.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Writes the content into a temporary file beside the target and renames it over the target.
bool writeAndRename(const OpenFolder& folder, const std::string& targetName, mode_t mode, bool replacing,
                    const NewContent& content, Attempt& attempt) {
    // Another write's clean-up may take a temporary file between its creation and its lock; its rename
    // then finds nothing, and the content is written into a new one.
    for (int round = 0; round < 100; ++round) {
        Temporary temporary;
        if (!createTemporary(folder, targetName, mode, replacing, temporary)) return false;
        Descriptor file(temporary.fd);
        bool written = false;
        try {
            written = content.pieces([&file](std::string_view piece) { return writeAll(file.get(), piece); }) &&
                      ::fsync(file.get()) == 0 && (!content.lastCheck || content.lastCheck());
        } catch (...) {
            ::unlinkat(folder.fd(), temporary.name.c_str(), 0);
            throw;
        }
        // Content that failed, or was abandoned, is not tried again.
        attempt.contentFailed = !written;
        // The rename happens while the file is still locked, so no clean-up can take it from then on.
        if (written && renameOver(folder, temporary.name, targetName, attempt)) {
            folder.flush();
            return true;
        }
        // A file that is still there was not found by the path, which leads elsewhere now.
        const bool taken =
            written && errno == ENOENT && !(attempt.renameByPath && stillThere(folder, temporary.name));
        ::unlinkat(folder.fd(), temporary.name.c_str(), 0);
        if (!taken) return false;
    }
    return false;
}

// Replaces the target `targetName` of the folder, whose status (when `replacing`) is `status`, after
// removing the stale temporaries among `temporaries`.
bool replaceTarget(const OpenFolder& folder, const std::string& targetName, bool replacing,
                   const struct stat& status, const std::vector<std::string>& temporaries,
                   const NewContent& content, int linksLeft, Attempt& attempt) {
    if (replacing && S_ISLNK(status.st_mode)) {
        // Replace the file that the link points to.
        std::error_code ec;
        const fs::path linked = fs::canonical(fs::path(folder.path()) / targetName, ec);
        return !ec && linksLeft > 0 && replaceResolved(linked, content, linksLeft - 1);
    }
    if (replacing && (!S_ISREG(status.st_mode) || (status.st_mode & S_IWUSR) == 0)) return false;
    removeStaleTemporaries(folder, temporaries);
    return writeAndRename(folder, targetName, replacing ? mode_t(status.st_mode & 07777) : 0666, replacing,
                          content, attempt);
}

// Replaces the file `name` of an open folder; where no entry has the name as written, the one that
// matches it without regard to letter case is replaced.
bool replaceInFolder(OpenFolder& folder, const std::string& name, const NewContent& content, int linksLeft,
                     Attempt& attempt) {
    struct stat status {};
    // A file found by its name as written, beside which the folder was swept since it was opened, needs
    // no look at the folder's entries: the name as written is the target, and no stale temporary is
    // looked for.
    if (folder.readable() && folder.swept(name) &&
        ::fstatat(folder.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return replaceTarget(folder, name, true, status, {}, content, linksLeft, attempt);

    const std::optional<FolderEntries> read = readEntries(folder, name);
    if (!read) return false;
    const FolderEntries& entries = *read;
    const std::string& targetName = !entries.exact && entries.caseless ? *entries.caseless : name;
    // Without readable entries the name is looked for as written.
    const bool listed = entries.exact || entries.caseless || !folder.readable();
    const bool replacing =
        listed && ::fstatat(folder.fd(), targetName.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (listed && !replacing && errno != ENOENT) return false;  // a status that could not be read
    const bool replaced = replaceTarget(folder, targetName, replacing, status, entries.temporaries, content,
                                        linksLeft, attempt);
    if (replaced && folder.readable() && !(replacing && S_ISLNK(status.st_mode))) folder.markSwept(name);
    return replaced;
}

// Replaces the file `name` of the folder at `folderPath`: in the folder kept open for the path when the
// path still leads to it, else in the folder opened now. Nothing when the folder cannot be opened (errno
// says why).
std::optional<bool> replaceInPath(const std::string& folderPath, const std::string& name,
                                  const NewContent& content, int linksLeft) {
    if (const std::shared_ptr<OpenFolder> kept = keptFolder(folderPath)) {
        Attempt attempt{.renameByPath = true};
        if (replaceInFolder(*kept, name, content, linksLeft, attempt)) return true;
        if (attempt.contentFailed) return false;
        forgetFolder(*kept);
    }
    const std::shared_ptr<OpenFolder> folder = openFolder(folderPath);
    if (!folder->valid()) return std::nullopt;
    Attempt attempt;
    return replaceInFolder(*folder, name, content, linksLeft, attempt);
}

bool replaceResolved(const fs::path& target, const NewContent& content, int linksLeft) {
    const fs::path parent = target.parent_path();
    return replaceInPath(parent.empty() ? std::string(".") : parent.string(), target.filename().string(),
                         content, linksLeft)
        .value_or(false);
}

}  // namespace

bool replaceFile(std::string_view path, std::string_view content) {
    return replaceFileInPieces(path, [content](const PieceSink& put) { return put(content); });
}

bool replaceFileInPieces(std::string_view path, const ContentPieces& pieces, const ReplaceCheck& lastCheck) {
    const NewContent content{pieces, lastCheck};
    // The folder is opened as written; only when that fails is each component looked for without regard
    // to letter case.
    std::string slashed(path);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    while (slashed.size() > 1 && slashed.back() == '/')
        slashed.pop_back();
    const std::size_t cut = slashed.rfind('/');
    const std::string name = cut == std::string::npos ? slashed : slashed.substr(cut + 1);
    if (name.empty() || name == "." || name == "..") return false;  // no file, or a folder
    constexpr int links = 8;
    const std::optional<bool> replaced = replaceInPath(cut == std::string::npos ? "."
                                                       : cut == 0               ? "/"
                                                                                : slashed.substr(0, cut),
                                                       name, content, links);
    if (replaced) return *replaced;
    if (errno != ENOENT && errno != ENOTDIR) return false;
    return replaceResolved(resolvePath(path), content, links);
}

bool replaceFile(std::string_view path, const ContentWriter& write) {
    std::ostringstream buffer(std::ios::binary);
    if (!write(buffer) || !buffer) return false;
    return replaceFile(path, std::string_view(buffer.view()));
}

}  // namespace sortiva::core
