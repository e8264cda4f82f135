#include "core/paths.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "core/text_file.h"

namespace sortiva::core {
namespace fs = std::filesystem;

namespace {

fs::path fromUtf8(std::string_view text) {
    std::u8string u8(text.size(), u8'\0');
    std::transform(text.begin(), text.end(), u8.begin(), [](char c) { return static_cast<char8_t>(c); });
    return fs::path(u8);
}

// What the path names, a final link not followed.
fs::file_status statusOf(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec);
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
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

fs::path resolvePath(std::string_view text, fs::file_status* found) {
    std::string slashed(text);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const fs::path written = fromUtf8(slashed);
    // Usually the whole path exists as written: found with one look-up, without taking it apart. A path
    // with an empty component (a doubled or a final separator) is taken apart below, which drops them.
    const bool wholeLookedUp = !slashed.empty() && slashed.find("//") == std::string::npos && slashed.back() != '/';
    if (wholeLookedUp) {
        const fs::file_status status = statusOf(written);
        if (fs::exists(status)) {
            if (found) *found = status;
            return written;
        }
    }
    std::vector<fs::path> parts;
    for (const fs::path& part : written.relative_path())
        if (!part.empty()) parts.push_back(part);

    // The written path is looked up shorter and shorter: the system finds a path only through every
    // folder above it, so the longest one that exists as written stands as written.
    std::size_t existing = parts.size();
    if (wholeLookedUp && existing > 0) --existing;
    fs::path result;
    fs::file_status status;
    for (;; --existing) {
        fs::path prefix = written.root_path();
        for (std::size_t index = 0; index < existing; ++index)
            prefix /= parts[index];
        if (existing == 0 || fs::exists(status = statusOf(prefix))) {
            result = std::move(prefix);
            break;
        }
    }
    if (existing == parts.size()) {
        if (found) *found = existing == 0 ? statusOf(result) : status;
        return result.make_preferred();
    }

    // Below it, each component is looked for without regard to letter case; the first one is known not
    // to exist as written.
    bool searching = true;  // false once a component is missing: nothing below it can exist
    for (std::size_t index = existing; index < parts.size(); ++index) {
        const fs::path& part = parts[index];
        const std::string name = pathText(part);
        if (searching && name != "." && name != ".." &&
            (index == existing || !fs::exists(statusOf(result / part)))) {
            if (const auto entry = findIgnoringCase(result, name)) {
                result /= fromUtf8(*entry);
                continue;
            }
            searching = false;
        }
        result /= part;
    }
    if (found) *found = searching ? statusOf(result) : fs::file_status(fs::file_type::not_found);
    return result.make_preferred();
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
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
