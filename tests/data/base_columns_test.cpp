// The airbase vehicle columns: the chief lines of every block by nation, plane list and base gate, in
// both languages; the road writers' choice of block; and every column written with its road.
#include <gtest/gtest.h>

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
    for (const BaseColumn& column : BaseColumns(side, choice)) lines.push_back(BaseColumnChiefLine(side, column));
    return lines;
}

Lines Chiefs(Army side, const ColumnChoice& choice) {
    ui::TextList store("lstQuickMisFile");
    AppendBaseColumnChiefs(store, side, choice);
    return store.items();
}

Lines Roads(Army side, const ColumnChoice& choice) {
    ui::TextList store("lstQuickMisFile");
    AppendBaseColumnRoads(store, side, choice);
    return store.items();
}

Lines Numbered(int first, std::initializer_list<const char*> classes, const char* digit) {
    Lines lines;
    for (const char* c : classes) lines.push_back("  " + std::to_string(first++) + "_Chief Vehicles." + c + " " + digit);
    return lines;
}

class BaseColumns : public ::testing::Test {
protected:
    void TearDown() override { modVar().LanguageOffset = 0; }
    testing::TestApp test;
};

TEST_F(BaseColumns, EachBlockTakesItsClassesByTheNationKeyInTheInterfaceLanguage) {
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
    for (const auto& c : cases) {
        modVar().LanguageOffset = std::int16_t(c.offset);
        EXPECT_EQ(TableLines(c.side, {.map = c.map, .nation = c.nation}), c.lines) << c.map << " / " << c.nation;
    }
}

TEST_F(BaseColumns, TheAxisColumnOfAOneBasePacificMapFollowsThePlaneListAndTheNation) {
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
        modVar().LanguageOffset = std::int16_t(c.offset);
        // In French the one-base Pacific maps go by their French names.
        const std::vector<std::string> islands = c.offset ? std::vector<std::string>{"Ile de Wake", "Palau"}
                                                          : std::vector<std::string>{"Wake Island", "Palau", "Midway",
                                                                                     "Tarawa", "Guadalcanal"};
        for (const std::string& island : islands)
            EXPECT_EQ(TableLines(Army::Axis, {.map = island, .nation = c.nation, .planeList = c.planeList}),
                      Lines{"  0_Chief Vehicles." + std::string(c.vehicleClass) + " 2"})
                << island << " / " << c.planeList << " / " << c.nation;
    }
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
    mainSV().CurBase1 = owner1;
    mainSV().CurBase2 = owner2;
    pacificAirbaseSV().MVBBase1Props = options1;
    pacificAirbaseSV().MVBBase2Props = options2;
    ColumnChoice choice = CurrentColumnChoice(side, nation);
    choice.map = map;
    return choice;
}

TEST_F(BaseColumns, EachBaseOfATwoBaseMapHasItsOwnGate) {
    const char* on = "1|1|0|1";
    const Lines okinawaJapan = Numbered(10, {"JapanCarsColumnB", "ZIS6_fuel", "GAZ67", "GAZ67t", "GAZ67t", "ZIS6_fuel"}, "2");
    Lines okinawaTwelve = okinawaJapan;
    for (const std::string& line : Numbered(0, {"JapanCarsColumnB", "ZIS6_fuel", "GAZ67", "GAZ67t", "GAZ67t", "ZIS6_fuel"}, "2"))
        okinawaTwelve.push_back(line);
    EXPECT_EQ(TableLines(Army::Axis, {.map = "Okinawa", .nation = "Japan", .baseTakesPart = {true, true}}), okinawaTwelve);

    const struct {
        Army side;
        const char* map;
        const char* nation;
        const char *owner1, *options1, *owner2, *options2;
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
        ASSERT_EQ(lines.size(), c.count) << c.map << " " << c.owner1 << " " << c.owner2;
        if (!c.count) continue;
        EXPECT_EQ(lines.front(), c.first) << c.map;
        EXPECT_EQ(lines.back(), c.last) << c.map;
    }
    // Kyushu's twelve Allied lines, Russian and American.
    EXPECT_EQ(TableLines(Army::Allied, TwoBaseChoice(Army::Allied, "Kyushu", "Russia", "Allied", on, "Allied", on)),
              [] {
                  Lines all = Numbered(10, {"RussiaCarsColumnA", "ZIS5_PC", "ZIS6_fuel", "GAZ67t", "GAZ67t", "ZIS6_fuel"}, "1");
                  for (const auto& l : Numbered(0, {"RussiaCarsColumnA", "ZIS5_PC", "ZIS6_fuel", "GAZ67t", "GAZ67t", "ZIS6_fuel"}, "1"))
                      all.push_back(l);
                  return all;
              }());
    const Lines usa = TableLines(Army::Allied, TwoBaseChoice(Army::Allied, "Kyushu", "USA", "Allied", on, "Allied", on));
    EXPECT_EQ(Lines(usa.begin(), usa.begin() + 6),
              Numbered(10, {"USACarsColumnA", "Chevrolet_medic_US", "WillisMB", "DiamondT_US", "DiamondT_US", "Chevrolet_flatbed_US"}, "1"));
    // New Guinea goes by its French name in French.
    modVar().LanguageOffset = 5000;
    EXPECT_EQ(TableLines(Army::Axis, TwoBaseChoice(Army::Axis, "Nouvelle Guinée", "Japon", "Axis", on, "Allied", on)).size(), 5u);
}

// Every key of both road chains selects its block, in the interface language; the lines each block
// appends, headers included; names in another letter case select nothing.
TEST_F(BaseColumns, TheRoadWritersSelectTheirBlockByEveryKey) {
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
        {"crimea", 0, 0},              {"Darwin ", 0, 0},
        {"CHANNEL - KT", 0, 0},        {"Stalingrad en Hiver", 0, 0},
    };
    for (const auto& b : blocks) {
        EXPECT_EQ(Roads(Army::Axis, {.map = b.map}).size(), b.axis) << b.map;
        EXPECT_EQ(Roads(Army::Allied, {.map = b.map}).size(), b.allied) << b.map;
    }
    const Lines pacific = Roads(Army::Axis, {.map = "Pacific"});
    EXPECT_EQ(pacific, Roads(Army::Axis, {.map = "Pacific (Reduced Palms)"}));
    EXPECT_EQ(Roads(Army::Allied, {.map = "Normandy"}).front(), "[10_Chief_Road]");
    EXPECT_NE(Roads(Army::Allied, {.map = "Normandy"}), Roads(Army::Allied, {.map = "Normandy March (Brit Base)"}));
    // The nation never changes the roads.
    EXPECT_EQ(Roads(Army::Axis, {.map = "Crimea", .nation = "Japan"}), Roads(Army::Axis, {.map = "Crimea", .nation = "Germany"}));

    modVar().LanguageOffset = 5000;
    EXPECT_EQ(Roads(Army::Axis, {.map = "Stalingrad en Hiver"}).size(), 101u);
    EXPECT_EQ(Roads(Army::Allied, {.map = "Moscou en Hiver"}).size(), 84u);
    EXPECT_EQ(Roads(Army::Axis, {.map = "Ardennes en Eté"}).size(), 52u);
    EXPECT_EQ(Roads(Army::Axis, {.map = "Darwin"}).size(), 76u);
    EXPECT_TRUE(Roads(Army::Axis, {.map = "Stalingrad Winter"}).empty());
    EXPECT_TRUE(Roads(Army::Allied, {.map = "Moscow Winter"}).empty());
}

// The chief numbers of the "[n_Chief_Road]" headers.
std::set<int> RoadChiefs(const Lines& roads) {
    std::set<int> chiefs;
    for (const std::string& line : roads)
        if (line.starts_with('[')) chiefs.insert(std::stoi(line.substr(1)));
    return chiefs;
}

std::set<int> ChiefNumbers(const Lines& chiefs) {
    std::set<int> numbers;
    for (const std::string& line : chiefs) numbers.insert(std::stoi(line.substr(2)));
    return numbers;
}

// No chief without its road and no road without its chief: a chief whose block has no section for it
// is left out, and a map whose roads are still to come writes no chief line.
TEST_F(BaseColumns, EveryColumnIsWrittenWithItsRoadAndEveryRoadWithItsColumn) {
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
                const ColumnChoice choice{.map = map, .nation = nation, .planeList = "All", .baseTakesPart = {true, true}};
                const Lines chiefs = Chiefs(side, choice);
                EXPECT_EQ(ChiefNumbers(chiefs), RoadChiefs(Roads(side, choice))) << map << " " << nation;
                EXPECT_EQ(chiefs.empty(), !BaseColumnRoadsLaid(side, map) || std::string(map) == "Kyushu") << map;
                written += !chiefs.empty();
            }
    EXPECT_EQ(written, 2 * 3 * 27);  // the maps of the earlier editions, both sides, every nation
    // Channel - kt's Axis chief 5 has no road: five columns where the table has six.
    EXPECT_EQ(TableLines(Army::Axis, {.map = "Channel - kt", .nation = "Germany"}).size(), 6u);
    EXPECT_EQ(Chiefs(Army::Axis, {.map = "Channel - kt", .nation = "Germany"}),
              Numbered(0, {"OpelBlitz6700A_fuel", "OpelBlitz6700A_fuel", "VW82t", "VW82t", "VW82t"}, "2"));
    // The roads to come: the 1946, add-on and two-base maps; where a side has no block, nothing is missing.
    for (const char* map : {"Burma", "Sardegna", "The Slot 1944", "New Guinea", "Okinawa"}) {
        EXPECT_FALSE(BaseColumnRoadsLaid(Army::Axis, map)) << map;
        EXPECT_FALSE(BaseColumnRoadsLaid(Army::Allied, map)) << map;
    }
    EXPECT_TRUE(BaseColumnRoadsLaid(Army::Axis, "Kyushu"));
    EXPECT_FALSE(BaseColumnRoadsLaid(Army::Allied, "Kyushu"));
    EXPECT_TRUE(BaseColumnRoadsLaid(Army::Axis, "Crimea"));
}

}  // namespace
}  // namespace sortiva
