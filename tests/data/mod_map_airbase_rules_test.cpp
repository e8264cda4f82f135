// The airbase tables of Channel - kt, Malvinas/Falklands, Darwin, Malta and Sardegna keep the rules of their
// data, checked on the lines the program's own procedures append: every object inside the base's extent
// with the extent's values reached, the given places and headings, no run of planes evenly spaced on one
// straight line, how the two truck sets share their places, one place per gun in both classes, each
// searchlight beside its gun, and the places each map states about single objects. Each rule refuses a
// broken fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/mod_map_airbase_tables.h"
#include "data/stationary_data_rules.h"
#include "support/airbase_runs.h"
#include "support/test_app.h"

namespace sortiva::rules {
namespace {

// One run of parked planes, ids first to last inclusive. Check reads every id of the run from each
// run with lines.at, so each id must be written in both runs.
struct Run {
    int first, last;
    // One heading for every plane, or one per id in order; empty: any.
    std::vector<std::string> headings;
};

// How the two truck sets line up index by index. SamePlaces needs zero distance and the same
// heading text. WithinFiveMetres allows up to 5 m with the same heading. OtherIds needs the sets
// to reuse places under different ids.
enum class TruckSets { SamePlaces, OtherIds, WithinFiveMetres };

// The rules of one table, filled positionally by the aggregate initialisers in Tables. A trailing
// field left out of an initialiser, as `own` is for several tables, keeps its default.
struct ModTableRules {
    std::string name;
    AirbaseTable procedure;
    // True for an Axis table. RunsOf then writes Japan and Italy instead of Russia and USA, and
    // Check counts two extra lines between the guns and the searchlights.
    bool axis;
    // Minimum x, maximum x, minimum y, maximum y, each bound inclusive. Every line that is not a
    // siren and not listed in outside must lie within them.
    std::array<double, 4> extent;
    // Values an object's x or y text carries exactly: "x 10120.45".
    std::vector<std::string> reached;
    // Ids that stand outside the extent.
    std::set<int> outside;
    // Plane runs whose headings are checked one by one and which must not stand evenly spaced on
    // one straight line.
    std::vector<Run> runs;
    // The truck headings from low to high, both ends standing; empty where each truck's is given.
    std::string truckLow, truckHigh;
    // Chooses which of the truck-set comparisons Check applies after both runs are read.
    TruckSets trucks;
    // Places given by id: "x y" or "x y heading" as the line carries them.
    std::map<int, std::string> given;
    // Searchlights 1 to 4: the gun each stands beside and how near; gun 0: none.
    std::vector<std::pair<int, double>> beside;
    // Rules of the map's own single objects.
    std::function<void(const std::map<int, StaticLine>&, Violations&)> own = nullptr;
};

// Expands (count, heading) pairs into one heading per plane in order. {{2, "a"}, {1, "b"}} gives
// "a", "a", "b", so the counts must add up to the run's length.
std::vector<std::string> Each(std::initializer_list<std::pair<int, const char*>> counts) {
    std::vector<std::string> out;
    for (const auto& [count, heading] : counts)
        out.insert(out.end(), std::size_t(count), heading);
    return out;
}

// Smallest distance from line to any id of among that is present and is not line's own id. It
// returns 1e12 when there is none, which fails every band the own rules test.
double Nearest(const StaticLine& line, const std::map<int, StaticLine>& lines, const std::set<int>& among) {
    double nearest = 1e12;
    for (int id : among)
        if (lines.count(id) && id != line.id) nearest = std::min(nearest, Distance(line, lines.at(id)));
    return nearest;
}

// No two objects that a table writes together stand at one place.
void NoTwoAtOnePlace(const std::map<int, StaticLine>& lines, Violations& found) {
    // Each unordered pair is tested once because of id < other. Anything under 1 m counts as one
    // place.
    for (const auto& [id, line] : lines)
        for (const auto& [other, otherLine] : lines)
            if (id < other && Distance(line, otherLine) < 1.0)
                found.push_back({"own places", std::to_string(id) + " stands where " + std::to_string(other)});
}

// Both ends are included: Ids(20, 29) holds ten ids.
std::set<int> Ids(int first, int last) {
    std::set<int> ids;
    for (int id = first; id <= last; ++id)
        ids.insert(id);
    return ids;
}

// Built on the first call as a function-local static, so both tests read the same tables. Each
// initialiser follows the ModTableRules field order.
const std::vector<ModTableRules>& Tables() {
    static const std::vector<ModTableRules> tables{
        {"Axis Channel - kt", PopulateAxisChannelKtBase, true, {10120.45, 11299.66, 10091.95, 11791.35},
         {"x 10120.45"}, {}, {{10, 19, {"300.00"}}, {20, 31, {"390.00"}}, {100, 110, {"519.10"}}}, "390.00",
         "510.00", TruckSets::OtherIds,
         {{10, "10668.59 10578.28"}, {19, "10567.25 10635.04"}, {16, "10413.78 10598.87"},
          {17, "10372.92 10627.65"}, {18, "10325.83 10657.79"}, {20, "10172.62 11087.70"},
          {31, "10163.12 11070.02"}, {100, "10895.73 11334.76"}, {110, "10976.02 11358.92"},
          {51, "10313.58 11298.39 360.00"}, {56, "10675.28 10091.95 360.00"}},
         {{4, 19 * 1.2}, {3, 20 * 1.2}, {5, 23 * 1.2}, {6, 36 * 1.2}}},
        {"Allied Channel - kt", PopulateAlliedChannelKtBase, false, {35637.65, 37331.59, 43405.87, 44523.47},
         {"y 43405.87"}, {},
         {{210, 220, {"500.00"}},
          {221, 232, Each({{1, "270.00"}, {1, "405.00"}, {9, "404.100"}, {1, "345.00"}})},
          {233, 242, {"270.00"}}},
         "465.00", "645.00", TruckSets::OtherIds,
         {{210, "36729.64 44350.78"}, {220, "36760.22 44376.21"}, {221, "36959.76 43744.13"},
          {232, "35805.04 43556.22"}, {233, "36641.80 43551.66"}, {242, "36851.07 43744.30"}},
         {{0, 0}, {0, 0}, {0, 0}, {5, 3 * 1.5}},
         [](const std::map<int, StaticLine>& lines, Violations& found) {
             // 232 about 600 m from the nearest other plane; 221 about 22 m beside 238.
             const double far = Nearest(lines.at(232), lines, Ids(210, 242));
             // Accepts 585 to 615 m.
             if (std::abs(far - 600) > 15) found.push_back({"own places", "232 is " + std::to_string(far) + " m off"});
             // Accepts 19 to 25 m between 221 and 238.
             if (std::abs(Distance(lines.at(221), lines.at(238)) - 22) > 3)
                 found.push_back({"own places", "221 is not beside 238"});
         }},
        {"Axis Malvinas/Falklands", PopulateAxisFalklandsBase, true, {21016.70, 22840.77, 187046.48, 188775.31},
         {"x 21016.70"}, {},
         {{10, 19, {"210.00"}},
          {20, 31, Each({{5, "300.00"}, {5, "210.00"}, {2, "300.00"}})},
          {100, 110, Each({{3, "434.100"}, {8, "524.100"}})}},
         "390.00", "685.00", TruckSets::SamePlaces,
         {{10, "22283.97 187459.36"}, {19, "22311.68 187444.04"}, {33, "22387.13 187376.61"},
          {50, "21783.78 188021.71"}, {57, "21611.46 188682.27 360.00"}},
         {{3, 40 * 1.2}, {1, 42 * 1.2}, {6, 76 * 1.2}, {5, 67 * 1.2}},
         [](const std::map<int, StaticLine>& lines, Violations& found) {
             // 30 and 31 about 230 m from the other ten planes of their run.
             double gap = 1e12;
             // The smaller of the two distances from 30 and 31 to ids 20 to 29 must lie between
             // 220 and 240 m.
             for (int pair : {30, 31})
                 gap = std::min(gap, Nearest(lines.at(pair), lines, Ids(20, 29)));
             if (std::abs(gap - 230) > 10) found.push_back({"own places", "30 and 31 stand " + std::to_string(gap)});
         }},
        {"Allied Malvinas/Falklands", PopulateAlliedFalklandsBase, false, {173534.58, 175899.91, 186553.30, 187210.21},
         {}, {},
         {{210, 220, Each({{3, "360.00"}, {8, "270.00"}})},
          {221, 232, {"270.00"}},
          {233, 242, {"360.00", "390.00", "405.00", "420.00", "439.100", "454.100", "480.00", "494.100", "524.100",
                      "539.100"}}},
         "365.00", "650.00", TruckSets::SamePlaces,
         {{233, "174575.03 187069.100"}, {252, "174700.43 186923.62"}, {270, "174690.43 187138.47"}},
         {{4, 32 * 1.2}, {3, 45 * 1.2}, {5, 40 * 1.2}, {6, 45 * 1.2}}},
        {"Axis Darwin", PopulateAxisDarwinBase, true, {8671.55, 11127.61, 70351.35, 72128.29},
         {"y 70351.35", "y 72128.29"}, {43, 44, 48},
         {{10, 19, Each({{2, "380.00"}, {1, "410.00"}, {1, "350.00"}, {2, "410.00"}, {1, "350.00"}, {1, "260.00"},
                         {2, "439.100"}})},
          {20, 31, Each({{3, "400.00"}, {2, "444.100"}, {1, "414.100"}, {1, "430.00"}, {2, "400.00"}, {1, "410.00"},
                         {1, "400.00"}, {1, "430.00"}})},
          {100, 110, Each({{4, "449.100"}, {4, "495.00"}, {3, "449.100"}})}},
         "", "", TruckSets::WithinFiveMetres,
         {{33, "9025.20 70982.17 410.00"}, {50, "10285.08 71961.60 405.00"}, {46, "690.00"},
          {51, "8671.55 71399.48 360.00"}, {56, "10383.67 70536.21 360.00"}, {58, "11127.61 71477.02 360.00"},
          {61, "10345.21 70515.78 360.00"}, {320, "10421.08 71429.91 360.00"}},
         {},
         [](const std::map<int, StaticLine>& lines, Violations& found) {
             // Trucks 43, 44 and 48 together, about 2.45 km from every other object of the table.
             NoTwoAtOnePlace(lines, found);
             // Every id except the three trucks and 57 is a neighbour candidate.
             std::set<int> rest;
             for (const auto& [id, line] : lines)
                 if (id != 43 && id != 44 && id != 48 && id != 57) rest.insert(id);
             for (int truck : {43, 44, 48}) {
                 const double far = Nearest(lines.at(truck), lines, rest);
                 // Each of the three trucks must have its nearest other object between 2400 and
                 // 2500 m away.
                 if (far < 2400 || far > 2500) found.push_back({"own places", std::to_string(truck) + " is not apart"});
             }
         }},
        {"Allied Darwin", PopulateAlliedDarwinBase, false, {67855.04, 69181.53, 39470.65, 41028.52},
         {"x 67855.04", "x 69181.53", "y 39470.65"}, {},
         {{210, 220, Each({{4, "490.00"}, {2, "220.00"}, {5, "315.00"}})},
          {221, 232, {"400.00"}},
          {233, 242, Each({{1, "485.00"}, {4, "484.100"}, {4, "305.00"}, {1, "485.00"}})}},
         "", "", TruckSets::SamePlaces,
         {{210, "68796.100 40726.09"}, {252, "67858.90 40348.86 385.00"}, {269, "68825.97 40688.17 495.00"},
          {281, "68221.89 41028.52 630.00"}, {286, "69094.100 40260.78 630.00"}, {298, "68615.51 39708.85"}},
         {},
         NoTwoAtOnePlace},
        {"Axis Malta", PopulateAxisMaltaBase, true, {71737, 73533, 199298, 201286}, {}, {},
         {{10, 19, {"534.10"}}, {20, 31, {"399.10"}}, {100, 110, {"404.10"}}}, "370.00", "650.00",
         TruckSets::SamePlaces,
         {{10, "71981.80 200394.66"}, {19, "72022.21 200322.16"}, {20, "72905.77 200643.27"},
          {31, "72720.02 200419.58"}, {33, "72369.97 201080.12"}, {50, "72133.67 200753.79"}},
         {{4, 16 * 1.2}, {3, 23 * 1.2}, {5, 22 * 1.2}, {6, 21 * 1.2}},
         [](const std::map<int, StaticLine>& lines, Violations& found) {
             // Ids 20 to 31 in one row about 25 to 28 m apart.
             for (int id = 20; id < 31; ++id) {
                 // Eleven gaps, from 20 to 21 up to 30 to 31, each 24.5 to 28.5 m.
                 const double gap = Distance(lines.at(id), lines.at(id + 1));
                 if (gap < 24.5 || gap > 28.5) found.push_back({"own places", "row 20 to 31 at " + std::to_string(id)});
             }
         }},
        {"Allied Malta", PopulateAlliedMaltaBase, false, {60982, 62261, 72838, 74012}, {}, {},
         {{210, 220, {"315.00", "310.00", "309.100", "309.100", "310.00", "180.00", "539.100", "539.100", "539.100",
                      "539.100", "450.00"}},
          {221, 232, Each({{1, "405.00"}, {5, "404.100"}, {2, "495.00"}, {1, "500.00"}, {1, "495.00"}, {1, "500.00"},
                           {1, "539.100"}})},
          {233, 242, Each({{5, "270.00"}, {1, "405.00"}, {4, "404.100"}})}},
         "405.00", "705.00", TruckSets::SamePlaces,
         {{215, "61911.66 73112.52"}, {238, "61258.18 73178.81"}, {232, "61946.86 73884.42"}},
         {{3, 16 * 1.2}, {1, 16 * 1.2}, {6, 20 * 1.2}, {5, 16 * 1.2}},
         [](const std::map<int, StaticLine>& lines, Violations& found) {
             // Accepts 64 to 70 m between 231 and 232.
             if (std::abs(Distance(lines.at(231), lines.at(232)) - 67) > 3)
                 found.push_back({"own places", "232 is not about 67 m beyond 231"});
         }},
        {"Axis Sardegna", PopulateAxisSardegnaBase, true, {45839.06, 48166.38, 21552.23, 23160.12}, {}, {},
         {{10, 12, {"449.10"}}, {13, 15, {"359.10"}}, {17, 19, {"359.10"}}, {23, 28, {"269.10"}}, {29, 31, {"359.10"}},
          {100, 105, {"494.10"}}, {108, 110, {"224.10"}}},
         "", "", TruckSets::SamePlaces,
         {{10, "46918.71 22790.22 449.10"}, {28, "46462.16 22367.36"}, {110, "46903.58 21943.46"},
          {41, "46857.04 21891.18 710.00"}},
         {{4, 25}, {3, 25}, {5, 25}, {6, 40}}},
        {"Allied Sardegna", PopulateAlliedSardegnaBase, false, {55478.88, 56782.90, 81661.01, 83180.37}, {}, {},
         {{210, 212, {"434.100"}}, {215, 218, {"524.100"}}, {221, 229, {"345.00"}}, {233, 242, {"524.100"}}}, "", "",
         TruckSets::SamePlaces, {{267, "55917.100 82360.90 525.00"}, {242, "56608.48 82508.42 524.100"}},
         {{3, 55}, {1, 35}, {6, 20}, {5, 35}}},
    };
    return tables;
}

// Keys the lines by id. With a repeated id the later line replaces the earlier one.
std::map<int, StaticLine> ById(const std::vector<StaticLine>& lines) {
    std::map<int, StaticLine> out;
    for (const StaticLine& line : lines)
        out[line.id] = line;
    return out;
}

// True when the run lies on one straight line with equal steps. off is the largest perpendicular
// distance of any point from the line through the first and last point, taken as a cross product
// divided by their distance. low and high are the shortest and longest step between neighbours. A
// run of fewer than three points never counts.
bool EvenlyOnALine(const std::vector<StaticLine>& run) {
    if (run.size() < 3) return false;
    const StaticLine& a = run.front();
    const StaticLine& b = run.back();
    const double length = Distance(a, b);
    double off = 0, low = 1e12, high = 0;
    for (std::size_t at = 0; at < run.size(); ++at) {
        // Example: first and last point 10 m apart along x, and a point at (5, 0.3) from the
        // first. The cross product is 5*0 - 0.3*10 = -3, giving off = 3 / 10 = 0.3, which is under
        // the 0.5 bound.
        off = std::max(off, std::abs((run[at].fx() - a.fx()) * (b.fy() - a.fy()) - (run[at].fy() - a.fy()) * (b.fx() - a.fx())) /
                                (length > 0 ? length : 1.0));
        // Steps are measured from the second point on, each to its predecessor.
        if (at) {
            low = std::min(low, Distance(run[at - 1], run[at]));
            high = std::max(high, Distance(run[at - 1], run[at]));
        }
    }
    // Both must hold: every point within 0.5 m of the line, and step lengths differing by under
    // 0.5 m.
    return off < 0.5 && high - low < 0.5;
}

// The lines of one table: every box ticked, the nation's truck set (run 0), the other set (run 1) and the
// heavy guns (run 2).
using TableRuns = std::array<std::vector<std::string>, 3>;

// Writes the table three times: its own nation with every box ticked, the other nation with every
// box ticked, and the other nation with every box cleared. Runs 1 and 2 differ only in that
// argument, which is what the gun comparison relies on.
TableRuns RunsOf(const ModTableRules& table) {
    const char* own = table.axis ? "Japan" : "Russia";
    const char* other = table.axis ? "Italy" : "USA";
    return {testing::AirbaseLinesWritten(table.procedure, own, testing::EveryAirbaseBoxTicked(true)),
            testing::AirbaseLinesWritten(table.procedure, other, testing::EveryAirbaseBoxTicked(true)),
            testing::AirbaseLinesWritten(table.procedure, other, testing::EveryAirbaseBoxTicked(false))};
}

// Parses the three runs, applies the per-run rules to runs 0 and 1, then compares the truck sets
// of runs 0 and 1 and the guns of runs 1 and 2. Positions are fixed: 33 planes at 0 to 32, trucks
// from 33, six guns, two more lines on an Axis table, and four searchlights last. ParseAll records
// unreadable lines in found.
Violations Check(const ModTableRules& table, const TableRuns& texts) {
    Violations found;
    std::array<std::vector<StaticLine>, 3> runs;
    for (std::size_t r = 0; r < runs.size(); ++r)
        runs[r] = ParseAll(texts[r], found);
    // The truck count comes from the length of run 0. An Axis run of 70 lines gives 70 - 33 - 6 -
    // 4 - 2 = 25, and run 1 is indexed with the same count.
    const std::size_t trucks = runs[0].size() - 33 - 6 - 4 - (table.axis ? 2 : 0);
    for (std::size_t r = 0; r < 2; ++r) {
        const std::map<int, StaticLine> lines = ById(runs[r]);
        std::vector<const StaticLine*> own;
        for (const StaticLine& line : runs[r])
            if (line.classPath.find("Siren") == std::string::npos && !table.outside.count(line.id)) own.push_back(&line);
        for (const StaticLine* line : own)
            if (line->fx() < table.extent[0] || line->fx() > table.extent[1] || line->fy() < table.extent[2] ||
                line->fy() > table.extent[3])
                found.push_back({"extent", line->text});
        // "x 10120.45" splits into isX true and number "10120.45". That number is compared with
        // the x text exactly, so a line written "10120.450" would not count.
        for (const std::string& value : table.reached) {
            const bool isX = value[0] == 'x';
            const std::string number = value.substr(2);
            if (std::none_of(own.begin(), own.end(),
                             [&](const StaticLine* line) { return (isX ? line->x : line->y) == number; }))
                found.push_back({"extent reached", table.name + " " + value});
        }
        // An id absent from this run is skipped, so a given place may belong to one nation's run
        // only.
        for (const auto& [id, place] : table.given) {
            if (!lines.count(id)) continue;
            const StaticLine& line = lines.at(id);
            const std::string written = line.x + " " + line.y + " " + line.heading;
            // The place may be any part of the "x y heading" text, such as x and y alone, or the
            // heading alone, as with id 46's "690.00".
            if (written.find(place) == std::string::npos && line.heading != place)
                found.push_back({"given places", line.text});
        }
        // lines.at throws if an id of the run is missing from this run.
        for (const Run& run : table.runs) {
            std::vector<StaticLine> planes;
            for (int id = run.first; id <= run.last; ++id)
                planes.push_back(lines.at(id));
            // A violation is recorded when the run is evenly spaced on a line.
            if (EvenlyOnALine(planes)) found.push_back({"not on a line", table.name + " " + std::to_string(run.first)});
            for (std::size_t at = 0; at < planes.size(); ++at) {
                // A single heading applies to every plane; otherwise the list is indexed by the
                // plane's position in the run.
                const std::string& wanted = run.headings.size() == 1 ? run.headings[0] : run.headings[at];
                if (planes[at].heading != wanted) found.push_back({"headings", planes[at].text});
            }
        }
        std::set<std::string> truckHeadings;
        // The range test compares numbers with both ends inclusive. The both-ends test that
        // follows compares text, so the low and high headings must appear exactly as written.
        for (std::size_t at = 33; at < 33 + trucks; ++at) {
            const std::string& heading = runs[r][at].heading;
            truckHeadings.insert(heading);
            if (!table.truckLow.empty() &&
                (runs[r][at].fh() < std::stod(table.truckLow) || runs[r][at].fh() > std::stod(table.truckHigh)))
                found.push_back({"headings", runs[r][at].text});
        }
        if (!table.truckLow.empty() && !(truckHeadings.count(table.truckLow) && truckHeadings.count(table.truckHigh)))
            found.push_back({"headings", table.name + ": the truck headings do not reach both ends"});
        // Searchlight light+1 sits after the trucks, the six guns and the Axis extras; gun g sits
        // at 33 + trucks + g - 1. A gun of 0 skips the light. Example: Axis Channel's searchlight
        // 1 must be within 19 * 1.2 = 22.8 m of gun 4.
        for (std::size_t light = 0; light < table.beside.size(); ++light) {
            const auto [gun, near] = table.beside[light];
            if (gun && Distance(runs[r][33 + trucks + 6 + (table.axis ? 2 : 0) + light],
                                runs[r][33 + trucks + std::size_t(gun - 1)]) > near)
                found.push_back({"beside its gun", table.name + " searchlight " + std::to_string(light + 1)});
        }
        // The map's own rules run once per run, so twice for each table.
        if (table.own) table.own(lines, found);
    }
    // How the truck sets share their places.
    std::map<std::string, int> nationAt, otherAt;
    // Compares the sets index by index. The text keys let the OtherIds rule then look for a place
    // whatever its index.
    for (std::size_t at = 33; at < 33 + trucks; ++at) {
        const StaticLine& a = runs[0][at];
        const StaticLine& b = runs[1][at];
        nationAt[a.x + " " + a.y + " " + a.heading] = a.id;
        otherAt[b.x + " " + b.y + " " + b.heading] = b.id;
        const double apart = Distance(a, b);
        if ((table.trucks == TruckSets::SamePlaces && (apart != 0 || a.heading != b.heading)) ||
            (table.trucks == TruckSets::WithinFiveMetres && (apart > 5 || a.heading != b.heading)))
            found.push_back({"truck sets", a.text + " but " + b.text});
    }
    if (table.trucks == TruckSets::OtherIds) {
        std::size_t shared = 0;
        for (const auto& [place, id] : nationAt)
            if (otherAt.count(place)) {
                ++shared;
                // Under OtherIds, a place held by the same id in both sets is a violation.
                if (otherAt.at(place) == id) found.push_back({"truck sets", place + " under one id"});
            }
        // Needs shared to be at least trucks - 2: with 25 trucks, at least 23 places must recur in
        // the other set. Places are map keys, so a place repeated within one set counts once.
        if (shared + 1 < trucks - 1) found.push_back({"truck sets", table.name + ": the sets share too few places"});
    }
    // One place per gun in both classes, in gun order.
    for (std::size_t gun = 0; gun < 6; ++gun) {
        // Runs 1 and 2 are the same nation with the boxes ticked and cleared. Each of the six guns
        // must keep its x, y and heading text across them.
        const StaticLine& light = runs[1][33 + trucks + gun];
        const StaticLine& heavy = runs[2][33 + trucks + gun];
        if (light.x != heavy.x || light.y != heavy.y || light.heading != heavy.heading)
            found.push_back({"one place per gun", light.text + " but " + heavy.text});
    }
    return found;
}

// Every table must yield no violation at all.
TEST(ModMapAirbaseRules, EveryTableKeepsEveryRule) {
    testing::TestApp test;
    for (const ModTableRules& table : Tables()) {
        const Violations found = Check(table, RunsOf(table));
        EXPECT_TRUE(found.empty()) << table.name << ": " << Describe(found);
    }
}

// A line with x, y and the heading replaced by `place`.
std::string Replaced(const std::string& line, const std::string& place) {
    // The parsed result is dereferenced, so line must parse. Only the first occurrence of the old
    // "x y heading" text is replaced, and the rest of the line is kept.
    const auto parsed = ParseLine(line);
    const std::string old = parsed->x + " " + parsed->y + " " + parsed->heading;
    return line.substr(0, line.find(old)) + place + line.substr(line.find(old) + old.size());
}

TEST(ModMapAirbaseRules, EachRuleRefusesItsFixture) {
    testing::TestApp test;
    const auto& tables = Tables();
    // The name must be one of the names in Tables.
    const auto byName = [&](const std::string& name) -> const ModTableRules& {
        return *std::find_if(tables.begin(), tables.end(), [&](const ModTableRules& t) { return t.name == name; });
    };
    using Break = std::function<void(TableRuns&)>;
    // Each fixture breaks one rule of one table. It names the rule as Check records it.
    const struct {
        const char* rule;
        const char* table;
        Break breakIt;
    } fixtures[] = {
        {"extent", "Axis Malta", [](TableRuns& runs) { runs[0][5] = Replaced(runs[0][5], "73600.00 200000.00 534.10"); }},
        {"extent reached", "Axis Channel - kt",
         [](TableRuns& runs) {
             // Every line of every run carrying 10120.45 is moved to x 10121.45, still inside the
             // extent, so no line reaches that minimum any more.
             for (auto& run : runs)
                 for (auto& line : run)
                     if (line.find(" 10120.45 ") != std::string::npos) line = Replaced(line, "10121.45 11000.00 390.00");
         }},
        {"given places", "Allied Darwin",
         [](TableRuns& runs) { runs[1][0] = Replaced(runs[1][0], "68796.10 40726.09 490.00"); }},
        {"headings", "Allied Malvinas/Falklands",
         [](TableRuns& runs) { runs[0][25] = Replaced(runs[0][25], "174600.00 187000.00 439.10"); }},
        {"not on a line", "Axis Sardegna",
         [](TableRuns& runs) {
             // Plane 11 halfway between 10 and 12.
             runs[0][1] = Replaced(runs[0][1], "46940.60 22790.06 449.10");
         }},
        {"truck sets", "Allied Malta",
         [](TableRuns& runs) { runs[1][40] = Replaced(runs[1][40], "61800.00 73000.00 500.00"); }},
        {"beside its gun", "Axis Malvinas/Falklands",
         [](TableRuns& runs) { runs[0][runs[0].size() - 4] = Replaced(runs[0][runs[0].size() - 4], "21300.00 187400.00 360.00"); }},
        {"one place per gun", "Allied Sardegna",
         [](TableRuns& runs) { runs[2][51] = Replaced(runs[2][51], "55731.01 83154.64 630.00"); }},
        {"own places", "Axis Darwin",
         [](TableRuns& runs) { runs[0][33 + 10] = Replaced(runs[0][33 + 10], "11100.00 71400.00 480.00"); }},
    };
    // The unbroken runs must pass first, so the rule reported afterwards comes from the change.
    // ASSERT stops the test at a table that fails untouched.
    for (const auto& fixture : fixtures) {
        const ModTableRules& table = byName(fixture.table);
        TableRuns runs = RunsOf(table);
        ASSERT_TRUE(Check(table, runs).empty()) << fixture.table;
        fixture.breakIt(runs);
        // Breaks must find the named rule among the violations. Check is run once more only for
        // the message.
        EXPECT_TRUE(Breaks(Check(table, runs), fixture.rule)) << fixture.rule << " on " << fixture.table << ": "
                                                               << Describe(Check(table, runs));
    }
}

}  // namespace
}  // namespace sortiva::rules
