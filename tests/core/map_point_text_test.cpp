// The map point text of a single-precision coordinate on both sides of each of its boundaries.
#include <gtest/gtest.h>

#include <utility>

#include "core/numbers.h"

namespace sortiva::core {
namespace {

TEST(MapPointText, BothSidesOfEachBoundary) {
    const std::pair<float, const char*> cases[] = {
        // Exact halves of the second decimal go to the even neighbour; just off a half, to the nearer.
        {0.125f, ".12"},
        {0.375f, ".38"},
        {700.125f, "700.12"},
        {700.375f, "700.38"},
        {-0.125f, "-.12"},
        {0.12499f, ".12"},
        {0.12501f, ".13"},
        // Halves are judged on the stored binary value: 1.015f lies below its decimal text, 0.245f above.
        {1.015f, "1.01"},
        {0.245f, ".25"},
        // No digit before the point between -1 and 1; what rounds to 1 or to 0 is written whole.
        {0.99f, ".99"},
        {0.995f, "1"},
        {1.0f, "1"},
        {-0.99f, "-.99"},
        {-1.0f, "-1"},
        {0.004f, "0"},
        {-0.004f, "0"},
        // Seven significant digits: two decimals below 100000 m, one up to a million, none beyond.
        {99999.99f, "99999.99"},
        {100000.01f, "100000"},
        {100000.06f, "100000.1"},
        {999999.9f, "999999.9"},
        {1000000.4f, "1000000"},
        {1000000.6f, "1000001"},
        {12.5f, "12.5"},
        {51195.f, "51195"},
    };
    for (const auto& [metres, text] : cases)
        EXPECT_EQ(singleCoordinateText(metres), text) << metres;
    EXPECT_EQ(singleMapPointText(-3317.f, 0.245f), "-3317 .25");
}

}  // namespace
}  // namespace sortiva::core
