// The target column road tables of the 1946 maps: each member's sections, point lines and key lines, the
// n of every key line, its speed texts, and the particular lines of each map.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "data/road_rules.h"
#include "data/road_table_sections.h"
#include "data/target_column_roads.h"
#include "ui/text_list.h"

namespace sortiva::testing::roads {
namespace {

struct Member {
    const char* name;
    TableAppend append;
    int firstChief;
    int lines;  // headers included
    std::vector<int> points, keys;
    std::set<double> kmh;
};

const Member members[] = {
    {"Burma axis", AddChiefRoads20Burma, 20, 182, {45, 46, 43, 44}, {6, 6, 5, 5}, {11}},
    {"Italy (Fiction) axis", AddChiefRoads20ItalyFiction, 20, 111, {20, 26, 30, 31}, {2, 4, 5, 5}, {9.5, 8.5}},
    {"Norway axis", AddChiefRoads20Norway, 20, 365, {89, 89, 91, 92}, {7, 6, 7, 7}, {9.5}},
    {"Burma allied", AddChiefRoads30Burma, 30, 129, {31, 31, 31, 32}, {2, 2, 2, 2}, {9.5}},
    {"Italy (Fiction) allied", AddChiefRoads30ItalyFiction, 30, 150, {35, 35, 37, 39}, {3, 3, 3, 3}, {9.5}},
    {"Norway allied", AddChiefRoads30Norway, 30, 120, {27, 29, 29, 31}, {2, 2, 2, 2}, {9.5}},
    {"Desert Online axis", AddChiefRoads20DesertOnline, 20, 174, {38, 42, 44, 46}, {8, 8, 9, 9}, {9.5}},
    {"Desert Online allied", AddChiefRoads30DesertOnline, 30, 133, {29, 29, 34, 37}, {1, 1, 3, 3}, {9.5}},
    {"Kiev axis", AddChiefRoads20Kiev, 20, 210, {50, 51, 51, 54}, {3, 3, 3, 3}, {9.5}},
    {"Kiev allied", AddChiefRoads30Kiev, 30, 189, {46, 45, 47, 47}, {3, 3, 3, 3}, {11, 9.5}},
    {"M.T.O axis", AddChiefRoads20MTO, 20, 560, {137, 138, 140, 141}, {4, 4, 5, 4}, {9.5, 8.5}},
    {"M.T.O allied", AddChiefRoads30MTO, 30, 197, {48, 47, 49, 49}, {4, 5, 5, 5}, {9.5}},
    {"Darwin allied", AddChiefRoads30Darwin, 30, 523, {129, 129, 130, 131}, {16, 16, 16, 16}, {9.5}},
};

TEST(TargetColumnRoads1946, EachMemberHoldsItsSectionsPointLinesAndKeyLines) {
    for (const Member& m : members) {
        const std::vector<HeadedSection> sections = SectionsByHeader(m.append);
        ASSERT_EQ(sections.size(), 4u) << m.name;
        int lines = 0;
        std::set<std::string> speeds, expectedSpeeds;
        for (const double kmh : m.kmh) expectedSpeeds.insert(core::roadSpeedText(kmh));
        for (std::size_t s = 0; s < 4; ++s) {
            const auto& [header, points] = sections[s];
            lines += 1 + int(points.size());
            EXPECT_EQ(header, "[" + std::to_string(m.firstChief + int(s)) + "_Chief_Road]") << m.name;
            EXPECT_EQ(int(points.size()), m.points[s]) << header;
            std::vector<int> keys;
            for (std::size_t p = 0; p < points.size(); ++p)
                if (ruleWords(points[p]).size() == 6) keys.push_back(int(p) + 1);
            ASSERT_EQ(int(keys.size()), m.keys[s]) << m.name << " " << header;
            ASSERT_EQ(keys.front(), 1) << m.name << " " << header;
            // n counts the lines from a key line through the next key line, or through the last line.
            for (std::size_t k = 0; k < keys.size(); ++k) {
                const int closing = k + 1 < keys.size() ? keys[k + 1] : int(points.size());
                const std::vector<std::string> f = ruleWords(points[std::size_t(keys[k] - 1)]);
                EXPECT_EQ(f[4], std::to_string(closing - keys[k] + 1)) << m.name << " " << header << " line " << keys[k];
                EXPECT_EQ(f[2] + " " + f[3], "120.00 0") << m.name << " " << header;
                speeds.insert(f[5]);
            }
            const std::vector<std::string> last = ruleWords(points.back());
            EXPECT_EQ(last.size(), 3u) << m.name << " " << header;
            EXPECT_EQ(last[2], "120.00") << m.name << " " << header;
        }
        EXPECT_EQ(lines, m.lines) << m.name;
        EXPECT_EQ(speeds, expectedSpeeds) << m.name;
    }
}

TEST(TargetColumnRoads1946, TheSpeedTextsAreThoseOfTheTables) {
    EXPECT_EQ(core::roadSpeedText(8.5), "2.3611111640930176");
    EXPECT_EQ(core::roadSpeedText(9.5), "2.6388890743255615");
    EXPECT_EQ(core::roadSpeedText(11), "3.055555582046509");
}

TEST(TargetColumnRoads1946, TheParticularLinesOfEachMap) {
    const auto burma20 = SectionsByHeader(AddChiefRoads20Burma);
    EXPECT_EQ(burma20.back().second.back(), "  8221.18 82498.91 120.00");
    // Sections 20 and 21 end with two key lines of n 2 before the last line.
    for (std::size_t s : {0u, 1u}) {
        const std::vector<std::string>& lines = burma20[s].second;
        EXPECT_EQ(ruleWords(lines[lines.size() - 3])[4], "2");
        EXPECT_EQ(ruleWords(lines[lines.size() - 2])[4], "2");
    }
    const auto burma30 = SectionsByHeader(AddChiefRoads30Burma);
    EXPECT_EQ(burma30.front().second.front(), "  33698.05 41301.35 120.00 0 30 2.6388890743255615");
    EXPECT_EQ(burma30.back().second.back(), "  45611.04 24440.09 120.00");
    for (std::size_t s = 0; s < 4; ++s) {  // the run of -8.00 at the same two points in every section
        const std::vector<std::string>& lines = burma30[s].second;
        const std::size_t first = s == 0 ? 21 : s == 3 ? 23 : 22;
        EXPECT_EQ(lines[first], "  45300.00 26300.00 -8.00") << s;
        EXPECT_EQ(lines[first + 1], "  45300.00 25900.00 -8.00") << s;
    }

    const auto italy20 = SectionsByHeader(AddChiefRoads20ItalyFiction);
    EXPECT_EQ(italy20.back().second.back(), "  91446.88 131864.31 120.00");
    EXPECT_EQ(italy20[1].second[0], "  65821.19 135979.22 120.00 0 2 2.6388890743255615");
    EXPECT_EQ(italy20[1].second[1], "  65899.52 135899.84 120.00 0 17 2.3611111640930176");
    const auto italy30 = SectionsByHeader(AddChiefRoads30ItalyFiction);
    for (std::size_t s = 0; s < 4; ++s) {  // only sections 32 and 33 cross the run of -2.00
        int negatives = 0;
        for (const std::string& line : italy30[s].second) negatives += ruleWords(line)[2] == "-2.00";
        EXPECT_EQ(negatives, s < 2 ? 0 : 2) << s;
    }

    // Norway: the line beside the first run stands in sections 21 to 23 inside the section, not at its end.
    const auto norway20 = SectionsByHeader(AddChiefRoads20Norway);
    for (std::size_t s = 1; s < 4; ++s) {
        const std::vector<std::string>& lines = norway20[s].second;
        EXPECT_EQ(lines[14 + s], "  129398.00 123002.00 120.00") << s;
        EXPECT_EQ(ruleWords(lines[15 + s]).size(), 6u) << s;
        EXPECT_EQ(ruleWords(lines.front())[4], std::to_string(16 + s)) << s;
    }
    EXPECT_EQ(ruleWords(norway20[0].second.front())[4], "16");
    const auto norway30 = SectionsByHeader(AddChiefRoads30Norway);
    for (const auto& [header, lines] : norway30)  // the first key line reaches the second, before the last line
        EXPECT_EQ(ruleWords(lines.front())[4], std::to_string(lines.size() - 1)) << header;
}

TEST(TargetColumnRoads1946, TheParticularLinesOfDesertOnlineKievAndMTO) {
    // Desert Online: the allied first line keeps its stored three-decimal x; every axis section ends with
    // three key lines of n 2; the run of -2.00 lies on the way in of columns 21 to 23 only.
    const auto desert20 = SectionsByHeader(AddChiefRoads20DesertOnline);
    const auto desert30 = SectionsByHeader(AddChiefRoads30DesertOnline);
    EXPECT_EQ(desert30.front().second.front(), "  46299.100 40527.12 120.00 0 29 2.6388890743255615");
    EXPECT_EQ(desert20.back().second.back(), "  46702.55 21968.01 120.00");
    EXPECT_EQ(desert30.back().second.back(), "  12898.60 48006.12 120.00");
    for (std::size_t s = 0; s < 4; ++s) {
        const std::vector<std::string>& lines = desert20[s].second;
        for (std::size_t back = 2; back <= 4; ++back)
            EXPECT_EQ(ruleWords(lines[lines.size() - back])[4], "2") << s << " " << back;
        int negatives = 0;
        for (const std::string& line : lines) negatives += ruleWords(line)[2] == "-2.00";
        EXPECT_EQ(negatives, s == 0 ? 0 : 2) << s;
    }

    // Kiev: column 31 starts at 11 km/h and drives on at 9.5; column 30 at 11 throughout; only column 23
    // passes the run of -173.00.
    const auto kiev20 = SectionsByHeader(AddChiefRoads20Kiev);
    const auto kiev30 = SectionsByHeader(AddChiefRoads30Kiev);
    EXPECT_EQ(kiev30[1].second[0], "  144894.05 135306.27 120.00 0 25 3.055555582046509");
    EXPECT_EQ(kiev30[1].second[24], "  171299.17 137299.52 120.00 0 15 2.6388890743255615");
    EXPECT_EQ(kiev30[1].second[38], "  167100.14 111499.13 120.00 0 7 2.6388890743255615");
    for (std::size_t line : {0u, 24u, 38u}) EXPECT_EQ(ruleWords(kiev30[0].second[line])[5], "3.055555582046509");
    for (std::size_t s = 0; s < 4; ++s) {
        const std::vector<std::string>& lines = kiev20[s].second;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "  75100.00 85100.00 -173.00"), s == 3 ? 1 : 0) << s;
    }
    EXPECT_EQ(kiev20.back().second.back(), "  72854.70 56146.12 120.00");
    EXPECT_EQ(kiev30.back().second.back(), "  176368.41 103300.14 120.00");

    // M.T.O: the axis point lines stand at the margin, the allied ones behind two blanks; column 22 opens
    // with a key line at 9.5 km/h and one at 8.5.
    const auto mto20 = SectionsByHeader(AddChiefRoads20MTO);
    const auto mto30 = SectionsByHeader(AddChiefRoads30MTO);
    EXPECT_EQ(mto20.front().second.front(), "33496.41 85503.67 120.00 0 130 2.6388890743255615");
    EXPECT_EQ(mto20.back().second.back(), "121451.43 48416.52 120.00");
    for (const auto& [header, lines] : mto20)
        for (const std::string& line : lines) EXPECT_NE(line.front(), ' ') << header << ": " << line;
    for (const auto& [header, lines] : mto30)
        for (const std::string& line : lines) EXPECT_TRUE(line.starts_with("  1")) << header << ": " << line;
    EXPECT_EQ(mto20[2].second[0], "33201.02 86199.07 120.00 0 2 2.6388890743255615");
    EXPECT_EQ(mto20[2].second[1], "33299.02 86100.63 120.00 0 132 2.3611111640930176");
    EXPECT_EQ(mto30.front().second.front(), "  167944.86 192499.69 120.00 0 39 2.6388890743255615");
    EXPECT_EQ(mto30.back().second.back(), "  186159.39 187658.95 120.00");
}

// Darwin: sixteen key lines a section, their n the same in all four sections but that of key line 1; the
// mid-section line counted in the n of the segment it stands in; every section ending in two key lines of
// n 2 before its last line.
TEST(TargetColumnRoads1946, DarwinsKeyLinesAndItsMidSectionLine) {
    const auto darwin = SectionsByHeader(AddChiefRoads30Darwin);
    ASSERT_EQ(darwin.size(), 4u);
    const std::vector<std::string> firstN = {"19", "19", "20", "21"};
    const std::vector<std::string> laterN = {"2", "16", "18", "13", "5", "2", "22", "2", "21", "2", "2", "2", "14", "2", "2"};
    const std::vector<std::string> first = {"  79654.17 13300.43 120.00 0 19 2.6388890743255615",
                                            "  80083.30 13299.92 120.00 0 19 2.6388890743255615",
                                            "  80888.76 13499.76 120.00 0 20 2.6388890743255615",
                                            "  81283.27 13500.04 120.00 0 21 2.6388890743255615"};
    const std::vector<std::string> last = {"  43326.25 42667.62 120.00", "  43388.03 42672.13 120.00",
                                           "  43560.57 42660.30 120.00", "  43596.84 42687.86 120.00"};
    for (std::size_t s = 0; s < 4; ++s) {
        const auto& [header, lines] = darwin[s];
        std::vector<std::size_t> keys;  // line numbers from 1
        std::vector<std::string> n;
        for (std::size_t p = 0; p < lines.size(); ++p)
            if (const std::vector<std::string> f = ruleWords(lines[p]); f.size() == 6) {
                keys.push_back(p + 1);
                n.push_back(f[4]);
            }
        ASSERT_EQ(keys.size(), 16u) << header;
        EXPECT_EQ(n.front(), firstN[s]) << header;
        EXPECT_EQ(std::vector<std::string>(n.begin() + 1, n.end()), laterN) << header;
        // Key lines 11 to 13 are three key lines of n 2 in a row, then key line 14 with n 14.
        EXPECT_EQ(keys[12] - keys[10], 2u) << header;
        EXPECT_EQ(keys[13] - keys[12], 1u) << header;
        // The mid-section line is the sixth line of key line 3's segment of 16 lines and opens none.
        const std::size_t mid = keys[2] + 5;
        EXPECT_EQ(mid, 25 + (s < 2 ? 0 : s - 1)) << header;
        EXPECT_EQ(lines[mid - 1], "  61100.00 11500.00 120.00") << header;
        EXPECT_EQ(keys[3] - keys[2] + 1, 16u) << header;
        EXPECT_EQ(lines[mid - 2], "  61300.00 11500.00 20.00") << header;
        EXPECT_EQ(lines[mid], "  60900.00 11500.00 20.00") << header;
        // Every other 3-field line but the last is a plain point: no negative z on Darwin.
        for (std::size_t p = 0; p + 1 < lines.size(); ++p) {
            const std::vector<std::string> f = ruleWords(lines[p]);
            if (f.size() == 3 && p + 1 != mid) {
                EXPECT_EQ(f[2], "20.00") << header << " line " << p + 1;
            }
        }
        EXPECT_EQ(lines.front(), first[s]);
        EXPECT_EQ(lines.back(), last[s]);
        EXPECT_EQ(keys[15], lines.size() - 1) << header;
        EXPECT_EQ(keys[14], lines.size() - 2) << header;
    }
}

}  // namespace
}  // namespace sortiva::testing::roads
