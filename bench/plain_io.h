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

// A plain read: the file's size asked once and its bytes read in one call into one buffer.
inline std::optional<std::string> PlainRead(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &status) == 0) {
        bytes.emplace(std::size_t(status.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t read = ::read(fd, bytes->data() + done, bytes->size() - done);
            if (read <= 0) break;
            done += std::size_t(read);
        }
        if (done != bytes->size()) bytes.reset();
    }
    ::close(fd);
    return bytes;
}

}  // namespace sortiva::bench
