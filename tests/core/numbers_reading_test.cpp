#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers.h"

namespace sortiva::core {
namespace {

using Cases = std::vector<std::pair<std::string, double>>;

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

}  // namespace
}  // namespace sortiva::core
