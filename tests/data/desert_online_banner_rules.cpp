/*
 * Checks the 88 banner-house lines of Desert Online against fixed rules and collects every broken
 * rule with a detail, instead of stopping at the first. Each line is first matched for grammar,
 * position, number form and heading, and the parsed banners go into a map keyed by number. Every
 * later geometric check reads that map through at(). Those checks group the numbers into two
 * Allied and two Axis rows, each listed west to east, and measure extents, bands, spacing, row
 * distance and, for the Axis rows, turn and straightness. They are skipped when the map does not
 * hold 88 banners.
 */
#include "data/desert_online_banner_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>

namespace sortiva::rules {
namespace {

// One parsed line, with its coordinates and heading kept as the written text so form and quoted
// values compare exactly; fx and fy parse them only on demand.
struct Banner {
    std::string x, y, heading;
    double fx() const { return std::stod(x); }
    double fy() const { return std::stod(y); }
};

// The banners of each base's two rows, west to east.
const std::vector<int> alliedNorth = [] {
    // The order is the order along x, not by number, which is why 1026 and 1027 lead: the spacing
    // check compares neighbours in this order. The row holds 27 banners.
    std::vector<int> row{1026, 1027, 1000, 1001};
    for (int banner = 1003; banner <= 1025; ++banner)
        row.push_back(banner);
    return row;
}();
const std::vector<int> alliedSouth = [] {
    // 1002 followed by 1028 to 1053 makes 27 banners, so the two Allied rows together cover 1000
    // to 1053 once each.
    std::vector<int> row{1002};
    for (int banner = 1028; banner <= 1053; ++banner)
        row.push_back(banner);
    return row;
}();
const std::vector<int> axisNorth{1054, 1056, 1057, 1060, 1062, 1064, 1066, 1067, 1069,
                                 1071, 1073, 1075, 1077, 1079, 1081, 1083, 1085};
const std::vector<int> axisSouth = [] {
    // The southern row is whatever in 1054 to 1087 the northern row lacks, so the two rows stay
    // disjoint and hold 17 banners each.
    std::vector<int> row;
    for (int banner = 1054; banner <= 1087; ++banner)
        if (std::find(axisNorth.begin(), axisNorth.end(), banner) == axisNorth.end()) row.push_back(banner);
    return row;
}();

std::string WantedHeading(int banner) {
    // Axis banners, 1054 and up, face 375.00; Allied 1000 to 1008 face 360.00 and the other Allied
    // ones face 540.00, so 1009 must read 540.00.
    if (banner >= 1054) return "375.00";
    return banner <= 1008 ? "360.00" : "540.00";
}

std::string Span(const std::array<int, 4>& extent) {
    // Formats an extent {minX, maxX, minY, maxY} as "minX-maxX, minY-maxY" for fault details.
    return std::to_string(extent[0]) + "-" + std::to_string(extent[1]) + ", " + std::to_string(extent[2]) +
           "-" + std::to_string(extent[3]);
}

}  // namespace

Violations CheckDesertOnlineBanners(const std::vector<std::string>& lines) {
    Violations found;
    auto fail = [&](const std::string& rule, const std::string& detail) { found.push_back({rule, detail}); };

    // Two leading blanks, the number, and three space-free fields after the literal
    // "House$BannerLW 1"; the form of the values is checked separately.
    static const std::regex grammar(R"(^  ([0-9]+)_bld House\$BannerLW 1 (\S+) (\S+) (\S+)$)");
    static const std::regex twoDecimals(R"(^[0-9]+\.[0-9]{2}$)");
    std::map<int, Banner> banners;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        std::smatch m;
        // The number must equal 1000 plus the line's index, so banner 1000 comes first and a
        // swapped line fails here. A failing line is not parsed further and stays out of the map.
        if (!std::regex_match(lines[at], m, grammar) || std::stoi(m[1]) != 1000 + int(at)) {
            fail("line grammar", "\"" + lines[at] + "\"");
            continue;
        }
        const int number = std::stoi(m[1]);
        const Banner banner{m[2], m[3], m[4]};
        // Every value needs exactly two decimals; the one exception is the x of banner 1043,
        // written as 12933.100.
        for (const std::string& value : {banner.x, banner.y, banner.heading})
            if (!std::regex_match(value, twoDecimals) && !(number == 1043 && value == "12933.100" &&
                                                            value == banner.x))
                fail("number form", "\"" + lines[at] + "\"");
        if (banner.heading != WantedHeading(number)) fail("headings", "\"" + lines[at] + "\"");
        banners[number] = banner;
    }
    if (lines.size() != 88) fail("line grammar", std::to_string(lines.size()) + " banners, not 88");
    // The steps below look banners up by number with at(), which throws for an absent key, so they
    // run only when 88 banners reached the map.
    if (banners.size() != 88) return found;

    // These four lines must appear verbatim, so moving banner 1054 by even 0.01 m is reported
    // here.
    for (const char* quoted : {"  1000_bld House$BannerLW 1 12173.12 48791.54 360.00",
                               "  1053_bld House$BannerLW 1 13529.76 48672.91 540.00",
                               "  1054_bld House$BannerLW 1 70030.67 35622.29 375.00",
                               "  1087_bld House$BannerLW 1 71454.06 35080.08 375.00"})
        if (std::find(lines.begin(), lines.end(), quoted) == lines.end())
            fail("quoted lines", std::string("\"") + quoted + "\" is not written");
    if (banners.at(1043).x != "12933.100") fail("quoted lines", "banner 1043 stands at x " + banners.at(1043).x);

    // Gathers the floored x and y of the given rows into {minX, maxX, minY, maxY}. The ±2^30 start
    // values give way to the first banner, and x 12173.12 counts as 12173.
    auto extentOf = [&](std::vector<const std::vector<int>*> rows) {
        std::array<int, 4> extent{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
        for (const auto* row : rows)
            for (int number : *row) {
                const int x = int(std::floor(banners.at(number).fx())), y = int(std::floor(banners.at(number).fy()));
                extent = {std::min(extent[0], x), std::max(extent[1], x), std::min(extent[2], y),
                          std::max(extent[3], y)};
            }
        return extent;
    };
    auto expectExtent = [&](const std::vector<const std::vector<int>*>& rows, const std::array<int, 4>& wanted) {
        if (const auto extent = extentOf(rows); extent != wanted)
            fail("extent", "the banners span " + Span(extent) + ", not " + Span(wanted));
    };
    // Each base's whole extent must equal these bounds exactly after flooring.
    expectExtent({&alliedNorth, &alliedSouth}, {12057, 13530, 48672, 48792});
    expectExtent({&axisNorth, &axisSouth}, {69998, 71494, 35080, 35622});

    // The Allied rows run along x, each inside its band of y.
    for (const auto& [row, band] : {std::pair{&alliedNorth, std::pair{48784, 48792}},
                                    std::pair{&alliedSouth, std::pair{48672, 48687}}}) {
        const auto extent = extentOf({row});
        // The row's floored y must reach both ends of its band exactly, not merely stay inside it.
        if (extent[2] != band.first || extent[3] != band.second)
            fail("row band", "a row spans y " + std::to_string(extent[2]) + "-" + std::to_string(extent[3]));
        for (std::size_t at = 1; at < row->size(); ++at) {
            const double gap = banners.at((*row)[at]).fx() - banners.at((*row)[at - 1]).fx();
            // Because the rows are listed west to east, the gap is signed: a banner out of order
            // gives a negative gap and fails the 57 m rule.
            if (std::abs(gap - 57.0) > BannerSpacingTolerance)
                fail("spacing", std::to_string((*row)[at - 1]) + " and " + std::to_string((*row)[at]) + " stand " +
                                    std::to_string(gap) + " m apart along x");
        }
    }
    auto meanY = [&](const std::vector<int>& row) {
        double sum = 0;
        for (int number : row)
            sum += banners.at(number).fy();
        return sum / double(row.size());
    };
    // North minus south of the mean y, so the result is positive when the northern row lies at
    // larger y; it must be 108 m within the tolerance.
    if (const double apart = meanY(alliedNorth) - meanY(alliedSouth);
        std::abs(apart - 108.0) > BannerRowDistanceTolerance)
        fail("row distance", "the Allied rows stand " + std::to_string(apart) + " m apart");

    // The Axis rows: straight, turned about 15 degrees with y falling as x grows, 95 m between neighbours,
    // parallel and about 145 m apart.
    auto turnOf = [&](const std::vector<int>& row) {
        const Banner &first = banners.at(row.front()), &last = banners.at(row.back());
        // The y difference is negated, so a row whose y falls by about 0.27 m per metre of x, tan
        // 15°, gives +15 degrees.
        return std::atan2(first.fy() - last.fy(), last.fx() - first.fx()) * 180.0 / std::numbers::pi;
    };
    for (const auto* row : {&axisNorth, &axisSouth}) {
        if (std::abs(turnOf(*row) - 15.0) > BannerTurnTolerance)
            fail("turn", "a row is turned " + std::to_string(turnOf(*row)) + " degrees");
        const Banner &first = banners.at(row->front()), &last = banners.at(row->back());
        const double length = std::hypot(last.fx() - first.fx(), last.fy() - first.fy());
        for (std::size_t at = 0; at < row->size(); ++at) {
            const Banner& banner = banners.at((*row)[at]);
            // The cross product of first-to-last and first-to-banner, divided by the row's length,
            // is the banner's perpendicular distance from that line; both end banners give zero.
            const double off = std::abs((last.fx() - first.fx()) * (first.fy() - banner.fy()) -
                                        (first.fx() - banner.fx()) * (last.fy() - first.fy())) /
                               length;
            if (off > BannerRowStraightness) fail("straight rows", std::to_string((*row)[at]) + " stands off its row");
            // The first banner has no western neighbour, so only its straightness is checked.
            if (at == 0) continue;
            const Banner& previous = banners.at((*row)[at - 1]);
            const double gap = std::hypot(banner.fx() - previous.fx(), banner.fy() - previous.fy());
            if (std::abs(gap - 95.0) > BannerSpacingTolerance)
                fail("spacing", std::to_string((*row)[at - 1]) + " and " + std::to_string((*row)[at]) + " stand " +
                                    std::to_string(gap) + " m apart");
        }
    }
    // The rows count as parallel when their turns differ by at most one degree.
    if (std::abs(turnOf(axisNorth) - turnOf(axisSouth)) > 1.0) fail("turn", "the Axis rows are not parallel");
    const double turn = turnOf(axisNorth) * std::numbers::pi / 180.0;
    const Banner &north = banners.at(axisNorth.front()), &south = banners.at(axisSouth.front());
    // Projects the vector between the two rows' first banners onto the unit normal (sin t, cos t)
    // of the row direction (cos t, -sin t). This gives their perpendicular distance, positive when
    // the northern row lies on the normal's side.
    const double apart = (north.fx() - south.fx()) * std::sin(turn) + (north.fy() - south.fy()) * std::cos(turn);
    if (std::abs(apart - 145.0) > BannerRowDistanceTolerance)
        fail("row distance", "the Axis rows stand " + std::to_string(apart) + " m apart");
    return found;
}

}  // namespace sortiva::rules
