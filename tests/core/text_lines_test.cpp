#include "core/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "core/file_buffers.h"
#include "core/text_file.h"
#include "support/temp_folder.h"

namespace sortiva::core {
namespace {

using Lines = std::vector<std::string>;

class HeldLines : public ::testing::Test {
protected:
    std::optional<FileTextLines> read(const std::string& bytes, std::span<const std::string_view> notedStarts = {}) {
        folder.write("lines.mis", bytes);
        return readFileTextLines(folder.text("lines.mis"), notedStarts);
    }

    testing::TempFolder folder;
};

// The lines held in the file's bytes are those of the decoded text, and a file whose lines all end in CR LF
// is written back from them byte for byte: Windows-1252 (its undefined bytes too), UTF-8 behind its mark,
// a mark followed by bytes that are not UTF-8, lone CRs and LFs, a last line without its end.
TEST_F(HeldLines, AreTheFilesLinesAndWriteBackItsBytes) {
    const std::string longRun(300, 'x');
    const std::string cases[] = {
        "",
        "\r\n",
        "[MAIN]\r\n  MAP Moscow/sload.ini\r\n\r\n  TIME 9.25\r\n",
        "caf\xE9\r\n" + longRun + "\x80" + longRun + "\r\n\x81\x8D\x8F\x90\x9D\xFF\r\n",
        "\xEF\xBB\xBF" "\xC3\x89t\xC3\xA9\r\n" + longRun + "\xE2\x82\xAC\r\n",
        "\xEF\xBB\xBF" "caf\xE9\r\nplain\r\n",
        "\xEF\xBB\xBF",
        "a\r\rb\n\rc",
        "a\nb\n" + longRun + "\rlast",
    };
    for (const std::string& bytes : cases) {
        const auto held = read(bytes);
        ASSERT_TRUE(held) << ::testing::PrintToString(bytes);
        EXPECT_EQ(held->lines, splitLines(fileText(bytes))) << ::testing::PrintToString(bytes);
        EXPECT_EQ(held->encoding, textEncodingOf(bytes)) << ::testing::PrintToString(bytes);
        if (bytes.empty() || !bytes.ends_with("\r\n")) continue;
        ASSERT_TRUE(writeLines(folder.text("copy.mis"), held->lines.texts(), held->encoding));
        EXPECT_EQ(folder.read("copy.mis"), bytes) << ::testing::PrintToString(bytes);
    }
    EXPECT_FALSE(readFileTextLines(folder.text("missing.mis")));
}

// A file that tells no size, as the system's own files do, is read whole, its buffer grown as its bytes come.
TEST_F(HeldLines, AFileThatTellsNoSizeIsReadWhole) {
    const std::string path = "/proc/self/limits";
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 100u);
    const auto held = readFileTextLines(path);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->lines, splitLines(fileText(bytes)));
}

// The lines that begin with a noted start are noted wherever the reading's blocks end, a line decoded from
// Windows-1252 among them.
TEST_F(HeldLines, NotedAreTheLinesThatBeginWithANotedStart) {
    std::string bytes;
    for (int index = 0; bytes.size() < 700'000; ++index) {
        if (index % 97 == 0) bytes += "[Section" + std::to_string(index) + "]\r\n";
        if (index % 89 == 0) bytes += "  Class air.BF_109G6\n";
        bytes += "  " + std::to_string(index) + "_Static vehicles.artillery.Artillery$Flak18_88mm 2 [x]\r\n";
    }
    bytes += "[caf\xE9]\r\n  Class air";
    constexpr std::string_view starts[] = {"[", "  Class air"};
    const auto held = read(bytes, starts);
    ASSERT_TRUE(held);
    std::vector<std::size_t> expected;
    for (std::size_t index = 0; index < held->lines.size(); ++index)
        if (held->lines[index].starts_with('[') || held->lines[index].starts_with("  Class air")) expected.push_back(index);
    EXPECT_EQ(held->noted, expected);
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(held->lines[held->lines.size() - 2], "[caf\u00E9]");
}

// Every change of the lines, tried against the same changes of a list of texts, in a long random run: the
// lines read back as the list's after each change, and a view of a line stays valid while that line is
// neither set nor removed.
TEST(TextLines, ChangesReadBackAsThoseOfAListOfTexts) {
    TextLines lines{"[MAIN]", "  MAP Moscow/sload.ini", "", "  TIME 9.25", "[Wing]", "  g0101"};
    Lines model = lines.texts();
    std::mt19937 random(7);
    for (int step = 0; step < 600; ++step) {
        const std::string text = "line " + std::to_string(step) + std::string(step % 40, '.');
        const std::size_t index = model.empty() ? 0 : random() % model.size();
        // A view of another line, which this change must leave as it is.
        const std::size_t other = model.size() < 2 ? model.size() : (index + 1) % model.size();
        const std::string_view otherView = other < model.size() ? lines[other] : std::string_view();
        const std::string otherText(otherView);
        switch (model.empty() ? 1 : random() % 4) {
        case 0:
            lines.set(index, text);
            model[index] = text;
            break;
        case 1:
            lines.insert(index, text);
            model.insert(model.begin() + std::ptrdiff_t(index), text);
            break;
        case 2:
            lines.insert(index, Lines{text, text + "!"});
            model.insert(model.begin() + std::ptrdiff_t(index), {text, text + "!"});
            break;
        default:
            if (index == other) break;
            lines.erase(index);
            model.erase(model.begin() + std::ptrdiff_t(index));
            break;
        }
        ASSERT_EQ(lines, model) << "step " << step;
        ASSERT_EQ(otherView, otherText) << "step " << step;
    }
}

TEST(TextLines, CopiesShareTheBytesButNotTheirChanges) {
    const TextLines original{"[MAIN]", "  TIME 9.25"};
    TextLines copy = original;
    copy.set(1, "  TIME 12.0");
    copy.push_back("[Wing]");
    EXPECT_EQ(original, (Lines{"[MAIN]", "  TIME 9.25"}));
    EXPECT_EQ(copy, (Lines{"[MAIN]", "  TIME 12.0", "[Wing]"}));
    EXPECT_NE(copy, original);
}

TEST(TextLines, RunAsARangeAndAreCheckedByAt) {
    const TextLines lines{"[a]", "x", "[a]", ""};
    EXPECT_EQ(std::ranges::count(lines, "[a]"), 2);
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), (Lines{"x", "[a]", ""}));
    EXPECT_EQ(lines.end() - lines.begin(), 4);
    EXPECT_EQ(lines.at(3), "");
    EXPECT_THROW(lines.at(4), std::out_of_range);
    TextLines changed = lines;
    EXPECT_THROW(changed.insert(5, "y"), std::out_of_range);
    EXPECT_THROW(changed.erase(4), std::out_of_range);
    EXPECT_TRUE(TextLines().empty());
    EXPECT_EQ(TextLines(Lines{"a", "b"}), (TextLines{"a", "b"}));
}

// A large buffer, once freed, is kept for the next one asked for that it fits (a few bytes more too), and
// never given while in use.
TEST(FileBuffer, ALargeBufferFreedIsTheNextOneOfItsSize) {
    constexpr std::size_t large = std::size_t(40) << 20;
    std::shared_ptr<char[]> first = fileBuffer(large);
    const char* const firstBytes = first.get();
    const std::shared_ptr<char[]> second = fileBuffer(large);
    EXPECT_NE(second.get(), firstBytes);
    first.reset();
    const std::shared_ptr<char[]> again = fileBuffer(large + 1000);
    EXPECT_EQ(again.get(), firstBytes);
    EXPECT_NE(fileBuffer(large).get(), firstBytes);
}

}  // namespace
}  // namespace sortiva::core
