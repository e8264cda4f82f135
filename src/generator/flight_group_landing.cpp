/*
 * Appends one landing line of a flight group to the quick-mission window's line store, choosing in
 * a fixed order. A seaplane gets a water point, but only on a map equal to either of two interface
 * strings. Otherwise a carrier landing uses item 0 of the side's naval points. Otherwise a
 * multiple variable-base map takes the side's Base1 or Base2 landing, and failing all of these the
 * army's single landing line is added.
 */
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

void AppendGroupLanding(fmQuickMis& window, Side side, int group, const std::string& classCode,
                        const AssemblyValues& values) {
    ui::ItemList& store = window.lstQuickMisFile;
    const QuickMisSV& sv = quickMisSV();
    const bool player = side == Side::Player;
    const Army army = window.IsAlliedNation(window.armyCombo(side).text()) ? Army::Allied : Army::Axis;
    const bool allied = army == Army::Allied;

    if (IsSeaplane(classCode)) {
        // A seaplane on any other map adds nothing, and the checks below are skipped.
        if (IsPacificMap(CurrentMap())) store.addItem(std::string(SeaplaneWaterPoint(group, army)));
        return;
    }
    if ((player ? sv.QuickMisPlyrLandPnt : sv.QuickMisAILandPnt) == "Carrier") {
        store.addItem(CarrierLandingLine(window.navalPoints(side).list(0), army));
        return;
    }
    if (sv.MultiVariableBaseMap) {
        const std::string& base = player ? sv.MultiVarPlyrLandingBase : sv.MultiVarAILandingBase;
        // A base name other than Base1 or Base2 adds no line.
        if (base == "Base1")
            store.addItem(allied ? values.AlliedLanding1 : values.AxisLanding1);
        else if (base == "Base2")
            store.addItem(allied ? values.AlliedLanding2 : values.AxisLanding2);
        return;
    }
    store.addItem(allied ? values.AlliedLanding : values.AxisLanding);
}

}  // namespace sortiva
