#pragma once

#include <string_view>

#include "generator/side.h"
#include "targets/fmAddOptions.h"
#include "targets/target_static_ids.h"

namespace sortiva {

// The values in which the Multiple Waypoints writers of the groups that fly the lead route itself (groups
// 1 and 4 of both sides) differ; every step they share lives in multi_group_section.h.
struct MultiGroupRow {
    Side side;
    int group;
    // The tag of the group's entries in the fleet editor's group lists.
    std::string_view fleetTag;
    // Where the group's altitude (5 characters) and speed (3 characters) stand in a point's records,
    // counted from 1.
    int altitudeStart;
    int speedStart;
    // "Force Assigned Attack" and "Exclude From G/Attack" boxes of the group.
    ui::CheckBox fmAddOptions::*assignBox;
    ui::CheckBox fmAddOptions::*excludeBox;
    // The anchored ship and airbase object the group bombs: the Axis numbers when the group's side is
    // Allied or the target base is base 2, the Allied numbers otherwise.
    const TargetStaticIds* statics;
    // The vehicle columns of the vehicle attack: the first when the Allied side attacks or at base 2,
    // the second when the Axis side attacks or at base 1.
    std::string_view firstColumnChief;
    std::string_view secondColumnChief;
    // Whether the group flies the composite aircraft's carried group after its own.
    bool carriesGroup;
    // Anchored ships attacked by a group that neither bombs nor is excluded: false, it names its air
    // target and flies on; true, it keeps the attack kind without a target (AI group 1 only).
    bool unbombedShipAttackWithoutTarget;
};

inline constexpr MultiGroupRow MultiGroupRows[] = {
    {Side::Player, 1, "G1", 1, 1, &fmAddOptions::chkPlyrAssign1, &fmAddOptions::chkExcludePlyrGrp1,
     &Group1TargetStatics, "20_Chief", "30_Chief", true, false},
    {Side::Player, 4, "G4", 16, 10, &fmAddOptions::chkPlyrAssign4, &fmAddOptions::chkExcludePlyrGrp4,
     &Group4TargetStatics, "23_Chief", "33_Chief", false, false},
    {Side::AI, 1, "G1", 1, 1, &fmAddOptions::chkAIAssign1, &fmAddOptions::chkExcludeAIGrp1,
     &Group1TargetStatics, "20_Chief", "30_Chief", false, true},
    {Side::AI, 4, "G4", 16, 10, &fmAddOptions::chkAIAssign4, &fmAddOptions::chkExcludeAIGrp4,
     &Group4TargetStatics, "23_Chief", "33_Chief", false, false},
};

// The row of group `group` (1 or 4) of `side`.
constexpr const MultiGroupRow& MultiGroupRowOf(Side side, int group) {
    return MultiGroupRows[(side == Side::Player ? 0 : 2) + (group == 4 ? 1 : 0)];
}

}  // namespace sortiva
