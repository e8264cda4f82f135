// The list of stand-ins in docs/ARCHITECTURE.md and the stand-in markers in the sources agree: every
// function whose body carries a comment line starting "// Stand-in:" is listed with its file, and every
// listed function has that marker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct StandIn {
    std::string function;  // as defined: "RouteMap::MouseDown", "SetPlayer2"
    std::string file;      // relative to the project: "src/generator/route_map/mouse_input.cpp"
    auto operator<=>(const StandIn&) const = default;
};

std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

// The function a marker stands on: the first name followed by "(" on the first line after the marker's
// comment that is not a comment itself.
std::optional<std::string> MarkedFunction(const std::vector<std::string>& lines, std::size_t marker) {
    static const std::regex name(R"(([A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*)\s*\()");
    for (std::size_t at = marker + 1; at < lines.size(); ++at) {
        const std::string line = Trimmed(lines[at]);
        if (line.starts_with("//")) continue;
        std::smatch match;
        if (std::regex_search(line, match, name)) return match[1].str();
        return std::nullopt;
    }
    return std::nullopt;
}

std::set<StandIn> MarkedInSources(const fs::path& root, std::vector<std::string>& unattached) {
    std::set<StandIn> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        const std::vector<std::string> lines = Lines(entry.path());
        const std::string file = fs::relative(entry.path(), root).generic_string();
        for (std::size_t at = 0; at < lines.size(); ++at) {
            if (!Trimmed(lines[at]).starts_with("// Stand-in:")) continue;
            if (const auto function = MarkedFunction(lines, at))
                found.insert({*function, file});
            else
                unattached.push_back(file + ":" + std::to_string(at + 1));
        }
    }
    return found;
}

// The entries "- `Function` (`file`)" between the list's two marker lines.
std::set<StandIn> ListedInArchitecture(const fs::path& root, bool& listFound) {
    static const std::regex entry(R"(^- `([^`]+)` \(`([^`]+)`\))");
    std::set<StandIn> listed;
    bool inList = false;
    listFound = false;
    for (const std::string& line : Lines(root / "docs/ARCHITECTURE.md")) {
        if (line == "<!-- stand-ins -->") {
            inList = listFound = true;
            continue;
        }
        if (line == "<!-- /stand-ins -->") inList = false;
        std::smatch match;
        if (inList && std::regex_search(line, match, entry)) listed.insert({match[1].str(), match[2].str()});
    }
    return listed;
}

std::string Describe(const std::set<StandIn>& standIns) {
    std::string text;
    for (const StandIn& s : standIns)
        text += "\n  - `" + s.function + "` (`" + s.file + "`)";
    return text;
}

// The scan itself, over a small tree of its own: a marked function is found with its file, a marker that
// stands on no function is reported, and a plain comment is no marker.
TEST(StandInList, TheScanFindsMarkedFunctionsAndLooseMarkers) {
    const fs::path root = fs::temp_directory_path() / ("stand_in_scan_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "src/area");
    std::ofstream(root / "src/area/parts.cpp") << "// A comment.\n"
                                                  "// Stand-in: the wheels are missing.\n"
                                                  "// More about it.\n"
                                                  "void Car::Wheels(int count) {}\n"
                                                  "int Built() { return 1; }\n";
    std::ofstream(root / "src/loose.h") << "// Stand-in: nothing follows.\n";
    std::vector<std::string> unattached;
    const std::set<StandIn> marked = MarkedInSources(root, unattached);
    fs::remove_all(root);
    EXPECT_EQ(marked, (std::set<StandIn>{{"Car::Wheels", "src/area/parts.cpp"}}));
    EXPECT_EQ(unattached, std::vector<std::string>{"src/loose.h:1"});
}

TEST(StandInList, TheArchitectureListsEveryMarkedStandInAndNoOther) {
    const fs::path root = SORTIVA_SOURCE_DIR;
    std::vector<std::string> unattached;
    const std::set<StandIn> marked = MarkedInSources(root, unattached);
    bool listFound = false;
    const std::set<StandIn> listed = ListedInArchitecture(root, listFound);

    ASSERT_TRUE(listFound) << "docs/ARCHITECTURE.md has no <!-- stand-ins --> list";
    EXPECT_TRUE(unattached.empty()) << "markers on no function: " << ::testing::PrintToString(unattached);

    std::set<StandIn> unlisted, unmarked;
    for (const StandIn& s : marked)
        if (!listed.count(s)) unlisted.insert(s);
    for (const StandIn& s : listed)
        if (!marked.count(s)) unmarked.insert(s);
    EXPECT_TRUE(unlisted.empty()) << "marked in the sources but not listed:" << Describe(unlisted);
    EXPECT_TRUE(unmarked.empty()) << "listed but without a marker:" << Describe(unmarked);
}

}  // namespace
