// Create Mission in the Multiple Waypoints mode over every map of the plane lists, with the four groups of
// both sides on routes of 2, 3 and 12 points (axis corners, straight runs along an axis and at 45 degrees,
// oblique turns and a near-reversal), every grouping distance and height above the lead, records edited
// after the route was drawn, the take-off box ticked and not, each side from its base or its carrier, and
// attacks on the populated airbase and on the enemy fleet's carrier: every written mission passes the
// mission-file checker, writes each group with its planes, and flies groups 2 and 3 at the grouping
// distance beside the lead's legs, on their own side; the fleets sail their roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/numbers.h"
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

// The legs of a route: an axis corner (east, then north), a straight run north, a turn to 45 degrees and a
// run at 45 degrees, oblique turns, a near-reversal, and another axis corner (west, then south). The AI's
// route runs the same legs the other way round the compass.
constexpr struct {
    int dx, dy;
} RouteLegs[] = {{1500, 0},   {0, 1500},     {0, 1500}, {1000, 1000}, {1000, 1000}, {1500, -400},
                 {-1400, 450}, {-1500, 0},   {0, -1500}, {1200, -900}, {300, -1400}};

// A route of `points` points whose records give each group its own altitude and speed, groups 2 to 4 at
// `height` above the lead; point 1 of the player's route has been edited in the point settings dialog.
void LayRoute(MissionProgram& program, Side side, int points, int height) {
    std::vector<std::string> metres, pictures, altitudes, speeds;
    const int sign = side == Side::Player ? 1 : -1;
    double x = side == Side::Player ? 10000.5 : 40000.5;
    double y = side == Side::Player ? 10000 : 40000;
    const std::string above = std::to_string(1000 + height);
    const std::string column = above + std::string(5 - above.size(), ' ');
    for (int i = 0; i < points; ++i) {
        if (i > 0) {
            x += sign * RouteLegs[i - 1].dx;
            y += sign * RouteLegs[i - 1].dy;
        }
        metres.push_back(core::mapPointText(x, y));
        pictures.push_back(std::to_string(1000 + 100 * i) + " " + std::to_string(4000 - 100 * i));
        altitudes.push_back("1000 " + column + column + column);
        speeds.push_back("350350350400");
    }
    if (side == Side::Player) {
        altitudes[1] = "2500 2000 2000 3000 ";
        speeds[1] = "280300300320";
    }
    program.layMultipleRoute(side, metres, pictures, altitudes, speeds);
}

// The sideways spacing of each grouping choice, in list order.
constexpr double GroupingMetres[] = {50, 100, 250, 500, 1000};

struct Vector {
    double x, y;
};

Vector PointOf(const std::string& text) {
    const std::size_t blank = text.find(' ');
    return {core::valueOf(text.substr(0, blank)), core::valueOf(text.substr(blank + 1))};
}

// Where the points of groups 2 and 3 stray from the grouping distance `d` beside the lead's legs next to
// them, or from their own side of the legs (player group 2 and AI group 3 on the right of the direction
// of flight, player group 3 and AI group 2 on its left). A leg along an axis is taken 1 metre askew at its
// far end, so a point at r metres from the lead's point may lie r / L nearer or farther from it. The
// shifted bomb point is not tested: the sweep moves no aim.
std::vector<std::string> OffsetPointFaults(fmQuickMis& w, const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    const double d = GroupingMetres[w.cboGrouping.listIndex()];
    for (Side side : BothSides) {
        const ui::TextList& route = w.flyPoints(side);
        for (int group : {2, 3}) {
            if (w.planeNumCombo(side, group)->listIndex() <= 0) continue;
            const std::string id =
                CountryToDefaultSquadron(w.armyCombo(side).text()) + "0" + std::to_string(group - 1);
            auto line = std::find(lines.begin(), lines.end(), "[" + id + "_Way]");
            if (line == lines.end()) {
                faults.push_back(id + " has no way section");
                continue;
            }
            ++line;
            if (line != lines.end() && line->starts_with("  TAKEOFF ")) ++line;
            const double right = (side == Side::Player) == (group == 2) ? 1 : -1;
            for (int i = 0; i < route.listCount(); ++i, ++line) {
                if (line == lines.end() || line->size() < 10) {
                    faults.push_back(id + " lacks point " + std::to_string(i));
                    break;
                }
                // The point: the two numbers after the kind, before the altitude.
                const std::string text = line->substr(10);
                const Vector p = PointOf(text.substr(0, text.find(' ', text.find(' ') + 1)));
                const Vector c = PointOf(route.list(i));
                for (int from : {i - 1, i}) {
                    if (from < 0 || from + 1 >= route.listCount()) continue;
                    const Vector a = PointOf(route.list(from)), b = PointOf(route.list(from + 1));
                    const double length = std::hypot(b.x - a.x, b.y - a.y);
                    // Positive on the right of the leg's direction.
                    const double across = ((b.y - a.y) * (p.x - a.x) - (b.x - a.x) * (p.y - a.y)) / length;
                    const bool onAxis = a.x == b.x || a.y == b.y;
                    // The rounding to centimetres, and the solver's angles to some millionths of a degree on
                    // a corner far out from a sharp turn.
                    const double r = std::hypot(p.x - c.x, p.y - c.y);
                    const double slack = .011 + r * (onAxis ? 1.5 / length : 1e-5);
                    if (std::abs(right * across - d) > slack)
                        faults.push_back(id + " point " + std::to_string(i) + " (" + text +
                                         ") lies " + core::numberText(right * across) + " m beside leg " +
                                         std::to_string(from) + ", not " + core::numberText(d));
                }
            }
        }
    }
    return faults;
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
            editedPoint = editedPoint || line.starts_with("  NORMFLY 11500.5 10000 2500 280 ");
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
    for (const char* tag : {"G1", "G2", "G3", "G4"}) {
        fleets.lstPlyrPlanes.addItem(std::string("8570 4880 ") + ship + " " + tag);
        fleets.lstAIPlanesAINavy.addItem(std::string("8570 4880 ") + ship + " " + tag);
        fleets.lstPlyrPlanesAINavy.addItem(std::string("8570 4880 None ") + tag);
        fleets.lstAIPlanes.addItem(std::string("8570 4880 ") + (choice.carrier && choice.attack ? "0 " : "None ") +
                                   tag);
    }
    main.PlyrTakeOff = main.PlyrLanding = main.AITakeOff = main.AILanding = choice.carrier ? "Carrier" : "Base";
    w.chkPlyrTakeOff.setValue(choice.takeOff ? 1 : 0);
    w.chkAITakeOff.setValue(choice.takeOff ? 1 : 0);
    const int heights[] = {50, 100, 300, 500, 1000};
    const int height = heights[w.cboAltAboveLead.listIndex() % 5];
    LayRoute(program, Side::Player, choice.points, height);
    LayRoute(program, Side::AI, choice.points, height);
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
    for (const std::string& fault : OffsetPointFaults(w, lines))
        faults.push_back(fault);
    return faults;
}

TEST(MultipleWaypointsSweep, EveryMapWritesTheFourGroupsTheSimulatorReads) {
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
            w.cboGrouping.setListIndex(m % 5);
            w.cboAltAboveLead.setListIndex((m / 5) % 5);
            for (Side side : BothSides) {
                const int other = side == Side::AI ? 1 : 0;
                w.planeNumCombo(side, 1)->setListIndex(1 + m % 4);
                w.planeNumCombo(side, 2)->setListIndex((m + 2 + other) % 5);
                w.planeNumCombo(side, 3)->setListIndex((m + 3 * other) % 4);
                w.planeNumCombo(side, 4)->setListIndex((m + other) % 5);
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
