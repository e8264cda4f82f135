// The building blocks of a flight group's section that every flight-group writer shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/flight_groups/flight_group_section.h"
#include "support/quick_mission_program.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

using testing::Entries;
using Texts = std::vector<std::string>;

const FlightGroupWing wing{"gb0102", "3", "1", "SpitfireMkIXc", "70", "default"};

// The items are kept in the given order, and the list is named like the player's skin list.
ui::TextList SkinList(const Texts& items) {
    ui::TextList list{"lstSkinPlyr3"};
    for (const std::string& item : items)
        list.addItem(item);
    return list;
}

// The first four list entries are the planes' marking flags and the next four their skin files. A
// skinN line comes for each skin that is not "default", and a numberOnN line for each plane whose
// flag is "False", in plane order and always after the skins.
TEST(FlightGroupSection, TheWingSectionWritesSkinsBeforeMarkings) {
    struct Case {
        const char* name;
        Texts skinList;
        Texts between;  // the lines between "  Skill 1" and "  Class ..."
    };
    const Case cases[] = {
        {"defaults", {"True", "True", "True", "True", "default", "default", "default", "default"}, {}},
        {"markings off for planes 2 and 4",
         {"True", "False", "True", "False", "default", "default", "default", "default"},
         {"  numberOn1 0 ", "  numberOn3 0 "}},
        {"skins and markings",
         {"False", "True", "True", "True", "default", "RAF Desert.bmp", "default", "ace.bmp"},
         {"  skin1 RAF Desert.bmp", "  skin3 ace.bmp", "  numberOn0 0 "}},
        {"every plane",
         {"False", "False", "False", "False", "a.bmp", "b.bmp", "c.bmp", "d.bmp"},
         {"  skin0 a.bmp", "  skin1 b.bmp", "  skin2 c.bmp", "  skin3 d.bmp", "  numberOn0 0 ",
          "  numberOn1 0 ", "  numberOn2 0 ", "  numberOn3 0 "}},
        // A list cut short names no skin and turns no markings off.
        {"short list", {"False", "True"}, {"  numberOn0 0 "}},
    };
    for (const Case& c : cases) {
        ui::TextList store{"store"};
        const ui::TextList skins = SkinList(c.skinList);
        AppendWingSection(store, wing, &skins);
        // The expected lines come from splicing each case's lines between Skill and Class.
        Texts expected{"[gb0102]", "  Planes 3", "  Skill 1"};
        expected.insert(expected.end(), c.between.begin(), c.between.end());
        expected.insert(expected.end(), {"  Class air.SpitfireMkIXc", "  Fuel 70", "  weapons default"});
        EXPECT_EQ(Entries(store), expected) << c.name;
    }

    // Without a skin list there are neither skin nor markings lines.
    ui::TextList store{"store"};
    // With a null skin list the section goes straight from Skill to Class; AppendWaypointHeader
    // then adds the "[id_Way]" line.
    AppendWingSection(store, wing, nullptr);
    AppendWaypointHeader(store, wing.id);
    EXPECT_EQ(Entries(store), (Texts{"[gb0102]", "  Planes 3", "  Skill 1", "  Class air.SpitfireMkIXc",
                                     "  Fuel 70", "  weapons default", "[gb0102_Way]"}));
}

// The waypoint line that AppendWaypointLine adds to a store.
std::string WaypointLine(std::string_view kind, std::string_view point, std::string_view altitude,
                         std::string_view speed, std::string_view field = {}) {
    ui::TextList store{"store"};
    AppendWaypointLine(store, kind, point, altitude, speed, field);
    // Each call must add exactly one line, which is then returned.
    EXPECT_EQ(store.listCount(), 1);
    return store.list(0);
}

TEST(FlightGroupSection, WaypointLinesAndTheirTargetFields) {
    // With no field the line ends right after the speed, with no trailing blank.
    EXPECT_EQ(WaypointLine(NormFly, "1200.5 -40.25", "1500", "350"), "  NORMFLY 1200.5 -40.25 1500 350");
    EXPECT_EQ(WaypointLine(GroundAttack, "10 20", "300", "400", ChiefTargetField("33_Chief")),
              "  GATTACK 10 20 300 400 33_Chief 0");
    // StaticTargetField puts "_Static" after the number, and the field brings its own leading
    // blank and trailing " 0", as StaticTargetField(0) shows.
    EXPECT_EQ(WaypointLine(GroundAttack, "10 20", "300", "400", StaticTargetField(310)),
              "  GATTACK 10 20 300 400 310_Static 0");
    EXPECT_EQ(StaticTargetField(0), " 0_Static 0");
    // A target ship that nobody chose still leaves its place: two blanks and "0".
    EXPECT_EQ(WaypointLine(GroundAttack, "10 20", "300", "400", ChiefTargetField("")),
              "  GATTACK 10 20 300 400  0");

    // The air target: " 0" after a target, nothing but the blank without one.
    struct Case {
        std::string target, prepared, line;
    };
    // PrepareAirTarget empties a target that is only blanks and otherwise appends " 0" without
    // trimming, so " RA_NN01 " keeps both blanks. AirTargetField always adds one leading blank, so
    // an empty target still ends the line with a blank.
    const Case cases[] = {
        {"g0103", "g0103 0", "  NORMFLY 1 2 100 200 g0103 0"},
        {" RA_NN01 ", " RA_NN01  0", "  NORMFLY 1 2 100 200  RA_NN01  0"},
        {"", "", "  NORMFLY 1 2 100 200 "},
        {"   ", "", "  NORMFLY 1 2 100 200 "},
    };
    for (const Case& c : cases) {
        std::string target = c.target;
        PrepareAirTarget(target);
        EXPECT_EQ(target, c.prepared) << "[" << c.target << "]";
        EXPECT_EQ(WaypointLine(NormFly, "1 2", "100", "200", AirTargetField(target)), c.line)
            << "[" << c.target << "]";
    }
}

TEST(FlightGroupSection, LandingOnTheCarrierAndTheSeaplanesWaterPoints) {
    // Only the side changes the chief named in the line; altitude and speed are always written as
    // 0.
    EXPECT_EQ(CarrierLandingLine("5000.5 -12", Army::Allied), "  LANDING 5000.5 -12 0 0 100_Chief 0");
    EXPECT_EQ(CarrierLandingLine("7 8", Army::Axis), "  LANDING 7 8 0 0 110_Chief 0");

    struct Case {
        int group;
        const char* allied;
        const char* axis;
    };
    const Case cases[] = {
        {1, "  NORMFLY 13787.31 19439.69 0 0", "  NORMFLY 37810.28 39461.91 0 0"},
        {2, "  NORMFLY 14158.20 20211.74 0 0", "  NORMFLY 38172.77 38944.07 0 0"},
        {3, "  NORMFLY 14855.30 19302.77 0 0", "  NORMFLY 37188.87 39410.13 0 0"},
        {4, "  NORMFLY 14351.17 19639.55 0 0", "  NORMFLY 37568.62 38944.07 0 0"},
    };
    // Each group from 1 to 4 has a fixed water point for each side, written with two decimals and
    // zero altitude and speed.
    for (const Case& c : cases) {
        EXPECT_EQ(SeaplaneWaterPoint(c.group, Army::Allied), c.allied) << c.group;
        EXPECT_EQ(SeaplaneWaterPoint(c.group, Army::Axis), c.axis) << c.group;
    }
    // Groups outside 1 to 4 give an empty string on both sides, as 0 and 5 show.
    EXPECT_EQ(SeaplaneWaterPoint(0, Army::Allied), "");
    EXPECT_EQ(SeaplaneWaterPoint(5, Army::Axis), "");
}

}  // namespace
}  // namespace sortiva
