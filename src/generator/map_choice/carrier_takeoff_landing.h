#pragma once

#include <optional>
#include <string>

#include "generator/side.h"

namespace ui {
class TextList;
}

namespace sortiva {

class fmQuickMis;

// Where a side's groups take off and land: its members of the sixteen take-off and landing texts.
// - TakeOff, Landing: Multiple Waypoints mode ("Carrier": the ship the group's entry names; anything else,
//   the empty text included, the land base).
// - QuickMisTOffPnt, QuickMisLandPnt: Union and Individual modes ("Carrier" on the landing: the lead ship).
// - MultiTOffPnt, MultiLandPnt: the place shown on the two-base maps.
// - MultiVarTOffBase, MultiVarLandingBase: the base ("Base1" or "Base2") used on a two-base map.
struct TakeOffLandingState {
    std::string& TakeOff;
    std::string& Landing;
    std::string& QuickMisTOffPnt;
    std::string& QuickMisLandPnt;
    std::string& MultiTOffPnt;
    std::string& MultiLandPnt;
    std::string& MultiVarTOffBase;
    std::string& MultiVarLandingBase;
};
TakeOffLandingState SideTakeOffLanding(Side side);

// The fleet editor's lists of a side: its own fleet (the lead ship first), its groups beside it (their
// ship: where they take off and land) and its groups beside the enemy's fleet (their ship: their target).
ui::TextList& SideFleet(Side side);
ui::TextList& SideFleetGroups(Side side);
ui::TextList& SideAttackGroups(Side side);

// The base of a two-base map that the side's army alone owns: "Base1" while CurBase1 is the side's and
// CurBase2 the other side's, "Base2" the reverse; none while both bases have one owner.
std::optional<std::string> OwnBase(Side side);

// The marks to paint beside a side's fleet's first point.
struct CarrierMarks {
    bool takeOff = false;
    bool landing = false;
};
// Decides the carrier marks of a side's fleet, and in Multiple Waypoints mode on a one-base map whose
// base the side's enemy owns puts the side on its carrier: a generic carrier of its army takes the lead
// ship's place when the lead ship is no carrier (the fleet class lists follow it), its groups without a
// ship go on ship 0, and its take-off and landing become "Carrier". The take-off tests come before the
// carrier start and the landing tests after it. A fleet route without a point gets nothing and changes
// nothing.
CarrierMarks SortCarrierTakeOffLanding(fmQuickMis& window, Side side);

// The landing toggle of a side outside Multiple Waypoints mode: from anything but "Carrier" every group
// goes on the lead ship and the side lands on the carrier; from "Carrier" every group goes back to the
// base and, on a two-base map where one base is the side's, the side lands (and outside Multiple
// Waypoints mode takes off) there.
void SortQuickMisLandingPoints(fmQuickMis& window, Side side);

// Takes every flight group of the fleet editor's four group lists off its ship; no take-off or landing
// text changes.
void RemoveAllCarrierAssoc();

}  // namespace sortiva
