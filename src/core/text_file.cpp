#include "core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <system_error>

#include "core/cp1252.h"
#include "core/file_buffers.h"
#include "core/paths.h"
#include "core/replace_file.h"

namespace sortiva::core {

namespace {

// The first `byte` at or after `at`, or `end`.
const char* nextByte(const char* at, const char* end, char byte) {
    if (at == end) return end;
    const void* found = std::memchr(at, byte, std::size_t(end - at));
    return found ? static_cast<const char*>(found) : end;
}

// Gives each line of the text to `onLine` in order (see splitLines). The next CR and the next LF are each
// looked for a run at a time, and again only once passed, so every byte is looked at about twice.
template <typename OnLine>
void forEachLine(std::string_view text, OnLine&& onLine) {
    const char* at = text.data();
    const char* const end = at + text.size();
    const char* cr = nextByte(at, end, '\r');
    const char* lf = nextByte(at, end, '\n');
    while (at < end) {
        if (cr < at) cr = nextByte(at, end, '\r');
        if (lf < at) lf = nextByte(at, end, '\n');
        const char* const lineEnd = std::min(cr, lf);
        onLine(std::string_view(at, std::size_t(lineEnd - at)));
        if (lineEnd == end) break;
        const bool crLf = lineEnd == cr && lineEnd + 1 < end && lineEnd[1] == '\n';
        at = lineEnd + (crLf ? 2 : 1);
    }
}

}  // namespace

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

namespace {

// Decodes a file's lines once they are all cut as its bytes hold them (`nonAscii` the indexes of those that
// hold more than plain ASCII, the only ones decoding may change): they stay as they are when each of them
// is UTF-8 and the file begins with the UTF-8 mark (or, where `unmarked` takes UTF-8, holds more than plain
// ASCII), otherwise each is decoded from Windows-1252 and given to `set`. How the file holds its text.
template <class Lines, class Set>
TextEncoding decodeLines(bool mark, UnmarkedText unmarked, const std::vector<std::size_t>& nonAscii,
                         const Lines& lines, Set&& set) {
    const bool utf8Declared = mark || (unmarked == UnmarkedText::Utf8WhereValid && !nonAscii.empty());
    const bool utf8 = utf8Declared && std::ranges::all_of(nonAscii, [&lines](std::size_t index) {
        return isValidUtf8(lines[index]);
    });
    if (!utf8)
        for (const std::size_t index : nonAscii)
            set(index, cp1252ToUtf8(lines[index]));
    return {mark, utf8};
}

// A file's lines gathered from its bytes as they come, a block at a time: each line is cut as the bytes it
// holds and decoded once the whole file has told how it holds its text (a line end is the same byte in
// both encodings, and plain ASCII the same text).
class LineGatherer {
public:
    LineGatherer(std::size_t expectedLines, UnmarkedText unmarked) : unmarked_(unmarked) {
        lines_.reserve(expectedLines);
    }

    // Takes the next bytes, `last` when no more follow; gives how many bytes at their end make no whole
    // line yet, to be given again at the start of the next block.
    std::size_t take(std::string_view bytes, bool last) {
        if (!started_) {
            if (bytes.size() < utf8Mark.size() && !last) return bytes.size();
            started_ = true;
            mark_ = bytes.starts_with(utf8Mark);
            if (mark_) bytes.remove_prefix(utf8Mark.size());
        }
        // The LF of a CR LF whose CR ended the block before.
        if (crEnded_ && bytes.starts_with('\n')) bytes.remove_prefix(1);
        crEnded_ = false;
        std::size_t whole = bytes.size();
        if (!last) {
            const std::size_t lineEnd = bytes.find_last_of("\r\n");
            whole = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
            crEnded_ = whole > 0 && bytes[whole - 1] == '\r';
        }
        forEachLine(bytes.substr(0, whole), [this](std::string_view line) {
            if (!isAscii(line)) nonAscii_.push_back(lines_.size());
            lines_.emplace_back(line);
        });
        return bytes.size() - whole;
    }

    FileLines finish() && {
        const TextEncoding encoding =
            decodeLines(mark_, unmarked_, nonAscii_, lines_, [this](std::size_t index, std::string text) {
                lines_[index] = std::move(text);
            });
        return {std::move(lines_), encoding};
    }

private:
    std::vector<std::string> lines_;
    // The lines that hold more than plain ASCII, the only ones that decoding may change.
    std::vector<std::size_t> nonAscii_;
    UnmarkedText unmarked_;
    bool started_ = false;
    bool mark_ = false;
    bool crEnded_ = false;
};

// About how many lines a file of `size` bytes holds, for the room its lines take.
std::size_t expectedLines(std::size_t size) {
    return size / 48 + 1;
}

}  // namespace

std::vector<std::string> fileLines(std::string_view bytes) {
    return decodeFileLines(bytes, UnmarkedText::Windows1252).lines;
}

FileLines decodeFileLines(std::string_view bytes, UnmarkedText unmarked) {
    LineGatherer gatherer(expectedLines(bytes.size()), unmarked);
    gatherer.take(bytes, true);
    return std::move(gatherer).finish();
}

std::string fileText(std::string_view bytes) {
    if (bytes.starts_with(utf8Mark)) {
        bytes.remove_prefix(utf8Mark.size());
        if (isValidUtf8(bytes)) return std::string(bytes);
    }
    return cp1252ToUtf8(bytes);
}

TextEncoding textEncodingOf(std::string_view bytes) {
    if (!bytes.starts_with(utf8Mark)) return {};
    return {true, isValidUtf8(bytes.substr(utf8Mark.size()))};
}

void appendEncoded(std::string& bytes, std::string_view line, TextEncoding encoding) {
    if (encoding.utf8)
        bytes += line;
    else
        appendCp1252(bytes, line);
}

bool encodingHolds(TextEncoding encoding, std::string_view text) {
    return encoding.utf8 ? isValidUtf8(text) : fitsCp1252(text);
}

std::optional<std::vector<std::string>> readLines(std::string_view path) {
    auto file = readFileLines(path);
    if (!file) return std::nullopt;
    return std::move(file->lines);
}

std::optional<FileLines> readFileLines(std::string_view path, UnmarkedText unmarked) {
    if (!fileExists(path)) return std::nullopt;
    const int fd = ::open(resolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    const std::size_t size = ::fstat(fd, &status) == 0 ? std::size_t(std::max<off_t>(status.st_size, 0)) : 0;
    LineGatherer gatherer(expectedLines(size), unmarked);
    // One block, used again for every read; a line longer than the block makes it larger.
    std::string block(std::min<std::size_t>(size + 1, std::size_t(256) * 1024), '\0');
    std::size_t held = 0;
    for (;;) {
        if (held == block.size()) block.resize(block.size() * 2);
        const ssize_t got = ::read(fd, block.data() + held, block.size() - held);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        held += std::size_t(got);
        const std::size_t kept = gatherer.take(std::string_view(block.data(), held), got == 0);
        if (got == 0) {
            ::close(fd);
            return std::move(gatherer).finish();
        }
        std::memmove(block.data(), block.data() + held - kept, kept);
        held = kept;
    }
    ::close(fd);
    return std::nullopt;
}

namespace {

// A file's lines cut from its bytes in one buffer, which they are held in, as the bytes come in: each
// block's whole lines are cut while its bytes are still in the processor's cache.
class HeldLineCutter {
public:
    HeldLineCutter(std::size_t size, std::span<const std::string_view> notedStarts)
        : notedStarts_(notedStarts), capacity_(size + 1), bytes_(fileBuffer(capacity_)), lines_(bytes_) {
        lines_.reserve(expectedLines(size));
    }

    // Room for the next bytes (a larger buffer when the file has grown to fill it).
    std::span<char> room(std::size_t most) {
        if (size_ == capacity_) grow();
        return {bytes_.get() + size_, std::min(most, capacity_ - size_)};
    }

    // Takes the next `count` bytes read into the room: the lines that end in them are cut.
    void take(std::size_t count) {
        const std::string_view added(bytes_.get() + size_, count);
        size_ += count;
        if (!started_ && size_ >= utf8Mark.size()) start();
        const std::size_t lastLf = added.rfind('\n');
        if (started_ && lastLf != std::string_view::npos) cutTo(size_ - count + lastLf + 1);
    }

    FileTextLines finish() && {
        if (!started_) start();
        cutTo(size_);
        const TextEncoding encoding = decodeLines(mark_, UnmarkedText::Windows1252, nonAscii_, lines_,
                                                  [this](std::size_t index, std::string text) {
                                                      lines_.set(index, std::move(text));
                                                  });
        return {std::move(lines_), encoding, std::move(noted_)};
    }

private:
    void start() {
        started_ = true;
        mark_ = std::string_view(bytes_.get(), size_).starts_with(utf8Mark);
        if (mark_) cut_ = utf8Mark.size();
    }

    // Cuts the lines from the last cut up to `end`, which ends a line or the file.
    void cutTo(std::size_t end) {
        const std::string_view text(bytes_.get() + cut_, end - cut_);
        // Most texts are plain ASCII throughout: their lines need no look of their own.
        const bool ascii = isAscii(text);
        forEachLine(text, [this, ascii](std::string_view line) {
            if (!ascii && !isAscii(line)) nonAscii_.push_back(lines_.size());
            if (std::ranges::any_of(notedStarts_, [line](std::string_view start) { return line.starts_with(start); }))
                noted_.push_back(lines_.size());
            lines_.addHeld(line);
        });
        cut_ = end;
    }

    void grow() {
        std::shared_ptr<char[]> larger = fileBuffer(capacity_ * 2);
        std::memcpy(larger.get(), bytes_.get(), size_);
        lines_.moveBytes(larger);
        bytes_ = std::move(larger);
        capacity_ *= 2;
    }

    std::span<const std::string_view> notedStarts_;
    std::vector<std::size_t> noted_;
    std::size_t capacity_;
    std::shared_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    // The bytes before cut_ are cut into lines.
    std::size_t cut_ = 0;
    TextLines lines_;
    std::vector<std::size_t> nonAscii_;
    bool started_ = false;
    bool mark_ = false;
};

}  // namespace

std::optional<FileTextLines> readFileTextLines(std::string_view path, std::span<const std::string_view> notedStarts) {
    if (!fileExists(path)) return std::nullopt;
    const int fd = ::open(resolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    const std::size_t size = ::fstat(fd, &status) == 0 ? std::size_t(std::max<off_t>(status.st_size, 0)) : 0;
    HeldLineCutter cutter(size, notedStarts);
    constexpr std::size_t block = std::size_t(256) * 1024;
    for (;;) {
        const std::span<char> room = cutter.room(block);
        const ssize_t got = ::read(fd, room.data(), room.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ::close(fd);
            if (got < 0) return std::nullopt;
            return std::move(cutter).finish();
        }
        cutter.take(std::size_t(got));
    }
}

std::optional<std::vector<std::string>> readItems(std::string_view path) {
    auto file = readFileItems(path);
    if (!file) return std::nullopt;
    return std::move(file->lines);
}

std::optional<FileLines> readFileItems(std::string_view path, UnmarkedText unmarked) {
    auto file = readFileLines(path, unmarked);
    if (!file) return std::nullopt;
    std::vector<std::string> items;
    items.reserve(file->lines.size());
    for (std::string_view line : file->lines) {
        for (auto comma = line.find(','); comma != std::string_view::npos; comma = line.find(',')) {
            items.emplace_back(line.substr(0, comma));
            line.remove_prefix(comma + 1);
        }
        items.emplace_back(line);
    }
    return FileLines{std::move(items), file->encoding};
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

    // Adds bytes as they are.
    void addBytes(std::string_view bytes) {
        if (!bytes.empty()) std::memcpy(data_.get() + size_, bytes.data(), bytes.size());
        size_ += bytes.size();
    }
    // Adds a line's bytes as they are, then CR LF.
    void addLineBytes(std::string_view line) {
        addBytes(line);
        addBytes("\r\n");
    }
    // Adds text in Windows-1252: each character is converted on its own, so a text of lines with their
    // line ends is converted as its lines one by one would be.
    void addConverted(std::string_view text) { size_ += writeCp1252(data_.get() + size_, text); }
    // Adds a line in Windows-1252 and its CR LF.
    void addLine(std::string_view line) {
        addConverted(line);
        addBytes("\r\n");
    }
    void clear() { size_ = 0; }
    std::string_view bytes() const { return {data_.get(), size_}; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

// Lays the lines out in one buffer and replaces the file with it in one write. Plain ASCII, the same in
// UTF-8 and Windows-1252, is what nearly every file of lines holds: the lines are copied as they are and
// looked at once (those of `crlfLines` not at all when they are known to be plain ASCII); only a file with
// other characters is laid out again, converted. `crlfLines` holds lines already ended by CR LF, written
// before the others; plain ASCII alone, it is the file's content as it stands.
bool replaceWithLines(std::string_view path, CrlfText crlfLines,
                      std::initializer_list<std::span<const std::string>> parts) {
    const std::string_view kept = crlfLines.bytes;
    const bool keptAscii = crlfLines.plainAscii || isAscii(kept);
    std::size_t capacity = kept.size();
    for (const auto& part : parts)
        for (const std::string& line : part)
            capacity += line.size() + 2;
    if (capacity == kept.size() && keptAscii) return replaceFile(path, kept);
    FileBytes content(capacity);
    content.addBytes(kept);
    for (const auto& part : parts)
        for (const std::string& line : part)
            content.addLineBytes(line);
    if (!keptAscii || !isAscii(content.bytes().substr(kept.size()))) {
        content.clear();
        content.addConverted(kept);
        for (const auto& part : parts)
            for (const std::string& line : part)
                content.addLine(line);
    }
    return replaceFile(path, content.bytes());
}

}  // namespace

bool writeLines(std::string_view path, const std::vector<std::string>& lines) {
    return replaceWithLines(path, {}, {lines});
}

bool writeLines(std::string_view path, CrlfText crlfLines, std::span<const std::string> moreLines) {
    return replaceWithLines(path, crlfLines, {moreLines});
}

namespace {

// The bytes of a file of the lines in the encoding: the mark first where it has one, each line followed
// by CR LF.
std::string encodedLines(std::span<const std::string> lines, TextEncoding encoding) {
    std::string bytes = encoding.mark ? std::string(utf8Mark) : std::string();
    for (const std::string& line : lines) {
        appendEncoded(bytes, line, encoding);
        bytes += "\r\n";
    }
    return bytes;
}

// The first of the lines that their bytes do not give back, read as a reading of the file takes them (which
// judges their encoding anew); nothing when they give back exactly these lines.
std::optional<std::size_t> lineReadingOtherwise(std::string_view bytes, std::span<const std::string> lines,
                                                UnmarkedText unmarked) {
    LineGatherer gatherer(lines.size(), unmarked);
    gatherer.take(bytes, true);
    const std::vector<std::string> readBack = std::move(gatherer).finish().lines;
    const auto differs = std::ranges::mismatch(lines, readBack).in1;
    if (differs == lines.end() && readBack.size() == lines.size()) return std::nullopt;
    // A line that ends early gives more lines than written: it is the first that differs.
    const std::size_t line = std::size_t(differs - lines.begin());
    return std::min(line, lines.empty() ? 0 : lines.size() - 1);
}

}  // namespace

bool writeLines(std::string_view path, const std::vector<std::string>& lines, TextEncoding encoding) {
    if (encoding == TextEncoding{}) return writeLines(path, lines);
    return replaceFile(path, encodedLines(lines, encoding));
}

std::optional<std::size_t> lineNotReadingBack(std::span<const std::string> lines, TextEncoding encoding,
                                              UnmarkedText unmarked) {
    return lineReadingOtherwise(encodedLines(lines, encoding), lines, unmarked);
}

LinesWrite writeLinesReadingBack(std::string_view path, std::span<const std::string> lines, TextEncoding encoding,
                                 UnmarkedText unmarked, const std::function<bool()>& lastCheck) {
    const std::string bytes = encodedLines(lines, encoding);
    if (const std::optional<std::size_t> line = lineReadingOtherwise(bytes, lines, unmarked))
        return {LinesWrite::Outcome::NotReadBack, *line};
    const bool written = replaceFileInPieces(path, [&bytes](const PieceSink& put) { return put(bytes); }, lastCheck);
    return {written ? LinesWrite::Outcome::Written : LinesWrite::Outcome::NotWritten};
}

bool writeBytes(std::string_view path, std::string_view bytes) {
    return replaceFile(path, bytes);
}

}  // namespace sortiva::core
