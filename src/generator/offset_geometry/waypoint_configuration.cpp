/*
 * Sorts the waypoint of a lead route into one of the 28 turn configurations by the signs of its
 * two legs' x and y differences. ReadWaypoint reads P, C and N from the route's texts.
 * ClassifyWaypoint first looks the pair of headings up among the right-angle axis turns. While
 * there is none, it moves a P or N coordinate that equals C's by 1 until both headings are
 * diagonal, then looks the pair up among the quadrant turns and settles the same-quadrant pairs
 * with a steepness sub-test. Both lookups go through 81-entry tables built at compile time from
 * the turn lists.
 */
#include "generator/offset_geometry/waypoint_configuration.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "core/numbers.h"

namespace sortiva {
namespace {

// The direction of a leg as the signs of its x and y differences: +1, 0 or -1.
struct Heading {
    int x;
    int y;
    friend constexpr bool operator==(Heading, Heading) = default;
};

constexpr Heading East{1, 0}, West{-1, 0}, North{0, 1}, South{0, -1};
constexpr Heading NE{1, 1}, SE{1, -1}, SW{-1, -1}, NW{-1, 1};

struct AxisTurn {
    int number;
    Heading incoming;
    Heading outgoing;
    CornerSigns rightCorner;
};

// Example: P (0 0), C (10 0), N (10 5) heads East then North, so it is configuration 3 with the
// right corner at {+1, -1}.
constexpr AxisTurn AxisTurns[] = {
    {1, West, North, {+1, +1}}, {2, West, South, {-1, +1}}, {3, East, North, {+1, -1}},
    {4, East, South, {-1, -1}}, {5, North, West, {+1, +1}}, {6, South, West, {-1, +1}},
    {7, North, East, {+1, -1}}, {8, South, East, {-1, -1}},
};

// The sub-test of the same-quadrant pairs: when it holds the configuration is the pair's first number,
// otherwise (ties included) the second.
enum class SubTest { None, SteepThenFlat, FlatThenSteep };

struct QuadrantTurn {
    int number;
    Heading incoming;
    Heading outgoing;
    SubTest subTest;
};

// Only diagonal headings appear here, and they are all a waypoint has once the moves end: the four
// same-quadrant pairs and the twelve others cover all 16 diagonal pairs.
constexpr QuadrantTurn QuadrantTurns[] = {
    {9, NE, NE, SubTest::SteepThenFlat},   // 10 when it fails
    {11, SE, SE, SubTest::FlatThenSteep},  // 12
    {13, SW, SW, SubTest::SteepThenFlat},  // 14
    {15, NW, NW, SubTest::FlatThenSteep},  // 16
    {17, NW, NE, SubTest::None},          {18, NE, SE, SubTest::None}, {19, SE, SW, SubTest::None},
    {20, SW, NW, SubTest::None},          {21, NE, NW, SubTest::None}, {22, NW, SW, SubTest::None},
    {23, SW, SE, SubTest::None},          {24, SE, NE, SubTest::None}, {25, SE, NW, SubTest::None},
    {26, SW, NE, SubTest::None},          {27, NW, SE, SubTest::None}, {28, NE, SW, SubTest::None},
};

int compare(double a, double b) {
    return (a > b) - (a < b);
}

// The turns above found by the headings of their two legs: each heading is one of nine, so a pair is one of
// 81, and the tables below give the turn of each pair at once (or none).
constexpr int HeadingIndex(Heading h) {
    // Maps each sign pair to 0 to 8, e.g. East {1, 0} to 2 × 3 + 1 = 7; PairIndex then gives 0 to
    // 80, East then North being 7 × 9 + 5 = 68.
    return (h.x + 1) * 3 + (h.y + 1);
}

constexpr int PairIndex(Heading in, Heading out) {
    return HeadingIndex(in) * 9 + HeadingIndex(out);
}

template <class Turn, std::size_t Count>
constexpr std::array<const Turn*, 81> TurnsByHeadings(const Turn (&turns)[Count]) {
    // Entries for pairs with no turn stay null, which the lookups read as no turn.
    std::array<const Turn*, 81> byHeadings{};
    for (const Turn& turn : turns)
        byHeadings[std::size_t(PairIndex(turn.incoming, turn.outgoing))] = &turn;
    return byHeadings;
}

constexpr std::array<const AxisTurn*, 81> AxisTurnsByHeadings = TurnsByHeadings(AxisTurns);
constexpr std::array<const QuadrantTurn*, 81> QuadrantTurnsByHeadings = TurnsByHeadings(QuadrantTurns);

// The sign of C minus P; outgoing takes N minus C.
Heading incoming(const WaypointCoordinates& c) {
    return {compare(c.xC, c.xP), compare(c.yC, c.yP)};
}

Heading outgoing(const WaypointCoordinates& c) {
    return {compare(c.xN, c.xC), compare(c.yN, c.yC)};
}

bool finite(const WaypointCoordinates& c) {
    return std::isfinite(c.xP) && std::isfinite(c.xC) && std::isfinite(c.xN) && std::isfinite(c.yP) &&
           std::isfinite(c.yC) && std::isfinite(c.yN);
}

// Uses the coordinates after any moves; a tie on either leg fails the test, so e.g. NE then NE
// with dy1 equal to dx1 gives 10.
bool subTestHolds(SubTest test, const WaypointCoordinates& c) {
    const double dx1 = std::abs(c.xP - c.xC), dy1 = std::abs(c.yP - c.yC);
    const double dx2 = std::abs(c.xC - c.xN), dy2 = std::abs(c.yC - c.yN);
    switch (test) {
        case SubTest::None:
            return true;
        case SubTest::SteepThenFlat:
            return dy1 > dx1 && dy2 < dx2;
        case SubTest::FlatThenSteep:
            return dy1 < dx1 && dy2 > dx2;
    }
    return false;
}

// Both legs on one axis, N on the side of C where P lies: the route runs back the way it came.
bool axisBackTrack(const WaypointCoordinates& c) {
    const bool alongY = c.xP == c.xC && c.xN == c.xC && compare(c.yP, c.yC) != 0 &&
                        compare(c.yP, c.yC) == compare(c.yN, c.yC);
    const bool alongX = c.yP == c.yC && c.yN == c.yC && compare(c.xP, c.xC) != 0 &&
                        compare(c.xP, c.xC) == compare(c.xN, c.xC);
    return alongY || alongX;
}

}  // namespace

// The x number comes from the text before the first blank, the y number from all that follows it;
// only a text with no blank gives nothing.
std::optional<MapPointNumbers> ReadMapPointNumbers(std::string_view item) {
    const auto blank = item.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    return MapPointNumbers{core::valueOf(item.substr(0, blank)), core::valueOf(item.substr(blank + 1))};
}

WaypointCoordinates WaypointOf(MapPointNumbers p, MapPointNumbers c, MapPointNumbers n) {
    return {p.x, c.x, n.x, p.y, c.y, n.y};
}

std::optional<WaypointCoordinates> ReadWaypoint(std::span<const std::string> route, int i) {
    // Only 1 to size - 2 qualify: a route of 3 items has the single waypoint i = 1.
    if (i < 1 || static_cast<std::size_t>(i) + 1 >= route.size()) return std::nullopt;
    const auto p = ReadMapPointNumbers(route[i - 1]);
    const auto c = ReadMapPointNumbers(route[i]);
    const auto n = ReadMapPointNumbers(route[i + 1]);
    if (!p || !c || !n) return std::nullopt;
    return WaypointOf(*p, *c, *n);
}

std::optional<WaypointConfiguration> ClassifyWaypoint(std::span<const std::string> route, int i) {
    const std::optional<WaypointCoordinates> read = ReadWaypoint(route, i);
    return read ? ClassifyWaypoint(*read) : std::nullopt;
}

std::optional<WaypointConfiguration> ClassifyWaypoint(WaypointCoordinates c) {
    // This is judged on the coordinates as read, because the moves turn an exact reversal into a
    // diagonal turn. For example, P (5 0), C (5 10), N (5 0) heads North then South; xP and then
    // xN become 6, and NW then SE gives 27 with the flag set. An axis turn result leaves the flag
    // false.
    const bool backTrack = axisBackTrack(c);
    // Each of the four coordinates that can equal C's is moved at most once.
    std::array<bool, 4> moved{};
    for (;;) {
        if (!finite(c)) return std::nullopt;
        // This is checked again after each move because a move can make an axis heading from a
        // zero one: with P equal to C, moving xP turns the incoming heading into West.
        if (const AxisTurn* turn = AxisTurnsByHeadings[std::size_t(PairIndex(incoming(c), outgoing(c)))])
            return WaypointConfiguration{turn->number, c};
        const std::array<std::pair<bool, double*>, 4> moves{{
            {c.xC == c.xP, &c.xP},
            {c.xN == c.xC, &c.xN},
            {c.yC == c.yP, &c.yP},
            {c.yN == c.yC, &c.yN},
        }};
        // Picks the first equal coordinate in the order xP, xN, yP, yN.
        std::size_t move = 0;
        while (move < moves.size() && !moves[move].first)
            ++move;
        if (move == moves.size()) break;
        // A coordinate still equal after its move, where adding 1 reads back as the same number,
        // cannot be separated, so there is no configuration.
        if (moved[move]) return std::nullopt;
        moved[move] = true;
        double& coordinate = *moves[move].second;
        coordinate = core::numberTextValue(coordinate + 1);
    }

    // Past the loop all four differences are non-zero, so both headings are diagonal.
    const QuadrantTurn* turn = QuadrantTurnsByHeadings[std::size_t(PairIndex(incoming(c), outgoing(c)))];
    if (!turn) return std::nullopt;
    return WaypointConfiguration{subTestHolds(turn->subTest, c) ? turn->number : turn->number + 1, c,
                                 backTrack};
}

// Searches the axis turn list; any number outside 1 to 8 gives {0, 0}.
CornerSigns AxisTurnCorner(int configuration) {
    for (const AxisTurn& turn : AxisTurns) {
        if (turn.number == configuration) return turn.rightCorner;
    }
    return {0, 0};
}

}  // namespace sortiva
