#pragma once

namespace sortiva {

// Sets the default target vehicle columns of each side for the current map, the attacking side and the
// armies, and shows them in the additional options.
void SetDefaultColumns();
// Colours the target columns of the additional options with the side that does not attack.
void SetCarShapeColors();
// Shows each side's target columns in the additional options.
void ShowTargetColumns();

}  // namespace sortiva
