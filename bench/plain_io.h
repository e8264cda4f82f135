#pragma once

// The plainest ways of reading and writing a file's bytes, the references the program's own reading and
// writing are measured against. Written with the system's calls only, so that no code of the program
// takes part in a reference; and keeping what the program keeps from one reading or writing to the next
// (the folder it writes into, the buffer of a large file), so that a reference does not pay again for what
// the program pays for once.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sortiva::bench {

inline bool WriteWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// A file written plainly into its folder, held open as the program holds the folders it writes into: each
// write names the file and its temporary file relative to the folder, so that the system walks no path.
// The folder opens with the first write, as the program's opens with its first. The program's later writes
// rename by the folder's path, which finds the file only while the path still leads to the folder held; a
// reference makes no such check, so those walks of the path are the program's own cost.
class PlainTarget {
public:
    explicit PlainTarget(const std::filesystem::path& file)
        : folderPath_(file.parent_path()), name_(file.filename()), temporary_(name_ + ".tmp") {}
    ~PlainTarget() {
        if (folder_ >= 0) ::close(folder_);
    }
    PlainTarget(const PlainTarget&) = delete;
    PlainTarget& operator=(const PlainTarget&) = delete;

    // A safe plain write: the temporary file beside the target created, written, flushed to the disk,
    // closed and renamed over the target (open, write, fsync, close and rename, and nothing more).
    bool safeWrite(std::string_view bytes) {
        if (!openFolder()) return false;
        const int fd = ::openat(folder_, temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        const bool flushed = WriteWhole(fd, bytes) && ::fsync(fd) == 0;
        const bool closed = ::close(fd) == 0;
        return flushed && closed && ::renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) == 0;
    }

    // A plain copy: the target opened, written and closed in place, with nothing flushed.
    bool writeInPlace(std::string_view bytes) {
        if (!openFolder()) return false;
        const int fd = ::openat(folder_, name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        const bool written = WriteWhole(fd, bytes);
        return ::close(fd) == 0 && written;
    }

private:
    bool openFolder() {
        if (folder_ < 0) folder_ = ::open(folderPath_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return folder_ >= 0;
    }

    std::filesystem::path folderPath_;
    std::string name_;
    std::string temporary_;
    int folder_ = -1;
};

// A reader's buffer kept for the process, as the program keeps the buffer of a large file: made the first
// time a reading needs it (or needs more room), its bytes left unset, and reused by every later reading.
class KeptBuffer {
public:
    char* room(std::size_t size) {
        if (size > capacity_) {
            bytes_.reset(new char[size]);
            capacity_ = size;
        }
        return bytes_.get();
    }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_ = 0;
};

// A plain read, as a reader that knows the file's size reads: the size asked once and the bytes read in one
// call into `buffer`. The bytes read; nothing when the file cannot be read whole.
inline std::optional<std::string_view> PlainRead(const std::filesystem::path& path, KeptBuffer& buffer) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string_view> whole;
    if (::fstat(fd, &status) == 0) {
        const auto size = std::size_t(status.st_size);
        char* const bytes = buffer.room(size);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t read = ::read(fd, bytes + done, size - done);
            if (read <= 0) break;
            done += std::size_t(read);
        }
        if (done == size) whole = std::string_view(bytes, size);
    }
    ::close(fd);
    return whole;
}

// The same into a buffer of its own.
inline std::optional<std::string> PlainRead(const std::filesystem::path& path) {
    KeptBuffer buffer;
    const std::optional<std::string_view> bytes = PlainRead(path, buffer);
    if (!bytes) return std::nullopt;
    return std::string(*bytes);
}

}  // namespace sortiva::bench
