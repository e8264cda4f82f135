// Texts in the program's read-only data, whose place tells which text they are.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/read_only_data.h"

namespace sortiva::core {
namespace {

constexpr char kTable[] = "  77073.18 84541.98 120.00\n  77300.00 84600.00 120.00\n";
char writableTable[] = "  77073.18 84541.98 120.00\n";

TEST(ReadOnlyData, ConstantTablesAndLiteralsAreAndEveryOtherTextIsNot) {
    EXPECT_TRUE(inReadOnlyProgramData(kTable));
    EXPECT_TRUE(inReadOnlyProgramData(std::string_view(kTable).substr(27)));
    EXPECT_TRUE(inReadOnlyProgramData("[20_Chief_Road]"));

    const std::string heap(200, 'x');
    std::array<char, 16> stack{"[20_Chief_Road]"};
    const auto owned = std::make_unique<char[]>(32);
    EXPECT_FALSE(inReadOnlyProgramData(heap));
    EXPECT_FALSE(inReadOnlyProgramData({stack.data(), stack.size()}));
    EXPECT_FALSE(inReadOnlyProgramData({owned.get(), 32}));
    EXPECT_FALSE(inReadOnlyProgramData(writableTable));
    EXPECT_FALSE(inReadOnlyProgramData({}));
}

// A text that begins in the read-only data but runs past its end is not wholly there.
TEST(ReadOnlyData, ATextRunningPastTheReadOnlyDataIsNot) {
    EXPECT_FALSE(inReadOnlyProgramData({kTable, std::string_view::npos / 2}));
}

}  // namespace
}  // namespace sortiva::core
