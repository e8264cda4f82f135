#include "core/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace sortiva::core {
namespace {

std::string allBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    const std::string bytes = allBytes();
    const std::string text = cp1252ToUtf8(bytes);
    EXPECT_EQ(utf8ToCp1252(text), bytes);
}

TEST(Cp1252, BytesAndCharactersConvertBothWays) {
    const std::pair<unsigned char, const char*> cases[] = {
        // the five bytes that Windows-1252 leaves undefined
        {0x81, "\xC2\x81"},
        {0x8D, "\xC2\x8D"},
        {0x8F, "\xC2\x8F"},
        {0x90, "\xC2\x90"},
        {0x9D, "\xC2\x9D"},
        // defined ones on both sides of them
        {'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\u20AC"},
        {0x8A, "\u0160"},
        {0x9F, "\u0178"},
        {0xA0, "\u00A0"},
        {0xE9, "\u00E9"},
        {0xFF, "\u00FF"},
    };
    for (const auto& [byte, utf8] : cases) {
        const std::string bytes(1, static_cast<char>(byte));
        EXPECT_EQ(cp1252ToUtf8(bytes), utf8) << int{byte};
        EXPECT_EQ(utf8ToCp1252(utf8), bytes) << int{byte};
    }
}

TEST(Cp1252, ACharacterAnywhereAmongPlainAsciiConvertsInPlace) {
    // Plain ASCII goes over in runs; a character beyond it must be found at every place in a run.
    for (std::size_t before = 0; before <= 17; ++before) {
        const std::string head(before, 'a'), tail(17 - before, 'z');
        EXPECT_EQ(utf8ToCp1252(head + "\u00E9" + tail), head + "\xE9" + tail) << before;
        EXPECT_EQ(utf8ToCp1252(head + "\u65E5" + tail), head + "?" + tail) << before;
        EXPECT_EQ(utf8ToCp1252(head + "\x80" + tail), head + "?" + tail) << before;
    }
    std::string appended = "kept ";
    appendCp1252(appended, "0123456789abcdef\u20AC");
    EXPECT_EQ(appended, "kept 0123456789abcdef\x80");
}

TEST(Cp1252, ABytePastAsciiIsFoundAtEveryPlaceOfAnyLength) {
    // The text is looked at in blocks of words, then words, then bytes: every length and place matters.
    for (std::size_t length = 0; length <= 70; ++length) {
        const std::string plain(length, '~');
        EXPECT_TRUE(isAscii(plain)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string text = plain;
            text[at] = '\x80';
            EXPECT_FALSE(isAscii(text)) << length << " " << at;
            text[at] = '\xFF';
            EXPECT_FALSE(isAscii(text)) << length << " " << at;
        }
    }
}

TEST(Cp1252, CharactersWithoutAByteBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1252("caf\u00E9 \u0100 \u65E5\u672C \U0001F600!"), "caf\xE9 ? ?? ?!");
    // U+0080 is a control character; byte 0x80 is the euro sign.
    EXPECT_EQ(utf8ToCp1252("\xC2\x80"), "?");
}

// The character that a message names when a text cannot be written: the first that would become "?",
// found behind a long run of plain ASCII as well, with its code point; a malformed part without one.
TEST(Cp1252, TheFirstCharacterWithoutAByteIsFound) {
    struct Case {
        std::string text;
        std::string bytes;  // empty: the text fits
        char32_t codePoint;
    };
    const Case cases[] = {
        {"Raid d'\u00E9t\u00E9 \u20AC \u0152?", "", 0},
        {"Second \u0142 x \u20AC y", "\u0142", 0x142},
        {"a long run of plain ASCII first: \u015B\u03A9", "\u015B", 0x15B},
        {"\u00E9\u03A9", "\u03A9", 0x3A9},
        {"\u20AC\U0001F600", "\U0001F600", 0x1F600},
        {"\xC2\x80", "\xC2\x80", 0x80},
        {"ok \xE2\x82z", "\xE2\x82", 0},
    };
    for (const Case& c : cases) {
        const auto found = firstCharacterWithoutByte(c.text);
        EXPECT_EQ(fitsCp1252(c.text), c.bytes.empty()) << c.text;
        if (c.bytes.empty()) {
            EXPECT_FALSE(found) << c.text;
            continue;
        }
        ASSERT_TRUE(found) << c.text;
        EXPECT_EQ(found->bytes, c.bytes) << c.text;
        EXPECT_EQ(found->codePoint.value_or(0), c.codePoint) << c.text;
    }
}

TEST(Cp1252, MalformedUtf8BecomesQuestionMarksAndReadingGoesOn) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"a\x80z", "a?z"},             // stray continuation byte
        {"a\xFFz", "a?z"},             // byte that never starts a character
        {"a\xC3", "a?"},               // truncated at the end
        {"\xE2\x82z", "?z"},           // truncated before a plain character
        {"\xC0\xAF", "??"},            // overlong "/"
        {"\xED\xA0\x80", "???"},       // surrogate
        {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
        {"\xC3\xA9\xC3", "\xE9?"},     // a good character, then a truncated one
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace sortiva::core
