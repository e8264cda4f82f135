// The attack kinds that each map offers in the quick-mission window, and the calibration rows that the
// routes of those kinds need.
#include <gtest/gtest.h>

#include <string>

#include "generator/map_choice/map_attack_kinds.h"
#include "generator/route_map/map_calibration.h"
#include "shell/maps.h"
#include "support/map_choice_program.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::MapChoiceProgram;

// Vehicles, target ships, carrier fleet, anchored ships, as the map offers them.
struct Offered {
    const char* english;
    const char* french;
    bool vehicles, ships, carrier, anchored;
};
const Offered offeredByMap[] = {
    {"Berlin", "Berlin", true, false, false, false},
    {"Moscow Summer", "Moscou en Eté", true, false, false, false},
    {"Moscow Winter", "Moscou en Hiver", true, false, false, false},
    {"Smolensk", "Smolensk", true, false, false, false},
    {"Stalingrad Summer", "Stalingrad en Eté", true, false, false, false},
    {"Stalingrad Winter", "Stalingrad en Hiver", true, false, false, false},
    {"Ardennes Summer", "Ardennes en Eté", true, false, false, false},
    {"Ardennes Winter", "Ardennes en Hiver", true, false, false, false},
    {"Burma", "Burma", true, false, false, false},
    {"Kiev", "Kiev", true, false, false, false},
    {"Murmansk Winter", "Murmansk Winter", true, false, false, false},
    {"Slovakia", "Slovakia", true, false, false, false},
    {"Slovakia Winter", "Slovakia Winter", true, false, false, false},
    {"Guadalcanal", "Guadalcanal", false, true, true, true},
    {"Gulf of Finland", "Golfe de Finlande", false, true, true, true},
    {"Midway", "Midway", false, true, true, true},
    {"Online Concentric Islands", "En Ligne - Iles Concentriques", false, true, true, true},
    {"Pacific", "Pacifique", false, true, true, true},
    {"Pacific (Reduced Palms)", "Pacifique - Palmiers Diminués", false, true, true, true},
    {"Palau", "Palau", false, true, true, true},
    {"Tarawa", "Tarawa", false, true, true, true},
    {"Wake Island", "Ile de Wake", false, true, true, true},
    {"Channel - kt", "Channel - kt", false, true, true, true},
    {"Crimea", "Crimée", true, true, true, true},
    {"Kuban", "Kuban", true, true, true, true},
    {"New Guinea", "Nouvelle Guinée", true, true, true, true},
    {"Normandy", "Normandie", true, true, true, true},
    {"Darwin", "Darwin", true, true, true, true},
    {"Desert Online", "Desert Online", true, true, true, true},
    {"Italy (Fiction)", "Italy (Fiction)", true, true, true, true},
    {"Kyushu", "Kyushu", true, true, true, true},
    {"M.T.O", "M.T.O", true, true, true, true},
    {"Malvinas/Falklands", "Malvinas/Falklands", true, true, true, true},
    {"Manchuria", "Manchuria", true, true, true, true},
    {"Normandy January (Brit Base)", "Normandy January (Brit Base)", true, true, true, true},
    {"Normandy March (Brit Base)", "Normandy March (Brit Base)", true, true, true, true},
    {"Norway", "Norway", true, true, true, true},
    {"Norway Winter", "Norway Winter", true, true, true, true},
    {"Okinawa", "Okinawa", true, true, true, true},
    {"Sakishima", "Sakishima", true, true, true, true},
    {"The Slot 1944", "The Slot 1944", true, true, true, true},
    {"Bessarabia", "Bessarabia", true, true, true, false},
    {"Malta", "Malta", true, true, true, false},
    {"Murmansk Summer", "Murmansk Summer", true, true, true, false},
    {"Sardegna", "Sardegna", true, true, true, false},
    {"Singapore", "Singapore", true, true, true, false},
    {"Online 3", "En Ligne - 3", true, false, true, true},
    {"Desert", "Désert", false, true, true, false},
};

void ExpectOffered(bool french) {
    MapChoiceProgram program(french);
    fmQuickMis& w = program.window();
    ASSERT_EQ(program.maps().lstMaps.listCount(), int(std::size(offeredByMap)));
    for (const Offered& c : offeredByMap) {
        const std::string map = french ? c.french : c.english;
        // From a map that differs in the vehicles, so that the map's own row is seen to set them.
        program.chooseInList(c.vehicles ? (french ? "Désert" : "Desert") : "Berlin");
        program.chooseInList(map);
        ASSERT_EQ(CurrentMap(), map);
        EXPECT_EQ(w.optGroundAttack.enabled(), c.vehicles) << map;
        EXPECT_EQ(w.optAntiShip.enabled(), c.ships) << map;
        EXPECT_EQ(w.optCarrier.enabled(), c.carrier) << map;
        EXPECT_EQ(w.chkShipping.enabled(), c.anchored) << map;
        EXPECT_TRUE(w.optAirToAir.enabled()) << map;
    }
}

TEST(AttackKinds, EachMapOffersItsOwnKindsInEnglish) {
    ExpectOffered(false);
}

TEST(AttackKinds, EachMapOffersItsOwnKindsInFrench) {
    ExpectOffered(true);
}

// A map without an anchorage greys "Anchored Shipping" and takes its tick, with its "Attack", so that no
// group is sent at ships the mission does not hold.
TEST(AttackKinds, AGreyedAnchoredShippingDropsItsTickAndItsAttack) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    w.optIndividual.setValue(true);
    program.chooseInList("Crimea");
    w.chkPlyrBomb.setValue(1);
    w.chkShipping.setValue(1);
    w.chkAttackShips.setValue(1);
    ASSERT_TRUE(w.chkAttackShips.enabled());
    program.chooseInList("Berlin");
    EXPECT_FALSE(w.chkShipping.enabled());
    EXPECT_EQ(w.chkShipping.value(), 0);
    EXPECT_FALSE(w.chkAttackShips.enabled());
    EXPECT_EQ(w.chkAttackShips.value(), 0);
}

TEST(AttackKinds, AMapTheTableDoesNotKnowLeavesTheControlsAsTheyWere) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    program.chooseInList("Desert");
    program.maps().lstMaps.addItem("Atlantis");
    program.applyHidden("Atlantis");
    EXPECT_FALSE(w.optGroundAttack.enabled());
    EXPECT_TRUE(w.optAntiShip.enabled());
    EXPECT_FALSE(w.chkShipping.enabled());
    EXPECT_EQ(AttackKindsOn("Atlantis"), std::nullopt);
    EXPECT_EQ(AttackKindsOn("slovakia"), std::nullopt);
}

// Every map of the lists converts air route points; every map on which the fleets' routes can be drawn
// (the maps with target ships, where "Naval Waypoints" opens in the Multiple Waypoints mode) converts fleet
// points too, with the factors of its air routes.
TEST(MapCalibration, EveryMapCalibratesItsAirRoutesAndEveryShippingMapItsFleets) {
    MapChoiceProgram program;
    for (const std::string& map : Entries(program.maps().lstMaps)) {
        const MapCalibration* air = AirCalibration(map);
        ASSERT_NE(air, nullptr) << map;
        const MapCalibration* fleet = FleetCalibration(map);
        if (MapHasShippingTargets(map)) {
            EXPECT_EQ(fleet, air) << map;
        }
    }
    EXPECT_EQ(MapCalibrationTable().size(), 48u);
    // The maps whose fleets stay ashore: none has target ships.
    for (const char* map : {"Kiev", "Slovakia", "Slovakia Winter", "Murmansk Winter", "Burma"}) {
        EXPECT_EQ(FleetCalibration(map), nullptr) << map;
        EXPECT_FALSE(MapHasShippingTargets(map)) << map;
    }
    const MapCalibration* murmansk = FleetCalibration("Murmansk Summer");
    ASSERT_NE(murmansk, nullptr);
    EXPECT_FLOAT_EQ(murmansk->StXSclFact, 30.805f);
    EXPECT_FLOAT_EQ(murmansk->StYSclFact, 30.85f);
    EXPECT_FLOAT_EQ(murmansk->xOffset, -150);
    EXPECT_FLOAT_EQ(murmansk->yOffset, -150);
}

TEST(MapCalibration, TheNamesOfTheStringTableFindTheirRowsInBothLanguages) {
    MapChoiceProgram program(true);
    const MapCalibration* wake = AirCalibration("Ile de Wake");
    ASSERT_NE(wake, nullptr);
    EXPECT_FLOAT_EQ(wake->xOffset, -104500);
    EXPECT_EQ(AirCalibration("Wake Island"), nullptr);
    ASSERT_NE(AirCalibration("Okinawa"), nullptr);
    EXPECT_FLOAT_EQ(AirCalibration("Okinawa")->yOffset, -14770);
    EXPECT_EQ(AirCalibration("okinawa"), nullptr);
}

}  // namespace
}  // namespace sortiva
