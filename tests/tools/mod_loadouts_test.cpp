// The loadout names of a mod aircraft in the simulator's weapons text, its loadout file and skin folder,
// and the names that may be registered at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_app.h"
#include "tools/mod_loadouts.h"
#include "tools/mod_tools_program.h"

namespace sortiva {
namespace {

// Tests of the mod loadout helpers: LoadoutNameOf cuts one loadout name from a weapons line,
// WeaponsLoadouts gathers an aircraft's names in the text's order, and IsRegistrableAircraft
// refuses codes and keys that could leave their folders or break a line of the mod file. The
// loadout file and skin folder writers return no value on success and a message on failure. Each
// writer is checked on a second call as well: the loadout file is never replaced, and an existing
// skin folder is no failure.
TEST(ModLoadouts, TheLoadoutNameIsTheSecondDotFieldUpToItsFirstBlank) {
    struct Case {
        const char* item;
        const char* name;
    };
    // "KEY.default Default loadout" gives "default" because the name stops at the first blank;
    // "KEY" has no second dot field and "KEY. late" has a blank right after the dot, so both give
    // an empty name.
    for (const Case& c : {Case{"KEY.SC250.Late", "SC250"}, Case{"KEY.default Default loadout", "default"},
                          Case{"KEY.2x250kg", "2x250kg"}, Case{"KEY", ""}, Case{"KEY. late", ""}})
        EXPECT_EQ(LoadoutNameOf(c.item), c.name) << c.item;
}

TEST(ModLoadouts, AnAircraftsNamesKeepTheTextsOrderWhateverItsCapitalsAndBlanks) {
    // The "# P-NEW" line and the "Other" line give nothing; " p-new .2x250kg" still matches
    // despite its capitals and blanks, and the second "default" is kept rather than merged.
    const WeaponsLoadouts weapons({"# P-NEW", "P-NEW.default  Default", "Other.x", " p-new .2x250kg  2 x 250kg",
                                   "P-NEW.default  again", "Mods/Hawk.4xHVAR  4 x HVAR"});
    EXPECT_EQ(weapons.namesOf(" p-NEW "), (std::vector<std::string>{"default", "2x250kg", "default"}));
    EXPECT_EQ(weapons.namesOf("Mods/Hawk"), std::vector<std::string>{"4xHVAR"});
    EXPECT_TRUE(weapons.namesOf("Mods_Hawk").empty()) << "the key is searched as written, with its \"/\"";
    EXPECT_TRUE(weapons.namesOf("Unknown").empty());
}

TEST(ModLoadouts, OnlyNamesThatStayInTheirFoldersAndFileLinesMayBeRegistered) {
    struct Case {
        const char* code;
        const char* key;
        bool registrable;
    };
    // Refused: any "=" in code or key, "..", a backslash, a drive colon, an empty code or key, and
    // "/" in the code; "/" passes only in the key.
    for (const Case& c : {Case{"P_NEW", "P-NEW", true}, Case{"HAWK_MOD", "Mods/Hawk", true},
                          Case{"EQ_MOD", "Eq=Key", false}, Case{"EQ=MOD", "Key", false},
                          Case{"DOTS_MOD", "Dots..Key", false}, Case{"UP", "../Up", false},
                          Case{"A/B", "Key", false}, Case{"A_B", "A/B", true}, Case{"BACK", "Back\\Slash", false},
                          Case{"DRIVE", "C:Key", false}, Case{"", "Key", false}, Case{"CODE", "", false}})
        EXPECT_EQ(IsRegistrableAircraft(c.code, c.key), c.registrable) << c.code << " " << c.key;
    // Each "/" becomes "_", so the skin folder stays one level under Skins.
    EXPECT_EQ(SkinFolderNameOf("Mods/Hawk/Late"), "Mods_Hawk_Late");
}

TEST(ModLoadouts, TheLoadoutFileIsWrittenOnceWithDefaultAndNoneWhenNothingWasFound) {
    testing::ModToolsProgram p;
    // No value means success; with no names found the file still holds default and none.
    EXPECT_EQ(WriteModLoadoutFile("P_NEW", {}), std::nullopt) << "the folder is created";
    EXPECT_EQ(p.loadoutFile("P_NEW"), "default\r\nnone\r\n");
    EXPECT_EQ(WriteModLoadoutFile("P_NEW", {"default", "SC250"}), std::nullopt);
    EXPECT_EQ(p.loadoutFile("P_NEW"), "default\r\nnone\r\n") << "never overwritten";

    EXPECT_EQ(CreateModSkinFolder("Mods/Hawk"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(p.sim.path() / "PaintSchemes/Skins/Mods_Hawk"));
    EXPECT_EQ(CreateModSkinFolder("Mods/Hawk"), std::nullopt) << "an existing folder is fine";
    // A plain file where the folder belongs makes creation fail, and the message names the folder.
    p.sim.write("PaintSchemes/Skins/Blocked", "a file");
    const auto failed = CreateModSkinFolder("Blocked");
    ASSERT_TRUE(failed.has_value());
    EXPECT_NE(failed->find("Blocked"), std::string::npos);
}

}  // namespace
}  // namespace sortiva
