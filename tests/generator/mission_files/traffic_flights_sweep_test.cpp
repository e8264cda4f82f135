// "Aircraft Taking Off" over every map of every plane list, in English and in French: both sides' traffic
// (or, on the maps with one airbase, its owner's), one and two flights, in the Individual and the Multiple
// Waypoints modes, and on the maps with two variable bases every pair of owners with both bases' options
// asking for traffic. Every mission assembled passes the mission-file checker; its wing list names a
// traffic flight wherever the map has a circuit for the base and the options give the flight its
// aircraft, and only there.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/pacific_airbase_sv.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/map_choice/active_airbases.h"
#include "generator/map_choice/variable_bases.h"
#include "generator/mission/mission_sections.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/map_choice_program.h"
#include "support/mission_file_check.h"
#include "support/mission_program.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::MissionProgram;
using Lines = std::vector<std::string>;

// The maps that have no traffic circuit: their airbases send no traffic.
const std::set<std::string> mapsWithoutCircuits{"Balaton", "Kursk", "Online Island 6", "Online Mountains"};

// The traffic ids of the assembled wing list.
std::size_t TrafficIds(const Lines& lines) {
    const auto start = std::find(lines.begin(), lines.end(), "[Wing]");
    if (start == lines.end()) return 0;
    const auto end = std::find_if(start + 1, lines.end(), [](const std::string& line) { return line.starts_with("["); });
    return std::size_t(std::count_if(start + 1, end, [](const std::string& line) {
        return line.starts_with("  ") && line.size() > 4 && line[line.size() - 2] == '1' &&
               std::string("0123").find(line.back()) != std::string::npos;
    }));
}

struct Seen {
    int missions = 0, withTraffic = 0;
    std::set<std::string> mapsWithTraffic;
};

void CheckMission(MissionProgram& program, const std::string& what, std::size_t expected, Seen& seen) {
    const Lines lines = program.assemble();
    EXPECT_EQ(testing::MissionFileFaults(lines, testing::CatalogueLoadouts), Lines{}) << what;
    const std::size_t ids = TrafficIds(lines);
    EXPECT_EQ(ids, expected) << what;
    ++seen.missions;
    if (ids) {
        ++seen.withTraffic;
        seen.mapsWithTraffic.insert(CurrentMap());
    }
}

// The traffic of the maps with one base per side: both boxes ticked as the user can, their lists as the
// defaults leave them; a side's flights are expected where its box takes the tick and its type and loadout
// lists are not empty.
void SweepOneBaseMap(MissionProgram& program, const std::string& what, Seen& seen) {
    fmAddOptions& options = app().form<fmAddOptions>();
    for (const char* flights : {"1", "2"}) {
        std::size_t expected = 0;
        for (Army army : {Army::Axis, Army::Allied}) {
            const bool allied = army == Army::Allied;
            ui::CheckBox& box = allied ? options.chkTakeOffRed : options.chkTakeOffBlue;
            box.setValue(0);
            if (box.enabled()) box.userClick();
            (allied ? options.cboRedGrpQty : options.cboBlueGrpQty).setText(flights);
            const bool whole = !(allied ? options.cboRedType : options.cboBlueType).text().empty() &&
                               !(allied ? options.cboRedWeapons : options.cboBlueWeapons).text().empty();
            if (box.ticked() && whole && !mapsWithoutCircuits.contains(CurrentMap()))
                expected += std::size_t(std::stoi(flights));
        }
        CheckMission(program, what + " / " + flights + " flights", expected, seen);
    }
}

// The traffic of both variable bases with every pair of owners, one and two flights each.
void SweepVariableBases(MissionProgram& program, const std::string& what, Seen& seen) {
    for (const char* owner1 : {"Allied", "Axis"})
        for (const char* owner2 : {"Allied", "Axis"})
            for (const char* flights : {"1", "2"}) {
                mainSV().CurBase1 = owner1;
                mainSV().CurBase2 = owner2;
                SortActiveBases();
                auto options = [&](const char* owner) {
                    const bool allied = std::string(owner) == "Allied";
                    return std::string("1|1|1|1|1|0|1|1|1|1|1|1|1|") + flights + "|4|" +
                           (allied ? "P_40M" : "A6M2") + "|default|0";
                };
                pacificAirbaseSV().MVBBase1Props = options(owner1);
                pacificAirbaseSV().MVBBase2Props = options(owner2);
                CheckMission(program, what + " / bases " + owner1 + " " + owner2 + " / " + flights + " flights",
                             2 * std::size_t(std::stoi(flights)), seen);
            }
}

void SweepPlaneList(bool french, int planeList, std::set<std::string>& swept, Seen& seen) {
    MissionProgram program(testing::ModSettings(french));
    fmQuickMis& w = program.window();
    w.show();
    w.cboPlaneLists.setListIndex(planeList);
    ui::ListBox& maps = app().form<fmMapList>().lstMaps;
    ASSERT_GT(maps.listCount(), 0);
    for (int m = 0; m < maps.listCount(); ++m) {
        maps.setListIndex(m);
        const std::string map = CurrentMap();
        if (!swept.insert(map).second) continue;
        for (ui::OptionButton* mode : {&w.optIndividual, &w.optMultiple}) {
            mode->setValue(true);
            for (const bool playerAllied : {true, false}) {
                for (int i = 0; i < w.cboPlyrArmy.listCount(); ++i)
                    if (w.IsAlliedNation(w.cboPlyrArmy.list(i)) == playerAllied) {
                        w.cboPlyrArmy.setListIndex(i);
                        break;
                    }
                for (Side side : BothSides)
                    for (int group = 2; group <= 4; ++group)
                        w.planeNumCombo(side, group)->setListIndex(0);
                if (mode == &w.optMultiple) {
                    // Each point with its groups' altitudes and speeds, as the route map records them.
                    const Lines altitudes(3, "1000 1000 1000 1300 "), speeds(3, "350350350400");
                    program.layMultipleRoute(Side::Player, {"10000 20000", "15000.5 25000.25", "20001 30000.5"},
                                             {"1000 4000", "1100 3900", "1200 3800"}, altitudes, speeds);
                    program.layMultipleRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"},
                                             {"3000 2000", "2900 2100", "2800 2200"}, altitudes, speeds);
                } else {
                    program.layRoute(Side::Player, {"10000 20000", "15000.5 25000.25", "20001 30000.5"});
                    program.layRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
                }
                w.chkAirbase.setValue(0);
                w.chkAirbase.userClick();
                ASSERT_TRUE(w.chkAirbase.ticked()) << map;
                const std::string what = map + " / " + std::string(mode->name()) + " / player " + w.cboPlyrArmy.text();
                if (quickMisSV().MultiVariableBaseMap)
                    SweepVariableBases(program, what, seen);
                else
                    SweepOneBaseMap(program, what, seen);
            }
        }
    }
}

TEST(TrafficFlightsSweep, EveryMapOfEveryPlaneListWritesWholeTrafficFlights) {
    Seen seen;
    std::set<std::string> swept;
    for (int planeList = 0; planeList < 4; ++planeList)
        SweepPlaneList(false, planeList, swept, seen);
    EXPECT_GT(seen.withTraffic, seen.missions / 2);
    for (const char* map : {"Berlin", "Ardennes Summer", "Pacific", "Midway", "Burma", "Slovakia", "Sardegna",
                            "Okinawa", "Kyushu", "Sakishima", "The Slot 1944", "New Guinea", "Malvinas/Falklands"})
        EXPECT_TRUE(seen.mapsWithTraffic.contains(map)) << map;
}

TEST(TrafficFlightsSweep, EveryMapInFrenchWritesWholeTrafficFlights) {
    Seen seen;
    std::set<std::string> swept;
    SweepPlaneList(true, 0, swept, seen);
    for (const char* map : {"Ardennes en Eté", "Pacifique", "Crimée", "Nouvelle Guinée", "Okinawa"})
        EXPECT_TRUE(seen.mapsWithTraffic.contains(map)) << map;
}

}  // namespace
}  // namespace sortiva
