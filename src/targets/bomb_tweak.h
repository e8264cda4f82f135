#pragma once

namespace sortiva {

class fmAddOptions;

// The level-bombing target tweak of the additional options: a square on which the user drags a dot away
// from its centre, moving the bomb point of the side whose bombing box is ticked up to 500 or 1000 metres
// east or west and north or south (up is north, right is east). The result is the moved point in the
// quick-mission window's lstFlyPntsTwk (player) or lstFlyPntsAITwk (AI), and the offsets in whole metres in
// the dialog's lstFormPnts, signed by the one quadrant label that has a caption. Places are in twips of
// the dialog.

// The centre of the square, which the arithmetic uses.
constexpr int TweakCentreX = 1530;
constexpr int TweakCentreY = 4330;

// The rest state the dialog is created with: no quadrant caption, the dot's centre listed at the centre
// (the dot itself stays where it is designed) and the guides collapsed to the centre.
void TweakRestState(fmAddOptions& options);

// A press of any button within 60 twips of the dot's centre starts dragging it and shows its guides.
void TweakPress(fmAddOptions& options, double x, double y);

// A move over the dialog. On a map with two variable bases it first brings back the airbase frame that
// the note covered. While the dot is dragged with the left button alone and the tweak is enabled (the
// ticked bombing side has its bomb point: the third point of an Individual Waypoints route, the attack
// point of a Multiple Waypoints route), the dot follows the pointer within the square and the offsets,
// the quadrant's caption and the moved bomb point follow it; with Shift held near the centre the tweak
// snaps back to rest.
void TweakMove(fmAddOptions& options, int buttons, int shift, double x, double y);

// The moved bomb point of each side whose bombing box is ticked, from its bomb point and the offsets in
// force; a side without a bomb point gets no moved point.
void BombTweaking(fmAddOptions& options);

// Back to rest: the dot at the centre, the guides collapsed, no offsets and no moved bomb points; a drag
// in progress ends.
void ResetBombTweak(fmAddOptions& options);

}  // namespace sortiva
