#include "generator/flight_groups/flight_group_landing.h"

#include <string>
#include <string_view>

#include "generator/flight_groups/flight_group_section.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/map_choice/variable_bases.h"
#include "shell/aircraft_tests.h"
#include "shell/language.h"
#include "shell/maps.h"

namespace sortiva {
namespace {

// The landing line at the side's land base, or the empty text where the side has none on this map. On a
// map with variable bases the line of the base the side has chosen, when the side holds it; while no
// base is chosen, or the chosen one is the enemy's, the line of a base the side holds (base 1 first); any
// other choice names no base.
std::string_view HomeBaseLanding(Side side, Army army, const AssemblyValues& values) {
    const bool allied = army == Army::Allied;
    const QuickMisSV& sv = quickMisSV();
    if (!sv.MultiVariableBaseMap && !IsTwoBaseMap(CurrentMap()))
        return allied ? values.AlliedLanding : values.AxisLanding;
    const std::string_view base1 = allied ? values.AlliedLanding1 : values.AxisLanding1;
    const std::string_view base2 = allied ? values.AlliedLanding2 : values.AxisLanding2;
    const std::string& chosen = side == Side::Player ? sv.MultiVarPlyrLandingBase : sv.MultiVarAILandingBase;
    if (chosen == "Base1" && !base1.empty()) return base1;
    if (chosen == "Base2" && !base2.empty()) return base2;
    if (chosen.empty() || chosen == "Base1" || chosen == "Base2") return base1.empty() ? base2 : base1;
    return {};
}

}  // namespace

void AppendGroupLanding(fmQuickMis& window, Side side, int group, const std::string& classCode,
                        const AssemblyValues& values) {
    ui::ItemList& store = window.lstQuickMisFile;
    const QuickMisSV& sv = quickMisSV();
    const bool player = side == Side::Player;
    const Army army = window.IsAlliedNation(window.armyCombo(side).text()) ? Army::Allied : Army::Axis;

    if (IsSeaplane(classCode)) {
        if (SeaplaneWaterMaps.contains(CurrentMap())) store.addText(SeaplaneWaterPoint(group, army));
        return;
    }
    if ((player ? sv.QuickMisPlyrLandPnt : sv.QuickMisAILandPnt) == "Carrier") {
        store.addItem(CarrierLandingLine(window.navalPoints(side).list(0), army));
        return;
    }
    const std::string_view line = HomeBaseLanding(side, army, values);
    if (!line.empty()) store.addText(line);
}

}  // namespace sortiva
