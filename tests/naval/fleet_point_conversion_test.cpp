// The fleet tracks converted from picture units to metres with the fleets' own scale and offset tables, in
// single precision; a map those tables do not scale converts with its calibration row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "naval/fleet_point_conversion.h"
#include "shell/language.h"
#include "support/list_entries.h"
#include "support/mission_program.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

using Texts = std::vector<std::string>;

std::string Converted(const std::string& map, const char* x, const char* y) {
    return FleetPointText(FleetConversionFor(map), x, y);
}

TEST(FleetPointConversion, PointsOfEachMapInSinglePrecision) {
    testing::TestApp test;
    const struct {
        const char *map, *x, *y, *text;
    } cases[] = {
        // The Slot measures y from 18070 twips; seven significant digits leave one decimal.
        {"The Slot 1944", "600", "6000", "20001 401023.4"},
        // The last digits are those of single precision; a negative x keeps its sign.
        {"Wake Island", "9000", "840", "45485.02 60237.59"},
        {"Wake Island", "3000", "840", "-54505 60237.59"},
        {"Berlin", "1000", "2000", "10009 63176.66"},
        // Palau's two scales differ; Guadalcanal's offset moves y alone.
        {"Palau", "4900", "840", "-9091.49 110274.9"},
        {"Guadalcanal", "4300", "250", "66155.5 123944.8"},
        // X is read from the start of its text; y is taken to a whole twip, a half to the even one.
        {"Berlin", "1000.5abc", "2000.5", "10014 63176.66"},
        {"Berlin", "x", "2001.5", "0 63156.64"},
        // Nothing is held to the map: a point below the origin row has a negative y.
        {"Berlin", "1000", "9000", "10009 -6886.34"},
    };
    for (const auto& c : cases) EXPECT_EQ(Converted(c.map, c.x, c.y), c.text) << c.map << " " << c.x << " " << c.y;
}

// The fleet tables give no scales for these maps, which would put every point at the map's offset: they
// convert with the route map's calibration row, the fleet row where the map has one.
TEST(FleetPointConversion, MapsWithoutFleetScalesConvertWithTheirCalibration) {
    testing::TestApp test;
    const struct {
        const char *map, *text;
    } cases[] = {
        {"Norway", "17065 106829.9"},          {"Norway Winter", "17065 106829.9"},
        {"Manchuria", "32895 344249.5"},       {"Murmansk Summer", "30655 194050.8"},
        {"Desert Online", "7705 48496.68"},    {"Kiev", "24412 153123.4"},
    };
    for (const auto& c : cases) EXPECT_EQ(Converted(c.map, "1000", "2000"), c.text) << c.map;
}

TEST(FleetPointConversion, FrenchNamesAreComparedInFrenchAndFixedNamesAlike) {
    testing::TestApp test;
    SetLanguageIndex(1);
    modVar().LanguageOffset = 5000;
    EXPECT_EQ(Converted("Ile de Wake", "9000", "840"), "45485.02 60237.59");
    EXPECT_EQ(Converted("The Slot 1944", "600", "6000"), "20001 401023.4");
    // The English name is no map in French: no row scales it.
    EXPECT_EQ(Converted("Wake Island", "9000", "840"), "0 0");
}

// Both fleets are converted alike and appended after what the metre lists hold; a fleet without points
// adds nothing.
TEST(FleetPointConversion, BothFleetsAreAppendedToTheirMetreLists) {
    testing::MissionProgram program;
    program.chooseMap("Darwin");
    fmQuickMis& w = program.window();
    for (ui::TextList* list : {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts,
                               &w.lstNavalPntsAI})
        list->clear();
    w.lstNavalPnts.addItem("1 2");
    for (const char* x : {"4000", "1000"}) w.lstNavalX.addItem(x);
    for (const char* y : {"3000", "2000"}) w.lstNavalY.addItem(y);
    w.lstNavalXAI.addItem("4000");
    w.lstNavalYAI.addItem("3000");
    MakeQuickMisNavalPnts();
    EXPECT_EQ(testing::Entries(w.lstNavalPnts), (Texts{"1 2", "38700 50820.24", "9825 60431.24"}));
    EXPECT_EQ(testing::Entries(w.lstNavalPntsAI), Texts{"38700 50820.24"});

    for (ui::TextList* list : {&w.lstNavalX, &w.lstNavalY, &w.lstNavalXAI, &w.lstNavalYAI}) list->clear();
    MakeQuickMisNavalPnts();
    EXPECT_EQ(w.lstNavalPnts.listCount(), 3);
    EXPECT_EQ(w.lstNavalPntsAI.listCount(), 1);
}

}  // namespace
}  // namespace sortiva
