/*
 * Maps a target group number to its table of static ids and picks the airbase static of the
 * attacked side from that table. On the map whose name equals interface text 205, groups 2 and 3
 * each return a fixed id for one attacked side instead.
 */
#include "targets/target_static_ids.h"

#include "shell/language.h"

namespace sortiva {
namespace {

constexpr int DesertMapEntry = 205;
constexpr int DesertAxisPlaneForGroup2 = 20;
constexpr int DesertAlliedPlaneForGroup3 = 230;

}  // namespace

// Any group other than 2, 3 or 4, zero and negatives included, gets group 1's table.
const TargetStaticIds& GroupTargetStatics(int group) {
    switch (group) {
        case 2:
            return Group2TargetStatics;
        case 3:
            return Group3TargetStatics;
        case 4:
            return Group4TargetStatics;
        default:
            return Group1TargetStatics;
    }
}

// Example: on that map, group 3 with the Allied side attacked returns 230, while group 3 with the
// Axis side attacked falls through to the table's axisAirbase.
int AirbaseTargetStatic(int group, Army attacked, const std::string& map) {
    if (map == UIString(DesertMapEntry)) {
        if (group == 2 && attacked == Army::Axis) return DesertAxisPlaneForGroup2;
        if (group == 3 && attacked == Army::Allied) return DesertAlliedPlaneForGroup3;
    }
    const TargetStaticIds& ids = GroupTargetStatics(group);
    return attacked == Army::Axis ? ids.axisAirbase : ids.alliedAirbase;
}

}  // namespace sortiva
