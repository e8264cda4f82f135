// The committed catalogue files of the program folder: every aircraft of the plane list All once, twelve
// items a line, each file in the words of its language, both files the same records, and facts that agree
// with the program's own tests. Where the machine has the simulator's reference data, the files must be
// what the generator writes from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "catalogues/plane_lists.h"
#include "core/cp1252.h"
#include "shell/aircraft_tests.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/string_table.h"
#include "support/temp_folder.h"
#include "support/test_app.h"
#include "tools/aircraft_catalogue.h"
#include "ui/collation.h"
#include "ui/text_list.h"

namespace sortiva::testing {
namespace {

namespace fs = std::filesystem;

// Both tests read the committed files from this folder under the source tree.
const fs::path committed = fs::path(SORTIVA_SOURCE_DIR) / "resources/aircraft_catalogue";

// Reads the whole file in binary, so CR LF and single-byte text reach the comparisons unchanged.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The file's lines as UTF-8 texts, each checked to end with CR LF.
std::vector<std::string> Lines(const fs::path& path) {
    // Splits on CR LF and converts each line from Windows-1252 to UTF-8. For "A\r\nB", the line A
    // is kept and the trailing B, which lacks its CR LF, fails the check and is dropped. A CR or
    // LF left inside a line is a lone break and also fails.
    const std::string bytes = Bytes(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << path << ": the last line has no CR LF";
        if (end == std::string::npos) break;
        lines.push_back(core::cp1252ToUtf8(std::string_view(bytes).substr(start, end - start)));
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << path << ": a lone line break";
        start = end + 2;
    }
    return lines;
}

// getline drops the empty item after a final comma, so one is added back: "A,B," gives three
// items. An empty line gives none.
std::vector<std::string> Items(const std::string& line) {
    std::vector<std::string> items;
    std::stringstream stream(line);
    for (std::string item; std::getline(stream, item, ',');)
        items.push_back(item);
    if (!line.empty() && line.back() == ',') items.emplace_back();
    return items;
}

struct Language {
    std::string yes, no, allied, axis;
    std::vector<std::string> nations;
};

// Only Yes/No are literal; the army words come from string table entries 1105 and 1106 and the
// eight nations from 1110 to 1117. The French texts sit 5000 entries higher, for example 6105. The
// nations' order is the index order that Records stores.
Language WordsOf(bool french) {
    const StringTable& table = StringTable::builtIn();
    const int offset = french ? 5000 : 0;
    Language words{french ? "Oui" : "Yes", french ? "Non" : "No", table.text(1105 + offset),
                   table.text(1106 + offset), {}};
    for (int entry = 1110; entry <= 1117; ++entry)
        words.nations.push_back(table.text(entry + offset));
    return words;
}

// The records of a file in language-free form: ID, then each item as an index into its word list.
std::map<std::string, std::vector<std::string>> Records(bool french) {
    // Each line must have twelve items. Items 1 and 5 to 11 must be the language's yes or no, the
    // Year a plain number, and the army must agree with the nation. The facts kept are the eight
    // flags as "yes"/"no", the Year and the nation's index, so the English and French maps can be
    // compared directly.
    const Language words = WordsOf(french);
    const fs::path path = committed / CatalogueFileName(french);
    const std::vector<std::string> lines = Lines(path);
    // collatesBefore is the order in which the selector writes the file, so a committed file in
    // any other order would be rewritten by the first Apply.
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return ui::collatesBefore(a, b);
    })) << path << " is in the order the selector's writes keep";
    std::map<std::string, std::vector<std::string>> records;
    for (const std::string& line : lines) {
        const std::vector<std::string> items = Items(line);
        EXPECT_EQ(items.size(), 12u) << line;
        if (items.size() != 12) continue;
        std::vector<std::string> facts;
        for (int item : {1, 5, 6, 7, 8, 9, 10, 11}) {
            EXPECT_TRUE(items[std::size_t(item)] == words.yes || items[std::size_t(item)] == words.no) << line;
            facts.push_back(items[std::size_t(item)] == words.yes ? "yes" : "no");
        }
        const int year = std::atoi(items[2].c_str());
        // Converting the number back rejects any other spelling: "01941" gives "1941", and an
        // empty item gives "0". Both differ from the item.
        EXPECT_EQ(std::to_string(year), items[2]) << line;
        EXPECT_TRUE(year == 0 || (year >= 1900 && year <= 1960)) << line;
        facts.push_back(items[2]);
        EXPECT_TRUE(items[3] == words.allied || items[3] == words.axis) << line;
        const auto nation = std::find(words.nations.begin(), words.nations.end(), items[4]);
        EXPECT_NE(nation, words.nations.end()) << line;
        const int nationIndex = int(nation - words.nations.begin());
        // France, Great Britain, Russia and the USA are Allied; Germany, Italy, Japan and Romania Axis.
        const bool alliedNation = nationIndex == 0 || nationIndex == 2 || nationIndex == 6 || nationIndex == 7;
        EXPECT_EQ(items[3] == words.allied, alliedNation) << line;
        facts.push_back(std::to_string(nationIndex));
        // emplace returns false when the ID is already a key, so an aircraft listed twice fails.
        EXPECT_TRUE(records.emplace(items[0], facts).second) << "twice: " << items[0];
    }
    return records;
}

TEST(CatalogueFiles, HoldEveryAircraftOfThePlaneListAllOnceInTheWordsOfTheirLanguage) {
    const auto english = Records(false);
    const auto french = Records(true);
    EXPECT_EQ(english, french) << "both files hold the same records";

    TestApp test;
    // The plane list All is built with AllowModContent at -1. The file must name exactly its
    // items.
    mainSV().AllowModContent = -1;
    ui::TextList all{"lstAllPlanes"};
    PopulateAllPlanesCombo(all);
    std::set<std::string> expected(all.items().begin(), all.items().end());
    std::set<std::string> listed;
    for (const auto& [id, facts] : english) {
        listed.insert(id);
        // facts[0] is item 1, Flyable.
        EXPECT_EQ(facts[0] == "yes", IsFlyable(id)) << id << ": Flyable agrees with the program's flyable test";
    }
    EXPECT_EQ(listed, expected);
    // Guards against both sets being empty or nearly so, which would make the equality above
    // trivially true.
    EXPECT_GT(listed.size(), 300u);
}

TEST(CatalogueFiles, AreWhatTheGeneratorWritesFromTheSimulatorsClassTable) {
#ifndef SORTIVA_AIRCRAFT_CATALOGUE_TOOL
    GTEST_SKIP() << "the catalogue generator is not built here";
#else
    const fs::path classTable = fs::path(SORTIVA_SIMULATOR_REFERENCE) / "aircraft-classes.tsv";
    if (!fs::exists(classTable)) GTEST_SKIP() << "no simulator reference data at " << classTable;
    TempFolder out;
    // Runs the generator on the class table into a temporary folder, with leak detection off for
    // the child process. The bytes it writes must equal the committed files in both languages.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 \"") + SORTIVA_AIRCRAFT_CATALOGUE_TOOL +
                                "\" \"" + classTable.string() + "\" \"" + out.path().string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (bool french : {false, true})
        EXPECT_EQ(Bytes(out.path() / CatalogueFileName(french)), Bytes(committed / CatalogueFileName(french)))
            << CatalogueFileName(french) << ": run the generator again and commit its output";
#endif
}

}  // namespace
}  // namespace sortiva::testing
