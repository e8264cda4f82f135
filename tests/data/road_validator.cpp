/*
 * Checks the lines of a road table against a set of stated rules and reports each broken rule as a
 * Fault with a rule name and a place. check first runs split, which parses the raw lines into
 * sections keyed by chief, each a list of RoadLine with its 1-based position, its fields and its
 * point in whole centimetres. Only when split succeeds do the later checks run, in a fixed order,
 * over sections_ and order_. Each check reports through fault, and the collected faults_ are
 * returned. The free functions supply the parsing of decimal text and the plane geometry of
 * points, legs and roads.
 */
#include "data/road_validator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <numbers>
#include <limits>
#include <regex>

#include "core/numbers.h"
#include "generator/map_choice/map_picture_geometry.h"
#include "generator/route_map/map_calibration.h"
#include "generator/route_map/point_conversion.h"

namespace sortiva::testing::roads {

// Reads decimal text as whole centimetres: the integer part times 100 plus the first two fraction
// digits, padded with zeros, with any further digits dropped. For example "12.5" gives 1200 + 50 =
// 1250, "3.456" gives 300 + 45 = 345, and "7" gives 700.
std::int64_t centimetres(const std::string& text) {
    const std::size_t dot = text.find('.');
    std::int64_t value = std::stoll(text.substr(0, dot)) * 100;
    if (dot != std::string::npos) value += std::stoll((text.substr(dot + 1) + "00").substr(0, 2));
    return value;
}

// Takes the first two words of the text as x and y; at throws when the text has fewer than two
// words.
XY pointOf(const std::string& text) {
    const std::vector<std::string> words = ruleWords(text);
    return {centimetres(words.at(0)), centimetres(words.at(1))};
}

// Points are held in centimetres, so the straight distance is divided by 100 to give metres.
double metresBetween(XY a, XY b) {
    return std::hypot(double(a.x - b.x), double(a.y - b.y)) / 100.0;
}

// Grid centres lie at odd multiples of 100 m, that is 10000 cm modulo 20000 cm on both axes. For
// example 30000 cm gives a remainder of 10000 and is on the grid. A negative coordinate leaves a
// negative remainder, so it is never on the grid.
bool onGrid(XY p) {
    return p.x % 20000 == 10000 && p.y % 20000 == 10000;
}

// Compares each point in metres with the area's bounds, edges included, and quotes the two
// coordinate fields as they were written.
std::vector<Fault> checkInsideMapArea(const Sections& sections, const MapArea& area) {
    std::vector<Fault> faults;
    for (const auto& [chief, lines] : sections)
        for (const RoadLine& l : lines) {
            const double x = double(l.xy.x) / 100.0, y = double(l.xy.y) / 100.0;
            if (x < area.xmin || x > area.xmax || y < area.ymin || y > area.ymax)
                faults.push_back({"map-area", std::to_string(chief) + ": line " + std::to_string(l.pos) + " (" +
                                                  l.fields.at(0) + " " + l.fields.at(1) +
                                                  ") lies outside the map's picture"});
        }
    return faults;
}

// The route map's conversion of the picture's corners: twips of the picture geometry, the air
// calibration's start factors, negative values held at 0 before the offset.
std::optional<MapArea> mapPictureArea(const std::string& map) {
    const MapCalibration* c = AirCalibration(map);
    if (!c) return std::nullopt;
    const MapPictureGeometry g = MapPictureGeometryFor(map);
    // The picture's y range runs from origin minus the picture height, held at 0, up to origin,
    // both scaled and offset like x.
    const double origin = c->MapYSclFact;
    return MapArea{c->xOffset, double(g.map.width) * c->StXSclFact + c->xOffset,
                   std::max(0.0, origin - g.map.height) * c->StYSclFact + c->yOffset,
                   origin * c->StYSclFact + c->yOffset};
}

// Returns none when the map has no air calibration or when the conversion of the picture point
// fails.
std::optional<XY> markerCentre(const std::string& map, const Marker& marker) {
    const MapCalibration* row = AirCalibration(map);
    if (!row) return std::nullopt;
    // The vehicle icon covers x+400 to x+1000 and y-30 to y+340 of its marker's point.
    const ConvertedPoint centre = ConvertPicturePoint(*row, ScaleFactors::Start, PictureItemText(float(marker.x + 700)),
                                                      PictureItemText(float(marker.y + 155)));
    if (!centre) return std::nullopt;
    // The converted metres are rounded to the nearest centimetre, the unit every XY here uses.
    return XY{std::llround(double(centre.metres.x) * 100), std::llround(double(centre.metres.y) * 100)};
}

namespace {

// Projects p onto the leg a-b, clamps the projection to the leg's ends and measures to that foot;
// a leg of zero length measures to a. For example a=(0,0), b=(1000,0), p=(1500,300) gives u=1.5,
// clamped to 1, and then hypot(500,300) = 583 cm, or 5.83 m.
double metresToLeg(XY p, XY a, XY b) {
    const double vx = double(b.x - a.x), vy = double(b.y - a.y);
    const double length2 = vx * vx + vy * vy;
    const double u = length2 == 0 ? 0
                                  : std::clamp((double(p.x - a.x) * vx + double(p.y - a.y) * vy) / length2, 0.0, 1.0);
    return std::hypot(double(p.x) - (double(a.x) + u * vx), double(p.y) - (double(a.y) + u * vy)) / 100.0;
}

// The sign of the cross product of a-b and a-c: +1 when c lies counterclockwise of a-b, -1 when
// clockwise, 0 when the three are collinear.
int orientation(XY a, XY b, XY c) {
    const std::int64_t v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return (v > 0) - (v < 0);
}

// A bounding-box test; it is used only after a collinear result, where it means p lies on the leg
// a-b.
bool within(XY a, XY b, XY p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Where the legs a-b and c-d cross or touch, to the centimetre; none where they do not meet.
std::optional<XY> legsMeet(XY a, XY b, XY c, XY d) {
    // A proper crossing needs each leg's ends strictly on opposite sides of the other leg. Such
    // legs are not parallel, so the divisor for t is nonzero, and the crossing point is rounded to
    // the centimetre.
    const int o1 = orientation(a, b, c), o2 = orientation(a, b, d), o3 = orientation(c, d, a), o4 = orientation(c, d, b);
    if (o1 != o2 && o3 != o4 && o1 != 0 && o2 != 0 && o3 != 0 && o4 != 0) {
        const double ax = double(a.x), ay = double(a.y), rx = double(b.x - a.x), ry = double(b.y - a.y);
        const double sx = double(d.x - c.x), sy = double(d.y - c.y);
        const double t = ((double(c.x) - ax) * sy - (double(c.y) - ay) * sx) / (rx * sy - ry * sx);
        return XY{std::llround(ax + t * rx), std::llround(ay + t * ry)};
    }
    // Otherwise an end that is collinear with the other leg and lies on it is a touching point.
    // The tests run in order, so collinear overlapping legs report just one end.
    if (o1 == 0 && within(a, b, c)) return c;
    if (o2 == 0 && within(a, b, d)) return d;
    if (o3 == 0 && within(c, d, a)) return a;
    if (o4 == 0 && within(c, d, b)) return b;
    return std::nullopt;
}

// Position 0 stands for the last line; any other position is 1-based.
const RoadLine& lineAt(const std::vector<RoadLine>& lines, int pos) {
    return pos == 0 ? lines.back() : lines.at(std::size_t(pos - 1));
}

}  // namespace

// A road of one point measures to that point; otherwise the least distance to any of its legs is
// taken. An empty road gives infinity.
double metresToRoad(XY p, const std::vector<RoadLine>& road) {
    if (road.size() == 1) return metresBetween(p, road.front().xy);
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k + 1 < road.size(); ++k) nearest = std::min(nearest, metresToLeg(p, road[k].xy, road[k + 1].xy));
    return nearest;
}

// Tests every leg of a against every leg of b and counts distinct meeting points. When a leg of a
// passes through a point where two legs of b join, both legs report that point and it counts once.
int crossingsBetween(const std::vector<RoadLine>& a, const std::vector<RoadLine>& b) {
    std::set<XY> places;  // a crossing at a point that ends two legs is one crossing
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        for (std::size_t j = 0; j + 1 < b.size(); ++j)
            if (const std::optional<XY> p = legsMeet(a[i].xy, a[i + 1].xy, b[j].xy, b[j + 1].xy)) places.insert(*p);
    return int(places.size());
}

// split must succeed first, because the later checks index sections_ by the stated chiefs and call
// front and back on each section. A shared section must equal, field by field, the named section
// of another given table; a missing table or chief is a fault too. The map area check runs only
// when the map has an air calibration.
std::vector<Fault> RoadValidator::check(const std::map<std::string, Sections>& others) {
    if (!split()) return faults_;
    formatRules();
    statements();
    gridAndLegs();
    runsAndSteps();
    sharedRoad();
    approachesAndEnds();
    geometry();
    places();
    relations();
    otherTables(others);
    turnsBesideKeys();
    latticeCorners();
    keyCopies();
    selfClearance();
    for (const SharedSection& s : r_.sharedSections) {
        const auto table = others.find(s.table);
        if (table == others.end() || !table->second.contains(s.otherChief) ||
            fieldsOf(table->second.at(s.otherChief)) != fieldsOf(sections_[s.chief]))
            fault("shared-section", std::to_string(s.chief) + " differs from " + s.table);
    }
    if (const std::optional<MapArea> area = mapPictureArea(r_.map)) {
        for (Fault& f : checkInsideMapArea(sections_, *area)) faults_.push_back(std::move(f));
    }
    return faults_;
}

// Only the field texts are compared, so "1.50" and "1.5" differ even though they denote the same
// point, and positions are ignored.
std::vector<std::vector<std::string>> RoadValidator::fieldsOf(const std::vector<RoadLine>& lines) {
    std::vector<std::vector<std::string>> out;
    for (const RoadLine& l : lines) out.push_back(l.fields);
    return out;
}

// The place text used in fault messages, as "chief: line pos".
std::string RoadValidator::at(int chief, int pos) {
    return std::to_string(chief) + ": line " + std::to_string(pos);
}

bool RoadValidator::split() {
    // A header is "[n_Chief_Road]" with n a whole number written without leading zeros.
    static const std::regex header(R"(^\[(0|[1-9][0-9]*)_Chief_Road\]$)");
    // A coordinate has exactly two decimals; the three-decimal form is accepted only on lines that
    // r_.quotes names.
    static const std::regex coord(R"(^(0|[1-9][0-9]*)\.[0-9]{2}$)");
    static const std::regex coord3(R"(^(0|[1-9][0-9]*)\.[0-9]{3}$)");
    // z is 120.00, 20.00, or a negative whole number with .00.
    static const std::regex z(R"(^(120\.00|20\.00|-[1-9][0-9]*\.00)$)");
    static const std::regex whole(R"(^(0|[1-9][0-9]*)$)");
    // A speed is a whole part with at least one decimal.
    static const std::regex speed(R"(^(0|[1-9][0-9]*)\.[0-9]+$)");
    // A wrong line count is reported, but parsing goes on.
    if (int(lines_.size()) != r_.lines)
        fault("counts", std::to_string(lines_.size()) + " lines, not " + std::to_string(r_.lines));
    const std::string indent(std::size_t(r_.indent), ' ');
    // -1 means no header has been read yet.
    int chief = -1;
    for (std::size_t number = 1; number <= lines_.size(); ++number) {
        const std::string& line = lines_[number - 1];
        const std::string where = "line " + std::to_string(number);
        std::smatch m;
        if (std::regex_match(line, m, header)) {
            chief = std::stoi(m[1]);
            // A repeated header is reported, and its lines are appended to the existing section.
            // order_ still records it, so the order check below fails as well.
            if (sections_.contains(chief)) fault("sections", where + ": second section " + m[1].str());
            sections_[chief];
            order_.push_back(chief);
            continue;
        }
        if (chief < 0) {
            fault("grammar", where + ": a point line before any header");
            return false;
        }
        // pos is the line's 1-based place within its section.
        const int pos = int(sections_[chief].size()) + 1;
        if (!line.empty() && line.back() == ' ') fault("grammar", where + ": trailing blank");
        // The line must start with exactly the indent followed by a non-blank.
        if (!line.starts_with(indent) || line.size() == indent.size() || line[indent.size()] == ' ')
            fault("grammar", where + ": not indented by " + std::to_string(r_.indent));
        std::vector<std::string> fields;
        // Splits the text between the first and last non-blanks at single blanks; a second blank
        // right after a word clears single. For the last word, find returns npos, so the word ends
        // at end+1. For example "  1.00 2.00 20.00" with indent 2 gives three fields.
        std::size_t start = line.find_first_not_of(' ');
        const std::size_t end = line.find_last_not_of(' ');
        bool single = start != std::string::npos;
        while (single && start <= end) {
            std::size_t blank = std::min(line.find(' ', start), end + 1);
            fields.push_back(line.substr(start, blank - start));
            if (blank <= end && line[blank + 1] == ' ') single = false;
            start = blank + 1;
        }
        // A wrong field layout stops parsing, because the checks below index fields 0 to 2 and, on
        // six-field lines, 3 to 5.
        if (!single || (fields.size() != 3 && fields.size() != 6)) {
            fault("grammar", where + ": not 3 or 6 fields separated by single blanks");
            return false;
        }
        const bool quoted = r_.quotes.contains({chief, pos});
        for (int k = 0; k < 2; ++k)
            if (!std::regex_match(fields[k], coord) && !(quoted && std::regex_match(fields[k], coord3)))
                fault("grammar", where + ": coordinate '" + fields[k] + "'");
        if (!std::regex_match(fields[2], z)) fault("grammar", where + ": z '" + fields[2] + "'");
        if (fields.size() == 6) {
            // n must be at least 2. Only its first nine digits are read, which keeps stoll in
            // range for a long digit string.
            if (!std::regex_match(fields[3], whole) || !std::regex_match(fields[4], whole) ||
                std::stoll(fields[4].substr(0, 9)) < 2)
                fault("grammar", where + ": w or n '" + fields[3] + " " + fields[4] + "'");
            if (!std::regex_match(fields[5], speed)) fault("grammar", where + ": speed '" + fields[5] + "'");
        }
        // xy is filled only when both coordinates match one of the two patterns; otherwise it
        // keeps the value set here, and the grammar fault has already been reported.
        RoadLine road{pos, fields, {}};
        if (std::regex_match(fields[0], coord) || std::regex_match(fields[0], coord3))
            if (std::regex_match(fields[1], coord) || std::regex_match(fields[1], coord3))
                road.xy = {centimetres(fields[0]), centimetres(fields[1])};
        sections_[chief].push_back(std::move(road));
    }
    // The headers must name exactly the rules' sections, in their order, with no repeats or
    // extras.
    std::vector<int> stated;
    for (const SectionRule& s : r_.sections) stated.push_back(s.chief);
    if (order_ != stated) {
        fault("sections", "the sections are not those of the rules, in their order");
        return false;
    }
    for (const SectionRule& s : r_.sections)
        if (int(sections_[s.chief].size()) != s.points)
            fault("counts", std::to_string(s.chief) + ": " + std::to_string(sections_[s.chief].size()) +
                                " point lines, not " + std::to_string(s.points));
    // An empty section stops the checks, since they take its first and last lines.
    for (const auto& [chief, lines] : sections_)
        if (lines.empty()) {
            fault("counts", std::to_string(chief) + ": no point lines");
            return false;
        }
    return true;
}

// Checks the layout of each section on its own: where key lines stand, their n, where 120.00 goes
// and how negative z values pair up.
void RoadValidator::formatRules() {
    for (const auto& [chief, lines] : sections_) {
        // The section rule exists, because split matched the headers against the rules.
        const bool train = r_.section(chief)->train;
        if (!lines.front().key()) fault("key-first-last", std::to_string(chief) + ": first line no key line");
        if (lines.back().key()) fault("key-first-last", std::to_string(chief) + ": last line a key line");
        std::vector<int> keys;
        for (const RoadLine& l : lines)
            if (l.key()) keys.push_back(l.pos);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            // A key line's n counts its segment from that key line up to the next key line, both
            // included, or up to the last line for the last key. For example, with keys at 1 and 5
            // in 9 lines, both n must be 5.
            const int closing = k + 1 < keys.size() ? keys[k + 1] : int(lines.size());
            const std::string& n = lines[std::size_t(keys[k] - 1)].fields[4];
            if (n != std::to_string(closing - keys[k] + 1))
                fault("n", at(chief, keys[k]) + " has n " + n + ", its segment " +
                               std::to_string(closing - keys[k] + 1) + " points");
        }
        for (const RoadLine& l : lines) {
            const bool last = l.pos == int(lines.size());
            // A train never has 120.00; a column has 120.00 on every key line and on its last
            // line.
            if (train && l.z() == "120.00") fault("z", at(chief, l.pos) + ": 120.00 on a train");
            if (!train && (l.key() || last) && l.z() != "120.00")
                fault("z", at(chief, l.pos) + ": " + l.z() + " where 120.00 belongs");
        }
        std::set<std::string> seen;
        // A negative z must be shared by exactly the next line, with neither line a key line and
        // the second not the last line. Each z value may form one pair per section, and the line
        // after a pair must not be negative. A good pair advances by two; a bad line advances by
        // one.
        for (std::size_t k = 0; k < lines.size();) {
            const RoadLine& l = lines[k];
            if (!l.negative()) {
                ++k;
                continue;
            }
            const RoadLine* next = k + 1 < lines.size() ? &lines[k + 1] : nullptr;
            if (!next || next->z() != l.z() || l.key() || next->key() || next->pos == int(lines.size())) {
                fault("pairs", at(chief, l.pos) + ": negative z " + l.z() + " is no pair of plain lines");
                ++k;
                continue;
            }
            if (!seen.insert(l.z()).second) fault("pairs", at(chief, l.pos) + ": second pair " + l.z());
            if (k + 2 < lines.size() && lines[k + 2].negative())
                fault("pairs", at(chief, l.pos) + ": the pair touches the next negative line");
            k += 2;
        }
    }
}

void RoadValidator::statements() {
    const std::string indent(std::size_t(r_.indent), ' ');
    for (const auto& [chief, lines] : sections_) {
        std::vector<int> stated, actual;
        // The stated positions, taken in the order r_.keys yields them, must equal the key
        // positions in line order.
        for (const auto& [p, key] : r_.keys)
            if (p.first == chief) stated.push_back(p.second);
        for (const RoadLine& l : lines)
            if (l.key()) actual.push_back(l.pos);
        if (stated != actual) fault("keys", std::to_string(chief) + ": key lines not at the stated places");
        for (const auto& [p, key] : r_.keys) {
            // Keys beyond the section or on lines that are not key lines are skipped here, since
            // the comparison above has already reported them.
            if (p.first != chief || p.second > int(lines.size()) || !lines[std::size_t(p.second - 1)].key())
                continue;
            const std::vector<std::string>& f = lines[std::size_t(p.second - 1)].fields;
            if (f[4] != std::to_string(key.n)) fault("keys", at(chief, p.second) + ": n " + f[4]);
            if (f[3] != std::to_string(key.w)) fault("keys", at(chief, p.second) + ": w " + f[3]);
            // The speed field must match the text that core::roadSpeedText makes of the stated
            // km/h exactly.
            if (f[5] != core::roadSpeedText(key.kmh))
                fault("speed", at(chief, p.second) + ": speed " + f[5] + " is not " + key.kmhText + " km/h");
        }
        std::map<int, std::string> statedPairs, actualPairs;
        for (const auto& [p, zText] : r_.pairs)
            if (p.first == chief) statedPairs[p.second] = zText;
        for (const RoadLine& l : lines)
            if (l.negative() && l.pos < int(lines.size()) && !actualPairs.contains(l.pos - 1))
                actualPairs[l.pos] = l.z();
        if (statedPairs != actualPairs) fault("pair-places", std::to_string(chief) + ": pairs not as stated");
        std::set<int> statedInterior, actualInterior;
        for (const auto& [c, p] : r_.interior)
            if (c == chief) statedInterior.insert(p);
        // Interior lines are plain lines other than the last that carry 120.00.
        for (const RoadLine& l : lines)
            if (!l.key() && l.pos < int(lines.size()) && l.z() == "120.00") actualInterior.insert(l.pos);
        if (statedInterior != actualInterior)
            fault("interior", std::to_string(chief) + ": plain 120.00 lines not as stated");
        for (const auto& [p, text] : r_.quotes) {
            if (p.first != chief) continue;
            // Quotes are compared with the raw line, indent included.
            if (p.second > int(lines.size()) || lines_[lineIndex(chief, p.second)] != text)
                fault("quote", at(chief, p.second) + " is not \"" + text + "\"");
        }
    }
}

// Counts one header per section plus the lines of each earlier section. For example, with order_
// {2, 5} and section 2 holding 3 lines, chief 5 pos 1 gives 1 + 3 + 1 = 5, the 0-based index of
// that line.
std::size_t RoadValidator::lineIndex(int chief, int pos) const {
    std::size_t index = 0;
    for (const int c : order_) {
        ++index;  // the header
        if (c == chief) return index + std::size_t(pos) - 1;
        index += sections_.at(c).size();
    }
    return index;
}

namespace {

// Heading in radians, measured from the x axis.
double headingOf(XY a, XY b) {
    return std::atan2(double(b.y - a.y), double(b.x - a.x));
}

// The angle between two headings in degrees, 0 to 180.
double degreesBetween(double h1, double h2) {
    // For example, headings of 350 and 10 degrees differ by 340, and the smaller angle, 20, is
    // returned.
    const double turn = std::fmod(std::abs(h2 - h1) * 180.0 / std::numbers::pi, 360.0);
    return std::min(turn, 360.0 - turn);
}

}  // namespace

// Runs only when r_.grid is set. Train lines all lie on the grid. On a column, plain lines lie on
// it and key lines and the last line lie off it, except for lines listed in offGrid.
void RoadValidator::gridAndLegs() {
    if (!r_.grid) return;
    std::set<std::pair<XY, XY>> free;
    for (const auto& [a, b] : r_.legFree) free.insert({pointOf(a), pointOf(b)});
    for (const auto& [chief, lines] : sections_) {
        const bool train = r_.section(chief)->train;
        for (const RoadLine& l : lines) {
            if (r_.offGrid.contains({chief, l.pos})) continue;
            const bool last = l.pos == int(lines.size());
            const bool expected = train || !(l.key() || last);
            if (onGrid(l.xy) != expected)
                fault("grid", at(chief, l.pos) + (expected ? " lies off the grid" : " lies on the grid"));
        }
        for (std::size_t k = 0; r_.legs45 && k + 1 < lines.size(); ++k) {
            const XY a = standInPoint(lines[k]).value_or(lines[k].xy);
            const XY b = standInPoint(lines[k + 1]).value_or(lines[k + 1].xy);
            // Legs with an end off the grid are skipped, as are legs listed in legFree; legFree
            // matches only in the order from a to b.
            if (!onGrid(a) || !onGrid(b) || free.contains({a, b})) continue;
            const std::int64_t dx = std::llabs(b.x - a.x), dy = std::llabs(b.y - a.y);
            // A leg of zero length, or one that is neither along an axis nor diagonal with equal x
            // and y moves, is a fault.
            if ((dx == 0 && dy == 0) || !(dx == 0 || dy == 0 || dx == dy))
                fault("legs", at(chief, lines[k].pos) + ": the leg to the next line is not along x, y or 45 degrees");
        }
        // Three consecutive lines that are plain, not negative and not inside at 120.00, the third
        // not the last line, must turn by 45 degrees within 1e-6.
        for (std::size_t k = 0; r_.turns45 && k + 2 < lines.size(); ++k) {
            const RoadLine &a = lines[k], &b = lines[k + 1], &c = lines[k + 2];
            if (a.key() || b.key() || c.key() || c.pos == int(lines.size())) continue;
            if (a.negative() || b.negative() || c.negative()) continue;
            if (insideAt120(a, lines) || insideAt120(b, lines) || insideAt120(c, lines)) continue;
            if (std::abs(degreesBetween(headingOf(a.xy, b.xy), headingOf(b.xy, c.xy)) - 45.0) > 1e-6) fault("turns", at(chief, b.pos) + ": no 45 degree turn");
        }
    }
}

// Checks step lengths between grid points and the straightness around negative runs.
void RoadValidator::runsAndSteps() {
    for (const auto& [chief, lines] : sections_) {
        for (std::size_t k = 0; r_.steps && k + 1 < lines.size(); ++k) {
            const XY a = lines[k].xy, b = lines[k + 1].xy;
            if (!onGrid(a) || !onGrid(b)) continue;
            // Each nonzero axis move in centimetres must lie in the stated metre range times 100,
            // with 0.5 cm of slack. For example, with a range of 100 to 200 m, a 25000 cm move is
            // a fault.
            for (const std::int64_t delta : {std::llabs(b.x - a.x), std::llabs(b.y - a.y)})
                if (delta != 0 && (double(delta) < r_.steps->first * 100 - 0.5 || double(delta) > r_.steps->second * 100 + 0.5))
                    fault("steps", at(chief, lines[k].pos) + ": the leg to the next line moves " +
                                       std::to_string(delta / 100) + " m along an axis");
        }
        // A run starts where a negative line follows a line of another z. Its entering and leaving
        // legs must share the run's heading; starting at 1 and needing two lines after keeps both
        // legs inside the section.
        for (std::size_t k = 1; r_.runsStraight && k + 2 < lines.size(); ++k) {
            const RoadLine &r1 = lines[k], &r2 = lines[k + 1];
            if (!r1.negative() || r1.z() != r2.z() || lines[k - 1].z() == r1.z()) continue;
            const double along = headingOf(r1.xy, r2.xy);
            for (const auto& [p, q] : {std::pair{lines[k - 1].xy, r1.xy}, std::pair{r2.xy, lines[k + 2].xy}}) {
                const double allowed = onGrid(p) && onGrid(q) ? 1e-6 : 1.0;  // nearly so beside a key line
                if (degreesBetween(along, headingOf(p, q)) > allowed)
                    fault("runs", at(chief, r1.pos) + ": the negative run is not on a straight stretch");
            }
        }
    }
}

// Checks where each column first reaches the shared road, and how far apart the column ends lie.
void RoadValidator::approachesAndEnds() {
    const std::set<XY> common = commonPoints();
    for (const Approach& a : r_.approaches) {
        const std::vector<RoadLine>& lines = sections_.at(a.chief);
        std::size_t k = 0;
        while (k < lines.size() && !common.contains(lines[k].xy)) ++k;
        if (int(k) + 1 != a.pos)
            fault("approach", std::to_string(a.chief) + ": the first point of the shared road is not line " +
                                  std::to_string(a.pos));
        else if (std::abs(route(lines, k) - a.metres) > a.within)
            fault("approach", std::to_string(a.chief) + ": the shared road is reached after " +
                                  std::to_string(route(lines, k)) + " m");
    }
    if (!r_.endsApart) return;
    const std::vector<int> chiefs = columnChiefs();
    // The rounded distances between the last points of every pair of columns must have exactly the
    // stated least and most. With fewer than two columns, least stays LONG_MAX and most stays 0.
    long least = LONG_MAX, most = 0;
    for (std::size_t a = 0; a < chiefs.size(); ++a)
        for (std::size_t b = a + 1; b < chiefs.size(); ++b) {
            const long metres = std::lround(metresBetween(sections_.at(chiefs[a]).back().xy, sections_.at(chiefs[b]).back().xy));
            least = std::min(least, metres), most = std::max(most, metres);
        }
    if (least != r_.endsApart->first || most != r_.endsApart->second)
        fault("ends", "the last lines lie " + std::to_string(least) + " to " + std::to_string(most) + " m apart");
}

// The chiefs of the non-train sections, in rule order.
std::vector<int> RoadValidator::columnChiefs() const {
    std::vector<int> chiefs;
    for (const SectionRule& s : r_.sections)
        if (!s.train) chiefs.push_back(s.chief);
    return chiefs;
}

// The intersection of the point sets of all column sections; it is empty when there are no
// columns.
std::set<XY> RoadValidator::commonPoints() const {
    std::set<XY> common;
    bool first = true;
    for (const int chief : columnChiefs()) {
        std::set<XY> here;
        for (const RoadLine& l : sections_.at(chief)) here.insert(l.xy);
        if (first) {
            common = here;
            first = false;
        } else {
            std::set<XY> both;
            std::set_intersection(common.begin(), common.end(), here.begin(), here.end(),
                                  std::inserter(both, both.begin()));
            common = both;
        }
    }
    return common;
}

// Every plain line other than the last must be a common point unless it is one of the first
// startOwn or last endOwn plain lines, lies strictly inside a detour, or is listed as its own.
// After that, the common points must occur in the same sequence in every column.
void RoadValidator::sharedRoad() {
    const std::vector<int> chiefs = columnChiefs();
    if (chiefs.size() < 2) return;
    const std::set<XY> common = commonPoints();
    if (r_.common && int(common.size()) != *r_.common)
        fault("common", std::to_string(common.size()) + " points common to all sections, not " +
                            std::to_string(*r_.common));
    if (!r_.sharedRoad) return;
    const auto [startOwn, endOwn] = *r_.sharedRoad;
    std::set<std::pair<int, XY>> own;
    for (const auto& [chief, text] : r_.own) own.insert({chief, pointOf(text)});
    std::vector<std::vector<XY>> orders;
    for (const int chief : chiefs) {
        const std::vector<RoadLine>& lines = sections_.at(chief);
        std::vector<const RoadLine*> plain;
        for (std::size_t k = 0; k + 1 < lines.size(); ++k)
            if (!lines[k].key()) plain.push_back(&lines[k]);
        std::set<std::size_t> inside;
        // A detour's ends are the last plain lines matching its from and to points; it covers
        // lines only when from comes before to.
        for (const auto& [from, to] : r_.detours) {
            std::optional<std::size_t> a, b;
            for (std::size_t k = 0; k < plain.size(); ++k) {
                if (plain[k]->xy == pointOf(from)) a = k;
                if (plain[k]->xy == pointOf(to)) b = k;
            }
            if (a && b)
                for (std::size_t k = *a + 1; k < *b; ++k) inside.insert(k);
        }
        for (std::size_t k = 0; k < plain.size(); ++k) {
            if (common.contains(plain[k]->xy) || int(k) < startOwn || int(k) >= int(plain.size()) - endOwn ||
                inside.contains(k) || own.contains({chief, plain[k]->xy}))
                continue;
            fault("shared-road", at(chief, plain[k]->pos) + " is a point of its own on the shared road");
        }
        std::vector<XY> order;
        for (const RoadLine& l : lines)
            if (common.contains(l.xy)) order.push_back(l.xy);
        orders.push_back(order);
    }
    for (const std::vector<XY>& order : orders)
        if (order != orders.front()) {
            fault("shared-road", "the common points do not come in the same order in every section");
            break;
        }
}

// Sums the legs from the first line up to index through; SIZE_MAX gives the whole length, and the
// guard stops at the last line.
double RoadValidator::route(const std::vector<RoadLine>& lines, std::size_t through) {
    double total = 0;
    for (std::size_t k = 0; k < through && k + 1 < lines.size(); ++k)
        total += metresBetween(lines[k].xy, lines[k + 1].xy);
    return total;
}

// For example "1.25" gives 2, and "3" gives 0.
int RoadValidator::decimalsOf(const std::string& text) {
    const std::size_t dot = text.find('.');
    return dot == std::string::npos ? 0 : int(text.size() - dot - 1);
}

// Rounds to the given decimals of a kilometre. For example 1234 m with 1 decimal gives 12.34,
// rounded to 12, which is 1.2 km; nearbyint uses the current rounding mode.
double RoadValidator::roundedKm(double metres, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(metres / 1000.0 * scale) / scale;
}

// Checks the overall extents, lengths, pair spacing, staggering and spreads of the sections.
void RoadValidator::geometry() {
    if (r_.bounds) {
        const std::vector<std::string>& b = *r_.bounds;
        const std::int64_t xmin = centimetres(b[0]), xmax = centimetres(b[1]);
        const std::int64_t ymin = centimetres(b[2]), ymax = centimetres(b[3]);
        std::int64_t lx = INT64_MAX, hx = INT64_MIN, ly = INT64_MAX, hy = INT64_MIN;
        for (const auto& [chief, lines] : sections_)
            for (const RoadLine& l : lines) {
                lx = std::min(lx, l.xy.x), hx = std::max(hx, l.xy.x);
                ly = std::min(ly, l.xy.y), hy = std::max(hy, l.xy.y);
            }
        // Every point must lie within the stated ranges, and each range end must actually be
        // reached.
        if (lx < xmin || hx > xmax || ly < ymin || hy > ymax)
            fault("bounds", "a point lies outside the stated x and y ranges");
        else if (lx != xmin || hx != xmax || ly != ymin || hy != ymax)
            fault("bounds", "the stated x and y ranges are not attained at both ends");
    }
    for (const LengthRule& rule : r_.lengths) {
        const int decimals = decimalsOf(rule.lo);
        std::vector<double> km;
        // Each listed route's length is rounded to lo's decimals. All of them must lie in the
        // range, and the shortest must equal lo and the longest hi.
        for (const int chief : rule.chiefs) km.push_back(roundedKm(route(sections_[chief], SIZE_MAX), decimals));
        const double lo = std::stod(rule.lo), hi = std::stod(rule.hi);
        const auto [mn, mx] = std::minmax_element(km.begin(), km.end());
        bool inside = true;
        for (const double v : km) inside = inside && v >= lo - 1e-9 && v <= hi + 1e-9;
        if (!inside || std::abs(*mn - lo) > 1e-9 || std::abs(*mx - hi) > 1e-9)
            fault("length", "route lengths are not " + rule.lo + " to " + rule.hi + " km");
    }
    if (r_.longestLeg) {
        double longest = 0;
        for (const auto& [chief, lines] : sections_)
            for (std::size_t k = 0; k + 1 < lines.size(); ++k)
                longest = std::max(longest, metresBetween(lines[k].xy, lines[k + 1].xy));
        if (std::abs(roundedKm(longest, decimalsOf(*r_.longestLeg)) - std::stod(*r_.longestLeg)) > 1e-9)
            fault("longest-leg", "the longest leg is not " + *r_.longestLeg + " km");
    }
    if (r_.pairSpacing)
        for (const auto& [chief, lines] : sections_)
            for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
                const double d = metresBetween(lines[k].xy, lines[k + 1].xy);
                // Only the leg joining the two lines of a negative pair is measured against the
                // spacing.
                if (lines[k].negative() && lines[k].z() == lines[k + 1].z() &&
                    (d < r_.pairSpacing->first || d > r_.pairSpacing->second))
                    fault("pair-spacing", at(chief, lines[k].pos) + ": the pair is " + std::to_string(d) + " m long");
            }
    const std::set<XY> common = commonPoints();
    if (!r_.staggered.empty()) {
        std::vector<double> runs;
        for (const int chief : r_.staggered) {
            const std::vector<RoadLine>& lines = sections_[chief];
            std::size_t k = 0;
            while (k < lines.size() && !common.contains(lines[k].xy)) ++k;
            // -1 marks a section that never reaches a common point, which fails the order.
            // Otherwise the distance to the shared road must grow strictly in the stated order.
            runs.push_back(k < lines.size() ? route(lines, k) : -1);
        }
        for (std::size_t k = 0; k < runs.size(); ++k)
            if (runs[k] < 0 || (k > 0 && runs[k] <= runs[k - 1])) {
                fault("starts", "the columns do not start one behind the other in the stated order");
                break;
            }
    }
    auto firstOf = [&](int c) { return sections_[c].front().xy; };
    auto lastOf = [&](int c) { return sections_[c].back().xy; };
    for (const Distance& d : r_.startDistances) {
        const double m = metresBetween(firstOf(d.a), firstOf(d.b));
        if (m < d.min || m > d.max) fault("starts", "the starts of " + std::to_string(d.a) + " and " + std::to_string(d.b) + " are not as stated");
    }
    for (const Distance& d : r_.endDistances) {
        const double m = metresBetween(lastOf(d.a), lastOf(d.b));
        if (m < d.min || m > d.max) fault("ends", "the ends of " + std::to_string(d.a) + " and " + std::to_string(d.b) + " are not as stated");
    }
    const std::vector<int> chiefs = columnChiefs();
    // The largest distance between the chosen points of any two columns.
    auto spread = [&](auto pointOfChief) {
        double most = 0;
        for (const int a : chiefs)
            for (const int b : chiefs) most = std::max(most, metresBetween(pointOfChief(a), pointOfChief(b)));
        return most;
    };
    if (r_.startsWithin && spread(firstOf) > *r_.startsWithin) fault("starts", "the starts lie too far apart");
    if (r_.endsWithin && spread(lastOf) > *r_.endsWithin) fault("ends", "the ends lie too far apart");
}

// Checks stated lines against boxes, gaps, nearness to points and anchors; positions are 1-based,
// and an anchor at position 0 means the last line.
void RoadValidator::places() {
    for (const Box& b : r_.boxes) {
        const RoadLine& l = sections_[b.chief].at(std::size_t(b.pos - 1));
        const double x = double(l.xy.x) / 100.0, y = double(l.xy.y) / 100.0;
        // Each bound of a box is optional and given in metres.
        if ((b.xmin && x < *b.xmin) || (b.xmax && x > *b.xmax) || (b.ymin && y < *b.ymin) || (b.ymax && y > *b.ymax))
            fault("places", at(b.chief, b.pos) + " lies outside its stated place");
    }
    for (const Gap& g : r_.gaps) {
        const std::vector<RoadLine>& lines = sections_[g.chief];
        const double d = metresBetween(lines.at(std::size_t(g.from - 1)).xy, lines.at(std::size_t(g.to - 1)).xy);
        if (d < g.min || d > g.max) fault("places", at(g.chief, g.from) + ": not the stated distance to line " + std::to_string(g.to));
    }
    for (const Near& n : r_.nears) {
        const XY p = sections_[n.chief].at(std::size_t(n.pos - 1)).xy;
        if (metresBetween(p, {std::llround(n.x * 100), std::llround(n.y * 100)}) > n.within)
            fault("places", at(n.chief, n.pos) + " lies farther from its stated place than stated");
    }
    for (const Anchor& a : r_.anchors) {
        const std::vector<RoadLine>& lines = sections_[a.chief];
        const XY p = a.pos == 0 ? lines.back().xy : lines.at(std::size_t(a.pos - 1)).xy;
        const double d = metresBetween(p, {std::llround(a.x * 100), std::llround(a.y * 100)});
        if (d < a.min || d > a.max) fault("places", std::to_string(a.chief) + ": not at the stated distance from its anchor");
    }
}

// Keeps only the rule names, so several faults under one rule count once.
std::set<std::string> brokenRules(const RoadRules& rules, const std::vector<std::string>& lines) {
    std::set<std::string> names;
    for (const Fault& f : RoadValidator(rules, lines).check()) names.insert(f.rule);
    return names;
}

}  // namespace sortiva::testing::roads

namespace sortiva::testing::roads {

// Only for key lines, and only when keysStandIn is set. The nearest grid centre on each axis is
// taken, and it stands in when it lies within keysStandIn metres. For example, x = 31234 cm gives
// round(1.06) = 1, so the centre is 30000 cm.
std::optional<XY> RoadValidator::standInPoint(const RoadLine& line) const {
    if (!r_.keysStandIn || !line.key()) return std::nullopt;
    const auto nearestCentre = [](std::int64_t v) { return std::llround(double(v - 10000) / 20000) * 20000 + 10000; };
    const XY centre{nearestCentre(line.xy.x), nearestCentre(line.xy.y)};
    if (metresBetween(centre, line.xy) > *r_.keysStandIn) return std::nullopt;
    return centre;
}

// Checks markers, crossings, clearances, distances between lines and distances along roads against
// the rules.
void RoadValidator::relations() {
    const std::vector<int> chiefs = columnChiefs();
    for (const Marker& marker : r_.markers) {
        const std::optional<XY> centre = markerCentre(r_.map, marker);
        if (!centre) {
            fault("markers", "the map has no calibration for its markers");
            continue;
        }
        double nearest = std::numeric_limits<double>::infinity();
        for (const int chief : chiefs) {
            const std::vector<RoadLine>& lines = sections_.at(chief);
            // A marker is met when the start, or the end, of some column lies within MarkerReach
            // of its centre.
            nearest = std::min(nearest, metresBetween(marker.start ? lines.front().xy : lines.back().xy, *centre));
        }
        if (nearest > MarkerReach)
            fault("markers", std::string(marker.start ? "no start" : "no end") + " lies by its marker");
    }
    for (const Crossing& c : r_.crossings) {
        const int found = crossingsBetween(sections_.at(c.chief), sections_.at(c.other));
        if (found != c.count)
            fault("crossings", std::to_string(c.chief) + " crosses the road of " + std::to_string(c.other) + " " +
                                   std::to_string(found) + " times");
        // Besides the crossing count, no point of c.chief may equal a point of any column section.
        for (const RoadLine& l : sections_.at(c.chief))
            for (const int chief : chiefs)
                for (const RoadLine& m : sections_.at(chief))
                    if (l.xy == m.xy) fault("crossings", at(c.chief, l.pos) + " is a point of the column road");
    }
    for (const Clearance& c : r_.clearances) {
        const std::vector<RoadLine>& lines = sections_.at(c.chief);
        // Positions past the section's end are not checked.
        for (int pos = c.from; pos <= c.to && pos <= int(lines.size()); ++pos) {
            const double d = metresToRoad(lines[std::size_t(pos - 1)].xy, sections_.at(c.other));
            if (d < c.min || (c.max && d > *c.max))
                fault("clearance", at(c.chief, pos) + " is " + std::to_string(int(d)) + " m from the road of " +
                                       std::to_string(c.other));
        }
    }
    for (const Between& b : r_.betweens) {
        // lineAt lets position 0 stand for the last line of either section.
        const double d = metresBetween(lineAt(sections_.at(b.chief), b.pos).xy, lineAt(sections_.at(b.chief2), b.pos2).xy);
        if (d < b.min || d > b.max)
            fault("between", at(b.chief, b.pos) + " is not as far from line " + std::to_string(b.pos2) + " of " +
                                 std::to_string(b.chief2) + " as stated");
    }
    for (const Along& a : r_.alongs) {
        const std::vector<RoadLine>& lines = sections_.at(a.chief);
        const std::size_t index = a.pos == 0 ? lines.size() - 1 : std::size_t(a.pos - 1);
        // The distance is counted from the start, or from the end when fromEnd is set, and
        // compared in kilometres.
        const double metres = a.fromEnd ? route(lines, SIZE_MAX) - route(lines, index) : route(lines, index);
        if (metres / 1000 < a.min || metres / 1000 > a.max)
            fault("along", at(a.chief, a.pos) + " is not as far along its road as stated");
    }
}

// Checks the distance between this table's roads and those of other given tables.
void RoadValidator::otherTables(const std::map<std::string, Sections>& others) {
    for (const Apart& a : r_.aparts) {
        const auto other = others.find(a.table);
        if (other == others.end()) {
            fault("apart", "table " + a.table + " is not given");
            continue;
        }
        const auto takes = [](const std::optional<std::vector<int>>& list, int chief) {
            return !list || std::find(list->begin(), list->end(), chief) != list->end();
        };
        double nearest = std::numeric_limits<double>::infinity();
        for (const auto& [chief, lines] : sections_)
            for (const auto& [otherChief, otherLines] : other->second) {
                // Any meeting between any pair of sections is a fault, whatever chiefs the rule
                // selects; the chiefs lists only limit which sections are measured.
                if (crossingsBetween(lines, otherLines) > 0)
                    fault("apart", std::to_string(chief) + " meets the road of " + a.table + " " + std::to_string(otherChief));
                if (!takes(a.chiefs, chief) || !takes(a.otherChiefs, otherChief)) continue;
                for (const RoadLine& l : lines)
                    for (const RoadLine& m : otherLines) nearest = std::min(nearest, metresBetween(l.xy, m.xy));
            }
        // The nearest point-to-point distance is rounded to lo's decimals. It must be at least lo,
        // and at most hi when hi is given.
        const double km = roundedKm(nearest, decimalsOf(a.lo));
        if (km < std::stod(a.lo) - 1e-9 || (a.hi && km > std::stod(*a.hi) + 1e-9))
            fault("apart", "the nearest points of " + a.table + " are not as far away as stated");
    }
}

}  // namespace sortiva::testing::roads
