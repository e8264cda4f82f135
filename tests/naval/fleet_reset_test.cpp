// The fleets set up afresh by each trigger, on maps with and without default fleet tracks, with and
// without a land base for both sides, in the French interface: the fleets, the tracks in picture units and
// in metres, the landing kinds, the group icons and the class lists the mission names the ships from.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/maps.h"
#include "support/list_entries.h"
#include "support/map_choice_program.h"

namespace sortiva {
namespace {

using testing::Entries;
using Texts = std::vector<std::string>;

// A map of the table and what its default tracks are, in picture units and in metres (worked out by hand
// in single precision from the fleet tables).
struct MapCase {
    const char* map;
    bool carrierStart;
    bool twoBase;
    Texts x, y, xAI, yAI, metres, metresAI;
};

const MapCase maps[] = {
    {"Okinawa", false, true, {"10000", "17000"}, {"7710", "7710"}, {"7000", "1000"}, {"510", "510"},
     {"151700 -5018.05", "268390 -5018.05"}, {"101690 115006", "1670 115006"}},
    {"Midway", true, false, {"13000", "6500"}, {"7700", "7700"}, {"6500", "13000"}, {"2000", "2000"},
     {"125710 10168.66", "17355 10168.66"}, {"17355 105187.7", "125710 105187.7"}},
    {"Nouvelle Guinée", false, true, {"600", "6000"}, {"6000", "7500"}, {"7000", "13000"}, {"800", "1200"},
     {"17568 67197.61", "175680 23277.61"}, {"204960 219453.6", "380640 207741.6"}},
    {"Berlin", false, false, {}, {}, {}, {}, {}, {}},
    {"Ile de Wake", true, false, {"8970", "4455"}, {"7440", "7440"}, {"4455", "8970"}, {"840", "840"},
     {"44985.06 -49751.42", "-30257.42 -49751.42"}, {"-30257.42 60237.59", "44985.06 60237.59"}},
};

// Everything a reset touches, as the program holds it.
struct FleetState {
    Texts allied, axis, x, y, xAI, yAI, metres, metresAI;
    std::string playerLanding, aiLanding;
    Texts plyrPlanes, aiPlanes, plyrPlanesAINavy, aiPlanesAINavy;
    Texts alliedClasses, axisClasses;  // the first two slots
    bool operator==(const FleetState&) const = default;
};

void PrintTo(const FleetState& s, std::ostream* out) {
    const auto texts = [out](const char* name, const Texts& list) {
        *out << "\n  " << name << ":";
        for (const std::string& text : list) *out << " [" << text << "]";
    };
    texts("allied", s.allied), texts("axis", s.axis), texts("x", s.x), texts("y", s.y);
    texts("xAI", s.xAI), texts("yAI", s.yAI), texts("metres", s.metres), texts("metresAI", s.metresAI);
    *out << "\n  landing: " << s.playerLanding << " / " << s.aiLanding;
    texts("lstPlyrPlanes", s.plyrPlanes), texts("lstAIPlanes", s.aiPlanes);
    texts("lstPlyrPlanesAINavy", s.plyrPlanesAINavy), texts("lstAIPlanesAINavy", s.aiPlanesAINavy);
    texts("allied classes", s.alliedClasses), texts("axis classes", s.axisClasses);
}

FleetState Current(fmQuickMis& w) {
    fmNavalProperties& e = app().form<fmNavalProperties>();
    const FleetClasses& classes = fleetClasses();
    return {Entries(e.lstAlliedNavalProp),
            Entries(e.lstAxisNavalProp),
            Entries(w.lstNavalX),
            Entries(w.lstNavalY),
            Entries(w.lstNavalXAI),
            Entries(w.lstNavalYAI),
            Entries(w.lstNavalPnts),
            Entries(w.lstNavalPntsAI),
            quickMisSV().QuickMisPlyrLandPnt,
            quickMisSV().QuickMisAILandPnt,
            Entries(e.lstPlyrPlanes),
            Entries(e.lstAIPlanes),
            Entries(e.lstPlyrPlanesAINavy),
            Entries(e.lstAIPlanesAINavy),
            {classes.AlliedFleetClasses[0], classes.AlliedFleetClasses[1]},
            {classes.AxisFleetClasses[0], classes.AxisFleetClasses[1]}};
}

void Fill(ui::TextList& list, const Texts& entries) {
    list.clear();
    for (const std::string& entry : entries) list.addItem(entry);
}

// A state away from every default: two ships a fleet, three-point tracks, icons on and off ships, the
// other landing kind than the map's.
const FleetState dirty = {{"USSCVGeneric 8570 4880 1", "Aurora 7000 4000 1"},
                          {"IJNCVGeneric 8570 4880 1", "Tirpitz 9000 6000 1"},
                          {"100", "200", "300"},
                          {"110", "210", "310"},
                          {"400", "500", "600"},
                          {"410", "510", "610"},
                          {"1 1", "2 2", "3 3"},
                          {"4 4", "5 5", "6 6"},
                          "",
                          "",
                          {"10600 250 None G1"},
                          {"5800 250 1 G1"},
                          {"5800 250 None G1"},
                          {"10600 250 1 G1"},
                          {"USSCVGeneric", "Aurora"},
                          {"IJNCVGeneric", "Tirpitz"}};

void MakeDirty(fmQuickMis& w, const MapCase& map) {
    fmNavalProperties& e = app().form<fmNavalProperties>();
    Fill(e.lstAlliedNavalProp, dirty.allied);
    Fill(e.lstAxisNavalProp, dirty.axis);
    Fill(w.lstNavalX, dirty.x), Fill(w.lstNavalY, dirty.y), Fill(w.lstNavalXAI, dirty.xAI);
    Fill(w.lstNavalYAI, dirty.yAI), Fill(w.lstNavalPnts, dirty.metres), Fill(w.lstNavalPntsAI, dirty.metresAI);
    quickMisSV().QuickMisPlyrLandPnt = quickMisSV().QuickMisAILandPnt = map.carrierStart ? "Base" : "Carrier";
    Fill(e.lstPlyrPlanes, dirty.plyrPlanes), Fill(e.lstAIPlanes, dirty.aiPlanes);
    Fill(e.lstPlyrPlanesAINavy, dirty.plyrPlanesAINavy), Fill(e.lstAIPlanesAINavy, dirty.aiPlanesAINavy);
    RefillFleetClasses();
}

FleetState Dirty(const MapCase& map) {
    FleetState state = dirty;
    state.playerLanding = state.aiLanding = map.carrierStart ? "Base" : "Carrier";
    return state;
}

// The map's defaults: one generic carrier a fleet, its tracks and their metres, the landing kind of the
// map, the class lists of the two carriers; the icons are the caller's.
FleetState Defaults(const MapCase& map, Texts plyrPlanes, Texts aiPlanes, Texts plyrPlanesAINavy,
                    Texts aiPlanesAINavy) {
    const std::string landing = map.carrierStart ? "Carrier" : "Base";
    return {{"USSCVGeneric 8570 4880 1"}, {"IJNCVGeneric 8570 4880 1"},
            map.x, map.y, map.xAI, map.yAI, map.metres, map.metresAI, landing, landing,
            std::move(plyrPlanes), std::move(aiPlanes), std::move(plyrPlanesAINavy), std::move(aiPlanesAINavy),
            {"USSCVGeneric", ""}, {"IJNCVGeneric", ""}};
}

struct Program : testing::MapChoiceProgram {
    Program() : MapChoiceProgram(true) {}
    void saveAndChangeEverything(const MapCase& map, std::string& path) {
        // A file needs a player route to be saved.
        for (ui::TextList* list : {&window().lstX, &window().lstY}) Fill(*list, {"1200", "4800"});
        path = test.programFolder().text("dirty.svt");
        test.platform().answerSaveDialog(path);
        window().mnuSave.userClick();
        chooseInList(map.map == std::string("Berlin") ? "Crimée" : "Berlin");
    }
};

struct Trigger {
    const char* name;
    // Puts the program on the map in the state before the trigger, and fires it.
    std::function<void(Program&, const MapCase&)> fire;
    std::function<FleetState(const MapCase&)> expected;
};

TEST(FleetReset, EachTriggerOnMapsWithAndWithoutTracksAndBases) {
    const Trigger triggers[] = {
        // A map chosen in the list: the default fleets with every icon back at its place without a ship.
        {"map",
         [](Program& p, const MapCase& map) {
             p.chooseInList(map.map == std::string("Berlin") ? "Crimée" : "Berlin");
             MakeDirty(p.window(), map);
             p.chooseInList(map.map);
         },
         [](const MapCase& map) {
             return Defaults(map, {"10600 250 None G1"}, {"5800 250 None G1"}, {"5800 250 None G1"},
                             {"10600 250 None G1"});
         }},
        // A waypoint mode: the tracks are emptied first; the own groups without a ship go on the lead ship.
        {"Union",
         [](Program& p, const MapCase& map) {
             p.chooseInList(map.map);
             p.window().optIndividual.setValue(true);
             MakeDirty(p.window(), map);
             p.window().optUnion.setValue(true);
         },
         [](const MapCase& map) {
             return Defaults(map, {"10600 250 0 G1"}, {"5800 250 1 G1"}, {"5800 250 None G1"},
                             {"10600 250 1 G1"});
         }},
        {"Individual",
         [](Program& p, const MapCase& map) {
             p.chooseInList(map.map);
             MakeDirty(p.window(), map);
             p.window().optIndividual.setValue(true);
         },
         [](const MapCase& map) {
             return Defaults(map, {"10600 250 0 G1"}, {"5800 250 1 G1"}, {"5800 250 None G1"},
                             {"10600 250 1 G1"});
         }},
        // Multiple Waypoints resets no fleet: it empties the tracks and the landing kinds (which a two-base
        // map then sets to its bases) and takes every group off its ship.
        {"Multiple",
         [](Program& p, const MapCase& map) {
             p.chooseInList(map.map);
             MakeDirty(p.window(), map);
             p.window().optMultiple.setValue(true);
         },
         [](const MapCase& map) {
             FleetState state = dirty;
             state.playerLanding = state.aiLanding = map.twoBase ? "Base" : "";
             state.x = state.y = state.xAI = state.yAI = state.metres = state.metresAI = {};
             state.plyrPlanes = state.aiPlanesAINavy = {"10600 250 None G1"};
             state.aiPlanes = state.plyrPlanesAINavy = {"5800 250 None G1"};
             return state;
         }},
        // A parameter file brings back what it saved, whatever the map's defaults.
        {"file",
         [](Program& p, const MapCase& map) {
             p.chooseInList(map.map);
             MakeDirty(p.window(), map);
             std::string path;
             p.saveAndChangeEverything(map, path);
             p.test.platform().answerOpenDialog(path);
             p.window().mnuOpen.userClick();
         },
         [](const MapCase& map) { return Dirty(map); }},
    };
    for (const Trigger& trigger : triggers)
        for (const MapCase& map : maps) {
            Program program;
            trigger.fire(program, map);
            EXPECT_EQ(Current(program.window()), trigger.expected(map)) << trigger.name << " on " << map.map;
            EXPECT_TRUE(program.test.platform().messages().empty()) << trigger.name << " on " << map.map;
        }
}

// A new plane list brings its first map (Guadalcanal for "Pacific Fighters"), which resets the fleets, and
// then sets them up once more: the own groups that the map's reset left without a ship go on the lead ship.
// A list without default tracks on its first map ("All": the Ardennes) leaves the tracks empty.
TEST(FleetReset, APlaneListSetsUpTheFleetsOnceMoreOnTheMapItBrings) {
    const MapCase guadalcanal = {"Guadalcanal", true, false, {"600", "800"}, {"6500", "2600"}, {"7400", "4300"},
                                 {"2000", "250"}, {"9231 27716.71", "12308 87763.06"},
                                 {"113849 97000.96", "66155.5 123944.8"}};
    const MapCase ardennes = {"Ardennes en Eté", false, false, {}, {}, {}, {}, {}, {}};
    Program program;
    fmQuickMis& w = program.window();
    program.chooseInList("Midway");
    MakeDirty(w, maps[1]);
    w.cboPlaneLists.setText("Pacific Fighters");
    ASSERT_EQ(CurrentMap(), "Guadalcanal");
    EXPECT_EQ(Current(w), Defaults(guadalcanal, {"10600 250 0 G1"}, {"5800 250 None G1"}, {"5800 250 None G1"},
                                   {"10600 250 0 G1"}));
    MakeDirty(w, guadalcanal);
    w.cboPlaneLists.setListIndex(0);
    ASSERT_EQ(CurrentMap(), ardennes.map);
    EXPECT_EQ(Current(w), Defaults(ardennes, {"10600 250 0 G1"}, {"5800 250 None G1"}, {"5800 250 None G1"},
                                   {"10600 250 0 G1"}));
}

// In the Multiple Waypoints mode only the fleets and the tracks in picture units are set afresh: the
// tracks in metres stay empty until a route is laid.
TEST(FleetReset, APlaneListInTheMultipleWaypointsModeLeavesTheMetresEmpty) {
    Program program;
    fmQuickMis& w = program.window();
    w.optMultiple.setValue(true);
    program.chooseInList("Midway");
    MakeDirty(w, maps[1]);
    w.cboPlaneLists.setText("Pacific Fighters");
    const FleetState state = Current(w);
    EXPECT_EQ(state.allied, Texts{"USSCVGeneric 8570 4880 1"});
    EXPECT_EQ(state.axis, Texts{"IJNCVGeneric 8570 4880 1"});
    EXPECT_EQ(state.x, (Texts{"600", "800"}));
    EXPECT_EQ(state.yAI, (Texts{"2000", "250"}));
    EXPECT_EQ(state.metres, Texts{});
    EXPECT_EQ(state.metresAI, Texts{});
}

}  // namespace
}  // namespace sortiva
