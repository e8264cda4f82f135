#include "core/paths.h"

#include <algorithm>
#include <system_error>

#include "core/text_file.h"

namespace sortiva::core {
namespace fs = std::filesystem;

namespace {

fs::path fromUtf8(std::string_view text) {
    std::u8string u8(text.size(), u8'\0');
    std::transform(text.begin(), text.end(), u8.begin(), [](char c) { return static_cast<char8_t>(c); });
    return fs::path(u8);
}

bool existsExactly(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// The name of the entry of `folder` that equals `name` ignoring ASCII case, the first by bytes when
// several do; nothing when none does or the folder cannot be read.
std::optional<std::string> findIgnoringCase(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    std::optional<std::string> best;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string entry = pathText(it->path().filename());
        if (equalIgnoringAsciiCase(entry, name) && (!best || entry < *best)) best = std::move(entry);
    }
    return best;
}

}  // namespace

fs::path resolvePath(std::string_view text) {
    std::string slashed(text);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const fs::path written = fromUtf8(slashed);

    fs::path result = written.root_path();
    bool searching = true;  // false once a component is missing: nothing below it can exist
    for (const fs::path& part : written.relative_path()) {
        const std::string name = pathText(part);
        if (name.empty()) continue;
        if (searching && name != "." && name != ".." && !existsExactly(result / part)) {
            if (const auto found = findIgnoringCase(result, name)) {
                result /= fromUtf8(*found);
                continue;
            }
            searching = false;
        }
        result /= part;
    }
    return result.make_preferred();
}

std::string pathText(const fs::path& path) {
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

bool fileExists(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(resolvePath(path), ec);
}

bool folderExists(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_directory(resolvePath(path), ec);
}

bool createFolder(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    const bool created = fs::create_directory(resolvePath(path), ec);
    return created && !ec;
}

bool copyFile(std::string_view from, std::string_view to) {
    if (!fileExists(from)) return false;
    const auto bytes = readBytes(from);
    return bytes && writeBytes(to, *bytes);
}

std::optional<std::uintmax_t> fileSize(std::string_view path) {
    if (!fileExists(path)) return std::nullopt;
    std::error_code ec;
    const auto size = fs::file_size(resolvePath(path), ec);
    if (ec) return std::nullopt;
    return size;
}

}  // namespace sortiva::core
