#pragma once

namespace sortiva {

// The airbase options of the additional options that the current map's bases allow: on a map with one
// land base only those of the side that owns it, elsewhere those of both sides.
void SortActiveBases();

}  // namespace sortiva
