#pragma once

// The checks that the test support makes as a benchmark lays out its missions (the reviewed missions'
// layouts check their choices as they make them, with GoogleTest's assertions). Outside a test such a
// check only prints its failure; a benchmark program asks here whether one failed, to end with an error.

#include <gtest/gtest.h>

namespace sortiva::bench {

inline bool SupportCheckFailed() {
    return ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}

}  // namespace sortiva::bench
