// The maps that each plane list offers, in English and in French, and the map-list window's heights.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generator/map_choice/map_list.h"
#include "shell/language.h"
#include "shell/list_entry_texts.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/map_choice_program.h"
#include "ui/collation.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::MapChoiceProgram;
using Names = std::set<std::string>;

// Set union by value: the left operand arrives as a copy, so neither named set changes, and a map
// held by both sets (such as "Slovakia Winter") appears once.
Names operator+(Names names, const Names& more) {
    names.insert(more.begin(), more.end());
    return names;
}

// The maps offered whether or not mod content is allowed; TheCountsOfTheLists expects exactly
// these 37 from All without mod content.
const Names allAlways = {"Ardennes Summer",
                         "Berlin",
                         "Bessarabia",
                         "Burma",
                         "Crimea",
                         "Desert",
                         "Desert Online",
                         "Guadalcanal",
                         "Gulf of Finland",
                         "Italy (Fiction)",
                         "Kiev",
                         "Kuban",
                         "Kyushu",
                         "M.T.O",
                         "Manchuria",
                         "Midway",
                         "Moscow Summer",
                         "Moscow Winter",
                         "Murmansk Summer",
                         "Murmansk Winter",
                         "New Guinea",
                         "Normandy",
                         "Norway",
                         "Okinawa",
                         "Online 3",
                         "Online Concentric Islands",
                         "Pacific",
                         "Pacific (Reduced Palms)",
                         "Palau",
                         "Singapore",
                         "Slovakia",
                         "Slovakia Winter",
                         "Smolensk",
                         "Stalingrad Summer",
                         "Stalingrad Winter",
                         "Tarawa",
                         "Wake Island"};
// The 11 maps that All adds when mod content is allowed, so All then holds 37 + 11 = 48.
const Names allWithModContent = {"Ardennes Winter",
                                 "Channel - kt",
                                 "Darwin",
                                 "Malta",
                                 "Malvinas/Falklands",
                                 "Normandy January (Brit Base)",
                                 "Normandy March (Brit Base)",
                                 "Norway Winter",
                                 "Sakishima",
                                 "Sardegna",
                                 "The Slot 1944"};
const Names aceExpansion = {"Ardennes Summer",
                            "Ardennes Winter",
                            "Berlin",
                            "Crimea",
                            "Desert",
                            "Gulf of Finland",
                            "Kuban",
                            "Moscow Summer",
                            "Moscow Winter",
                            "Normandy",
                            "Online 3",
                            "Online Concentric Islands",
                            "Pacific",
                            "Pacific (Reduced Palms)",
                            "Smolensk",
                            "Stalingrad Summer",
                            "Stalingrad Winter"};
const Names pacificFighters = {"Guadalcanal", "Kyushu", "Midway", "New Guinea", "Okinawa",
                               "Pacific",     "Palau",  "Tarawa", "Wake Island"};
// "Slovakia Winter" is also in allAlways, yet Mods lists it as well: 11 + 1 gives the 12 expected
// for Mods.
const Names mods = allWithModContent + Names{"Slovakia Winter"};

// The French names of the maps that the string table names.
const std::map<std::string, std::string> frenchNames = {
    {"Berlin", "Berlin"},
    {"Crimea", "Crimée"},
    {"Desert", "Désert"},
    {"Guadalcanal", "Guadalcanal"},
    {"Gulf of Finland", "Golfe de Finlande"},
    {"Kuban", "Kuban"},
    {"Midway", "Midway"},
    {"Moscow Summer", "Moscou en Eté"},
    {"Moscow Winter", "Moscou en Hiver"},
    {"New Guinea", "Nouvelle Guinée"},
    {"Normandy", "Normandie"},
    {"Online 3", "En Ligne - 3"},
    {"Online Concentric Islands", "En Ligne - Iles Concentriques"},
    {"Pacific", "Pacifique"},
    {"Pacific (Reduced Palms)", "Pacifique - Palmiers Diminués"},
    {"Palau", "Palau"},
    {"Smolensk", "Smolensk"},
    {"Stalingrad Summer", "Stalingrad en Eté"},
    {"Stalingrad Winter", "Stalingrad en Hiver"},
    {"Tarawa", "Tarawa"},
    {"Wake Island", "Ile de Wake"},
    {"Ardennes Summer", "Ardennes en Eté"},
    {"Ardennes Winter", "Ardennes en Hiver"},
};

// Maps with no French entry keep their English name, e.g. "Kiev" and "Burma" come back unchanged.
std::string FrenchName(const std::string& map) {
    const auto found = frenchNames.find(map);
    return found == frenchNames.end() ? map : found->second;
}

Names InFrench(const Names& english) {
    Names french;
    for (const std::string& map : english)
        french.insert(FrenchName(map));
    return french;
}

// One row per plane list. `first` is the map expected to be current after the fill, and the two
// heights are compared exactly.
struct PlaneListCase {
    const char* planeList;  // "All" stands for the list's own text in the language
    Names maps;
    std::string first;
    int windowHeight, listHeight;
};

// Each row chooses its plane list by setting the combo's text and then checks five things: the set
// of entries shown, that no entry repeats, collation order, which map is current, and the heights
// of both the window and its list box. MapChoiceProgram(french) builds the window in the language
// under test.
void ExpectMapLists(bool french) {
    MapChoiceProgram program(french);
    fmQuickMis& w = program.window();
    fmMapList& maps = program.maps();
    const PlaneListCase cases[] = {
        {"Ace Expansion", aceExpansion, "Ardennes Summer", 4500, 3750},
        {"Pacific Fighters", pacificFighters, "Guadalcanal", 2850, 1985},
        {"Mods", mods, "Ardennes Winter", 3450, 2700},
        {"All", allAlways + allWithModContent, "Ardennes Summer", 8100, 7305},
    };
    const char* language = french ? "French" : "English";
    for (const PlaneListCase& c : cases) {
        // "All" is replaced by interface text 482, so the French run sets the translated name of
        // the list. The other three lists are named the same in both languages.
        const std::string planeList = std::string(c.planeList) == "All" ? InterfaceText(482) : c.planeList;
        w.cboPlaneLists.setText(planeList);
        const std::vector<std::string> shown = Entries(maps.lstMaps);
        // Compared as sets; order and repeats are checked separately below.
        EXPECT_EQ(Names(shown.begin(), shown.end()), french ? InFrench(c.maps) : c.maps)
            << planeList << " " << language;
        // A set drops repeats, so equal sets together with equal sizes show that no map is listed
        // twice.
        EXPECT_EQ(shown.size(), c.maps.size()) << planeList << " " << language << ": no map twice";
        // The list stands sorted, and its first map is the current map.
        EXPECT_TRUE(std::is_sorted(
            shown.begin(), shown.end(),
            [](const std::string& a, const std::string& b) { return ui::collatesBefore(a, b); }))
            << planeList;
        // The expected current map is the row's first map, translated in the French run.
        EXPECT_EQ(CurrentMap(), french ? FrenchName(c.first) : c.first) << planeList << " " << language;
        EXPECT_EQ(maps.height(), c.windowHeight) << planeList;
        EXPECT_EQ(maps.lstMaps.height(), c.listHeight) << planeList;
    }
}

TEST(MapList, EachPlaneListOffersItsMapsInEnglish) {
    ExpectMapLists(false);
}

TEST(MapList, EachPlaneListOffersItsMapsInFrench) {
    ExpectMapLists(true);
}

TEST(MapList, TheCountsOfTheLists) {
    testing::TestApp test;
    // 37 and 48 are allAlways alone and allAlways plus allWithModContent. The second argument
    // makes the difference.
    EXPECT_EQ(MapsOfPlaneList(PlaneList::All, false).size(), 37u);
    EXPECT_EQ(MapsOfPlaneList(PlaneList::All, true).size(), 48u);
    EXPECT_EQ(MapsOfPlaneList(PlaneList::AceExpansion, true).size(), 17u);
    EXPECT_EQ(MapsOfPlaneList(PlaneList::PacificFighters, true).size(), 9u);
    EXPECT_EQ(MapsOfPlaneList(PlaneList::Mods, true).size(), 12u);
    const std::vector<std::string> all = MapsOfPlaneList(PlaneList::All, false);
    EXPECT_EQ(Names(all.begin(), all.end()), allAlways);
}

TEST(MapList, WithoutModContentAllKeepsItsOwnMapsAndModsChangesNothing) {
    testing::QuickMissionProgram program;  // mod content not allowed
    fmQuickMis& w = program.window();
    fmMapList& maps = app().form<fmMapList>();
    const std::vector<std::string> all = Entries(maps.lstMaps);
    EXPECT_EQ(Names(all.begin(), all.end()), allAlways);

    // "Mods" named without mod content (the list itself does not offer it then).
    maps.lstMaps.setListIndex(maps.lstMaps.findExact("Kiev"));
    // The name is added by hand because without mod content the combo does not offer it, and
    // PlaneListNamed rejects "Mods" then.
    w.cboPlaneLists.addItem("Mods");
    w.cboPlaneLists.setText("Mods");
    // Choosing the rejected name leaves the All entries and both heights as they were, and Kiev
    // stays current. A real fill instead chooses the first map again.
    EXPECT_EQ(Entries(maps.lstMaps), all);
    EXPECT_EQ(CurrentMap(), "Kiev");
    EXPECT_EQ(maps.height(), 8100);
    EXPECT_EQ(maps.lstMaps.height(), 7305);
}

TEST(MapList, EveryFillChoosesTheFirstMapAgain) {
    MapChoiceProgram program;
    program.chooseInList("Kiev");
    ASSERT_EQ(CurrentMap(), "Kiev");
    // Unlike the rejected "Mods" above, a recognised list refills and resets the current map to
    // the first entry of the sorted list.
    program.window().cboPlaneLists.setText("All");
    EXPECT_EQ(CurrentMap(), "Ardennes Summer");
}

TEST(MapList, ThePlaneListIsNamedInEitherLanguage) {
    testing::TestApp test;
    // "Tous" is accepted even with the English flag false. Matching is case-sensitive, and "Mods"
    // needs the flag true; empty or unknown names give nullopt.
    EXPECT_EQ(PlaneListNamed("All", false), PlaneList::All);
    EXPECT_EQ(PlaneListNamed("Tous", false), PlaneList::All);
    EXPECT_EQ(PlaneListNamed("Ace Expansion", false), PlaneList::AceExpansion);
    EXPECT_EQ(PlaneListNamed("Pacific Fighters", false), PlaneList::PacificFighters);
    EXPECT_EQ(PlaneListNamed("Mods", true), PlaneList::Mods);
    EXPECT_EQ(PlaneListNamed("Mods", false), std::nullopt);
    EXPECT_EQ(PlaneListNamed("all", true), std::nullopt);
    EXPECT_EQ(PlaneListNamed("", true), std::nullopt);
}

}  // namespace
}  // namespace sortiva
