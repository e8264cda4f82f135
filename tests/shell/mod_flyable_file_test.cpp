/*
 * These tests cover SVModFlyable.txt in the program folder. ModFlyableEntries splits the file into
 * entries. LastModEntryField finds the field of the last entry whose first "=" field names a code.
 * Three text helpers check names and compare or lower text. Each fixture writes the file into a
 * fresh TestApp's folder, and mainSV().AllowModContent must be non-zero before any entry is read.
 */
#include <gtest/gtest.h>

#include "shell/main_sv.h"
#include "shell/mod_flyable_file.h"
#include "shell/text_routines.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

class ModFlyableFileTest : public ::testing::Test {
protected:
    void writeFile(std::string_view bytes) { test.programFolder().write("SVModFlyable.txt", bytes); }
    testing::TestApp test;
};

// Lines starting with ";" are dropped, but " ;NOT A COMMENT" is kept because its semicolon is not
// the first character. A comma splits one line into two entries, and both "\r\n" and a bare "\n"
// end a line.
TEST_F(ModFlyableFileTest, EntriesAreItemsWithoutComments) {
    writeFile(
        "; registered by the mod tools\r\n"
        "MODPLANE=Allied=USA=ModFolder\r\n"
        ";OLDPLANE=Axis=Germany=Old\r\n"
        "FIRST=Allied,SECOND=Axis\r\n"
        " ;NOT A COMMENT=Axis\n");
    mainSV().AllowModContent = -1;
    EXPECT_EQ(ModFlyableEntries(), (std::vector<std::string>{"MODPLANE=Allied=USA=ModFolder", "FIRST=Allied",
                                                             "SECOND=Axis", " ;NOT A COMMENT=Axis"}));
}

TEST_F(ModFlyableFileTest, NothingWithoutModContentOrFile) {
    mainSV().AllowModContent = -1;
    EXPECT_TRUE(ModFlyableEntries().empty()) << "no file";
    writeFile("MODPLANE=Allied=USA=ModFolder\r\n");
    mainSV().AllowModContent = 0;
    EXPECT_TRUE(ModFlyableEntries().empty()) << "mod content not allowed";
    mainSV().AllowModContent = 1;
    EXPECT_EQ(ModFlyableEntries().size(), 1u) << "any value but 0 allows mod content";
}

// Fields are trimmed and the code is matched without case, so "  Twice  " answers "twice". Fields
// count from 1, and "TWICE=Axis=Japan" gives "Japan" for field 3. A field the entry lacks is an
// empty string; a code no entry names is nullopt.
TEST_F(ModFlyableFileTest, LastEntryNamingTheCodeGivesTheField) {
    writeFile(
        "  Twice  =Axis= Germany =First\r\n"
        "OTHER=Axis=Italy=Other\r\n"
        "TWICE=Axis=Japan\r\n"
        "Short\r\n");
    mainSV().AllowModContent = -1;
    EXPECT_EQ(LastModEntryField("twice", 3), "Japan") << "the later entry wins";
    EXPECT_EQ(LastModEntryField("TWICE", 4), "") << "the later entry has no fourth field";
    EXPECT_EQ(LastModEntryField("OTHER", 4), "Other");
    EXPECT_EQ(LastModEntryField("Short", 2), "") << "an entry without \"=\" is its own first field";
    EXPECT_EQ(LastModEntryField(" TWICE", 3), std::nullopt) << "the code asked for is not trimmed";
    EXPECT_EQ(LastModEntryField("MISSING", 1), std::nullopt);
}

TEST(ModFlyableText, PlainNamesAndTextRules) {
    for (const char* name : {"SpitfireMkI", "He-162B", "I_250 (MiG-13)", "a.b", ""})
        EXPECT_TRUE(IsPlainName(name)) << name;
    // The 9-character string_view keeps the embedded NUL, which a plain literal would cut at
    // "Cut".
    const std::string_view refused[] = {"..",         "..\\Skins", "Sub\\Folder",
                                        "Sub/Folder", "Up..Down",  "\\Root",
                                        "C:",         "Stream:ads", std::string_view("Cut\0Short", 9),
                                        "Two\rLines", "Tab\tbed"};
    for (std::string_view name : refused)
        EXPECT_FALSE(IsPlainName(name)) << ::testing::PrintToString(std::string(name));
    EXPECT_TRUE(SameTextIgnoringCase("Bf_109g6", "BF_109G6"));
    EXPECT_FALSE(SameTextIgnoringCase("BF_109G6 ", "BF_109G6"));
    EXPECT_EQ(LowerCase("Great Britain"), "great britain");
}

}  // namespace
}  // namespace sortiva
