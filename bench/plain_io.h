#pragma once

// The plainest ways of reading and writing a file's bytes, the references the program's own reading and
// writing are measured against. Written with the system's calls only, so that no code of the program
// takes part in a reference.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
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

// A safe plain write: a temporary file beside the target, written, flushed to the disk and renamed over it.
inline bool SafePlainWrite(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool flushed = WriteWhole(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    return flushed && closed && ::rename(temporary.c_str(), target.c_str()) == 0;
}

// A plain read, as a reader that knows the file's size reads: the size asked once and the bytes read in one
// call into the reader's own buffer, which is made once and reused for every read of the same size, so that
// a read costs the system's read and not fresh memory. False when the file cannot be read whole.
inline bool PlainRead(const std::filesystem::path& path, std::string& buffer) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    bool whole = false;
    if (::fstat(fd, &status) == 0) {
        buffer.resize(std::size_t(status.st_size));
        std::size_t done = 0;
        while (done < buffer.size()) {
            const ssize_t read = ::read(fd, buffer.data() + done, buffer.size() - done);
            if (read <= 0) break;
            done += std::size_t(read);
        }
        whole = done == buffer.size();
    }
    ::close(fd);
    return whole;
}

// The same into a buffer of its own.
inline std::optional<std::string> PlainRead(const std::filesystem::path& path) {
    std::string bytes;
    if (!PlainRead(path, bytes)) return std::nullopt;
    return bytes;
}

}  // namespace sortiva::bench
