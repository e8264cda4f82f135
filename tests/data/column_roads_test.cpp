// The axis target column road tables: what the real procedures append, checked against the rules of
// each table, and the particular cases of the eight maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "data/road_validator.h"
#include "data/target_column_roads.h"
#include "support/test_app.h"
#include "targets/chief_roads.h"
#include "ui/text_list.h"

namespace sortiva::testing::roads {
namespace {

using Append = void (*)(ui::ItemList&);

struct TableCase {
    const char* rulesFile;
    Append append;
};

const TableCase tables[] = {
    {"berlin20.rules", AddChiefRoads20Berlin},     {"crimea20.rules", AddChiefRoads20Crimea},
    {"online320.rules", AddChiefRoads20Online3},   {"new_guinea20.rules", AddChiefRoads20NewGuinea},
    {"okinawa20.rules", AddChiefRoads20Okinawa},   {"kyushu20.rules", AddChiefRoads20Kyushu},
    {"moscow20.rules", AddChiefRoads20Moscow},     {"ardennes20.rules", AddChiefRoads20Ardennes},
};

std::string rulesPath(const std::string& file) {
    return std::string(SORTIVA_SOURCE_DIR) + "/tools/roads/" + file;
}

std::vector<std::string> appended(Append append) {
    ui::TextList store("lstQuickMisFile");
    append(store);
    return store.items();
}

// The point lines of each section, by header.
std::vector<std::pair<std::string, std::vector<std::string>>> sectionsOf(const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
    for (const std::string& line : lines) {
        if (line.starts_with('['))
            sections.push_back({line, {}});
        else
            sections.back().second.push_back(line);
    }
    return sections;
}

TEST(TargetColumnRoadTables, EveryRulesFileHasItsTableChecked) {
    std::set<std::string> files, checked;
    for (const auto& entry : std::filesystem::directory_iterator(SORTIVA_SOURCE_DIR "/tools/roads"))
        if (entry.path().extension() == ".rules") files.insert(entry.path().filename().string());
    for (const TableCase& t : tables) checked.insert(t.rulesFile);
    EXPECT_EQ(files, checked);
}

TEST(TargetColumnRoadTables, KeepEveryRuleOfTheirRulesFile) {
    // The map names of the picture areas are read in the application's language.
    const testing::TestApp test;
    for (const TableCase& t : tables) {
        const RoadRules rules = readRoadRules(rulesPath(t.rulesFile));
        const std::vector<std::string> lines = appended(t.append);
        const std::vector<Fault> faults = RoadValidator(rules, lines).check();
        std::string text;
        for (const Fault& f : faults) text += "  " + f.rule + ": " + f.text + "\n";
        EXPECT_TRUE(faults.empty()) << rules.table << " breaks its rules:\n" << text;
    }
}

TEST(TargetColumnRoadTables, AppendAfterWhatTheStoreHoldsAndAgainOnEveryCall) {
    for (const TableCase& t : tables) {
        const std::vector<std::string> once = appended(t.append);
        ui::TextList store("lstQuickMisFile");
        store.addItem("[Chiefs]");
        t.append(store);
        t.append(store);
        std::vector<std::string> expected{"[Chiefs]"};
        expected.insert(expected.end(), once.begin(), once.end());
        expected.insert(expected.end(), once.begin(), once.end());
        EXPECT_EQ(store.items(), expected) << t.rulesFile;
    }
}

// Reads a point line back into a point; the km/h of a key line comes from the table's rules.
RoadPoint pointOfLine(const std::string& line, const RoadRules& rules, int chief, int pos) {
    const std::vector<std::string> f = ruleWords(line);
    RoadPoint point{core::valueOf(f[0]), core::valueOf(f[1]), core::valueOf(f[2]), std::nullopt};
    if (f.size() == 6) point.key = RoadKey{std::stoi(f[3]), rules.keys.at({chief, pos}).kmh};
    return point;
}

TEST(TargetColumnRoadTables, EverySectionIsWhatItsPointsDerive) {
    for (const TableCase& t : tables) {
        const RoadRules rules = readRoadRules(rulesPath(t.rulesFile));
        for (const auto& [header, lines] : sectionsOf(appended(t.append))) {
            const int chief = std::stoi(header.substr(1));
            EXPECT_EQ(header, ChiefRoadHeader(chief));
            std::vector<RoadPoint> points;
            for (std::size_t p = 0; p < lines.size(); ++p)
                points.push_back(pointOfLine(lines[p], rules, chief, int(p) + 1));
            EXPECT_EQ(RoadPointLines(points), lines) << rules.table << " " << header;
        }
    }
}

// The counts, key lines and speeds of the eight tables, taken straight from the lines appended.
struct Shape {
    Append append;
    std::vector<int> chiefs;
    std::vector<int> points;
};

TEST(TargetColumnRoadTables, SectionsAndPointLinesOfEachMap) {
    const Shape shapes[] = {
        {AddChiefRoads20Berlin, {20, 21, 22, 23, 24}, {50, 53, 52, 52, 17}},
        {AddChiefRoads20Crimea, {20, 21, 22, 23}, {41, 42, 42, 45}},
        {AddChiefRoads20Online3, {20, 21, 22, 23}, {37, 36, 37, 37}},
        {AddChiefRoads20NewGuinea, {20, 21, 22, 23}, {132, 132, 135, 133}},
        {AddChiefRoads20Okinawa, {20, 21, 22, 23}, {93, 93, 94, 90}},
        {AddChiefRoads20Kyushu, {20, 21, 22, 23}, {69, 70, 74, 74}},
        {AddChiefRoads20Moscow, {20, 21, 22, 23}, {96, 95, 95, 96}},
        {AddChiefRoads20Ardennes, {20, 21, 22, 23}, {26, 26, 32, 32}},
    };
    for (const Shape& shape : shapes) {
        const auto sections = sectionsOf(appended(shape.append));
        ASSERT_EQ(sections.size(), shape.chiefs.size());
        for (std::size_t k = 0; k < sections.size(); ++k) {
            EXPECT_EQ(sections[k].first, ChiefRoadHeader(shape.chiefs[k]));
            EXPECT_EQ(int(sections[k].second.size()), shape.points[k]) << sections[k].first;
        }
    }
}

std::vector<std::string> fieldsOf(const std::string& line) {
    return ruleWords(line);
}

TEST(TargetColumnRoadTables, ParticularCasesOfTheMaps) {
    const auto berlin = sectionsOf(appended(AddChiefRoads20Berlin));
    // The train: one key line with n 17 over its 17 lines at 20 km/h, z 20.00 to the end.
    EXPECT_EQ(berlin[4].second.front(), "  48700.00 52900.00 20.00 0 17 5.555555820465088");
    EXPECT_EQ(berlin[4].second.back(), "  71300.00 74700.00 20.00");
    // Column 20 ends in three key lines of n 2 and its plain last line; column 22 drives at 8.5 km/h.
    for (int p = 46; p <= 48; ++p) EXPECT_EQ(fieldsOf(berlin[0].second[p])[4], "2");
    EXPECT_EQ(berlin[0].second.back(), "  83877.96 70130.39 120.00");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(fieldsOf(berlin[k].second.front())[5], core::roadSpeedText(k == 2 ? 8.5 : 9.5));

    // Crimea's columns 21 to 23 begin with two key lines, the first of n 2; column 20 with n 12.
    const auto crimea = sectionsOf(appended(AddChiefRoads20Crimea));
    EXPECT_EQ(fieldsOf(crimea[0].second[0])[4], "12");
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(fieldsOf(crimea[k].second[0])[4], "2");
        EXPECT_EQ(fieldsOf(crimea[k].second[1]).size(), 6u);
    }

    // Moscow's column 23 opens with a key line of n 2 and one of n 92; no train section on Moscow.
    const auto moscow = sectionsOf(appended(AddChiefRoads20Moscow));
    EXPECT_EQ(fieldsOf(moscow[3].second[0])[4], "2");
    EXPECT_EQ(moscow[3].second[1], "  100900.15 143499.88 120.00 0 92 2.6388890743255615");

    // Each Kyushu section is one segment: its only key line first, n its number of lines.
    for (const auto& [header, lines] : sectionsOf(appended(AddChiefRoads20Kyushu))) {
        EXPECT_EQ(fieldsOf(lines[0])[4], std::to_string(lines.size())) << header;
        for (std::size_t p = 1; p < lines.size(); ++p) EXPECT_EQ(fieldsOf(lines[p]).size(), 3u) << header;
    }

    // Okinawa's last segment: a key line second from the end with n 2, at 8.5 km/h in column 22 and
    // 9.5 km/h in the others; every earlier key line at 11 km/h.
    const auto okinawa = sectionsOf(appended(AddChiefRoads20Okinawa));
    for (int k = 0; k < 4; ++k) {
        const std::vector<std::string>& lines = okinawa[std::size_t(k)].second;
        const std::vector<std::string> last = fieldsOf(lines[lines.size() - 2]);
        ASSERT_EQ(last.size(), 6u);
        EXPECT_EQ(last[4], "2");
        EXPECT_EQ(last[5], core::roadSpeedText(k == 2 ? 8.5 : 9.5));
        for (std::size_t p = 0; p + 2 < lines.size(); ++p) {
            const std::vector<std::string> fields = fieldsOf(lines[p]);
            if (fields.size() == 6) {
                EXPECT_EQ(fields[5], core::roadSpeedText(11));
            }
        }
    }

    // Ardennes: no negative z in columns 20 and 21, the one pair "-16.00" in 22 and 23.
    const auto ardennes = sectionsOf(appended(AddChiefRoads20Ardennes));
    for (int k = 0; k < 4; ++k) {
        int negatives = 0;
        for (const std::string& line : ardennes[std::size_t(k)].second) {
            if (fieldsOf(line)[2].starts_with('-')) {
                ++negatives;
                EXPECT_EQ(fieldsOf(line)[2], "-16.00");
            }
        }
        EXPECT_EQ(negatives, k < 2 ? 0 : 2);
    }
}

}  // namespace
}  // namespace sortiva::testing::roads
