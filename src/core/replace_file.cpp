#include "core/replace_file.h"

#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "core/paths.h"

namespace sortiva::core {
namespace fs = std::filesystem;

namespace {

// A name beside the target that nothing uses yet; the empty path when none is found.
fs::path temporaryBeside(const fs::path& target) {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += ".sortiva-tmp-" + std::to_string(digits(generator));
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
    return {};
}

bool isReadOnly(fs::perms perms) {
    return (perms & fs::perms::owner_write) == fs::perms::none;
}

// Removes the temporary file when the replacement does not complete.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        std::error_code ec;
        if (!kept_) fs::remove(path_, ec);
    }
    const fs::path& path() const { return path_; }
    void keep() { kept_ = true; }

private:
    fs::path path_;
    bool kept_ = false;
};

}  // namespace

bool replaceFile(std::string_view path, const ContentWriter& write) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::path target = resolvePath(path);
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::canonical(target, ec);  // replace the file that the link points to
        if (ec) return false;
    }

    const fs::file_status old = fs::status(target, ec);  // not_found for a new file
    const bool replacing = fs::exists(old);
    if (replacing && (!fs::is_regular_file(old) || isReadOnly(old.permissions()))) return false;

    const fs::path temporaryPath = temporaryBeside(target);
    if (temporaryPath.empty()) return false;
    TemporaryFile temporary(temporaryPath);
    {
        std::ofstream out(temporary.path(), std::ios::binary | std::ios::trunc);
        if (!out) return false;
        if (!write(out)) return false;
        out.close();  // a failed flush or close shows here
        if (!out) return false;
    }
    if (replacing) fs::permissions(temporary.path(), old.permissions(), ec);
    fs::rename(temporary.path(), target, ec);
    if (ec) return false;
    temporary.keep();
    return true;
}

}  // namespace sortiva::core
