#pragma once

#include "generator/flight_groups/flight_group_offsets.h"
#include "generator/side.h"

namespace sortiva {

// What the attack scenarios of the Individual Waypoints mode (a vehicle or ship attack, a bomb point) do
// to a group's altitudes: nothing, 50 metres off, or a step up of 50 metres, of 25 when a group 4 flying
// 50 metres above the lead would otherwise share its height.
enum class AttackHeight { None, FiftyBelow, StepAbove };

// The numbers and habits in which the writers of groups 1 to 4 of both sides differ; everything else
// they share.
struct GroupWriterRow {
    Side side;
    int group;
    // Beside which side of the lead route the group flies: in the Union mode the lead is the player's
    // route, in the Individual mode the side's own.
    LeadOffset unionOffset;
    LeadOffset individualOffset;
    PointPrecision precision;
    AttackHeight attackHeight;
    // For AttackHeight::StepAbove: the side whose group 4, flying, makes the step 25 metres.
    Side stepGroup4Side;
    // A group flying its route without a ground attack at an attack altitude keeps its midpoint, at the
    // attack altitude, where the others fly straight to point 2.
    bool plainMidpointAtAttackAltitude;
};

inline constexpr GroupWriterRow GroupWriterRows[] = {
    // side       group  Union              Individual         points                   attack heights
    {Side::Player, 1, LeadOffset::None, LeadOffset::None, PointPrecision::Double, AttackHeight::None,
     Side::Player, false},
    {Side::Player, 2, LeadOffset::Right, LeadOffset::Right, PointPrecision::Double, AttackHeight::StepAbove,
     Side::Player, false},
    {Side::Player, 3, LeadOffset::Left, LeadOffset::Left, PointPrecision::Single, AttackHeight::FiftyBelow,
     Side::Player, false},
    {Side::Player, 4, LeadOffset::None, LeadOffset::None, PointPrecision::Single, AttackHeight::None,
     Side::Player, false},
    {Side::AI, 1, LeadOffset::None, LeadOffset::None, PointPrecision::Double, AttackHeight::None, Side::AI,
     false},
    {Side::AI, 2, LeadOffset::Right, LeadOffset::Left, PointPrecision::Double, AttackHeight::FiftyBelow,
     Side::AI, false},
    {Side::AI, 3, LeadOffset::Left, LeadOffset::Right, PointPrecision::Single, AttackHeight::StepAbove,
     Side::AI, false},
    {Side::AI, 4, LeadOffset::None, LeadOffset::None, PointPrecision::Single, AttackHeight::None, Side::AI,
     true},
};

// The row of group `group` (1 to 4) of `side`.
constexpr const GroupWriterRow& GroupWriterRowOf(Side side, int group) {
    return GroupWriterRows[(side == Side::Player ? 0 : 4) + group - 1];
}

}  // namespace sortiva
