// The axis target column road tables: what the real procedures append, checked against the rules of
// each table, and the particular cases of the eight maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "data/road_table_sections.h"
#include "data/road_validator.h"
#include "data/target_column_roads.h"
#include "support/test_app.h"
#include "targets/chief_roads.h"
#include "ui/text_list.h"

namespace sortiva::testing::roads {
namespace {

struct TableCase {
    const char* rulesFile;
    TableAppend append;
};

const TableCase tables[] = {
    {"berlin20.rules", AddChiefRoads20Berlin},     {"crimea20.rules", AddChiefRoads20Crimea},
    {"online320.rules", AddChiefRoads20Online3},   {"new_guinea20.rules", AddChiefRoads20NewGuinea},
    {"okinawa20.rules", AddChiefRoads20Okinawa},   {"kyushu20.rules", AddChiefRoads20Kyushu},
    {"moscow20.rules", AddChiefRoads20Moscow},     {"ardennes20.rules", AddChiefRoads20Ardennes},
    {"normandy20.rules", AddChiefRoads20Normandy}, {"stalingrad20.rules", AddChiefRoads20Stalingrad},
    {"smolensk20.rules", AddChiefRoads20Smolensk}, {"kuban20.rules", AddChiefRoads20Kuban},
    {"berlin30.rules", AddChiefRoads30Berlin},     {"crimea30.rules", AddChiefRoads30Crimea},
    {"kuban30.rules", AddChiefRoads30Kuban},       {"moscow30.rules", AddChiefRoads30Moscow},
    {"ardennes30.rules", AddChiefRoads30Ardennes}, {"normandy30.rules", AddChiefRoads30Normandy},
    {"stalingrad30.rules", AddChiefRoads30Stalingrad}, {"smolensk30.rules", AddChiefRoads30Smolensk},
    {"online330.rules", AddChiefRoads30Online3},   {"new_guinea30.rules", AddChiefRoads30NewGuinea},
    {"okinawa30.rules", AddChiefRoads30Okinawa},   {"kyushu30.rules", AddChiefRoads30Kyushu},
    {"burma20.rules", AddChiefRoads20Burma},       {"burma30.rules", AddChiefRoads30Burma},
    {"italy_fiction20.rules", AddChiefRoads20ItalyFiction}, {"italy_fiction30.rules", AddChiefRoads30ItalyFiction},
    {"norway20.rules", AddChiefRoads20Norway},     {"norway30.rules", AddChiefRoads30Norway},
    {"desert_online20.rules", AddChiefRoads20DesertOnline}, {"desert_online30.rules", AddChiefRoads30DesertOnline},
    {"kiev20.rules", AddChiefRoads20Kiev},         {"kiev30.rules", AddChiefRoads30Kiev},
    {"mto20.rules", AddChiefRoads20MTO},           {"mto30.rules", AddChiefRoads30MTO},
    {"darwin30.rules", AddChiefRoads30Darwin},
    {"murmansk20.rules", AddChiefRoads20Murmansk}, {"manchuria20.rules", AddChiefRoads20Manchuria},
    {"murmansk30.rules", AddChiefRoads30Murmansk}, {"manchuria30.rules", AddChiefRoads30Manchuria},
    {"singapore20.rules", AddChiefRoads20Singapore}, {"singapore30.rules", AddChiefRoads30Singapore},
    {"bessarabia20.rules", AddChiefRoads20Bessarabia}, {"bessarabia30.rules", AddChiefRoads30Bessarabia},
    {"slovakia20.rules", AddChiefRoads20Slovakia}, {"slovakia30.rules", AddChiefRoads30Slovakia},
    {"sardegna20.rules", AddChiefRoads20Sardegna}, {"sardegna30.rules", AddChiefRoads30Sardegna},
};

std::string rulesPath(const std::string& file) {
    return std::string(SORTIVA_SOURCE_DIR) + "/tools/roads/" + file;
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
    // Every table's sections, for the rules that relate a table to the other series of its map.
    std::map<std::string, Sections> all;
    std::vector<std::vector<std::string>> lines;
    for (const TableCase& t : tables) lines.push_back(AppendedLines(t.append));
    for (std::size_t k = 0; k < std::size(tables); ++k) {
        const RoadRules rules = readRoadRules(rulesPath(tables[k].rulesFile));
        RoadValidator validator(rules, lines[k]);
        validator.check();
        all[rules.table] = validator.sections();
    }
    for (std::size_t k = 0; k < std::size(tables); ++k) {
        const RoadRules rules = readRoadRules(rulesPath(tables[k].rulesFile));
        const std::vector<Fault> faults = RoadValidator(rules, lines[k]).check(all);
        std::string text;
        for (const Fault& f : faults) text += "  " + f.rule + ": " + f.text + "\n";
        EXPECT_TRUE(faults.empty()) << rules.table << " breaks its rules:\n" << text;
    }
}

TEST(TargetColumnRoadTables, AppendAfterWhatTheStoreHoldsAndAgainOnEveryCall) {
    for (const TableCase& t : tables) {
        const std::vector<std::string> once = AppendedLines(t.append);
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
        for (const auto& [header, lines] : SectionsByHeader(t.append)) {
            const int chief = std::stoi(header.substr(1));
            EXPECT_EQ(header, ChiefRoadHeader(chief));
            std::vector<RoadPoint> points;
            for (std::size_t p = 0; p < lines.size(); ++p)
                points.push_back(pointOfLine(lines[p], rules, chief, int(p) + 1));
            // A table stored without the two leading blanks, or a line quoted with a third decimal, is
            // appended as stored: those lines differ from the derived ones by the blanks and the decimal.
            std::vector<std::string> derived = RoadPointLines(points);
            for (std::size_t p = 0; p < derived.size(); ++p) {
                derived[p].erase(0, std::size_t(2 - rules.indent));
                static const std::regex threeDecimals(R"(\.[0-9]{3} )");
                if (const auto quoted = rules.quotes.find({chief, int(p) + 1});
                    quoted != rules.quotes.end() && std::regex_search(quoted->second, threeDecimals))
                    derived[p] = quoted->second;
            }
            EXPECT_EQ(derived, lines) << rules.table << " " << header;
        }
    }
}

// The counts, key lines and speeds of the eight tables, taken straight from the lines appended.
struct Shape {
    TableAppend append;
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
        const auto sections = SectionsByHeader(shape.append);
        ASSERT_EQ(sections.size(), shape.chiefs.size());
        for (std::size_t k = 0; k < sections.size(); ++k) {
            EXPECT_EQ(sections[k].first, ChiefRoadHeader(shape.chiefs[k]));
            EXPECT_EQ(int(sections[k].second.size()), shape.points[k]) << sections[k].first;
        }
    }
}

// The tables of the Normandy, Stalingrad, Smolensk and Kuban axis roads and of the allied roads: per
// section its point lines and key lines, as the tables of their road data give them.
struct SectionShape {
    int chief, points, keys;
};
struct TableShape {
    TableAppend append;
    std::vector<SectionShape> sections;
};

const TableShape laterTables[] = {
    {AddChiefRoads20Normandy, {{20, 85, 4}, {21, 85, 4}, {22, 87, 4}, {23, 87, 4}, {24, 27, 1}}},
    {AddChiefRoads20Stalingrad, {{20, 113, 4}, {21, 114, 4}, {22, 114, 4}, {23, 114, 4}}},
    {AddChiefRoads20Smolensk, {{20, 42, 2}, {21, 43, 2}, {22, 47, 2}, {23, 47, 2}}},
    {AddChiefRoads20Kuban, {{20, 37, 1}, {21, 38, 1}, {22, 38, 1}, {23, 38, 1}, {24, 26, 1}}},
    {AddChiefRoads30Berlin, {{30, 58, 7}, {31, 61, 5}, {32, 61, 5}, {33, 62, 5}, {34, 11, 1}}},
    {AddChiefRoads30Crimea, {{30, 26, 1}, {31, 28, 1}, {32, 29, 1}, {33, 31, 1}}},
    {AddChiefRoads30Kuban, {{30, 56, 6}, {31, 57, 6}, {32, 57, 7}, {33, 56, 7}, {34, 18, 1}}},
    {AddChiefRoads30Moscow, {{30, 89, 1}, {31, 91, 1}, {32, 91, 2}, {33, 92, 3}}},
    {AddChiefRoads30Ardennes, {{30, 24, 9}, {31, 24, 9}, {32, 28, 11}, {33, 28, 9}}},
    {AddChiefRoads30Normandy, {{30, 63, 1}, {31, 63, 1}, {32, 63, 1}, {33, 63, 1}, {34, 44, 1}}},
    {AddChiefRoads30Stalingrad, {{30, 74, 1}, {31, 74, 1}, {32, 75, 1}, {33, 74, 1}, {34, 65, 1}}},
    {AddChiefRoads30Smolensk, {{30, 20, 3}, {31, 19, 3}, {32, 19, 3}, {33, 19, 3}}},
    {AddChiefRoads30Online3, {{30, 64, 7}, {31, 65, 7}, {32, 66, 7}, {33, 65, 7}}},
    {AddChiefRoads30NewGuinea, {{30, 103, 1}, {31, 105, 2}, {32, 107, 2}, {33, 107, 2}}},
    {AddChiefRoads30Okinawa, {{30, 56, 3}, {31, 57, 3}, {32, 58, 3}, {33, 58, 3}}},
    {AddChiefRoads30Kyushu, {{30, 184, 16}, {31, 184, 16}, {32, 187, 16}, {33, 188, 16}}},
};

TEST(TargetColumnRoadTables, SectionsAndKeyLinesOfTheLaterTables) {
    for (const TableShape& table : laterTables) {
        const auto sections = SectionsByHeader(table.append);
        ASSERT_EQ(sections.size(), table.sections.size()) << sections.front().first;
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const SectionShape& shape = table.sections[k];
            const auto& [header, lines] = sections[k];
            EXPECT_EQ(header, ChiefRoadHeader(shape.chief));
            EXPECT_EQ(int(lines.size()), shape.points) << header;
            const auto keys = std::count_if(lines.begin(), lines.end(),
                                            [](const std::string& l) { return ruleWords(l).size() == 6; });
            EXPECT_EQ(int(keys), shape.keys) << header;
        }
    }
}

// The totals of all these tables together: sections, lines, the plain 120.00 lines inside a section, the
// negative pairs and their range, the speed texts, the largest table.
TEST(TargetColumnRoadTables, TotalsOfTheLaterTables) {
    int sections = 0, lines = 0, interior = 0, pairs = 0, offGrid = 0;
    double lowest = 0, highest = -1e9;
    std::set<std::string> speeds;
    std::size_t largest = 0;
    for (const TableShape& table : laterTables) {
        const std::vector<std::string> appendedLines = AppendedLines(table.append);
        lines += int(appendedLines.size());
        largest = std::max(largest, appendedLines.size());
        for (const auto& [header, points] : SectionsByHeader(appendedLines)) {
            ++sections;
            for (std::size_t p = 0; p < points.size(); ++p) {
                const std::vector<std::string> f = ruleWords(points[p]);
                if (f.size() == 6) speeds.insert(f[5]);
                const bool last = p + 1 == points.size();
                if (f.size() == 3 && !last && f[2] == "120.00") {
                    ++interior;
                    if (!onGrid(pointOf(points[p]))) ++offGrid;
                }
                if (f[2].starts_with('-') && (p == 0 || ruleWords(points[p - 1])[2] != f[2])) {
                    ++pairs;
                    lowest = std::min(lowest, std::stod(f[2]));
                    highest = std::max(highest, std::stod(f[2]));
                }
            }
        }
    }
    EXPECT_EQ(sections, 70);
    EXPECT_EQ(lines, 4719);
    EXPECT_EQ(interior, 64);
    EXPECT_EQ(offGrid, 8);
    EXPECT_EQ(pairs, 192);
    EXPECT_EQ(lowest, -268);
    EXPECT_EQ(highest, -5);
    EXPECT_EQ(speeds, (std::set<std::string>{"2.3611111640930176", "2.6388890743255615", "3.055555582046509",
                                             "5.555555820465088"}));
    EXPECT_EQ(largest, 747u);
}

std::vector<std::string> fieldsOf(const std::string& line) {
    return ruleWords(line);
}

TEST(TargetColumnRoadTables, ParticularCasesOfTheMaps) {
    const auto berlin = SectionsByHeader(AddChiefRoads20Berlin);
    // The train: one key line with n 17 over its 17 lines at 20 km/h, z 20.00 to the end.
    EXPECT_EQ(berlin[4].second.front(), "  48700.00 52900.00 20.00 0 17 5.555555820465088");
    EXPECT_EQ(berlin[4].second.back(), "  71300.00 74700.00 20.00");
    // Column 20 ends in three key lines of n 2 and its plain last line; column 22 drives at 8.5 km/h.
    for (int p = 46; p <= 48; ++p) EXPECT_EQ(fieldsOf(berlin[0].second[p])[4], "2");
    EXPECT_EQ(berlin[0].second.back(), "  83877.96 70130.39 120.00");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(fieldsOf(berlin[k].second.front())[5], core::roadSpeedText(k == 2 ? 8.5 : 9.5));

    // Crimea's columns 21 to 23 begin with two key lines, the first of n 2; column 20 with n 12.
    const auto crimea = SectionsByHeader(AddChiefRoads20Crimea);
    EXPECT_EQ(fieldsOf(crimea[0].second[0])[4], "12");
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(fieldsOf(crimea[k].second[0])[4], "2");
        EXPECT_EQ(fieldsOf(crimea[k].second[1]).size(), 6u);
    }

    // Moscow's column 23 opens with a key line of n 2 and one of n 92; no train section on Moscow.
    const auto moscow = SectionsByHeader(AddChiefRoads20Moscow);
    EXPECT_EQ(fieldsOf(moscow[3].second[0])[4], "2");
    EXPECT_EQ(moscow[3].second[1], "  100900.15 143499.88 120.00 0 92 2.6388890743255615");

    // Each Kyushu section is one segment: its only key line first, n its number of lines.
    for (const auto& [header, lines] : SectionsByHeader(AddChiefRoads20Kyushu)) {
        EXPECT_EQ(fieldsOf(lines[0])[4], std::to_string(lines.size())) << header;
        for (std::size_t p = 1; p < lines.size(); ++p) EXPECT_EQ(fieldsOf(lines[p]).size(), 3u) << header;
    }

    // Okinawa's last segment: a key line second from the end with n 2, at 8.5 km/h in column 22 and
    // 9.5 km/h in the others; every earlier key line at 11 km/h.
    const auto okinawa = SectionsByHeader(AddChiefRoads20Okinawa);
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
    const auto ardennes = SectionsByHeader(AddChiefRoads20Ardennes);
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
