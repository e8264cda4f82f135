#pragma once

#include <string>

#include "generator/side.h"

namespace sortiva {

// Where a side's groups take off and land, as the marks on the route map read it: its members of the take-off
// and landing variables. The texts live on in the module state.
struct GroupPlaces {
    std::string& takeOff;                // Multiple Waypoints mode: "Base" or "Carrier"
    std::string& landing;                // Multiple Waypoints mode: "Base" or "Carrier"
    const std::string& multiTakeOff;     // Multiple Waypoints mode on a two-base map
    const std::string& multiLanding;     // Multiple Waypoints mode on a two-base map
    const std::string& quickMisLanding;  // Union and Individual Waypoints modes
    const std::string& takeOffBase;      // two-base map: "Base1" or "Base2"
    const std::string& landingBase;      // two-base map: "Base1" or "Base2"
};
GroupPlaces PlacesOf(Side side);

}  // namespace sortiva
