// The enemy base a bombing group attacks on a map with two variable bases, from a point of its route.
#include <gtest/gtest.h>

#include <string>

#include "generator/airbases/target_base_choice.h"
#include "targets/army_side.h"

namespace sortiva {
namespace {

TEST(TargetBaseChoice, TheNearestEnemyBaseElseTheOtherElseNone) {
    // Base 1 at (0, 0), base 2 at (1000, 0); each measured from its corner plus 275 twips.
    const BaseCorners corners{0, 0, 1000, 0};
    const struct {
        double x, y;
        Army own;
        const char *base1, *base2, *target;
    } cases[] = {
        // Allies with base 1 Axis and base 2 Allied: base 1 from near either.
        {1275, 275, Army::Allied, "Axis", "Allied", "Base1"},
        {275, 275, Army::Allied, "Axis", "Allied", "Base1"},
        // Both bases the enemy's: the nearer; both our own: none.
        {1275, 275, Army::Allied, "Axis", "Axis", "Base2"},
        {275, 275, Army::Axis, "Axis", "Axis", "Null"},
        // Measured to corner + 275, not to the icon's centre: (780, 275) lies nearer base 2 (495 to 505).
        {780, 275, Army::Allied, "Axis", "Axis", "Base2"},
        // A nearer base held by neither side gives none even with the enemy's farther away.
        {275, 275, Army::Allied, "", "Axis", "Null"},
        // The other army sees the sides the other way round.
        {275, 275, Army::Axis, "Axis", "Allied", "Base2"},
    };
    for (const auto& c : cases) {
        std::string target = "before";
        ChooseTargetBase(c.x, c.y, corners, c.own, c.base1, c.base2, target);
        EXPECT_EQ(target, c.target) << c.x << "," << c.y << " " << SideName(c.own) << " " << c.base1 << "/"
                                    << c.base2;
    }
}

TEST(TargetBaseChoice, APointAsFarFromBothBasesKeepsTheChoice) {
    std::string target = "Base2";
    ChooseTargetBase(500, 500, BaseCorners{}, Army::Allied, "Axis", "Axis", target);
    EXPECT_EQ(target, "Base2");
    ChooseTargetBase(775, 0, BaseCorners{0, 0, 1000, 0}, Army::Allied, "Axis", "Axis", target);
    EXPECT_EQ(target, "Base2");
}

}  // namespace
}  // namespace sortiva
