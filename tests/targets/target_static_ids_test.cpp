// The airbase objects the flight groups bomb, and the planes that stand in for them on the Desert map.
#include <gtest/gtest.h>

#include "shell/language.h"
#include "support/test_app.h"
#include "targets/target_static_ids.h"

namespace sortiva {
namespace {

// Only Desert differs from the other maps: Axis group 2 gets 20 instead of 25, and Allied group 3
// gets 230 instead of 235.
TEST(TargetStaticIds, AirbaseTargetsPerGroupAndSide) {
    testing::TestApp test;
    struct Case {
        const char* map;
        int axis[4];
        int allied[4];
    };
    const Case cases[] = {
        {"Berlin", {15, 25, 105, 45}, {215, 225, 235, 260}},
        {"New Guinea", {15, 25, 105, 45}, {215, 225, 235, 260}},
        {"Desert Online", {15, 25, 105, 45}, {215, 225, 235, 260}},
        {"Desert", {15, 20, 105, 45}, {215, 225, 230, 260}},
    };
    for (const Case& c : cases)
        for (int group = 1; group <= 4; ++group) {
            EXPECT_EQ(AirbaseTargetStatic(group, Army::Axis, c.map), c.axis[group - 1]) << c.map << group;
            EXPECT_EQ(AirbaseTargetStatic(group, Army::Allied, c.map), c.allied[group - 1])
                << c.map << group;
        }
    // With LanguageOffset at 5000, the accented name gets the Desert value, and the plain name
    // falls back to the common 25.
    modVar().LanguageOffset = 5000;
    EXPECT_EQ(AirbaseTargetStatic(2, Army::Axis, "Désert"), 20);
    EXPECT_EQ(AirbaseTargetStatic(2, Army::Axis, "Desert"), 25);
}

}  // namespace
}  // namespace sortiva
