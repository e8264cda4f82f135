#pragma once

namespace sortiva {

class fmQuickMis;

// Rebuilds the window's Mission Line Store from the current choices: every value is gathered first, then
// the store is cleared and the sections are appended in their fixed order.
void AssembleQuickMission(fmQuickMis& window);

}  // namespace sortiva
