#pragma once

namespace sortiva {

// A click on "Attacking Army": the other side attacks, except on Darwin, where the Axis always attacks;
// the targets of the additional options follow.
void SwitchAttackingSide();

}  // namespace sortiva
