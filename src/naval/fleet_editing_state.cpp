/*
 * Clears the gesture flags of a FleetEditingState in place; every other field keeps its value.
 */
#include "naval/fleet_editing_state.h"

namespace sortiva {

void ResetPubVars(FleetEditingState& state) {
    state.AIGrpDragging = state.PlyrGrpDragging = state.GrpDragStart = false;
    state.AIGrpOverShip = state.PlyrGrpOverShip = state.GrpShipIsCarrier = false;
    state.PlyrGrpMenu = state.AIGrpMenu = state.NoShipMenu = false;
    state.ShipPicked = state.ShipDragging = state.ShipSelected = false;
}

}  // namespace sortiva
