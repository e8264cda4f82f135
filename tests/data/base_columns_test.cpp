// The airbase vehicle columns: the chief lines of every block by nation, plane list and base gate, in
// both languages; the road writers' choice of block; and every column written with its road.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/airbase_columns/base_columns.h"
#include "data/pacific_airbase_sv.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "support/test_app.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

using Lines = std::vector<std::string>;

// The chief lines the side's table gives, whether or not their roads are laid yet.
Lines TableLines(Army side, const ColumnChoice& choice) {
    Lines lines;
    // Each column of the side's table is formatted by BaseColumnChiefLine, with no look at the
    // roads. This is why Channel - kt's Axis table gives six lines here but five through Chiefs.
    for (const BaseColumn& column : BaseColumns(side, choice)) lines.push_back(BaseColumnChiefLine(side, column));
    return lines;
}

// Writes through AppendBaseColumnChiefs into a fresh list, so nothing carries over from an earlier
// call. Unlike TableLines, it leaves out a chief whose block has no road section.
Lines Chiefs(Army side, const ColumnChoice& choice) {
    ui::TextList store("lstQuickMisFile");
    AppendBaseColumnChiefs(store, side, choice);
    return store.items();
}

// Writes through AppendBaseColumnRoads into a fresh list. The result holds the "[n_Chief_Road]"
// header lines with the point lines of each section after them, so its size counts headers too.
Lines Roads(Army side, const ColumnChoice& choice) {
    ui::TextList store("lstQuickMisFile");
    AppendBaseColumnRoads(store, side, choice);
    return store.items();
}

// Builds expected chief lines: two blanks, a running number from `first`, "_Chief Vehicles.", the
// class, a blank and the digit. Numbered(10, {"A", "B"}, "1") gives "  10_Chief Vehicles.A 1" and
// "  11_Chief Vehicles.B 1". The tests pass "2" with Axis lines numbered from 0, and "1" with
// Allied lines numbered from 10.
Lines Numbered(int first, std::initializer_list<const char*> classes, const char* digit) {
    Lines lines;
    for (const char* c : classes) lines.push_back("  " + std::to_string(first++) + "_Chief Vehicles." + c + " " + digit);
    return lines;
}

class BaseColumns : public ::testing::Test {
protected:
    // Several tests switch to French with an offset of 5000. Putting the offset back to 0 here
    // keeps that language from reaching the next test.
    void TearDown() override { modVar().LanguageOffset = 0; }
    testing::TestApp test;
};

TEST_F(BaseColumns, EachBlockTakesItsClassesByTheNationKeyInTheInterfaceLanguage) {
    // offset is 0 for English and 5000 for French. lines is empty where no block matches the map
    // and nation together.
    const struct {
        int offset;
        Army side;
        const char* map;
        const char* nation;
        Lines lines;
    } cases[] = {
        {0, Army::Axis, "Pacific", "Germany",
         Numbered(0, {"OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t", "GermanyCarsColumnB"}, "2")},
        {0, Army::Axis, "Channel - kt", "Germany",
         Numbered(0, {"OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t", "GermanyCarsColumnB"}, "2")},
        {0, Army::Axis, "Moscow Winter", "Japan",
         Numbered(0, {"ZIS6_fuel", "ZIS6_fuel", "GAZ67", "GAZ67t", "GAZ67t", "RussiaCarsColumnA"}, "2")},
        {0, Army::Axis, "Moscow Summer", "Italy",
         Numbered(0, {"OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t", "GermanyCarsColumnE"}, "2")},
        {0, Army::Axis, "Ardennes Summer", "Japan",
         Numbered(0, {"RussiaCarsColumnA", "GAZ67", "GAZ67t", "GAZ67t", "ZIS6_fuel", "ZIS6_fuel"}, "2")},
        {0, Army::Axis, "Ardennes Winter", "Romania",
         Numbered(0, {"GermanyCarsColumnB", "VW82t", "VW82t", "VW82t", "OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel"}, "2")},
        {0, Army::Axis, "Sardegna", "Japan",
         Numbered(0, {"GermanyCarsColumnB", "VW82t", "VW82t", "VW82t", "OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel"}, "2")},
        {0, Army::Axis, "Singapore", "Japan",
         Numbered(0, {"GAZ_AAA", "GAZ_AAA", "BA_64", "JapanCarsColumnB", "BA_64", "Motorcycle"}, "2")},
        {0, Army::Axis, "Slovakia", "", Numbered(0, {"GermanyCarsColumnE", "OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t"}, "2")},
        // French: the nation key is "Japon", so "Japan" takes the other branch; the maps of the string
        // table go by their French names.
        {5000, Army::Axis, "Moscou en Hiver", "Japon",
         Numbered(0, {"ZIS6_fuel", "ZIS6_fuel", "GAZ67", "GAZ67t", "GAZ67t", "RussiaCarsColumnA"}, "2")},
        {5000, Army::Axis, "Moscou en Hiver", "Japan",
         Numbered(0, {"OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t", "GermanyCarsColumnE"}, "2")},
        {5000, Army::Axis, "Moscow Winter", "Japon", {}},
        {0, Army::Allied, "Crimea", "Russia", Numbered(10, {"RussiaCarsColumnA", "ZIS5_PC", "ZIS6_fuel", "ZIS5_PC", "GAZ67t"}, "1")},
        {0, Army::Allied, "Crimea", "USA",
         Numbered(10, {"USACarsColumnA", "Chevrolet_radio_US", "Chevrolet_medic_US", "Chevrolet_flatbed_US", "WillisMBt"}, "1")},
        {0, Army::Allied, "Stalingrad Winter", "Russia", Numbered(10, {"RussiaCarsColumnA", "ZIS6_fuel", "ZIS5_PC", "ZIS5_PC", "GAZ67t"}, "1")},
        {0, Army::Allied, "Smolensk", "Great Britain",
         Numbered(10, {"USACarsColumnA", "Chevrolet_radio_US", "WillisMBt", "Chevrolet_medic_US", "Chevrolet_flatbed_US"}, "1")},
        {0, Army::Allied, "Online 3", "Russia", Numbered(10, {"RussiaCarsColumnA", "ZIS5_PC", "ZIS6_fuel", "GAZ67t", "GAZ67t"}, "1")},
        {0, Army::Allied, "Online 3", "France",
         Numbered(10, {"USACarsColumnA", "Chevrolet_flatbed_US", "Chevrolet_medic_US", "Chevrolet_flatbed_US", "WillisMBt"}, "1")},
        {0, Army::Allied, "Desert", "USA",
         Numbered(10, {"USACarsColumnA", "Chevrolet_medic_US", "WillisMBt", "Chevrolet_flatbed_US", "Chevrolet_flatbed_US"}, "1")},
        {0, Army::Allied, "Malta", "Russia",
         Numbered(10, {"USACarsColumnA", "Chevrolet_radio_US", "Chevrolet_medic_US", "Chevrolet_flatbed_US", "WillisMBt"}, "1")},
        {0, Army::Allied, "Sardegna", "USA",
         Numbered(10, {"USACarsColumnA", "Chevrolet_flatbed_US", "Chevrolet_flatbed_US", "WillisMBt", "Chevrolet_medic_US"}, "1")},
        {0, Army::Allied, "Kiev", "Russia", Numbered(10, {"RussiaCarsColumnB", "GAZ_M1", "GAZ_Bus", "Motorcycle", "M16"}, "1")},
        {0, Army::Allied, "Manchuria", "USA",
         Numbered(10, {"USACarsColumnC", "M3_Halftrack_ppl", "M3_Halftrack_ppl", "M3_75mm_GMC", "M16_US"}, "1")},
        {5000, Army::Allied, "Ardennes en Eté", "Russie", Numbered(10, {"RussiaCarsColumnA", "ZIS5_PC", "ZIS6_fuel", "ZIS5_PC", "GAZ67t"}, "1")},
        {5000, Army::Allied, "Ardennes en Eté", "Russia",
         Numbered(10, {"USACarsColumnA", "Chevrolet_radio_US", "Chevrolet_medic_US", "Chevrolet_flatbed_US", "WillisMBt"}, "1")},
        {5000, Army::Allied, "Darwin", "Russie", Numbered(10, {"RussiaCarsColumnA", "ZIS5_PC", "ZIS6_fuel", "ZIS5_PC", "GAZ67t"}, "1")},
        // Names that differ from a key in letter case or by a blank, and a map no block names.
        {0, Army::Axis, "crimea", "Germany", {}},
        {0, Army::Allied, "Crimea ", "USA", {}},
        {0, Army::Axis, "Kyushu", "Japan", {}},
        {0, Army::Axis, "", "Japan", {}},
    };
    // Then again with the blocks held, as Create Mission holds them, one holder for each language: the held
    // block follows the map and the side asked for, which change from one case to the next.
    for (const bool held : {false, true}) {
        // Stays empty on the unheld pass. On the held pass it keeps one holder alive across the
        // cases that share a language.
        std::optional<HeldColumnBlocks> blocks;
        for (const auto& c : cases) {
            // When the language changes between cases, the holder is dropped so that one made for
            // the old language is not used for the new one.
            if (held && modVar().LanguageOffset != c.offset) blocks.reset();
            modVar().LanguageOffset = std::int16_t(c.offset);
            // The new holder is made only after the offset is set, so it is built for the language
            // of the case at hand.
            if (held && !blocks) blocks.emplace();
            // Axis lines run from 0 and Allied lines from 10 whatever the map. Keys are matched
            // exactly, so "crimea" or "Crimea " give nothing.
            EXPECT_EQ(TableLines(c.side, {.map = c.map, .nation = c.nation}), c.lines)
                << c.map << " / " << c.nation << (held ? " (held)" : "");
        }
    }
}

TEST_F(BaseColumns, TheAxisColumnOfAOneBasePacificMapFollowsThePlaneListAndTheNation) {
    // One case per plane list and nation; vehicleClass is the one class the Axis line must name.
    const struct {
        int offset;
        const char* planeList;
        const char* nation;
        const char* vehicleClass;
    } cases[] = {
        {0, "Pacific Fighters", "Japan", "JapanCarsColumnB"},  {0, "Pacific Fighters", "Germany", "JapanCarsColumnB"},
        {0, "All", "Japan", "JapanCarsColumnB"},               {0, "All", "Germany", "GermanyCarsColumnE"},
        {0, "Ace Expansion", "Japan", "RussiaCarsColumnA"},    {0, "Ace Expansion", "Italy", "GermanyCarsColumnE"},
        {0, "Mods", "Japan", "RussiaCarsColumnA"},             {5000, "Tous", "Japon", "JapanCarsColumnB"},
        {5000, "All", "Japon", "RussiaCarsColumnA"},           {5000, "Tous", "Japan", "GermanyCarsColumnE"},
    };
    for (const auto& c : cases) {
        // The plane list is matched by its name in the interface language. In French, "Tous" with
        // "Japon" gives JapanCarsColumnB, but "All" with "Japon" falls to RussiaCarsColumnA.
        modVar().LanguageOffset = std::int16_t(c.offset);
        // In French the one-base Pacific maps go by their French names.
        const std::vector<std::string> islands = c.offset ? std::vector<std::string>{"Ile de Wake", "Palau"}
                                                          : std::vector<std::string>{"Wake Island", "Palau", "Midway",
                                                                                     "Tarawa", "Guadalcanal"};
        // Every island of the case must give exactly one line, numbered 0 with digit 2. Only the
        // class changes with the plane list and the nation.
        for (const std::string& island : islands)
            EXPECT_EQ(TableLines(Army::Axis, {.map = island, .nation = c.nation, .planeList = c.planeList}),
                      Lines{"  0_Chief Vehicles." + std::string(c.vehicleClass) + " 2"})
                << island << " / " << c.planeList << " / " << c.nation;
    }
    // Set back to English before the Allied checks, whose keys "Tarawa", "Russia" and "USA" are
    // English names.
    modVar().LanguageOffset = 0;
    // The Allied column goes by the nation alone.
    for (const char* planeList : {"All", "Pacific Fighters", "Ace Expansion"}) {
        EXPECT_EQ(TableLines(Army::Allied, {.map = "Tarawa", .nation = "Russia", .planeList = planeList}),
                  Lines{"  10_Chief Vehicles.RussiaCarsColumnA 1"});
        EXPECT_EQ(TableLines(Army::Allied, {.map = "Tarawa", .nation = "USA", .planeList = planeList}),
                  Lines{"  10_Chief Vehicles.USACarsColumnA 1"});
    }
}

// The owners and field 1 of each base's options, as the variable bases hold them.
ColumnChoice TwoBaseChoice(Army side, const char* map, const char* nation, const char* owner1, const char* options1,
                           const char* owner2, const char* options2) {
    // These globals must be set before CurrentColumnChoice runs, which reads them. They stay set
    // after the call until the next TwoBaseChoice overwrites them.
    mainSV().CurBase1 = owner1;
    mainSV().CurBase2 = owner2;
    pacificAirbaseSV().MVBBase1Props = options1;
    pacificAirbaseSV().MVBBase2Props = options2;
    ColumnChoice choice = CurrentColumnChoice(side, nation);
    // Set after the call, so the case's map replaces whatever CurrentColumnChoice put in the
    // choice.
    choice.map = map;
    return choice;
}

TEST_F(BaseColumns, EachBaseOfATwoBaseMapHasItsOwnGate) {
    // Field 1 is "1", which counts as on. In the cases, options "1" also count as on, but "" and "
    // 1|1" (with a leading blank) do not.
    const char* on = "1|1|0|1";
    const Lines okinawaJapan = Numbered(10, {"JapanCarsColumnB", "ZIS6_fuel", "GAZ67", "GAZ67t", "GAZ67t", "ZIS6_fuel"}, "2");
    // With both bases taking part, base 1's six lines (numbered from 10) come before base 2's six
    // (numbered from 0).
    Lines okinawaTwelve = okinawaJapan;
    for (const std::string& line : Numbered(0, {"JapanCarsColumnB", "ZIS6_fuel", "GAZ67", "GAZ67t", "GAZ67t", "ZIS6_fuel"}, "2"))
        okinawaTwelve.push_back(line);
    // baseTakesPart is given straight here, with no owners or options.
    EXPECT_EQ(TableLines(Army::Axis, {.map = "Okinawa", .nation = "Japan", .baseTakesPart = {true, true}}), okinawaTwelve);

    const struct {
        Army side;
        const char* map;
        const char* nation;
        const char *owner1, *options1, *owner2, *options2;
        // count is the number of lines; first and last are only checked when count is not zero.
        std::size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {Army::Axis, "Okinawa", "Japan", "Axis", on, "Axis", on, 12, "  10_Chief Vehicles.JapanCarsColumnB 2",
         "  5_Chief Vehicles.ZIS6_fuel 2"},
        {Army::Axis, "Okinawa", "Japan", "Allied", on, "Axis", on, 6, "  0_Chief Vehicles.JapanCarsColumnB 2",
         "  5_Chief Vehicles.ZIS6_fuel 2"},
        {Army::Allied, "Okinawa", "USA", "Axis", on, "Allied", on, 6, "  0_Chief Vehicles.USACarsColumnA 1",
         "  5_Chief Vehicles.Chevrolet_flatbed_US 1"},
        {Army::Axis, "Okinawa", "Japan", "Axis", "0|1|1", "Allied", on, 0, "", ""},
        {Army::Axis, "Okinawa", "Japan", "Axis", "", "Axis", " 1|1", 0, "", ""},
        {Army::Axis, "Okinawa", "Japan", "axis", on, "Axis", "1", 6, "  0_Chief Vehicles.JapanCarsColumnB 2",
         "  5_Chief Vehicles.ZIS6_fuel 2"},
        {Army::Axis, "The Slot 1944", "Germany", "Axis", on, "Axis", on, 11, "  10_Chief Vehicles.GermanyCarsColumnE 2",
         "  5_Chief Vehicles.GermanyCarsColumnE 2"},
        {Army::Allied, "The Slot 1944", "USA", "Allied", on, "Allied", on, 11, "  10_Chief Vehicles.USACarsColumnA 1",
         "  5_Chief Vehicles.Chevrolet_medic_US 1"},
        {Army::Allied, "New Guinea", "Russia", "Allied", on, "Allied", on, 11, "  10_Chief Vehicles.RussiaCarsColumnA 1",
         "  5_Chief Vehicles.GAZ67t 1"},
        {Army::Axis, "Sakishima", "Japan", "Allied", on, "Axis", on, 6, "  0_Chief Vehicles.JapanCarsColumnB 2",
         "  5_Chief Vehicles.ZIS6_fuel 2"},
        {Army::Allied, "Sakishima", "Russia", "Axis", on, "Allied", on, 6, "  0_Chief Vehicles.RussiaCarsColumnA 1",
         "  5_Chief Vehicles.ZIS5_PC 1"},
        {Army::Allied, "Kyushu", "Russia", "Allied", on, "Allied", on, 12, "  10_Chief Vehicles.RussiaCarsColumnA 1",
         "  5_Chief Vehicles.ZIS6_fuel 1"},
        {Army::Axis, "Kyushu", "Japan", "Axis", on, "Axis", on, 0, "", ""},
    };
    for (const auto& c : cases) {
        const Lines lines = TableLines(c.side, TwoBaseChoice(c.side, c.map, c.nation, c.owner1, c.options1, c.owner2, c.options2));
        // An ASSERT, so a wrong size stops the test before front() or back() is called on an empty
        // result.
        ASSERT_EQ(lines.size(), c.count) << c.map << " " << c.owner1 << " " << c.owner2;
        // A zero count means the gate shut both bases, for example through base 1's option "0|1|1"
        // with base 2 owned by Allied, or the owner "axis" in the wrong case.
        if (!c.count) continue;
        EXPECT_EQ(lines.front(), c.first) << c.map;
        EXPECT_EQ(lines.back(), c.last) << c.map;
    }
    // Kyushu's twelve Allied lines, Russian and American.
    EXPECT_EQ(TableLines(Army::Allied, TwoBaseChoice(Army::Allied, "Kyushu", "Russia", "Allied", on, "Allied", on)),
              [] {
                  // Kyushu's Russian lines: base 1 numbered 10 to 15, then base 2 numbered 0 to 5,
                  // with the same six classes in each.
                  Lines all = Numbered(10, {"RussiaCarsColumnA", "ZIS5_PC", "ZIS6_fuel", "GAZ67t", "GAZ67t", "ZIS6_fuel"}, "1");
                  for (const auto& l : Numbered(0, {"RussiaCarsColumnA", "ZIS5_PC", "ZIS6_fuel", "GAZ67t", "GAZ67t", "ZIS6_fuel"}, "1"))
                      all.push_back(l);
                  return all;
              }());
    const Lines usa = TableLines(Army::Allied, TwoBaseChoice(Army::Allied, "Kyushu", "USA", "Allied", on, "Allied", on));
    // Only base 1's six lines are compared. Its classes differ from the Allied lines of the
    // one-base maps, with WillisMB and two DiamondT_US.
    EXPECT_EQ(Lines(usa.begin(), usa.begin() + 6),
              Numbered(10, {"USACarsColumnA", "Chevrolet_medic_US", "WillisMB", "DiamondT_US", "DiamondT_US", "Chevrolet_flatbed_US"}, "1"));
    // New Guinea goes by its French name in French.
    modVar().LanguageOffset = 5000;
    // Base 2 is owned by Allied, so only base 1's five Axis lines remain. The French name selects
    // the block.
    EXPECT_EQ(TableLines(Army::Axis, TwoBaseChoice(Army::Axis, "Nouvelle Guinée", "Japon", "Axis", on, "Allied", on)).size(), 5u);
}

// Every key of both road chains selects its block, in the interface language; the lines each block
// appends, headers included; names in another letter case select nothing.
TEST_F(BaseColumns, TheRoadWritersSelectTheirBlockByEveryKey) {
    // axis and allied are the road line counts with headers included. A zero means the key selects
    // no block.
    const struct {
        const char* map;
        std::size_t axis, allied;
    } blocks[] = {
        {"Pacific", 43, 46},           {"Pacific (Reduced Palms)", 43, 46},
        {"Darwin", 76, 73},            {"Malvinas/Falklands", 80, 67},
        {"Channel - kt", 43, 33},      {"Berlin", 74, 64},
        {"Crimea", 85, 74},            {"Gulf of Finland", 61, 100},
        {"Kuban", 83, 100},            {"Moscow Winter", 66, 84},
        {"Moscow Summer", 66, 84},     {"Ardennes Winter", 52, 68},
        {"Ardennes Summer", 52, 68},   {"Normandy", 52, 61},
        {"Normandy March (Brit Base)", 52, 59}, {"Normandy January (Brit Base)", 52, 59},
        {"Online Concentric Islands", 84, 55},  {"Online 3", 72, 37},
        {"Stalingrad Summer", 101, 71}, {"Stalingrad Winter", 101, 71},
        {"Smolensk", 67, 60},          {"Desert", 69, 41},
        {"Wake Island", 41, 41},       {"Palau", 27, 27},
        {"Midway", 15, 15},            {"Tarawa", 25, 25},
        {"Guadalcanal", 12, 12},       {"Kyushu", 0, 0},
        {"Burma", 38, 30},             {"Italy (Fiction)", 42, 58},
        {"Norway Winter", 50, 44},     {"Norway", 50, 44},
        {"Desert Online", 50, 47},     {"M.T.O", 127, 51},
        {"Kiev", 76, 52},              {"Manchuria", 86, 55},
        {"Malta", 122, 96},            {"Sardegna", 71, 59},
        {"Slovakia Winter", 64, 56},   {"Slovakia", 64, 56},
        {"Bessarabia", 66, 86},        {"Murmansk Winter", 73, 102},
        {"Murmansk Summer", 73, 102},  {"Singapore", 57, 47},
        {"crimea", 0, 0},              {"Darwin ", 0, 0},
        {"CHANNEL - KT", 0, 0},        {"Stalingrad en Hiver", 0, 0},
        {"burma", 0, 0},               {"Murmansk", 0, 0},
        {"malta", 0, 0},
    };
    for (const auto& b : blocks) {
        // A fresh choice with only the map set, so the nation and the bases are left at their
        // defaults.
        EXPECT_EQ(Roads(Army::Axis, {.map = b.map}).size(), b.axis) << b.map;
        EXPECT_EQ(Roads(Army::Allied, {.map = b.map}).size(), b.allied) << b.map;
    }
    const Lines pacific = Roads(Army::Axis, {.map = "Pacific"});
    // The two Pacific keys select one and the same block, line for line.
    EXPECT_EQ(pacific, Roads(Army::Axis, {.map = "Pacific (Reduced Palms)"}));
    // The Allied roads start with a header, and its chief number is 10.
    EXPECT_EQ(Roads(Army::Allied, {.map = "Normandy"}).front(), "[10_Chief_Road]");
    EXPECT_NE(Roads(Army::Allied, {.map = "Normandy"}), Roads(Army::Allied, {.map = "Normandy March (Brit Base)"}));
    // The nation never changes the roads.
    EXPECT_EQ(Roads(Army::Axis, {.map = "Crimea", .nation = "Japan"}), Roads(Army::Axis, {.map = "Crimea", .nation = "Germany"}));
    EXPECT_EQ(Roads(Army::Allied, {.map = "Sardegna", .nation = "Russia"}), Roads(Army::Allied, {.map = "Sardegna", .nation = "USA"}));
    // The two Norway keys share one block, as the counts in the table above also show.
    EXPECT_EQ(Roads(Army::Axis, {.map = "Norway"}), Roads(Army::Axis, {.map = "Norway Winter"}));

    modVar().LanguageOffset = 5000;
    // French names select their blocks with the same counts as their English keys: 101, 84 and 52.
    EXPECT_EQ(Roads(Army::Axis, {.map = "Stalingrad en Hiver"}).size(), 101u);
    EXPECT_EQ(Roads(Army::Allied, {.map = "Moscou en Hiver"}).size(), 84u);
    EXPECT_EQ(Roads(Army::Axis, {.map = "Ardennes en Eté"}).size(), 52u);
    // Darwin has one name in both languages, so it still matches in French.
    EXPECT_EQ(Roads(Army::Axis, {.map = "Darwin"}).size(), 76u);
    // The English names of translated maps give nothing in French.
    EXPECT_TRUE(Roads(Army::Axis, {.map = "Stalingrad Winter"}).empty());
    EXPECT_TRUE(Roads(Army::Allied, {.map = "Moscow Winter"}).empty());
}

// The chief numbers of the "[n_Chief_Road]" headers.
std::set<int> RoadChiefs(const Lines& roads) {
    // A set, so duplicate headers collapse and their order is lost. RoadHeaders below keeps both.
    std::set<int> chiefs;
    for (const std::string& line : roads)
        if (line.starts_with('[')) chiefs.insert(std::stoi(line.substr(1)));
    return chiefs;
}

std::set<int> ChiefNumbers(const Lines& chiefs) {
    std::set<int> numbers;
    // substr(2) drops the two leading blanks. "  10_Chief Vehicles.X 1" gives 10.
    for (const std::string& line : chiefs) numbers.insert(std::stoi(line.substr(2)));
    return numbers;
}

// No chief without its road and no road without its chief: a chief whose block has no section for it
// is left out, and a map whose roads are still to come writes no chief line.
TEST_F(BaseColumns, EveryColumnIsWrittenWithItsRoadAndEveryRoadWithItsColumn) {
    // 48 maps; the count below depends on this number.
    const char* maps[] = {"Pacific", "Pacific (Reduced Palms)", "Darwin", "Malvinas/Falklands", "Channel - kt", "Berlin",
                          "Crimea", "Gulf of Finland", "Kuban", "Moscow Winter", "Moscow Summer", "Ardennes Winter",
                          "Ardennes Summer", "Normandy", "Normandy March (Brit Base)", "Normandy January (Brit Base)",
                          "Online Concentric Islands", "Online 3", "Stalingrad Summer", "Stalingrad Winter", "Smolensk",
                          "Desert", "Wake Island", "Palau", "Midway", "Tarawa", "Guadalcanal", "Burma", "Italy (Fiction)",
                          "Norway", "Norway Winter", "Desert Online", "M.T.O", "Kiev", "Manchuria", "Malta", "Sardegna",
                          "Slovakia", "Slovakia Winter", "Bessarabia", "Murmansk Summer", "Murmansk Winter", "Singapore",
                          "The Slot 1944", "New Guinea", "Sakishima", "Okinawa", "Kyushu"};
    int written = 0;
    for (const char* map : maps)
        for (Army side : {Army::Axis, Army::Allied})
            for (const char* nation : {"Japan", "Russia", "Germany"}) {
                // Both bases take part and the plane list is "All", so every base's columns on the
                // two-base maps can be written.
                const ColumnChoice choice{.map = map, .nation = nation, .planeList = "All", .baseTakesPart = {true, true}};
                const Lines chiefs = Chiefs(side, choice);
                // As sets, the chief numbers of both bases (10 to 15 and 0 to 5) meet the headers
                // of both blocks.
                EXPECT_EQ(ChiefNumbers(chiefs), RoadChiefs(Roads(side, choice))) << map << " " << nation;
                EXPECT_EQ(chiefs.empty(), side == Army::Axis && std::string(map) == "Kyushu") << map;
                // Counts the map, side and nation combinations that wrote at least one chief line.
                written += !chiefs.empty();
            }
    // 2 * 3 * 48 = 288 combinations; Kyushu's Axis side with its three nations takes off 3, which
    // gives 285.
    EXPECT_EQ(written, 2 * 3 * 48 - 3);  // every map, both sides, every nation; but Kyushu's Axis side
    // Channel - kt's Axis chief 5 has no road: five columns where the table has six.
    EXPECT_EQ(TableLines(Army::Axis, {.map = "Channel - kt", .nation = "Germany"}).size(), 6u);
    // The road writer has no section for chief 5, so chiefs 0 to 4 remain.
    EXPECT_EQ(Chiefs(Army::Axis, {.map = "Channel - kt", .nation = "Germany"}),
              Numbered(0, {"OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t"}, "2"));
    // Sardegna's Axis chief 5 and base 2's chief 5 on The Slot 1944 and New Guinea have no road either.
    EXPECT_EQ(ChiefNumbers(Chiefs(Army::Axis, {.map = "Sardegna", .nation = "Germany"})), (std::set<int>{0, 1, 2, 3, 4}));
    for (const char* map : {"The Slot 1944", "New Guinea"})
        for (Army side : {Army::Axis, Army::Allied}) {
            // Only base 2 takes part. Its table still lists six columns, but chief 5 is dropped
            // for want of a road.
            const ColumnChoice base2{.map = map, .nation = "Japan", .baseTakesPart = {false, true}};
            EXPECT_EQ(TableLines(side, base2).size(), 6u) << map;
            EXPECT_EQ(ChiefNumbers(Chiefs(side, base2)), (std::set<int>{0, 1, 2, 3, 4})) << map;
        }
}

// The headers of the airbase column roads, in their order.
std::vector<int> RoadHeaders(const Lines& roads) {
    // Unlike RoadChiefs, this keeps the headers' order and any repeats. That lets the test check
    // that base 1's block comes first and how each block orders its sections.
    std::vector<int> chiefs;
    for (const std::string& line : roads)
        if (line.starts_with('[')) chiefs.push_back(std::stoi(line.substr(1)));
    return chiefs;
}

// On a two-base map each side's road writer appends the block of every base that it owns with its
// vehicle option on, base 1's first; the four shared maps give both sides the same lines.
TEST_F(BaseColumns, TheRoadsOfATwoBaseMapFollowEachBasesOwnerAndOption) {
    // Field 1 is "1"; owner and options together decide whether a base's block is written.
    const char* on = "1|0|1";
    // Base 2 of The Slot 1944 writes its sections in the order 0, 3, 1, 2, 4. The headers are
    // compared as written, not sorted.
    const std::vector<int> slot1{10, 11, 12, 13, 14}, slot2{0, 3, 1, 2, 4};
    const std::vector<int> six1{10, 11, 12, 13, 14, 15}, six2{0, 1, 2, 3, 4, 5};
    // Joins base 1's headers with base 2's, in that order.
    auto both = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        Army side;
        const char* map;
        const char *owner1, *options1, *owner2, *options2;
        // lines counts every line written, headers included.
        std::size_t lines;
        std::vector<int> headers;
    } cases[] = {
        {Army::Axis, "The Slot 1944", "Axis", on, "Axis", on, 228, both(slot1, slot2)},
        {Army::Allied, "The Slot 1944", "Allied", on, "Allied", on, 228, both(slot1, slot2)},
        {Army::Axis, "The Slot 1944", "Axis", "0|1", "Axis", on, 121, slot2},
        {Army::Axis, "The Slot 1944", "Axis", on, "Axis", "", 107, slot1},
        {Army::Axis, "New Guinea", "Allied", on, "Axis", on, 77, {0, 1, 2, 3, 4}},
        {Army::Allied, "New Guinea", "Allied", on, "Axis", on, 88, {10, 11, 12, 13, 14}},
        {Army::Allied, "Sakishima", "Allied", on, "Allied", on, 106 + 146, both(six1, six2)},
        {Army::Axis, "Okinawa", "Axis", on, "Allied", on, 59, six1},
        {Army::Allied, "Okinawa", "Axis", on, "Allied", on, 83, six2},
        {Army::Allied, "Kyushu", "Allied", on, "Allied", on, 180, both(six1, six2)},
        {Army::Allied, "Kyushu", "Allied", on, "Axis", on, 110, six1},
        {Army::Axis, "Kyushu", "Axis", on, "Axis", on, 0, {}},
        {Army::Axis, "Okinawa", "Axis", "1", "Axis", "", 59, six1},
        {Army::Axis, "Okinawa", "Axis", " 1|1", "axis", on, 0, {}},
        {Army::Allied, "Okinawa", "Axis", on, "Axis", on, 0, {}},
    };
    // Every case uses "USA", since the nation does not change the roads. The owners and options go
    // through the globals set by TwoBaseChoice.
    for (const auto& c : cases) {
        const Lines roads = Roads(c.side, TwoBaseChoice(c.side, c.map, "USA", c.owner1, c.options1, c.owner2, c.options2));
        // Worked sum: The Slot 1944 with both bases on gives 228 = 107 (base 1 alone) + 121 (base
        // 2 alone). Kyushu's 180 less base 1's 110 leaves 70 for base 2.
        EXPECT_EQ(roads.size(), c.lines) << c.map << " " << c.owner1 << " " << c.owner2;
        EXPECT_EQ(RoadHeaders(roads), c.headers) << c.map << " " << c.owner1 << " " << c.owner2;
    }
    // The shared maps: base 1 of Okinawa is the same whichever side owns it.
    EXPECT_EQ(Roads(Army::Axis, TwoBaseChoice(Army::Axis, "Okinawa", "Japan", "Axis", on, "Allied", "0")),
              Roads(Army::Allied, TwoBaseChoice(Army::Allied, "Okinawa", "USA", "Allied", on, "Axis", "0")));
    // New Guinea by its French name in French, and not by its English one.
    modVar().LanguageOffset = 5000;
    // Both New Guinea bases are Axis-owned and on, so 165 = 77 + 88: both blocks are appended,
    // though the Axis side owns them.
    EXPECT_EQ(Roads(Army::Axis, TwoBaseChoice(Army::Axis, "Nouvelle Guinée", "Japon", "Axis", on, "Axis", on)).size(), 165u);
    EXPECT_TRUE(Roads(Army::Axis, TwoBaseChoice(Army::Axis, "New Guinea", "Japon", "Axis", on, "Axis", on)).empty());
    // Okinawa keeps its name in French. 142 = 59 + 83, both bases' blocks.
    EXPECT_EQ(Roads(Army::Axis, TwoBaseChoice(Army::Axis, "Okinawa", "Japon", "Axis", on, "Axis", on)).size(), 142u);
}

// The lines the Parts single out: Manchuria's Axis section 4 changes speed after its seventh key line;
// Murmansk's Axis section 3 is a key line and its closing line; the blocks with one leading blank keep
// their headers at the margin; the three-decimal values of the two-base maps stand as given.
TEST_F(BaseColumns, TheSingledOutLinesStandAsGiven) {
    // Collects the point lines after the header "[chief_Chief_Road]", up to the next "[" line or
    // the end.
    const auto section = [](const Lines& roads, int chief) {
        Lines points;
        const auto header = std::find(roads.begin(), roads.end(), "[" + std::to_string(chief) + "_Chief_Road]");
        for (auto line = header + 1; line < roads.end() && !line->starts_with('['); ++line) points.push_back(*line);
        return points;
    };
    const Lines manchuria = section(Roads(Army::Axis, {.map = "Manchuria"}), 4);
    // The section has eleven lines. Only the first ten are checked below; the eleventh is left
    // out.
    ASSERT_EQ(manchuria.size(), 11u);
    for (std::size_t k = 0; k < 10; ++k)
        EXPECT_TRUE(manchuria[k].ends_with(k < 7 ? " 0 2 3.055555582046509" : " 0 2 3.472222328186035")) << manchuria[k];
    const Lines murmansk = section(Roads(Army::Axis, {.map = "Murmansk Summer"}), 3);
    // A section of only two lines: the key line checked below and one more.
    ASSERT_EQ(murmansk.size(), 2u);
    EXPECT_TRUE(murmansk[0].ends_with(" 120.00 0 2 3.055555582046509"));
    // Exactly one leading blank: a blank first, and a non-blank second character.
    EXPECT_TRUE(murmansk[0].starts_with(' ') && murmansk[0][1] != ' ');
    // In these Allied blocks the headers start with "[". Burma's other lines start with two
    // blanks, and M.T.O's with one.
    for (const char* map : {"M.T.O", "Burma"})
        for (const std::string& line : Roads(Army::Allied, {.map = map}))
            EXPECT_TRUE(line.starts_with('[') || (line.starts_with(' ') && (line[1] == ' ') == (std::string(map) == "Burma")))
                << map << ": '" << line << "'";
    for (const std::string& line : section(Roads(Army::Axis, {.map = "Burma"}), 5))
        if (line.size() > 40) { EXPECT_TRUE(line.ends_with(" 1.6666667461395264")) << line; }
    const char* on = "1";
    // Base 2 is Axis-owned, so the Allied writer appends only base 1's block, with sections 10 to
    // 15.
    const Lines okinawa = Roads(Army::Allied, TwoBaseChoice(Army::Allied, "Okinawa", "USA", "Allied", on, "Axis", on));
    // The three-decimal coordinate must stay as written, not rounded to two places.
    EXPECT_TRUE(section(okinawa, 10)[6].ends_with(" 25797.100 120.00")) << section(okinawa, 10)[6];
    EXPECT_TRUE(section(okinawa, 15)[4].ends_with(" 26197.100 120.00")) << section(okinawa, 15)[4];
    // Again only base 1's block, with sections 10 to 14, since base 2 is Axis-owned.
    const Lines newGuinea = Roads(Army::Allied, TwoBaseChoice(Army::Allied, "New Guinea", "USA", "Allied", on, "Axis", on));
    EXPECT_TRUE(section(newGuinea, 13)[19].starts_with("  21915.100 ")) << section(newGuinea, 13)[19];
    // find instead of ends_with, since these values sit inside the line.
    EXPECT_TRUE(section(newGuinea, 10)[0].find(" 120.00 0 13 2.6388890743255615") != std::string::npos);
}

}  // namespace
}  // namespace sortiva
