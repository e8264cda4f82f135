#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/loadout_lists.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/ace_variants.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

std::vector<std::string> itemsOf(const ui::ItemList& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.listCount(); ++i)
        items.push_back(list.list(i));
    return items;
}

std::vector<std::string> itemsOf(LoadoutList list) {
    return {list.begin(), list.end()};
}

class LoadoutDispatchTest : public ::testing::Test {
protected:
    LoadoutDispatchTest() { std::filesystem::create_directory(test.programFolder().path() / kFolder); }

    // A file below the program folder; `relative` uses "/".
    void write(const std::string& relative, std::string_view bytes) {
        test.programFolder().write(relative, bytes);
    }
    void writeUserFile(const std::string& classCode, std::string_view bytes) {
        write(kFolder + "/" + classCode + "LOut.txt", bytes);
    }
    std::vector<std::string> populate(const std::string& classCode) {
        PopulateLoadoutList(weapons(), classCode);
        return itemsOf(weapons());
    }
    ui::ComboBox& weapons() { return test.app().form<fmQuickMis>().cboPlyrWeapons1; }

    const std::string kFolder = "User Defined Loadouts";
    testing::TestApp test;
};

TEST_F(LoadoutDispatchTest, UserFileReplacesTheBuiltInList) {
    struct Case {
        std::string code;
        std::string_view file;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        // Remarks after ";", blank lines and comment lines go; the loadout names stay in file order.
        {"A_20C",
         "default\r\n2x500 ; for the lead\r\n\r\n; bombers only\r\nnone\r\n",
         {"default", "2x500", "none"}},
        // A comma ends an item as a line end does.
        {"A_20C", "default,2x100\r\nnone", {"default", "2x100", "none"}},
        // A comment is one only at the start of an item.
        {"A_20C", "; heavy, 1x1000\r\n", {"1x1000"}},
        {"A_20C", "  2x500  ;drop;tank,   ,\r\n", {"2x500"}},
        {"A_20C", "default\nnone\n", {"default", "none"}},
        // A lone CR ends a line too: no loadout name ever holds a line break.
        {"A_20C", "default\r2x500\rnone", {"default", "2x500", "none"}},
        // Any code has a user file: one without a built-in list, a display name, an ace variant, the empty
        // code ("LOut.txt").
        {"MY_MOD_PLANE", "default\r\n4xRockets\r\n", {"default", "4xRockets"}},
        {"TomahawkMkIIb", "1x500\r\n", {"1x500"}},
        {std::string(ace::BF_109G6GRAF), "R3-DROPTANK\r\n", {"R3-DROPTANK"}},
        {"", "only\r\n", {"only"}},
    };
    for (const Case& c : cases) {
        writeUserFile(c.code, c.file);
        EXPECT_EQ(populate(c.code), c.items) << '"' << c.code << "\" " << c.file;
    }
}

TEST_F(LoadoutDispatchTest, WithoutUserFileTheCodeSelectsABuiltInList) {
    struct Case {
        std::string code;
        std::string listOf;  // a code that has the expected list; "" for the bare list
    };
    const Case cases[] = {
        {"SPITFIRE9E", "SPITFIRE9C"},
        {"P_51D20NA", "P_51B"},
        {"KI_43_IA", ""},
        {"spitfire9e", ""},
        {" SPITFIRE9E", ""},
        {"SPITFIRE9E ", ""},
        // Display names are keys; the classes behind them are not.
        {"TomahawkMkIIb", "P_40C"},
        {"TomahawkMkIIa", ""},
        {"P_40SUKAISVOLOCH2B", ""},
        // Ace variants.
        {std::string(ace::P_39NPOKRYSHKIN), "P_39Q1"},
        {std::string(ace::BF_109G6KOVACS), "BF_109G6"},
        {std::string(ace::I_16TYPE24SAFONOV), ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(populate(c.code), itemsOf(SelectLoadoutList(c.listOf))) << '"' << c.code << '"';
    EXPECT_EQ(populate("TomahawkMkIIb"),
              (std::vector<std::string>{"default", "1x75dt", "1x100", "1x250", "none"}));
    EXPECT_EQ(populate(std::string(ace::P_39NPOKRYSHKIN)).size(), 3u);
    EXPECT_EQ(populate("KI_43_IA"), (std::vector<std::string>{"default", "none"}));
}

TEST_F(LoadoutDispatchTest, UserFileWithoutLoadoutsFallsBackToTheBuiltInList) {
    const std::string_view files[] = {"", "\r\n\r\n", "; only a remark\r\n  ,  \r\n;a, ;b\r\n"};
    for (std::string_view file : files) {
        writeUserFile("A6M2N", file);
        EXPECT_EQ(populate("A6M2N"), (std::vector<std::string>{"default", "2x60", "none"})) << file;
        writeUserFile("KI_43_IA", file);
        EXPECT_EQ(populate("KI_43_IA"), (std::vector<std::string>{"default", "none"})) << file;
    }
    // A folder of the file's name is no file.
    std::filesystem::create_directory(test.programFolder().path() / kFolder / "A_20CLOut.txt");
    EXPECT_EQ(populate("A_20C"), itemsOf(SelectLoadoutList("A_20C")));
}

TEST_F(LoadoutDispatchTest, CodeThatCouldLeaveTheLoadoutFolderNamesNoFile) {
    // Each file is where the path built from the code would lead; none may be read.
    struct Case {
        std::string code;
        std::string file;
    };
    const Case cases[] = {
        {"..\\A_20C", "A_20CLOut.txt"},
        {"../A_20C", "A_20CLOut.txt"},
        {"sub\\A_20C", kFolder + "/sub/A_20CLOut.txt"},
        {"sub/A_20C", kFolder + "/sub/A_20CLOut.txt"},
        {"C:A_20C", kFolder + "/C:A_20CLOut.txt"},
        {"..", kFolder + "/..LOut.txt"},
        {std::string("A\0B", 3), kFolder + "/A"},
    };
    for (const Case& c : cases) {
        write(c.file, "from outside\r\n");
        EXPECT_EQ(populate(c.code), (std::vector<std::string>{"default", "none"})) << c.code;
    }
}

TEST_F(LoadoutDispatchTest, RefillReplacesTheItemsAndSelectsNothing) {
    ui::ComboBox& combo = weapons();
    PopulateLoadoutList(combo, "BF_109G6");
    combo.setListIndex(3);
    ASSERT_EQ(combo.text(), "R1-SC500");

    PopulateLoadoutList(combo, "A6M2N");
    EXPECT_EQ(itemsOf(combo), (std::vector<std::string>{"default", "2x60", "none"}));
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.text(), "");

    // The user file is looked for on every call.
    writeUserFile("A6M2N", "4x60\r\n");
    EXPECT_EQ(populate("A6M2N"), std::vector<std::string>{"4x60"});
    std::filesystem::remove(test.programFolder().path() / kFolder / "A6M2NLOut.txt");
    EXPECT_EQ(populate("A6M2N"), (std::vector<std::string>{"default", "2x60", "none"}));
    EXPECT_EQ(combo.listIndex(), -1);

    // Any weapons list of the quick mission takes the same items.
    ui::ComboBox& ai = test.app().form<fmQuickMis>().cboAIWeapons4;
    PopulateLoadoutList(ai, "SPITFIRE9E");
    EXPECT_EQ(itemsOf(ai), itemsOf(SelectLoadoutList("SPITFIRE9C")));
}

}  // namespace
}  // namespace sortiva
