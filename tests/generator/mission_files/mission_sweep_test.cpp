// Create Mission over every map of every plane list, in the Union and Individual modes, with populated
// airbases and anchored shipping, groups 2 to 4 of both sides with every plane count from map to map, for
// each side's landing choices and, on the maps with two variable bases, every owner and chosen base: every
// written mission passes the mission-file checker and writes each group with its planes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "catalogues/loadout_lists.h"
#include "core/text_file.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/route_map/route_map.h"
#include "generator/map_choice/map_list.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/map_choice/variable_bases.h"
#include "shell/main_sv.h"
#include "shell/countries.h"
#include "shell/maps.h"
#include "support/mission_file_check.h"
#include "support/mission_program.h"
#include "support/route_map_peer.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::MissionProgram;

constexpr const char* ModContentSettings =
    "IL2ListRange|All\r\nIconSize|Small\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
    "AllowModContent|1\r\n";

std::vector<std::string> LoadoutsOf(std::string_view classCode) {
    ui::TextList list{"loadouts"};
    PopulateLoadoutList(list, std::string(classCode));
    return testing::Entries(list);
}

// What one mission of the sweep chooses beyond the map and the mode.
struct Choice {
    const char* playerLanding;  // "Base" or "Carrier"
    const char* aiLanding;
    const char* base1Owner = "";  // two-base maps: the owners and the chosen landing bases
    const char* base2Owner = "";
    const char* playerBase = "";
    const char* aiBase = "";
};

// Every side's landing choice; on a map with variable bases, the first time the sweep meets it, also every
// owner of the two bases with every chosen landing base (they do not depend on the plane list).
std::vector<Choice> ChoicesFor(const std::string& map, std::set<std::string>& basesSwept) {
    std::vector<Choice> choices;
    for (const char* player : {"Base", "Carrier"})
        for (const char* ai : {"Base", "Carrier"})
            choices.push_back({player, ai});
    if (!IsTwoBaseMap(map) || !basesSwept.insert(map).second) return choices;
    for (const char* owner1 : {"Allied", "Axis"})
        for (const char* owner2 : {"Allied", "Axis"})
            for (const char* playerBase : {"", "Base1", "Base2"})
                for (const char* aiBase : {"", "Base1", "Base2"})
                    choices.push_back({"Base", "Base", owner1, owner2, playerBase, aiBase});
    return choices;
}

void LayFleetRoute(fmQuickMis& w, Side side) {
    ui::TextList& x = side == Side::Player ? w.lstNavalX : w.lstNavalXAI;
    ui::TextList& y = side == Side::Player ? w.lstNavalY : w.lstNavalYAI;
    ui::TextList& metres = w.navalPoints(side);
    for (ui::TextList* list : {&x, &y, &metres})
        list->clear();
    for (const char* twips : {"3000", "3600"}) {
        x.addItem(twips);
        y.addItem(twips);
    }
    metres.addItem(side == Side::Player ? "21000.5 32000" : "41000 52000.25");
    metres.addItem(side == Side::Player ? "22000 33000" : "42000 53000");
}

// Each group of the window with planes has its section in the mission with that many planes, and each
// group without planes none.
std::vector<std::string> GroupPlaneFaults(fmQuickMis& w, const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            const std::string id = CountryToDefaultSquadron(w.armyCombo(side).text()) + "0" +
                                   std::to_string(group - 1);
            const auto header = std::find(lines.begin(), lines.end(), "[" + id + "]");
            const int planes = w.planeNumCombo(side, group)->listIndex();
            if (planes == 0) {
                if (header != lines.end()) faults.push_back(id + " has no planes but a section");
                continue;
            }
            if (header == lines.end() || header + 1 == lines.end() ||
                *(header + 1) != "  Planes " + std::to_string(planes))
                faults.push_back(id + " is not written with its " + std::to_string(planes) + " planes");
        }
    return faults;
}

// Lays out the choice on the chosen map and mode and creates the mission; the faults of the written file.
std::vector<std::string> CreateAndCheck(MissionProgram& program, const Choice& choice) {
    fmQuickMis& w = program.window();
    QuickMisSV& sv = quickMisSV();
    MainSV& main = mainSV();
    for (ui::TextList* fleet :
         {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts, &w.lstNavalPntsAI})
        fleet->clear();
    sv.QuickMisPlyrLandPnt = main.PlyrLanding = main.PlyrTakeOff = choice.playerLanding;
    sv.QuickMisAILandPnt = main.AILanding = main.AITakeOff = choice.aiLanding;
    if (std::string(choice.playerLanding) == "Carrier") LayFleetRoute(w, Side::Player);
    if (std::string(choice.aiLanding) == "Carrier") LayFleetRoute(w, Side::AI);
    if (*choice.base1Owner) {
        main.CurBase1 = choice.base1Owner;
        main.CurBase2 = choice.base2Owner;
        sv.MultiVarPlyrLandingBase = choice.playerBase;
        sv.MultiVarAILandingBase = choice.aiBase;
    }
    program.layRoute(Side::Player, {"10000 20000", "15000.5 25000.25", "20001 30000.5"});
    program.layRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"});

    std::filesystem::remove(program.missionFile());
    program.test.platform().clearMessages();
    w.imgCreate.userClick();
    if (!program.test.platform().messages().empty())
        return {"refused: " + program.test.platform().messages().front().request.text};
    const auto lines = core::readLines(program.missionFile().string());
    if (!lines) return {"no mission written"};
    std::vector<std::string> faults = testing::MissionFileFaults(*lines, LoadoutsOf);
    for (const std::string& fault : GroupPlaneFaults(w, *lines))
        faults.push_back(fault);
    return faults;
}

// Plane counts of groups 2 to 4 that change from map to map, so that the sweep meets every count in every
// group of both sides, the two sides differently.
void ChoosePlaneCounts(fmQuickMis& w, int map) {
    for (Side side : BothSides)
        for (int group = 2; group <= 4; ++group)
            w.planeNumCombo(side, group)->setListIndex((map + group + (side == Side::AI ? 2 : 0)) % 5);
}

// "Populate Airbases" and "Anchored Shipping" ticked, with every defence and camera of both airbases.
void PopulateAirbasesWithShipping(fmQuickMis& w) {
    w.chkAirbase.setValue(1);
    w.chkShipping.setValue(1);
    fmAddOptions& options = app().form<fmAddOptions>();
    for (Army army : {Army::Axis, Army::Allied}) {
        const fmAddOptions::AirbaseOptions side = options.airbaseOptions(army);
        for (ui::CheckBox* box : {&side.antiAircraft, &side.searchLights, &side.camera})
            box->setValue(1);
        for (ui::CheckBox* gun : side.guns)
            gun->setValue(1);
    }
}

// Adds the classes of the static objects of the last written mission to `classes`.
void NoteStationaryClasses(MissionProgram& program, std::set<std::string>& classes) {
    for (const std::string& line : core::readLines(program.missionFile().string()).value_or(std::vector<std::string>{})) {
        const std::size_t mark = line.find("_Static ");
        if (mark == std::string::npos || !line.starts_with("  ")) continue;
        const std::size_t start = mark + 8;
        classes.insert(line.substr(start, line.find(' ', start) - start));
    }
}

TEST(MissionSweep, EveryMapOfEveryPlaneListWritesMissionsTheSimulatorReads) {
    std::set<std::string> basesSwept, classesWritten;
    for (const char* planeList : {"All", "Ace Expansion", "Pacific Fighters", "Mods"}) {
        // One program per plane list: each mission replaces the whole line store and its file.
        MissionProgram program(ModContentSettings);
        fmQuickMis& w = program.window();
        w.cboPlaneLists.setText(planeList);
        ui::ListBox& maps = app().form<fmMapList>().lstMaps;
        ASSERT_GT(maps.listCount(), 0) << planeList;
        for (int m = 0; m < maps.listCount(); ++m) {
            maps.setListIndex(m);
            const std::string map = CurrentMap();
            ChoosePlaneCounts(w, m);
            for (ui::OptionButton* mode : {&w.optUnion, &w.optIndividual}) {
                mode->setValue(true);
                PopulateAirbasesWithShipping(w);
                for (const Choice& c : ChoicesFor(map, basesSwept)) {
                    EXPECT_EQ(CreateAndCheck(program, c), std::vector<std::string>{})
                        << planeList << " / " << map << " / " << mode->name() << " / player " << c.playerLanding
                        << ", AI " << c.aiLanding << " / bases " << c.base1Owner << " " << c.base2Owner
                        << ", chosen " << c.playerBase << " " << c.aiBase;
                }
                NoteStationaryClasses(program, classesWritten);
            }
        }
    }
    // The sweep wrote the populated airbases and the anchored ships it asked for.
    for (const char* kind : {"ships.Ship$Tramp", "vehicles.artillery.Artillery$Flak30_20mm",
                             "vehicles.artillery.Artillery$Zenit25mm_1940", "vehicles.lights.Searchlight$SL_ManualBlue"})
        EXPECT_TRUE(classesWritten.contains(kind)) << kind;
}

// The landing lines of the written mission, sorted.
std::vector<std::string> LandingLines(MissionProgram& program) {
    std::vector<std::string> landings;
    for (const std::string& line : core::readLines(program.missionFile().string()).value_or(std::vector<std::string>{}))
        if (line.starts_with("  LANDING")) landings.push_back(line);
    std::sort(landings.begin(), landings.end());
    return landings;
}

// Where a group whose side cannot land where it was sent lands: nowhere on a map without base lines, at a
// base its side holds on a map with variable bases.
TEST(MissionLandings, ASideLandsWhereItCanOrEndsWithoutALandingLine) {
    struct Case {
        const char* map;
        Choice choice;
        std::vector<std::string> landings;  // sorted
    };
    const std::string okinawa1 = "  LANDING 101965.91 26509.01 0 0", okinawa2 = "  LANDING 111514.67 80112.72 0 0";
    const Case cases[] = {
        {"Balaton", {"Base", "Base"}, {}},
        {"Kursk", {"Base", "Base"}, {}},
        {"Online Island 6", {"Base", "Base"}, {}},
        {"Online Mountains", {"Base", "Base"}, {}},
        // Each side holds one base: whatever base is chosen, each lands at its own.
        {"Okinawa", {"Base", "Base", "Allied", "Axis", "", ""}, {okinawa1, okinawa2}},
        {"Okinawa", {"Base", "Base", "Allied", "Axis", "Base2", "Base1"}, {okinawa1, okinawa2}},
        {"Okinawa", {"Base", "Base", "Axis", "Allied", "Base2", "Base1"}, {okinawa1, okinawa2}},
        // One side holds both bases: it lands at the chosen one, the other side nowhere.
        {"Okinawa", {"Base", "Base", "Axis", "Axis", "Base2", "Base2"}, {okinawa2}},
        {"Okinawa", {"Base", "Base", "Allied", "Allied", "Base1", "Base1"}, {okinawa1}},
    };
    MissionProgram program(ModContentSettings);
    program.window().cboPlaneLists.setText("All");
    for (const Case& c : cases) {
        program.chooseMap(c.map);
        EXPECT_EQ(CreateAndCheck(program, c.choice), std::vector<std::string>{}) << c.map;
        EXPECT_EQ(LandingLines(program), c.landings)
            << c.map << " bases " << c.choice.base1Owner << " " << c.choice.base2Owner;
    }
}

// A side sent to land on its carrier needs its fleet in the mission: without a fleet route Create Mission
// refuses and writes nothing.
TEST(MissionLandings, ACarrierLandingWithoutAFleetRouteIsRefused) {
    MissionProgram program;
    program.chooseMap("Midway");
    fmQuickMis& w = program.window();
    program.layRoute(Side::Player, {"10000 20000", "15000.5 25000.25", "20001 30000.5"});
    program.layRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
    for (const Side side : BothSides) {
        for (ui::TextList* fleet :
             {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts, &w.lstNavalPntsAI})
            fleet->clear();
        quickMisSV().QuickMisPlyrLandPnt = side == Side::Player ? "Carrier" : "Base";
        quickMisSV().QuickMisAILandPnt = side == Side::AI ? "Carrier" : "Base";
        LayFleetRoute(w, OtherSide(side));
        std::filesystem::remove(program.missionFile());
        program.test.platform().clearMessages();
        w.imgCreate.userClick();
        ASSERT_EQ(program.test.platform().messages().size(), 1u);
        const ui::MessageBoxRequest& message = program.test.platform().messages().front().request;
        EXPECT_EQ(message.title, "Carrier Landing Point Required.");
        const bool allied = (side == Side::Player) == PlayerIsAllied();
        EXPECT_NE(message.text.find(allied ? "allied team" : "axis team"), std::string::npos) << message.text;
        EXPECT_FALSE(std::filesystem::exists(program.missionFile()));

        // With the fleet's route the landing names the lead ship at the route's first point.
        LayFleetRoute(w, side);
        program.test.platform().clearMessages();
        w.imgCreate.userClick();
        EXPECT_TRUE(program.test.platform().messages().empty());
        const std::string chief = allied ? "100_Chief" : "110_Chief";
        const std::string point = side == Side::Player ? "21000.5 32000" : "41000 52000.25";
        const std::vector<std::string> landings = LandingLines(program);
        EXPECT_NE(std::find(landings.begin(), landings.end(), "  LANDING " + point + " 0 0 " + chief + " 0"),
                  landings.end());
    }
}

// An airbase strike on populated airbases: the AI's bombing group 1 names an object of the player's
// airbase as its target, and that object stands in the mission, on maps of the fixed tables (the Desert's
// with its fewer planes, and a Brit Base map whose Allied base has a table of its own); the mission passes
// the checker.
TEST(MissionAirbaseStrikes, GroupOneBombsAnObjectOfTheEnemysPopulatedAirbase) {
    const struct {
        const char *map, *playerPlane, *aiPlane;
        std::set<std::string> targets;  // the static objects the waypoints name
    } cases[] = {
        {"Crimea", "P_51D20NA", "BF_109G6", {"215"}},
        {"Desert", "BF_109G6", "P_51D20NA", {"15"}},
        {"Normandy March (Brit Base)", "P_51D20NA", "BF_109G6", {"215"}},
    };
    for (const auto& c : cases) {
        MissionProgram program;
        program.chooseMap(c.map);
        fmQuickMis& w = program.window();
        w.optIndividual.setValue(true);
        w.cboPlyrPlane1.setText(c.playerPlane);
        w.cboAIPlane1.setText(c.aiPlane);
        w.chkAirbase.setValue(1);
        w.chkPlyrBomb.setEnabled(true);
        w.chkAIBomb.setEnabled(true);
        w.chkPlyrBomb.setValue(1);
        w.chkAIBomb.setValue(1);
        w.chkAttackAirBase.setEnabled(true);
        w.chkAttackAirBase.setValue(1);
        EditingState(*w.routeMap).PlyrAttackIndex = EditingState(*w.routeMap).AIAttackIndex = 2;
        ASSERT_EQ(CreateAndCheck(program, {"Base", "Base"}), std::vector<std::string>{}) << c.map;

        const auto lines = core::readLines(program.missionFile().string()).value_or(std::vector<std::string>{});
        std::set<std::string> targets, placed;
        bool stationary = false;
        for (const std::string& line : lines) {
            if (line.starts_with("[")) stationary = line == "[NStationary]";
            const std::size_t mark = line.find("_Static");
            if (mark == std::string::npos) continue;
            if (stationary)
                placed.insert(line.substr(2, mark - 2));
            else
                targets.insert(line.substr(line.rfind(' ', mark) + 1, mark - line.rfind(' ', mark) - 1));
        }
        EXPECT_EQ(targets, c.targets) << c.map;
        for (const std::string& target : targets)
            EXPECT_TRUE(placed.contains(target)) << c.map << ": " << target << " is not in the mission";
    }
}

}  // namespace
}  // namespace sortiva
