#include "naval/naval_roads.h"

namespace sortiva {

// This is the beginning of the lead ships' roads: nothing is written yet. The roads come with the naval
// fleet setup.
void AddNavalLeadRoads() {}

}  // namespace sortiva
