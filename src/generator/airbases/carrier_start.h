#pragma once

#include "generator/side.h"

namespace sortiva {

// On a one-base map whose base the side's enemy owns, the side's groups fly from its fleet: a lead ship
// that is no carrier gives way to the side's generic carrier at the fleet editor's default position, every
// group on no ship goes onto the lead ship, and the side takes off and lands on the carrier. Nothing
// happens when the side owns the base.
void StartOnCarrier(Side side);

}  // namespace sortiva
