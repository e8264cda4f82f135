/*
 * Tests the map tables. LoadPathNames maps whole "MAP .../load.ini" lines to maps, and
 * MapNameFromLoadIni gives a line's map name in the current language or "No Support". HeldMapNames
 * freezes the display names to the language at its making, the target table gives shipping and
 * vehicle flags per map name, and SetPacificBaseSides sets the base sides from the map selected in
 * fmMapList. chooseLanguage sets both the language index and its offset in modVar(), so every name
 * looked up through the string table follows the choice.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "generator/dialogs/fmMapList.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

// Both fields are set together, as a translation would set them, because string-table lookups read
// the offset.
void chooseLanguage(int language) {
    modVar().LanguageIndex = std::int16_t(language);
    modVar().LanguageOffset = std::int16_t(GetLanguageOffset(std::int16_t(language)));
}

// 52 distinct keys plus two Slovakia winter lines that differ only in the case of "MAP"/"Map".
// Every key must begin with one of those words and name a map of MapTargetTable, and exactly 5 of
// the 52 begin with "Map".
TEST(LoadPathNames, FiftyTwoKeysAndTheSlovakiaWinterLines) {
    testing::TestApp test;
    const auto table = LoadPathNames();
    const std::set<std::string_view> added = {"Map Slovakia/load_winter.ini", "MAP Slovakia/load_winter.ini"};
    std::set<std::string_view> keys;
    std::set<std::string_view> knownMaps;
    for (const MapTargets& row : MapTargetTable())
        knownMaps.insert(MapDisplayName(row.map));
    int smallMapKeyword = 0;
    for (const LoadPathName& row : table) {
        EXPECT_TRUE(keys.insert(row.mapLine).second) << row.mapLine << " stands twice";
        EXPECT_TRUE(row.mapLine.starts_with("MAP ") || row.mapLine.starts_with("Map ")) << row.mapLine;
        EXPECT_EQ(knownMaps.count(MapDisplayName(row.map)), 1u) << row.mapLine;
        if (row.mapLine.starts_with("Map ") && !added.contains(row.mapLine)) ++smallMapKeyword;
    }
    // 52 + 2 = 54 rows, with no key repeated.
    EXPECT_EQ(table.size(), 52u + added.size());
    EXPECT_EQ(smallMapKeyword, 5) << "five keys begin with \"Map\"";
    for (std::string_view line : added)
        EXPECT_TRUE(keys.contains(line)) << line;
}

class MapNameFromLoadIniTest : public ::testing::TestWithParam<int> {
protected:
    testing::TestApp test;
};

// Lines match only whole and in exact case: leading or trailing spaces, "berlin", "Map Berlin" or
// "Load_winter" all give "No Support". Several lines may name one map, such as the three Malta
// lines, and names without a translation read the same in both languages.
TEST_P(MapNameFromLoadIniTest, WholeLinesExactly) {
    const bool french = GetParam() == 1;
    chooseLanguage(GetParam());
    struct Case {
        const char* line;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {"MAP Berlin/load.ini", "Berlin", "Berlin"},
        {"MAP Moscow/load.ini", "Moscow Winter", "Moscou en Hiver"},
        {"MAP Moscow/sload.ini", "Moscow Summer", "Moscou en Eté"},
        {"MAP Ardennes/wload.ini", "Ardennes Winter", "Ardennes en Hiver"},
        {"MAP ardennes/GW_winload.ini", "Ardennes Winter", "Ardennes en Hiver"},
        {"MAP Net8Islands/load.ini", "Pacific", "Pacifique"},
        {"MAP Net8Islands/load_v2.ini", "Pacific (Reduced Palms)", "Pacifique - Palmiers Diminués"},
        {"MAP mrz_Malta/mrz_load_high.ini", "Malta", "Malta"},
        {"MAP mrz_Malta/mrz_load.ini", "Malta", "Malta"},
        {"MAP mrz_Malta/mrz_load_medium.ini", "Malta", "Malta"},
        {"MAP Japan1/load.ini", "Kyushu", "Kyushu"},
        {"MAP Okinawa/load.ini", "Okinawa", "Okinawa"},
        {"MAP Mbug_Slovakia_winter/load.ini", "Slovakia Winter", "Slovakia Winter"},
        {"Map Slovakia/load_winter.ini", "Slovakia Winter", "Slovakia Winter"},
        {"MAP Slovakia/load_winter.ini", "Slovakia Winter", "Slovakia Winter"},
        {"Map CAN_Channel/CAN_40_load.ini", "Channel - Cannon", "Channel - Cannon"},
        {"Map NTL_Darwin_Small/NTL_Darwin_Small_load.ini", "Darwin", "Darwin"},
        {"MAP berlin/load.ini", "No Support", "No Support"},
        {"MAP Ardennes/GW_winload.ini", "No Support", "No Support"},
        {"Map Berlin/load.ini", "No Support", "No Support"},
        {"MAP Kt_channel/load.ini", "No Support", "No Support"},
        {"  MAP Berlin/load.ini", "No Support", "No Support"},
        {"MAP Berlin/load.ini ", "No Support", "No Support"},
        {"MAP Slovakia/Load_winter.ini", "No Support", "No Support"},
        {"", "No Support", "No Support"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapNameFromLoadIni(c.line), french ? c.french : c.english) << '"' << c.line << '"';
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MapNameFromLoadIniTest, ::testing::Values(0, 1));

// While held, the maps' names are those of the language at the holding, for every entry that names a map;
// a nested holding takes the names again, and once none is held the names follow the language again.
TEST(HeldMapNames, GiveTheNamesOfTheLanguageAtTheirMaking) {
    testing::TestApp test;
    chooseLanguage(0);
    // A group of entries 210 and 211; contains() compares against the names in force at the time
    // of the call.
    const MapGroup moscow{210, 211};
    {
        const HeldMapNames english;
        // While held, each entry in the held range reads exactly as UIString gave it at the
        // holding.
        for (int entry = HeldMapNames::kFirstEntry; entry < HeldMapNames::kFirstEntry + HeldMapNames::kEntries;
             ++entry)
            EXPECT_EQ(MapDisplayName(entry), UIString(entry)) << entry;
        EXPECT_EQ(MapDisplayName(MapName("Kyushu")), "Kyushu");
        EXPECT_TRUE(moscow.contains("Moscow Winter"));
        // Switching to French inside the holding leaves entry 211 as "Moscow Winter".
        chooseLanguage(1);
        EXPECT_EQ(MapDisplayName(211), "Moscow Winter");
        EXPECT_TRUE(moscow.contains("Moscow Winter"));
        {
            // A nested holding takes the now-current French names; when it ends, the outer English
            // names apply again.
            const HeldMapNames french;
            EXPECT_EQ(MapDisplayName(211), "Moscou en Hiver");
            EXPECT_TRUE(moscow.contains("Moscou en Hiver"));
            EXPECT_FALSE(moscow.contains("Moscow Winter"));
        }
        EXPECT_EQ(MapDisplayName(211), "Moscow Winter");
    }
    // With no holding left, the names follow the current language, French here.
    EXPECT_EQ(MapDisplayName(211), "Moscou en Hiver");
    EXPECT_FALSE(moscow.contains("Moscow Winter"));
}

// Each map name stands once in the target table: 49 names, split by their (shipping, vehicles)
// answers as 5 + 30 + 7 + 7 = 49.
TEST(MapTargets, CountsPerAnswer) {
    testing::TestApp test;
    std::map<std::pair<bool, bool>, int> perAnswer;
    std::set<std::string_view> names;
    for (const MapTargets& row : MapTargetTable()) {
        ++perAnswer[{row.shipping, row.vehicles}];
        EXPECT_TRUE(names.insert(MapDisplayName(row.map)).second) << MapDisplayName(row.map);
    }
    // 23 maps of the string table and 26 fixed names.
    EXPECT_EQ(names.size(), 49u);
    const std::map<std::pair<bool, bool>, int> stated = {
        {{true, true}, 5}, {{true, false}, 30}, {{false, true}, 7}, {{false, false}, 7}};
    EXPECT_EQ(perAnswer, stated);
}

struct TargetCase {
    const char* map;
    bool shipping;
    bool vehicles;
};

// In English only exact English names match: the French "Crimée", a lower-case or space-padded
// name, an unknown map and the empty string all answer false to both.
TEST(MapTargets, EnglishNames) {
    testing::TestApp test;
    const TargetCase cases[] = {
        {"Crimea", true, true},
        {"Normandy January (Brit Base)", true, true},
        {"Normandy March (Brit Base)", true, true},
        {"Pacific (Reduced Palms)", true, false},
        {"Kyushu", true, false},
        {"Okinawa", true, false},
        {"Darwin", true, false},
        {"Desert Online", true, false},
        {"M.T.O", true, false},
        {"Berlin", false, true},
        {"Stalingrad Winter", false, true},
        {"Ardennes Summer", false, false},
        {"Slovakia", false, false},
        {"Burma", false, false},
        {"Kiev", false, false},
        {"Murmansk Winter", false, false},
        {"Crimée", false, false},
        {"crimea", false, false},
        {"Crimea ", false, false},
        {"Kursk", false, false},
        {"", false, false},
    };
    for (const TargetCase& c : cases) {
        EXPECT_EQ(MapHasShippingTargets(c.map), c.shipping) << c.map;
        EXPECT_EQ(MapHasVehicleTargets(c.map), c.vehicles) << c.map;
    }
}

// In French the French names match and the English ones no longer do; names that read the same in
// both languages, like Kyushu, Okinawa and Berlin, keep their answers.
TEST(MapTargets, FrenchNames) {
    testing::TestApp test;
    chooseLanguage(1);
    const TargetCase cases[] = {
        {"Crimée", true, true},          {"Crimea", false, false},  {"Moscou en Hiver", false, true},
        {"Moscow Winter", false, false}, {"Kyushu", true, false},   {"Okinawa", true, false},
        {"Berlin", false, true},         {"Normandie", true, true},
    };
    for (const TargetCase& c : cases) {
        EXPECT_EQ(MapHasShippingTargets(c.map), c.shipping) << c.map;
        EXPECT_EQ(MapHasVehicleTargets(c.map), c.vehicles) << c.map;
    }
}

class PacificBaseSidesTest : public ::testing::Test {
protected:
    // The sides after choosing the map, starting from sides no map sets.
    std::pair<std::string, std::string> sidesOn(const char* map) {
        ui::ListBox& maps = test.app().form<fmMapList>().lstMaps;
        maps.clear();
        maps.addItem(map);
        maps.setListIndex(0);
        mainSV().CurBase1 = "base 1";
        mainSV().CurBase2 = "base 2";
        SetPacificBaseSides();
        return {mainSV().CurBase1, mainSV().CurBase2};
    }
    testing::TestApp test;
};

// Midway, Tarawa, Wake Island, Guadalcanal and Palau set only the first side, while New Guinea and
// Okinawa set both. Other maps, a wrongly cased name and a name of the other language change
// nothing.
TEST_F(PacificBaseSidesTest, OnePlaceForEachPacificMap) {
    using Sides = std::pair<std::string, std::string>;
    EXPECT_EQ(sidesOn("Midway"), Sides("Allied", "base 2"));
    EXPECT_EQ(sidesOn("Tarawa"), Sides("Axis", "base 2"));
    EXPECT_EQ(sidesOn("Wake Island"), Sides("Axis", "base 2"));
    EXPECT_EQ(sidesOn("Guadalcanal"), Sides("Allied", "base 2"));
    EXPECT_EQ(sidesOn("Palau"), Sides("Axis", "base 2"));
    EXPECT_EQ(sidesOn("New Guinea"), Sides("Allied", "Axis"));
    EXPECT_EQ(sidesOn("Okinawa"), Sides("Allied", "Axis"));
    for (const char* map : {"Kyushu", "Sakishima", "The Slot 1944", "Berlin", "Ile de Wake", "midway"})
        EXPECT_EQ(sidesOn(map), Sides("base 1", "base 2")) << map;
    // In French only the French names set the sides, and the English "Wake Island" no longer does.
    chooseLanguage(1);
    EXPECT_EQ(sidesOn("Ile de Wake"), Sides("Axis", "base 2"));
    EXPECT_EQ(sidesOn("Nouvelle Guinée"), Sides("Allied", "Axis"));
    EXPECT_EQ(sidesOn("Wake Island"), Sides("base 1", "base 2"));
}

// With an empty list nothing is selected: CurrentMap() is empty and both sides stay as they were.
TEST_F(PacificBaseSidesTest, NoMapChosenChangesNothing) {
    test.app().form<fmMapList>().lstMaps.clear();
    mainSV().CurBase1 = "Axis";
    mainSV().CurBase2 = "Allied";
    SetPacificBaseSides();
    EXPECT_EQ(mainSV().CurBase1, "Axis");
    EXPECT_EQ(mainSV().CurBase2, "Allied");
    EXPECT_EQ(CurrentMap(), "");
}

}  // namespace
}  // namespace sortiva
