#include "core/text_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/cp1252.h"
#include "core/paths.h"
#include "core/replace_file.h"

namespace sortiva::core {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::optional<std::vector<std::string>> readLines(std::string_view path) {
    const auto bytes = readBytes(path);
    if (!bytes) return std::nullopt;
    return splitLines(cp1252ToUtf8(*bytes));
}

std::optional<std::vector<std::string>> readItems(std::string_view path) {
    const auto lines = readLines(path);
    if (!lines) return std::nullopt;
    std::vector<std::string> items;
    for (std::string_view line : *lines) {
        for (auto comma = line.find(','); comma != std::string_view::npos; comma = line.find(',')) {
            items.emplace_back(line.substr(0, comma));
            line.remove_prefix(comma + 1);
        }
        items.emplace_back(line);
    }
    return items;
}

std::optional<std::string> readBytes(std::string_view path) {
    if (!fileExists(path)) return std::nullopt;
    std::ifstream in(resolvePath(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool writeLines(std::string_view path, const std::vector<std::string>& lines) {
    return replaceFile(path, [&lines](std::ostream& out) {
        for (const std::string& line : lines)
            out << utf8ToCp1252(line) << "\r\n";
        return static_cast<bool>(out);
    });
}

bool writeBytes(std::string_view path, std::string_view bytes) {
    return replaceFile(path, [bytes](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    });
}

}  // namespace sortiva::core
