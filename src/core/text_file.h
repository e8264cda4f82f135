#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_lines.h"

namespace sortiva::core {

// Text files at the file boundary. Files hold single-byte Windows-1252 text; the program holds UTF-8.
// Paths are path texts (see resolvePath).

// The lines of a text: CR LF, a lone LF and a lone CR each end a line, so no line holds a line break. A
// last line without a line end counts; the empty text has no lines.
std::vector<std::string> splitLines(std::string_view text);

// The UTF-8 byte-order mark, which a reading drops where a file begins with it.
inline constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

// The UTF-8 text of a file's bytes: Windows-1252, unless the bytes begin with the UTF-8 byte-order mark
// and are UTF-8 after it (an editor saved the file so); the mark itself is dropped either way.
std::string fileText(std::string_view bytes);

// How a file holds its text, so that a file read and written again keeps every byte of the lines it
// read: whether it begins with the UTF-8 byte-order mark, and whether the rest is UTF-8 or Windows-1252
// (where a mark is not followed by UTF-8, the rest is Windows-1252, as fileText reads it).
struct TextEncoding {
    bool mark = false;
    bool utf8 = false;
    bool operator==(const TextEncoding&) const = default;
};
// The encoding of a file's bytes as fileText reads them.
TextEncoding textEncodingOf(std::string_view bytes);
// Appends a line of text in the encoding, without the mark.
void appendEncoded(std::string& bytes, std::string_view line, TextEncoding encoding);
// Whether the encoding holds every character of the text, so that the text written in it reads back the
// same: any UTF-8 text in UTF-8, a text of Windows-1252 characters alone (fitsCp1252) otherwise.
bool encodingHolds(TextEncoding encoding, std::string_view text);

// How a file without the UTF-8 mark is read. The simulator's files and the program's own are Windows-1252;
// a file the user keeps and the program writes back (a catalogue, the mod aircraft file) may have been
// saved by a text editor as UTF-8 without the mark, which the text tells when all of it that is not plain
// ASCII is UTF-8 (Windows-1252 text beyond ASCII seldom is).
enum class UnmarkedText { Windows1252, Utf8WhereValid };

// The UTF-8 lines of a file's bytes, the same as splitLines(fileText(bytes)), made with one pass over
// the bytes and no copy of the whole text.
std::vector<std::string> fileLines(std::string_view bytes);

// The whole file as UTF-8 lines (see fileText and splitLines); nothing when the file cannot be opened or
// read.
std::optional<std::vector<std::string>> readLines(std::string_view path);

// The same with how the file holds its text, a file without the mark read as `unmarked` says. The file is
// read a block at a time and cut into its lines as it comes, so that its whole bytes never lie in memory
// beside its lines.
struct FileLines {
    std::vector<std::string> lines;
    TextEncoding encoding;
};
std::optional<FileLines> readFileLines(std::string_view path, UnmarkedText unmarked = UnmarkedText::Windows1252);
// The lines of a file's bytes and how they hold their text, as readFileLines reads the file that holds them.
FileLines decodeFileLines(std::string_view bytes, UnmarkedText unmarked);

// The same held compactly (see TextLines): the file is read whole into one buffer, which holds every plain
// ASCII line (and every line of a UTF-8 file) where it lies; only the lines decoded from Windows-1252 are
// texts of their own. The lines that begin with one of `notedStarts` (each plain ASCII, which a line begins
// with the same before and after decoding) are noted as they are cut, so that a reader can find them
// without going over every line again.
struct FileTextLines {
    TextLines lines;
    TextEncoding encoding;
    // The indexes of the noted lines, in order.
    std::vector<std::size_t> noted;
};
std::optional<FileTextLines> readFileTextLines(std::string_view path, std::span<const std::string_view> notedStarts = {});

// The items of a file in order: every line (see splitLines) cut at each comma, so a line end ends an
// item just as a comma does. Items are not trimmed; an empty line gives one empty item and a line ending
// in a comma ends with an empty item. Nothing when the file cannot be opened or read.
std::optional<std::vector<std::string>> readItems(std::string_view path);
// The same with how the file holds its text (FileLines holding the items as its lines), so that items
// written back in that encoding keep their bytes.
std::optional<FileLines> readFileItems(std::string_view path, UnmarkedText unmarked = UnmarkedText::Windows1252);

// The file's bytes unchanged; nothing when the file cannot be opened or read.
std::optional<std::string> readBytes(std::string_view path);

// Replaces the file with the lines in Windows-1252 (see utf8ToCp1252), each followed by CR LF, safely
// (see replaceFile). False when it could not be written; the old file is then whole.
[[nodiscard]] bool writeLines(std::string_view path, const std::vector<std::string>& lines);
// Lines kept as one text, each followed by CR LF, and whether they are known to be plain ASCII (when not
// known, they are looked at).
struct CrlfText {
    std::string_view bytes;
    bool plainAscii = false;
};
// The same with lines given as one text, then the lines of a list: lines kept so are written as they
// stand, without a copy, when they are plain ASCII and the list is empty.
[[nodiscard]] bool writeLines(std::string_view path, CrlfText crlfLines, std::span<const std::string> moreLines);

// Replaces the file with the lines in the encoding (the mark first where it has one), each followed by
// CR LF, safely (see replaceFile).
[[nodiscard]] bool writeLines(std::string_view path, const std::vector<std::string>& lines, TextEncoding encoding);

// What became of a write of lines that must read back as they are written (writeLinesReadingBack).
struct LinesWrite {
    enum class Outcome { Written, NotReadBack, NotWritten };
    Outcome outcome = Outcome::Written;
    // The first line, counted from 0, that would read back otherwise (NotReadBack).
    std::size_t line = 0;
};
// Replaces the file with the lines in the encoding as the writeLines above does, but only where its bytes,
// read as the file is read (a file without the mark judged as `unmarked` says), give back exactly these
// lines: the file then keeps its encoding and every line its text at every later reading. Lines take one
// set of bytes in an encoding, so where those read otherwise no bytes hold the lines in it, and the file
// keeps its content: a first line that begins with the mark's bytes in a file without the mark, text of
// Windows-1252 all of which reads as UTF-8 in a file judged by its text, a character the encoding lacks, a
// line break within a line. `lastCheck`, where given, is asked right before the new file takes the old
// one's place (see replaceFileInPieces); when it says no, the file is not written.
[[nodiscard]] LinesWrite writeLinesReadingBack(std::string_view path, std::span<const std::string> lines,
                                               TextEncoding encoding, UnmarkedText unmarked,
                                               const std::function<bool()>& lastCheck = {});
// The first line, counted from 0, that writeLinesReadingBack would refuse the same lines for; nothing when
// it would write them. For a write that must not start before it is known to succeed.
std::optional<std::size_t> lineNotReadingBack(std::span<const std::string> lines, TextEncoding encoding,
                                              UnmarkedText unmarked);

// Replaces the file with the bytes unchanged, safely (see replaceFile).
[[nodiscard]] bool writeBytes(std::string_view path, std::string_view bytes);

}  // namespace sortiva::core
