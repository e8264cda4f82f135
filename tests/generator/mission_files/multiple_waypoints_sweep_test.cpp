// Create Mission in the Multiple Waypoints mode over every map of the plane lists, with the four groups of
// both sides on routes of 2, 3 and 12 points (axis corners, straight runs along an axis and at 45 degrees,
// oblique turns and a near-reversal), every grouping distance and height above the lead, records edited
// after the route was drawn, the take-off box ticked and not, each side from its base or its carrier, and
// attacks on the populated airbase and on the enemy fleet's carrier: every written mission passes the
// mission-file checker, writes each group with its planes, and flies groups 2 and 3 at the grouping
// distance beside the lead's legs, on their own side; the fleets sail their roads. On a map with one land
// base each side in turn holds it and lands there while the other side's fleet alone sails. A request is
// refused for a landing place only where the checks give that warning. On the Pacific maps whose
// bases change sides, the four groups of the bombing side bomb objects of the airbase or the anchorage
// they attack, whoever holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "airbase_sweep.h"
#include "core/numbers.h"
#include "core/text_file.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "naval/carrier_groups.h"
#include "naval/fmNavalProperties.h"
#include "naval/naval_setup.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/mission_file_check.h"
#include "support/mission_program.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::MissionProgram;

struct Choice {
    int points;    // of each side's route
    bool takeOff;  // both sides' take-off boxes
    bool carrier;  // both sides take off and land on their carriers
    bool attack;   // the player bombs the airbase, the AI's group 1 attacks the player's carrier
    // On a map with one land base: the side that holds it and flies from it, the other side's fleet alone
    // sailing with that side's groups on its lead ship.
    std::optional<Side> islandHolder = std::nullopt;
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

// A side's fleet route of two points, in picture units and in metres.
void LayFleet(fmQuickMis& w, Side side) {
    for (ui::TextList* list : {&w.navalX(side), &w.navalY(side), &w.navalPoints(side)})
        list->clear();
    for (const char* twips : {"3000", "3600"})
        for (ui::TextList* list : {&w.navalX(side), &w.navalY(side)})
            list->addItem(twips);
    const bool player = side == Side::Player;
    w.navalPoints(side).addItem(player ? "21000.5 32000" : "41000 52000.25");
    w.navalPoints(side).addItem(player ? "22000 33000" : "42000 53000");
}

void LayFleets(fmQuickMis& w) {
    for (Side side : BothSides)
        LayFleet(w, side);
}

// Both sides' groups take off from and land on ship 0 of their own fleet (`carrier`, the fleets then on
// their routes) or at their base; the AI's groups attack the player's ship 0 when `aiAttacksCarrier`.
void PlaceGroups(fmQuickMis& w, bool carrier, bool aiAttacksCarrier) {
    for (ui::TextList* list :
         {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts, &w.lstNavalPntsAI})
        list->clear();
    if (carrier) LayFleets(w);
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    for (ui::TextList* list :
         {&fleets.lstPlyrPlanes, &fleets.lstAIPlanesAINavy, &fleets.lstPlyrPlanesAINavy, &fleets.lstAIPlanes})
        list->clear();
    const std::string ship = carrier ? "0 " : "None ";
    for (const char* tag : {"G1", "G2", "G3", "G4"}) {
        fleets.lstPlyrPlanes.addItem("8570 4880 " + ship + tag);
        fleets.lstAIPlanesAINavy.addItem("8570 4880 " + ship + tag);
        fleets.lstPlyrPlanesAINavy.addItem(std::string("8570 4880 None ") + tag);
        fleets.lstAIPlanes.addItem(std::string("8570 4880 ") + (aiAttacksCarrier ? "0 " : "None ") + tag);
    }
    MainSV& main = mainSV();
    main.PlyrTakeOff = main.PlyrLanding = main.AITakeOff = main.AILanding = carrier ? "Carrier" : "Base";
}

// A map with one land base, held by `holder`'s side: the other side's fleet alone sails and that side's
// groups are on its lead ship, while the holder's groups are on no ship. Both sides' kinds say "Carrier",
// as a map choice leaves the player's: the holder's groups still fly from the base.
void PlaceIslandGroups(fmQuickMis& w, Side holder) {
    PlaceGroups(w, false, false);
    mainSV().CurBase1 = ArmyOf(holder) == Army::Allied ? "Allied" : "Axis";
    const Side stranded = OtherSide(holder);
    LayFleet(w, stranded);
    SetGroupShips(SideFleetGroups(stranded), "0");
    MainSV& main = mainSV();
    main.PlyrTakeOff = main.PlyrLanding = main.AITakeOff = main.AILanding = "Carrier";
}

// The landing warning that the checks give for the window as it stands, or the empty text: for the side
// that holds neither base of a map with variable bases, or whose enemy holds the one base of a map where
// the side without it starts from its carrier, while that side has planes and its fleet's route has fewer
// than two points; the Allied side first.
std::string LandingRefusalDue(fmQuickMis& w) {
    const MainSV& main = mainSV();
    for (Army army : {Army::Allied, Army::Axis}) {
        const Side side = ArmyOf(Side::Player) == army ? Side::Player : Side::AI;
        const std::string enemy = army == Army::Allied ? "Axis" : "Allied";
        bool planes = false;
        for (int group = 1; group <= 4; ++group)
            planes = planes || w.planeNumCombo(side, group)->listIndex() > 0;
        if (!planes || w.navalX(side).listCount() >= 2) continue;
        if (quickMisSV().MultiVariableBaseMap) {
            if (main.CurBase1 == enemy && main.CurBase2 == enemy)
                return army == Army::Allied ? "Allied Landing Point Required." : "Axis Landing Point Required.";
        } else if (IsCarrierStartMap(CurrentMap()) && main.CurBase1 == enemy) {
            return "Carrier Landing Point Required.";
        }
    }
    return {};
}

// The island's holder lands at the base, the other side on its lead ship: a faults for each landing line
// that does not.
std::vector<std::string> IslandLandingFaults(fmQuickMis& w, Side holder, const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    const Side stranded = OtherSide(holder);
    const std::string chief = ArmyOf(stranded) == Army::Allied ? " 100_Chief 0" : " 110_Chief 0";
    std::size_t onShip = 0, atBase = 0, expectedOnShip = 0, expectedAtBase = 0;
    for (int group = 1; group <= 4; ++group) {
        if (w.planeNumCombo(stranded, group)->listIndex() > 0) ++expectedOnShip;
        if (w.planeNumCombo(holder, group)->listIndex() > 0) ++expectedAtBase;
    }
    for (const std::string& line : lines) {
        if (!line.starts_with("  LANDING ")) continue;
        if (line.ends_with(chief))
            ++onShip;
        else if (line.ends_with(" 0 0"))
            ++atBase;
        else
            faults.push_back("landing " + line);
    }
    if (onShip != expectedOnShip || atBase != expectedAtBase)
        faults.push_back(std::to_string(onShip) + " landings on the fleet and " + std::to_string(atBase) +
                         " at the base, not " + std::to_string(expectedOnShip) + " and " +
                         std::to_string(expectedAtBase));
    return faults;
}

// What the missions of the sweep wrote: carrier take-offs and landings, attacks on a fleet's ship and on an
// airbase object, and the edited point's altitude.
struct Written {
    bool carrierTakeOff = false, carrierLanding = false, shipAttack = false, staticAttack = false;
    bool editedPoint = false;
    // A mission on a map with one land base whose holder lands there while the other side's fleet sails.
    bool islandLanding = false;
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
    if (choice.islandHolder)
        PlaceIslandGroups(w, *choice.islandHolder);
    else
        PlaceGroups(w, choice.carrier, choice.carrier && choice.attack);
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
    // A base owner's bombing of its own one base is refused, and so is an attack on a Pacific base that no
    // side holds (the maps are chosen here with the window hidden, which gives the bases no side): the
    // sweep goes on without them.
    if (refusal.starts_with("Not Available /")) {
        w.chkAirbase.setValue(0);
        w.chkAttackAirBase.setValue(0);
        refusal = Refusal(program);
    }
    // A side without a base of its own on the map needs its fleet; no other side does.
    const std::string landingRefusal = LandingRefusalDue(w);
    if (!landingRefusal.empty()) {
        if (refusal.starts_with(landingRefusal + " /")) return {};
        return {"refused with \"" + refusal + "\" where the checks give \"" + landingRefusal + "\""};
    }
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
    if (choice.islandHolder) {
        written.islandLanding = true;
        for (const std::string& fault : IslandLandingFaults(w, *choice.islandHolder, lines))
            faults.push_back(fault);
    }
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
            // On a map with one land base, each side in turn holds it and lands there.
            if (IsCarrierStartMap(CurrentMap()))
                for (Side holder : BothSides) {
                    const Choice c{points[m % 3], m % 2 == 0, false, false, holder};
                    EXPECT_EQ(CreateAndCheck(program, c, written), std::vector<std::string>{})
                        << planeList << " / " << CurrentMap() << " / island held by "
                        << (holder == Side::Player ? "the player" : "the AI");
                }
        }
    }
    EXPECT_TRUE(written.carrierTakeOff);
    EXPECT_TRUE(written.carrierLanding);
    EXPECT_TRUE(written.shipAttack);
    EXPECT_TRUE(written.staticAttack);
    EXPECT_TRUE(written.editedPoint);
    EXPECT_TRUE(written.islandLanding);
}

// The Pacific maps whose bases change sides, in Multiple Waypoints with their airbases populated and their
// ships anchored: the bombing side's four groups bomb, at the base and the anchorage they attack, the
// objects those hold. On a one-base map the side without the base bombs it; on a two-base map either side
// bombs base 1, base 2 or neither, whoever holds them.
enum class BaseAttack { Airbase, Ships, AssignedAirbase, AssignedShips };

struct BaseAttackCase {
    const char* map;
    const char* owner1;
    const char* owner2;  // empty on a one-base map
    const char* playerTarget;  // the base each side's bombers attack on a two-base map
    const char* aiTarget;
    bool playerAllied;
    Side bomber;  // the side of the bomb point (the two exclude each other)
    BaseAttack attack;
};

// Adds the ids that the attack lines name ("  GATTACK <point> <alt> <speed>  15_Static 0") to `bombed`;
// the number of those lines.
std::size_t NoteBombedStatics(const std::vector<std::string>& lines, std::set<int>& bombed) {
    std::size_t attacks = 0;
    for (const std::string& line : lines) {
        if (!line.starts_with("  GATTACK ") || !line.ends_with("_Static 0")) continue;
        const std::size_t mark = line.rfind("_Static 0");
        const std::size_t start = line.rfind(' ', mark) + 1;
        bombed.insert(std::stoi(line.substr(start, mark - start)));
        ++attacks;
    }
    return attacks;
}

std::vector<std::string> CreateBaseAttack(MissionProgram& program, const BaseAttackCase& c, std::set<int>& bombed) {
    fmQuickMis& w = program.window();
    program.chooseMap(c.map);
    w.optMultiple.setValue(true);
    w.cboPlyrPlane1.setText(c.playerAllied ? "P_40E" : "KI_84_IA");
    w.cboAIPlane1.setText(c.playerAllied ? "KI_84_IA" : "P_40E");
    w.cboPlyrArmy.setText(c.playerAllied ? "USA" : "Japan");
    w.cboAIArmy.setText(c.playerAllied ? "Japan" : "USA");
    MainSV& main = mainSV();
    main.CurBase1 = c.owner1;
    main.CurBase2 = c.owner2;
    const bool oneBase = std::string(c.owner2).empty();
    quickMisSV().MultiVariableBaseMap = !oneBase;
    quickMisSV().MultiVarPlyrTargetBase = c.playerTarget;
    quickMisSV().MultiVarAITargetBase = c.aiTarget;
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            w.planeNumCombo(side, group)->setListIndex(group);
    // Both sides fly from their carriers: a side need not hold a base of its own.
    PlaceGroups(w, true, false);
    LayRoute(program, Side::Player, 3, 100);
    LayRoute(program, Side::AI, 3, 100);
    w.routeMap->setAttackPoint(Side::Player, {1100, 3900, 1});
    w.routeMap->setAttackPoint(Side::AI, {1100, 3900, 2});

    w.chkAirbase.setValue(1);
    // On Kyushu, which has no anchorage, the box places no ship.
    w.chkShipping.setValue(1);
    w.bombBox(OtherSide(c.bomber)).setValue(0);
    w.bombBox(c.bomber).setValue(1);
    w.chkAttackAirBase.setValue(c.attack == BaseAttack::Airbase ? 1 : 0);
    w.chkAttackShips.setValue(c.attack == BaseAttack::Ships ? 1 : 0);
    fmAddOptions& options = app().form<fmAddOptions>();
    const bool assigned = c.attack == BaseAttack::AssignedAirbase || c.attack == BaseAttack::AssignedShips;
    for (Side side : BothSides) {
        (side == Side::Player ? options.cboPlyrTarget : options.cboAITarget)
            .setListIndex(c.attack == BaseAttack::AssignedShips ? 1 : 0);
        for (int group = 1; group <= 4; ++group)
            options.assignBox(side, group)->setValue(assigned && side == c.bomber ? 1 : 0);
    }

    const std::string refusal = Refusal(program);
    if (!refusal.empty()) return {"refused: " + refusal};
    const auto file = core::readLines(program.missionFile().string());
    if (!file) return {"no mission written"};
    std::vector<std::string> faults = testing::MissionFileFaults(*file, testing::CatalogueLoadouts);
    // Each of the bomber's four groups bombs an object, unless its side attacks neither base.
    const std::size_t attacks = NoteBombedStatics(*file, bombed);
    const std::string target = c.bomber == Side::Player ? c.playerTarget : c.aiTarget;
    if (attacks != (target == "Null" ? 0u : 4u))
        faults.push_back(std::to_string(attacks) + " groups bomb a static object");
    for (const std::string& fault : testing::GroupPlaneFaults(w, *file))
        faults.push_back(fault);
    return faults;
}

TEST(MultipleWaypointsSweep, TheGroupsBombTheObjectsOfThePacificBasesAndAnchorages) {
    std::vector<BaseAttackCase> cases;
    for (BaseAttack attack :
         {BaseAttack::Airbase, BaseAttack::Ships, BaseAttack::AssignedAirbase, BaseAttack::AssignedShips}) {
        // On a one-base map the side that holds the base has nothing of the enemy's there to bomb.
        for (const char* map : {"Wake Island", "Palau", "Midway", "Tarawa", "Guadalcanal"})
            for (const char* owner : {"Allied", "Axis"})
                for (bool playerAllied : {true, false}) {
                    const Side bomber = (std::string(owner) == "Allied") == playerAllied ? Side::AI : Side::Player;
                    cases.push_back({map, owner, "", "", "", playerAllied, bomber, attack});
                }
        // On a two-base map the target base decides, whichever side holds it and whichever side the player
        // flies for (the player's side taken each way round in turn).
        const bool ships = attack == BaseAttack::Ships || attack == BaseAttack::AssignedShips;
        for (const char* map : {"New Guinea", "Sakishima", "Okinawa", "Kyushu", "The Slot 1944"}) {
            // An attack on anchored ships where there are none is refused.
            if (ships && std::string(map) == "Kyushu") continue;
            bool playerAllied = true;
            for (const auto& [owner1, owner2] : testing::TwoBaseOwnerPairs) {
                for (const char* target : {"Base1", "Base2", "Null"})
                    for (Side bomber : BothSides)
                        cases.push_back({map, owner1, owner2, target, target, playerAllied, bomber, attack});
                playerAllied = !playerAllied;
            }
        }
    }
    MissionProgram program(testing::ModContentSettings);
    std::set<int> bombed;
    for (const BaseAttackCase& c : cases)
        EXPECT_EQ(CreateBaseAttack(program, c, bombed), std::vector<std::string>{})
            << c.map << " / " << c.owner1 << ", " << c.owner2 << " / targets " << c.playerTarget << ", "
            << c.aiTarget << " / player " << (c.playerAllied ? "Allied" : "Axis") << " / "
            << (c.bomber == Side::Player ? "player" : "AI") << " bombs / attack "
            << static_cast<int>(c.attack);
    // Every object the four groups of either side bomb at an airbase or an anchorage.
    EXPECT_EQ(bombed, (std::set<int>{15, 25, 105, 45, 215, 225, 235, 255, 260, 70, 71, 72, 73, 310, 311, 312,
                                     313}));
}

}  // namespace
}  // namespace sortiva
