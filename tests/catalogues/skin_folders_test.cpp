/*
 * Tests the mapping from aircraft codes to skin folder names. It covers the built-in table's
 * coverage of the flyable aircraft, its exact spellings, the SPITFIRE1 folder that depends on
 * which folder exists, and the SVModFlyable.txt file consulted for codes outside the table. A
 * fixture points mainSV().SkinsDir at a temporary folder and writes the mod file into the test
 * program folder; each test sets AllowModContent before asking. The last test also checks that a
 * mod entry whose code or folder names another folder level is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "catalogues/skin_folders.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/aircraft_tests.h"
#include "shell/main_sv.h"
#include "shell/nations.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

class SkinFoldersTest : public ::testing::Test {
protected:
    // The trailing backslash is appended so that folder names can be looked up directly under the
    // temporary skins folder.
    SkinFoldersTest() { mainSV().SkinsDir = skinsFolder.text() + "\\"; }
    void writeModFile(std::string_view bytes) { test.programFolder().write("SVModFlyable.txt", bytes); }

    testing::TestApp test;
    testing::TempFolder skinsFolder;
};

TEST_F(SkinFoldersTest, TableCoversTheFlyableAircraft) {
    const auto table = SkinFolderTable();
    std::set<std::string_view> codes;
    for (const SkinFolder& row : table)
        EXPECT_TRUE(codes.insert(row.code).second) << row.code << " stands twice";
    // 338 rows plus one extra make 339 rows.
    EXPECT_EQ(table.size(), 338u + 1) << "with the row added for HE_162D";
    // The two flyable aircraft whose folders nobody has named yet.
    const std::set<std::string_view> withoutFolder = {"I_16TYPE24DRONE", "P_40EM105"};
    // Every built-in flyable aircraft must have a row, except the two named above, which must have
    // none.
    for (std::string_view name : BuiltInFlyableAircraft())
        EXPECT_EQ(codes.contains(name), !withoutFolder.contains(name)) << name;
}

// Lookups in the table match only the exact code: a lowercase code, a trailing space, an unknown
// code and the empty code all give an empty name.
TEST_F(SkinFoldersTest, FolderNamesLetterForLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"HS_129B2", "Hs-129B-2"},
        {"HS_129B3Wa", "Hs-129B-3_Wa"},
        {"JU_87D3", "Ju-87D-5"},
        {"JU_87D5", "Ju-87D-3"},
        {"P_51D20NA", "P-51D-20NA"},
        {"KI_43_II", "Ki-43-II"},
        {"LA_5", "LA-5"},
        {"LA_5F", "La-5F"},
        {"BF_109G10", "BF-109G-10"},
        {"BF_109G6", "Bf-109G-6"},
        {"FW_190A8", "FW-190A-8"},
        {"FW_190A4", "Fw-190A-4"},
        {"I_250 (MiG-13)", "I-250"},
        {"Hawk81A-2", "Hawk81A-2"},
        {"A_20G", "A-20G"},
        {"MXY_7", "MXY-7-11"},
        {"HE_162B", "He-162B"},
        {"HE_162D", "He-162B"},
        {"ju_87d3", ""},
        {"JU_87D3 ", ""},
        {"P_40SUKAISVOLOCHB", ""},
        {"", ""},
    };
    for (const auto& [code, folder] : cases)
        EXPECT_EQ(GetSkinFolderName(code), folder) << '"' << code << '"';
}

// With neither folder present SPITFIRE1 gives SpitfireMk1; a SpitfireMkI folder turns it to that
// name, and a plain file named SpitfireMk1 does not turn it back.
TEST_F(SkinFoldersTest, Spitfire1FollowsTheFolderThatExists) {
    EXPECT_EQ(GetSkinFolderName("SPITFIRE1"), "SpitfireMk1");
    std::filesystem::create_directory(skinsFolder.path() / "SpitfireMkI");
    EXPECT_EQ(GetSkinFolderName("SPITFIRE1"), "SpitfireMkI");
    skinsFolder.write("SpitfireMk1", "a file, not a folder");
    EXPECT_EQ(GetSkinFolderName("SPITFIRE1"), "SpitfireMkI");
}

// Mod file rules: its codes are trimmed and matched without regard to case, a later line for the
// same code replaces an earlier one, lines starting with ';' are skipped, and the file is read
// only when AllowModContent is -1.
TEST_F(SkinFoldersTest, ModFileForCodesOutsideTheTable) {
    writeModFile(
        "JU_87D3=Axis=Germany=Stuka\r\n"
        " ModPlane =Allied=USA= ModFolder \r\n"
        "TWICE=Allied=USA=First\r\n"
        "TWICE=Axis\r\n"
        "LATER=Allied=USA=First\r\n"
        "LATER=Allied=USA=Second\r\n"
        ";COMMENTED=Allied=USA=Commented\r\n");
    mainSV().AllowModContent = -1;
    EXPECT_EQ(GetSkinFolderName("JU_87D3"), "Ju-87D-5") << "a code of the table never reaches the file";
    EXPECT_EQ(GetSkinFolderName("ju_87d3"), "Stuka");
    EXPECT_EQ(GetSkinFolderName("MODPLANE"), "ModFolder");
    EXPECT_EQ(GetSkinFolderName(" ModPlane"), "") << "the code asked for is not trimmed";
    // The second TWICE line has no folder field, and because it replaces the first line, the
    // lookup gives nothing.
    EXPECT_EQ(GetSkinFolderName("TWICE"), "") << "the later entry has no folder";
    EXPECT_EQ(GetSkinFolderName("LATER"), "Second");
    EXPECT_EQ(GetSkinFolderName("COMMENTED"), "");
    // With mod content turned off, only the built-in table still answers.
    mainSV().AllowModContent = 0;
    EXPECT_EQ(GetSkinFolderName("ju_87d3"), "");
    EXPECT_EQ(GetSkinFolderName("MODPLANE"), "");
    EXPECT_EQ(GetSkinFolderName("JU_87D3"), "Ju-87D-5");
}

TEST_F(SkinFoldersTest, ModEntriesNeverLeadOutOfAFolder) {
    writeModFile(
        "..\\Outside=Allied=USA=Outside\r\n"
        "Sub/Dir=Allied=USA=SubDir\r\n"
        "Up..Down=Allied=USA=UpDown\r\n"
        "Climber=Allied=USA=..\\..\\Windows\r\n"
        "Nested=Allied=USA=Skins/Nested\r\n"
        "Good=Allied=Germany=GoodFolder\r\n");
    mainSV().AllowModContent = -1;
    // Good is listed as well, so being in the all-planes list is not what tells the three refused
    // codes from it.
    for (const char* code : {"..\\Outside", "Sub/Dir", "Up..Down", "Good"})
        test.app().form<fmQuickMis>().lstAllPlanes.addItem(code);

    // A code holding ".." or a slash of either kind gives no folder and is neither flyable nor a
    // mod aircraft, though its nation still reads USA.
    for (const char* code : {"..\\Outside", "Sub/Dir", "Up..Down"}) {
        EXPECT_EQ(GetSkinFolderName(code), "") << code;
        EXPECT_FALSE(IsFlyable(code)) << code;
        EXPECT_FALSE(IsModAircraft(code)) << code;
        EXPECT_EQ(GetAircraftNation(code), "USA") << code;
    }
    // A folder field that climbs with ".." or names a subfolder with "/" is refused as well.
    EXPECT_EQ(GetSkinFolderName("Climber"), "");
    EXPECT_EQ(GetSkinFolderName("Nested"), "");

    EXPECT_EQ(GetSkinFolderName("Good"), "GoodFolder");
    EXPECT_TRUE(IsFlyable("Good"));
    // An accepted entry is flyable, and its nation field Germany is reported as GER.
    EXPECT_EQ(GetAircraftNation("Good"), "GER");
}

}  // namespace
}  // namespace sortiva
