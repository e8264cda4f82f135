// The stationary-objects section of the quick mission and the airbase populations.
#include "generator/fmQuickMis.h"

namespace sortiva {

// This is the beginning of the stationary objects: the section's header, which every mission built
// without a template has. The objects at the attack points and the anchored ships come with the
// stationary objects and airbase population.
void fmQuickMis::AddStationaryObjects() {
    lstQuickMisFile.addItem("[NStationary]");
}

// These are the beginnings of the airbase populations: nothing is written yet. The static planes,
// vehicles and defences of each map's airbases come with the airbase populations.
void fmQuickMis::PopulateAxisAirBase(const std::string&) {}
void fmQuickMis::PopulateAlliedAirBase(const std::string&) {}

}  // namespace sortiva
