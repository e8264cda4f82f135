/*
 * These tests check the built-in aircraft-to-nation table and GetAircraftNation, which answers
 * from that table first. Names the table lacks fall back to the mod file's entries when mod
 * content is allowed, and otherwise to "USA". RAAF-flagged rows answer "RA" only when the map
 * chosen in fmMapList is exactly "Darwin". NationNameToCode turns the nation names of mod entries
 * into codes. Most tests build their own TestApp, so the map list, mod flag and program folder
 * start fresh.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "generator/dialogs/fmMapList.h"
#include "shell/ace_variants.h"
#include "shell/aircraft_tests.h"
#include "shell/main_sv.h"
#include "shell/nations.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

// Names the built-in table lacked for aircraft of the plane lists, and the nation each now has.
const std::map<std::string, std::string> addedNations = {
    {"HE_162D", "GER"}, {"ME_163B1A", "GER"}, {"YAK_3R", "RU"}, {"A5M4", "JA"}};

// Rows for the added names are checked one by one and left out of the counts. Rows flagged for
// RAAF on Darwin are counted under an "RA/" prefix. The total is the 351 counted rows plus the 4
// added ones, 355 in all.
TEST(NationTable, CountsPerNation) {
    const auto table = AircraftNations();
    std::set<std::string_view> names;
    std::map<std::string, int> perNation;
    for (const AircraftNation& row : table) {
        // insert(...).second is false when the name is already in the set, which flags a duplicate
        // row.
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " stands twice";
        if (addedNations.count(std::string(row.name)) != 0) {
            EXPECT_EQ(row.nation, addedNations.at(std::string(row.name))) << row.name;
            continue;
        }
        ++perNation[(row.raafOnDarwin ? "RA/" : "") + std::string(row.nation)];
    }
    EXPECT_EQ(table.size(), 351u + addedNations.size());
    const std::map<std::string, int> stated = {{"USA", 55},   {"UK", 20},   {"RU", 97}, {"IT", 16},
                                               {"GER", 81},   {"JA", 42},   {"RO", 3},  {"FR", 3},
                                               {"RA/USA", 7}, {"RA/UK", 27}};
    EXPECT_EQ(perNation, stated);
}

// Each built-in flyable aircraft must match a table name exactly with ==. The added names are also
// checked through GetAircraftNation itself.
TEST(NationTable, EveryFlyableAircraftHasANation) {
    testing::TestApp test;
    for (std::string_view name : BuiltInFlyableAircraft()) {
        bool found = false;
        // found stays true once set, so the scan only asks whether any row matches.
        for (const AircraftNation& row : AircraftNations())
            found = found || row.name == name;
        EXPECT_TRUE(found) << name;
    }
    for (const auto& [name, nation] : addedNations)
        EXPECT_EQ(GetAircraftNation(name), nation) << name;
}

// at() throws if a variant's base class is missing from nationOfBase, which also fails the test.
TEST(GetAircraftNation, AceVariantsTakeTheNationOfTheirBaseClass) {
    testing::TestApp test;
    const std::map<std::string, std::string> nationOfBase = {
        {"BF_109G6", "GER"},  {"BF_109G10", "GER"}, {"JU_87G1", "GER"}, {"ME_262A1A", "GER"},
        {"I_16TYPE24", "RU"}, {"LA_7", "RU"},       {"MIG_3", "RU"},    {"P_39N", "RU"},
        {"P_39Q10", "RU"},    {"YAK_9T", "RU"}};
    for (const AceVariant& variant : AceVariants)
        EXPECT_EQ(GetAircraftNation(variant.code), nationOfBase.at(std::string(variant.baseClass)))
            << variant.code;
}

class DarwinRows : public ::testing::Test {
protected:
    // An empty map name leaves the list with no item and no selection, the "no map chosen" case.
    void chooseMap(const char* map) {
        ui::ListBox& maps = test.app().form<fmMapList>().lstMaps;
        maps.clear();
        if (*map) {
            maps.addItem(map);
            maps.setListIndex(0);
        }
    }
    testing::TestApp test;
};

TEST_F(DarwinRows, TheRaafFliesThemOnDarwinOnly) {
    struct Case {
        const char* aircraft;
        const char* elsewhere;
        const char* onDarwin;
    };
    const Case cases[] = {
        {"P_40E", "USA", "RA"},      {"P_51D5NT", "USA", "RA"},      {"P_51B", "USA", "RA"},
        {"SPITFIRE9E", "UK", "RA"},  {"SEAFIRE3", "UK", "RA"},       {"SPITFIRE1", "UK", "RA"},
        {"P_51D20NA", "USA", "USA"}, {"HurricaneMkIIb", "UK", "UK"}, {"BF_109G6", "GER", "GER"},
    };
    // Only the exact text "Darwin" switches the RAAF rows to "RA". Other case, a trailing blank,
    // another map or no map all leave the usual nation. Rows without the RAAF flag, such as
    // P_51D20NA, never change.
    for (const char* map : {"", "Berlin", "darwin", "Darwin ", "Darwin"}) {
        chooseMap(map);
        const bool darwin = std::string(map) == "Darwin";
        for (const Case& c : cases)
            EXPECT_EQ(GetAircraftNation(c.aircraft), darwin ? c.onDarwin : c.elsewhere)
                << c.aircraft << " on \"" << map << '"';
    }
}

// The table compares names exactly, case included. "sm79i" therefore misses it, and with mod
// content allowed but no mod file it falls back to "USA", as the empty name does.
TEST(GetAircraftNation, ComparesNamesExactly) {
    testing::TestApp test;
    EXPECT_EQ(GetAircraftNation("I_250 (MiG-13)"), "RU");
    EXPECT_EQ(GetAircraftNation("Hawk81A-2"), "USA");
    EXPECT_EQ(GetAircraftNation("TomahawkMkIIa"), "UK");
    EXPECT_EQ(GetAircraftNation("IAR_81C"), "RO");
    EXPECT_EQ(GetAircraftNation("MSMORKO"), "FR");
    EXPECT_EQ(GetAircraftNation("HE_162B"), "GER");
    EXPECT_EQ(GetAircraftNation("KI_43_II"), "JA");
    EXPECT_EQ(GetAircraftNation("SM79i"), "IT");
    mainSV().AllowModContent = -1;
    EXPECT_EQ(GetAircraftNation("sm79i"), "USA") << "not in the table, no mod file";
    EXPECT_EQ(GetAircraftNation(""), "USA");
}

// Fields are trimmed and names are matched without case, but the name asked for is not trimmed,
// and the later entry wins. The nation field goes through NationNameToCode: "Italy" gives "IT",
// while "France" and a missing field give "". Table names such as BF_109G6 and YAK_3R keep their
// table nation whatever the file says.
TEST(GetAircraftNation, ModAircraftFromTheFile) {
    testing::TestApp test;
    test.programFolder().write("SVModFlyable.txt",
                               " MODGER = Allied = Germany =Folder\r\n"
                               "TWICE=Axis=Germany=A\r\n"
                               "TWICE=Axis=Japan=B\r\n"
                               "AIONLY=Allied\r\n"
                               ";COMMENTED=Axis=Italy=C\r\n"
                               "ODD=Allied=France=D\r\n"
                               "AUSSIE=Allied=RAAF=E\r\n"
                               "KIWI=Allied=rnzaf=F\r\n"
                               "BF_109G6=Axis=Italy=G\r\n"
                               "YAK_3R=Axis=Germany=H\r\n");
    struct Case {
        const char* name;
        const char* withModContent;
        const char* without;
    };
    const Case cases[] = {
        {"MODGER", "GER", "USA"},                                // blanks around the fields
        {"modger", "GER", "USA"},    {" MODGER", "USA", "USA"},  // the name asked for is not trimmed
        {"TWICE", "JA", "USA"},                                  // the later entry wins
        {"AIONLY", "", "USA"},                                   // no nation field
        {"COMMENTED", "USA", "USA"}, {"ODD", "", "USA"},         // a nation the mod tools do not offer
        {"AUSSIE", "RA", "USA"},     {"KIWI", "RZ", "USA"},
        {"bf_109g6", "IT", "USA"},                            // outside the table, which is exact
        {"BF_109G6", "GER", "GER"},  {"YAK_3R", "RU", "RU"},  // the table answers first
        {"UNKNOWN", "USA", "USA"},
    };
    // Each case runs with mod content allowed and then not allowed; without it, every name outside
    // the table gives "USA".
    for (const Case& c : cases) {
        mainSV().AllowModContent = -1;
        EXPECT_EQ(GetAircraftNation(c.name), c.withModContent) << c.name;
        mainSV().AllowModContent = 0;
        EXPECT_EQ(GetAircraftNation(c.name), c.without) << c.name << " without mod content";
    }
}

// Names match in any case but are not trimmed, so " Germany" and "Germany " give "". Unknown and
// empty names also give "".
TEST(NationNameToCode, LowerCasedNamesOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"Japan", "JA"},   {"GERMANY", "GER"}, {"italy", "IT"},      {"USA", "USA"},  {"Great Britain", "UK"},
        {"Romania", "RO"}, {"Russia", "RU"},   {"RAAF", "RA"},       {"RNZAF", "RZ"}, {" Germany", ""},
        {"Germany ", ""},  {"France", ""},     {"GreatBritain", ""}, {"", ""},
    };
    for (const auto& [name, code] : cases)
        EXPECT_EQ(NationNameToCode(name), code) << '"' << name << '"';
}

}  // namespace
}  // namespace sortiva
