#include "targets/variable_airbase_options.h"

#include <array>
#include <cstdint>

#include "catalogues/airbase_type_lists.h"
#include "core/numbers.h"
#include "data/pacific_airbase_sv.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "targets/base_flight_types.h"
#include "targets/fmVarAirbaseOpts.h"

namespace sortiva {
namespace {

constexpr int FieldCount = 18;

// The check boxes of fields 1 to 13, in field order.
std::array<ui::CheckBox*, 13> BoxFields(fmVarAirbaseOpts& d) {
    return {&d.chkVehicles, &d.chkCamera, &d.chkSearchLight, &d.chkAA,   &d.chkAALight,
            &d.chkAAHeavy,  &d.chkGun1,   &d.chkGun2,        &d.chkGun3, &d.chkGun4,
            &d.chkGun5,     &d.chkGun6,   &d.chkTakeOff};
}

// A box from its field: the field's value to the nearest whole number, an empty field 0; a value the box
// does not take (a box is 0, 1 or 2) leaves it clear.
void SetBoxFromField(ui::CheckBox& box, const std::string& field) {
    const std::optional<int> value = core::wholeNumberOf<int>(core::valueOf(field));
    box.setValue(value && *value >= 0 && *value <= 2 ? *value : 0);
}

// A choose-only list set to a text; a text it lacks sets `otherwise`.
void ChooseOr(ui::ComboBox& list, const std::string& text, const std::string& otherwise) {
    list.setText(list.findExact(text) >= 0 ? text : otherwise);
}

}  // namespace

std::string* EditedBaseProps() {
    PacificAirbaseSV& bases = pacificAirbaseSV();
    switch (quickMisSV().MVBEditBase) {
        case 1:
            return &bases.MVBBase1Props;
        case 2:
            return &bases.MVBBase2Props;
        default:
            return nullptr;
    }
}

std::optional<Army> EditedBaseOwner() {
    const std::int16_t base = quickMisSV().MVBEditBase;
    if (base != 1 && base != 2) return std::nullopt;
    const std::string& owner = base == 1 ? mainSV().CurBase1 : mainSV().CurBase2;
    if (owner == "Allied") return Army::Allied;
    if (owner == "Axis") return Army::Axis;
    return std::nullopt;
}

void SaveVarAirbaseOpts() {
    std::string* props = EditedBaseProps();
    if (!props) return;
    fmVarAirbaseOpts& d = app().form<fmVarAirbaseOpts>();
    std::string text;
    for (const ui::CheckBox* box : BoxFields(d))
        text += std::to_string(box->value()) + "|";
    for (const ui::ComboBox* list : {&d.cboGrpQty, &d.cboPlaneQty, &d.cboType, &d.cboWeapons})
        text += list->text() + "|";
    text += std::to_string(d.chkRetainPlane.value());
    *props = text;
}

void LoadVarAirbaseOpts() {
    const std::string* props = EditedBaseProps();
    if (!props) return;
    if (IsBlank(*props)) {
        ResetVarAirbaseOpts();
        return;
    }
    // Setting a box runs its rule: ticking anti-aircraft fire ticks Light before fields 5 and 6 set Light
    // and Heavy as stored, and setting the take-off box clears it again while its side's groups take off.
    fmVarAirbaseOpts& d = app().form<fmVarAirbaseOpts>();
    const std::string stored = *props;
    int field = 1;
    for (ui::CheckBox* box : BoxFields(d))
        SetBoxFromField(*box, GetField(stored, "|", field++));
    ChooseOr(d.cboGrpQty, GetField(stored, "|", 14), "1");
    ChooseOr(d.cboPlaneQty, GetField(stored, "|", 15), "4");
    SetBoxFromField(d.chkRetainPlane, GetField(stored, "|", FieldCount));
    if (quickMisSV().AllowResetTOffPlaneType)
        if (const std::optional<Army> owner = EditedBaseOwner()) SetDefaultTypeOf(*owner, d.cboType);
}

void ResetVarAirbaseOpts() {
    fmVarAirbaseOpts& d = app().form<fmVarAirbaseOpts>();
    for (ui::CheckBox* box : BoxFields(d))
        box->setValue(0);
    d.cboGrpQty.setText("1");
    d.cboPlaneQty.setText("4");
    d.chkRetainPlane.setValue(0);
}

void OpenVarAirbaseOpts(fmQuickMis& window) {
    fmVarAirbaseOpts& d = app().form<fmVarAirbaseOpts>();
    // Centred on the map frame where it stands on the screen.
    const ui::Frame& frame = window.fraMap;
    d.move(window.left() + frame.left() + frame.width() / 2 - d.width() / 2,
           window.top() + frame.top() + frame.height() / 2 - d.height() / 2);
    d.lblAirbase.setCaption(quickMisSV().MVBEditBaseName);

    const std::string* props = EditedBaseProps();
    const std::optional<Army> owner = EditedBaseOwner();
    if (props && owner) {
        d.lblAirbase.setForeColor(ArmyColour(*owner));
        if (*owner == Army::Axis)
            PopulateBlueTypeList(d.cboType);
        else
            PopulateRedTypeList(d.cboType);
        // The stored aircraft and weapons, while the sides stand as they were stored; the owner's default
        // aircraft otherwise, or when the list lacks the stored one.
        const std::string type = GetField(*props, "|", 16);
        const bool stored = !props->empty() && !quickMisSV().AllowResetTOffPlaneType;
        if (stored && d.cboType.findExact(type) >= 0) {
            d.cboType.setText(type);
            const std::string weapons = GetField(*props, "|", 17);
            if (d.cboWeapons.findExact(weapons) >= 0) d.cboWeapons.setText(weapons);
        } else {
            // Choosing the default refills the weapons; without one there are none to offer.
            SetDefaultTypeOf(*owner, d.cboType);
            if (d.cboType.listIndex() < 0) d.cboWeapons.clear();
        }
    }
    LoadVarAirbaseOpts();
    d.showModal(&window);
}

}  // namespace sortiva
