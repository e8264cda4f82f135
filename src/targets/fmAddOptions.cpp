#include "targets/fmAddOptions.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/flight_groups.h"

namespace sortiva {
namespace {

constexpr int boxHeight = 255;

void look(ui::Control& control) {
    control.setBackColor(ui::colours::darkGrey);
    control.setForeColor(ui::colours::white);
}

void box(ui::CheckBox& check, const char* caption, int left, int top, int width) {
    check.setCaption(caption);
    check.move(left, top, width, boxHeight);
    look(check);
}

// Anti-aircraft fire offers its light and heavy choices while ticked, light ticked when heavy is not, and
// clears and shuts them otherwise.
void OfferLightOrHeavy(const ui::CheckBox& fire, ui::CheckBox& light, ui::CheckBox& heavy) {
    const bool on = fire.ticked();
    light.setEnabled(on);
    heavy.setEnabled(on);
    if (on && !heavy.ticked()) light.setValue(1);
    if (!on) {
        light.setValue(0);
        heavy.setValue(0);
    }
}

void frame(ui::Frame& frame, const char* caption, int left, int top, int width, int height) {
    frame.setCaption(caption);
    frame.move(left, top, width, height);
    look(frame);
}

void chooseOnly(ui::ComboBox& combo, int left, int top, int width) {
    combo.setStyle(ui::ComboBox::Style::DropDownList);
    combo.move(left, top, width, 315);
    combo.setBackColor(ui::colours::black);
    combo.setForeColor(ui::colours::white);
}

}  // namespace

fmAddOptions::fmAddOptions(ui::Session& session) : ui::Form(session, "fmAddOptions") {
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    move(0, 0, 10260, 8160);

    // The groups kept out of the ground attack, and the forced ground attack, cleared and disabled until
    // a bomb point is chosen.
    frame(fraExclude, "Exclude From G/Attack", 120, 120, 2280, 3720);
    const char* excludeCaptions[] = {"AI Group 1",     "AI Group 2",     "AI Group 3",     "AI Group 4",
                                     "Player Group 1", "Player Group 2", "Player Group 3", "Player Group 4"};
    const int excludeTops[] = {240, 660, 1080, 1500, 2040, 2460, 2880, 3300};
    ui::CheckBox* excludeBoxes[] = {&chkExcludeAIGrp1,   &chkExcludeAIGrp2,   &chkExcludeAIGrp3,
                                    &chkExcludeAIGrp4,   &chkExcludePlyrGrp1, &chkExcludePlyrGrp2,
                                    &chkExcludePlyrGrp3, &chkExcludePlyrGrp4};
    for (int index = 0; index < 8; ++index)
        box(*excludeBoxes[index], excludeCaptions[index], 180, excludeTops[index], 1800);
    box(chkForceGAttack, "Force Ground Attack", 2520, 120, 2400);
    chkForceGAttack.setEnabled(false);
    frame(fraTwkRange, "Tweak Range", 2520, 480, 2400, 3360);
    fraTwkRange.setEnabled(false);

    frame(fraGroundObjs, "Ground Objects (Bombing)", 120, 3960, 4800, 1600);
    box(chkPlyrSearchLights, "Player Search Lights", 120, 240, 2280);
    box(chkPlyrAntiAircraft, "Player Anti Aircraft", 2400, 240, 2280);
    box(chkPlyrLightAA, "Light", 2640, 540, 1000);
    box(chkPlyrHeavyAA, "Heavy", 3660, 540, 1000);
    box(chkAISearchLights, "AI Search Lights", 120, 900, 2280);
    box(chkAIAntiAircraft, "AI Anti Aircraft", 2400, 900, 2280);
    box(chkAILightAA, "Light", 2640, 1200, 1000);
    box(chkAIHeavyAA, "Heavy", 3660, 1200, 1000);
    for (ui::CheckBox* choice : {&chkPlyrLightAA, &chkPlyrHeavyAA, &chkAILightAA, &chkAIHeavyAA})
        choice->setEnabled(false);
    fraGroundObjs.setEnabled(false);

    // The airbase options: the Blue (Axis) column on the left, the Red (Allied) one on the right; the
    // type lists are disabled until their side's traffic flights are asked for.
    frame(fraAirBase, "Airbase Options", 5040, 120, 5100, 2160);
    const int blue = 120, red = 2640;
    box(chkTakeOffBlue, "Aircraft Taking Off", blue, 240, 2340);
    box(chkTakeOffRed, "Aircraft Taking Off", red, 240, 2340);
    chooseOnly(cboBlueType, blue, 540, 2340);
    chooseOnly(cboRedType, red, 540, 2340);
    cboBlueType.setEnabled(false);
    cboRedType.setEnabled(false);
    for (ui::ComboBox* quantity : {&cboBlueGrpQty, &cboRedGrpQty}) {
        chooseOnly(*quantity, quantity == &cboBlueGrpQty ? blue : red, 960, 600);
        quantity->addItem("1");
        quantity->addItem("2");
        quantity->setListIndex(0);
    }
    box(chkVehiclesBlue, "Vehicles", blue, 1380, 2340);
    box(chkVehiclesRed, "Vehicles", red, 1380, 2340);
    box(chkCameraBlue, "Camera", blue, 1740, 2340);
    box(chkCameraRed, "Camera", red, 1740, 2340);
    for (Army army : {Army::Axis, Army::Allied}) {
        const AirbaseOptions side = airbaseOptions(army);
        const int left = army == Army::Axis ? blue : red;
        side.heading.setCaption(army == Army::Axis ? "Blue Airbase" : "Red Airbase");
        side.heading.move(left, 2100, 2340, 210);
        side.heading.setTransparent(true);
        side.heading.setForeColor(ArmyColour(army));
        box(side.searchLights, "Search Lights", left, 2400, 2340);
        box(side.antiAircraft, "Anti Aircraft Fire", left, 2760, 2340);
        box(side.light, "Light", left + 240, 3120, 1000);
        box(side.heavy, "Heavy", left + 1260, 3120, 1000);
        frame(side.gunFrame, "AA Quantity", left, 3480, 2340, 900);
        for (int gun = 0; gun < 6; ++gun)
            box(*side.guns[std::size_t(gun)], ("AA " + std::to_string(gun + 1)).c_str(), 120 + (gun % 3) * 740,
                240 + (gun / 3) * 300, 700);
        // No anti-aircraft fire at first, so its choices are shut.
        for (ui::Control* shut : std::initializer_list<ui::Control*>{&side.light, &side.heavy, &side.gunFrame})
            shut->setEnabled(false);
        for (ui::CheckBox* gun : side.guns)
            gun->setEnabled(false);
    }
    fraAirBase.setHeight(4500);
    fraAirBase.setEnabled(false);

    frame(fraGroundAttac, "Vehicle Targets", 5040, 4740, 2520, 1440);
    frame(fraAntiShip, "Ship Targets", 7620, 4740, 2520, 1440);
    fraGroundAttac.setEnabled(false);
    fraAntiShip.setEnabled(false);

    frame(fraForceAssign, "Force Assigned Attack", 5040, 6300, 5100, 1680);
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            const std::string caption = (side == Side::AI ? "AI Grp " : "Player ") + std::to_string(group);
            ui::CheckBox& assign = *assignBox(side, group);
            box(assign, caption.c_str(), 120 + (group - 1) * 1230, side == Side::AI ? 240 : 960, 1200);
            assign.setEnabled(false);
        }
    const std::pair<ui::Label*, ui::ComboBox*> targets[] = {{&lblAITarget, &cboAITarget},
                                                            {&lblPlyrTarget, &cboPlyrTarget}};
    for (const auto& [label, combo] : targets) {
        const int top = label == &lblAITarget ? 600 : 1320;
        label->setCaption(label == &lblAITarget ? "AI Target" : "Player Target");
        label->move(120, top + 30, 1320, 210);
        label->setTransparent(true);
        label->setForeColor(ui::colours::white);
        chooseOnly(*combo, 1500, top, 1920);
        combo->addItem("Airbase");
        combo->addItem("Anchored Ships");
        combo->setListIndex(0);
        label->setEnabled(false);
        combo->setEnabled(false);
    }

    chkAABlue.Click = [this] { AntiAircraftClicked(Army::Axis); };
    chkAARed.Click = [this] { AntiAircraftClicked(Army::Allied); };
    chkPlyrAntiAircraft.Click = [this] { GroundAntiAircraftClicked(Side::Player); };
    chkAIAntiAircraft.Click = [this] { GroundAntiAircraftClicked(Side::AI); };
    // The bomb points' guns are light or heavy: releasing the mouse on one choice sets the other to the
    // opposite value.
    const std::pair<ui::CheckBox*, ui::CheckBox*> lightOrHeavy[] = {{&chkPlyrLightAA, &chkPlyrHeavyAA},
                                                                    {&chkPlyrHeavyAA, &chkPlyrLightAA},
                                                                    {&chkAILightAA, &chkAIHeavyAA},
                                                                    {&chkAIHeavyAA, &chkAILightAA}};
    for (const auto& [released, other] : lightOrHeavy)
        released->MouseUp = [released = released, other = other](int, int, double, double) {
            other->setValue(released->ticked() ? 0 : 1);
        };
    chkTakeOffBlue.Click = [this] { TakeOffClicked(Army::Axis); };
    chkTakeOffRed.Click = [this] { TakeOffClicked(Army::Allied); };
}

fmAddOptions::AirbaseOptions fmAddOptions::airbaseOptions(Army army) {
    if (army == Army::Axis)
        return {lblAISettings,   chkCameraBlue,
                chkVehiclesBlue, chkSearchLightBlue,
                chkAABlue,       chkAALightBlue,
                chkAAHeavyBlue,  fraBlueAAQty,
                {&chkBlueGun1, &chkBlueGun2, &chkBlueGun3, &chkBlueGun4, &chkBlueGun5, &chkBlueGun6},
                chkTakeOffBlue,  cboBlueGrpQty,
                cboBlueType};
    return {lblPlyrSettings, chkCameraRed,
            chkVehiclesRed,  chkSearchLightRed,
            chkAARed,        chkAALightRed,
            chkAAHeavyRed,   fraRedAAQty,
            {&chkRedGun1, &chkRedGun2, &chkRedGun3, &chkRedGun4, &chkRedGun5, &chkRedGun6},
            chkTakeOffRed,   cboRedGrpQty,
            cboRedType};
}

void fmAddOptions::AntiAircraftClicked(Army army) {
    const AirbaseOptions side = airbaseOptions(army);
    const bool fire = side.antiAircraft.ticked();
    OfferLightOrHeavy(side.antiAircraft, side.light, side.heavy);
    side.gunFrame.setEnabled(fire);
    for (ui::CheckBox* gun : side.guns) {
        if (!fire) gun->setValue(0);
        gun->setEnabled(fire);
    }
}

void fmAddOptions::GroundAntiAircraftClicked(Side side) {
    if (side == Side::Player)
        OfferLightOrHeavy(chkPlyrAntiAircraft, chkPlyrLightAA, chkPlyrHeavyAA);
    else
        OfferLightOrHeavy(chkAIAntiAircraft, chkAILightAA, chkAIHeavyAA);
}

void fmAddOptions::TakeOffClicked(Army army) {
    const AirbaseOptions side = airbaseOptions(army);
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    for (Side groups : BothSides)
        if (quickMis.takeOffBox(groups).ticked() && ArmyOf(groups) == army) side.takeOff.setValue(0);
    const bool traffic = side.takeOff.ticked();
    side.groupQuantity.setEnabled(traffic);
    side.type.setEnabled(traffic);
}

ui::CheckBox* fmAddOptions::excludeBox(Side side, int group) {
    return groupMember<ui::CheckBox>(
        side, group, {&chkExcludePlyrGrp1, &chkExcludePlyrGrp2, &chkExcludePlyrGrp3, &chkExcludePlyrGrp4},
        {&chkExcludeAIGrp1, &chkExcludeAIGrp2, &chkExcludeAIGrp3, &chkExcludeAIGrp4});
}

ui::CheckBox* fmAddOptions::assignBox(Side side, int group) {
    return groupMember<ui::CheckBox>(side, group,
                                     {&chkPlyrAssign1, &chkPlyrAssign2, &chkPlyrAssign3, &chkPlyrAssign4},
                                     {&chkAIAssign1, &chkAIAssign2, &chkAIAssign3, &chkAIAssign4});
}

void fmAddOptions::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    hideOnUserClose(cancel, mode);
}

// Stand-in: the tweak's target dot with its guide lines, the quadrant labels and the adjustment list come
// with the level-bombing tweak; the offsets and both sides' moved bomb points are emptied.
void fmAddOptions::ResetBombTweak() {
    lstFormPnts.clear();
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    quickMis.lstFlyPntsTwk.clear();
    quickMis.lstFlyPntsAITwk.clear();
}

}  // namespace sortiva
