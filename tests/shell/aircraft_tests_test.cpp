/*
 * Checks IsFlyable, IsModAircraft, IsSeaplane and IsInModFlyableList against the built-in
 * catalogues and against the mod aircraft file SVModFlyable.txt in the program folder. The
 * built-in lists match whole, exact text and, for the cases listed, answer the same with
 * AllowModContent at 0 or -1. The mod file counts only when AllowModContent is -1, and its codes
 * then compare without regard to case. A fixture writes that file and fills the quick mission
 * form's all-planes list, which IsFlyable also needs for a mod code. The file is read again at
 * each call, so rewriting it changes the next answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/ace_variants.h"
#include "shell/aircraft_names.h"
#include "shell/aircraft_tests.h"
#include "shell/main_sv.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

// Case-sensitive whole-text comparison, scanning the list from the start.
bool contains(std::span<const AircraftCode> list, std::string_view name) {
    return std::ranges::any_of(list, [name](const AircraftCode& code) { return code == name; });
}

// The flyable list holds display names, never the class codes behind them, and no ace variant;
// every mod-type aircraft must also be flyable.
TEST(AircraftTestLists, HoldWhatTheCataloguesPromise) {
    const auto flyable = BuiltInFlyableAircraft();
    EXPECT_EQ(flyable.size(), 256u);
    EXPECT_EQ(std::set<std::string_view>(flyable.begin(), flyable.end()).size(), flyable.size())
        << "no name twice";
    for (const DisplayNamePair& pair : DisplayNamePairs()) {
        EXPECT_TRUE(contains(flyable, pair.displayName)) << pair.displayName;
        EXPECT_FALSE(contains(flyable, pair.classCode)) << pair.classCode;
    }
    for (const AceVariant& variant : AceVariants)
        EXPECT_FALSE(contains(flyable, variant.code)) << variant.code;

    EXPECT_EQ(ModTypeAircraft().size(), 18u);
    for (std::string_view code : ModTypeAircraft())
        EXPECT_TRUE(contains(flyable, code)) << code;
    EXPECT_EQ(Seaplanes().size(), 4u);
}

// The answers one name must give from IsFlyable, IsModAircraft and IsSeaplane.
struct BuiltInCase {
    const char* name;
    bool flyable, modType, seaplane;
};

TEST(AircraftTests, BuiltInListsCompareWholeTextsExactly) {
    testing::TestApp test;
    // SPITFIRE1 and ME_410A are flyable and mod-type; display names such as P_40B are flyable but
    // not mod-type, their class codes are neither, and the seaplane list also matches case
    // exactly.
    const BuiltInCase cases[] = {
        {"SPITFIRE1", true, true, false},
        {"spitfire1", false, false, false},
        {"SPITFIRE1 ", false, false, false},
        {"ME_410A", true, true, false},
        {"P_40B", true, false, false},
        {"P_40SUKAISVOLOCHB", false, false, false},
        {"I_250 (MiG-13)", true, false, false},
        {"I_250", false, false, false},
        {"HE_162D", true, false, false},
        {"HE_162B", false, false, false},
        {"TB_3_4M_17", true, false, false},
        {"TB_3_4M_34R_SPB", true, false, false},
        {"I_16TYPE24DRONE", true, false, false},
        {"FW_190A8MSTL", true, false, false},
        {"BF_109G6HARTMANN", false, false, false},
        {"JU_52_3MG5E", false, false, true},
        {"ju_52_3mg5e", false, false, false},
        {"AR_196a3", false, false, false},
        {"PBN1", false, false, true},
        {"", false, false, false},
    };
    // Every row must hold with AllowModContent at 0 and at -1.
    for (int allow : {0, -1}) {
        mainSV().AllowModContent = std::int16_t(allow);
        for (const BuiltInCase& c : cases) {
            EXPECT_EQ(IsFlyable(c.name), c.flyable) << c.name << " mod content " << allow;
            EXPECT_EQ(IsModAircraft(c.name), c.modType) << c.name << " mod content " << allow;
            EXPECT_EQ(IsSeaplane(c.name), c.seaplane) << c.name;
        }
    }
}

// A mod aircraft file as the mod tools write it, and an all-planes list that knows the mod aircraft
// registered for a side (the plane lists put field 1, trimmed, there).
class ModAircraftTest : public ::testing::Test {
protected:
    // The file uses CRLF line ends, and each entry's code is field 1 before the first '='.
    ModAircraftTest() {
        test.programFolder().write("SVModFlyable.txt",
                                   "; mod aircraft\r\n"
                                   "MODPLANE=Allied=USA=ModFolder\r\n"
                                   "AIONLY=Axis\r\n"
                                   ";COMMENTED=Axis=Germany=Folder\r\n"
                                   "BLANKED =Allied=USA=Folder\r\n"
                                   "NOTLISTED=Neutral=USA=Folder\r\n"
                                   "FIRST=Allied,SECOND=Axis\r\n");
        // The list holds modplane in lower case, so its match to MODPLANE ignores case; NOTLISTED
        // is absent, which leaves it mod-type but not flyable.
        for (const char* code :
             {"modplane", "AIONLY", "COMMENTED", "BLANKED", "FIRST", "SECOND", "SPITFIRE1"})
            test.app().form<fmQuickMis>().lstAllPlanes.addItem(code);
    }
    testing::TestApp test;
};

// Each row is checked twice, first with AllowModContent at -1, then at 0.
struct ModCase {
    const char* name;
    // With mod content allowed.
    bool flyable, modType, listed;
    // Without: only the built-in lists answer.
    bool builtIn;
};

// IsInModFlyableList answers from the file alone, IsModAircraft accepts any entry of the file, and
// IsFlyable also needs the all-planes list; SPITFIRE1, built in, is flyable and mod-type under
// both settings but never in the mod file.
TEST_F(ModAircraftTest, ModFileCountsOnlyWithModContent) {
    const ModCase cases[] = {
        {"MODPLANE", true, true, true, false},      // the all-planes list holds it in another case
        {"modplane", true, true, true, false},      // codes from the file compare without regard to case
        {"AIONLY", true, true, true, false},        // an AI-only aircraft made flyable
        {"COMMENTED", false, false, false, false},  // its entry is a comment
        {"BLANKED", false, false, false, false},    // the entry's code ends with a blank
        {"NOTLISTED", false, true, true, false},    // registered for no side: the all-planes list lacks it
        {"FIRST", true, true, true, false},         // a comma ends an item: two entries on one line
        {"SECOND", true, true, true, false},       {"UNKNOWN", false, false, false, false},
        {"SPITFIRE1", true, true, false, true},
    };
    for (const ModCase& c : cases) {
        // Set again for each row, since the second half of the previous row left it at 0.
        mainSV().AllowModContent = -1;
        EXPECT_EQ(IsFlyable(c.name), c.flyable) << c.name;
        EXPECT_EQ(IsModAircraft(c.name), c.modType) << c.name;
        EXPECT_EQ(IsInModFlyableList(c.name), c.listed) << c.name;
        mainSV().AllowModContent = 0;
        EXPECT_EQ(IsFlyable(c.name), c.builtIn) << c.name << " without mod content";
        EXPECT_EQ(IsModAircraft(c.name), c.builtIn) << c.name << " without mod content";
        EXPECT_FALSE(IsInModFlyableList(c.name)) << c.name << " without mod content";
    }
}

// LATER joins the all-planes list before the rewrite, so only the file's new content can make it
// flyable; MODPLANE, gone from the file, stops being flyable although the list still holds
// modplane.
TEST_F(ModAircraftTest, ChangesToTheFileCountAtTheNextCall) {
    mainSV().AllowModContent = -1;
    EXPECT_FALSE(IsFlyable("LATER"));
    test.app().form<fmQuickMis>().lstAllPlanes.addItem("LATER");
    test.programFolder().write("SVModFlyable.txt", "LATER=Axis=Germany=Later\r\n");
    EXPECT_TRUE(IsFlyable("LATER"));
    EXPECT_FALSE(IsFlyable("MODPLANE"));
}

}  // namespace
}  // namespace sortiva
