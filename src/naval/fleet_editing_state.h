#pragma once

#include <cstdint>
#include <string>

namespace sortiva {

// What the fleet editor's mouse and pop-up handlers share about the gesture in progress on the water
// picture (picture units; a ship's number is its index in its fleet list, a group icon's its index in
// its icon list). Everything starts at false, 0 or empty.
//
// The same variables under their other names, where the editor's mouse handling was written with them:
// PickXpos, PickYpos = HitX, HitY; PickOffsetX, PickOffsetY = GrabOffsetX, GrabOffsetY;
// PickIndex = HitIndex; ShipMenuChoice = ChosenShipCaption; ShipMenuArmy = ChosenShipSide;
// ShipMenuPicked = ShipTypeChosen; NewShipArmed = NewShipPending; ShipSelected = ShipRetypePending;
// ShipPicked = ShipHit; ShipDragging = ShipDragStart; PickShipKind = HitShipKind;
// PickShipClass = HitShipClass and HitShipClassCopy; ShownArmy = HitShipSide; PickGrpShip = HitGroupShip;
// PickAIGrpName, PickPlyrGrpName = HitAIGroupName, HitPlyrGroupName;
// AIGrpDragging, PlyrGrpDragging = AIGroupDragging, PlyrGroupDragging; GrpDragStart = GroupDragStart;
// AIGrpOverShip, PlyrGrpOverShip = AIGroupOverShip, PlyrGroupOverShip;
// AIGrpSnapShip, PlyrGrpSnapShip = AIDropShipIndex, PlyrDropShipIndex; GrpSnapPos = DropShipPoint;
// GrpShipIsCarrier = DropShipIsCarrier; PlyrGrpMenu, AIGrpMenu = PlyrGroupMenuPending, AIGroupMenuPending;
// PlyrGrpAttacking, AIGrpAttacking = PlyrGroupIsAttacker, AIGroupIsAttacker; NoShipMenu = SuppressShipMenu.
struct FleetEditingState {
    // The ship or icon under the pointer at the last press: its position (for the lead ship, its place in
    // the list), its position less the pointer's, and its index (-1 when the press hit nothing).
    float PickXpos = 0, PickYpos = 0;
    float PickOffsetX = 0, PickOffsetY = 0;
    std::int16_t PickIndex = 0;

    // The ship type chosen last in a pop-up (its caption as shown) and the fleet shown then ("Allied" or
    // "Axis"); whether a type has just been chosen.
    std::string ShipMenuChoice;
    std::string ShipMenuArmy;
    bool ShipMenuPicked = false;
    // A right press hit open water: with ShipMenuPicked, the next left press places a ship of the type.
    bool NewShipArmed = false;
    // A right press hit a ship (the lead ship too): the type chosen next retypes it.
    bool ShipSelected = false;
    // The press hit a ship other than the lead ship (its Delete entry is offered).
    bool ShipPicked = false;
    // A left press took a ship other than the lead ship, which is being dragged.
    bool ShipDragging = false;
    // The taken ship's kind ("Ship" or "Carrier") and class; the army of the fleet shown.
    std::string PickShipKind;
    std::string PickShipClass;
    std::string ShownArmy;

    // The taken group icon: its ship field (a number or "None") and its group ("G1" to "G4").
    std::string PickGrpShip;
    std::string PickAIGrpName, PickPlyrGrpName;
    bool AIGrpDragging = false, PlyrGrpDragging = false;
    bool GrpDragStart = false;
    // The dragged icon is over a ship: which one, where it is and whether it is a carrier.
    bool AIGrpOverShip = false, PlyrGrpOverShip = false;
    std::int16_t AIGrpSnapShip = 0, PlyrGrpSnapShip = 0;
    float GrpSnapPosX = 0, GrpSnapPosY = 0;
    bool GrpShipIsCarrier = false;
    // A right press hit an icon that has a ship (its Remove Assignment entry is offered); that icon is an
    // attacker of the fleet shown.
    bool PlyrGrpMenu = false, AIGrpMenu = false;
    bool PlyrGrpAttacking = false, AIGrpAttacking = false;
    // The next right release shows no ship pop-up.
    bool NoShipMenu = false;
};

// Ends the gesture: clears the drag, hover, pop-up and selection flags. The positions, the index, the
// chosen type with its fleet, the flags that arm a placement and the attacker flags stay.
void ResetPubVars(FleetEditingState& state);

}  // namespace sortiva
