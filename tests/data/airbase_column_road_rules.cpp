/*
 * Reads a column-road profile into blocks of sections and per-point overrides, then checks a
 * block's appended lines against it. readColumnProfile builds the ColumnProfile, and
 * columnBlockFaults walks the lines with one cursor in the profile's section order, comparing
 * every header and point line with what the profile implies. columnSections regroups the lines by
 * chief, and columnSpeedFaults uses that grouping to compare key-line speeds with the road tables
 * instead of the profile. Each check returns fault texts rather than throwing; only the reader
 * throws.
 */
#include "data/airbase_column_road_rules.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "core/numbers.h"
#include "data/airbase_column_speeds.h"
#include "data/road_rules.h"

namespace sortiva::testing::roads {
namespace {

// A coordinate with `digits` to six digits before the point and the decimals given.
std::regex coordinateWith(int digits, const std::string& decimals) {
    // With digits 4 the pattern is "[1-9][0-9]{3,5}\." plus the decimals, so "1234.56" and
    // "123456.78" match but "999.00" and "0123.45" do not.
    return std::regex("[1-9][0-9]{" + std::to_string(digits - 1) + ",5}\\." + decimals);
}

// Splits on single blanks from `indent` on, so consecutive blanks or a trailing blank give empty
// fields; columnBlockFaults rejects such lines before calling this.
std::vector<std::string> fieldsOf(const std::string& line, std::size_t indent) {
    std::vector<std::string> fields;
    std::size_t start = indent;
    // The `<=` lets the last field, which has no blank after it, be pushed once `find` returns
    // npos and is clamped to the line's size.
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// On the centre of a 200 m grid cell: an odd number of hundreds of metres, ".00".
bool onGridCentre(const std::string& value) {
    if (!value.ends_with("00.00") || value.size() < 7) return false;
    // Drops ".00" and counts hundreds: "48300.00" gives 483, odd, so it is on a centre; "48200.00"
    // gives 482 and is not.
    const int hundreds = std::stoi(value.substr(0, value.size() - 3)) / 100;
    return hundreds % 2 == 1;
}

enum class Kind { Key, Plain, Closing };

std::vector<Kind> kindsOf(const ColumnBlockProfile& block, const ColumnSectionProfile& section) {
    std::vector<Kind> kinds;
    // The last position is always Closing, even when the profile lists it as a plain line.
    for (int pos = 1; pos <= section.points; ++pos)
        kinds.push_back(pos == section.points                      ? Kind::Closing
                        : block.plains.contains({section.chief, pos}) ? Kind::Plain
                                                                      : Kind::Key);
    return kinds;
}

}  // namespace

ColumnProfile readColumnProfile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    ColumnProfile profile;
    ColumnBlockProfile* block = nullptr;
    // A "digits" statement applies to every block declared after it, not to the one before it.
    int digits = 4;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> w = ruleWords(line);
        if (w.empty()) continue;
        try {
            auto at = [&w](std::size_t i) { return std::stoi(w.at(i)); };
            if (w[0] == "totals") {
                profile.totals[w.at(1)] = {at(2), at(3), at(4), at(5), at(6)};
                continue;
            }
            if (w[0] == "digits") {
                digits = at(1);
                continue;
            }
            if (w[0] == "block") {
                // The pointer is taken from the newest element and reassigned at each "block", so
                // it never outlives a later emplace_back.
                block = &profile.blocks.emplace_back();
                block->side = w.at(1);
                block->stem = w.at(2);
                block->map = w.at(3);
                block->originX = std::stod(w.at(4));
                block->originY = std::stod(w.at(5));
                block->lines = at(6);
                block->digits = digits;
                continue;
            }
            // Only "totals" and "digits" may come before the first "block"; section and override
            // statements need a block to attach to.
            if (!block) throw std::invalid_argument("a statement before the first block");
            auto place = [&at] { return std::pair<int, int>{at(1), at(2)}; };
            if (w[0] == "section") {
                block->sections.push_back({at(1), at(2), w.at(3)});
            } else if (w[0] == "plain") {
                const int first = at(2), last = at(3);
                // first and last are read with `at` before this, so the statement has at least
                // four words and the subtraction cannot wrap.
                const std::size_t heights = w.size() - 4;
                if (heights > 1 && heights != std::size_t(last - first + 1))
                    throw std::invalid_argument("one height per plain line, or one for all");
                // With no heights every plain line gets "20.00", with one height all share it,
                // otherwise heights are taken in order, one per position.
                for (int pos = first; pos <= last; ++pos)
                    block->plains[{at(1), pos}] = heights == 0   ? "20.00"
                                                  : heights == 1 ? w[4]
                                                                 : w[std::size_t(4 + pos - first)];
            } else if (w[0] == "count") {
                block->counts[place()] = at(3);
            } else if (w[0] == "kmh") {
                block->kmhs[place()] = w.at(3);
            } else if (w[0] == "text") {
                // Any axis word other than "x" selects y (1).
                block->texts[place()] = {w.at(3) == "x" ? 0 : 1, w.at(4)};
            } else if (w[0] == "indent") {
                block->indent = at(1);
            } else if (w[0] == "base") {
                block->base = at(1);
            } else if (w[0] == "fourth") {
                block->fourths[place()] = w.at(3);
            } else if (w[0] == "patch") {
                block->patches.insert(at(1));
            } else if (w[0] == "quote") {
                block->quotes[place()] = w.at(3);
            } else if (w[0] == "same") {
                SameAs same{w.at(2), w.at(3), at(4), std::nullopt};
                // The except clause counts only as words five and six, as in "same 3 Axis stem 2
                // except 4".
                if (w.size() > 6 && w[5] == "except") same.except = at(6);
                block->sames[at(1)] = same;
            } else {
                throw std::invalid_argument("unknown statement");
            }
        } catch (const std::exception& error) {
            // Every reading error, including stoi failures and missing words, is rethrown with the
            // file and line number.
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return profile;
}

std::map<int, std::vector<std::string>> columnSections(const std::vector<std::string>& lines) {
    std::map<int, std::vector<std::string>> sections;
    std::vector<std::string>* current = nullptr;
    for (const std::string& line : lines) {
        // stoi stops at the first non-digit, so "[12_Chief_Road]" files under chief 12; lines
        // before the first header are dropped, and a repeated header appends to the same section.
        if (line.starts_with('['))
            current = &sections[std::stoi(line.substr(1))];
        else if (current)
            current->push_back(line);
    }
    return sections;
}

std::vector<std::string> columnSpeedFaults(const ColumnBlockProfile& block, const std::vector<std::string>& lines) {
    const std::string name = block.side + " " + block.map + (block.base ? " base " + std::to_string(block.base) : "");
    const std::vector<ColumnRoadSpeeds>& table = ColumnRoadSpeedTable();
    const auto row = std::find_if(table.begin(), table.end(), [&block](const ColumnRoadSpeeds& r) {
        return r.side == block.side && r.map == block.map && r.base == block.base;
    });
    // A block with no matching row yields this single fault and no speed checks.
    if (row == table.end()) return {name + ": no row of the road tables' speeds"};
    std::vector<std::string> faults;
    for (const auto& [chief, points] : columnSections(lines))
        for (std::size_t line = 1; line <= points.size(); ++line) {
            const std::vector<std::string> f = ruleWords(points[line - 1]);
            // Only six-field lines, the key lines, carry a speed; plain and closing lines have
            // three fields and are skipped.
            if (f.size() != 6) continue;
            const std::string kmh = ColumnRoadSpeed(*row, chief, int(line));
            if (f[5] != core::roadSpeedText(std::stod(kmh)))
                faults.push_back(name + " section " + std::to_string(chief) + " line " + std::to_string(line) +
                                 ": speed " + f[5] + ", the road table gives " + kmh + " km/h");
        }
    return faults;
}

std::vector<std::string> columnBlockFaults(const ColumnBlockProfile& block, const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    auto fault = [&faults, &block](int chief, int pos, const std::string& what) {
        faults.push_back(block.side + " " + block.stem + " section " + std::to_string(chief) + " line " +
                         std::to_string(pos) + ": " + what);
    };
    // A wrong line count is recorded but checking goes on, so the later faults show where the
    // lines differ.
    if (int(lines.size()) != block.lines)
        faults.push_back(block.side + " " + block.stem + ": " + std::to_string(lines.size()) + " lines, not " +
                         std::to_string(block.lines));
    const std::regex coordinate = coordinateWith(block.digits, "[0-9]{2}");
    const std::regex threeDecimals = coordinateWith(block.digits, "100");
    const std::string blanks(std::size_t(block.indent), ' ');
    std::size_t at = 0;
    for (const ColumnSectionProfile& section : block.sections) {
        const std::string header = "[" + std::to_string(section.chief) + "_Chief_Road]";
        // A misplaced header makes every later position unreliable, so checking stops here.
        if (at >= lines.size() || lines[at] != header) {
            fault(section.chief, 0, "the header " + header + " is not where it belongs");
            return faults;
        }
        ++at;
        const std::vector<Kind> kinds = kindsOf(block, section);
        std::vector<std::pair<double, double>> points;
        for (int pos = 1; pos <= section.points; ++pos, ++at) {
            // Running into the next header means the section is short, and checking stops.
            if (at >= lines.size() || lines[at].starts_with('[')) {
                fault(section.chief, pos, "missing");
                return faults;
            }
            const std::string& line = lines[at];
            const std::pair<int, int> place{section.chief, pos};
            if (const auto quote = block.quotes.find(place); quote != block.quotes.end() && line != quote->second)
                fault(section.chief, pos, "not the line given: " + line);
            // The line must start with exactly the indent, have a field right after it, and have
            // single blanks between fields with none at the end.
            if (!line.starts_with(blanks) || line.size() <= blanks.size() || line[blanks.size()] == ' ' ||
                line.ends_with(' ') || line.find("  ", blanks.size()) != std::string::npos) {
                fault(section.chief, pos, "blanks out of place: '" + line + "'");
                // The loop's increment still moves the cursor, so the next line is checked in its
                // own place; this line adds no point to the patch check.
                continue;
            }
            const std::vector<std::string> f = fieldsOf(line, blanks.size());
            const Kind kind = kinds[std::size_t(pos - 1)];
            if (f.size() != (kind == Kind::Key ? 6u : 3u)) {
                fault(section.chief, pos, "wrong number of fields: " + line);
                continue;
            }
            const auto text = block.texts.find(place);
            for (int axis = 0; axis < 2; ++axis) {
                const std::string& value = f[std::size_t(axis)];
                // A text entry for this axis replaces the two-decimal form: the value must equal
                // the profile's text and end in ".100".
                const bool named = text != block.texts.end() && text->second.first == axis;
                if (named ? value != text->second.second : !std::regex_match(value, coordinate))
                    fault(section.chief, pos, "coordinate written as " + value);
                if (named && !std::regex_match(value, threeDecimals))
                    fault(section.chief, pos, "the profile's three-decimal text is not one: " + value);
            }
            // Key and closing lines always stand at "120.00"; a closing position listed among the
            // plains is not read here.
            const std::string height = kind == Kind::Plain ? block.plains.at(place) : "120.00";
            if (f[2] != height) fault(section.chief, pos, "height " + f[2] + ", not " + height);
            // A plain line with a text entry is exempt from the grid-centre check.
            if (kind == Kind::Plain && text == block.texts.end() && !(onGridCentre(f[0]) && onGridCentre(f[1])))
                fault(section.chief, pos, "a plain line off the grid centres");
            // Our geography: within 15 km of the take-off point, the closing line within 2 km.
            points.emplace_back(std::stod(f[0]), std::stod(f[1]));
            const double metres = std::hypot(points.back().first - block.originX, points.back().second - block.originY);
            if (metres > 15000 || (kind == Kind::Closing && metres > 2000))
                fault(section.chief, pos, std::to_string(int(metres)) + " m from the take-off point");
            if (kind != Kind::Key) continue;
            int following = pos;
            while (kinds[std::size_t(following)] == Kind::Plain) ++following;
            // A key at 3 with plains at 4 and 5 and a key at 6 stops at following 5, giving 5 - 3
            // + 2 = 4.
            const int byRule = following - pos + 2;
            const auto named = block.counts.find(place);
            // Without a count entry the profile expects 2, so a key line followed by plain lines
            // needs one; the written field, the rule and the profile must all agree.
            const int given = named == block.counts.end() ? 2 : named->second;
            if (f[4] != std::to_string(byRule) || byRule != given)
                fault(section.chief, pos, "count field " + f[4] + ", by the rule " + std::to_string(byRule) +
                                              ", by the profile " + std::to_string(given));
            const auto fourth = block.fourths.find(place);
            if (f[3] != (fourth == block.fourths.end() ? "0" : fourth->second))
                fault(section.chief, pos, "fourth field " + f[3]);
            const auto kmh = block.kmhs.find(place);
            // A per-point speed overrides the section's, and both pass through roadSpeedText
            // before comparison with the written text.
            const std::string speed = core::roadSpeedText(std::stod(kmh == block.kmhs.end() ? section.kmh : kmh->second));
            if (f[5] != speed) fault(section.chief, pos, "speed " + f[5] + ", not " + speed);
        }
        // A shunting column runs to and fro within a patch under 200 m across.
        if (block.patches.contains(section.chief))
            for (const auto& a : points)
                for (const auto& b : points)
                    if (std::hypot(a.first - b.first, a.second - b.second) >= 200) {
                        // One fault is reported for the patch, and no later section is checked.
                        fault(section.chief, 0, "points 200 m apart or more in a patch");
                        return faults;
                    }
    }
    // Reached only when every section was found, so extra lines after the last one are reported
    // once.
    if (at != lines.size()) faults.push_back(block.side + " " + block.stem + ": lines after the last section");
    return faults;
}

}  // namespace sortiva::testing::roads
