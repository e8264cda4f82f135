// Road sections: appending finished sections, and writing a road held as points.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "targets/chief_roads.h"
#include "ui/line_store.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

// AppendRoadTable splits each section's text at CR LF and adds the header and then each line
// unchanged, keeping the leading blanks. The final CR LF adds no empty item.
TEST(ChiefRoadSections, AppendHeaderThenLinesUnchangedInTableOrder) {
    // Each section's lines are one text, every line ended by CR LF; a section may have none.
    static constexpr char first[] =
        "  100.50 200.25 120.00 0 2 2.6388890743255615\r\n"
        "  300.00 400.00 120.00\r\n";
    static constexpr char second[] =
        "33496.41 85503.67 120.00 0 2 2.6388890743255615\r\n"
        " 9620.100 1.00 120.00\r\n";
    // The third section has an empty text, so it adds its header and no lines.
    const ChiefRoadSection table[] = {{"[20_Chief_Road]", first}, {"[21_Chief_Road]", second}, {"[22_Chief_Road]", ""}};
    // Any list takes them line by line; the Mission Line Store as the mission file holds them.
    ui::TextList list("lstQuickMisFile");
    ui::LineStore store("lstQuickMisFile");
    // Both stores go through the ItemList base, so AppendRoadTable relies only on addItem-style
    // appending that any list offers.
    for (ui::ItemList* lines : {static_cast<ui::ItemList*>(&list), static_cast<ui::ItemList*>(&store)}) {
        lines->addItem("[Chiefs]");
        AppendRoadTable(*lines, table);
        // A second append repeats every header and line, so existing sections are not looked up or
        // replaced.
        AppendRoadTable(*lines, table);
    }
    const std::vector<std::string> once{"[20_Chief_Road]", "  100.50 200.25 120.00 0 2 2.6388890743255615",
                                        "  300.00 400.00 120.00", "[21_Chief_Road]",
                                        "33496.41 85503.67 120.00 0 2 2.6388890743255615", " 9620.100 1.00 120.00",
                                        "[22_Chief_Road]"};
    std::vector<std::string> expected{"[Chiefs]"};
    expected.insert(expected.end(), once.begin(), once.end());
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(list.items(), expected);
    EXPECT_EQ(store.items(), expected);
    std::string file;
    // crlfText ends every item with CR LF, the last one included, so the expected text is built
    // the same way.
    for (const std::string& line : expected) file += line + "\r\n";
    EXPECT_EQ(store.crlfText(), file);
}

TEST(ChiefRoadSections, HeaderCarriesTheChiefNumber) {
    // The header is the number in plain decimal inside "[" and "_Chief_Road]", with no padding, as
    // 0 and 110 show.
    EXPECT_EQ(ChiefRoadHeader(20), "[20_Chief_Road]");
    EXPECT_EQ(ChiefRoadHeader(0), "[0_Chief_Road]");
    EXPECT_EQ(ChiefRoadHeader(110), "[110_Chief_Road]");
}

// A plain point carries no RoadKey, so it is written as x, y and z only; z defaults to 20.
RoadPoint plain(double x, double y, double z = 20) {
    return {x, y, z, std::nullopt};
}

// A key point adds w, a count n and the speed. The last field matches kmh/3.6 held in single
// precision, e.g. 20 gives 5.555555820465088 and 9.5 gives 2.6388890743255615.
RoadPoint key(double x, double y, double kmh, double z = 120, int w = 0) {
    return {x, y, z, RoadKey{w, kmh}};
}

TEST(RoadPointLines, NCountsTheSegmentWithBothEnds) {
    struct Case {
        const char* what;
        std::vector<RoadPoint> points;
        std::vector<std::string> lines;
    };
    // n counts the points from a key line up to the next key point, or to the last point, with
    // both ends counted. In the fourth case, 48644.71 through 70500.4 is 5 points, and z values
    // such as -21 or 120 do not end the segment.
    const Case cases[] = {
        {"a single key line spans the whole section, z 20.00 throughout on a train",
         {key(48700, 52900, 20, 20), plain(48900, 52900), plain(49100, 53100), plain(71300, 74700)},
         {"  48700.00 52900.00 20.00 0 4 5.555555820465088", "  48900.00 52900.00 20.00",
          "  49100.00 53100.00 20.00", "  71300.00 74700.00 20.00"}},
        {"two key lines in a row: the first has n 2",
         {key(24099.76, 124671.16, 8.5), key(24157.5, 124442, 8.5), plain(24300, 124300), plain(24500, 124300, 120)},
         {"  24099.76 124671.16 120.00 0 2 2.3611111640930176", "  24157.50 124442.00 120.00 0 3 2.3611111640930176",
          "  24300.00 124300.00 20.00", "  24500.00 124300.00 120.00"}},
        {"key lines in a row before the last line each have n 2",
         {key(1000, 1000, 9.5), key(1200.5, 1000.25, 9.5), key(1300.75, 1100, 9.5), plain(83877.96, 70130.39, 120)},
         {"  1000.00 1000.00 120.00 0 2 2.6388890743255615", "  1200.50 1000.25 120.00 0 2 2.6388890743255615",
          "  1300.75 1100.00 120.00 0 2 2.6388890743255615", "  83877.96 70130.39 120.00"}},
        {"a plain line with 120.00 and a negative pair count in n and open no segment",
         {key(48644.71, 67155.27, 11), plain(48900, 66900, -21), plain(49300, 66500, -21), plain(70300, 74100, 120),
          key(70500.4, 74100.2, 9.5, 120, 3), plain(217700.36, 183394.66, 120)},
         {"  48644.71 67155.27 120.00 0 5 3.055555582046509", "  48900.00 66900.00 -21.00",
          "  49300.00 66500.00 -21.00", "  70300.00 74100.00 120.00", "  70500.40 74100.20 120.00 3 2 2.6388890743255615",
          "  217700.36 183394.66 120.00"}},
        {"a key point given last is written as the plain last line",
         {key(1000, 1000, 6), key(1100, 1100, 12.5)},
         {"  1000.00 1000.00 120.00 0 2 1.6666667461395264", "  1100.00 1100.00 120.00"}},
    };
    for (const Case& c : cases) EXPECT_EQ(RoadPointLines(c.points), c.lines) << c.what;
}

// The second argument sets how many blanks start each line. Without it, the lines above begin with
// two.
TEST(RoadPointLines, IndentsByTheTablesBlanks) {
    const std::vector<RoadPoint> points{key(33496.41, 85503.67, 9.5), plain(121545.49, 48593.64, 120)};
    EXPECT_EQ(RoadPointLines(points, 0),
              (std::vector<std::string>{"33496.41 85503.67 120.00 0 2 2.6388890743255615", "121545.49 48593.64 120.00"}));
    EXPECT_EQ(RoadPointLines(points, 1)[1], " 121545.49 48593.64 120.00");
}

}  // namespace
}  // namespace sortiva
