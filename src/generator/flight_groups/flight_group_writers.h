#pragma once

namespace sortiva {

class fmQuickMis;
struct AssemblyValues;

// The flight-group writers of the Union and Individual Waypoints modes (SetPlayer1 to SetAI4) and of the
// Multiple Waypoints mode (SetMultiPlayer1 to SetMultiAI4): each appends its group's sections to the
// window's Mission Line Store, or nothing when the group has no planes. A writer changes only its own
// group's target among the values.
void SetPlayer1(fmQuickMis& window, AssemblyValues& values);
void SetPlayer2(fmQuickMis& window, AssemblyValues& values);
void SetPlayer3(fmQuickMis& window, AssemblyValues& values);
void SetPlayer4(fmQuickMis& window, AssemblyValues& values);
void SetAI1(fmQuickMis& window, AssemblyValues& values);
void SetAI2(fmQuickMis& window, AssemblyValues& values);
void SetAI3(fmQuickMis& window, AssemblyValues& values);
void SetAI4(fmQuickMis& window, AssemblyValues& values);
void SetMultiPlayer1(fmQuickMis& window, AssemblyValues& values);
void SetMultiPlayer2(fmQuickMis& window, AssemblyValues& values);
void SetMultiPlayer3(fmQuickMis& window, AssemblyValues& values);
void SetMultiPlayer4(fmQuickMis& window, AssemblyValues& values);
void SetMultiAI1(fmQuickMis& window, AssemblyValues& values);
void SetMultiAI2(fmQuickMis& window, AssemblyValues& values);
void SetMultiAI3(fmQuickMis& window, AssemblyValues& values);
void SetMultiAI4(fmQuickMis& window, AssemblyValues& values);

}  // namespace sortiva
