#include "core/text_file.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/temp_folder.h"

namespace sortiva::core {
namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, SplitsAtCrLfLfAndALoneCr) {
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"\r\n", {""}},
        {"a\r\n\r\n\nb", {"a", "", "", "b"}},
        {"a\rb\r\n", {"a", "b"}},  // a lone CR ends a line as well
        {"a\r", {"a"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"  a ,b\t\r\n", {"  a ,b\t"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(splitLines(text), lines) << ::testing::PrintToString(text);
}

// The lines of a file's bytes, cut before they are decoded, are those of the decoded text: with lone CRs,
// a last line without its end, Windows-1252 bytes in long ASCII runs, and UTF-8 behind a mark or not.
TEST(FileLines, AreTheLinesOfTheDecodedText) {
    const std::string longRun(100, 'x');
    const std::string cases[] = {
        "",
        "\r",
        "\r\n\r\n",
        "a\r\rb\n\rc",
        "caf\xE9\r\n" + longRun + "\x80" + longRun + "\r" + longRun + "\x81\x9F\xA0\xFF",
        "\xEF\xBB\xBF" "\xC3\x89t\xC3\xA9\r\n" + longRun + "\xE2\x82\xAC",
        "\xEF\xBB\xBF" "caf\xE9\rlast",
        "\xEF\xBB\xBF",
        "a\xEF\xBB\xBF\n",
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(fileLines(bytes), splitLines(fileText(bytes))) << ::testing::PrintToString(bytes);
    EXPECT_EQ(fileLines("caf\xE9\rx\r\n\x80"), (Lines{"caf\u00E9", "x", "\u20AC"}));
}

class TextFile : public ::testing::Test {
protected:
    testing::TempFolder folder;
};

TEST_F(TextFile, ReadsWindows1252LinesAsUtf8) {
    folder.write("m.txt", "caf\xE9\r\n\x80 5\r\nlast");
    EXPECT_EQ(readLines(folder.text("m.txt")), (Lines{"caf\u00E9", "\u20AC 5", "last"}));
}

TEST_F(TextFile, AUtf8ByteOrderMarkIsDroppedAndDeclaresUtf8) {
    const std::pair<std::string, Lines> cases[] = {
        {"\xEF\xBB\xBF" "C:\\Jeux\\" "\xC3\x89t\xC3\xA9\\\r\nx", {"C:\\Jeux\\\u00C9t\u00E9\\", "x"}},
        {"\xEF\xBB\xBF" "caf\xE9\r\n", {"caf\u00E9"}},  // not UTF-8 after the mark: Windows-1252
        {"a\xEF\xBB\xBF", {"a\u00EF\u00BB\u00BF"}},    // only a mark at the start is one
    };
    for (const auto& [bytes, lines] : cases) {
        folder.write("marked.txt", bytes);
        EXPECT_EQ(readLines(folder.text("marked.txt")), lines) << ::testing::PrintToString(bytes);
    }
}

// A file the user keeps may have been saved as UTF-8 without the mark. Read as such a file, it is UTF-8 when
// all of it beyond plain ASCII is, Windows-1252 otherwise, as every file is by default; written back in the
// encoding read, it keeps its bytes.
TEST_F(TextFile, AFileWithoutTheMarkIsUtf8WhereAllItsTextIs) {
    struct Case {
        std::string bytes;
        Lines lines;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"\xD0\x93\xD0\xB5\xD1\x80\r\ncaf\xC3\xA9\r\n", {"\u0413\u0435\u0440", "caf\u00E9"}, {false, true}},
        {"caf\xE9\r\n\xD0\x93\r\n", {"caf\u00E9", "\u00D0\u201C"}, {false, false}},
        {"plain\r\n", {"plain"}, {false, false}},
        {"\xEF\xBB\xBF" "\xD0\x93\r\n", {"\u0413"}, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        folder.write("kept.txt", c.bytes);
        const auto read = readFileLines(folder.text("kept.txt"), UnmarkedText::Utf8WhereValid);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->lines, c.lines);
        EXPECT_EQ(read->encoding, c.encoding);
        EXPECT_EQ(readFileItems(folder.text("kept.txt"), UnmarkedText::Utf8WhereValid)->lines, c.lines);
        EXPECT_EQ(readFileLines(folder.text("kept.txt"))->lines, splitLines(fileText(c.bytes)));
        ASSERT_TRUE(writeLines(folder.text("again.txt"), read->lines, read->encoding));
        EXPECT_EQ(folder.read("again.txt"), c.bytes);
    }
}

// A file read, changed and written back reads back as exactly the lines written, in the encoding it had:
// a write whose bytes the next reading would take otherwise is refused, with the first line that would
// read otherwise, and the file keeps its bytes; the check alone names the same line.
TEST_F(TextFile, AWriteBackThatWouldNotReadAsItsLinesIsRefused) {
    struct Case {
        const char* name;
        std::string before;
        UnmarkedText unmarked;
        // The change to the lines read: the line `changed` removed, or replaced by `text`.
        std::size_t changed;
        std::optional<std::string> text;
        // The line named, or nothing when the write is done; then the bytes written.
        std::optional<std::size_t> refused;
        std::string after = {};
    };
    const Case cases[] = {
        {"Windows-1252: the new first line begins with the mark's bytes",
         "P_OLD=Axis\r\n\xEF\xBB\xBF" "caf\xE9=Allied\r\n", UnmarkedText::Utf8WhereValid, 0, {}, 0},
        {"the same, a file without the mark always Windows-1252", "P_OLD=Axis\r\n\xEF\xBB\xBF" "caf\xE9=Allied\r\n",
         UnmarkedText::Windows1252, 0, {}, 0},
        {"UTF-8: the new first line begins with U+FEFF", "P_OLD=Axis\r\n\xEF\xBB\xBFP_NEW=Allied\r\n",
         UnmarkedText::Utf8WhereValid, 0, {}, 0},
        {"Windows-1252 judged by its text: the line that was no UTF-8 edited",
         "\xC3\xA9t\xC3\xA9\r\ncaf\xE9\r\n", UnmarkedText::Utf8WhereValid, 1, "cafe", 0},
        {"Windows-1252 after a mark: the line that was no UTF-8 removed", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\ncaf\xE9\r\n",
         UnmarkedText::Windows1252, 1, {}, 0},
        {"a character Windows-1252 lacks", "caf\xE9\r\nx\r\n", UnmarkedText::Utf8WhereValid, 1, "\u0413", 1},
        {"a line break within a line", "\xD0\x93\r\nx\r\n", UnmarkedText::Utf8WhereValid, 1, "x\ry", 1},
        // Written: a file without the mark always Windows-1252 is never judged by its text.
        {"Windows-1252 not judged by its text", "\xC3\xA9t\xC3\xA9\r\ncaf\xE9\r\n", UnmarkedText::Windows1252, 1,
         "cafe", {}, "\xC3\xA9t\xC3\xA9\r\ncafe\r\n"},
        {"UTF-8 with the mark: a first line that begins with U+FEFF", "\xEF\xBB\xBF" "a\r\n\xEF\xBB\xBF\xD0\x93\r\n",
         UnmarkedText::Utf8WhereValid, 0, {}, {}, "\xEF\xBB\xBF\xEF\xBB\xBF\xD0\x93\r\n"},
        // The same lines in plain ASCII, which reads the same in either encoding.
        {"UTF-8 without the mark: its last line beyond ASCII removed", "\xD0\x93\r\nplain\r\n",
         UnmarkedText::Utf8WhereValid, 0, {}, {}, "plain\r\n"},
        {"Windows-1252 judged by its text, still no UTF-8", "\xC3\xA9t\xC3\xA9\r\ncaf\xE9\r\nx\r\n",
         UnmarkedText::Utf8WhereValid, 2, "y", {}, "\xC3\xA9t\xC3\xA9\r\ncaf\xE9\r\ny\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("kept.txt", c.before);
        auto read = readFileLines(folder.text("kept.txt"), c.unmarked);
        ASSERT_TRUE(read);
        Lines lines = read->lines;
        if (c.text)
            lines[c.changed] = *c.text;
        else
            lines.erase(lines.begin() + std::ptrdiff_t(c.changed));
        // The check alone, made before a write that must not start unless it succeeds, agrees.
        EXPECT_EQ(lineNotReadingBack(lines, read->encoding, c.unmarked), c.refused);
        const LinesWrite write = writeLinesReadingBack(folder.text("kept.txt"), lines, read->encoding, c.unmarked);
        if (c.refused) {
            EXPECT_EQ(write.outcome, LinesWrite::Outcome::NotReadBack);
            EXPECT_EQ(write.line, *c.refused);
            EXPECT_EQ(folder.read("kept.txt"), c.before);
        } else {
            EXPECT_EQ(write.outcome, LinesWrite::Outcome::Written);
            EXPECT_EQ(folder.read("kept.txt"), c.after);
            EXPECT_EQ(readFileLines(folder.text("kept.txt"), c.unmarked)->lines, lines);
        }
    }
}

TEST_F(TextFile, ItemsOfALineWithALoneCrNeverHoldALineBreak) {
    folder.write("items.txt", "default,R1\rR2;x\r\nlast");
    EXPECT_EQ(readItems(folder.text("items.txt")), (Lines{"default", "R1", "R2;x", "last"}));
}

TEST_F(TextFile, EmptyFileHasNoLinesButAMissingFileNothing) {
    folder.write("empty.txt", "");
    folder.write("sub/x.txt", "x");
    EXPECT_EQ(readLines(folder.text("empty.txt")), Lines{});
    EXPECT_EQ(readLines(folder.text("missing.txt")), std::nullopt);
    EXPECT_EQ(readLines(folder.text("sub")), std::nullopt);
    EXPECT_EQ(readItems(folder.text("missing.txt")), std::nullopt);
    EXPECT_EQ(readBytes(folder.text("missing.txt")), std::nullopt);
}

TEST_F(TextFile, WritesWindows1252WithCrLfAfterEveryLine) {
    ASSERT_TRUE(writeLines(folder.text("out.txt"), {"caf\u00E9", "", "\u20AC \u0100"}));
    EXPECT_EQ(folder.read("out.txt"), "caf\xE9\r\n\r\n\x80 ?\r\n");

    ASSERT_TRUE(writeLines(folder.text("out.txt"), {}));
    EXPECT_EQ(folder.read("out.txt"), "");
}

// The lines as a store keeps them: one text, each line followed by CR LF.
std::string CrlfBytes(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

TEST_F(TextFile, LinesOfTwoListsAreWrittenAsOneListOfThem) {
    // A small file and a large one, whose room is made otherwise.
    for (const std::size_t repeats : {1, 5000}) {
        Lines first, second{"", "\u20AC \u0100"};
        for (std::size_t index = 0; index < repeats; ++index)
            first.insert(first.end(), {"caf\u00E9", std::string(70, 'x')});
        Lines both = first;
        both.insert(both.end(), second.begin(), second.end());
        ASSERT_TRUE(writeLines(folder.text("both.txt"), both));
        ASSERT_TRUE(writeLines(folder.text("two.txt"), CrlfText{CrlfBytes(first)}, second));
        EXPECT_EQ(folder.read("two.txt"), folder.read("both.txt"));
        std::string expected;
        for (std::size_t index = 0; index < repeats; ++index)
            expected += "caf\xE9\r\n" + std::string(70, 'x') + "\r\n";
        EXPECT_EQ(folder.read("two.txt"), expected + "\r\n\x80 ?\r\n");
    }
}

// Plain ASCII lines go into the file as they are; one character beyond ASCII anywhere, in either list,
// makes the whole file Windows-1252 as before.
TEST_F(TextFile, OneCharacterBeyondAsciiAnywhereIsWrittenInWindows1252) {
    const std::string run(17, 'a');
    const Lines ascii{"[MAIN]", run, "", "  MAP Smolensk/load.ini"};
    const std::string asciiBytes = "[MAIN]\r\n" + run + "\r\n\r\n  MAP Smolensk/load.ini\r\n";
    ASSERT_TRUE(writeLines(folder.text("plain.txt"), CrlfText{CrlfBytes(ascii)}, Lines{"x"}));
    EXPECT_EQ(folder.read("plain.txt"), asciiBytes + "x\r\n");
    ASSERT_TRUE(writeLines(folder.text("plain.txt"), CrlfText{CrlfBytes(ascii)}, {}));
    EXPECT_EQ(folder.read("plain.txt"), asciiBytes);

    // The line and the place in it of an "\u00E9": at the start and the end of lines of both lists, and
    // within and after a run of eight bytes and more.
    const std::pair<int, int> places[] = {{0, 0}, {0, 6}, {1, 8}, {1, 17}, {3, 23}, {4, 0}, {4, 1}};
    for (const auto& [line, at] : places) {
        Lines first = ascii, second{"x"};
        std::string& changed = line < 4 ? first[std::size_t(line)] : second[0];
        std::string expected = changed;
        changed.insert(std::size_t(at), "\u00E9");
        expected.insert(std::size_t(at), "\xE9");
        ASSERT_TRUE(writeLines(folder.text("changed.txt"), CrlfText{CrlfBytes(first)}, second));
        std::string bytes;
        for (const Lines* part : {&first, &second})
            for (const std::string& text : *part)
                bytes += (&text == &changed ? expected : text) + "\r\n";
        EXPECT_EQ(folder.read("changed.txt"), bytes) << line << ", " << at;
        if (line == 4) {  // the kept lines known to be plain ASCII, so not looked at: the list's are still
            ASSERT_TRUE(writeLines(folder.text("known.txt"), CrlfText{CrlfBytes(first), true}, second));
            EXPECT_EQ(folder.read("known.txt"), bytes) << at;
        }
        if (line < 4) {  // the lines kept as one text alone
            ASSERT_TRUE(writeLines(folder.text("alone.txt"), CrlfText{CrlfBytes(first)}, {}));
            EXPECT_EQ(folder.read("alone.txt"), bytes.substr(0, bytes.size() - 3)) << line << ", " << at;
        }
    }
}

TEST_F(TextFile, WrittenLinesReadBackUnchanged) {
    const Lines lines{"  [MAIN]", "  MAP Berlin/load.ini ", "\u00C9t\u00E9 \u2013 \u0081", ""};
    ASSERT_TRUE(writeLines(folder.text("round.txt"), lines));
    EXPECT_EQ(readLines(folder.text("round.txt")), lines);
}

TEST_F(TextFile, BytesAreReadAndWrittenUnchanged) {
    const std::string bytes("a\r\n\x1A\0b\r\xFF", 8);
    folder.write("raw.bin", bytes);
    EXPECT_EQ(readBytes(folder.text("raw.bin")), bytes);
    ASSERT_TRUE(writeBytes(folder.text("copy.bin"), bytes));
    EXPECT_EQ(folder.read("copy.bin"), bytes);
}

// A file larger than any one block of the reading, whose lines end in lone CRs and whose last line has no
// line end: every byte is read, and the lines are those the text holds.
TEST_F(TextFile, ALargeFileWithLoneCrsAndNoFinalLineEndIsReadWhole) {
    Lines lines;
    std::string bytes;
    for (int index = 0; bytes.size() < 300'000; ++index) {
        lines.push_back("  " + std::to_string(index) + "_Static vehicles.artillery.Artillery$Flak18_88mm 2");
        bytes += lines.back() + (index % 3 ? "\r" : "\r\n");
    }
    lines.push_back("last \u00E9");
    bytes += "last \xE9";
    folder.write("large.mis", bytes);
    EXPECT_EQ(readBytes(folder.text("large.mis")), bytes);
    EXPECT_EQ(readLines(folder.text("large.mis")), lines);
}

// A file is read a block of 256 KiB at a time, by both readers: a CR LF on either side of a block's end, a
// line longer than a block and a character of more than one byte at a block's end each read as in one piece.
TEST_F(TextFile, LinesAcrossTheReadingsBlocksAreReadAsInOnePiece) {
    constexpr std::size_t block = 256 * 1024;
    for (const std::string_view start : {std::string_view(), std::string_view("\xEF\xBB\xBF")})
        for (std::size_t crAt = block - 2; crAt <= block + 1; ++crAt) {
            std::string bytes(start);
            while (bytes.size() + 100 < crAt)
                bytes += std::string(98, 'y') + "\r\n";
            bytes += std::string(crAt - bytes.size() - 2, 'x') + "\xC3\xA9\r\n\xE2\x82\xAC\r" +
                     std::string(block + 100, 'z') + "\n\n" + "last";
            folder.write("blocks.mis", bytes);
            const auto read = readFileLines(folder.text("blocks.mis"));
            ASSERT_TRUE(read) << crAt;
            EXPECT_EQ(read->lines, splitLines(fileText(bytes))) << crAt;
            EXPECT_EQ(read->encoding, textEncodingOf(bytes)) << crAt;
            const auto held = readFileTextLines(folder.text("blocks.mis"));
            ASSERT_TRUE(held) << crAt;
            EXPECT_EQ(held->lines, read->lines) << crAt;
            EXPECT_EQ(held->encoding, read->encoding) << crAt;
        }
}

TEST_F(TextFile, ItemsEndAtCommasAndLineEnds) {
    folder.write("items.txt", "SPITFIRE9C=Allied,BF_109G6=Axis\r\n\r\n P_51D ,\r\n;comment\n last ");
    EXPECT_EQ(readItems(folder.text("items.txt")),
              (Lines{"SPITFIRE9C=Allied", "BF_109G6=Axis", "", " P_51D ", "", ";comment", " last "}));
}

TEST_F(TextFile, ItemsOfAnEmptyFile) {
    folder.write("empty.txt", "");
    EXPECT_EQ(readItems(folder.text("empty.txt")), Lines{});
}

}  // namespace
}  // namespace sortiva::core
