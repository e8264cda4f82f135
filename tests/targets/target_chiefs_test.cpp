// The target columns' chief lines, their trains and the road tables appended for them: the column classes,
// the blocks by base owner, the trains and the dispatch of every map, each chief with its road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/target_column_roads.h"
#include "shell/language.h"
#include "shell/maps.h"
#include "support/list_entries.h"
#include "support/test_app.h"
#include "targets/column_names.h"
#include "targets/target_chiefs.h"
#include "targets/target_column_dispatch.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

using Lines = std::vector<std::string>;

// The simulator class of each column named by an interface string; the letters of the classes do not follow
// the string numbers everywhere.
constexpr struct {
    int entry;
    const char* simulatorClass;
} kNamedClasses[] = {
    {961, "Vehicles.USACarsColumnA"},     {962, "Vehicles.USACarsColumnB"},
    {963, "Vehicles.USACarsColumnC"},     {964, "Vehicles.GermanyCarsColumnA"},
    {965, "Vehicles.GermanyCarsColumnB"}, {966, "Vehicles.GermanyCarsColumnC"},
    {967, "Vehicles.GermanyCarsColumnE"}, {968, "Vehicles.GermanyCarsColumnD"},
    {969, "Vehicles.RussiaCarsColumnA"},  {970, "Vehicles.RussiaCarsColumnB"},
    {971, "Vehicles.RussiaCarsColumnD"},  {972, "Vehicles.RussiaCarsColumnE"},
    {973, "Vehicles.RussiaCarsColumnC"},
};
// The Japanese columns are named alike in both languages; transport column II is class B, not C.
constexpr struct {
    const char* name;
    const char* simulatorClass;
} kJapaneseClasses[] = {
    {"Japanese Command Staff Column", "Vehicles.JapanCarsColumnA"},
    {"Japanese Transport Column I", "Vehicles.JapanCarsColumnC"},
    {"Japanese Transport Column II", "Vehicles.JapanCarsColumnB"},
};

// The class of a column name as the tables above give it in the interface language: the first entry whose
// string is the name, a Japanese column, or else a tank column code.
std::string ExpectedClass(std::string_view name) {
    for (const auto& n : kNamedClasses)
        if (UIString(n.entry) == name) return n.simulatorClass;
    for (const auto& j : kJapaneseClasses)
        if (name == j.name) return j.simulatorClass;
    return "Armor." + std::string(name);
}

TEST(ColumnClasses, EachDisplayNameOfTheInterfaceLanguageHasItsClass) {
    testing::TestApp test;
    for (const int offset : {0, 5000}) {
        modVar().LanguageOffset = std::int16_t(offset);
        for (const auto& n : kNamedClasses)
            EXPECT_EQ(GetColumnClass(UIString(n.entry)), n.simulatorClass) << n.entry;
        for (const auto& j : kJapaneseClasses)
            EXPECT_EQ(GetColumnClass(j.name), j.simulatorClass) << j.name;
    }
    // Any other name is a tank column code, and so is a name of the other language or of other case.
    EXPECT_EQ(GetColumnClass("4-PzVIE"), "Armor.4-PzVIE");
    EXPECT_EQ(GetColumnClass("American Supply Column Type 1"), "Armor.American Supply Column Type 1");
    modVar().LanguageOffset = 0;
    EXPECT_EQ(GetColumnClass("american supply column type 1"), "Armor.american supply column type 1");
    EXPECT_EQ(GetColumnClass(""), "Armor.");
}

// While held, the columns' names are those of the language at the holding, for every entry that names a
// column; a nested holding takes the names again, and once none is held they follow the language.
TEST(HeldColumnNames, GiveTheNamesOfTheLanguageAtTheirMaking) {
    testing::TestApp test;
    modVar().LanguageOffset = 0;
    const std::string english = UIString(961);
    {
        const HeldColumnNames held;
        for (int entry = HeldColumnNames::kFirstEntry;
             entry < HeldColumnNames::kFirstEntry + HeldColumnNames::kEntries; ++entry)
            EXPECT_EQ(ColumnDisplayName(entry), UIString(entry)) << entry;
        EXPECT_EQ(ColumnDisplayName(ColumnName("Japanese Transport Column I")), "Japanese Transport Column I");
        modVar().LanguageOffset = 5000;
        ASSERT_NE(UIString(961), english);
        EXPECT_EQ(ColumnDisplayName(961), english);
        EXPECT_EQ(GetColumnClass(english), "Vehicles.USACarsColumnA");
        {
            const HeldColumnNames french;
            EXPECT_EQ(ColumnDisplayName(961), UIString(961));
            EXPECT_EQ(GetColumnClass(english), "Armor." + english);
        }
        EXPECT_EQ(ColumnDisplayName(961), english);
    }
    EXPECT_EQ(ColumnDisplayName(961), UIString(961));
    EXPECT_EQ(GetColumnClass(english), "Armor." + english);
    modVar().LanguageOffset = 0;
}

// The column table with its names taken once gives each name the class of its first row, for every name of
// either language, the fixed names and names close to them, in a language whose names are all missing (and so
// all the same empty name, where the first row decides), and under names held in another language.
TEST(ColumnClasses, TheTableGivesEachNameTheClassOfItsFirstRow) {
    testing::TestApp test;
    std::vector<std::string> names = {"Japanese Command Staff Column",
                                      "Japanese Transport Column I",
                                      "Japanese Transport Column II",
                                      "4-T34",
                                      "3-Jagdpanther",
                                      "",
                                      " "};
    for (const int offset : {0, 5000}) {
        modVar().LanguageOffset = std::int16_t(offset);
        for (int entry = 961; entry <= 973; ++entry)
            names.push_back(UIString(entry));
    }
    for (std::size_t k = 0, known = names.size(); k < known; ++k) {
        if (names[k].empty()) continue;
        std::string lower = names[k];
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        names.insert(names.end(), {lower, names[k] + " ", names[k].substr(0, names[k].size() - 1)});
    }
    const auto classOf = [](const ColumnClassTable& table, std::string_view name) {
        const ColumnClassParts parts = table.classOf(name);
        return std::string(parts.head) + std::string(parts.tail);
    };
    for (const int offset : {0, 5000, 20000}) {
        modVar().LanguageOffset = std::int16_t(offset);
        if (offset == 20000) {
            ASSERT_EQ(UIString(961), "");
        }
        const ColumnClassTable table;
        for (const std::string& name : names)
            EXPECT_EQ(classOf(table, name), ExpectedClass(name)) << offset << " " << name;
    }
    EXPECT_EQ(classOf(ColumnClassTable(), ""), "Vehicles.USACarsColumnA");

    modVar().LanguageOffset = 0;
    const std::string english = UIString(961);
    const HeldColumnNames held;
    modVar().LanguageOffset = 5000;
    const ColumnClassTable table;
    EXPECT_EQ(classOf(table, english), "Vehicles.USACarsColumnA");
    EXPECT_EQ(classOf(table, UIString(961)), "Armor." + UIString(961));
    modVar().LanguageOffset = 0;
}

TargetColumnChoices Choices(std::string_view map) {
    TargetColumnChoices c;
    c.map = map;
    c.alliedColumns = {"American Supply Column Type 1", "American Supply Column Type 2", "4-T34", "4-T34"};
    c.axisColumns = {"German Supply Column Type 1", "Japanese Transport Column II", "3-Jagdpanther", "2-PzVIE"};
    return c;
}

Lines Chiefs(const TargetColumnChoices& c) {
    ui::TextList store("lstQuickMisFile");
    AddGroundAttackChiefs(store, c);
    return testing::Entries(store);
}

Lines Roads(const TargetColumnChoices& c) {
    ui::TextList store("lstQuickMisFile");
    AddGroundAttackRoads(store, c);
    return testing::Entries(store);
}

const Lines axisBlock = {"  20_Chief Vehicles.GermanyCarsColumnA 2", "  21_Chief Vehicles.JapanCarsColumnB 2",
                         "  22_Chief Armor.3-Jagdpanther 2", "  23_Chief Armor.2-PzVIE 2"};
const Lines alliedBlock = {"  30_Chief Vehicles.USACarsColumnA 1", "  31_Chief Vehicles.USACarsColumnB 1",
                           "  32_Chief Armor.4-T34 1", "  33_Chief Armor.4-T34 1"};

Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The same columns under other chief numbers or another army.
Lines Renumbered(const Lines& block, int firstChief, char army) {
    Lines lines;
    for (std::size_t k = 0; k < block.size(); ++k) {
        std::string line = "  " + std::to_string(firstChief + int(k)) + block[k].substr(4);
        line.back() = army;
        lines.push_back(line);
    }
    return lines;
}

TEST(TargetChiefLines, AxisColumnsThenAlliedColumnsThenTheTrainsOfTheMap) {
    testing::TestApp test;
    const struct {
        const char* map;
        Lines trains;
    } cases[] = {
        {"Berlin", {"  24_Chief Trains.Germany_CivilTrain 2", "  34_Chief Trains.USSR_CargoTrain 1"}},
        {"Kuban", {"  24_Chief Trains.Germany_CargoTrain 2", "  34_Chief Trains.USSR_CargoTrain 1"}},
        {"Normandy", {"  24_Chief Trains.Germany_CargoFuelTrain 2", "  34_Chief Trains.USSR_CivilTrain 1"}},
        // The maps with a British base drive the Normandy roads, trains included.
        {"Normandy March (Brit Base)",
         {"  24_Chief Trains.Germany_CargoFuelTrain 2", "  34_Chief Trains.USSR_CivilTrain 1"}},
        {"Normandy January (Brit Base)",
         {"  24_Chief Trains.Germany_CargoFuelTrain 2", "  34_Chief Trains.USSR_CivilTrain 1"}},
        {"Stalingrad Summer", {"  34_Chief Trains.USSR_CivilTrain 1"}},
        {"Stalingrad Winter", {"  34_Chief Trains.USSR_CivilTrain 1"}},
        // Their roads hold no train, so Crimea and Moscow have none.
        {"Crimea", {}},
        {"Moscow Summer", {}},
        {"Moscow Winter", {}},
        {"Smolensk", {}},
        {"Online 3", {}},
        {"Ardennes Winter", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Chiefs(Choices(c.map)), Joined({axisBlock, alliedBlock, c.trains})) << c.map;
}

TEST(TargetChiefLines, OnATwoBaseMapTheBlocksFollowTheOwnersOfTheBases) {
    testing::TestApp test;
    const struct {
        const char *base1, *base2;
        Lines expected;
    } cases[] = {
        {"Allied", "Axis", Joined({alliedBlock, axisBlock})},
        // Base 1's block first, whichever side owns it.
        {"Axis", "Allied", Joined({Renumbered(axisBlock, 30, '2'), Renumbered(alliedBlock, 20, '1')})},
        {"Allied", "Allied", Joined({alliedBlock, Renumbered(alliedBlock, 20, '1')})},
        {"Axis", "Axis", Joined({Renumbered(axisBlock, 30, '2'), axisBlock})},
        // An owner that is no side has no columns.
        {"", "Axis", axisBlock},
        {"Allied", "allied", alliedBlock},
        {"Neutral", "", {}},
    };
    for (const char* map : {"New Guinea", "Okinawa", "Kyushu"})
        for (const auto& c : cases) {
            TargetColumnChoices choices = Choices(map);
            choices.twoBaseMap = true;
            choices.base1Owner = c.base1;
            choices.base2Owner = c.base2;
            EXPECT_EQ(Chiefs(choices), c.expected) << map << " " << c.base1 << "/" << c.base2;
        }
}

// The road table's lines as a procedure appends them.
Lines TableLines(RoadTableProcedure table) {
    ui::TextList store("lstQuickMisFile");
    table(store);
    return testing::Entries(store);
}

TEST(TargetColumnRoadDispatch, EachMapAppendsItsTwentyAndThenItsThirtySeries) {
    testing::TestApp test;
    const struct {
        MapName map;
        RoadTableProcedure series20, series30;
    } cases[] = {
        {203, AddChiefRoads20Berlin, AddChiefRoads30Berlin},
        {204, AddChiefRoads20Crimea, AddChiefRoads30Crimea},
        {208, AddChiefRoads20Kuban, AddChiefRoads30Kuban},
        {210, AddChiefRoads20Moscow, AddChiefRoads30Moscow},
        {211, AddChiefRoads20Moscow, AddChiefRoads30Moscow},
        {224, AddChiefRoads20Ardennes, AddChiefRoads30Ardennes},
        {225, AddChiefRoads20Ardennes, AddChiefRoads30Ardennes},
        {213, AddChiefRoads20Normandy, AddChiefRoads30Normandy},
        {"Normandy March (Brit Base)", AddChiefRoads20Normandy, AddChiefRoads30Normandy},
        {"Normandy January (Brit Base)", AddChiefRoads20Normandy, AddChiefRoads30Normandy},
        {220, AddChiefRoads20Stalingrad, AddChiefRoads30Stalingrad},
        {221, AddChiefRoads20Stalingrad, AddChiefRoads30Stalingrad},
        {219, AddChiefRoads20Smolensk, AddChiefRoads30Smolensk},
        {214, AddChiefRoads20Online3, AddChiefRoads30Online3},
    };
    for (const int offset : {0, 5000}) {
        modVar().LanguageOffset = std::int16_t(offset);
        for (const auto& c : cases) {
            const std::string map(MapDisplayName(c.map));
            EXPECT_EQ(Roads(Choices(map)), Joined({TableLines(c.series20), TableLines(c.series30)})) << map;
        }
        // A map of the earlier editions in the other language has no row.
        EXPECT_EQ(Roads(Choices(offset ? "Moscow Winter" : "Moscou en Hiver")), Lines{});
    }
}

// The maps named alike in both languages, the 1946 and mod maps among them, find their own tables.
TEST(TargetColumnRoadDispatch, MapsNamedAlikeInBothLanguagesFindTheirTables) {
    testing::TestApp test;
    const RoadTableProcedure none = nullptr;
    const struct {
        const char* map;
        RoadTableProcedure series20, series30;
    } cases[] = {
        {"Okinawa", AddChiefRoads20Okinawa, AddChiefRoads30Okinawa},
        {"Kyushu", AddChiefRoads20Kyushu, AddChiefRoads30Kyushu},
        {"Burma", AddChiefRoads20Burma, AddChiefRoads30Burma},
        {"Italy (Fiction)", AddChiefRoads20ItalyFiction, AddChiefRoads30ItalyFiction},
        {"Norway Winter", AddChiefRoads20Norway, AddChiefRoads30Norway},
        {"Norway", AddChiefRoads20Norway, AddChiefRoads30Norway},
        {"Desert Online", AddChiefRoads20DesertOnline, AddChiefRoads30DesertOnline},
        {"M.T.O", AddChiefRoads20MTO, AddChiefRoads30MTO},
        {"Darwin", none, AddChiefRoads30Darwin},
        {"Kiev", AddChiefRoads20Kiev, AddChiefRoads30Kiev},
        {"Manchuria", AddChiefRoads20Manchuria, AddChiefRoads30Manchuria},
        {"Murmansk Winter", AddChiefRoads20Murmansk, AddChiefRoads30Murmansk},
        {"Murmansk Summer", AddChiefRoads20Murmansk, AddChiefRoads30Murmansk},
        {"Singapore", AddChiefRoads20Singapore, AddChiefRoads30Singapore},
        {"Slovakia Winter", AddChiefRoads20Slovakia, AddChiefRoads30Slovakia},
        {"Slovakia", AddChiefRoads20Slovakia, AddChiefRoads30Slovakia},
        {"Bessarabia", AddChiefRoads20Bessarabia, AddChiefRoads30Bessarabia},
        {"Sardegna", AddChiefRoads20Sardegna, AddChiefRoads30Sardegna},
    };
    for (const int offset : {0, 5000}) {
        modVar().LanguageOffset = std::int16_t(offset);
        for (const auto& c : cases) {
            const TargetColumnRoads* row = TargetColumnRoadsOf(c.map);
            ASSERT_NE(row, nullptr) << c.map;
            EXPECT_EQ(row->series20 ? row->series20->roads : none, c.series20) << c.map;
            EXPECT_EQ(row->series30 ? row->series30->roads : none, c.series30) << c.map;
        }
    }
    // A name differing in case or blanks is another map.
    for (const char* map : {"okinawa", "Norway ", "MTO"}) EXPECT_EQ(TargetColumnRoadsOf(map), nullptr) << map;
}

// The first maps of the 1946 family append their axis table and then their allied table, found by the
// exact display name alone; the two Norway maps drive the same roads.
TEST(TargetColumnRoadDispatch, TheLaid1946MapsAppendBothTablesByTheirExactNames) {
    testing::TestApp test;
    const struct {
        const char* map;
        RoadTableProcedure series20, series30;
    } cases[] = {
        {"Burma", AddChiefRoads20Burma, AddChiefRoads30Burma},
        {"Italy (Fiction)", AddChiefRoads20ItalyFiction, AddChiefRoads30ItalyFiction},
        {"Norway", AddChiefRoads20Norway, AddChiefRoads30Norway},
        {"Norway Winter", AddChiefRoads20Norway, AddChiefRoads30Norway},
        {"Desert Online", AddChiefRoads20DesertOnline, AddChiefRoads30DesertOnline},
        {"M.T.O", AddChiefRoads20MTO, AddChiefRoads30MTO},
        {"Kiev", AddChiefRoads20Kiev, AddChiefRoads30Kiev},
        {"Manchuria", AddChiefRoads20Manchuria, AddChiefRoads30Manchuria},
        {"Murmansk Winter", AddChiefRoads20Murmansk, AddChiefRoads30Murmansk},
        {"Murmansk Summer", AddChiefRoads20Murmansk, AddChiefRoads30Murmansk},
        {"Singapore", AddChiefRoads20Singapore, AddChiefRoads30Singapore},
        {"Bessarabia", AddChiefRoads20Bessarabia, AddChiefRoads30Bessarabia},
        {"Slovakia Winter", AddChiefRoads20Slovakia, AddChiefRoads30Slovakia},
        {"Slovakia", AddChiefRoads20Slovakia, AddChiefRoads30Slovakia},
        {"Sardegna", AddChiefRoads20Sardegna, AddChiefRoads30Sardegna},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(TargetColumnRoadsLaid(c.map)) << c.map;
        const Lines roads = Roads(Choices(c.map));
        EXPECT_EQ(roads, Joined({TableLines(c.series20), TableLines(c.series30)})) << c.map;
        EXPECT_EQ(roads.front(), "[20_Chief_Road]") << c.map;
    }
    EXPECT_EQ(Roads(Choices("Norway")), Roads(Choices("Norway Winter")));
    EXPECT_EQ(Roads(Choices("Murmansk Winter")), Roads(Choices("Murmansk Summer")));
    EXPECT_EQ(Roads(Choices("Slovakia Winter")), Roads(Choices("Slovakia")));
    // "[30_Chief_Road]" right after the last line of the axis section "[23_Chief_Road]".
    for (const auto& [map, axisLast] : {std::pair{"Manchuria", "  203107.02 153139.20 120.00"},
                                        std::pair{"Murmansk Winter", "  269772.88 30756.96 120.00"},
                                        std::pair{"Singapore", "  296080.50 252100.73 120.00"},
                                        std::pair{"Bessarabia", "  105493.73 63706.03 120.00"},
                                        std::pair{"Slovakia", "  145484.45 102100.27 120.00"},
                                        std::pair{"Sardegna", "  30999.67 44600.05 120.00"}}) {
        const Lines roads = Roads(Choices(map));
        const auto allied = std::find(roads.begin(), roads.end(), "[30_Chief_Road]");
        ASSERT_NE(allied, roads.begin()) << map;
        ASSERT_NE(allied, roads.end()) << map;
        EXPECT_EQ(*(allied - 1), axisLast) << map;
        EXPECT_EQ(*std::find_if(std::make_reverse_iterator(allied), roads.rend(),
                                [](const std::string& l) { return l.starts_with('['); }),
                  "[23_Chief_Road]")
            << map;
    }
    for (const char* map : {"burma", "Burma ", "Italy(Fiction)", "Italy (fiction)", "norway", "Norway  Winter", "Malta",
                            "desert online", "M.T.O.", "kiev", "Kiev ", "manchuria", "Murmansk", "Murmansk  Summer",
                            "murmansk winter", "singapore", "Singapore ",
                            "bessarabia", "Bessarabia ", "slovakia", "Slovakia  Winter", "Slovakia Winter "}) {
        EXPECT_FALSE(TargetColumnRoadsLaid(map)) << map;
        EXPECT_EQ(Roads(Choices(map)), Lines{}) << map;
    }
}

TEST(TargetColumnRoadDispatch, OnATwoBaseMapEachBaseOwnerDrivesItsBasesRoads) {
    testing::TestApp test;
    const struct {
        const char* map;
        RoadTableProcedure series20, series30;
    } maps[] = {
        {"New Guinea", AddChiefRoads20NewGuinea, AddChiefRoads30NewGuinea},
        {"Okinawa", AddChiefRoads20Okinawa, AddChiefRoads30Okinawa},
        {"Kyushu", AddChiefRoads20Kyushu, AddChiefRoads30Kyushu},
    };
    for (const auto& m : maps) {
        TargetColumnChoices choices = Choices(m.map);
        choices.twoBaseMap = true;
        for (const char* base1 : {"Allied", "Axis", "None"})
            for (const char* base2 : {"Axis", "Allied", ""}) {
                choices.base1Owner = base1;
                choices.base2Owner = base2;
                Lines expected;
                if (std::string(base2) != "") expected = TableLines(m.series20);
                if (std::string(base1) != "None") expected = Joined({expected, TableLines(m.series30)});
                EXPECT_EQ(Roads(choices), expected) << m.map << " " << base1 << "/" << base2;
            }
    }
}

// The chief numbers of the chief lines and of the road headers of a mission's target columns.
std::set<int> Numbers(const Lines& lines, bool roads) {
    std::set<int> numbers;
    for (const std::string& line : lines) {
        if (roads && line.starts_with('[')) numbers.insert(std::stoi(line.substr(1)));
        if (!roads) numbers.insert(std::stoi(line.substr(2)));
    }
    return numbers;
}

TEST(TargetColumnRoadDispatch, EveryChiefHasItsRoadAndEveryRoadItsChief) {
    testing::TestApp test;
    for (const int offset : {0, 5000}) {
        modVar().LanguageOffset = std::int16_t(offset);
        for (const MapGroup& maps : TargetColumnRoadMaps())
            for (const MapName& name : maps.names()) {
                const std::string map(MapDisplayName(name));
                for (const bool twoBases : {false, true})
                    for (const char* owner : {"Allied", "Axis", ""}) {
                        TargetColumnChoices c = Choices(map);
                        c.twoBaseMap = twoBases;
                        c.base1Owner = c.base2Owner = owner;
                        const std::set<int> chiefs = Numbers(Chiefs(c), false);
                        EXPECT_EQ(chiefs, Numbers(Roads(c), true)) << map << " " << owner;
                        EXPECT_TRUE(TargetColumnRoadsLaid(map)) << map;
                        EXPECT_EQ(chiefs.empty(), twoBases && *owner == 0) << map;
                    }
            }
    }
}

TEST(TargetColumnRoadDispatch, MapsWithoutRoadsHaveNoTargetColumns) {
    testing::TestApp test;
    for (const char* map : {"Malta", "Malvinas/Falklands", "Sakishima", "The Slot 1944", "Wake Island", "Desert"}) {
        EXPECT_EQ(TargetColumnRoadsOf(map), nullptr) << map;
        EXPECT_FALSE(TargetColumnRoadsLaid(map)) << map;
        EXPECT_EQ(Chiefs(Choices(map)), Lines{}) << map;
        EXPECT_EQ(Roads(Choices(map)), Lines{}) << map;
    }
    // Darwin has allied roads only: the axis always attacks there, at the allied columns. Its mission holds
    // chiefs 30 to 33 and their four sections, and no axis column, which would have no road.
    const TargetColumnRoads* darwin = TargetColumnRoadsOf("Darwin");
    ASSERT_NE(darwin, nullptr);
    EXPECT_FALSE(darwin->series20);
    EXPECT_TRUE(darwin->series30);
    EXPECT_TRUE(TargetColumnRoadsLaid("Darwin"));
    const Lines roads = Roads(Choices("Darwin"));
    EXPECT_EQ(roads, TableLines(AddChiefRoads30Darwin));
    ASSERT_EQ(roads.size(), 523u);
    EXPECT_EQ(roads.front(), "[30_Chief_Road]");
    EXPECT_EQ(roads.back(), "  43596.84 42687.86 120.00");
    EXPECT_EQ(Numbers(Chiefs(Choices("Darwin")), false), (std::set<int>{30, 31, 32, 33}));
    EXPECT_EQ(Numbers(roads, true), (std::set<int>{30, 31, 32, 33}));
}

}  // namespace
}  // namespace sortiva
