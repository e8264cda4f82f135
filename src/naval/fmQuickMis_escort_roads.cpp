// The roads of the escort ships, beside their lead ship's road.
#include "generator/fmQuickMis.h"

namespace sortiva {

// These are the beginnings of the escort roads: no start point is worked out and nothing is written yet.
// The escorts' start points and roads come with the naval escort formation.
void fmQuickMis::GetNavalPntsFwd() {}
void fmQuickMis::GetNavalPntsRear() {}
void fmQuickMis::SetNavalPlayerNW() {}
void fmQuickMis::SetNavalPlayerNE() {}
void fmQuickMis::SetNavalPlayerSW() {}
void fmQuickMis::SetNavalPlayerSE() {}

}  // namespace sortiva
