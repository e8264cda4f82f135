// The static cameras beside the airbases: the blue, red and two-base lists and the boxes that ask for them.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "data/earlier_airbase_tables.h"
#include "data/static_camera_table.h"
#include "shell/language.h"
#include "support/list_entries.h"
#include "support/test_app.h"
#include "targets/static_cameras.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

using Lines = std::vector<std::string>;

// Each call writes into a new store, so no lines from an earlier case are kept.
Lines Cameras(const StaticCameraChoices& choices) {
    ui::TextList store("lstQuickMisFile");
    WriteStaticCameras(store, choices);
    return testing::Entries(store);
}

// Only the map and the two boxes are set; every other choice keeps its default.
StaticCameraChoices Boxes(const std::string& map, bool blue, bool red) {
    StaticCameraChoices choices;
    choices.map = map;
    choices.cameraBlue = blue;
    choices.cameraRed = red;
    return choices;
}

// Both side boxes are ticked, yet the two-base cameras follow the second field of each base's
// settings string.
StaticCameraChoices TwoBases(const std::string& map, const std::string& base1, const std::string& base2) {
    StaticCameraChoices choices = Boxes(map, true, true);
    choices.multiVariableBaseMap = true;
    choices.base1Props = base1;
    choices.base2Props = base2;
    return choices;
}

TEST(StaticCameras, EachTickedSideGetsTheCameraOfItsBase) {
    testing::TestApp test;
    struct Case {
        StaticCameraChoices choices;
        Lines lines;
    };
    // E.g. Kyushu with "0|1" and "|1|" has a 1 in the second field of both, so both cameras are
    // written; Okinawa's "1|0" writes neither.
    const Case cases[] = {
        {Boxes("Online 3", true, true), {"  15588 15521 30", "  31224 42718 30"}},
        {Boxes("Desert", true, false), {"  42783 14820 30"}},
        {Boxes("Desert", false, true), {"  6240 47358 30"}},
        {Boxes("Normandy", false, true), {"  14281 96010 30"}},
        {Boxes("Normandy January (Brit Base)", true, true), {"  74270 62016 30", "  72080 98366 30"}},
        {Boxes("Channel - kt", true, true), {"  10765 11106 30", "  36458 43914 30"}},
        {Boxes("Wake Island", false, true), {"  8436 4162 30"}},
        {Boxes("Online 3", false, false), {}},
        {Boxes("Balaton", true, true), {}},
        {Boxes("online 3", true, true), {}},
        // The two-base maps have no blue or red camera.
        {Boxes("New Guinea", true, true), {}},
        {TwoBases("New Guinea", "1|0|x", "1|1|x"), {"  156072 231470 30"}},
        {TwoBases("Kyushu", "0|1", "|1|"), {"  109610 91433 30", "  112454 292744 30"}},
        {TwoBases("Sakishima", "", ""), {}},
        {TwoBases("Okinawa", "1|0", "1|0"), {}},
        {TwoBases("The Slot 1944", "1|1", ""), {"  331800 204950 30"}},
    };
    // Map names match exactly: "online 3" and "Balaton" write nothing.
    for (const Case& c : cases)
        EXPECT_EQ(Cameras(c.choices), c.lines) << c.choices.map;
}

TEST(StaticCameras, StringTableMapsCompareInTheInterfaceLanguage) {
    testing::TestApp test;
    // At the 5000 offset, French map names match and the English "Ardennes Summer" does not.
    modVar().LanguageOffset = 5000;
    EXPECT_EQ(Cameras(Boxes("Ardennes en Eté", true, true)), (Lines{"  26240 36957 30", "  7876 2915 30"}));
    EXPECT_EQ(Cameras(Boxes("Darwin", true, false)), Lines{"  9754 71312 30"});
    EXPECT_EQ(Cameras(TwoBases("Nouvelle Guinée", "|1", "")), Lines{"  21807 149931 30"});
    EXPECT_TRUE(Cameras(Boxes("Ardennes Summer", true, true)).empty());
}

TEST(StaticCameras, EveryCameraIsAWholePointAtHeight30) {
    testing::TestApp test;
    // Two spaces, two whole numbers without a leading zero, then the height 30.
    const std::regex form(R"(^  [1-9][0-9]* [1-9][0-9]* 30$)");
    for (const auto table : {BlueCameraTable(), RedCameraTable()})
        for (const AirbaseCamera& camera : table)
            EXPECT_TRUE(std::regex_match(std::string(camera.line), form)) << camera.line;
    for (const TwoBaseCameras& bases : TwoBaseCameraTable()) {
        EXPECT_TRUE(std::regex_match(std::string(bases.base1), form)) << bases.base1;
        EXPECT_TRUE(std::regex_match(std::string(bases.base2), form)) << bases.base2;
    }
}

// The blue cameras of Stalingrad and of M.T.O stand on the Axis airbase, as the other cameras stand by
// theirs.
TEST(StaticCameras, BlueCamerasOfStalingradAndMtoStandOnTheAxisBase) {
    testing::TestApp test;
    // Reads the x and y of the first line; at() throws when nothing was written, which fails the
    // test.
    auto point = [](const Lines& lines) {
        double x = 0, y = 0;
        std::sscanf(lines.at(0).c_str(), "%lf %lf", &x, &y);
        return std::pair{x, y};
    };
    // The M.T.O Axis base spans x 16727.09 to 19883.11 and y 93873.26 to 95978.89.
    const auto [mtoX, mtoY] = point(Cameras(Boxes("M.T.O", true, false)));
    EXPECT_TRUE(mtoX > 16727.09 && mtoX < 19883.11 && mtoY > 93873.26 && mtoY < 95978.89);

    // The Stalingrad camera stands among the objects of the Stalingrad Axis table.
    ui::TextList store("lstQuickMisFile");
    PopulateAxisStalingradBase(store, "Germany", {});
    // Starting values that any parsed coordinate replaces.
    double xMin = 1e9, xMax = 0, yMin = 1e9, yMax = 0;
    for (const std::string& line : testing::Entries(store)) {
        std::istringstream fields(line);
        std::string name, path, army;
        double x = 0, y = 0;
        // Each object line gives its name, path and army before the x and y read here.
        fields >> name >> path >> army >> x >> y;
        xMin = std::min(xMin, x), xMax = std::max(xMax, x), yMin = std::min(yMin, y),
        yMax = std::max(yMax, y);
    }
    for (const char* map : {"Stalingrad Summer", "Stalingrad Winter"}) {
        const auto [x, y] = point(Cameras(Boxes(map, true, false)));
        // The camera of both seasons must stand strictly inside the box spanned by the Axis
        // table's objects.
        EXPECT_TRUE(x > xMin && x < xMax && y > yMin && y < yMax) << map;
    }
}

}  // namespace
}  // namespace sortiva
