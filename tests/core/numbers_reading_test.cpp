/*
 * Checks valueOf, which reads the number at the front of a text and stops at the first character
 * that cannot continue it. Each table pairs a text with the exact double it must give. The cases
 * cover blanks skipped between characters, signs, exponents written with E or D, hexadecimal and
 * octal forms after an ampersand, and texts with no number, which read as zero. A seeded sweep
 * then compares plain decimals with std::from_chars over every length up to seventeen digits and
 * every place of the point.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/numbers.h"

namespace sortiva::core {
namespace {

using Cases = std::vector<std::pair<std::string, double>>;

// Doubles are compared exactly, so each expected value must be the very double valueOf gives; the
// text is printed quoted so that blanks and control characters show on failure.
void expectValues(const Cases& cases) {
    for (const auto& [text, value] : cases)
        EXPECT_EQ(valueOf(text), value) << ::testing::PrintToString(text);
}

TEST(ValueOf, DecimalNumberAtTheFront) {
    expectValues({
        {"", 0},
        {"abc", 0},
        {"  12abc", 12},
        {"-3.5e2x", -350},
        {"1 2 3", 123},
        {"\t1\n2.5", 12.5},
        {"500.00", 500},
        {"1.5.3", 1.5},
        {"1,5", 1},
        {".5", 0.5},
        {"-.25", -0.25},
        {"+7", 7},
        {"- 5", -5},
        {"--5", 0},
        {".", 0},
        {"-", 0},
        {"\r5", 0},
        {"0.1", 0.1},
        {"123456789012345", 123456789012345.0},
        {"9007199254740993", 9007199254740992.0},  // past 2^53 the nearest double
        {"48326.52 67155.27", 48326.5267155},  // blanks are skipped: a whole point reads as one number
    });
}

TEST(ValueOf, Exponent) {
    const double infinity = std::numeric_limits<double>::infinity();
    expectValues({
        {"2D3", 2000},
        {"1.5E-1", 0.15},
        {"1e", 1},
        {"1e+x", 1},
        {"1 e 2", 100},
        {"1e400", infinity},
        {"-1e400", -infinity},
        {"0.001e309", 1e306},
        {"1e-400", 0},
        {"1000e-326", 1e-323},
    });
}

TEST(ValueOf, HexadecimalAndOctal) {
    // The table expects up to four hex digits as a 16-bit signed value (&HFFFF is -1, &H8000 is
    // -32768), a trailing & to give 65535, wider values as 32-bit signed (&HFFFFFFFF is -1), and
    // &H100000000 to read as 0.
    expectValues({
        {"&H1F", 31},
        {"&h1f", 31},
        {" & H 1F", 31},
        {"&O17", 15},
        {"&o18", 1},
        {"&H1Fz", 31},
        {"&H7FFF", 32767},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&HFFFF&", 65535},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&H100000000", 0},
        {"&H", 0},
        {"&X1", 0},
        {"-&H10", 0},
    });
}

// A sign, digits and at most one point, and nothing else, is the most common text: it reads as the double
// nearest the decimal, up to fifteen digits and past them, wherever the point stands.
TEST(ValueOf, PlainDecimalIsTheNearestDouble) {
    // The fixed seed gives the same 20000 texts on every run.
    std::mt19937_64 random(63);
    for (int round = 0; round < 20000; ++round) {
        const int digits = 1 + int(random() % 17);
        std::string text = random() % 4 == 0 ? "-" : "";
        for (int digit = 0; digit < digits; ++digit)
            text += char('0' + random() % 10);
        // Three times in four a point is inserted anywhere from after the last digit to before the
        // first, so texts such as "5." and ".5" both occur.
        if (random() % 4 != 0) text.insert(text.size() - std::size_t(random() % (digits + 1)), ".");
        double nearest = 0;
        const std::string_view magnitude = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
        // The reference is the double std::from_chars finds for the magnitude; the sign is applied
        // afterwards.
        const std::string withZero = magnitude.starts_with('.') ? "0" + std::string(magnitude) : std::string(magnitude);
        std::from_chars(withZero.data(), withZero.data() + withZero.size(), nearest);
        EXPECT_EQ(valueOf(text), text.starts_with('-') ? -nearest : nearest) << text;
    }
    expectValues({
        {"36641.80", 36641.8},
        {"-40.25", -40.25},
        {"5.", 5},
        {"+.5", 0.5},
        {"999999999999999", 999999999999999.0},
        {"0.000000000000001", 1e-15},
        {"1234567890.12345", 1234567890.12345},
        {"1234567890.123456", 1234567890.123456},
    });
    // EXPECT_EQ cannot tell -0 from 0, so the sign bit of a negative zero is checked on its own.
    EXPECT_TRUE(std::signbit(valueOf("-0")));
    EXPECT_TRUE(std::signbit(valueOf("-0.00")));
}

}  // namespace
}  // namespace sortiva::core
