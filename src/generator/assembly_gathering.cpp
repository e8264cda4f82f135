// Gathering the quick mission's working values from the window and its dialogs.
#include "generator/assembly_gathering.h"

#include <cstdint>
#include <string>

#include "generator/fmAdvanced.h"
#include "generator/fmQuickMis.h"
#include "generator/map_load_paths.h"
#include "shell/aircraft_names.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

// The sideways spacing of a grouping text (strings 490 to 494 in the interface language); 0 for any other
// text.
double GroupingDistance(const std::string& grouping) {
    constexpr double metres[] = {50, 100, 250, 500, 1000};
    for (int entry = 0; entry < 5; ++entry)
        if (grouping == UIString(490 + entry)) return metres[entry];
    return 0;
}

// The height above the lead of one of the offered texts ("50" or, in the advanced options, "50 metres");
// 0 for any other text.
std::int16_t HeightAboveLead(const std::string& text, const std::string& unit) {
    for (std::int16_t metres : {50, 100, 300, 500, 1000})
        if (text == std::to_string(metres) + unit) return metres;
    return 0;
}

// Point 2 of both routes: the routes' own, or in Individual Waypoints a bomb point moved by the tweak.
void GatherPoints(fmQuickMis& window, AssemblyValues& values) {
    const bool tweaked = app().form<fmAddOptions>().lstFormPnts.listCount() > 0;
    values.PlyrPnt2 = window.lstFlyPnts.list(2);
    values.AIPnt2 = window.lstFlyPntsAI.list(2);
    if (!window.optIndividual.value()) return;
    if (window.chkPlyrBomb.ticked()) {
        if (tweaked) values.PlyrPnt2 = window.lstFlyPntsTwk.list(0);
    } else if (window.chkAIBomb.ticked() && tweaked) {
        values.AIPnt2 = window.lstFlyPntsAITwk.list(0);
    }
}

// Speeds, spacing and the heights of groups 2 to 4 above their lead: the window's own choices, or each
// side's advanced settings.
void GatherFormation(fmQuickMis& window, AssemblyValues& values) {
    if (!window.chkUseAdvanced.ticked()) {
        values.PlyrGroupSpd = values.AIGroupSpd = "350";
        values.PlyrGroupingDist = values.AIGroupingDist = GroupingDistance(window.cboGrouping.text());
        values.PlyrGrp4AboveLead = values.AIGrp4AboveLead =
            HeightAboveLead(window.cboAltAboveLead.text(), "");
        return;
    }
    fmAdvanced& advanced = app().form<fmAdvanced>();
    values.PlyrGroupSpd = advanced.cboPlyrSpeed.text();
    values.AIGroupSpd = advanced.cboAISpeed.text();
    values.PlyrGroupingDist = GroupingDistance(advanced.lblPlyrSpace.caption());
    values.AIGroupingDist = GroupingDistance(advanced.lblAISpace.caption());

    const std::int16_t player = HeightAboveLead(advanced.lblPlyrAlt.caption(), " metres");
    values.PlyrGrp4AboveLead = player;
    values.PlyrGrp2AboveLead = advanced.imgPlyr2High.visible() ? player : 0;
    values.PlyrGrp3AboveLead = advanced.imgPlyr3High.visible() ? player : 0;
    const std::int16_t ai = HeightAboveLead(advanced.lblAIAlt.caption(), " metres");
    values.AIGrp4AboveLead = ai;
    values.AIGrp2AboveLead = advanced.imgAI2High.visible() ? ai : 0;
    values.AIGrp3AboveLead = advanced.imgAI3High.visible() ? ai : 0;
}

// Each group's settings as the writers take them, its id and the enemy group it attacks in the air.
void GatherGroups(fmQuickMis& window, AssemblyValues& values) {
    const std::string playerPrefix = CountryToDefaultSquadron(window.cboPlyrArmy.text());
    const std::string aiPrefix = CountryToDefaultSquadron(window.cboAIArmy.text());
    for (int group = 1; group <= 4; ++group) {
        const std::string number = "0" + std::to_string(group - 1);
        values.PlyrGroupID[group - 1] = playerPrefix + number;
        values.AIGroupID[group - 1] = aiPrefix + number;
    }

    fmAdvanced& advanced = app().form<fmAdvanced>();
    for (bool player : {true, false}) {
        ui::ComboBox& fuel = player ? window.cboPlyrFuel : window.cboAIFuel;
        for (int group = 1; group <= 4; ++group) {
            const int at = group - 1;
            (player ? values.PlyrPlaneNum : values.AIPlaneNum)[at] =
                window.planeNumCombo(player, group)->text();
            (player ? values.PlyrSkill : values.AISkill)[at] =
                std::to_string(window.skillCombo(player, group)->listIndex());
            (player ? values.PlyrPlane : values.AIPlane)[at] =
                DisplayToClassName(window.planeCombo(player, group)->text());
            (player ? values.PlyrFuel : values.AIFuel)[at] = std::to_string(fuel.listIndex() + 1) + "0";
            (player ? values.PlyrWeapons : values.AIWeapons)[at] = window.weaponsCombo(player, group)->text();

            // The attacked group of the other side, when that group has planes.
            const std::string attacked = advanced.targetList(player, group)->list(0);
            std::string& target = (player ? values.PlyrGroupTarget : values.AIGroupTarget)[at];
            for (int enemy = 1; enemy <= 4; ++enemy) {
                if (attacked != (player ? "AI" : "Plyr") + std::to_string(enemy)) continue;
                if (window.planeNumCombo(!player, enemy)->listIndex() > 0)
                    target = (player ? values.AIGroupID : values.PlyrGroupID)[enemy - 1];
                break;
            }
        }
    }
}

}  // namespace

AssemblyValues GatherAssemblyValues(fmQuickMis& window) {
    AssemblyValues values;
    GatherPoints(window, values);
    values.PlyrGroupAlt = window.cboPlyrAltitude.text();
    values.AIGroupAlt = window.cboAIAltitude.text();
    values.MapLine = MapLoadPathLine(CurrentMap());
    GatherFormation(window, values);
    GatherGroups(window, values);
    values.PlayerArmyNumber = PlayerIsAllied() ? "1" : "2";
    // Groups take off and land at their base unless something chose otherwise; the choice stays.
    MainSV& sv = mainSV();
    for (std::string* kind : {&sv.AILanding, &sv.AITakeOff, &sv.PlyrLanding, &sv.PlyrTakeOff})
        if (kind->empty()) *kind = "Base";
    window.SetTakeOffPoints(values.AxisTOff, values.AxisTOff1, values.AxisTOff2, values.AlliedTOff,
                            values.AlliedTOff1, values.AlliedTOff2);
    window.SetLandingPoints(values.AxisLanding, values.AxisLanding1, values.AxisLanding2,
                            values.AlliedLanding, values.AlliedLanding1, values.AlliedLanding2);
    return values;
}

}  // namespace sortiva
