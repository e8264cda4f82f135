// The fleet editor's mouse editing: the hit boxes, and whole gestures made through the forms kit on its
// water picture with its pop-ups.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "fleet_editor_mouse.h"
#include "naval/fleet_hit_tests.h"
#include "naval/fleet_ships.h"
#include "naval/ship_catalogue.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "targets/army_side.h"

namespace sortiva {
namespace {

using testing::FleetEditorMouse;
using testing::Left;
using testing::Middle;
using testing::Right;
using Texts = std::vector<std::string>;

// Each lambda fixes a box's origin and varies only the probe point, so the cases show that every
// border is outside. The group icon at (1000, 250) hits from 1001 to 1579 across and up to 829
// down. A carrier hits up to 729 across and 159 down. A destroyer hits at 579 across and 129 down
// but misses at 600 across or 130 down. The lead ship's area is hit from just past 7840 to 9299
// across and up to 5039 down.
TEST(FleetHitBoxes, AreStrictBoxesAroundIconsShipsAndTheLeadShipsPlace) {
    const auto icon = [](float x, float y) { return HitsGroupIcon(1000, 250, x, y); };
    const auto carrier = [](float x, float y) { return HitsShip(true, 10000, 4000, x, y); };
    const auto destroyer = [](float x, float y) { return HitsShip(false, 10000, 4000, x, y); };
    // Each case holds its label, the computed hit and the expected value, so a failure names its
    // case.
    const struct {
        const char* what;
        bool hit, expected;
    } cases[] = {
        {"icon corner inside", icon(1001, 251), true},
        {"icon far corner inside", icon(1579, 829), true},
        {"icon left border", icon(1000, 300), false},
        {"icon right border", icon(1580, 300), false},
        {"carrier corner inside", carrier(10729, 4159), true},
        {"carrier 730 across", carrier(10730, 4000), false},
        {"carrier 160 down", carrier(10000, 4160), false},
        {"destroyer 600 across", destroyer(10600, 4000), false},
        {"destroyer corner inside", destroyer(10579, 4129), true},
        {"destroyer 130 down", destroyer(10000, 4130), false},
        {"lead area", HitsLeadShipArea(8000, 4800), true},
        {"lead area left border", HitsLeadShipArea(7840, 4800), false},
        {"lead area far corner", HitsLeadShipArea(9299, 5039), true},
        {"lead area bottom border", HitsLeadShipArea(8570, 5040), false},
    };
    // Every case is checked on its own, so one wrong box does not hide the others.
    for (const auto& c : cases) EXPECT_EQ(c.hit, c.expected) << c.what;

    // The destroyer at (3000, 3000) and the Aurora at (3100, 3050) overlap on purpose. The carrier
    // at 12000 is index 3, away from everything else.
    const std::vector<ShipPlace> fleet = {
        {"USSCVGeneric", 8570, 4880}, {"USSKiddDD661", 3000, 3000}, {"Aurora", 3100, 3050}, {"USSEssexCV9", 12000, 3000}};
    // The point (3050, 3020) lies inside both the destroyer's box and the Aurora's, and index 1 is
    // returned.
    EXPECT_EQ(ShipUnderIcon(fleet, false, 3050, 3020), 1) << "the lower number of two ships wins";
    EXPECT_EQ(ShipUnderIcon(fleet, true, 3050, 3020), std::nullopt) << "an own group looks at carriers only";
    EXPECT_EQ(ShipUnderIcon(fleet, true, 12729, 3159), 3);
    // 12730 is 12000 + 730, on the carrier box's far border, which counts as a miss.
    EXPECT_EQ(ShipUnderIcon(fleet, true, 12730, 3000), std::nullopt) << "exactly 730 from a carrier";
    EXPECT_EQ(ShipUnderIcon(fleet, false, 2500, 2870), std::nullopt) << "exactly 130 from a ship";
    // A carrier's link end is moved 600 to one side or the other by the third flag: 12000 becomes
    // 12600 or 11400. A ship that is not a carrier keeps its own x.
    EXPECT_EQ(LinkEndX(12000, true, true), 12600);
    EXPECT_EQ(LinkEndX(12000, true, false), 11400);
    EXPECT_EQ(LinkEndX(3000, false, true), 3000);
}

// A right press on open water with mnuAurora picked from the pop-up arms the placing. The next
// left press adds the ship at the press point. Here 700.125 and 300.004 are written as 700.12 and
// 300, and the Axis list is left at its one entry.
TEST(FleetMouse, ANewShipOfTheChosenTypeIsPlacedByTheNextLeftPress) {
    FleetEditorMouse f;
    f.show(Army::Allied, true, {"USSCVGeneric 8570 4880 1"});
    f.rightClick(2000, 2000, "mnuAurora");
    EXPECT_EQ(f.popups(), Texts{"mnuAlliedShip"});
    EXPECT_TRUE(f.editor().editing.NewShipArmed);
    f.press(Left, 700.125, 300.004);
    f.release(Left, 700.125, 300.004);
    EXPECT_EQ(f.editor().lstAlliedNavalProp.items(), (Texts{"USSCVGeneric 8570 4880 1", "Aurora 700.12 300 1"}));
    EXPECT_EQ(f.editor().lstAxisNavalProp.listCount(), 1);

    // A right press in between disarms the placing; a left press on a ship with a placing armed places.
    f.rightClick(2000, 2000, "mnuTashkent");
    // The pop-up is dismissed with no entry chosen, so the drag at (4000, 4000) adds nothing and
    // the count stays at 2.
    f.rightClick(2000, 6000);
    f.drag(4000, 4000, 4000, 4000);
    EXPECT_EQ(f.editor().lstAlliedNavalProp.listCount(), 2);
    f.rightClick(2000, 2000, "mnuTashkent");
    // Only a press is sent; the new ship is already appended at index 2 without the release, and
    // the Aurora at the same spot stays as it was.
    f.press(Left, 700, 300);
    EXPECT_EQ(f.editor().lstAlliedNavalProp.list(2), "Tashkent 700 300 1");
    EXPECT_EQ(f.editor().lstAlliedNavalProp.list(1), "Aurora 700.12 300 1") << "the old ship is not taken";
}

// Run once with take-off ticked and once without, because the carrier take-off option must follow
// the checkbox.
TEST(FleetMouse, AGroupDroppedOnACarrierSwitchesTheOptionsToCarrier) {
    for (const bool takeOff : {true, false}) {
        FleetEditorMouse f;
        // The icon is 580 square, so grabbing it at (1100, 300) keeps a (100, 50) offset. Moving
        // to (8380, 4640) puts its corner at (8280, 4590) and its centre at (8570, 4880), on the
        // lead carrier. Release at (5000, 1000) leaves the corner at (4900, 950), assigned to ship
        // 0.
        f.show(Army::Allied, true, {"USSCVGeneric 8570 4880 1", "USSKiddDD661 3000 3000 1"}, {"1000 250 None G1"});
        f.window().chkPlyrTakeOff.setValue(takeOff ? 1 : 0);
        ASSERT_EQ(f.window().chkPlyrTakeOff.ticked(), takeOff);
        fmNavalProperties& e = f.editor();
        e.optAirbaseLand.setValue(true);
        e.optAirbaseTakeOff.setValue(true);
        // Taken 100 right and 50 below its corner; its centre goes over the lead carrier, then to open
        // water: the group takes the carrier it touched last.
        f.press(Left, 1100, 300);
        // While it is dragged, the icon is not in the list.
        EXPECT_EQ(e.lstPlyrPlanes.listCount(), 0) << "taken out while it is dragged";
        f.move(Left, 8380, 4640);
        f.move(Left, 5000, 1000);
        f.release(Left, 5000, 1000);
        EXPECT_EQ(e.lstPlyrPlanes.items(), Texts{"4900 950 0 G1"});
        EXPECT_TRUE(e.optCarrierLand.value());
        EXPECT_EQ(e.optCarrierTakeOff.value(), takeOff);
    }
}

// The own group's centre lands on (3000, 3000), the destroyer, so its assignment stays 0. The
// attacker is grabbed with the same (100, 50) offset, and its centre passes (12000, 3000), the
// Aurora. After release, its corner is at (10900, 5950) with assignment 2.
TEST(FleetMouse, AnIconKeepsItsShipUnlessItTouchesAnotherAndAnAttackerTakesAnyShip) {
    FleetEditorMouse f;
    f.show(Army::Allied, true, {"USSCVGeneric 8570 4880 1", "USSKiddDD661 3000 3000 1", "Aurora 12000 3000 1"},
           {"1000 250 0 G2"}, {"14000 250 None G1"});
    fmNavalProperties& e = f.editor();
    // The own group passes over a destroyer: no carrier, so it keeps the lead carrier.
    f.press(Left, 1100, 300);
    f.move(Left, 2810, 2760);
    f.release(Left, 2810, 2760);
    EXPECT_EQ(e.lstPlyrPlanes.items(), Texts{"2710 2710 0 G2"});
    // The attacking group touches the Aurora and is released over open water.
    f.press(Left, 14100, 300);
    f.move(Left, 11810, 2760);
    f.move(Left, 11000, 6000);
    f.release(Left, 11000, 6000);
    EXPECT_EQ(e.lstAIPlanes.items(), Texts{"10900 5950 2 G1"});
}

TEST(FleetMouse, TenShipsOfferNoNewShipButEachShipsPopUpWithDelete) {
    FleetEditorMouse f;
    Texts ships{"USSCVGeneric 8570 4880 1"};
    // Nine destroyers at x = 1500, 3000, ... 13500, all at y = 2000, plus the lead carrier, make
    // ten ships.
    for (int i = 1; i < 10; ++i) ships.push_back("USSKiddDD661 " + std::to_string(1500 * i) + " 2000 1");
    f.show(Army::Allied, true, ships, {"1000 250 3 G1", "2000 250 5 G2"});
    fmNavalProperties& e = f.editor();
    // Open water offers no pop-up here, because the fleet is full.
    f.rightClick(5000, 7000);
    EXPECT_TRUE(f.popups().empty()) << "no eleventh ship";
    // (4500, 2000) is destroyer 3. Deleting it leaves nine ships. G1, which pointed at ship 3,
    // becomes None, and G2 moves from 5 to 4 because the ships after it shift down.
    f.rightClick(4500, 2000, "menDelete");
    EXPECT_EQ(f.popups(), Texts{"mnuAlliedShip"});
    EXPECT_TRUE(e.menDelete.enabled());
    EXPECT_EQ(e.lstAlliedNavalProp.listCount(), 9);
    EXPECT_EQ(e.lstPlyrPlanes.items(), (Texts{"1000 250 None G1", "2000 250 4 G2"}));
    // The lead ship's pop-up has Delete greyed, whatever its class.
    f.rightClick(8000, 4800);
    EXPECT_FALSE(e.menDelete.enabled());
    EXPECT_EQ(f.popups().size(), 2u);
}

TEST(FleetMouse, ADoubleClickOrAnUnassignedIconShowsNoPopUp) {
    FleetEditorMouse f;
    f.show(Army::Axis, false, {"IJNCVGeneric 8570 4880 1"}, {"1000 250 None G1"}, {"3000 250 0 G1"});
    // Of the two right clicks after the double click, only the first is swallowed. The click on
    // the player's unassigned icon shows nothing either.
    f.water().userDoubleClick(Left, 0, 5000, 7000);
    f.rightClick(5000, 7000);
    f.rightClick(1100, 300);
    EXPECT_TRUE(f.popups().empty());
    f.rightClick(5000, 7000);
    EXPECT_EQ(f.popups(), Texts{"mnuAxisShip"}) << "the double click stops one pop-up only";
    // An AI group on its own carrier: Remove Assignment frees it, and with no own group left on a ship
    // both options go back to Airbase.
    f.editor().optCarrierLand.setValue(true);
    // Base 1 is given to the side that is not the player's, the AI's own side in this view. Its
    // group at (3000, 250) is assigned to the lead carrier.
    mainSV().CurBase1 = PlayerIsAllied() ? "Axis" : "Allied";
    f.rightClick(3100, 300, "mnuRemAssign");
    EXPECT_EQ(f.popups().back(), "mnuRemPlaneAssign");
    // Removing the assignment writes None, sets Airbase landing again and sets AILanding to Base.
    EXPECT_EQ(f.editor().lstAIPlanesAINavy.items(), Texts{"3000 250 None G1"});
    EXPECT_TRUE(f.editor().optAirbaseLand.value());
    EXPECT_EQ(mainSV().AILanding, "Base");
}

TEST(FleetMouse, AGroupWhoseOnlyBaseIsTheEnemysKeepsItsShip) {
    // Wake Island starts one side from carriers: its one land base decides. On Crimea, whose bases never
    // change sides, the owner of base 1 is what an earlier map left and every side has its home base.
    struct Case {
        int mapEntry;
        bool enemyHoldsBase1;
        bool removable;
    };
    // Only map 223 with the enemy holding base 1 hides the Remove Assignment pop-up; the other
    // three cases show it.
    const Case cases[] = {{223, true, false}, {223, false, true}, {204, true, true}, {204, false, true}};
    for (const Case& c : cases) {
        FleetEditorMouse f;
        const Army ai = ArmyOf(Side::AI);
        // The AI side's fleet is shown in the AI view, with its lead carrier and one group
        // assigned to it.
        f.show(ai, false, {LeadCarrierEntry(ai)}, {}, {"3000 250 0 G1"}, c.mapEntry);
        f.editor().optCarrierLand.setValue(true);
        mainSV().CurBase1 = SideName(c.enemyHoldsBase1 ? OtherArmy(ai) : ai);
        f.rightClick(3100, 300);
        EXPECT_EQ(f.popups(), c.removable ? Texts{"mnuRemPlaneAssign"} : Texts{})
            << UIString(c.mapEntry) << " " << c.enemyHoldsBase1;
    }
}

TEST(FleetMouse, OtherButtonsTakeAndDropNothing) {
    FleetEditorMouse f;
    f.show(Army::Allied, true, {"USSCVGeneric 8570 4880 1", "USSKiddDD661 3000 3000 1"}, {"1000 250 None G1"});
    fmNavalProperties& e = f.editor();
    // A middle press on the icon and then on the destroyer, followed by left moves and releases:
    // nothing may be taken, since the press was not a left one.
    for (const auto& [x, y] : {std::pair{1100.0, 300.0}, {3000.0, 3000.0}}) {
        f.press(Middle, x, y);
        f.move(Left, 6000, 6000);
        f.release(Middle, 6000, 6000);
        f.release(Left, 6000, 6000);
    }
    EXPECT_EQ(e.lstPlyrPlanes.items(), Texts{"1000 250 None G1"});
    EXPECT_EQ(e.lstAlliedNavalProp.list(1), "USSKiddDD661 3000 3000 1");
}

// The pointer is clamped to the picture before the grab offset is applied. The destroyer, grabbed
// at its own point, ends at (0, h). Grabbed again at (10, h - 10), it keeps that (10, -10) offset
// and lands at (3990, 4010). The icon, grabbed 100 right and 50 below its corner, is clamped to
// (w, 0) and ends at (w - 100, -50). Grabbed at (w - 10, 10), it lands at (4910, 4940).
TEST(FleetMouse, AShipOrIconDroppedOutsideThePictureLandsOnItsEdgeAndCanBePickedAgain) {
    FleetEditorMouse f;
    f.show(Army::Allied, true, {"USSCVGeneric 8570 4880 1", "USSKiddDD661 3000 3000 1"}, {"1000 250 None G1"});
    fmNavalProperties& e = f.editor();
    const double w = e.picWater.scaleWidth(), h = e.picWater.scaleHeight();
    f.drag(3000, 3000, -2000, h + 5000);
    EXPECT_EQ(e.lstAlliedNavalProp.list(1), "USSKiddDD661 0 " + core::numberText(h) + " 1");
    f.drag(10, h - 10, 4000, 4000);
    EXPECT_EQ(e.lstAlliedNavalProp.list(1), "USSKiddDD661 3990 4010 1");
    f.drag(1100, 300, w + 900, -70);
    EXPECT_EQ(e.lstPlyrPlanes.items(), Texts{core::numberText(w - 100) + " -50 None G1"});
    f.drag(w - 10, 10, 5000, 5000);
    EXPECT_EQ(e.lstPlyrPlanes.items(), Texts{"4910 4940 None G1"});
}

// The speeds are summed, so the checks only need the total. Typing 50 after 45 raises the applied
// total from 76 to 81, a change of 5.
TEST(FleetMouse, TheOptionsActOnTheirMouseReleaseAndAKeyboardChoiceWaitsForApply) {
    FleetEditorMouse f;
    f.show(Army::Allied, true, {"USSCVGeneric 8570 4880 1"});
    fmNavalProperties& e = f.editor();
    e.txtSpeed.setText("45");
    // userClick is a choice without the mouse, so nothing is applied until imgApply is used.
    e.optCarrierLand.userClick();
    EXPECT_EQ(mainSV().PlyrFleetSpeed + mainSV().AIFleetSpeed, 62) << "nothing applied yet";
    e.optAirbaseLand.userMouseDown(Left, 0, 10, 10);
    e.optAirbaseLand.userMouseUp(Left, 0, 10, 10, true);
    EXPECT_EQ(mainSV().PlyrFleetSpeed + mainSV().AIFleetSpeed, 76) << "Airbase landing applies at once";
    e.txtSpeed.setText("50");
    e.optCarrierLand.userMouseDown(Left, 0, 10, 10);
    e.optCarrierLand.userMouseUp(Left, 0, 10, 10, true);
    EXPECT_EQ(mainSV().PlyrFleetSpeed + mainSV().AIFleetSpeed, 76) << "Carrier waits outside Multiple Waypoints";
    e.imgApply.userMouseDown(Left, 0, 10, 10);
    e.imgApply.userMouseUp(Left, 0, 10, 10, true);
    EXPECT_EQ(mainSV().PlyrFleetSpeed + mainSV().AIFleetSpeed, 81);
}

// The pop-ups are built from the catalogue under language 0. Index 0 is Delete and ships start at
// index 2, hence the two leading entries. The rest are ship captions plus one Axis separator and
// two Allied ones. The Axis separator at 18 leaves entries 19 to 26, the last eight.
TEST(FleetMouse, ThePopUpsFollowTheCatalogueAndTheLanguage) {
    FleetEditorMouse f;
    f.show(Army::Allied, true, {"USSCVGeneric 8570 4880 1"});
    fmNavalProperties& e = f.editor();
    TranslateForm(e, 0);
    const auto captions = [](const ui::Menu& popup) {
        Texts texts;
        for (const ui::Menu* entry : popup.entries()) texts.push_back(entry->caption());
        return texts;
    };
    const Texts axis = captions(e.mnuAxisShip), allied = captions(e.mnuAlliedShip);
    ASSERT_EQ(axis.size(), 2u + 24 + 1);
    ASSERT_EQ(allied.size(), 2u + 28 + 2);
    EXPECT_EQ(axis[0], "Delete");
    EXPECT_EQ(axis[2], "Carrier Generic");
    EXPECT_EQ(axis[18], "-") << "before the last eight";
    EXPECT_EQ(axis.back(), "Liquid Cargo Carrier");
    EXPECT_EQ(allied[17], "-");
    EXPECT_EQ(allied[18], "Illustrious CV");
    EXPECT_EQ(allied[22], "-");
    EXPECT_EQ(allied[23], "Rus Destroyer");
    // Every ship caption in both pop-ups must map back to a class for its army.
    for (const Army army : {Army::Axis, Army::Allied})
        for (const ui::Menu* entry : (army == Army::Axis ? e.mnuAxisShip : e.mnuAlliedShip).entries())
            if (!entry->isSeparator() && entry->caption() != "Delete") {
                EXPECT_FALSE(ShipClassOf(army, entry->caption()).empty()) << entry->caption();
            }
}

// Language 1 changes the captions. The form is switched back to language 0 at the end, because the
// captions stay on the form.
TEST(FleetMouse, InFrenchThePopUpsReadFrench) {
    FleetEditorMouse f;
    fmNavalProperties& e = f.editor();
    TranslateForm(e, 1);
    EXPECT_EQ(e.mnuDelete.caption(), "Efface");
    EXPECT_EQ(e.mnuAxisShip.entries()[2]->caption(), "Porte-Avions Générique");
    EXPECT_EQ(e.mnuRemAssign.caption(), "Retirer l'Affectation");
    TranslateForm(e, 0);
}

}  // namespace
}  // namespace sortiva
