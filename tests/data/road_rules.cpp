/*
 * Reads a road rules file into a RoadRules. readRoadRules takes the file line by line and skips
 * blank lines and lines whose first non-blank character is '#'. ruleWords splits each remaining
 * line into words, and readStatement dispatches on the first word, storing the rest in the
 * matching field. A statement that fills one value replaces an earlier one, except map, whose
 * words are appended; a statement that adds to a list appends. Any exception from these steps is
 * rethrown as a runtime_error prefixed with the path and line number.
 */
#include "data/road_rules.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace sortiva::testing::roads {

std::vector<std::string> ruleWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
        } else if (line[i] == '"') {
            // A quote runs to the next quote with no escape, so two quotes side by side give an
            // empty word, while a quote inside an unquoted word such as a"b stays part of that
            // word.
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) throw std::invalid_argument("unclosed quote");
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = line.find_first_of(" \t", i);
            if (end == std::string::npos) end = line.size();
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

std::optional<double> numberOrOpen(const std::string& word) {
    if (word == "-") return std::nullopt;
    // stod throws on text that does not begin with a number, and it reads only the leading number
    // of a word such as 12km.
    return std::stod(word);
}

std::vector<int> chiefList(const std::string& list) {
    std::vector<int> chiefs;
    std::size_t start = 0;
    // The <= lets the piece after the last comma be read. "30,31" gives 30, then 31 (find returns
    // npos, clamped to size 5), then start 6 ends the loop. An empty list or a trailing comma
    // hands stoi an empty piece, which throws.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        chiefs.push_back(std::stoi(list.substr(start, comma - start)));
        start = comma + 1;
    }
    return chiefs;
}

void readStatement(RoadRules& r, const std::vector<std::string>& w) {
    const std::string& s = w.at(0);
    // Both helpers use at(), so a statement with a word missing throws out_of_range, and stoi or
    // stod throw on a word that is not a number; readRoadRules adds the file and line to the
    // message.
    auto i = [&](std::size_t k) { return std::stoi(w.at(k)); };
    auto d = [&](std::size_t k) { return std::stod(w.at(k)); };
    if (s == "layout" || s == "seed" || s == "family") return;
    if (s == "table") {
        r.table = w.at(1);
    } else if (s == "map") {
        // The words after map are rejoined with single spaces, so runs of blanks collapse to one
        // and quote marks are dropped.
        for (std::size_t k = 1; k < w.size(); ++k) r.map += (k > 1 ? " " : "") + w[k];
    } else if (s == "lines") {
        r.lines = i(1);
    } else if (s == "indent") {
        r.indent = i(1);
    } else if (s == "grid") {
        r.grid = true;
    } else if (s == "legs" && w.at(1) == "axis45") {
        r.legs45 = true;
    } else if (s == "turns" && w.at(1) == "45") {
        r.turns45 = true;
    } else if (s == "runs" && w.at(1) == "straight") {
        r.runsStraight = true;
    } else if (s == "turns-beside-keys") {
        r.turnsBesideKeys = true;
    } else if (s == "corner") {
        const std::vector<int> keys = chiefList(w.at(3));
        // corner X Y KEYS BX BY AX AY: the key numbers form a comma list, and the before and after
        // steps follow it.
        r.corners.push_back({i(1), i(2), keys, {i(4), i(5)}, {i(6), i(7)}});
    } else if (s == "corner-keys") {
        r.cornerKeys = CornerKeys{d(1), d(2), d(3), d(4), d(5), d(6)};
    } else if (s == "key-copies") {
        r.keyCopies = KeyCopies{i(1), i(2), d(3)};
    } else if (s == "self-clearance") {
        r.selfClearance = SelfClearance{i(1), d(2)};
    } else if (s == "steps") {
        r.steps = std::make_pair(d(1), d(2));
    } else if (s == "approach") {
        r.approaches.push_back({i(1), i(2), d(3), w.size() > 4 ? d(4) : 0.5});
    } else if (s == "ends-apart") {
        r.endsApart = std::make_pair(i(1), i(2));
    } else if (s == "leg-free") {
        r.legFree.emplace_back(w.at(1), w.at(2));
    } else if (s == "section" && w.at(2) == "points") {
        // section CHIEF points N, optionally followed by train; any other third word makes it an
        // unknown statement.
        r.sections.push_back({i(1), i(3), w.size() > 4 && w[4] == "train"});
    } else if (s == "key") {
        // key CHIEF POS N KMH [W]: word 4 is kept both as a number and as written, W defaults to
        // 0, and a repeated position replaces the earlier rule.
        r.keys[{i(1), i(2)}] = {i(3), d(4), w.at(4), w.size() > 5 ? i(5) : 0};
    } else if (s == "pair") {
        r.pairs[{i(1), i(2)}] = w.at(3);
    } else if (s == "interior") {
        r.interior.insert({i(1), i(2)});
    } else if (s == "quote") {
        r.quotes[{i(1), i(2)}] = w.at(3);
    } else if (s == "offgrid") {
        r.offGrid.insert({i(1), i(2)});
    } else if (s == "shared-road") {
        r.sharedRoad = std::make_pair(i(1), i(2));
    } else if (s == "own") {
        r.own.emplace_back(i(1), w.at(2));
    } else if (s == "detour") {
        r.detours.emplace_back(w.at(1), w.at(2));
    } else if (s == "common") {
        r.common = i(1);
    } else if (s == "bounds") {
        r.bounds = std::vector<std::string>{w.at(1), w.at(2), w.at(3), w.at(4)};
    } else if (s == "length") {
        r.lengths.push_back({chiefList(w.at(1)), w.at(2), w.at(3)});
    } else if (s == "longest-leg") {
        r.longestLeg = w.at(1);
    } else if (s == "pair-spacing") {
        r.pairSpacing = std::make_pair(d(1), d(2));
    } else if (s == "staggered") {
        for (std::size_t k = 1; k < w.size(); ++k) r.staggered.push_back(i(k));
    } else if (s == "start-distance") {
        r.startDistances.push_back({i(1), i(2), d(3), d(4)});
    } else if (s == "end-distance") {
        r.endDistances.push_back({i(1), i(2), d(3), d(4)});
    } else if (s == "starts-within") {
        r.startsWithin = d(1);
    } else if (s == "ends-within") {
        r.endsWithin = d(1);
    } else if (s == "box") {
        r.boxes.push_back({i(1), i(2), numberOrOpen(w.at(3)), numberOrOpen(w.at(4)), numberOrOpen(w.at(5)),
                           numberOrOpen(w.at(6))});
    } else if (s == "gap") {
        r.gaps.push_back({i(1), i(2), i(3), d(4), d(5)});
    } else if (s == "near") {
        r.nears.push_back({i(1), i(2), d(3), d(4), d(5)});
    } else if (s == "shared-section") {
        r.sharedSections.push_back({i(1), w.at(2), i(3)});
    } else if (s == "anchor") {
        // A position written as last is stored as 0, which the rule structs read as the last point
        // line.
        r.anchors.push_back({i(1), w.at(2) == "last" ? 0 : i(2), d(3), d(4), d(5), d(6)});
    } else if (s == "marker" && (w.at(1) == "start" || w.at(1) == "finish")) {
        r.markers.push_back({w[1] == "start", d(2), d(3)});
    } else if (s == "keys-stand-in") {
        r.keysStandIn = d(1);
    } else if (s == "apart") {
        Apart apart{w.at(1), w.at(2), std::nullopt, std::nullopt, std::nullopt};
        // A hi of - leaves the range open, and a chief list of all, or none given, means every
        // section.
        if (w.at(3) != "-") apart.hi = w[3];
        if (w.size() > 4 && w[4] != "all") apart.chiefs = chiefList(w[4]);
        if (w.size() > 5 && w[5] != "all") apart.otherChiefs = chiefList(w[5]);
        r.aparts.push_back(apart);
    } else if (s == "crosses") {
        r.crossings.push_back({i(1), i(2), i(3)});
    } else if (s == "clearance") {
        r.clearances.push_back({i(1), i(2), i(3), i(4), d(5), numberOrOpen(w.at(6))});
    } else if (s == "between") {
        auto pos = [&](std::size_t k) { return w.at(k) == "last" ? 0 : i(k); };
        r.betweens.push_back({i(1), pos(2), i(3), pos(4), d(5), d(6)});
    } else if (s == "along") {
        r.alongs.push_back({i(1), w.at(2) == "last" ? 0 : i(2), d(3), d(4), w.size() > 5 && w[5] == "from-end"});
    } else {
        throw std::invalid_argument("unknown statement " + s);
    }
}

RoadRules readRoadRules(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot open " + path);
    RoadRules rules;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        const std::size_t first = line.find_first_not_of(" \t");
        // The line number counts every line, blanks and comments included, so messages point at
        // the file's own line; a '#' after other words does not start a comment.
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            readStatement(rules, ruleWords(line));
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return rules;
}

}  // namespace sortiva::testing::roads
