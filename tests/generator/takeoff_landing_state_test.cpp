// The airbases' hot-spots, the airbase options each map allows, where each side's groups take off and
// land (base or carrier), and the fleet properties dialog prepared for a fleet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/map_choice/active_airbases.h"
#include "generator/map_choice/base_hot_spots.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/map_choice/naval_properties_options.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/main_sv.h"
#include "support/map_choice_program.h"
#include "support/route_map_peer.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::Entries;
using Texts = std::vector<std::string>;

// Fixture for every test below. It builds one map-choice program and keeps handles to its
// quick-mission window, the fleet properties dialog and the airbase options form. gtest builds a
// new fixture for each test, so each test starts from a new program.
struct TakeOffLanding : ::testing::Test {
    testing::MapChoiceProgram program;
    // Members are initialised in declaration order, so program must stay above w, fleets and
    // options, which are all taken from it.
    fmQuickMis& w = program.window();
    fmNavalProperties& fleets = program.test.app().form<fmNavalProperties>();
    fmAddOptions& options = program.test.app().form<fmAddOptions>();

    // Switches the current map by name; several tests call it again partway through to change map.
    void map(const std::string& name) { program.applyHidden(name); }
    // Clearing first leaves the list holding exactly the given items, in order, whatever it held
    // before.
    void fill(ui::TextList& list, const Texts& items) {
        list.clear();
        for (const std::string& item : items)
            list.addItem(item);
    }
};

// Each case puts the pointer at x,y on a map and checks three things: whether it lies on a base
// square, the base number reported and that base's name. Nearby points such as 6546,3931 and
// 6545,4000 on Wake Island fall on opposite sides of a square's edge.
TEST_F(TakeOffLanding, TheBaseSquaresTellTheBaseUnderThePointerOpenOnEveryBorder) {
    const struct {
        const char* map;
        float x, y;
        bool onBase;
        int base;
        const char* name;
    } cases[] = {
        {"Wake Island", 6546, 3931, true, 0, ""},
        {"Wake Island", 6545, 4000, false, 0, ""},
        {"Wake Island", 7000, 4510, false, 0, ""},
        {"Tarawa", 5929, 5079, true, 0, ""},
        {"Tarawa", 5930, 4800, false, 0, ""},
        {"New Guinea", 501, 2901, true, 1, "Wards Airdrome"},
        {"New Guinea", 5100, 130, true, 2, "Buna Mission"},
        {"Okinawa", 7400, 2300, true, 2, "le Shima"},
        {"Kyushu", 2700, 6100, true, 1, "Bansei"},
        {"The Slot 1944", 9710, 11620, true, 1, "Diamond Narrows"},
        {"Sakishima", 6301, 2311, true, 2, "Nobara"},
    };
    for (const auto& c : cases) {
        map(c.map);
        // The edit base and its name are reset before each probe, so a case off every base must
        // leave them at 0 and empty rather than keep the previous case's values.
        quickMisSV().MVBEditBase = 0;
        quickMisSV().MVBEditBaseName.clear();
        // The flag starts as the opposite of the expected answer, so the check passes only if
        // CheckBasePos writes it through the reference.
        bool cursorOnBase = !c.onBase;
        CheckBasePos(c.x, c.y, cursorOnBase);
        EXPECT_EQ(cursorOnBase, c.onBase) << c.map << " " << c.x << "," << c.y;
        EXPECT_EQ(quickMisSV().MVBEditBase, c.base) << c.map;
        EXPECT_EQ(quickMisSV().MVBEditBaseName, c.name) << c.map;
    }
}

TEST_F(TakeOffLanding, LeavingABaseKeepsItsNameAndAMapWithoutSquaresKeepsTheFlag) {
    map("Kyushu");
    bool cursorOnBase = false;
    // The first probe lands on Gan-No-Su. The second is off every base, which clears the flag and
    // the base number but leaves the name.
    CheckBasePos(2800, 700, cursorOnBase);
    CheckBasePos(100, 100, cursorOnBase);
    EXPECT_FALSE(cursorOnBase);
    EXPECT_EQ(quickMisSV().MVBEditBase, 0);
    EXPECT_EQ(quickMisSV().MVBEditBaseName, "Gan-No-Su");

    // Berlin has no base squares, so CheckBasePos leaves a flag seeded true as it is.
    map("Berlin");
    cursorOnBase = true;
    CheckBasePos(2700, 7700, cursorOnBase);
    EXPECT_TRUE(cursorOnBase);
}

TEST_F(TakeOffLanding, TheMapPicturesPointerMovesAskForTheBaseFirst) {
    map("Midway");
    // A pointer move over the map picture sets CursorOnBase on the route map at a base position
    // and clears it elsewhere.
    w.picMap.userMouseMove(0, 0, 12700, 5910);
    EXPECT_TRUE(EditingState(*w.routeMap).CursorOnBase);
    w.picMap.userMouseMove(0, 0, 100, 100);
    EXPECT_FALSE(EditingState(*w.routeMap).CursorOnBase);
}

TEST_F(TakeOffLanding, OnlyTheOwnerOfTheSingleBaseKeepsItsAirbaseOptions) {
    map("Wake Island");  // its base is the Axis side's
    // Everything below expects the Red options to be the ones shut, so the test stops here if the
    // single base is not the Axis side's.
    ASSERT_EQ(mainSV().CurBase1, "Axis");
    // The Red options are ticked first, so that any option SortActiveBases clears shows up as a
    // change.
    options.chkCameraRed.setValue(1);
    options.chkAARed.setValue(1);
    // The first gun becomes available only once anti-aircraft fire is ticked; it is ticked here so
    // that the later check can show the sort clearing it.
    EXPECT_TRUE(options.chkRedGun1.enabled()) << "anti-aircraft fire offers its guns";
    options.chkRedGun1.setValue(1);
    options.chkTakeOffRed.setValue(1);
    SortActiveBases();
    // The two label colours are compared as raw colour numbers; Berlin later gives the player
    // label a third value.
    EXPECT_EQ(options.lblPlyrSettings.foreColor(), 12632256u);
    EXPECT_EQ(options.lblAISettings.foreColor(), 16711680u);
    // Each Red option of the single base must end both unticked and disabled.
    for (ui::CheckBox* shut : {&options.chkCameraRed, &options.chkVehiclesRed, &options.chkSearchLightRed,
                               &options.chkAARed, &options.chkAALightRed, &options.chkAAHeavyRed,
                               &options.chkTakeOffRed}) {
        EXPECT_EQ(shut->value(), 0) << shut->name();
        EXPECT_FALSE(shut->enabled()) << shut->name();
    }
    EXPECT_EQ(options.chkRedGun1.value(), 0);
    EXPECT_FALSE(options.chkRedGun1.enabled()) << "unticked fire shuts its guns";
    EXPECT_FALSE(options.cboRedType.enabled()) << "no traffic, no type";
    EXPECT_TRUE(options.chkCameraBlue.enabled());

    // Another map offers both sides again; the cleared ticks stay cleared.
    map("Berlin");
    // On a map without a single owned base the Red options come back enabled, but SortActiveBases
    // does not restore their earlier ticks.
    EXPECT_TRUE(options.chkCameraRed.enabled());
    EXPECT_EQ(options.chkCameraRed.value(), 0);
    EXPECT_EQ(options.lblPlyrSettings.foreColor(), 255u);

    // The base handed to the Allied side shuts the Blue options instead.
    map("Wake Island");
    options.chkCameraBlue.setValue(1);
    // The owner is changed by writing CurBase1 directly and sorting again, without switching maps.
    mainSV().CurBase1 = "Allied";
    SortActiveBases();
    EXPECT_FALSE(options.chkCameraBlue.enabled());
    EXPECT_EQ(options.chkCameraBlue.value(), 0);
    EXPECT_TRUE(options.chkCameraRed.enabled());
    EXPECT_EQ(options.lblAISettings.foreColor(), 12632256u);
}

// Each entry reads "x y field group". The toggle flips the third field between None and 0 for
// every group in the list and flips the stored landing point between Base and Carrier.
TEST_F(TakeOffLanding, TheLandingToggleMovesEveryGroupBetweenTheLeadShipAndTheBase) {
    map("Berlin");
    fill(fleets.lstPlyrPlanes, {"100 200 None G1", "300 400 2 G2"});
    fill(fleets.lstAIPlanes, {"1 2 3 G1"});
    quickMisSV().QuickMisPlyrLandPnt = "Base";
    SortQuickMisLandingPoints(w, Side::Player);
    EXPECT_EQ(Entries(fleets.lstPlyrPlanes), (Texts{"100 200 0 G1", "300 400 0 G2"}));
    EXPECT_EQ(quickMisSV().QuickMisPlyrLandPnt, "Carrier");
    SortQuickMisLandingPoints(w, Side::Player);
    EXPECT_EQ(Entries(fleets.lstPlyrPlanes), (Texts{"100 200 None G1", "300 400 None G2"}));
    EXPECT_EQ(quickMisSV().QuickMisPlyrLandPnt, "Base");

    fill(fleets.lstAIPlanesAINavy, {"5 6 None G3"});
    // An empty landing point is handled like Base, so the toggle moves the AI's groups to the
    // carrier.
    quickMisSV().QuickMisAILandPnt = "";
    SortQuickMisLandingPoints(w, Side::AI);
    EXPECT_EQ(Entries(fleets.lstAIPlanesAINavy), Texts{"5 6 0 G3"});
    EXPECT_EQ(quickMisSV().QuickMisAILandPnt, "Carrier");
    // The AI's toggle rewrites only its navy list, and the player's stored landing point stays as
    // it was.
    EXPECT_EQ(Entries(fleets.lstAIPlanes), Texts{"1 2 3 G1"}) << "a target list is never toggled";
    EXPECT_EQ(quickMisSV().QuickMisPlyrLandPnt, "Base");
}

// Okinawa has two bases and the player flies for the USA. Both the landing base and the take-off
// base go to whichever base the Allied side owns, and stay unchanged when it owns neither.
TEST_F(TakeOffLanding, BackAtTheBaseATwoBaseMapSideUsesItsOwnBase) {
    map("Okinawa");
    w.cboPlyrArmy.setText("USA");
    QuickMisSV& sv = quickMisSV();
    const struct {
        const char *base1, *base2, *landing, *takeOff;
    } cases[] = {
        {"Axis", "Allied", "Base2", "Base2"},
        {"Allied", "Axis", "Base1", "Base1"},
        {"Axis", "Axis", "Kept", "Kept"},
    };
    for (const auto& c : cases) {
        mainSV().CurBase1 = c.base1;
        mainSV().CurBase2 = c.base2;
        // Both values are seeded with Kept, so any base the toggle does not choose shows up as
        // unchanged.
        sv.MultiVarPlyrLandingBase = sv.MultiVarPlyrTOffBase = "Kept";
        // Starting from Carrier makes the toggle move the player back to a base.
        sv.QuickMisPlyrLandPnt = "Carrier";
        SortQuickMisLandingPoints(w, Side::Player);
        EXPECT_EQ(sv.MultiVarPlyrLandingBase, c.landing) << c.base1 << " " << c.base2;
        EXPECT_EQ(sv.MultiVarPlyrTOffBase, c.takeOff) << c.base1 << " " << c.base2;
    }
}

// On Midway the only base is Allied and the player flies for Germany, so the player's side has no
// base of its own.
TEST_F(TakeOffLanding, WithoutTheOnlyBaseTheSideStartsFromAGenericCarrierThatTheMissionNames) {
    map("Midway");  // its base is the Allied side's
    w.optMultiple.setValue(true);
    w.cboPlyrArmy.setText("Germany");
    ASSERT_EQ(mainSV().CurBase1, "Allied");
    w.chkPlyrTakeOff.setValue(1);
    fill(fleets.lstAxisNavalProp, {"IJNYamato 8000 4000 1", "IJNDestroyer 8200 4100 1"});
    RefillFleetClasses();
    fill(fleets.lstPlyrPlanes, {"10 20 None G1", "30 40 1 G2"});

    // No point of the fleet route yet: nothing is painted and nothing changes.
    EXPECT_FALSE(SortCarrierTakeOffLanding(w, Side::Player).landing);
    EXPECT_EQ(fleets.lstAxisNavalProp.list(0), "IJNYamato 8000 4000 1");

    // Adding the first fleet route point lets the carrier start take place.
    w.lstNavalX.addItem("9000");
    w.lstNavalY.addItem("4000");
    mainSV().PlyrTakeOff = mainSV().PlyrLanding = "Base";
    const CarrierMarks first = SortCarrierTakeOffLanding(w, Side::Player);
    // Only the lead entry is replaced by a generic carrier; the other ships keep their entries.
    EXPECT_EQ(Entries(fleets.lstAxisNavalProp), (Texts{"IJNCVGeneric 8570 4880 1", "IJNDestroyer 8200 4100 1"}));
    EXPECT_EQ(fleetClasses().AxisFleetClasses[0], "IJNCVGeneric") << "the chief names the new carrier";
    // Only the None field becomes 0; the group whose field was already 1 keeps it.
    EXPECT_EQ(Entries(fleets.lstPlyrPlanes), (Texts{"10 20 0 G1", "30 40 1 G2"}));
    EXPECT_EQ(mainSV().PlyrLanding, "Carrier");
    EXPECT_EQ(mainSV().PlyrTakeOff, "Carrier");
    EXPECT_TRUE(first.landing);
    // The first call reports no take-off mark and the second reports one, so the result depends on
    // how many times the function has been called.
    EXPECT_FALSE(first.takeOff) << "the take-off tests come before the carrier start";
    EXPECT_TRUE(SortCarrierTakeOffLanding(w, Side::Player).takeOff);

    // The AI owns the base: no carrier start for it.
    w.lstNavalXAI.addItem("100");
    mainSV().AILanding = "Base";
    fill(fleets.lstAlliedNavalProp, {"USSIowa 1 1 1"});
    SortCarrierTakeOffLanding(w, Side::AI);
    EXPECT_EQ(fleets.lstAlliedNavalProp.list(0), "USSIowa 1 1 1");
    EXPECT_EQ(mainSV().AILanding, "Base");
}

TEST_F(TakeOffLanding, ACarrierLeadShipStaysAndTheUnionModeMarksFollowTheLandingPlace) {
    map("Wake Island");  // Axis base
    w.optMultiple.setValue(true);
    w.cboPlyrArmy.setText("USA");
    fill(fleets.lstAlliedNavalProp, {"USSEssexCV9 1 2 1"});
    w.lstNavalX.addItem("500");
    SortCarrierTakeOffLanding(w, Side::Player);
    // The lead ship is already a carrier, so its entry is kept as it is while the landing still
    // changes to Carrier.
    EXPECT_EQ(fleets.lstAlliedNavalProp.list(0), "USSEssexCV9 1 2 1");
    EXPECT_EQ(mainSV().PlyrLanding, "Carrier");

    // In union mode the AI's landing mark is returned only while its stored landing point is
    // Carrier.
    w.optUnion.setValue(true);
    w.lstNavalXAI.addItem("700");
    for (const char* place : {"Carrier", "Base"}) {
        quickMisSV().QuickMisAILandPnt = place;
        EXPECT_EQ(SortCarrierTakeOffLanding(w, Side::AI).landing, std::string(place) == "Carrier") << place;
    }
}

TEST_F(TakeOffLanding, TheFleetDialogOffersWhatTheMapsBasesAllow) {
    w.cboPlyrArmy.setText("USA");
    w.optMultiple.setValue(true);
    w.chkPlyrTakeOff.setValue(1);
    EditingState(*w.routeMap).PlyrFleetSelected = true;

    // Midway's base belongs to the player's side, so both airbase options stay enabled.
    map("Midway");  // the player's own base
    SortNavalPropertiesOptions(w);
    EXPECT_EQ(fleets.caption(), "Allied Shipping Properties");
    EXPECT_EQ(fleets.lblTeam.caption(), "Player Active");
    EXPECT_EQ(fleets.lblTeam.foreColor(), 255u);
    EXPECT_TRUE(fleets.optAirbaseLand.enabled());
    EXPECT_TRUE(fleets.optAirbaseTakeOff.enabled());

    // Wake Island's base belongs to the enemy, so the dialog chooses both carrier options and
    // disables the airbase ones.
    map("Wake Island");  // the enemy's base
    SortNavalPropertiesOptions(w);
    EXPECT_TRUE(fleets.optCarrierLand.value());
    EXPECT_TRUE(fleets.optCarrierTakeOff.value());
    EXPECT_TRUE(fleets.optCarrierTakeOff.enabled());
    EXPECT_FALSE(fleets.optAirbaseLand.enabled());
    EXPECT_FALSE(fleets.optAirbaseTakeOff.enabled());

    // An ordinary map opens both landings again.
    map("Berlin");
    SortNavalPropertiesOptions(w);
    EXPECT_TRUE(fleets.optAirbaseLand.enabled());
    EXPECT_TRUE(fleets.optCarrierLand.enabled());

    // The AI's fleet, its speed and rate of fire.
    EditingState(*w.routeMap).PlyrFleetSelected = false;
    mainSV().AIFleetROF = 66;
    mainSV().AIFleetSpeed = 45;
    // With AI take-off unticked, the whole take-off frame is disabled.
    w.chkAITakeOff.setValue(0);
    SortNavalPropertiesOptions(w);
    EXPECT_EQ(fleets.caption(), "Axis Shipping Properties");
    EXPECT_EQ(fleets.lblTeam.caption(), "AI Active");
    EXPECT_EQ(fleets.lblTeam.foreColor(), 16711680u);
    EXPECT_FALSE(fleets.fraTakeOff.enabled());
    EXPECT_FALSE(fleets.optCarrierTakeOff.enabled());
    EXPECT_EQ(fleets.cboROF.listIndex(), 2);
    EXPECT_EQ(fleets.txtSpeed.text(), "45");
}

TEST_F(TakeOffLanding, OnATwoBaseMapTheDialogPreselectsFromTheBasesOwners) {
    map("Sakishima");
    w.cboPlyrArmy.setText("USA");
    w.chkPlyrTakeOff.setValue(1);
    EditingState(*w.routeMap).PlyrFleetSelected = true;
    QuickMisSV& sv = quickMisSV();

    // Both bases the enemy's, the shown landing at a base: no landing option is chosen.
    mainSV().CurBase1 = mainSV().CurBase2 = "Axis";
    sv.MultiPlyrLandPnt = "Base";
    // Airbase landing is preset to true so that the check can show the sort clearing both the
    // option and its tick.
    fleets.optAirbaseLand.setValue(true);
    SortNavalPropertiesOptions(w);
    EXPECT_FALSE(fleets.optAirbaseLand.enabled());
    EXPECT_FALSE(fleets.optAirbaseLand.value());
    EXPECT_TRUE(fleets.optCarrierLand.enabled());
    EXPECT_FALSE(fleets.optCarrierLand.value());

    // One base each, taking off from its own base: only Airbase take-off is chosen.
    mainSV().CurBase1 = "Allied";
    sv.MultiVarPlyrTOffBase = "Base1";
    sv.MultiPlyrTOffPnt = "Base";
    // Carrier landing is preset to true to show that the take-off choice leaves the landing choice
    // as it was.
    fleets.optCarrierLand.setValue(true);
    SortNavalPropertiesOptions(w);
    EXPECT_TRUE(fleets.optAirbaseTakeOff.value());
    EXPECT_TRUE(fleets.optCarrierLand.value()) << "the landing keeps its choice";

    // Neither on its own base: both carrier options.
    sv.MultiVarPlyrTOffBase = sv.MultiVarPlyrLandingBase = "Base2";
    SortNavalPropertiesOptions(w);
    EXPECT_TRUE(fleets.optCarrierTakeOff.value());
    EXPECT_TRUE(fleets.optCarrierLand.value());
}

}  // namespace
}  // namespace sortiva
