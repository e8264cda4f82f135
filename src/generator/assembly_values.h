#pragma once

#include <cstdint>
#include <string>

namespace sortiva {

// The working values of one assembly of the quick mission: gathered from the quick-mission window and
// its dialogs before the Mission Line Store is cleared, then handed to the section and flight-group
// writers. Every assembly starts from fresh values (empty texts, zero numbers); the names are the ones
// the writers know them by. A writer changes only its own group's target.
struct AssemblyValues {
    // Point 2 of the player's and of the AI's route (a map point text).
    std::string PlyrPnt2, AIPnt2;
    // Start altitude of each side's groups in metres.
    std::string PlyrGroupAlt, AIGroupAlt;
    // The MAP line of the main section; empty when the map has no load path.
    std::string MapLine;
    // Cruise speed of each side's groups.
    std::string PlyrGroupSpd, AIGroupSpd;
    // Sideways spacing of groups 2 and 3 from their lead, in metres.
    double PlyrGroupingDist = 0, AIGroupingDist = 0;
    // Metres that group 2, 3 or 4 flies above its lead.
    std::int16_t PlyrGrp2AboveLead = 0, PlyrGrp3AboveLead = 0, PlyrGrp4AboveLead = 0;
    std::int16_t AIGrp2AboveLead = 0, AIGrp3AboveLead = 0, AIGrp4AboveLead = 0;
    // Flight group ids of groups 1 to 4 (index 0 to 3).
    std::string PlyrGroupID[4], AIGroupID[4];
    // The player's army number in the main section: "1" (Allied) or "2" (Axis).
    std::string PlayerArmyNumber;
    // Per group 1 to 4 (index 0 to 3): number of planes, skill position, class code, fuel percent,
    // loadout, and the id of the enemy group it attacks in the air (or empty).
    std::string PlyrPlaneNum[4], AIPlaneNum[4];
    std::string PlyrSkill[4], AISkill[4];
    std::string PlyrPlane[4], AIPlane[4];
    std::string PlyrFuel[4], AIFuel[4];
    std::string PlyrWeapons[4], AIWeapons[4];
    std::string PlyrGroupTarget[4], AIGroupTarget[4];
    // Complete take-off and landing lines of the home bases; the numbered ones for the two bases of a
    // map with variable bases.
    std::string AxisTOff, AxisTOff1, AxisTOff2, AlliedTOff, AlliedTOff1, AlliedTOff2;
    std::string AxisLanding, AxisLanding1, AxisLanding2, AlliedLanding, AlliedLanding1, AlliedLanding2;
};

}  // namespace sortiva
