#include "generator/flight_group_landing.h"

#include "generator/flight_group_section.h"
#include "generator/fmQuickMis.h"
#include "generator/quick_mis_sv.h"
#include "shell/aircraft_tests.h"
#include "shell/language.h"
#include "shell/maps.h"

namespace sortiva {
namespace {

bool IsPacificMap(const std::string& map) {
    return map == UIString(216) || map == UIString(217);
}

}  // namespace

void AppendGroupLanding(fmQuickMis& window, bool player, int group, const std::string& classCode,
                        const AssemblyValues& values) {
    ui::ItemList& store = window.lstQuickMisFile;
    const QuickMisSV& sv = quickMisSV();
    const bool allied = window.IsAlliedNation(player ? window.cboPlyrArmy.text() : window.cboAIArmy.text());

    if (IsSeaplane(classCode)) {
        if (IsPacificMap(CurrentMap())) store.addItem(std::string(SeaplaneWaterPoint(group, allied)));
        return;
    }
    if ((player ? sv.QuickMisPlyrLandPnt : sv.QuickMisAILandPnt) == "Carrier") {
        const ui::ItemList& fleet = player ? window.lstNavalPnts : window.lstNavalPntsAI;
        store.addItem(CarrierLandingLine(fleet.list(0), allied));
        return;
    }
    if (sv.MultiVariableBaseMap) {
        const std::string& base = player ? sv.MultiVarPlyrLandingBase : sv.MultiVarAILandingBase;
        if (base == "Base1")
            store.addItem(allied ? values.AlliedLanding1 : values.AxisLanding1);
        else if (base == "Base2")
            store.addItem(allied ? values.AlliedLanding2 : values.AxisLanding2);
        return;
    }
    store.addItem(allied ? values.AlliedLanding : values.AxisLanding);
}

}  // namespace sortiva
