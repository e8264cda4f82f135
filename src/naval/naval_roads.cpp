#include "naval/naval_roads.h"

namespace sortiva {

// Stand-in: the lead ships' roads come with the naval fleet setup; nothing is written yet.
void AddNavalLeadRoads() {}

}  // namespace sortiva
