// The Multiple Waypoints writers of the groups that fly their side's route itself, groups 1 and 4 of both
// sides: one section each, from the steps of multi_group_section.h with the group's row of the table; the
// player's group 1 also appends the composite aircraft's carried group.
#include "generator/flight_groups/carried_group.h"
#include "generator/flight_groups/flight_group_writers.h"
#include "generator/flight_groups/multi_group_section.h"
#include "generator/quick_mission_window/fmQuickMis.h"

namespace sortiva {
namespace {

void WriteMultiGroup(fmQuickMis& window, AssemblyValues& values, Side side, int group) {
    const MultiGroupRow& row = MultiGroupRowOf(side, group);
    if (!MultiGroupSection(window, values, row).Write()) return;
    if (!row.carriesGroup || !HasCarriedGroup(window, values)) return;
    // The carried group flies from the route's start to its third point, or to its last point on a
    // shorter route.
    const ui::TextList& route = window.lstFlyPnts;
    const std::string& second = route.listCount() > 2 ? route.list(2) : route.list(route.listCount() - 1);
    AppendCarriedGroupSection(window.lstQuickMisFile, values, route.list(0), second);
}

}  // namespace

void SetMultiPlayer1(fmQuickMis& window, AssemblyValues& values) {
    WriteMultiGroup(window, values, Side::Player, 1);
}

void SetMultiPlayer4(fmQuickMis& window, AssemblyValues& values) {
    WriteMultiGroup(window, values, Side::Player, 4);
}

void SetMultiAI1(fmQuickMis& window, AssemblyValues& values) {
    WriteMultiGroup(window, values, Side::AI, 1);
}

void SetMultiAI4(fmQuickMis& window, AssemblyValues& values) {
    WriteMultiGroup(window, values, Side::AI, 4);
}

}  // namespace sortiva
