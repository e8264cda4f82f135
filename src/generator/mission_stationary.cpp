#include "generator/mission_stationary.h"

#include "generator/fmQuickMis.h"

namespace sortiva {

// Stand-in: the objects at the attack points and the anchored ships come with the stationary objects and
// airbase population; only the section's header, which every mission built without a template has, is
// written.
void AddStationaryObjects(fmQuickMis& window) {
    window.lstQuickMisFile.addItem("[NStationary]");
}

// Stand-in: the static planes, vehicles and defences of each map's airbases come with the airbase
// populations; nothing is written yet.
void PopulateAxisAirBase(fmQuickMis&, const std::string&) {}

// Stand-in: the static planes, vehicles and defences of each map's airbases come with the airbase
// populations; nothing is written yet.
void PopulateAlliedAirBase(fmQuickMis&, const std::string&) {}

}  // namespace sortiva
