#pragma once

namespace sortiva {

// Module-level variables of the fleets: which side's fleet the fleet editor works on (the fleet whose
// point was last picked on the map).
struct NavalSV {
    bool PlyrFleetSelected = false;
    bool AIFleetSelected = false;
};
NavalSV& navalSV();

}  // namespace sortiva
