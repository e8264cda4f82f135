// The take-off and landing lines of the current map's home airbases, for the mission writers.
#include "generator/takeoff_landing_lines.h"

#include <string>

#include "generator/takeoff_landing_table.h"
#include "shell/main_sv.h"
#include "shell/maps.h"

namespace sortiva {
namespace {

// The base pair's or the two bases' lines of the current map, for either kind of line. A line the map
// does not give keeps what the caller passed in.
struct LineColumns {
    std::string_view BasePairLines::*axis;
    std::string_view BasePairLines::*allied;
    std::string_view TwoBaseLines::*base1;
    std::string_view TwoBaseLines::*base2;
};

void SetBaseLines(const LineColumns& columns, std::string& axis, std::string& axis1, std::string& axis2,
                  std::string& allied, std::string& allied1, std::string& allied2) {
    const std::string& map = CurrentMap();
    for (const BasePairLines& row : BasePairTable()) {
        if (MapDisplayName(row.map) != map) continue;
        axis = row.*columns.axis;
        allied = row.*columns.allied;
        return;
    }
    for (const TwoBaseLines& row : TwoBaseTable()) {
        if (MapDisplayName(row.map) != map) continue;
        const std::string& owner1 = mainSV().CurBase1;
        const std::string& owner2 = mainSV().CurBase2;
        if (owner1 == "Axis") axis1 = row.*columns.base1;
        if (owner2 == "Axis") axis2 = row.*columns.base2;
        if (owner1 == "Allied") allied1 = row.*columns.base1;
        if (owner2 == "Allied") allied2 = row.*columns.base2;
        return;
    }
}

}  // namespace

void SetTakeOffPoints(std::string& AxisTOff, std::string& AxisTOff1, std::string& AxisTOff2,
                      std::string& AlliedTOff, std::string& AlliedTOff1, std::string& AlliedTOff2) {
    SetBaseLines({&BasePairLines::axisTakeOff, &BasePairLines::alliedTakeOff, &TwoBaseLines::base1TakeOff,
                  &TwoBaseLines::base2TakeOff},
                 AxisTOff, AxisTOff1, AxisTOff2, AlliedTOff, AlliedTOff1, AlliedTOff2);
}

void SetLandingPoints(std::string& AxisLanding, std::string& AxisLanding1, std::string& AxisLanding2,
                      std::string& AlliedLanding, std::string& AlliedLanding1, std::string& AlliedLanding2) {
    SetBaseLines({&BasePairLines::axisLanding, &BasePairLines::alliedLanding, &TwoBaseLines::base1Landing,
                  &TwoBaseLines::base2Landing},
                 AxisLanding, AxisLanding1, AxisLanding2, AlliedLanding, AlliedLanding1, AlliedLanding2);
}

}  // namespace sortiva
