// Gathering the quick mission's working values from the window and its dialogs.
#include "generator/mission/assembly_gathering.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/map_choice/map_load_paths.h"
#include "generator/route_map/route_map.h"
#include "generator/flight_groups/takeoff_landing_lines.h"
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
double GroupingDistance(std::string_view grouping) {
    constexpr double metres[] = {50, 100, 250, 500, 1000};
    for (int entry = 0; entry < 5; ++entry)
        if (grouping == UIString(490 + entry)) return metres[entry];
    return 0;
}

// The height above the lead of one of the offered texts ("50" or, in the advanced options, "50 metres");
// 0 for any other text.
std::int16_t HeightAboveLead(std::string_view text, std::string_view unit) {
    constexpr std::pair<std::string_view, std::int16_t> heights[] = {
        {"50", 50}, {"100", 100}, {"300", 300}, {"500", 500}, {"1000", 1000}};
    if (!text.ends_with(unit)) return 0;
    text.remove_suffix(unit.size());
    for (const auto& [digits, metres] : heights)
        if (text == digits) return metres;
    return 0;
}

// Point 2 of both routes: the routes' own, or in Individual Waypoints a bomb point moved by the tweak.
void GatherPoints(fmQuickMis& window, AssemblyValues& values) {
    const bool tweaked = app().form<fmAddOptions>().lstFormPnts.listCount() > 0;
    SideValues& player = values.side(Side::Player);
    SideValues& ai = values.side(Side::AI);
    player.Pnt2 = window.lstFlyPnts.list(2);
    ai.Pnt2 = window.lstFlyPntsAI.list(2);
    for (Side side : BothSides) {
        SideValues& own = values.side(side);
        own.AttackIndex = window.routeMap->attackPoint(side).index;
        own.PointAlts = window.routeMap->Alts(side);
        own.PointSpds = window.routeMap->Spds(side);
    }
    if (!window.optIndividual.value()) return;
    // A side without a moved point keeps its drawn one.
    if (window.chkPlyrBomb.ticked()) {
        if (tweaked && window.lstFlyPntsTwk.listCount() > 0) player.Pnt2 = window.lstFlyPntsTwk.list(0);
    } else if (window.chkAIBomb.ticked() && tweaked && window.lstFlyPntsAITwk.listCount() > 0) {
        ai.Pnt2 = window.lstFlyPntsAITwk.list(0);
    }
}

// Sets `text` to the decimal digits of `number`, without a text made on the way.
void AssignNumber(std::string& text, int number) {
    std::array<char, 12> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    text.assign(digits.data(), std::size_t(end - digits.data()));
}

// One side's formation settings in the advanced options.
struct AdvancedFormation {
    const ui::ComboBox& speed;
    const ui::Label& spacing;
    const ui::Label& height;
    const ui::Image& group2High;
    const ui::Image& group3High;
};

AdvancedFormation AdvancedFormationOf(const fmAdvanced& advanced, Side side) {
    if (side == Side::Player)
        return {advanced.cboPlyrSpeed, advanced.lblPlyrSpace, advanced.lblPlyrAlt, advanced.imgPlyr2High,
                advanced.imgPlyr3High};
    return {advanced.cboAISpeed, advanced.lblAISpace, advanced.lblAIAlt, advanced.imgAI2High,
            advanced.imgAI3High};
}

// Speeds, spacing and the heights of groups 2 to 4 above their lead: the window's own choices, or each
// side's advanced settings.
void GatherFormation(fmQuickMis& window, AssemblyValues& values) {
    if (!window.chkUseAdvanced.ticked()) {
        const double spacing = GroupingDistance(window.cboGrouping.text());
        const std::int16_t height = HeightAboveLead(window.cboAltAboveLead.text(), "");
        for (Side side : BothSides) {
            SideValues& own = values.side(side);
            own.GroupSpd = "350";
            own.GroupingDist = spacing;
            own.Grp4AboveLead = height;
        }
        return;
    }
    for (Side side : BothSides) {
        SideValues& own = values.side(side);
        const AdvancedFormation advanced = AdvancedFormationOf(app().form<fmAdvanced>(), side);
        own.GroupSpd = advanced.speed.text();
        own.GroupingDist = GroupingDistance(advanced.spacing.caption());
        const std::int16_t height = HeightAboveLead(advanced.height.caption(), " metres");
        own.Grp4AboveLead = height;
        own.Grp2AboveLead = advanced.group2High.visible() ? height : 0;
        own.Grp3AboveLead = advanced.group3High.visible() ? height : 0;
    }
}

// Each group's settings as the writers take them, its id and the enemy group it attacks in the air.
void GatherGroups(fmQuickMis& window, AssemblyValues& values) {
    // Each group's id and number of planes, and whether it has planes (a group without is attacked by none).
    bool hasPlanes[2][4];
    for (Side side : BothSides) {
        SideValues& own = values.side(side);
        const std::string prefix = CountryToDefaultSquadron(window.armyCombo(side).text());
        for (int group = 1; group <= 4; ++group) {
            const int at = group - 1;
            std::string& id = own.GroupID[at];
            id.reserve(prefix.size() + 2);
            id.append(prefix).append(1, '0').append(1, char('0' + at));
            const ui::ComboBox& planeNum = *window.planeNumCombo(side, group);
            own.PlaneNum[at] = planeNum.text();
            hasPlanes[std::size_t(side)][at] = planeNum.listIndex() > 0;
        }
    }

    fmAdvanced& advanced = app().form<fmAdvanced>();
    for (Side side : BothSides) {
        SideValues& own = values.side(side);
        const Side enemySide = OtherSide(side);
        const std::string_view enemyTag = SideTag(enemySide);
        const std::string fuelPercent = std::to_string(window.fuelCombo(side).listIndex() + 1) + "0";
        for (int group = 1; group <= 4; ++group) {
            const int at = group - 1;
            AssignNumber(own.Skill[at], window.skillCombo(side, group)->listIndex());
            own.Plane[at] = DisplayToClassName(window.planeCombo(side, group)->text());
            own.Fuel[at] = fuelPercent;
            own.Weapons[at] = window.weaponsCombo(side, group)->text();

            // The attacked group of the other side ("<side tag><group>"), when that group has planes.
            const std::string& attacked = advanced.targetList(side, group)->list(0);
            if (attacked.size() != enemyTag.size() + 1 || !attacked.starts_with(enemyTag)) continue;
            const int enemy = attacked.back() - '0';
            if (enemy >= 1 && enemy <= 4 && hasPlanes[std::size_t(enemySide)][enemy - 1])
                own.GroupTarget[at] = values.side(enemySide).GroupID[enemy - 1];
        }
    }
}

}  // namespace

AssemblyValues GatherAssemblyValues(fmQuickMis& window) {
    AssemblyValues values;
    GatherPoints(window, values);
    for (Side side : BothSides)
        values.side(side).GroupAlt = window.altitudeCombo(side).text();
    values.MapLine = MapLoadPathLine(CurrentMap());
    GatherFormation(window, values);
    GatherGroups(window, values);
    values.PlayerArmyNumber = PlayerIsAllied() ? "1" : "2";
    // Groups take off and land at their base unless something chose otherwise; the choice stays.
    MainSV& sv = mainSV();
    for (std::string* kind : {&sv.AILanding, &sv.AITakeOff, &sv.PlyrLanding, &sv.PlyrTakeOff})
        if (kind->empty()) *kind = "Base";
    SetTakeOffPoints(values.AxisTOff, values.AxisTOff1, values.AxisTOff2, values.AlliedTOff,
                     values.AlliedTOff1, values.AlliedTOff2);
    SetLandingPoints(values.AxisLanding, values.AxisLanding1, values.AxisLanding2, values.AlliedLanding,
                     values.AlliedLanding1, values.AlliedLanding2);
    return values;
}

}  // namespace sortiva
