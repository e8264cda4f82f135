#pragma once

namespace sortiva {

class fmQuickMis;

// A mission the program writes opens in its mission editor, whose aircraft list offers the flyable
// aircraft of both sides: the player's own group must fly one of them (the composite aircraft, which the
// editor leaves to the quick mission on purpose, aside). Some aircraft that a player may fly are in no
// side's flyable list (I_16TYPE24DRONE among them). False, after a warning that names the aircraft, when
// the editor's list does not offer it.
bool PlayerAircraftEditable(fmQuickMis& window);

}  // namespace sortiva
