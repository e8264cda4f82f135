#pragma once

namespace sortiva {

// The pointer at (Xpos, Ypos) on the map picture, over the squares of the airbase icons (their four
// borders are outside): on a one-base map `CursorOnBase` tells whether it is over the base; on a two-base
// map also the base under it (MVBEditBase 1 or 2, 0 over neither) and its name (MVBEditBaseName, kept when
// the pointer leaves). Any other map changes nothing.
void CheckBasePos(float Xpos, float Ypos, bool& CursorOnBase);
// A map just chosen: none of its bases is under the pointer until the pointer moves over one, whatever the
// last move found on the map before (`CursorOnBase` false, MVBEditBase 0, MVBEditBaseName empty).
void ClearBasePos(bool& CursorOnBase);

}  // namespace sortiva
