// The rules of the additional options' controls, which the variable-airbase options dialog shares: the
// anti-aircraft fire with its light or heavy guns, aircraft taking off, the aircraft type's weapons; the
// note of the two-base maps; the dialog's translation and its commands.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogues/airbase_type_lists.h"
#include "catalogues/loadout_lists.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/golden_missions.h"
#include "support/map_choice_program.h"
#include "targets/fmAddOptions.h"
#include "targets/fmVarAirbaseOpts.h"

namespace sortiva {
namespace {

using testing::MapChoiceProgram;
using testing::PressAndRelease;

// The quick-mission window in Individual Waypoints with populated airbases, so that every box of the
// ground objects and of the airbase frame takes the mouse.
struct AdditionalOptions : ::testing::Test {
    AdditionalOptions() {
        w.optIndividual.setValue(true);
        program.chooseInList("Crimea");
        w.chkAirbase.setValue(1);
    }
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    fmVarAirbaseOpts& baseOptions = app().form<fmVarAirbaseOpts>();
};

// One anti-aircraft fire with its choices: the bomb points' have no guns.
struct AntiAircraft {
    std::string name;
    ui::CheckBox &fire, &light, &heavy;
    ui::Frame* gunFrame;
    std::vector<ui::CheckBox*> guns;
};

std::vector<AntiAircraft> EveryAntiAircraft(fmAddOptions& o, fmVarAirbaseOpts& v) {
    std::vector<AntiAircraft> sets{
        {"AI bomb point", o.chkAIAntiAircraft, o.chkAILightAA, o.chkAIHeavyAA, nullptr, {}},
        {"player bomb point", o.chkPlyrAntiAircraft, o.chkPlyrLightAA, o.chkPlyrHeavyAA, nullptr, {}}};
    for (Army army : {Army::Axis, Army::Allied}) {
        const AirbaseControls base = o.airbaseOptions(army);
        sets.push_back({army == Army::Axis ? "Blue airbase" : "Red airbase",
                        base.antiAircraft,
                        base.light,
                        base.heavy,
                        &base.gunFrame,
                        {base.guns.begin(), base.guns.end()}});
    }
    const AirbaseControls base = v.airbaseControls();
    sets.push_back({"variable airbase",
                    base.antiAircraft,
                    base.light,
                    base.heavy,
                    &base.gunFrame,
                    {base.guns.begin(), base.guns.end()}});
    return sets;
}

TEST_F(AdditionalOptions, AntiAircraftFireOffersLightOrHeavyAndItsGuns) {
    for (const AntiAircraft& aa : EveryAntiAircraft(options, baseOptions)) {
        SCOPED_TRACE(aa.name);
        // Off at first, its choices shut.
        EXPECT_FALSE(aa.light.enabled());
        EXPECT_FALSE(aa.heavy.enabled());
        if (aa.gunFrame) {
            EXPECT_FALSE(aa.gunFrame->enabled());
        }

        // The first time on: light guns and no gun position.
        PressAndRelease(aa.fire);
        EXPECT_TRUE(aa.light.ticked());
        EXPECT_FALSE(aa.heavy.ticked());
        EXPECT_TRUE(aa.light.enabled() && aa.heavy.enabled());
        if (aa.gunFrame) {
            EXPECT_TRUE(aa.gunFrame->enabled());
        }
        for (ui::CheckBox* gun : aa.guns) {
            EXPECT_TRUE(gun->enabled());
            EXPECT_FALSE(gun->ticked());
        }

        // The mouse keeps Light and Heavy apart; code does not.
        PressAndRelease(aa.heavy);
        EXPECT_TRUE(aa.heavy.ticked());
        EXPECT_FALSE(aa.light.ticked());
        PressAndRelease(aa.heavy);
        EXPECT_TRUE(aa.light.ticked()) << "clicking the ticked one moves the tick to the other";
        PressAndRelease(aa.light);
        EXPECT_FALSE(aa.light.ticked());
        EXPECT_TRUE(aa.heavy.ticked());
        aa.light.setValue(1);
        EXPECT_TRUE(aa.heavy.ticked()) << "a value set by code";

        // Off: everything cleared and shut.
        if (!aa.guns.empty()) PressAndRelease(*aa.guns[2]);
        PressAndRelease(aa.fire);
        EXPECT_FALSE(aa.light.ticked() || aa.heavy.ticked());
        EXPECT_FALSE(aa.light.enabled() || aa.heavy.enabled());
        if (aa.gunFrame) {
            EXPECT_FALSE(aa.gunFrame->enabled());
        }
        for (ui::CheckBox* gun : aa.guns)
            EXPECT_FALSE(gun->ticked() || gun->enabled());

        // Heavy ticked by code (a loaded file) stays heavy when the fire is ticked again.
        aa.heavy.setValue(1);
        aa.fire.setValue(1);
        EXPECT_FALSE(aa.light.ticked());
        EXPECT_TRUE(aa.heavy.ticked());
        aa.fire.setValue(0);
    }
}

// Aircraft taking off at a base is refused while the groups of the base's side take off themselves.
TEST_F(AdditionalOptions, AirbaseTrafficStaysDownWhileItsSidesGroupsTakeOff) {
    enum Dialog { Options, VariableBase };
    const struct {
        Dialog dialog;
        const char* owner;  // the base's side ("Axis" Blue, "Allied" Red; for the variable base any text)
        bool playerAllied, playerTakesOff, aiTakesOff, taken;
    } cases[] = {
        {Options, "Axis", false, true, false, false},       {Options, "Axis", false, false, true, true},
        {Options, "Axis", true, false, true, false},        {Options, "Axis", true, true, false, true},
        {Options, "Allied", true, true, false, false},      {Options, "Allied", false, false, true, false},
        {Options, "Allied", false, true, false, true},      {Options, "Allied", true, false, false, true},
        {VariableBase, "Allied", true, true, false, false}, {VariableBase, "Axis", true, false, true, false},
        {VariableBase, "Axis", false, false, true, true},   {VariableBase, "", true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog == Options ? "options, " : "variable base, ") + c.owner +
                     (c.playerAllied ? ", player allied" : ", player axis") +
                     (c.playerTakesOff ? ", player takes off" : "") + (c.aiTakesOff ? ", AI takes off" : ""));
        w.cboPlyrArmy.setText(c.playerAllied ? "USA" : "Germany");
        ASSERT_EQ(PlayerIsAllied(), c.playerAllied);
        w.chkPlyrTakeOff.setValue(c.playerTakesOff ? 1 : 0);
        w.chkAITakeOff.setValue(c.aiTakesOff ? 1 : 0);
        quickMisSV().MVBEditBase = 2;
        mainSV().CurBase2 = c.owner;
        const AirbaseControls base =
            c.dialog == VariableBase
                ? baseOptions.airbaseControls()
                : options.airbaseOptions(std::string(c.owner) == "Axis" ? Army::Axis : Army::Allied);
        PressAndRelease(base.takeOff);
        EXPECT_EQ(base.takeOff.ticked(), c.taken);
        for (const ui::Control* traffic : std::initializer_list<const ui::Control*>{
                 &base.groupQuantityLabel, &base.groupQuantity, &base.planeQuantityLabel, &base.planeQuantity,
                 &base.typeLabel, &base.type, &base.weaponsLabel, &base.weapons})
            EXPECT_EQ(traffic->enabled(), c.taken) << traffic->name();
        base.takeOff.setValue(0);
    }
}

// A type chosen refills its weapons with the type's loadouts, the first chosen, once start-up is complete.
TEST_F(AdditionalOptions, ATypeChosenAfterStartUpBringsItsWeapons) {
    ui::TextList loadouts{"loadouts"};
    for (const AirbaseControls& base :
         {options.airbaseOptions(Army::Axis), options.airbaseOptions(Army::Allied),
          baseOptions.airbaseControls()}) {
        SCOPED_TRACE(base.type.name());
        PopulateRedTypeList(base.type);
        ASSERT_GT(base.type.listCount(), 2);
        base.weapons.clear();
        base.weapons.addItem("earlier");
        base.weapons.setListIndex(0);

        mainSV().StartupComplete = false;
        base.type.setListIndex(1);
        EXPECT_EQ(testing::Entries(base.weapons), std::vector<std::string>{"earlier"}) << "during start-up";

        mainSV().StartupComplete = true;
        base.type.setListIndex(2);
        PopulateLoadoutList(loadouts, base.type.text());
        EXPECT_EQ(testing::Entries(base.weapons), testing::Entries(loadouts));
        EXPECT_EQ(base.weapons.listIndex(), 0);
    }
}

// The aircraft that start-up chooses for the traffic flights come with their weapons, in either language:
// the dialog opened right after the start offers the loadouts of each, the first ("default") chosen.
TEST(AdditionalOptionsDialog, TheTrafficAircraftChosenAtStartUpOfferTheirWeapons) {
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        MapChoiceProgram program(french);
        fmQuickMis& w = program.window();
        ASSERT_EQ(w.cboPlaneLists.text(), french ? "Tous" : "All");
        ASSERT_EQ(CurrentMap(), french ? "Ardennes en Eté" : "Ardennes Summer");
        fmAddOptions& options = app().form<fmAddOptions>();
        int shown = 0;
        program.test.platform().onModal("fmAddOptions", [&](ui::Form& dialog) {
            ++shown;
            ui::TextList loadouts{"loadouts"};
            for (Army army : {Army::Axis, Army::Allied}) {
                const AirbaseControls base = options.airbaseOptions(army);
                ASSERT_FALSE(base.type.text().empty()) << base.type.name();
                PopulateLoadoutList(loadouts, base.type.text());
                EXPECT_EQ(testing::Entries(base.weapons), testing::Entries(loadouts)) << base.type.text();
                EXPECT_EQ(base.weapons.text(), "default") << base.type.text();
            }
            dialog.hide();
        });
        w.optIndividual.setValue(true);  // Options... is offered beyond Union Waypoints
        w.imgAddOpts.userClick();
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(AdditionalOptions, ANewDialogOffersOneFlightOfFourPlanesAndTheAirbaseAsTarget) {
    for (Army army : {Army::Axis, Army::Allied}) {
        const AirbaseControls base = options.airbaseOptions(army);
        EXPECT_EQ(testing::Entries(base.groupQuantity), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(base.groupQuantity.text(), "1");
        EXPECT_EQ(testing::Entries(base.planeQuantity), (std::vector<std::string>{"1", "2", "3", "4"}));
        EXPECT_EQ(base.planeQuantity.text(), "4");
    }
    EXPECT_EQ(baseOptions.cboGrpQty.text(), "1");
    EXPECT_EQ(baseOptions.cboPlaneQty.text(), "4");
    EXPECT_TRUE(options.opt500.value());
    EXPECT_FALSE(options.opt1000.value());
    for (const ui::ComboBox* target : {&options.cboAITarget, &options.cboPlyrTarget})
        EXPECT_EQ(testing::Entries(*target), (std::vector<std::string>{"Airbase", "Anchored Ships"}));
}

// Each showing translates the dialog, which brings both forced-attack targets back to the airbase; Done
// and a close by the window manager only hide it.
TEST(AdditionalOptionsDialog, ShowsInItsLanguageAndEachShowingResetsTheTargets) {
    for (const bool french : {false, true}) {
        MapChoiceProgram program(french);
        fmQuickMis& w = program.window();
        fmAddOptions& options = app().form<fmAddOptions>();
        EXPECT_EQ(options.caption(), french ? "Options Supplémentaires de la Mission Rapide"
                                            : "Quick Mission Additional Options");
        EXPECT_EQ(options.chkPlyrSearchLights.caption(),
                  french ? "Projecteurs pour les Groupes Joueur" : "Search Lights For Player Groups");
        EXPECT_EQ(options.lblDone.caption(), french ? "Valider" : "Apply");
        EXPECT_EQ(options.chkPlyrAssign3.caption(), french ? "Joueur 3" : "Player 3");
        EXPECT_EQ(options.chkBlueGun5.caption(), "AA 5");

        w.optMultiple.setValue(true);
        const char* airbase = french ? "Aérodrome" : "Airbase";
        const char* ships = french ? "Navires Mouillages" : "Anchored Ships";
        int shown = 0;
        for (int showing = 1; showing <= 3; ++showing) {
            program.test.platform().onModal("fmAddOptions", [&](ui::Form&) {
                ++shown;
                EXPECT_EQ(options.cboAITarget.text(), airbase);
                EXPECT_EQ(options.cboPlyrTarget.text(), airbase);
                options.cboAITarget.setText(ships);
                options.cboPlyrTarget.setText(ships);
                options.chkPlyrAssign2.setValue(1);
                if (shown == 1)
                    options.imgDone.userClick();
                else
                    options.userClose();
            });
            w.imgAddOpts.userClick();
            EXPECT_FALSE(options.visible());
            EXPECT_EQ(options.cboAITarget.text(), ships) << "a choice holds until the next showing";
        }
        EXPECT_EQ(shown, 3);
        EXPECT_EQ(&app().form<fmAddOptions>(), &options) << "a close by the window manager is Done";
        EXPECT_TRUE(options.chkPlyrAssign2.ticked());
    }
}

// On a map with two variable bases the airbase frame gives way to a note while the pointer is over it,
// until the pointer moves over the dialog again or another map is chosen.
TEST(AdditionalOptionsDialog, TheTwoBaseMapsNoteStandsInTheAirbaseFramesPlace) {
    for (const bool french : {false, true}) {
        MapChoiceProgram program(french);
        fmQuickMis& w = program.window();
        fmAddOptions& options = app().form<fmAddOptions>();
        const char* crimea = french ? "Crimée" : "Crimea";
        w.chkAirbase.setValue(1);
        program.chooseInList(crimea);
        options.fraAirBase.userMouseMove(ui::NoButton, 0, 300, 300);
        EXPECT_TRUE(options.fraAirBase.visible()) << "a map with one base per side";

        program.chooseInList("Okinawa");
        ASSERT_TRUE(quickMisSV().MultiVariableBaseMap);
        options.fraAirBase.userMouseMove(ui::NoButton, 0, 300, 300);
        EXPECT_FALSE(options.fraAirBase.visible());
        EXPECT_EQ(
            options.lblNoOptions.caption(),
            french
                ? "Pour les options des aérodromes de cette carte, cliquez avec la molette de la souris "
                  "sur l'icône d'un aérodrome de la carte."
                : "For airbase options with this map, click the scroll wheel on your mouse over an airbase "
                  "icon on the map.");
        EXPECT_EQ(options.lblNoOptions.left(), options.fraAirBase.left());
        EXPECT_EQ(options.lblNoOptions.width(), options.fraAirBase.width());
        options.userMouseMove(ui::NoButton, 0, 6000, 7000);
        EXPECT_TRUE(options.fraAirBase.visible());

        options.fraAirBase.userMouseMove(ui::NoButton, 0, 300, 300);
        program.chooseInList(crimea);
        EXPECT_TRUE(options.fraAirBase.visible()) << "another map brings the frame back";
    }
}

// The player flies for the red side for each Allied nation, named in the interface's language.
TEST(AdditionalOptionsDialog, ThePlayerIsRedForEachAlliedNation) {
    const struct {
        const char *english, *french;
        bool red;
    } armies[] = {
        {"USA", "USA", true},
        {"Great Britain", "Grande Bretagne", true},
        {"Russia", "Russie", true},
        {"France", "France", true},
        {"RNZAF", "Nlle Zélande", true},
        {"RAAF", "Australie", true},
        {"Germany", "Allemagne", false},
        {"Japan", "Japon", false},
        {"Italy", "Italie", false},
        {"Romania", "Romania", false},
    };
    for (const bool french : {false, true}) {
        MapChoiceProgram program(french);
        fmQuickMis& w = program.window();
        for (const auto& army : armies) {
            const char* name = french ? army.french : army.english;
            SCOPED_TRACE(name);
            w.cboPlyrArmy.clear();
            w.cboPlyrArmy.addItem(name);
            w.cboPlyrArmy.setListIndex(0);
            EXPECT_EQ(app().form<fmAddOptions>().PlayerIsRed(), army.red);
        }
    }
}

}  // namespace
}  // namespace sortiva
