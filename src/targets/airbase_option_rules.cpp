/*
 * Wires one airbase's dialog controls together: anti-aircraft fire gates its light, heavy and gun
 * boxes, light and heavy exclude each other, take-off gates the traffic controls, and choosing a
 * type refills the weapons list.
 */
#include "targets/airbase_option_rules.h"

#include <initializer_list>
#include <utility>

#include "catalogues/loadout_lists.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/main_sv.h"

namespace sortiva {

void AntiAircraftClicked(const ui::CheckBox& fire, ui::CheckBox& light, ui::CheckBox& heavy,
                         ui::Frame* gunFrame, std::span<ui::CheckBox* const> guns) {
    const bool on = fire.ticked();
    if (on) {
        light.setEnabled(true);
        heavy.setEnabled(true);
        // Turning fire on with heavy not ticked ticks light, so one of the pair is always ticked
        // afterwards.
        if (!heavy.ticked()) light.setValue(1);
    } else {
        light.setValue(0);
        heavy.setValue(0);
        light.setEnabled(false);
        heavy.setEnabled(false);
    }
    if (gunFrame) gunFrame->setEnabled(on);
    for (ui::CheckBox* gun : guns) {
        if (!on) gun->setValue(0);
        gun->setEnabled(on);
    }
}

void WireLightOrHeavy(ui::CheckBox& light, ui::CheckBox& heavy) {
    for (const auto& [pressed, partner] : {std::pair{&light, &heavy}, std::pair{&heavy, &light}})
        pressed->MouseUp = [pressed = pressed, partner = partner](int, int, double, double) {
            // Reads the pressed box after the press has changed it: light now ticked sets heavy to
            // 0, light now clear sets heavy to 1.
            partner->setValue(pressed->ticked() ? 0 : 1);
        };
}

bool GroupsTakeOffThemselves(Army army) {
    fmQuickMis& window = app().form<fmQuickMis>();
    for (Side groups : BothSides)
        if (ArmyOf(groups) == army && window.takeOffBox(groups).ticked()) return true;
    return false;
}

void TakeOffClicked(const AirbaseControls& base, std::optional<Army> owner) {
    // Clearing the box runs this rule once more for the new value, which ends the same way.
    if (owner && GroupsTakeOffThemselves(*owner)) base.takeOff.setValue(0);
    const bool traffic = base.takeOff.ticked();
    for (ui::Control* offered : std::initializer_list<ui::Control*>{
             &base.groupQuantityLabel, &base.groupQuantity, &base.planeQuantityLabel, &base.planeQuantity,
             &base.typeLabel, &base.type, &base.weaponsLabel, &base.weapons})
        offered->setEnabled(traffic);
}

void TypeChosen(const ui::ComboBox& type, ui::ComboBox& weapons) {
    if (!mainSV().StartupComplete) return;
    PopulateLoadoutList(weapons, type.text());
    // An empty loadout list leaves the weapons list with no choice.
    if (weapons.listCount() > 0) weapons.setListIndex(0);
}

void OfferWeaponsOfShownType(const AirbaseControls& base) {
    // Only a chosen type with no chosen weapon is refilled; a weapon already chosen is kept.
    if (base.type.listIndex() >= 0 && base.weapons.listIndex() < 0) TypeChosen(base.type, base.weapons);
}

void WireAirbaseRules(const AirbaseControls& base, std::function<std::optional<Army>()> owner) {
    // Each handler copies `base`, whose reference members still name the dialog's controls, so
    // those controls must outlive the handlers.
    base.antiAircraft.Click = [base] {
        AntiAircraftClicked(base.antiAircraft, base.light, base.heavy, &base.gunFrame, base.guns);
    };
    WireLightOrHeavy(base.light, base.heavy);
    // `owner` is asked at every click, so the base's side is read as it then stands.
    base.takeOff.Click = [base, owner = std::move(owner)] { TakeOffClicked(base, owner()); };
    base.type.Click = [base] { TypeChosen(base.type, base.weapons); };
}

}  // namespace sortiva
