#pragma once

namespace sortiva {

class fmQuickMis;

// "Attacking Army": the colour of `shpTeam` tells which side attacks in a vehicle attack, red the Allied
// side, blue the Axis. A click switches it, except on Darwin, where the Axis always attacks; the targets
// of the additional options take the new colours.
void SwitchAttackingSide(fmQuickMis& window);

}  // namespace sortiva
