#pragma once

#include <string_view>

namespace sortiva {

// The take-off and landing lines of the home bases of the current map; a line the map does not define
// keeps the value passed in. The lines are the table's own texts, which last as long as the program.
void SetTakeOffPoints(std::string_view& AxisTOff, std::string_view& AxisTOff1, std::string_view& AxisTOff2,
                      std::string_view& AlliedTOff, std::string_view& AlliedTOff1,
                      std::string_view& AlliedTOff2);
void SetLandingPoints(std::string_view& AxisLanding, std::string_view& AxisLanding1,
                      std::string_view& AxisLanding2, std::string_view& AlliedLanding,
                      std::string_view& AlliedLanding1, std::string_view& AlliedLanding2);

}  // namespace sortiva
