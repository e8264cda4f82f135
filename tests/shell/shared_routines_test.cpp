/*
 * Checks the shell's shared helpers: cutting text into fields, the key filter for digit entry,
 * file and folder queries against a test program folder, and the 96-dpi check read from the test
 * platform. The field tests combine a fixed table of cases with a randomized comparison, where
 * GetFieldView must agree with the plain splitting model FieldBySplitting on every generated text.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "shell/shared_routines.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

// One table row: the text, the separator string, the field number asked for (counted from 1), and
// the field GetField must return.
struct FieldCase {
    const char* text;
    const char* separator;
    int field;
    const char* expected;
};

TEST(GetField, CutsAtEverySeparatorWithoutTrimming) {
    // Leading blanks count as empty fields: "  MAP Berlin/load.ini" cut at blanks gives empty
    // fields 1 and 2, then "MAP". Fields below 1 or past the last give an empty string. The
    // separator match is case-sensitive, so "b" does not cut "ABC". A text of blanks alone gives
    // an empty field 1, while tabs are kept as text.
    const FieldCase cases[] = {
        {"Variable|AllowResetTOffPlaneType|False", "|", 1, "Variable"},
        {"Variable|AllowResetTOffPlaneType|False", "|", 2, "AllowResetTOffPlaneType"},
        {"Variable|AllowResetTOffPlaneType|False", "|", 3, "False"},
        {"Variable|AllowResetTOffPlaneType|False", "|", 4, ""},
        {"Variable|AllowResetTOffPlaneType|False", "|", 0, ""},
        {"Variable|AllowResetTOffPlaneType|False", "|", -1, ""},
        {"Variable|CurBase1|", "|", 2, "CurBase1"},
        {"Variable|CurBase1|", "|", 3, ""},
        {"Variable|CurBase1|", "|", 4, ""},
        {"|717", "|", 1, ""},
        {"|717", "|", 2, "717"},
        {"caption|491", "|", 1, "caption"},
        {"  MAP Berlin/load.ini", " ", 1, ""},
        {"  MAP Berlin/load.ini", " ", 2, ""},
        {"  MAP Berlin/load.ini", " ", 3, "MAP"},
        {"  MAP Berlin/load.ini", " ", 4, "Berlin/load.ini"},
        {"  MAP Berlin/load.ini", " ", 5, ""},
        {"word||second", "|", 2, ""},
        {"word||second", "|", 3, "second"},
        {"a| b |c", "|", 2, " b "},
        {"   ", "|", 1, ""},
        {"", "|", 1, ""},
        {"word", "|", 1, "word"},
        {"word", "|", 2, ""},
        {"\t\t", "|", 1, "\t\t"},
        {"a=b=c=d", "=", 3, "c"},
        {"Abc", "b", 1, "A"},
        {"ABC", "b", 1, "ABC"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(GetField(c.text, c.separator, c.field), c.expected)
            << '"' << c.text << "\" at \"" << c.separator << "\" field " << c.field;
}

// The field as the text cut at every separator gives it: the fields counted from 1, none beyond the last.
std::string FieldBySplitting(const std::string& text, char separator, int field) {
    // A text that is empty or holds only blanks yields no field at all, matching the "   " row
    // above. Tabs are not blanks here.
    if (text.find_first_not_of(' ') == std::string::npos || field < 1) return {};
    // Starts with one empty field so a text without separators is field 1, and each separator
    // opens a new field: "a||b" gives "a", "", "b".
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == separator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    // Field 3 of "a|b" is empty because fields holds only 2 entries.
    return std::size_t(field) <= fields.size() ? fields[std::size_t(field - 1)] : std::string();
}

TEST(GetField, RandomTextsGiveTheFieldsOfTheirSplitting) {
    // A fixed seed makes every run draw the same 20000 texts, so any failure reproduces.
    std::mt19937 random(20240611);
    // The two blanks weight the alphabet toward spaces, so blank-only and leading-blank texts come
    // up often.
    const std::string letters = "  |ab";
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 12, ' ');
        for (char& c : text)
            c = letters[random() % letters.size()];
        // Odd rounds cut at the blank, even rounds at the bar.
        const char separator = round % 2 ? ' ' : '|';
        // Field numbers run from -1 to 7. With texts of 0 to 11 characters, this covers invalid,
        // in-range and past-the-end requests.
        const int field = int(random() % 9) - 1;
        ASSERT_EQ(GetFieldView(text, std::string(1, separator), field), FieldBySplitting(text, separator, field))
            << '"' << text << "\" at '" << separator << "' field " << field;
    }
}

TEST(IsDigitOrBackspace, AcceptsDigitsAndBackspaceOnly) {
    // In ASCII, 8 is backspace and 48 to 57 are the digits '0' to '9'. The rejected codes lie just
    // outside that range (47, 58) or are other control and printable keys.
    for (int key : {8, 48, 53, 57})
        EXPECT_TRUE(IsDigitOrBackspace(std::int16_t(key))) << key;
    for (int key : {0, 7, 9, 32, 46, 47, 58, 65})
        EXPECT_FALSE(IsDigitOrBackspace(std::int16_t(key))) << key;
}

TEST(FileQueries, TellFilesFromFolders) {
    testing::TestApp test;
    const auto file = test.programFolder().write("Sortiva.ini", "x");
    const std::string folder = test.programFolder().text();
    EXPECT_TRUE(FileExists(file.string()));
    EXPECT_FALSE(FolderExists(file.string()));
    EXPECT_TRUE(FolderExists(folder));
    EXPECT_FALSE(FileExists(folder));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FolderExists(""));
    // CreateFolder makes a single level. The trailing backslash on the next check shows
    // FolderExists accepts a path ending in a separator.
    EXPECT_TRUE(CreateFolder(folder + "\\Saved Sortiva Files"));
    EXPECT_TRUE(FolderExists(folder + "\\Saved Sortiva Files\\"));
    EXPECT_FALSE(CreateFolder(folder + "\\missing\\child")) << "no intermediate folders are made";
}

TEST(IsNormalDpi, OnlyNinetySixPixelsPerInch) {
    testing::TestApp test;
    for (int dpi : {95, 96, 120, 144}) {
        // IsNormalDpi reads the test platform's pixelsPerInch, and only exactly 96 counts as
        // normal.
        test.platform().pixelsPerInch = dpi;
        EXPECT_EQ(IsNormalDpi(), dpi == 96) << dpi;
    }
}

}  // namespace
}  // namespace sortiva
