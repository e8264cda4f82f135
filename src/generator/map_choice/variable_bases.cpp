/*
 * Recognises the two-base maps by display name and writes the shared base settings:
 * SetMultiVarBaseDefaults fills QuickMisSV and MainSV for these maps, and SwapMultiVarBaseArmies
 * acts only while MultiVariableBaseMap is set.
 */
#include "generator/map_choice/variable_bases.h"

#include <string>

#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/main_sv.h"
#include "shell/maps.h"

namespace sortiva {
namespace {

// 212 is a string-table entry; IsTwoBaseMap compares display names, so a map matches in the
// interface language.
constexpr MapName twoBaseMaps[] = {212, "Okinawa", "Kyushu", "The Slot 1944", "Sakishima"};

}  // namespace

bool IsTwoBaseMap(std::string_view map) {
    for (const MapName& name : twoBaseMaps)
        if (MapDisplayName(name) == map) return true;
    return false;
}

void SetMultiVarBaseDefaults() {
    // On other maps MultiVariableBaseMap is left as it was, not cleared.
    if (!IsTwoBaseMap(CurrentMap())) return;
    QuickMisSV& sv = quickMisSV();
    sv.QuickMisPlyrLandPnt = "Base";
    sv.QuickMisAILandPnt = "Base";
    sv.MultiVariableBaseMap = true;
    sv.MultiVarPlyrLandingBase = "Base1";
    sv.MultiVarPlyrTOffBase = "Base1";
    sv.MultiVarAILandingBase = "Base2";
    sv.MultiVarAITOffBase = "Base2";
    sv.MultiVarPlyrTargetBase = "Base2";
    sv.MultiVarAITargetBase = "Base1";
    mainSV().CurBase1 = "Allied";
    mainSV().CurBase2 = "Axis";
}

void SwapMultiVarBaseArmies() {
    if (!quickMisSV().MultiVariableBaseMap) return;
    // Example: "Allied" and "Axis" become "Axis" and "Allied".
    for (std::string* owner : {&mainSV().CurBase1, &mainSV().CurBase2})
        *owner = *owner == "Allied" ? "Axis" : "Allied";
}

}  // namespace sortiva
