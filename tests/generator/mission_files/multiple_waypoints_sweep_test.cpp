// Create Mission in the Multiple Waypoints mode over every map of the plane lists, with groups 1 and 4 of
// both sides on routes of 2, 3 and 12 points, records edited after the route was drawn, the take-off box
// ticked and not, each side from its base or its carrier, and attacks on the populated airbase and on the
// enemy fleet's carrier: every written mission passes the mission-file checker and writes each group with
// its planes, and the fleets sail their roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "generator/dialogs/fmMapList.h"
#include "naval/fmNavalProperties.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/mission_file_check.h"
#include "support/mission_program.h"

namespace sortiva {
namespace {

using testing::MissionProgram;

struct Choice {
    int points;    // of each side's route
    bool takeOff;  // both sides' take-off boxes
    bool carrier;  // both sides take off and land on their carriers
    bool attack;   // the player bombs the airbase, the AI's group 1 attacks the player's carrier
};

// A route of `points` points whose records give each group its own altitude and speed; point 1 of the
// player's route has been edited in the point settings dialog.
void LayRoute(MissionProgram& program, Side side, int points) {
    std::vector<std::string> metres, pictures, altitudes, speeds;
    const int origin = side == Side::Player ? 10000 : 40000;
    const int step = side == Side::Player ? 1500 : -1500;
    for (int i = 0; i < points; ++i) {
        metres.push_back(std::to_string(origin + step * i) + ".5 " + std::to_string(origin + 700 * i));
        pictures.push_back(std::to_string(1000 + 100 * i) + " " + std::to_string(4000 - 100 * i));
        altitudes.push_back("1000 1000 1000 1300 ");
        speeds.push_back("350350350400");
    }
    if (side == Side::Player) {
        altitudes[1] = "2500 2000 2000 3000 ";
        speeds[1] = "280300300320";
    }
    program.layMultipleRoute(side, metres, pictures, altitudes, speeds);
}

void LayFleets(fmQuickMis& w) {
    for (ui::TextList* list :
         {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts, &w.lstNavalPntsAI})
        list->clear();
    for (const char* twips : {"3000", "3600"})
        for (ui::TextList* list : {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI})
            list->addItem(twips);
    w.lstNavalPnts.addItem("21000.5 32000");
    w.lstNavalPnts.addItem("22000 33000");
    w.lstNavalPntsAI.addItem("41000 52000.25");
    w.lstNavalPntsAI.addItem("42000 53000");
}

// What the missions of the sweep wrote: carrier take-offs and landings, attacks on a fleet's ship and on an
// airbase object, and the edited point's altitude.
struct Written {
    bool carrierTakeOff = false, carrierLanding = false, shipAttack = false, staticAttack = false;
    bool editedPoint = false;
    void note(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            carrierTakeOff = carrierTakeOff || (line.starts_with("  TAKEOFF ") && line.ends_with("_Chief 0"));
            carrierLanding = carrierLanding || (line.starts_with("  LANDING ") && line.ends_with("_Chief 0"));
            shipAttack = shipAttack || (line.starts_with("  GATTACK ") && line.ends_with("0_Chief 0"));
            staticAttack = staticAttack || (line.starts_with("  GATTACK ") && line.ends_with("_Static 0"));
            editedPoint = editedPoint || line.starts_with("  NORMFLY 11500.5 10700 2500 280 ");
        }
    }
};

// What Create Mission refused: the title of its message, or empty when it wrote the mission.
std::string Refusal(MissionProgram& program) {
    program.test.platform().clearMessages();
    std::filesystem::remove(program.missionFile());
    program.window().imgCreate.userClick();
    const auto& messages = program.test.platform().messages();
    return messages.empty() ? "" : messages.front().request.title + " / " + messages.front().request.text;
}

std::vector<std::string> CreateAndCheck(MissionProgram& program, const Choice& choice, Written& written) {
    fmQuickMis& w = program.window();
    MainSV& main = mainSV();
    for (ui::TextList* list : {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts,
                               &w.lstNavalPntsAI})
        list->clear();
    if (choice.carrier) LayFleets(w);
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    for (ui::TextList* list : {&fleets.lstPlyrPlanes, &fleets.lstAIPlanesAINavy, &fleets.lstPlyrPlanesAINavy,
                               &fleets.lstAIPlanes})
        list->clear();
    const char* ship = choice.carrier ? "0" : "None";
    for (const char* tag : {"G1", "G4"}) {
        fleets.lstPlyrPlanes.addItem(std::string("8570 4880 ") + ship + " " + tag);
        fleets.lstAIPlanesAINavy.addItem(std::string("8570 4880 ") + ship + " " + tag);
        fleets.lstPlyrPlanesAINavy.addItem(std::string("8570 4880 None ") + tag);
        fleets.lstAIPlanes.addItem(std::string("8570 4880 ") + (choice.carrier && choice.attack ? "0 " : "None ") +
                                   tag);
    }
    main.PlyrTakeOff = main.PlyrLanding = main.AITakeOff = main.AILanding = choice.carrier ? "Carrier" : "Base";
    w.chkPlyrTakeOff.setValue(choice.takeOff ? 1 : 0);
    w.chkAITakeOff.setValue(choice.takeOff ? 1 : 0);
    LayRoute(program, Side::Player, choice.points);
    LayRoute(program, Side::AI, choice.points);
    w.routeMap->setAttackPoint(Side::Player, {1100, 3900, choice.attack ? 1 : -1});
    w.routeMap->setAttackPoint(Side::AI, {1100, 3900, choice.attack ? choice.points - 1 : -1});
    // The carrier missions attack the enemy's carrier; the others its populated airbase.
    w.chkAirbase.setValue(choice.carrier ? 0 : 1);
    w.chkPlyrBomb.setValue(choice.attack ? 1 : 0);
    w.chkAttackAirBase.setValue(choice.attack && !choice.carrier ? 1 : 0);

    std::string refusal = Refusal(program);
    // The airbases of the maps whose population tables are to come, and a base owner's bombing of its own
    // one base, are refused whatever the mode: the sweep goes on without them.
    if (refusal.starts_with("Not Available Yet")) {
        w.chkAirbase.setValue(0);
        w.chkAttackAirBase.setValue(0);
        refusal = Refusal(program);
    }
    // A side without a base of its own on the map needs its fleet.
    if (refusal.find("Landing Point Required") != std::string::npos) return {};
    if (!refusal.empty()) return {"refused: " + refusal};
    const auto file = core::readLines(program.missionFile().string());
    if (!file) return {"no mission written"};
    const std::vector<std::string>& lines = *file;
    written.note(lines);
    std::vector<std::string> faults = testing::MissionFileFaults(lines, testing::CatalogueLoadouts);
    for (const std::string& fault : testing::GroupPlaneFaults(w, lines))
        faults.push_back(fault);
    return faults;
}

TEST(MultipleWaypointsSweep, EveryMapWritesGroupsOneAndFourTheSimulatorReads) {
    Written written;
    for (const char* planeList : {"All", "Pacific Fighters"}) {
        MissionProgram program;
        fmQuickMis& w = program.window();
        w.cboPlaneLists.setText(planeList);
        ui::ListBox& maps = app().form<fmMapList>().lstMaps;
        ASSERT_GT(maps.listCount(), 0) << planeList;
        for (int m = 0; m < maps.listCount(); ++m) {
            maps.setListIndex(m);
            w.optMultiple.setValue(true);
            for (Side side : BothSides) {
                w.planeNumCombo(side, 1)->setListIndex(1 + m % 4);
                w.planeNumCombo(side, 2)->setListIndex(0);
                w.planeNumCombo(side, 3)->setListIndex(0);
                w.planeNumCombo(side, 4)->setListIndex((m + (side == Side::AI ? 1 : 0)) % 5);
            }
            const int points[] = {2, 3, 12};
            for (bool carrier : {false, true})
                for (bool takeOff : {false, true}) {
                    const Choice c{points[(m + takeOff) % 3], takeOff, carrier, m % 2 == 1};
                    EXPECT_EQ(CreateAndCheck(program, c, written), std::vector<std::string>{})
                        << planeList << " / " << CurrentMap() << " / " << c.points << " points, take-off "
                        << c.takeOff << ", carrier " << c.carrier << ", attack " << c.attack;
                }
        }
    }
    EXPECT_TRUE(written.carrierTakeOff);
    EXPECT_TRUE(written.carrierLanding);
    EXPECT_TRUE(written.shipAttack);
    EXPECT_TRUE(written.staticAttack);
    EXPECT_TRUE(written.editedPoint);
}

}  // namespace
}  // namespace sortiva
