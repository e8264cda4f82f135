#pragma once

#include <string>

namespace sortiva {

// The take-off and landing lines of the home bases of the current map; a line the map does not define
// keeps the value passed in.
void SetTakeOffPoints(std::string& AxisTOff, std::string& AxisTOff1, std::string& AxisTOff2,
                      std::string& AlliedTOff, std::string& AlliedTOff1, std::string& AlliedTOff2);
void SetLandingPoints(std::string& AxisLanding, std::string& AxisLanding1, std::string& AxisLanding2,
                      std::string& AlliedLanding, std::string& AlliedLanding1, std::string& AlliedLanding2);

}  // namespace sortiva
