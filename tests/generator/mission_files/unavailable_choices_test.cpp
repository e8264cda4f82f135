// Create Mission refuses each choice it cannot write whole, with its message, and writes nothing; on the
// one-base Pacific maps a new user's mission is written in both modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "core/text_file.h"
#include "generator/mission/unavailable_choices.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/main_sv.h"
#include "support/map_choice_program.h"
#include "support/mission_file_check.h"
#include "generator/route_map/route_map.h"
#include "support/mission_program.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::MissionProgram;

// The quick mission shown, as a user has it, on `map` in `mode`, an American player group and a German AI
// group with their routes.
void LayOut(MissionProgram& program, const char* map, ui::OptionButton fmQuickMis::*mode) {
    fmQuickMis& w = program.window();
    w.show();
    program.chooseMap(map);
    (w.*mode).setValue(true);
    w.cboPlyrArmy.setText("USA");
    w.cboPlyrPlane1.setText("P_51D20NA");
    w.cboAIPlane1.setText("BF_109G6");
    program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    program.layRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
}

void Tick(ui::CheckBox& box) {
    box.setValue(1);
    ASSERT_TRUE(box.ticked()) << box.name();
}

// Multiple Waypoints routes of both sides, and both fleets sailing for the groups that fly from their
// carriers.
void LayMultipleRoutes(MissionProgram& p) {
    for (Side side : {Side::Player, Side::AI})
        p.layMultipleRoute(side, {"10000 20000", "15000 25000", "20000 30000"},
                           {"1200 4800", "1500 4500", "1800 4200"},
                           {"1000 1000 1000 1300 ", "2500 2500 2500 2800 ", "800  800  800  1100 "},
                           {"350350350400", "300300300330", "400400400410"});
    for (Side side : {Side::Player, Side::AI}) {
        for (const char* twips : {"3000", "3600"}) {
            p.window().navalX(side).addItem(twips);
            p.window().navalY(side).addItem(twips);
        }
        p.window().navalPoints(side).addItem(side == Side::Player ? "21000 32000" : "41000 52000");
    }
}

constexpr const char* kyushuShipsAttacked =
    "There are no anchored ships on the map \"Kyushu\".\rPlease untick the \"Attack\" box beside \"Anchored "
    "Shipping\", and the \"Force Assigned Attack\" boxes of the groups whose target is \"Anchored Ships\".";

struct RefusalCase {
    const char* entry;  // the name of the unavailable choice
    const char* map;
    ui::OptionButton fmQuickMis::*mode;
    std::function<void(MissionProgram&)> choose;
    const char* text;  // the message's text; its title is "Not Available"
};

TEST(UnavailableChoices, EachIsRefusedWithItsMessageAndNothingIsWritten) {
    const RefusalCase cases[] = {
        // A map that offers the vehicle attack but has no target column roads.
        {"Vehicles target column roads", "Malta", &fmQuickMis::optIndividual,
         [](MissionProgram& p) { p.window().optGroundAttack.setValue(true); },
         "There are no roads for the target columns of the \"Vehicles\" attack on the map \"Malta\".\rPlease "
         "choose another attack."},
        // Kyushu has no anchorage: its "Anchored Shipping" places no ship for the bombers to attack, by the
        // "Attack" box or, in Multiple Waypoints, by a forced assigned attack.
        {"an attack on anchored ships on a map without them", "Kyushu", &fmQuickMis::optIndividual,
         [](MissionProgram& p) {
             Tick(p.window().chkShipping);
             Tick(p.window().chkPlyrBomb);
             Tick(p.window().chkAttackShips);
         },
         kyushuShipsAttacked},
        {"an attack on anchored ships on a map without them", "Kyushu", &fmQuickMis::optMultiple,
         [](MissionProgram& p) {
             LayMultipleRoutes(p);
             p.window().routeMap->setAttackPoint(Side::AI, {1500, 4500, 1});
             Tick(p.window().chkShipping);
             Tick(p.window().chkAIBomb);
             fmAddOptions& options = app().form<fmAddOptions>();
             options.cboAITarget.setListIndex(1);
             p.window().cboAIPlaneNum2.setListIndex(2);
             Tick(options.chkAIAssign2);
         },
         kyushuShipsAttacked},
        // Midway's base is Allied: its anchorage holds Allied ships, which the American groups cannot attack.
        {"the base owner's attacks on a one-base map", "Midway", &fmQuickMis::optIndividual,
         [](MissionProgram& p) {
             Tick(p.window().chkShipping);
             Tick(p.window().chkPlyrBomb);
             Tick(p.window().chkAttackShips);
         },
         "The side that holds the base has no enemy airbase or anchored ships to attack on the map "
         "\"Midway\".\rPlease untick that side's bomb point, or the \"Attack\" boxes and its groups' \"Force "
         "Assigned Attack\" boxes."},
        // A parameter file may leave a base without a side: its airbase is not populated.
        {"an attack on a base that no side holds", "Okinawa", &fmQuickMis::optIndividual,
         [](MissionProgram& p) {
             p.window().routeMap->setAttackPoint(Side::Player, {1200, 4800, 2});
             Tick(p.window().chkAirbase);
             Tick(p.window().chkPlyrBomb);
             Tick(p.window().chkAttackAirBase);
             quickMisSV().MultiVariableBaseMap = true;
             quickMisSV().MultiVarPlyrTargetBase = "Base2";
             mainSV().CurBase1 = "Allied";
             mainSV().CurBase2 = "";
         },
         "The base that the bombers attack is held by no side on the map \"Okinawa\".\rPlease choose the map "
         "again, which gives each base its side, or untick the bomb point."},
        {"anchored ships or a forced attack with a template", "Crimea", &fmQuickMis::optIndividual,
         [](MissionProgram& p) {
             Tick(p.window().chkShipping);
             p.window().chkUseTemplate.setEnabled(true);
             Tick(p.window().chkUseTemplate);
         },
         "A mission with a template takes its stationary objects from the template: it holds neither "
         "anchored ships nor the target of a forced ground attack.\r"
         "Please untick \"Anchored Shipping\" and \"Force Ground Attack\", or \"Use Template\"."},
        // In Multiple Waypoints the American group 3, forced to attack the airbase, would bomb the Axis
        // plane that Midway's Allied base does not hold.
        {"the base owner's attacks on a one-base map", "Midway", &fmQuickMis::optMultiple,
         [](MissionProgram& p) {
             LayMultipleRoutes(p);
             p.window().routeMap->setAttackPoint(Side::Player, {1500, 4500, 1});
             Tick(p.window().chkAirbase);
             Tick(p.window().chkPlyrBomb);
             p.window().cboPlyrPlaneNum3.setListIndex(2);
             fmAddOptions& options = app().form<fmAddOptions>();
             options.cboPlyrTarget.setListIndex(0);
             Tick(options.chkPlyrAssign3);
         },
         "The side that holds the base has no enemy airbase or anchored ships to attack on the map "
         "\"Midway\".\rPlease untick that side's bomb point, or the \"Attack\" boxes and its groups' \"Force "
         "Assigned Attack\" boxes."},
    };
    for (const RefusalCase& c : cases) {
        MissionProgram program(testing::ModSettings());
        LayOut(program, c.map, c.mode);
        c.choose(program);
        const UnavailableChoice* chosen = ChosenUnavailableChoice(program.window());
        ASSERT_NE(chosen, nullptr) << c.entry;
        EXPECT_EQ(chosen->name, c.entry);
        program.window().imgCreate.userClick();
        const auto& messages = program.test.platform().messages();
        ASSERT_EQ(messages.size(), 1u) << c.entry;
        EXPECT_EQ(messages[0].request.title, "Not Available") << c.entry;
        EXPECT_EQ(messages[0].request.text, c.text) << c.entry;
        EXPECT_FALSE(std::filesystem::exists(program.missionFile())) << c.entry;
        EXPECT_FALSE(quickMisSV().QuickMisCreating) << c.entry;
    }
}

// Kyushu has no anchorage: with "Anchored Shipping" ticked its mission is written without ships in every
// mode, and resolves every name it holds; outside Union Waypoints its bombers attack the enemy's airbase.
TEST(UnavailableChoices, AnchoredShippingWithoutAnchorageIsWrittenWithoutShips) {
    for (ui::OptionButton fmQuickMis::*mode :
         {&fmQuickMis::optUnion, &fmQuickMis::optIndividual, &fmQuickMis::optMultiple}) {
        MissionProgram program(testing::ModSettings());
        LayOut(program, "Kyushu", mode);
        fmQuickMis& w = program.window();
        const bool bombing = mode != &fmQuickMis::optUnion;
        if (mode == &fmQuickMis::optMultiple) {
            LayMultipleRoutes(program);
            w.routeMap->setAttackPoint(Side::Player, {1500, 4500, 1});
        }
        Tick(w.chkShipping);
        if (bombing) {
            Tick(w.chkAirbase);
            Tick(w.chkPlyrBomb);
            Tick(w.chkAttackAirBase);
        }
        ASSERT_EQ(ChosenUnavailableChoice(w), nullptr) << (w.*mode).name();
        w.imgCreate.userClick();
        EXPECT_TRUE(program.test.platform().messages().empty()) << (w.*mode).name();
        const auto lines = core::readLines(program.missionFile().string());
        ASSERT_TRUE(lines) << (w.*mode).name();
        EXPECT_EQ(testing::MissionFileFaults(*lines, testing::CatalogueLoadouts), std::vector<std::string>{})
            << (w.*mode).name();
        const auto names = [&](const char* text) {
            return std::any_of(lines->begin(), lines->end(),
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        EXPECT_FALSE(names("ships.Ship$Tramp")) << (w.*mode).name();
        EXPECT_EQ(names("_Static 0"), bombing) << (w.*mode).name();
    }
}

TEST(UnavailableChoices, TheMessageIsInTheInterfaceLanguage) {
    MissionProgram program(testing::ModSettings(true));
    LayOut(program, "Malta", &fmQuickMis::optIndividual);
    program.window().optGroundAttack.setValue(true);
    program.window().imgCreate.userClick();
    const auto& messages = program.test.platform().messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].request.title, "Non Disponible");
    EXPECT_EQ(messages[0].request.text,
              "Il n'y a pas de routes pour les colonnes cibles de l'attaque \"Véhicules\" sur la carte "
              "\"Malta\".\rVeuillez choisir une autre attaque.");
}

// On the maps with one land base a new user's Create Mission in Union and Individual Waypoints lands each
// side on the carrier of its default fleet, and both fleets sail their default tracks with their roads.
TEST(OneBasePacificMaps, ANewUsersMissionIsWrittenInBothModesWithBothSidesLandingOnTheirCarriers) {
    for (const char* map : {"Wake Island", "Palau", "Midway", "Tarawa", "Guadalcanal"})
        for (ui::OptionButton fmQuickMis::*mode : {&fmQuickMis::optUnion, &fmQuickMis::optIndividual}) {
            MissionProgram program(testing::ModSettings());
            LayOut(program, map, mode);
            program.window().imgCreate.userClick();
            EXPECT_TRUE(program.test.platform().messages().empty()) << map;
            const auto lines = core::readLines(program.missionFile().string());
            ASSERT_TRUE(lines) << map;
            EXPECT_EQ(testing::MissionFileFaults(*lines, testing::CatalogueLoadouts),
                      std::vector<std::string>{})
                << map;
            std::vector<std::string> landings;
            for (const std::string& line : *lines)
                if (line.starts_with("  LANDING")) landings.push_back(line);
            ASSERT_EQ(landings.size(), 2u) << map;
            // Each landing ends with the carrier's chief and its unit number.
            const std::size_t chief = std::string("100_Chief 0").size();
            EXPECT_EQ(std::set<std::string>({landings[0].substr(landings[0].size() - chief),
                                             landings[1].substr(landings[1].size() - chief)}),
                      std::set<std::string>({"100_Chief 0", "110_Chief 0"}))
                << map << ": " << landings[0] << " / " << landings[1];
            for (const char* road : {"[100_Chief_Road]", "[110_Chief_Road]"})
                EXPECT_NE(std::find(lines->begin(), lines->end(), road), lines->end()) << map << " " << road;
        }
}

}  // namespace
}  // namespace sortiva
