// The banner houses of Desert Online keep every rule of their lines as the program writes them, and each
// rule refuses a broken fixture.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "data/desert_online_banner_rules.h"
#include "data/desert_online_banners.h"
#include "support/list_entries.h"
#include "support/test_app.h"
#include "ui/text_list.h"

namespace sortiva::rules {
namespace {

// Appends the banners to a fresh store, so each call yields unmodified lines.
std::vector<std::string> BannersWritten() {
    ui::TextList store("lstQuickMisFile");
    AddDesertOnlineBanners(store);
    return testing::Entries(store);
}

TEST(DesertOnlineBannerRules, TheBannersKeepEveryRule) {
    testing::TestApp test;
    const auto lines = BannersWritten();
    ASSERT_EQ(lines.size(), 88u);
    const Violations found = CheckDesertOnlineBanners(lines);
    EXPECT_TRUE(found.empty()) << Describe(found);
}

// The banner `number`'s line with the first `from` replaced by `to`.
void Replace(std::vector<std::string>& lines, int number, const std::string& from, const std::string& to) {
    // Lines are indexed by number minus 1000, the order the checker requires.
    std::string& line = lines.at(std::size_t(number - 1000));
    // The search starts at offset 8, past the blanks and the banner number. Replacing "." in
    // banner 1020 thus changes its x to three decimals.
    const std::size_t at = line.find(from, 8);
    // A fatal assertion in a void helper returns only from the helper; the test itself carries on.
    ASSERT_NE(at, std::string::npos) << line;
    line.replace(at, from.size(), to);
}

// Moves banner `number` by `dx` and `dy` metres, or by what `by` gives for its x.
void Move(std::vector<std::string>& lines, int number, double dx, double dy) {
    std::string& line = lines.at(std::size_t(number - 1000));
    // x starts after " 1 ", the literal count field; y starts after the next blank, and the
    // heading at the blank after y. Both coordinates are rewritten with two decimals, and the
    // heading is kept.
    const std::size_t x = line.find(" 1 ") + 3, y = line.find(' ', x) + 1, heading = line.find(' ', y);
    char moved[64];
    std::snprintf(moved, sizeof moved, "%.2f %.2f", std::stod(line.substr(x, y - 1 - x)) + dx,
                  std::stod(line.substr(y, heading - y)) + dy);
    line = line.substr(0, x) + moved + line.substr(heading);
}

double XOf(const std::vector<std::string>& lines, int number) {
    const std::string& line = lines.at(std::size_t(number - 1000));
    // std::stod stops at the blank after x, so the rest of the line is ignored.
    return std::stod(line.substr(line.find(" 1 ") + 3));
}

TEST(DesertOnlineBannerRules, EachRuleRefusesItsFixture) {
    testing::TestApp test;
    using Break = std::function<void(std::vector<std::string>&)>;
    // Each fixture names the rule its break must trigger; other rules may fire too.
    const struct {
        const char* rule;
        Break breakIt;
    } fixtures[] = {
        {"line grammar", [](auto& l) { Replace(l, 1010, "BannerLW 1", "BannerLW 2"); }},
        {"line grammar", [](auto& l) { std::swap(l[3], l[4]); }},
        {"line grammar", [](auto& l) { l.pop_back(); }},
        {"number form", [](auto& l) { Replace(l, 1020, ".", ".0"); }},
        {"quoted lines", [](auto& l) { Replace(l, 1043, "12933.100", "12933.10"); }},
        {"quoted lines", [](auto& l) { Move(l, 1054, 0.01, 0); }},
        {"headings", [](auto& l) { Replace(l, 1009, "540.00", "360.00"); }},
        {"headings", [](auto& l) { Replace(l, 1060, "375.00", "15.00"); }},
        {"extent", [](auto& l) { Move(l, 1040, 0, -16); }},
        {"extent", [](auto& l) { Move(l, 1086, 600, 0); }},
        {"row band", [](auto& l) { Move(l, 1015, 0, -6); }},
        {"spacing", [](auto& l) { Move(l, 1020, 9, 0); }},
        {"spacing", [](auto& l) { Move(l, 1070, 5.5, -1.5); }},
        {"straight rows", [](auto& l) { Move(l, 1071, 0, 5); }},
        // The Allied southern row 15 m further south.
        {"row distance",
         [](auto& l) {
             // The whole southern row, including 1002, moves 15 m south, so the mean y difference
             // grows to about 123 m, past 108 plus the 12 m tolerance.
             for (int banner = 1028; banner <= 1053; ++banner)
                 Move(l, banner, 0, -15);
             Move(l, 1002, 0, -15);
         }},
        // The Axis rows sheared to a turn of about 19 degrees.
        {"turn",
         [](auto& l) {
             // Lowering y by 0.07 m per metre east of 69998 moves the slope from about 0.27 to
             // 0.34, a turn of about 18.7 degrees, beyond 15 plus 2.
             for (int banner = 1054; banner <= 1087; ++banner)
                 Move(l, banner, 0, -(XOf(l, banner) - 69998.0) * 0.07);
         }},
    };
    for (const auto& fixture : fixtures) {
        // Each fixture starts from freshly written lines, so the breaks never combine.
        std::vector<std::string> lines = BannersWritten();
        fixture.breakIt(lines);
        const Violations found = CheckDesertOnlineBanners(lines);
        // The test passes as long as the named rule is among the violations, whatever else is
        // reported.
        EXPECT_TRUE(Breaks(found, fixture.rule)) << fixture.rule << ":\n" << Describe(found);
    }
}

}  // namespace
}  // namespace sortiva::rules
