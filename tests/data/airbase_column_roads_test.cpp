// The roads of the airbase vehicle columns on the maps of the earlier editions: what the real road writers
// append for each map block, checked against the profile the generator lays them from; the sections both
// sides share; and the generator writing the committed data on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/airbase_column_road_rules.h"
#include "data/airbase_columns/base_columns.h"
#include "generator/flight_groups/takeoff_landing_table.h"
#include "support/temp_folder.h"
#include "support/test_app.h"
#include "ui/text_list.h"

namespace sortiva::testing::roads {
namespace {

const std::string profilePath = SORTIVA_SOURCE_DIR "/tools/roads/airbase_columns_earlier.profile";

Army SideOf(const ColumnBlockProfile& block) {
    return block.side == "axis" ? Army::Axis : Army::Allied;
}

std::vector<std::string> RoadsOf(const ColumnBlockProfile& block) {
    ui::TextList store("lstQuickMisFile");
    AppendBaseColumnRoads(store, SideOf(block), {.map = block.map, .nation = "Germany"});
    return store.items();
}

TEST(AirbaseColumnRoads, EveryBlockAppendsTheLinesOfItsProfile) {
    TestApp test;
    const ColumnProfile profile = readColumnProfile(profilePath);
    ASSERT_EQ(profile.blocks.size(), 43u);  // 21 Axis blocks, 22 Allied
    std::map<std::string, ColumnTotals> found;
    for (const ColumnBlockProfile& block : profile.blocks) {
        const std::vector<std::string> lines = RoadsOf(block);
        EXPECT_EQ(columnBlockFaults(block, lines), std::vector<std::string>{}) << block.side << " " << block.map;
        ColumnTotals& totals = found[block.side];
        for (const auto& [chief, points] : columnSections(lines)) {
            ++totals.sections;
            for (const std::string& line : points) {
                ++totals.points;
                const std::size_t fields = std::count(line.begin() + 2, line.end(), ' ') + 1;
                if (fields == 6) ++totals.keys, totals.countTwo += line.find(" 0 2 ") != std::string::npos;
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

// The totals the profile's head states are the Parts' own figures, so that a profile edit cannot move them.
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

// Each block lies around the take-off point of its side on its map, the point the profile names.
TEST(AirbaseColumnRoads, EachBlockLiesAroundItsSidesTakeOffPoint) {
    TestApp test;
    for (const ColumnBlockProfile& block : readColumnProfile(profilePath).blocks) {
        const BasePairLines* row = nullptr;
        for (const BasePairLines& pair : BasePairTable())
            if (MapDisplayName(pair.map) == block.map) row = &pair;
        ASSERT_NE(row, nullptr) << block.map;
        std::ostringstream origin;
        origin.setf(std::ios::fixed);
        origin.precision(2);
        origin << "  TAKEOFF " << block.originX << " " << block.originY << " 0 0";
        EXPECT_EQ(origin.str(), block.side == "axis" ? row->axisTakeOff : row->alliedTakeOff) << block.map;
    }
}

// The sections the profile names as the same have equal point lines (but the one line excepted); no
// other section of either side repeats all the lines of another.
TEST(AirbaseColumnRoads, OnlyTheNamedSectionsShareTheirLines) {
    TestApp test;
    const ColumnProfile profile = readColumnProfile(profilePath);
    std::map<std::tuple<std::string, std::string, int>, std::vector<std::string>> sections;
    for (const ColumnBlockProfile& block : profile.blocks)
        for (auto& [chief, points] : columnSections(RoadsOf(block))) sections[{block.side, block.stem, chief}] = points;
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
            if (a->second == b->second)
                EXPECT_TRUE(sharing.contains(a->first) || sharing.contains(b->first))
                    << std::get<1>(a->first) << " " << std::get<2>(a->first) << " and " << std::get<1>(b->first) << " "
                    << std::get<2>(b->first);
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
    EXPECT_EQ(files, 3);
}

}  // namespace
}  // namespace sortiva::testing::roads
