// The roads of the airbase vehicle columns: what the real road writers append for each map block (on the
// two-base maps for each base), checked against the profiles the generator lays them from; the sections
// both sides share; and the generator writing the committed data on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "data/airbase_column_road_rules.h"
#include "data/airbase_column_speeds.h"
#include "data/airbase_columns/base_columns.h"
#include "data/road_validator.h"
#include "generator/flight_groups/takeoff_landing_table.h"
#include "generator/route_map/map_calibration.h"
#include "support/temp_folder.h"
#include "support/test_app.h"
#include "ui/text_list.h"

namespace sortiva::testing::roads {
namespace {

const std::string profilePath = SORTIVA_SOURCE_DIR "/tools/roads/airbase_columns_earlier.profile";
const std::string profile1946Path = SORTIVA_SOURCE_DIR "/tools/roads/airbase_columns_1946.profile";

// The side whose writer appends a block; a block of both sides (a two-base map's) by the Axis writer.
Army SideOf(const ColumnBlockProfile& block) {
    return block.side == "allied" ? Army::Allied : Army::Axis;
}

// The block's lines as the side's road writer appends them, with the block's base alone taking part.
std::vector<std::string> RoadsOf(const ColumnBlockProfile& block, Army side) {
    ui::TextList store("lstQuickMisFile");
    AppendBaseColumnRoads(store, side,
                          {.map = block.map, .nation = "Germany", .baseTakesPart = {block.base == 1, block.base == 2}});
    return store.items();
}

std::vector<std::string> RoadsOf(const ColumnBlockProfile& block) {
    return RoadsOf(block, SideOf(block));
}

// A point line without its leading blanks, so that sections compare by their points alone.
std::vector<std::string> Unindented(std::vector<std::string> lines) {
    for (std::string& line : lines) line.erase(0, line.find_first_not_of(' '));
    return lines;
}

struct ProfileCase {
    const std::string* path;
    std::size_t blocks;
};

class AirbaseColumnProfiles : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(AirbaseColumnProfiles, EveryBlockAppendsTheLinesOfItsProfile) {
    TestApp test;
    const ColumnProfile profile = readColumnProfile(*GetParam().path);
    ASSERT_EQ(profile.blocks.size(), GetParam().blocks);
    std::map<std::string, ColumnTotals> found;
    for (const ColumnBlockProfile& block : profile.blocks) {
        const std::vector<std::string> lines = RoadsOf(block);
        EXPECT_EQ(columnBlockFaults(block, lines), std::vector<std::string>{}) << block.side << " " << block.stem;
        // The two-base maps' shared blocks: the Allied writer appends the very lines of the Axis one.
        if (block.side == "both") { EXPECT_EQ(RoadsOf(block, Army::Allied), lines) << block.stem; }
        ColumnTotals& totals = found[block.side];
        for (const auto& [chief, points] : columnSections(lines)) {
            ++totals.sections;
            for (const std::string& line : points) {
                ++totals.points;
                std::istringstream words(line);
                std::vector<std::string> fields{std::istream_iterator<std::string>(words), {}};
                if (fields.size() == 6) ++totals.keys, totals.countTwo += fields[4] == "2";
            }
            totals.plains += int(points.size()) - 1;
        }
    }
    for (const auto& [side, expected] : profile.totals) {
        ColumnTotals& t = found[side];
        t.plains -= t.keys;
        EXPECT_EQ(std::tie(t.sections, t.points, t.keys, t.plains, t.countTwo),
                  std::tie(expected.sections, expected.points, expected.keys, expected.plains, expected.countTwo))
            << side;
    }
}

// The earlier maps: 21 Axis blocks, 22 Allied; the 1946 and add-on maps 13 a side, the two-base maps 8
// shared base blocks and Kyushu's two Allied ones.
INSTANTIATE_TEST_SUITE_P(Profiles, AirbaseColumnProfiles,
                         ::testing::Values(ProfileCase{&profilePath, 43}, ProfileCase{&profile1946Path, 36}));

// The totals the profiles' heads state are fixed figures, so that a profile edit cannot move them.
TEST(AirbaseColumnRoads, TheProfileHoldsTheBlocksAndTotalsOfBothSides) {
    const ColumnProfile profile = readColumnProfile(profilePath);
    const ColumnTotals axis = profile.totals.at("axis"), allied = profile.totals.at("allied");
    EXPECT_EQ(std::tie(axis.sections, axis.points, axis.keys, axis.plains, axis.countTwo),
              std::make_tuple(100, 1128, 900, 128, 873));
    EXPECT_EQ(std::tie(allied.sections, allied.points, allied.keys, allied.plains, allied.countTwo),
              std::make_tuple(90, 1123, 911, 122, 880));
    int axisTexts = 0, alliedTexts = 0;
    for (const ColumnBlockProfile& block : profile.blocks)
        (block.side == "axis" ? axisTexts : alliedTexts) += int(block.texts.size());
    EXPECT_EQ(axisTexts, 7);
    EXPECT_EQ(alliedTexts, 4);
}

// The 1946 and add-on maps of each side, the four two-base maps both sides share and Kyushu's Allied
// bases; nine blocks a side with one leading blank, the fourth fields other than 0, the three-decimal
// values of the two-base maps and the two shunting columns.
TEST(AirbaseColumnRoads, The1946ProfileHoldsTheBlocksAndTotalsOfEachSide) {
    const ColumnProfile profile = readColumnProfile(profile1946Path);
    const auto totals = [&profile](const char* side) {
        const ColumnTotals t = profile.totals.at(side);
        return std::make_tuple(t.sections, t.points, t.keys, t.plains, t.countTwo);
    };
    EXPECT_EQ(totals("axis"), std::make_tuple(77, 845, 729, 39, 716));
    EXPECT_EQ(totals("allied"), std::make_tuple(65 + 12, 718 + 168, 622 + 136, 31 + 20, 611 + 134));
    EXPECT_EQ(totals("both"), std::make_tuple(44, 743, 613, 86, 595));
    std::map<std::string, int> indented, fourths, texts, patches;
    for (const ColumnBlockProfile& block : profile.blocks) {
        indented[block.side] += block.indent == 1;
        fourths[block.side] += int(block.fourths.size());
        texts[block.side] += int(block.texts.size());
        patches[block.side] += int(block.patches.size());
        EXPECT_EQ(block.digits, 5) << block.stem;
        EXPECT_EQ(block.base != 0, block.side == "both" || block.stem.starts_with("Kyushu")) << block.stem;
    }
    EXPECT_EQ(indented, (std::map<std::string, int>{{"allied", 9}, {"axis", 9}, {"both", 0}}));
    EXPECT_EQ(fourths, (std::map<std::string, int>{{"allied", 5}, {"axis", 8}, {"both", 0}}));
    EXPECT_EQ(texts, (std::map<std::string, int>{{"allied", 0}, {"axis", 0}, {"both", 3}}));
    EXPECT_EQ(patches, (std::map<std::string, int>{{"allied", 2}, {"axis", 0}, {"both", 0}}));
}

// Every key line runs at the speed the road tables give its section (or the key line itself), and every
// row of those speeds is a block of the profiles.
TEST(AirbaseColumnRoads, EveryKeyLineRunsAtTheSpeedOfTheRoadTables) {
    TestApp test;
    std::set<std::tuple<std::string, std::string, int>> blocks;
    for (const std::string* path : {&profilePath, &profile1946Path})
        for (const ColumnBlockProfile& block : readColumnProfile(*path).blocks) {
            EXPECT_EQ(columnSpeedFaults(block, RoadsOf(block)), std::vector<std::string>{});
            blocks.insert({block.side, block.map, block.base});
        }
    for (const ColumnRoadSpeeds& row : ColumnRoadSpeedTable())
        EXPECT_TRUE(blocks.contains({row.side, row.map, row.base})) << row.side << " " << row.map << " " << row.base;
}

// The point lines of appended road sections as the road validator reads them.
Sections RoadSections(const std::vector<std::string>& lines) {
    Sections sections;
    for (const auto& [chief, points] : columnSections(lines))
        for (const std::string& line : points)
            sections[chief].push_back({int(sections[chief].size()) + 1, ruleWords(line), pointOf(line)});
    return sections;
}

// On every map that has airbase columns, every point of either side's roads (on a two-base map of both
// bases) lies on the part of the map its picture shows: the route map's map, whatever key or shared
// section brought the road there.
TEST(AirbaseColumnRoads, EveryPointLiesOnTheMapsPicture) {
    TestApp test;
    std::set<std::string> maps;
    for (const MapCalibration& row : MapCalibrationTable()) maps.insert(std::string(MapDisplayName(row.map)));
    for (const std::string* path : {&profilePath, &profile1946Path})
        for (const ColumnBlockProfile& block : readColumnProfile(*path).blocks) maps.insert(block.map);
    for (const std::string& map : maps)
        for (const Army side : {Army::Axis, Army::Allied}) {
            ui::TextList store("lstQuickMisFile");
            AppendBaseColumnRoads(store, side, {.map = map, .nation = "Germany", .baseTakesPart = {true, true}});
            if (store.items().empty()) continue;
            const std::optional<MapArea> area = mapPictureArea(map);
            ASSERT_TRUE(area) << map;
            std::string outside;
            for (const Fault& fault : checkInsideMapArea(RoadSections(store.items()), *area))
                outside += "\n  " + fault.text;
            EXPECT_EQ(outside, "") << map << (side == Army::Axis ? ", Axis" : ", Allied");
        }
}

// The take-off line of the block's side on its map, or on a two-base map of the block's base.
std::string_view TakeOffOf(const ColumnBlockProfile& block) {
    for (const TwoBaseLines& bases : TwoBaseTable())
        if (block.base && MapDisplayName(bases.map) == block.map)
            return block.base == 1 ? bases.base1TakeOff : bases.base2TakeOff;
    for (const BasePairLines& pair : BasePairTable())
        if (!block.base && MapDisplayName(pair.map) == block.map)
            return block.side == "axis" ? pair.axisTakeOff : pair.alliedTakeOff;
    return {};
}

// Each block lies around the take-off point of its side (on a two-base map of its base), the point the
// profile names.
TEST(AirbaseColumnRoads, EachBlockLiesAroundItsSidesTakeOffPoint) {
    TestApp test;
    for (const std::string* path : {&profilePath, &profile1946Path})
        for (const ColumnBlockProfile& block : readColumnProfile(*path).blocks) {
            std::ostringstream origin;
            origin.setf(std::ios::fixed);
            origin.precision(2);
            origin << "  TAKEOFF " << block.originX << " " << block.originY << " 0 0";
            EXPECT_EQ(origin.str(), TakeOffOf(block)) << block.stem;
        }
}

// The sections the profile names as the same have equal point lines (but the one line excepted); no
// other section of either side repeats all the lines of another.
TEST(AirbaseColumnRoads, OnlyTheNamedSectionsShareTheirLines) {
    TestApp test;
    ColumnProfile profile = readColumnProfile(profilePath);
    for (ColumnBlockProfile& block : readColumnProfile(profile1946Path).blocks) profile.blocks.push_back(block);
    std::map<std::tuple<std::string, std::string, int>, std::vector<std::string>> sections;
    for (const ColumnBlockProfile& block : profile.blocks)
        for (auto& [chief, points] : columnSections(RoadsOf(block)))
            sections[{block.side, block.stem, chief}] = Unindented(points);
    int shared = 0;
    std::set<std::tuple<std::string, std::string, int>> sharing;
    for (const ColumnBlockProfile& block : profile.blocks)
        for (const auto& [chief, same] : block.sames) {
            const auto& mine = sections.at({block.side, block.stem, chief});
            const auto& theirs = sections.at({same.side, same.stem, same.chief});
            ASSERT_EQ(mine.size(), theirs.size()) << block.stem << " " << chief;
            for (std::size_t i = 0; i < mine.size(); ++i)
                EXPECT_EQ(mine[i] == theirs[i], !same.except || int(i) + 1 != *same.except)
                    << block.stem << " " << chief << " line " << i + 1;
            ++shared;
            if (!same.except) sharing.insert({block.side, block.stem, chief});
        }
    EXPECT_EQ(shared, 14);  // Pacific and Channel - kt: 5 + 4; the one-base Pacific maps: 5
    for (auto a = sections.begin(); a != sections.end(); ++a)
        for (auto b = std::next(a); b != sections.end(); ++b)
            if (a->second == b->second) {
                EXPECT_TRUE(sharing.contains(a->first) || sharing.contains(b->first))
                    << std::get<1>(a->first) << " " << std::get<2>(a->first) << " and " << std::get<1>(b->first) << " "
                    << std::get<2>(b->first);
            }
}

// The validator itself finds what a broken block gets wrong.
TEST(AirbaseColumnRoads, TheValidatorFindsABrokenLine) {
    TestApp test;
    const ColumnProfile profile = readColumnProfile(profilePath);
    const ColumnBlockProfile& crimea = *std::find_if(profile.blocks.begin(), profile.blocks.end(),
                                                     [](const auto& b) { return b.side == "axis" && b.stem == "Crimea"; });
    const std::vector<std::string> good = RoadsOf(crimea);
    ASSERT_EQ(columnBlockFaults(crimea, good), std::vector<std::string>{});
    const struct {
        const char* what;
        std::string from, to;
    } breaks[] = {
        {"a count field off the rule", "  52062.93 112862.98 120.00 0 5 2.6388890743255615",
         "  52062.93 112862.98 120.00 0 4 2.6388890743255615"},
        {"a speed of the other km/h", "  51499.77 109535.68 120.00 0 2 2.6388890743255615",
         "  51499.77 109535.68 120.00 0 2 3.055555582046509"},
        {"a plain line off the grid", "  51500.00 112300.00 20.00", "  51500.00 112200.00 20.00"},
        {"a closing line far from the base", "  45690.04 106814.15 120.00", "  49690.04 106814.15 120.00"},
        {"a trailing blank", "  51900.00 112700.00 20.00", "  51900.00 112700.00 20.00 "},
    };
    for (const auto& b : breaks) {
        std::vector<std::string> lines = good;
        const auto line = std::find(lines.begin(), lines.end(), b.from);
        ASSERT_NE(line, lines.end()) << b.what;
        *line = b.to;
        EXPECT_FALSE(columnBlockFaults(crimea, lines).empty()) << b.what;
    }
    std::vector<std::string> shortened = good;
    shortened.pop_back();
    EXPECT_FALSE(columnBlockFaults(crimea, shortened).empty());
}

// The rules of the 1946 profile: a block's one leading blank, its fourth fields, its least digits and a
// shunting column's patch.
TEST(AirbaseColumnRoads, TheValidatorFindsABrokenLineOfThe1946Maps) {
    TestApp test;
    const ColumnProfile profile = readColumnProfile(profile1946Path);
    const auto alliedBlock = [&profile](const char* stem) {
        return *std::find_if(profile.blocks.begin(), profile.blocks.end(),
                             [stem](const auto& b) { return b.side == "allied" && b.stem == stem; });
    };
    const struct {
        const char* what;
        const char* stem;
        std::string from, to;
    } breaks[] = {
        {"two blanks in a block of one", "Norway", " 20716.98 11012.90 120.00 0 2 3.055555582046509",
         "  20716.98 11012.90 120.00 0 2 3.055555582046509"},
        {"a fourth field of 0 where 1 belongs", "Norway", " 19857.17 11147.72 120.00 1 2 3.055555582046509",
         " 19857.17 11147.72 120.00 0 2 3.055555582046509"},
        {"four digits before the point", "Norway", " 20716.98 11012.90 120.00 0 2 3.055555582046509",
         " 9716.98 11012.90 120.00 0 2 3.055555582046509"},
        {"a shunting column leaving its patch", "Murmansk", " 83697.83 115825.97 120.00 0 2 1.6666667461395264",
         " 83997.83 115825.97 120.00 0 2 1.6666667461395264"},
    };
    for (const auto& b : breaks) {
        const ColumnBlockProfile block = alliedBlock(b.stem);
        std::vector<std::string> lines = RoadsOf(block);
        ASSERT_EQ(columnBlockFaults(block, lines), std::vector<std::string>{}) << b.stem;
        const auto line = std::find(lines.begin(), lines.end(), b.from);
        ASSERT_NE(line, lines.end()) << b.what;
        *line = b.to;
        EXPECT_FALSE(columnBlockFaults(block, lines).empty()) << b.what;
    }
}

std::string BytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(AirbaseColumnRoadGenerator, WritesTheCommittedDataOnEveryRun) {
    TempFolder out;
    const std::string command = "python3 '" SORTIVA_SOURCE_DIR "/tools/roads/make_roads.py' --airbase-columns --out '" +
                                out.path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::filesystem::path committed = SORTIVA_SOURCE_DIR "/src/data/airbase_columns";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out.path() / "airbase_columns")) {
        ++files;
        EXPECT_EQ(BytesOf(entry.path()), BytesOf(committed / entry.path().filename())) << entry.path().filename();
    }
    EXPECT_EQ(files, 7);
}

}  // namespace
}  // namespace sortiva::testing::roads
