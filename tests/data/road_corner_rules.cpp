// The road validator's rules of a road laid through lattice corners: where it may run straight on, the key
// lines and steps of each corner, the copies of the key lines that the columns share, and how far the road
// keeps from itself.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/road_validator.h"

namespace sortiva::testing::roads {
namespace {

// The turn in degrees (0 to 180) from the heading a-b to the heading b-c.
double turnAt(double ax, double ay, double bx, double by, double cx, double cy) {
    // Each atan2 heading lies in -180 to 180 degrees, so the absolute difference lies in 0 to 360;
    // fmod folds a full 360 back to 0.
    const double turn =
        std::fmod(std::abs(std::atan2(cy - by, cx - bx) - std::atan2(by - ay, bx - ax)) * 180.0 / std::numbers::pi, 360.0);
    // A turn past 180 is the smaller turn the other way: headings 170 and -170 give 340, read as
    // 20.
    return std::min(turn, 360.0 - turn);
}

double turnAt(XY a, XY b, XY c) {
    return turnAt(double(a.x), double(a.y), double(b.x), double(b.y), double(c.x), double(c.y));
}

// Metres of a point along a corner's leg (before the corner on the incoming leg, after it on the outgoing
// one) and off the leg's line.
std::pair<double, double> legOffsets(XY corner, std::pair<int, int> step, XY point, bool incoming) {
    // The step is normalised to a unit vector, so a step of (1,1) gives the same leg direction as
    // (3,3).
    const double length = std::hypot(step.first, step.second);
    const double ux = step.first / length, uy = step.second / length;
    // Coordinates are in hundredths of a metre, as the corner's own x*100 shows, so dividing by
    // 100 gives metres.
    const double vx = double(point.x - corner.x) / 100.0, vy = double(point.y - corner.y) / 100.0;
    const double along = vx * ux + vy * uy;
    // Along is the dot product with the leg, negated on the incoming leg so that a point before
    // the corner comes out positive; off is the absolute cross product, the distance from the
    // leg's line. Example: step (1,0) with a point 250 before and 10 aside gives along 2.5 and off
    // 0.1.
    return {incoming ? -along : along, std::abs(vx * uy - vy * ux)};
}

double decimetres(double metres) {
    // Rounds to the nearest tenth, e.g. 2.46 to 2.5, so the rules' bounds are met at decimetre
    // precision.
    return std::nearbyint(metres * 10) / 10;
}

std::vector<const RoadLine*> keyLinesOf(const std::vector<RoadLine>& lines) {
    std::vector<const RoadLine*> keys;
    for (const RoadLine& l : lines)
        if (l.key()) keys.push_back(&l);
    return keys;
}

}  // namespace

void RoadValidator::turnsBesideKeys() {
    if (!r_.turnsBesideKeys) return;
    for (const auto& [chief, lines] : sections_)
        for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
            const RoadLine &a = lines[k - 1], &b = lines[k], &c = lines[k + 1];
            const auto fixed = [&](const RoadLine& l) {
                // A line counts as fixed if it is a key line, inside at 120, or the section's last
                // line, since positions count from 1.
                return l.key() || insideAt120(l, lines) || l.pos == int(lines.size());
            };
            // Only a plain middle line with a fixed line on at least one side is checked.
            if (b.key() || insideAt120(b, lines) || !(fixed(a) || fixed(c))) continue;
            const double turn = turnAt(a.xy, b.xy, c.xy);
            // When all three lines are exactly on the grid, only floating-point error of 1e-6
            // degrees is allowed; otherwise the turn gets a degree of slack.
            const double allowed = onGrid(a.xy) && onGrid(b.xy) && onGrid(c.xy) ? 1e-6 : 1.0;
            // The turn passes if it is near 0 or near 45: 44.5 gives min(44.5, 0.5) = 0.5, within
            // a degree, while 90 gives 45 and faults.
            if (std::min(turn, std::abs(turn - 45)) > allowed)
                fault("turns", at(chief, b.pos) + ": the road turns by " + std::to_string(turn) + " degrees beside a key line");
        }
}

void RoadValidator::latticeCorners() {
    if (r_.corners.empty()) return;
    // Without the places of their key lines, no corner can be checked, so one fault stands for all
    // of them.
    if (!r_.cornerKeys) {
        fault("corners", "the rules give no places for the corners' key lines");
        return;
    }
    const CornerKeys& places = *r_.cornerKeys;
    for (const auto& [chief, lines] : sections_) {
        const std::vector<const RoadLine*> keys = keyLinesOf(lines);
        for (std::size_t i = 0; i < r_.corners.size(); ++i) {
            const Corner& c = r_.corners[i];
            const XY corner{c.x * 100, c.y * 100};
            const std::string where = std::to_string(chief) + ": corner " + std::to_string(c.x) + "," + std::to_string(c.y);
            if (std::any_of(lines.begin(), lines.end(), [&](const RoadLine& l) { return l.xy == corner; }))
                fault("corners", where + " is a line of the table");
            // Key numbers count key lines from 1 within the section; a number beyond that count
            // would index past keys.
            if (c.keys.empty() || *std::max_element(c.keys.begin(), c.keys.end()) > int(keys.size())) {
                fault("corners", where + ": its key lines are missing");
                continue;
            }
            std::vector<const RoadLine*> held;
            for (const int n : c.keys) held.push_back(keys[std::size_t(n - 1)]);
            // Only the two ends are compared, so for a pair the two key lines must be adjacent
            // point lines.
            if (held.back()->pos - held.front()->pos != int(held.size()) - 1) {
                fault("corners", where + ": its key lines do not follow one another");
                continue;
            }
            // The turn is measured on the steps alone, from the origin through the point before to
            // the point after; steps (1,0) then (0,1) give 90.
            const double turn = turnAt(0, 0, c.before.first, c.before.second, c.before.first + c.after.first,
                                       c.before.second + c.after.second);
            if (held.size() == 2) {
                if (std::abs(turn - 90) > 1e-6) fault("corners", where + ": a pair of key lines stands at no right angle");
                const auto [alongIn, offIn] = legOffsets(corner, c.before, held[0]->xy, true);
                const auto [alongOut, offOut] = legOffsets(corner, c.after, held[1]->xy, false);
                if (decimetres(alongIn) < places.firstMin || decimetres(alongIn) > places.firstMax || offIn > places.offLeg)
                    fault("corners", where + ": key line " + std::to_string(held[0]->pos) + " is not on its incoming leg");
                if (decimetres(alongOut) < places.secondMin || decimetres(alongOut) > places.secondMax ||
                    offOut > places.offLeg)
                    fault("corners", where + ": key line " + std::to_string(held[1]->pos) + " is not on its outgoing leg");
                if (held[0]->fields[4] != "2") fault("corners", where + ": the pair's first key line has no n 2");
            } else {
                // Any count other than two is checked as a single key line, and only the first
                // held line is used.
                if (std::abs(turn - 45) > 1e-6) fault("corners", where + ": a single key line stands at no 45-degree turn");
                if (metresBetween(held[0]->xy, corner) > places.singleWithin)
                    fault("corners", where + ": key line " + std::to_string(held[0]->pos) + " lies too far from it");
            }
            // The lattice points one step before and after the corner are the lines beside its key lines,
            // except where such a point is the neighbouring corner.
            const XY before{corner.x - c.before.first * 100, corner.y - c.before.second * 100};
            // Example: a corner at (10,20) m with before (1,0) and after (0,1) gives a before
            // point of (900,2000) and an after point of (1000,2100) in hundredths.
            const XY after{corner.x + c.after.first * 100, corner.y + c.after.second * 100};
            const auto isCorner = [&](std::size_t k, XY p) {
                return k < r_.corners.size() && r_.corners[k].x * 100 == p.x && r_.corners[k].y * 100 == p.y;
            };
            const std::size_t first = std::size_t(held.front()->pos - 1), last = std::size_t(held.back()->pos - 1);
            // The i > 0 test keeps i - 1 from wrapping round as an unsigned value; a first key
            // line at index 0 has no line before it, so it faults.
            if (!(i > 0 && isCorner(i - 1, before)) && (first == 0 || lines[first - 1].key() || lines[first - 1].xy != before))
                fault("corners", where + ": the line before its key lines is not its step before");
            if (!isCorner(i + 1, after) && (last + 1 >= lines.size() || lines[last + 1].key() || lines[last + 1].xy != after))
                fault("corners", where + ": the line after its key lines is not its step after");
        }
    }
}

void RoadValidator::keyCopies() {
    if (!r_.keyCopies) return;
    const KeyCopies& copies = *r_.keyCopies;
    const std::set<XY> common = commonPoints();
    std::vector<std::vector<const RoadLine*>> keys;
    std::vector<int> joins;
    for (const int chief : columnChiefs()) {
        const std::vector<RoadLine>& lines = sections_.at(chief);
        keys.push_back(keyLinesOf(lines));
        const auto join = std::find_if(lines.begin(), lines.end(), [&](const RoadLine& l) { return common.contains(l.xy); });
        // commonPoints gives the points every column shares; a section's first line on one of them
        // is its join, and the join is 0 where there is none.
        joins.push_back(join == lines.end() ? 0 : join->pos);
    }
    for (int k = copies.first; k <= copies.last; ++k) {
        const std::string name = "key line " + std::to_string(k);
        // A section with fewer than k key lines ends the check of key line k, since indexing it
        // would run past the end.
        if (std::any_of(keys.begin(), keys.end(), [&](const auto& held) { return int(held.size()) < k; })) {
            fault("key-copies", "a section has no " + name);
            continue;
        }
        double spread = 0;
        for (std::size_t a = 0; a < keys.size(); ++a) {
            const RoadLine& la = *keys[a][std::size_t(k - 1)];
            const RoadLine& first = *keys[0][std::size_t(k - 1)];
            // Each copy is compared with the first section's copy by n and by its distance from
            // the join: a key at 12 with its join at 5 matches a key at 15 with its join at 8.
            if (la.fields[4] != first.fields[4] || la.pos - joins[a] != first.pos - joins[0])
                fault("key-copies", name + " is not at the same place with the same n in every section");
            for (std::size_t b = 0; b < keys.size(); ++b)
                spread = std::max(spread, metresBetween(la.xy, keys[b][std::size_t(k - 1)]->xy));
        }
        if (spread > copies.metres) fault("key-copies", "the copies of " + name + " lie " + std::to_string(spread) + " m apart");
    }
}

void RoadValidator::selfClearance() {
    if (!r_.selfClearance) return;
    const auto [apart, metres] = *r_.selfClearance;
    for (const auto& [chief, section] : sections_) {
        std::vector<RoadLine> lines;  // the points alone: each leg below is measured as a road of its own
        for (const RoadLine& l : section) lines.push_back({l.pos, {}, l.xy});
        // Leg j starts at least two lines after leg i, so neighbouring legs, which share a point,
        // are never tested for meeting.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            for (std::size_t j = i + 2; j + 1 < lines.size(); ++j)
                if (crossingsBetween({lines[i], lines[i + 1]}, {lines[j], lines[j + 1]}) > 0)
                    fault("self-clearance", at(chief, lines[i].pos) + ": its leg meets the leg from line " +
                                                std::to_string(lines[j].pos));
        for (const RoadLine& p : lines)
            for (std::size_t j = 0; j + 1 < lines.size(); ++j) {
                const int nearestEnd = std::min(std::abs(p.pos - lines[j].pos), std::abs(p.pos - lines[j + 1].pos));
                if (nearestEnd > apart && metresToRoad(p.xy, {lines[j], lines[j + 1]}) < metres)
                    fault("self-clearance", at(chief, p.pos) + " lies near the leg from line " + std::to_string(lines[j].pos));
            }
    }
}

}  // namespace sortiva::testing::roads
