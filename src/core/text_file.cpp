#include "core/text_file.h"

#include <fstream>
#include <initializer_list>
#include <memory>
#include <system_error>

#include "core/cp1252.h"
#include "core/paths.h"
#include "core/replace_file.h"

namespace sortiva::core {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

std::string fileText(std::string_view bytes) {
    constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with(utf8Mark)) {
        bytes.remove_prefix(utf8Mark.size());
        if (isValidUtf8(bytes)) return std::string(bytes);
    }
    return cp1252ToUtf8(bytes);
}

TextEncoding textEncodingOf(std::string_view bytes) {
    constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
    if (!bytes.starts_with(utf8Mark)) return {};
    return {true, isValidUtf8(bytes.substr(utf8Mark.size()))};
}

void appendEncoded(std::string& bytes, std::string_view line, TextEncoding encoding) {
    if (encoding.utf8)
        bytes += line;
    else
        appendCp1252(bytes, line);
}

std::optional<std::vector<std::string>> readLines(std::string_view path) {
    const auto bytes = readBytes(path);
    if (!bytes) return std::nullopt;
    return splitLines(fileText(*bytes));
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
    std::ifstream in(resolvePath(path), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the size the file has; a file that grows meanwhile, or one that tells no size, gives
    // the rest in blocks.
    const std::streamoff size = in.tellg();
    in.seekg(0);
    std::string bytes;
    if (size > 0) {
        bytes.resize(std::size_t(size));
        in.read(bytes.data(), size);
        bytes.resize(std::size_t(in.gcount()));
    }
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0)
        bytes.append(block, std::size_t(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

namespace {

// Room for the bytes of a file of lines, each line's UTF-8 size and two bytes more; it is not cleared
// first, since every byte of it that counts is written.
class FileBytes {
public:
    explicit FileBytes(std::size_t capacity) : data_(std::make_unique_for_overwrite<char[]>(capacity)) {}

    // Adds a line in Windows-1252 and its CR LF.
    void addLine(std::string_view line) {
        char* out = data_.get() + size_;
        out += writeCp1252(out, line);
        *out++ = '\r';
        *out++ = '\n';
        size_ = std::size_t(out - data_.get());
    }
    std::string_view bytes() const { return {data_.get(), size_}; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

// Converts the lines in one pass into one buffer and replaces the file with it in one write.
bool replaceWithLines(std::string_view path, std::initializer_list<std::span<const std::string>> parts) {
    std::size_t capacity = 0;
    for (const auto& part : parts)
        for (const std::string& line : part)
            capacity += line.size() + 2;
    FileBytes content(capacity);
    for (const auto& part : parts)
        for (const std::string& line : part)
            content.addLine(line);
    return replaceFile(path, content.bytes());
}

}  // namespace

bool writeLines(std::string_view path, const std::vector<std::string>& lines) {
    return replaceWithLines(path, {lines});
}

bool writeLines(std::string_view path, std::span<const std::string> lines,
                std::span<const std::string> moreLines) {
    return replaceWithLines(path, {lines, moreLines});
}

bool writeLines(std::string_view path, const std::vector<std::string>& lines, TextEncoding encoding) {
    if (encoding == TextEncoding{}) return writeLines(path, lines);
    std::string bytes = encoding.mark ? "\xEF\xBB\xBF" : "";
    for (const std::string& line : lines) {
        appendEncoded(bytes, line, encoding);
        bytes += "\r\n";
    }
    return replaceFile(path, bytes);
}

bool writeBytes(std::string_view path, std::string_view bytes) {
    return replaceFile(path, bytes);
}

}  // namespace sortiva::core
