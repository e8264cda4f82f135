#pragma once

#include <optional>
#include <string_view>

#include "generator/offset_geometry/offset_family.h"
#include "generator/side.h"
#include "targets/fmAddOptions.h"
#include "targets/target_static_ids.h"

namespace sortiva {

// The values in which the Multiple Waypoints writers of the eight flight groups differ; every step they
// share lives in multi_group_section.h.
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
    // The airbase object the bomb point names when base 1 is the target of a map whose bases change sides.
    int base1BombPointAirbase;
    // The vehicle columns of the vehicle attack: the first when the Allied side attacks or at base 2,
    // the second when the Axis side attacks or at base 1.
    std::string_view firstColumnChief;
    std::string_view secondColumnChief;
    // Whether the group flies the composite aircraft's carried group after its own.
    bool carriesGroup;
    // Anchored ships attacked by a group that neither bombs nor is excluded: false, it names its air
    // target and flies on; true, it keeps the attack kind without a target (AI group 1 only).
    bool unbombedShipAttackWithoutTarget;
    // Groups 2 and 3 fly beside the lead route at the grouping distance, on their family's side; groups 1
    // and 4 fly the route itself.
    std::optional<OffsetFamily> offsetFamily;
};

// Group 2 of Multiple Waypoints bombs a truck at the Allied airbase rather than a plane.
inline constexpr TargetStaticIds MultiGroup2TargetStatics{
    Group2TargetStatics.axisShip, Group2TargetStatics.alliedShip, Group2TargetStatics.axisAirbase,
    MultiGroup2AlliedAirbaseStatic};

inline constexpr MultiGroupRow MultiGroupRows[] = {
    {Side::Player, 1, "G1", 1, 1, &fmAddOptions::chkPlyrAssign1, &fmAddOptions::chkExcludePlyrGrp1,
     &Group1TargetStatics, Group1TargetStatics.alliedAirbase, "20_Chief", "30_Chief", true, false, {}},
    {Side::Player, 2, "G2", 6, 4, &fmAddOptions::chkPlyrAssign2, &fmAddOptions::chkExcludePlyrGrp2,
     &MultiGroup2TargetStatics, Group2TargetStatics.alliedAirbase, "21_Chief", "31_Chief", false, false,
     OffsetFamily::Plyr2Points},
    {Side::Player, 3, "G3", 11, 7, &fmAddOptions::chkPlyrAssign3, &fmAddOptions::chkExcludePlyrGrp3,
     &Group3TargetStatics, Group3TargetStatics.alliedAirbase, "22_Chief", "32_Chief", false, false,
     OffsetFamily::Plyr3Points},
    {Side::Player, 4, "G4", 16, 10, &fmAddOptions::chkPlyrAssign4, &fmAddOptions::chkExcludePlyrGrp4,
     &Group4TargetStatics, Group4TargetStatics.alliedAirbase, "23_Chief", "33_Chief", false, false, {}},
    {Side::AI, 1, "G1", 1, 1, &fmAddOptions::chkAIAssign1, &fmAddOptions::chkExcludeAIGrp1,
     &Group1TargetStatics, Group1TargetStatics.alliedAirbase, "20_Chief", "30_Chief", false, true, {}},
    {Side::AI, 2, "G2", 6, 4, &fmAddOptions::chkAIAssign2, &fmAddOptions::chkExcludeAIGrp2,
     &MultiGroup2TargetStatics, MultiGroup2AlliedAirbaseStatic, "21_Chief", "31_Chief", false, false,
     OffsetFamily::AI2Points},
    {Side::AI, 3, "G3", 11, 7, &fmAddOptions::chkAIAssign3, &fmAddOptions::chkExcludeAIGrp3,
     &Group3TargetStatics, Group3TargetStatics.alliedAirbase, "22_Chief", "32_Chief", false, false,
     OffsetFamily::AI3Points},
    {Side::AI, 4, "G4", 16, 10, &fmAddOptions::chkAIAssign4, &fmAddOptions::chkExcludeAIGrp4,
     &Group4TargetStatics, Group4TargetStatics.alliedAirbase, "23_Chief", "33_Chief", false, false, {}},
};

// The row of group `group` (1 to 4) of `side`.
constexpr const MultiGroupRow& MultiGroupRowOf(Side side, int group) {
    return MultiGroupRows[(side == Side::Player ? 0 : 4) + group - 1];
}

}  // namespace sortiva
